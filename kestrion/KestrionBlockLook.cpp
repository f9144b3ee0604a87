/*
 * Turns a paragraph's text and a cell's look into text blocks and cells. Text is cut at line ends
 * and overlong lines further, and the budget is asked for all the pieces before the first block is
 * made. Each piece carries the whole look, its spacing included. What is made here is allocated
 * with new and not kept, so the caller has to take it over.
 */
#include "KestrionBlockLook_p.h"

#include "KestrionBlockCell_p.h"
#include "KestrionReadBounds_p.h"
#include "KestrionText_p.h"

namespace Kestrion {

void CellLook::followTable(double tableBorder, int tablePadding)
{
    // The default value itself stands for unset: in a table with border 0, a cell's border of 1
    // becomes 0 while a border of 2 stays. Padding works the same way around 5.
    if (border != tableBorder && border == 1)
        border = tableBorder;
    if (padding != tablePadding && padding == 5)
        padding = tablePadding;
}

bool BlockLook::appendText(TextLook const &look, QString const &text, TextForm form, BlockBudget &budget,
                           QList<BlockInterface *> &blocks)
{
    // The plainest text, one short line, is one block made without lists: a
    // long table holds millions of them.
    const bool oneLine = text.size() <= ReadBounds::maxLineLength && !text.contains(QLatin1Char('\n'));
    const QStringList pieces = oneLine ? QStringList() : textPieces(text);
    if (!ReadBounds::roomFor(budget, oneLine ? 1 : int(pieces.size())))
        return false;
    if (oneLine)
        blocks.append(textBlock(look, text, form));
    for (const QString &piece : pieces)
        blocks.append(textBlock(look, piece, form));
    return true;
}

QStringList BlockLook::textPieces(QString const &text)
{
    QStringList pieces;
    // The bound includes the text's size, so an empty text still gives one empty piece, and "a"
    // with a line end after it gives "a" and an empty piece.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(start, end - start);
        start = end + 1;
        qsizetype from = 0;
        while (line.size() - from > ReadBounds::maxLineLength) {
            qsizetype cut = line.lastIndexOf(QLatin1Char(' '), from + ReadBounds::maxLineLength - 1);
            // A space in the first half of the allowed length, or none (-1), is passed over for a
            // fixed cut. Were the limit 100, a last space at offset 80 would end a piece of 81
            // characters, while one at 30 would not be used.
            if (cut < from + ReadBounds::maxLineLength / 2) {
                cut = from + ReadBounds::maxWordPiece - 1;
                // Ending on a high surrogate would tear a character in two, so the pair moves
                // whole to the next piece.
                if (line.at(cut).isHighSurrogate())
                    --cut;
            }
            pieces.append(line.mid(from, cut + 1 - from));
            from = cut + 1;
        }
        pieces.append(from == 0 ? line : line.mid(from));
    }
    return pieces;
}

Text *BlockLook::textBlock(TextLook const &look, QString const &line, TextForm form)
{
    auto *block = new Text;
    if (form == LiteralText)
        block->setLiteralText(line);
    else
        block->setText(line);
    block->setSpacingBottom(look.spacingBottom);
    block->setSpacingTop(look.spacingTop);
    block->setSpacingLeft(look.spacingLeft);
    block->setSpacingRight(look.spacingRight);
    block->setFontSize(look.fontSize);
    block->setBackgroundColor(look.background);
    block->setBorderColor(look.border);
    block->setFontColor(look.font);
    block->setBorderWidth(look.borderWidth);
    block->setFontFamily(look.family);
    block->setBold(look.bold);
    block->setRotated(look.rotated);
    block->setItalic(look.italic);
    if (look.aligned)
        block->setAlignment(look.alignment);
    return block;
}

BlockCell *BlockLook::cell(CellLook const &look)
{
    auto *cell = new BlockCell;
    cell->setRowSpan(look.rowSpan);
    cell->setBorder(look.border);
    cell->setColumnSpan(look.columnSpan);
    cell->setRequestedWidth(look.requestedWidth);
    cell->setRequestedHeight(look.requestedHeight);
    cell->setPadding(look.padding);
    cell->setBackgroundColor(look.background);
    cell->setAlignment(look.alignment);
    return cell;
}

} // namespace Kestrion
