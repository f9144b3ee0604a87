#pragma once

#include "helper_global.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <functional>
#include <memory>

// Where documents go to print. Each print job gets a printer of its own from
// here, so that tests can receive the jobs instead of a real printer.
class HELPER_EXPORT PrinterFactory
{
public:
    using Factory = std::function<QPrinter *(const QPrinterInfo &)>;

    // A printer in screen resolution for the printer information (a null
    // information: the system's default printer), or none when no printer
    // is installed.
    static std::unique_ptr<QPrinter> create(const QPrinterInfo &info);
    // Makes every printer with the factory instead (a null result stands for
    // "no printer installed"); an empty factory restores the system's printers.
    static void setFactory(const Factory &factory);
};
