#include "MassCreated.h"

#include "PrintedSum.h"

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

QList<double> MassCreated::sums(const QList<int> &materials, const QDate &from, const QDate &to) const
{
    QList<double> values;
    massSums(values, materials, from, to);
    return values;
}

QString MassCreated::totalRow(const QVariantList &totals) const
{
    return massTotalRow(totals);
}

QString MassCreated::massTableHead() const
{
    return QStringLiteral("<p></p><p></p><table>"
                          "<tr><td width=\"20%\" rowspan=\"2\"><p>Rodzaj materiału z jakiego zostało wykonane "
                          "opakowanie</p></td><td colspan=\"3\"><p>Masa ")
            + texts().subject
            + QStringLiteral("</p></td><td colspan=\"2\"><p>Informacja o przestrzeganiu ograniczeń dotyczących "
                             "maksymalnej sumy zawartości ołowiu, kadmu, rtęci i chromu sześciowartościowego "
                             "w opakowaniu</p></td></tr>"
                             "<tr><td width=\"10%\"><p>Jednorazowych [Mg]</p></td>"
                             "<td width=\"10%\"><p>Wielokrotnego użytku [Mg]</p></td>"
                             "<td width=\"10%\"><p>Ogółem [Mg]</p></td>"
                             "<td width=\"25%\"><p>Masa opakowań nie spełniających ograniczeń [Mg]</p></td>"
                             "<td width=\"25%\"><p>Najwyższa rzeczywista wartość sumy zawartości [mg/kg]</p></td>"
                             "</tr>");
}

QString MassCreated::massTotalRow(const QVariantList &totals)
{
    // Contents are not added up: the grey cell stands under them.
    return QStringLiteral("<tr><td><p>RAZEM</p></td>") + valueCells(totals.mid(0, 4))
            + QStringLiteral("<td background-color=\"#e5e5e5\"><p align=\"right\"></p></td></tr>");
}

void MassCreated::massSums(QList<double> &out, const QList<int> &materials, const QDate &from,
                           const QDate &to) const
{
    const QString operation = QStringLiteral("packagingOperation_id=%4");
    const QString statement =
            QStringLiteral("SELECT SUM(weightA)/1000 as weightA, SUM(weightB)/1000 as weightB, "
                           "SUM(weightC)/1000 as weightC, SUM(weightD) as weightD FROM ( "
                           "select sum(weightA) as weightA,0 as weightB,0 as weightC,0 as weightD ")
            + groupRecords(operation + QStringLiteral(" and packagingType_id=1"))
            + QStringLiteral(" union all select 0,sum(weightA),0,0 ")
            + groupRecords(operation + QStringLiteral(" and packagingType_id=2"))
            + QStringLiteral(" union all select 0,0,sum(weightB),0 ") + groupRecords(operation)
            + QStringLiteral(" union all select 0,0,0,max(weightC) ") + groupRecords(operation)
            + QStringLiteral(" )");
    const QList<double> sums = groupSums(statement, materials, from, to, m_operation, 4);
    // Single-use, reusable, their sum as they print, not meeting the limits, highest content.
    PrintedSum total = PrintedSum::ofMasses();
    total.add(sums.at(0));
    total.add(sums.at(1));
    out << sums.at(0) << sums.at(1) << total.value() << sums.at(2) << sums.at(3);
}
