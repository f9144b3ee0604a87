#include "Introduce.h"

#include "PeriodForm.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSqlQuery>

namespace {

// The battery kind's name; empty for none or an unknown id.
QVariant batteryName(const QVariant &battery)
{
    return Document::packagingProduct(battery.toInt()).value(QStringLiteral("name"));
}

} // namespace

Introduce::Introduce() = default;

QString Introduce::name() const
{
    return QStringLiteral("Ilość i masa wprowadzonego sprzętu");
}

Document::FormGroups Introduce::formGroups() const
{
    return PeriodForm::Period;
}

Document::PageList Introduce::prepare(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O ILOŚCI I MASIE SPRZĘTU WPROWADZONEGO DO OBROTU NA "
                       "TERYTORIUM KRAJU OD %1 DO %2"),
        QString(), QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT"),
        QStringLiteral("V. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](const QDate &from, const QDate &to) {
        return groupSection(QStringLiteral("II. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA "
                                           "TERYTORIUM KRAJU SPRZĘTU PRZEZNACZONEGO DLA "
                                           "GOSPODARSTW DOMOWYCH W GRUPACH 1-4 ORAZ 6-10"),
                            QStringLiteral("target=0 AND electronicProduct_id<>205"), from, to)
                + lightingSection(from, to)
                + groupSection(QStringLiteral("IV. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA "
                                              "TERYTORIUM KRAJU SPRZĘTU INNEGO NIŻ PRZEZNACZONY "
                                              "DLA GOSPODARSTW DOMOWYCH"),
                               QStringLiteral("target=1"), from, to);
    });
}

QString Introduce::groupSection(const QString &title, const QString &condition,
                                const QDate &from, const QDate &to)
{
    QString html = equipmentTableHead(title, false);
    QSqlQuery query;
    const QString statement =
            filledIn(QStringLiteral("SELECT electronicProduct_id, battery, "
                                    "SUM(hardwareWeight) AS hardwareWeight, "
                                    "SUM(hardwareCount) AS hardwareCount, "
                                    "SUM(batteryCount) AS batteryCount, "
                                    "SUM(batteryWeight) AS batteryWeight, "
                                    "SUM(lightWeight) AS lightWeight FROM ("
                                    "SELECT electronicProduct_id, battery, hardwareWeight, hardwareCount, "
                                    "batteryCount, batteryWeight, lightWeight, target FROM electronics w "
                                    "WHERE `date` BETWEEN date('%1') AND date('%2')) WHERE "),
                     sqlDate(from), sqlDate(to))
            + condition + QStringLiteral(" GROUP BY electronicProduct_id");
    if (Sql::exec(query, statement)) {
        while (Sql::next(query)) {
            const QVariant group = query.value("electronicProduct_id");
            html += equipmentRow(productText(group), groupKinds(group),
                                 quantityText(query.value("hardwareCount"), true),
                                 quantityText(query.value("hardwareWeight"), true),
                                 batteryName(query.value("battery")),
                                 quantityText(query.value("batteryCount"), true),
                                 quantityText(query.value("batteryWeight"), true), false);
        }
    }
    return html + TableMarkup::tableClose();
}

QString Introduce::lightingSection(const QDate &from, const QDate &to)
{
    QString html = equipmentTableHead(QStringLiteral("III. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU "
                                                     "NA TERYTORIUM KRAJU SPRZĘTU OŚWIETLENIOWEGO "
                                                     "PRZEZNACZONEGO DLA GOSPODARSTW DOMOWYCH"),
                                      true);
    // An entry counts in full in the row of each kind it lists.
    QSqlQuery query;
    const QString statement = filledIn(QStringLiteral(
            "SELECT wr.electronicProduct_id as electronicProduct_id, "
            "SUM(w.hardwareWeight) as hardwareWeight, SUM(w.hardwareCount) as hardwareCount, "
            "SUM(w.batteryCount) as batteryCount, SUM(w.batteryWeight) as batteryWeight, "
            "SUM(w.lightWeight) as lightWeight, w.battery FROM electronics w, "
            "electronics_products wr WHERE w.date BETWEEN date('%1') and date('%2') "
            "AND w.electronicProduct_id=205 AND w.target=0 AND wr.electronic_id=w.id "
            "GROUP BY wr.electronicProduct_id"), sqlDate(from), sqlDate(to));
    if (Sql::exec(query, statement)) {
        while (Sql::next(query)) {
            html += equipmentRow(productText(query.value("electronicProduct_id")),
                                 quantityText(query.value("hardwareCount"), true),
                                 quantityText(query.value("lightWeight"), true),
                                 quantityText(query.value("hardwareWeight"), true),
                                 batteryName(query.value("battery")),
                                 quantityText(query.value("batteryCount"), true),
                                 quantityText(query.value("batteryWeight"), true), true);
        }
    }
    return html + TableMarkup::tableClose();
}

QString Introduce::equipmentTableHead(const QString &title, const bool &lighting)
{
    // The columns before the batteries' run down both caption rows.
    const auto caption = [](int width, const char *text) {
        return TableCell().width(width).rowSpan(2).text(QString::fromUtf8(text));
    };
    QString captions;
    if (lighting) {
        captions = caption(16, "Numer i nazwa rodzaju sprzętu oświetleniowego")
                + caption(14, "Ilość sprzętu [szt]")
                + caption(14, "Masa opraw oświetleniowych, w których łączna masa metali, minerałów, szkła "
                              "oraz drewna przekracza 90 % masy wyrobu [kg]");
    } else {
        captions = caption(16, "Numer i nazwa grupy sprzętu") + caption(14, "Numer i nazwa rodzaju sprzętu")
                + caption(14, "Ilość sprzętu [szt]");
    }
    captions += caption(14, "Masa sprzętu [kg]")
            + TableCell().colSpan(ColumnCount - BatteryKindColumn).text(
                    QStringLiteral("Baterie i akumulatory stosowane na potrzeby działania sprzętu"));
    const TableCell battery = TableCell().width(14);
    // The caption and the column heads head every sheet the table runs over.
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(headingRow(ColumnCount, title) + TableMarkup::row(captions)
                                    + TableMarkup::row(battery.text(QStringLiteral("Rodzaj"))
                                                       + battery.text(QStringLiteral("ilość [szt]"))
                                                       + battery.text(QStringLiteral("masa [kg]"))));
}

QString Introduce::equipmentRow(const QVariant &cell1, const QVariant &cell2, const QVariant &cell3,
                                const QVariant &cell4, const QVariant &cell5,
                                const QVariant &cell6, const QVariant &cell7,
                                const bool &lighting)
{
    return TableMarkup::row(textCell().value(cell1) + (lighting ? valueCell() : textCell()).value(cell2)
                            + valueCell().value(cell3) + valueCell().value(cell4) + textCell().value(cell5)
                            + valueCell().value(cell6) + valueCell().value(cell7));
}
