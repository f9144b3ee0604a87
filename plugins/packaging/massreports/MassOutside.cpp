#include "MassOutside.h"

#include "Paragraph.h"
#include "PrintedSum.h"
#include "TableCell.h"
#include "TableMarkup.h"

MassOutside::MassOutside(const bool &blank)
    : MassReport({QStringLiteral("Masa opakowań wywiezionych za granicę"),
                  QStringLiteral("wywiezionych za granicę opakowań"),
                  QStringLiteral("Eksporter opakowań lub eksporter produktów w opakowaniach (imię i nazwisko "
                                 "lub nazwa oraz adres zamieszkania lub siedziby):"),
                  QStringLiteral("OPAK - 3")},
                 blank)
{
}

QString MassOutside::tableHead() const
{
    return exportMassTableHead();
}

int MassOutside::valueCount() const
{
    return 3;
}

QList<Decimal> MassOutside::sums(const QList<int> &materials, const QDate &from, const QDate &to) const
{
    QList<Decimal> values;
    exportMassSums(values, materials, from, to);
    return values;
}

QString MassOutside::totalRow(const QVariantList &totals) const
{
    return exportMassTotalRow(totals);
}

QString MassOutside::exportMassTableHead()
{
    const TableCell mass = TableCell().width(20);
    return Paragraph::blank(2) + TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(TableCell().width(40).rowSpan(2).text(
                                             QStringLiteral("Rodzaj materiału z jakiego zostało wykonane opakowanie"))
                                     + TableCell().colSpan(3).text(
                                             QStringLiteral("Masa wywiezionych za granicę opakowań")))
                    + TableMarkup::row(mass.text(QStringLiteral("Jednorazowych [Mg]"))
                                       + mass.text(QStringLiteral("Wielokrotnego użytku [Mg]"))
                                       + mass.text(QStringLiteral("Ogółem [Mg]"))));
}

QString MassOutside::exportMassTotalRow(const QVariantList &totals)
{
    return massRow(true, QStringLiteral("RAZEM"), totals);
}

void MassOutside::exportMassSums(QList<Decimal> &out, const QList<int> &materials, const QDate &from,
                                 const QDate &to)
{
    // Exported as packaging or as packaging of products.
    const QString operations = QStringLiteral("packagingOperation_id IN (3,4)");
    const QString statement = QStringLiteral("SELECT SUM(weightA) as weightA, SUM(weightB) as weightB "
                                             "FROM ( select sum(weightA) as weightA,0 as weightB ")
            + groupRecords(operations + QStringLiteral(" and packagingType_id=1"))
            + QStringLiteral(" union all select 0,sum(weightA) ")
            + groupRecords(operations + QStringLiteral(" and packagingType_id=2")) + QStringLiteral(" )");
    const QList<Decimal> sums = groupSums(statement, materials, from, to, QVariant(), 2);
    // Kept in kilograms, printed in megagrams: each sum's thousandth, exactly.
    const Decimal singleUse = sums.at(0).timesTenTo(-3);
    const Decimal reusable = sums.at(1).timesTenTo(-3);
    // Single-use, reusable and their sum as they print.
    PrintedSum total = PrintedSum::ofMasses();
    total.add(singleUse);
    total.add(reusable);
    out << singleUse << reusable << total.value();
}
