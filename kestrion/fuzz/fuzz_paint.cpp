// Feeds arbitrary bytes to the report as markup, then lays it out and paints
// every page onto one A4 image at screen resolution, cleared between pages:
// layout and painting without the cost of writing a PDF. Built only with
// -DKESTRION_BUILD_FUZZER=ON and clang (libFuzzer).
#include "FuzzApplication.h"
#include "KestrionReport.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    Kestrion::Report report;
    report.setContent(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));

    // A4 at 96 dots per inch, as the documents print.
    static QImage page(794, 1123, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    report.paint(&painter, page.size() - QSize(2, 2), [] { page.fill(Qt::white); });
    return 0;
}
