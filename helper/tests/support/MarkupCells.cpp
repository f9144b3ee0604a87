/*
 * Reads report markup in one pass from tag to tag, without building a tree. tables() keeps the
 * nesting depth and acts on rows and cells at depth 1 only, so a nested table stays part of the
 * text between its outer cell's tags. That text goes to cellOf() with the attributes of the
 * opening tag, and comes back as a Cell appended to the last row of the last table. The remaining
 * methods search or list the result.
 */
#include "MarkupCells.h"

#include <QRegularExpression>

namespace {

// The tag's name at the position after "<", with "/" for a closing tag.
QStringView tagName(QStringView tag)
{
    qsizetype end = 0;
    // A slash ends the name except as its first character: "br/" gives "br", while "/td" stays
    // whole.
    while (end < tag.size() && !tag.at(end).isSpace() && tag.at(end) != QLatin1Char('>')
           && !(end > 0 && tag.at(end) == QLatin1Char('/')))
        ++end;
    return tag.left(end);
}

QString plain(QString text)
{
    // Tags go before the entities are read, so that an escaped "&lt;b&gt;" survives as the text
    // "<b>" instead of being removed as a tag.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    text.remove(tags);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // Comes last so that each text is read once: "&amp;lt;" ends as "&lt;", where the reverse
    // order would make it "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

QMap<QString, QString> MarkupCells::attributes(QStringView tag)
{
    // The value runs to the same kind of quote that opened it, so the other kind may stand inside
    // it.
    static const QRegularExpression attribute(
            QStringLiteral("([A-Za-z][\\w-]*)\\s*=\\s*(['\"])(.*?)\\2"));
    QMap<QString, QString> found;
    for (auto match = attribute.globalMatch(tag.toString()); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        found.insert(next.captured(1), next.captured(3));
    }
    return found;
}

MarkupCells::Cell MarkupCells::cellOf(const QMap<QString, QString> &attributes, QStringView inside)
{
    Cell cell;
    cell.attributes = attributes;
    cell.colSpan = attributes.value(QStringLiteral("colspan"), QStringLiteral("1")).toInt();
    cell.rowSpan = attributes.value(QStringLiteral("rowspan"), QStringLiteral("1")).toInt();
    QString width = attributes.value(QStringLiteral("width"));
    // "10%" and "10" both give 10; a missing width or one that is not a whole number gives 0.
    width.chop(width.endsWith(QLatin1Char('%')) ? 1 : 0);
    cell.width = width.toInt();
    cell.shaded = attributes.contains(QStringLiteral("background-color"));
    cell.align = attributes.value(QStringLiteral("align"));
    cell.bold = attributes.value(QStringLiteral("bold")) == QLatin1String("1");

    // The shortest match ends each paragraph at the nearest closing tag, and the dot matches line
    // feeds so that a paragraph may span lines. Paragraphs of nested tables are found as well.
    static const QRegularExpression paragraph(QStringLiteral("<p(\\s[^>]*)?>(.*?)</p>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    bool first = true;
    for (auto match = paragraph.globalMatch(inside.toString()); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        texts.append(plain(next.captured(2)));
        cell.paragraphAttributes.append(MarkupCells::attributes(next.capturedView(1)));
        if (first) {
            const QMap<QString, QString> own = MarkupCells::attributes(next.capturedView(1));
            // The first paragraph's alignment replaces the cell's, while bold on either one is
            // enough. Later paragraphs change neither.
            if (own.contains(QStringLiteral("align")))
                cell.align = own.value(QStringLiteral("align"));
            cell.bold = cell.bold || own.value(QStringLiteral("bold")) == QLatin1String("1");
            first = false;
        }
    }
    cell.text = texts.join(QLatin1Char('\n'));
    cell.paragraphs = int(texts.size());
    // Searches the whole cell, nested tables included; any number but 0 counts as ticked.
    static const QRegularExpression check(QStringLiteral("<check\\s[^>]*checked=['\"](\\d+)['\"]"));
    for (auto match = check.globalMatch(inside.toString()); match.hasNext();)
        cell.checks.append(match.next().captured(1).toInt() != 0);
    return cell;
}

QList<MarkupCells::Table> MarkupCells::tables(const QString &markup)
{
    QList<Table> tables;
    int depth = 0;
    QMap<QString, QString> cellAttributes;
    qsizetype cellFrom = -1;
    for (qsizetype at = markup.indexOf(QLatin1Char('<')); at >= 0;
         at = markup.indexOf(QLatin1Char('<'), at + 1)) {
        const qsizetype end = markup.indexOf(QLatin1Char('>'), at);
        if (end < 0)
            break;
        const QStringView tag = QStringView(markup).mid(at + 1, end - at - 1);
        const QStringView name = tagName(tag);
        if (name == QLatin1String("table")) {
            // Only an outermost table opens an entry; a nested one just raises the depth until its
            // closing tag.
            if (++depth == 1)
                tables.append(Table());
        } else if (name == QLatin1String("/table")) {
            --depth;
        } else if (depth == 1 && name == QLatin1String("tr")) {
            Row row;
            const QMap<QString, QString> rowAttributes = attributes(tag);
            row.head = rowAttributes.contains(QStringLiteral("header"));
            row.band = rowAttributes.contains(QStringLiteral("keep-with-next"));
            tables.last().append(row);
        } else if (depth == 1 && name == QLatin1String("td")) {
            cellAttributes = attributes(tag);
            cellFrom = end + 1;
        } else if (depth == 1 && name == QLatin1String("/td") && cellFrom >= 0) {
            // A cell that comes before any row tag still needs a row to go into.
            if (tables.last().isEmpty())
                tables.last().append(Row());
            tables.last().last().cells.append(
                    cellOf(cellAttributes, QStringView(markup).mid(cellFrom, at - cellFrom)));
            // Marks that no cell is open, so a second closing tag adds nothing.
            cellFrom = -1;
        }
    }
    return tables;
}

MarkupCells::Table MarkupCells::tableWith(const QString &markup, const QString &cellText)
{
    for (const Table &table : tables(markup)) {
        for (const Row &row : table) {
            for (const Cell &cell : row.cells) {
                // An empty cellText matches every cell, which gives the first table that has one.
                if (cell.text.startsWith(cellText))
                    return table;
            }
        }
    }
    return Table();
}

QStringList MarkupCells::texts(const Row &row)
{
    QStringList found;
    for (const Cell &cell : row.cells)
        found.append(cell.text);
    return found;
}

QList<QStringList> MarkupCells::texts(const Table &table)
{
    QList<QStringList> found;
    for (const Row &row : table)
        found.append(texts(row));
    return found;
}

QList<int> MarkupCells::widths(const Row &row)
{
    QList<int> found;
    for (const Cell &cell : row.cells)
        found.append(cell.width);
    return found;
}
