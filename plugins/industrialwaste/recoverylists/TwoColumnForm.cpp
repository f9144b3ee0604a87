#include "TwoColumnForm.h"

#include "Document.h"
#include "Markup.h"

QString TwoColumnForm::labelValueRow(const QVariant &label, const QVariant &value)
{
    const QString cell = QStringLiteral("<td width=\"50%\"><p>%1</p></td>");
    return QStringLiteral("<tr>") + Document::filledIn(cell, Markup::escape(label))
            + Document::filledIn(cell, Markup::escape(value)) + QStringLiteral("</tr>");
}

QString TwoColumnForm::sectionRow(const QString &text)
{
    return Document::filledIn(QStringLiteral("<tr><td colspan=\"2\"><p bold=\"1\">%1</p></td></tr>"), text);
}

QString TwoColumnForm::companyRow(const QVariant &companyName, const QVariant &companyAddress)
{
    return QStringLiteral("<tr><td><p>Nazwa i adres przedsiębiorcy przekazującego odpady</p></td>")
            + Document::filledIn(QStringLiteral("<td><p>%1</p>"), Markup::escape(companyName))
            + Document::filledIn(QStringLiteral("<p>%1</p></td></tr>"), Markup::escape(companyAddress));
}
