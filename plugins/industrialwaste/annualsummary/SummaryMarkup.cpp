#include "SummaryMarkup.h"

#include "Document.h"
#include "Markup.h"

namespace {

QString cell(const char *pattern, const QVariant &value)
{
    return Document::l(QString::fromUtf8(pattern), Markup::escape(value));
}

} // namespace

QString SummaryMarkup::massDryMassTableHead()
{
    return QStringLiteral(
            "<table>"
            "<tr header=\"1\">"
            "<td background-color=\"#e5e5e5\" width=\"7%\" rowspan=\"2\"><p align=\"center\">Lp.</p></td>"
            "<td background-color=\"#e5e5e5\" width=\"13%\" rowspan=\"2\"><p align=\"center\">Kod odpadów</p></td>"
            "<td background-color=\"#e5e5e5\" width=\"50%\" rowspan=\"2\"><p>Rodzaj odpadów</p></td>"
            "<td background-color=\"#e5e5e5\" colspan=\"2\"><p>Masa odpadów [Mg]</p></td>"
            "</tr>"
            "<tr>"
            "<td background-color=\"#e5e5e5\" width=\"15%\"><p>masa odpadów</p></td>"
            "<td background-color=\"#e5e5e5\" width=\"15%\"><p>sucha masa odpadów</p></td>"
            "</tr>");
}

QString SummaryMarkup::wasteMassRow(const QVariant &number, const QVariant &code, const QVariant &kind,
                                    const QVariant &mass, const QVariant &dryMass)
{
    return QStringLiteral("<tr>")
            + cell("<td><p align=\"center\">%1</p></td>", number)
            + cell("<td><p align=\"center\">%1</p></td>", code)
            + cell("<td><p>%1</p></td>", kind)
            + cell("<td><p align=\"right\">%1</p></td>", mass)
            + cell("<td><p align=\"right\">%1</p></td>", dryMass)
            + QStringLiteral("</tr>");
}
