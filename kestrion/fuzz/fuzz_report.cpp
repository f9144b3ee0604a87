// Feeds arbitrary bytes to the report as markup, then lays it out and
// prints it to a PDF that is thrown away. Built only with
// -DKESTRION_BUILD_FUZZER=ON and clang (libFuzzer).
#include "KestrionReport.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QPrinter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "kestrion_fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QLoggingCategory::setFilterRules(QStringLiteral("vestrano.kestrion.debug=false"));
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(application);

    Kestrion::Report report;
    report.setContent(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    report.toHtml();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/dev/null"));
    report.print(&printer, true);
    return 0;
}
