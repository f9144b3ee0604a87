#include "PrinterFactory.h"

namespace {

PrinterFactory::Factory &factory()
{
    static PrinterFactory::Factory instance;
    return instance;
}

} // namespace

std::unique_ptr<QPrinter> PrinterFactory::create(const QPrinterInfo &info)
{
    if (factory())
        return std::unique_ptr<QPrinter>(factory()(info));
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::ScreenResolution);
}

void PrinterFactory::setFactory(const Factory &factory)
{
    ::factory() = factory;
}
