/*
 * Builds table markup as plain strings. The opening, row and closing pieces are joined by the
 * caller, and nothing checks that they match; finished rows can then be passed through a scan that
 * adds a header attribute to the outer ones.
 */
#include "TableMarkup.h"

#include "Document.h"
#include "Markup.h"

QString TableMarkup::tableOpen()
{
    return QStringLiteral("<table>");
}

QString TableMarkup::tableOpen(std::initializer_list<std::pair<const char *, const char *>> attributes)
{
    const QLatin1Char quote('"');
    QString opening = QStringLiteral("<table");
    for (const auto &[name, value] : attributes)
        opening += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + quote + QString::fromUtf8(value) + quote;
    return opening + QLatin1Char('>');
}

QString TableMarkup::tableClose()
{
    return QStringLiteral("</table>");
}

QString TableMarkup::row(const QString &cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>");
}

QString TableMarkup::plainRow(const QVariantList &values)
{
    // Written piece by piece into one string: a register's table has a row
    // per record.
    QString row;
    // The row's own tags take 9 characters; each cell's tags take 16, which leaves 16 for its text
    // before the string must grow.
    row.reserve(9 + 32 * values.size());
    row += QLatin1String("<tr>");
    for (const QVariant &value : values) {
        row += QLatin1String("<td><p>");
        row += value.typeId() == QMetaType::QString ? Markup::escape(value.toString()) : Document::valueText(value);
        row += QLatin1String("</p></td>");
    }
    row += QLatin1String("</tr>");
    return row;
}

QString TableMarkup::headRows(const QString &rows)
{
    // The name must be followed by the tag's end, a space or a slash, so "tr" does not match
    // "track".
    const auto isTag = [](QStringView tag, QLatin1String name) {
        return tag.startsWith(name) && tag.size() > name.size()
                && (tag.at(name.size()) == QLatin1Char('>') || tag.at(name.size()).isSpace()
                    || tag.at(name.size()) == QLatin1Char('/'));
    };
    QString marked;
    marked.reserve(rows.size() + 16 * rows.count(QLatin1String("<tr")));
    // The rows of a table inside a cell stand within that cell.
    int cells = 0;
    qsizetype from = 0;
    for (qsizetype at = rows.indexOf(QLatin1Char('<')); at >= 0; at = rows.indexOf(QLatin1Char('<'), at + 1)) {
        const QStringView tag = QStringView(rows).mid(at + 1);
        if (isTag(tag, QLatin1String("td"))) {
            ++cells;
        } else if (isTag(tag, QLatin1String("/td"))) {
            --cells;
        } else if (cells <= 0 && isTag(tag, QLatin1String("tr"))
                   && !tag.left(tag.indexOf(QLatin1Char('>'))).contains(QLatin1String("header="))) {
            // Copies up to just past "<tr" and inserts the attribute there: "<tr><td>" becomes
            // "<tr header="1"><td>". Rows that already have a header attribute are left as they
            // are.
            marked += QStringView(rows).mid(from, at + 3 - from);
            marked += QLatin1String(" header=\"1\"");
            from = at + 3;
        }
    }
    // Whatever follows the last marked row; the whole input when none was marked.
    marked += QStringView(rows).mid(from);
    return marked;
}
