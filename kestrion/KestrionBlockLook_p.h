#pragma once

#include "kestrion_global.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace Kestrion {

class BlockCell;
class BlockInterface;
struct BlockBudget;
class Text;

// A paragraph's look as its text blocks take it, whether read from markup's
// attributes or from a typed content's TextStyle.
struct TextLook
{
    int spacingBottom = 0;
    int spacingTop = 0;
    int spacingLeft = 0;
    int spacingRight = 0;
    int fontSize = 10;
    QColor background;
    QColor border;
    QColor font;
    float borderWidth = 0;
    QString family;
    bool bold = false;
    bool rotated = false;
    bool italic = false;
    // False where markup named an alignment it does not know: the block keeps its own.
    bool aligned = true;
    Qt::Alignment alignment;
};

// A cell's look in its table, as its cell takes it.
struct CellLook
{
    int rowSpan = 1;
    int columnSpan = 1;
    int requestedWidth = -1;
    int requestedHeight = -1;
    int padding = 5;
    double border = 1;
    QColor background;
    Qt::Alignment alignment;

    /// A cell's padding and frame at their defaults (5 and 1) follow its table's.
    void followTable(double tableBorder, int tablePadding);
};

// Makes the blocks of a paragraph and a table's cells from their looks: the
// one way both readings make them, so that markup and typed content of the
// same look lay out alike.
class KESTRION_AUTOTEST_EXPORT BlockLook
{
public:
    // How a text's characters are taken: markup's entities read, or as they stand.
    enum TextForm { MarkupText, LiteralText };

    /// Appends the blocks of a paragraph's text: a block per line, a line longer than Qt wraps
    /// quickly continuing in further blocks. Returns false, making none, where the budget has no
    /// room for them.
    static bool appendText(TextLook const &look, QString const &text, TextForm form, BlockBudget &budget,
                           QList<BlockInterface *> &blocks);
    /// A line longer than Qt wraps quickly continues in further text blocks, each ending after a
    /// space where the line has one near its end; a word without end goes on in blocks of a size
    /// Qt still wraps quickly.
    static QStringList textPieces(QString const &text);
    /// A text block of one line or piece, in the look.
    static Text *textBlock(TextLook const &look, QString const &line, TextForm form);
    /// A cell of the look, without blocks.
    static BlockCell *cell(CellLook const &look);
};

} // namespace Kestrion
