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
    QString row = QStringLiteral("<tr>");
    for (const QVariant &value : values)
        row += QLatin1String("<td><p>") + Document::v(Markup::escape(value))
                + QLatin1String("</p></td>");
    return row + QLatin1String("</tr>");
}
