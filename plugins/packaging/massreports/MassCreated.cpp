#include "MassCreated.h"

#include "Paragraph.h"
#include "PrintedSum.h"
#include "TableCell.h"
#include "TableMarkup.h"

MassCreated::MassCreated(const bool &blank)
    : MassCreated({QStringLiteral("Masa wytworzonych opakowań"), QStringLiteral("wytworzonych opakowań"),
                   QStringLiteral("Producent opakowań (imię i nazwisko lub nazwa oraz adres zamieszkania "
                                  "lub siedziby):"),
                   QStringLiteral("OPAK - 1")},
                  1, blank)
{
}

MassCreated::MassCreated(const Texts &texts, const int &operation, const bool &blank)
    : MassReport(texts, blank)
    , m_operation(operation)
{
}

QString MassCreated::tableHead() const
{
    return massTableHead();
}

int MassCreated::valueCount() const
{
    return 5;
}

QList<Decimal> MassCreated::sums(const QList<int> &materials, const QDate &from, const QDate &to) const
{
    QList<Decimal> values;
    massSums(values, materials, from, to);
    return values;
}

QString MassCreated::totalRow(const QVariantList &totals) const
{
    return massTotalRow(totals);
}

QString MassCreated::massTableHead() const
{
    const TableCell mass = TableCell().width(10);
    const TableCell limit = TableCell().width(25);
    return Paragraph::blank(2) + TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(
                            TableCell().width(20).rowSpan(2).text(
                                    QStringLiteral("Rodzaj materiału z jakiego zostało wykonane opakowanie"))
                            + TableCell().colSpan(3).text(QStringLiteral("Masa ") + texts().subject)
                            + TableCell().colSpan(2).text(QStringLiteral(
                                    "Informacja o przestrzeganiu ograniczeń dotyczących maksymalnej sumy zawartości "
                                    "ołowiu, kadmu, rtęci i chromu sześciowartościowego w opakowaniu")))
                    + TableMarkup::row(
                            mass.text(QStringLiteral("Jednorazowych [Mg]"))
                            + mass.text(QStringLiteral("Wielokrotnego użytku [Mg]"))
                            + mass.text(QStringLiteral("Ogółem [Mg]"))
                            + limit.text(QStringLiteral("Masa opakowań nie spełniających ograniczeń [Mg]"))
                            + limit.text(QStringLiteral("Najwyższa rzeczywista wartość sumy zawartości [mg/kg]"))));
}

QString MassCreated::massTotalRow(const QVariantList &totals)
{
    // Contents are not added up: the grey cell stands under them.
    return TableMarkup::row(TableCell().text(QStringLiteral("RAZEM")) + valueCells(totals.mid(0, 4))
                            + TableCell::label().alignText(TableCell::Align::Right).text(QString()));
}

void MassCreated::massSums(QList<Decimal> &out, const QList<int> &materials, const QDate &from,
                           const QDate &to) const
{
    const QString operation = QStringLiteral("packagingOperation_id=%4");
    const QString statement =
            QStringLiteral("SELECT SUM(weightA) as weightA, SUM(weightB) as weightB, "
                           "SUM(weightC) as weightC, SUM(weightD) as weightD FROM ( "
                           "select sum(weightA) as weightA,0 as weightB,0 as weightC,0 as weightD ")
            + groupRecords(operation + QStringLiteral(" and packagingType_id=1"))
            + QStringLiteral(" union all select 0,sum(weightA),0,0 ")
            + groupRecords(operation + QStringLiteral(" and packagingType_id=2"))
            + QStringLiteral(" union all select 0,0,sum(weightB),0 ") + groupRecords(operation)
            + QStringLiteral(" union all select 0,0,0,max(weightC) ") + groupRecords(operation)
            + QStringLiteral(" )");
    const QList<Decimal> sums = groupSums(statement, materials, from, to, m_operation, 4);
    // The masses are kept in kilograms and printed in megagrams: each sum's
    // thousandth, exactly.
    const Decimal singleUse = sums.at(0).timesTenTo(-3);
    const Decimal reusable = sums.at(1).timesTenTo(-3);
    // Single-use, reusable, their sum as they print, not meeting the limits, highest content.
    PrintedSum total = PrintedSum::ofMasses();
    total.add(singleUse);
    total.add(reusable);
    out << singleUse << reusable << total.value() << sums.at(2).timesTenTo(-3) << sums.at(3);
}
