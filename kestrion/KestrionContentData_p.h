#pragma once

#include "KestrionCellStyle.h"
#include "KestrionTextStyle.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSharedData>

namespace Kestrion {

// What a ReportContent holds: its elements encoded (ContentCodec) and the
// styles they name by number, each kept once.
class ContentData : public QSharedData
{
public:
    ContentData() = default;
    // A copy of what a content shared with another holds, made for it to
    // be written further: counted where the tests are built
    // (ReportProbe::contentCopies).
    ContentData(ContentData const &other);
    ContentData &operator=(ContentData const &other) = delete;

    QByteArray bytes;
    QList<TextStyle> textStyles;
    QList<CellStyle> cellStyles;
    // The numbers of the styles, for a writer to find them by; dropped by
    // ReportContent::squeeze and then rebuilt from the lists when written on.
    QHash<TextStyle, int> textStyleNumbers;
    QHash<CellStyle, int> cellStyleNumbers;
};

} // namespace Kestrion
