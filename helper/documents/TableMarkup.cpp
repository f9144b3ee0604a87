#include "TableMarkup.h"

#include "Document.h"
#include "Markup.h"

QString TableMarkup::tableOpen()
{
    return QStringLiteral("<table>");
}

QString TableMarkup::tableClose()
{
    return QStringLiteral("</table>");
}

QString TableMarkup::plainRow(const QVariantList &values)
{
    // Written piece by piece into one string: a register's table has a row
    // per record.
    QString row;
    row.reserve(9 + 32 * values.size());
    row += QLatin1String("<tr>");
    for (const QVariant &value : values) {
        row += QLatin1String("<td><p>");
        row += value.typeId() == QMetaType::QString ? Markup::escape(value.toString()) : Document::v(value);
        row += QLatin1String("</p></td>");
    }
    row += QLatin1String("</tr>");
    return row;
}
