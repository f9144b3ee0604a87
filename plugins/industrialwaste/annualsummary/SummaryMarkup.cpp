#include "SummaryMarkup.h"

#include "Document.h"
#include "Markup.h"
#include "TableCell.h"
#include "TableMarkup.h"

namespace {

QString cell(const char *pattern, const QVariant &value)
{
    return Document::l(QString::fromUtf8(pattern), Markup::escape(value));
}

// The six cells of a waste-and-process row.
QString wasteMethodCells(const QVariant &number, const QVariant &code, const QVariant &name,
                         const QVariant &mass, const QVariant &dryMass, const QVariant &process)
{
    return cell("<td><p align=\"center\">%1</p></td>", number)
            + cell("<td><p align=\"center\">%1</p></td>", code) + cell("<td><p>%1</p></td>", name)
            + cell("<td><p align=\"right\">%1</p></td>", mass)
            + cell("<td><p align=\"right\">%1</p></td>", dryMass)
            + cell("<td><p align=\"center\">%1</p></td>", process);
}

QString sumCells(const QVariant &mass, const QVariant &dryMass)
{
    return QStringLiteral("<td colspan=\"3\"><p bold=\"1\">SUMA</p></td>")
            + cell("<td><p align=\"right\">%1</p></td>", mass)
            + cell("<td><p align=\"right\">%1</p></td>", dryMass);
}

} // namespace

QString SummaryMarkup::periodLine(const QDate &from, const QDate &to)
{
    const QString period = Document::onlyYear(from, to) != 0
            ? Document::l(QStringLiteral("Informacja za rok: %1"), from.year())
            : Document::l(QStringLiteral("Informacja za okres: od %1 do %2"), from, to);
    return Document::l(
            QStringLiteral("<p spacing-top=\"15\" spacing-bottom=\"15\" align=\"right\">%1</p>"),
            period);
}

QString SummaryMarkup::massDryMassTableHead(const QString &massCaption)
{
    const TableCell::Align centre = TableCell::Align::Center;
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(
                            TableCell::formLabel().width(7).rowSpan(2).alignText(centre).text(QStringLiteral("Lp."))
                            + TableCell::formLabel().width(13).rowSpan(2).alignText(centre).text(
                                    QStringLiteral("Kod odpadów"))
                            + TableCell::formLabel().width(50).rowSpan(2).text(QStringLiteral("Rodzaj odpadów"))
                            + TableCell::formLabel().colSpan(2).text(massCaption))
                    + TableMarkup::row(TableCell::formLabel().width(15).text(QStringLiteral("masa odpadów"))
                                       + TableCell::formLabel().width(15).text(QStringLiteral("sucha masa odpadów"))));
}

QString SummaryMarkup::wasteMassRow(const QVariant &number, const QVariant &code,
                                    const QVariant &kind, const QVariant &mass,
                                    const QVariant &dryMass)
{
    return QStringLiteral("<tr>") + cell("<td><p align=\"center\">%1</p></td>", number)
            + cell("<td><p align=\"center\">%1</p></td>", code) + cell("<td><p>%1</p></td>", kind)
            + cell("<td><p align=\"right\">%1</p></td>", mass)
            + cell("<td><p align=\"right\">%1</p></td>", dryMass) + QStringLiteral("</tr>");
}

QString SummaryMarkup::wasteMethodRow(const QVariant &number, const QVariant &code,
                                      const QVariant &name, const QVariant &mass,
                                      const QVariant &dryMass, const QVariant &process)
{
    return QStringLiteral("<tr>") + wasteMethodCells(number, code, name, mass, dryMass, process)
            + QStringLiteral("</tr>");
}

QString SummaryMarkup::wasteMethodRow7(const QVariant &number, const QVariant &code,
                                       const QVariant &name, const QVariant &mass,
                                       const QVariant &dryMass, const QVariant &process,
                                       const QVariant &count)
{
    return QStringLiteral("<tr>") + wasteMethodCells(number, code, name, mass, dryMass, process)
            + cell("<td><p align=\"center\">%1</p></td>", count) + QStringLiteral("</tr>");
}

QString SummaryMarkup::sumRow(const QVariant &mass, const QVariant &dryMass)
{
    return QStringLiteral("<tr>") + sumCells(mass, dryMass)
            + QStringLiteral("<td background-color=\"#e5e5e5\"><p></p></td></tr>");
}

QString SummaryMarkup::sumRowWide(const QVariant &mass, const QVariant &dryMass)
{
    return QStringLiteral("<tr>") + sumCells(mass, dryMass)
            + QStringLiteral("<td background-color=\"#e5e5e5\" colspan=\"2\"><p></p></td></tr>");
}

QString SummaryMarkup::wasteHeadCells(int kindWidth)
{
    return QStringLiteral(
                   "<td background-color=\"#e5e5e5\" rowspan=\"2\" width=\"10%\"><p align=\"center\">Lp.</p></td>"
                   "<td background-color=\"#e5e5e5\" rowspan=\"2\" width=\"14%\"><p align=\"center\">"
                   "Kod odpadów</p></td>")
            + Document::l(QStringLiteral("<td background-color=\"#e5e5e5\" rowspan=\"2\" width=\"%1%\">"
                                         "<p>Rodzaj odpadów</p></td>"),
                          kindWidth)
            + QStringLiteral("<td background-color=\"#e5e5e5\" colspan=\"2\"><p>Masa odpadów [Mg]</p></td>");
}

QString SummaryMarkup::massHeadCells()
{
    return QStringLiteral(
            "<td background-color=\"#e5e5e5\" width=\"15%\"><p>masa odpadów</p></td>"
            "<td background-color=\"#e5e5e5\" width=\"15%\"><p>sucha masa odpadów</p></td>");
}

QString SummaryMarkup::processTableHead(const QString &caption, const QString &process)
{
    return Document::l(QStringLiteral("<h2>%1</h2>"), Markup::escape(caption)) + TableMarkup::tableOpen()
            + QStringLiteral("<tr>") + wasteHeadCells(40)
            + Document::l(QStringLiteral("<td background-color=\"#e5e5e5\" rowspan=\"2\" width=\"10%\">"
                                         "<p>%1</p></td></tr><tr>"),
                          Markup::escape(process))
            + massHeadCells() + QStringLiteral("</tr>");
}

QString SummaryMarkup::processTableHead7(const QString &caption, const QString &process,
                                         const QString &code)
{
    return Document::l(QStringLiteral("<h2 spacing-top=\"20\">%1</h2>"), Markup::escape(caption))
            + TableMarkup::tableOpen() + QStringLiteral("<tr>") + wasteHeadCells(40)
            + Document::l(QStringLiteral("<td background-color=\"#e5e5e5\" colspan=\"2\"><p>%1</p></td>"
                                         "</tr><tr>"),
                          Markup::escape(process))
            + massHeadCells()
            + Document::l(QStringLiteral("<td background-color=\"#e5e5e5\" width=\"5%\"><p>%1</p></td>"
                                         "<td background-color=\"#e5e5e5\" width=\"5%\"><p>Lp</p></td></tr>"),
                          Markup::escape(code));
}
