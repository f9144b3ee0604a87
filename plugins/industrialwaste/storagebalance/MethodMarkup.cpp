#include "MethodMarkup.h"

#include "Document.h"
#include "Markup.h"
#include "TableCell.h"
#include "TableMarkup.h"

namespace {

QString tickCell(const char *label, const int &flag)
{
    return Document::filledIn(QStringLiteral("<td align=\"center\" width=\"20%\"><p bold=\"1\">%1</p>"
                                             "<check checked=\"%2\"/></td>"),
                              QString::fromUtf8(label), flag);
}

QString cell(const char *pattern, const QVariant &value)
{
    return Document::filledIn(QString::fromUtf8(pattern), Markup::escape(value));
}

} // namespace

QString MethodMarkup::activityTicksTable(const int &production, const int &picking,
                                         const int &transport, const int &recycling,
                                         const int &disposal)
{
    return QStringLiteral("<table><tr><td width=\"100%\">"
                          "<p align=\"center\" bold=\"1\">Działalność w zakresie</p>"
                          "<table border=\"0\"><tr>")
            + tickCell("W", production) + tickCell("Zb", picking) + tickCell("Tr", transport)
            + tickCell("Od", recycling) + tickCell("Un", disposal)
            + QStringLiteral("</tr></table></td></tr></table>");
}

QString MethodMarkup::methodTableHead()
{
    const auto caption = [](int width, const char *text) {
        return TableCell::form().width(width).alignText(TableCell::Align::Center).text(QString::fromUtf8(text));
    };
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(caption(7, "Lp.") + caption(8, "Metoda")
                                                     + caption(70, "Opis metody")
                                                     + caption(15, "Masa odpadów [Mg]")));
}

QString MethodMarkup::wasteWeightRow(const QVariant &number, const QVariant &code,
                                     const QVariant &description, const QVariant &mass)
{
    // A data row is a plain row: the renderer repeats every header row on
    // each later page of a table.
    return QStringLiteral("<tr>") + cell("<td><p align=\"center\">%1</p></td>", number)
            + cell("<td><p align=\"center\">%1</p></td>", code)
            + cell("<td><p align=\"left\">%1</p></td>", description)
            + cell("<td><p align=\"right\">%1</p></td>", mass) + QStringLiteral("</tr>");
}
