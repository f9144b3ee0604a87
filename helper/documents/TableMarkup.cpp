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
        row += Document::l(QStringLiteral("<td><p>%1</p></td>"), Markup::escape(value));
    return row + QStringLiteral("</tr>");
}
