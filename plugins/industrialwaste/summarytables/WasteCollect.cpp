#include "WasteCollect.h"

#include "RecoveryTablePieces.h"
#include "annualsummary/SummaryMarkup.h"

#include "Sql.h"
#include "TableMarkup.h"
#include "UserSettings.h"

#include <QSqlQuery>

QString WasteCollect::name() const
{
    return QStringLiteral("Dział  4. Rodzaje i ilości zebranych odpadów");
}

int WasteCollect::editor() const
{
    return 0x3001A0;
}

QString WasteCollect::collectedWasteHeading(const QDate &from, const QDate &to)
{
    return QStringLiteral("<h1 align=\"center\">Dział 4. Zbiorcze zestawienie danych o rodzajach i "
                          "ilościach zebranych odpadów</h1>")
            + SummaryMarkup::periodLine(from, to);
}

QString WasteCollect::collectedWasteQuery(const QDate &from, const QDate &to, bool collectionPoint)
{
    return l(QStringLiteral(
                     "SELECT waste_id, sum(originWeight) as weightA, SUM(dryWeightA) as weightB "
                     "FROM industrial_wastes p WHERE ifnull(template,0)=0 AND waste_id is not null "
                     "AND industrialWasteOperationType_id IN (%3) "
                     "AND originDate between date('%1') and date('%2') group by waste_id"),
             from.toString(Qt::ISODate), to.toString(Qt::ISODate),
             collectionPoint ? QStringLiteral("2,8,9,10,11,15") : QStringLiteral("2,8,9,10,11"));
}

Document::PageList WasteCollect::prepare(const Values &values)
{
    // Read at every run: the user may change it between two documents.
    const bool collectionPoint = UserSettings::current().flag(UserSettings::CollectAlternative);
    QDate from = values.value(QStringLiteral("dateFrom")).toDate();
    QDate to = values.value(QStringLiteral("dateTo")).toDate();
    const bool sum = values.value(QStringLiteral("sum")).toBool();
    dateLastYear(from, to);

    QString markup = collectedWasteHeading(from, to) + SummaryMarkup::massDryMassTableHead();
    int number = 1;
    double massSum = 0;
    double dryMassSum = 0;
    QSqlQuery query;
    if (Sql::exec(query, collectedWasteQuery(from, to, collectionPoint))) {
        while (query.next()) {
            const QSqlRecord waste = Document::waste(query.value(0).toInt());
            const double mass = query.value(1).toDouble();
            const QVariant dryMass = query.value(2);
            markup += SummaryMarkup::wasteMassRow(number, waste.value(QStringLiteral("code")),
                                                  oldWasteNameHelper(to.year(), waste),
                                                  d(mass, true), d(dryMass, true));
            ++number;
            massSum += mass;
            dryMassSum += dryMass.toDouble();
        }
    }
    if (sum)
        markup += RecoveryTablePieces::colonSumRow({d(massSum, true), d(dryMassSum, true)});
    markup += TableMarkup::tableClose();
    if (number == 1)
        return PageList();
    return {Page(QStringLiteral("Dokument"), markup)};
}
