/*
 * Turns the cells that MarkupCells reads from report markup into short texts a test can compare.
 * table() picks the one result of tables(), which goes through rows() and forms() down to form(),
 * where a cell's text and its marks are joined. The wanted marks and the page's type size are
 * handed down unchanged, and nothing is kept between calls. The marks come in a fixed order, which
 * expected texts have to follow.
 */
#include "CellForms.h"

#include "TableCell.h"

namespace {

using Attributes = QMap<QString, QString>;

// The attributes a cell's marks tell in words of their own.
bool toldInWords(const QString &name, const QString &value)
{
    // form() has marks of its own for these, so writing them out as well would tell them twice.
    // Bold counts only with the value 1: bold=0 is still written out.
    static const QStringList named{QStringLiteral("background-color"), QStringLiteral("colspan"),
                                   QStringLiteral("rowspan"), QStringLiteral("width"), QStringLiteral("align")};
    return named.contains(name) || (name == QLatin1String("bold") && value == QLatin1String("1"));
}

// The attributes not told in words, "name=value" in name order.
QStringList writtenOut(const Attributes &attributes)
{
    QStringList marks;
    // QMap iterates in key order, which gives the name order.
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        if (!toldInWords(it.key(), it.value()))
            marks.append(it.key() + QLatin1Char('=') + it.value());
    }
    return marks;
}

// A later paragraph's marks: bold, its alignment, the rest written out.
QString paragraphMarks(const Attributes &attributes)
{
    QStringList marks;
    if (attributes.value(QStringLiteral("bold")) == QLatin1String("1"))
        marks.append(QStringLiteral("bold"));
    if (attributes.contains(QStringLiteral("align")))
        marks.append(attributes.value(QStringLiteral("align")));
    marks.append(writtenOut(attributes));
    return marks.isEmpty() ? QStringLiteral("-") : marks.join(QLatin1Char(' '));
}

// The attributes but a type size equal to the page's.
Attributes withoutPageSize(Attributes attributes, int pageTypeSize)
{
    // Sizes are compared as text: with a page size of 10, "10" is dropped and "12" stays. A page
    // size of 0 drops nothing. The map is a copy, so the cell keeps its attributes.
    const auto size = attributes.constFind(QStringLiteral("font-size"));
    if (pageTypeSize > 0 && size != attributes.cend() && size.value() == QString::number(pageTypeSize))
        attributes.erase(size);
    return attributes;
}

} // namespace

QString CellForms::form(const MarkupCells::Cell &cell, Marks told, int pageTypeSize)
{
    QStringList marks;
    const QString background = cell.attributes.value(QStringLiteral("background-color"));
    if (background == QLatin1String(TableCell::Shade))
        marks.append(QStringLiteral("shade"));
    else if (background == QLatin1String(TableCell::LightShade))
        marks.append(QStringLiteral("light"));
    else if (!background.isEmpty())
        marks.append(background);
    if (cell.bold)
        marks.append(QStringLiteral("bold"));
    if (cell.colSpan > 1)
        marks.append(QStringLiteral("span %1").arg(cell.colSpan));
    if (cell.rowSpan > 1)
        marks.append(QStringLiteral("rows %1").arg(cell.rowSpan));
    if (cell.width > 0)
        marks.append(QStringLiteral("%1%").arg(cell.width));
    if (!cell.align.isEmpty())
        marks.append(cell.align);
    if (told.testFlag(EveryAttribute)) {
        marks.append(writtenOut(withoutPageSize(cell.attributes, pageTypeSize)));
        QList<Attributes> paragraphs;
        for (const Attributes &paragraph : cell.paragraphAttributes)
            paragraphs.append(withoutPageSize(paragraph, pageTypeSize));
        // An empty map when the cell has no paragraphs, so nothing is written out for it.
        const Attributes first = paragraphs.value(0);
        marks.append(writtenOut(first));
        const QList<Attributes> later = paragraphs.mid(1);
        // One differing paragraph makes all the later ones told, so that their positions stay
        // readable. With a bold first paragraph followed by a bold and a plain one, the count is 1
        // of 2 and "/ bold / -" is added; with no later paragraph, 0 of 0 adds nothing.
        if (later.count(first) < later.size()) {
            for (const Attributes &paragraph : later)
                marks.append(QStringLiteral("/ ") + paragraphMarks(paragraph));
        }
    }
    return marks.isEmpty() ? cell.text : cell.text + QLatin1Char('|') + marks.join(QLatin1Char(' '));
}

QStringList CellForms::forms(const MarkupCells::Row &row, Marks marks, int pageTypeSize)
{
    QStringList cells;
    for (const MarkupCells::Cell &cell : row.cells)
        cells.append(form(cell, marks, pageTypeSize));
    return cells;
}

CellForms::Rows CellForms::rows(const MarkupCells::Table &table, Marks marks, int pageTypeSize)
{
    Rows rows;
    for (const MarkupCells::Row &row : table) {
        QStringList cells = forms(row, marks, pageTypeSize);
        if (marks.testFlag(HeadRows) && row.head)
            cells.prepend(QStringLiteral("head"));
        // Prepended after "head", so a row that is both begins with "band", "head".
        if (marks.testFlag(Bands) && row.band)
            cells.prepend(QStringLiteral("band"));
        rows.append(cells);
    }
    return rows;
}

QList<CellForms::Rows> CellForms::tables(const QString &markup, Marks marks, int pageTypeSize)
{
    QList<Rows> found;
    for (const MarkupCells::Table &table : MarkupCells::tables(markup))
        found.append(rows(table, marks, pageTypeSize));
    return found;
}

CellForms::Rows CellForms::table(const QString &markup, Marks marks)
{
    const QList<Rows> found = tables(markup, marks);
    // For two tables the result is one row with the cell "2 tables", so a failed comparison shows
    // the count.
    return found.size() == 1 ? found.first() : Rows{{QStringLiteral("%1 tables").arg(found.size())}};
}
