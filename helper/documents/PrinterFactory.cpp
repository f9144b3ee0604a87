/*
 * Makes the printer for a job: from the factory set, where VESTRANO_TEST_SEAMS is defined, or else
 * from the system.
 */
#include "PrinterFactory.h"

#ifdef VESTRANO_TEST_SEAMS
namespace {

PrinterFactory::Factory &factory()
{
    static PrinterFactory::Factory instance;
    return instance;
}

} // namespace
#endif

std::unique_ptr<QPrinter> PrinterFactory::create(const QPrinterInfo &info)
{
#ifdef VESTRANO_TEST_SEAMS
    // A null from the factory becomes an empty pointer, the same answer as with no printer
    // installed.
    if (factory())
        return std::unique_ptr<QPrinter>(factory()(info));
#endif
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::ScreenResolution);
}

#ifdef VESTRANO_TEST_SEAMS
void PrinterFactory::setFactory(const Factory &factory)
{
    ::factory() = factory;
}
#endif
