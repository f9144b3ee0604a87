// Feeds arbitrary bytes to the report as markup, then lays it out and paints
// every page onto one A4 image at screen resolution, cleared between pages:
// layout and painting without the cost of writing a PDF. Before that, as the
// document page does, the first rows of its tables alone (or the markup as
// the start of a longer one) are laid out and their first sheet painted, and
// the reading is stopped part of the way by its carry-on question. Built only with -DKESTRION_BUILD_FUZZER=ON and clang
// (libFuzzer).
#include "FuzzApplication.h"
#include "KestrionReport.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QString markup = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    // A4 at 96 dots per inch, as the documents print.
    static QImage page(794, 1123, QImage::Format_RGB32);
    const QSize sheet = page.size() - QSize(2, 2);
    page.fill(Qt::white);
    QPainter painter(&page);

    // The input's length picks how many rows the head reads, whether it is
    // taken as the start of a longer markup, and after how many questions
    // the reading stops.
    {
        Kestrion::Report head;
        if (head.layOutHead(markup, 1 + int(size % 7), sheet, size % 2 == 0))
            head.paintSheet(&painter, 0);
        int questions = int(size % 5);
        head.setCarryOn([&questions] { return questions-- > 0; });
        head.setContent(markup);
        head.paint(&painter, sheet, [] { page.fill(Qt::white); });
    }

    Kestrion::Report report;
    report.setContent(markup);
    page.fill(Qt::white);
    report.paint(&painter, sheet, [] { page.fill(Qt::white); });
    return 0;
}
