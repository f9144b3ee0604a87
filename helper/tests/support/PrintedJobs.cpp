/*
 * Installs a printer factory that captures this object, so the object must outlive any job using
 * it; the destructor sets an empty factory.
 */
#include "PrintedJobs.h"

#include "PrinterFactory.h"

PrintedJobs::PrintedJobs(const Name &name)
{
    PrinterFactory::setFactory([this, name](const QPrinterInfo &) {
        auto *printer = new QPrinter(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        m_files << name(int(m_files.size()));
        printer->setOutputFileName(m_files.last());
        return printer;
    });
}

PrintedJobs::~PrintedJobs()
{
    PrinterFactory::setFactory(PrinterFactory::Factory());
}
