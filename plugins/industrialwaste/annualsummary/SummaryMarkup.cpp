#include "SummaryMarkup.h"

#include "Document.h"
#include "Markup.h"
#include "Paragraph.h"
#include "TableCell.h"
#include "TableMarkup.h"

namespace {

using Align = TableCell::Align;

// A cell of a waste row: the value escaped, printed as Document::valueText prints
// it, in a paragraph of the alignment (none for the kind).
QString valueCell(const QVariant &value, Align align)
{
    return TableCell().alignText(align).value(value);
}

// The six cells of a waste-and-process row.
QString wasteMethodCells(const QVariant &number, const QVariant &code, const QVariant &name,
                         const QVariant &mass, const QVariant &dryMass, const QVariant &process)
{
    return valueCell(number, Align::Center) + valueCell(code, Align::Center) + TableCell().value(name)
            + valueCell(mass, Align::Right) + valueCell(dryMass, Align::Right) + valueCell(process, Align::Center);
}

QString sumCells(const QVariant &mass, const QVariant &dryMass)
{
    return TableCell().colSpan(SummaryMarkup::Mass).boldText().text(QStringLiteral("SUMA"))
            + valueCell(mass, Align::Right) + valueCell(dryMass, Align::Right);
}

} // namespace

QString SummaryMarkup::periodLine(const QDate &from, const QDate &to)
{
    const QString period = Document::onlyYear(from, to) != 0
            ? Document::filledIn(QStringLiteral("Informacja za rok: %1"), from.year())
            : Document::filledIn(QStringLiteral("Informacja za okres: od %1 do %2"), from, to);
    return Paragraph().spacingAbove(15).spacingBelow(15).align(Paragraph::Align::Right).text(period);
}

QString SummaryMarkup::massDryMassTableHead(const QString &massCaption)
{
    const TableCell::Align centre = TableCell::Align::Center;
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(
                            TableCell::label().width(7).rowSpan(2).alignText(centre).text(QStringLiteral("Lp."))
                            + TableCell::label().width(13).rowSpan(2).alignText(centre).text(
                                    QStringLiteral("Kod odpadów"))
                            + TableCell::label().width(50).rowSpan(2).text(QStringLiteral("Rodzaj odpadów"))
                            + TableCell::label().colSpan(2).text(massCaption))
                    + TableMarkup::row(TableCell::label().width(15).text(QStringLiteral("masa odpadów"))
                                       + TableCell::label().width(15).text(QStringLiteral("sucha masa odpadów"))));
}

QString SummaryMarkup::wasteMassRow(const QVariant &number, const QVariant &code,
                                    const QVariant &kind, const QVariant &mass,
                                    const QVariant &dryMass)
{
    return TableMarkup::row(valueCell(number, Align::Center) + valueCell(code, Align::Center)
                            + TableCell().value(kind) + valueCell(mass, Align::Right)
                            + valueCell(dryMass, Align::Right));
}

QString SummaryMarkup::wasteMethodRow(const QVariant &number, const QVariant &code,
                                      const QVariant &name, const QVariant &mass,
                                      const QVariant &dryMass, const QVariant &process)
{
    return TableMarkup::row(wasteMethodCells(number, code, name, mass, dryMass, process));
}

QString SummaryMarkup::wasteMethodRow7(const QVariant &number, const QVariant &code,
                                       const QVariant &name, const QVariant &mass,
                                       const QVariant &dryMass, const QVariant &process,
                                       const QVariant &count)
{
    return TableMarkup::row(wasteMethodCells(number, code, name, mass, dryMass, process)
                            + valueCell(count, Align::Center));
}

QString SummaryMarkup::sumRow(const QVariant &mass, const QVariant &dryMass)
{
    return TableMarkup::row(sumCells(mass, dryMass) + TableCell::label().text(QString()));
}

QString SummaryMarkup::sumRowWide(const QVariant &mass, const QVariant &dryMass)
{
    return TableMarkup::row(sumCells(mass, dryMass) + TableCell::label().colSpan(2).text(QString()));
}

QString SummaryMarkup::wasteHeadRows(int kindWidth, const QString &firstRowCells, const QString &secondRowCells)
{
    return TableMarkup::headRows(
            TableMarkup::row(
                    TableCell::label().rowSpan(2).width(10).alignText(Align::Center).text(QStringLiteral("Lp."))
                    + TableCell::label()
                              .rowSpan(2)
                              .width(14)
                              .alignText(Align::Center)
                              .text(QStringLiteral("Kod odpadów"))
                    + TableCell::label().rowSpan(2).width(kindWidth).text(QStringLiteral("Rodzaj odpadów"))
                    + TableCell::label().colSpan(2).text(QStringLiteral("Masa odpadów [Mg]")) + firstRowCells)
            + TableMarkup::row(TableCell::label().width(15).text(QStringLiteral("masa odpadów"))
                               + TableCell::label().width(15).text(QStringLiteral("sucha masa odpadów"))
                               + secondRowCells));
}

QString SummaryMarkup::processTableHead(const QString &caption, const QString &process)
{
    return Document::filledIn(Paragraph().heading(2).text(
            QStringLiteral("%1")), Markup::escape(caption)) + TableMarkup::tableOpen()
            + wasteHeadRows(40, TableCell::label().rowSpan(2).width(10).text(Markup::escape(process)));
}

QString SummaryMarkup::processTableHead7(const QString &caption, const QString &process,
                                         const QString &code)
{
    return Document::filledIn(Paragraph().heading(2).spacingAbove(20).text(
            QStringLiteral("%1")), Markup::escape(caption))
            + TableMarkup::tableOpen()
            + wasteHeadRows(40, TableCell::label().colSpan(2).text(Markup::escape(process)),
                            TableCell::label().width(5).text(Markup::escape(code))
                                    + TableCell::label().width(5).text(QStringLiteral("Lp")));
}
