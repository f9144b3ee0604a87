#include "Picked.h"

#include "PeriodForm.h"
#include "frame/EquipmentLogging.h"

#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/EquipmentOperations.h"

#include <QSqlQuery>

Picked::Picked() = default;

QString Picked::name() const
{
    return QStringLiteral("Masa zebranego i przekazanego do przetworzenia zużytego sprzętu");
}

Document::FormGroups Picked::formGroups() const
{
    return PeriodForm::Period;
}

Document::PageList Picked::prepare(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O MASIE ZEBRANEGO I PRZEKAZANEGO DO PROWADZĄCEGO ZAKŁAD "
                       "PRZETWARZANIA ZUŻYTEGO SPRZĘTU OD %1 DO %2"),
        QString(), QStringLiteral("I. DANE ZBIERAJĄCEGO ZUŻYTY SPRZĘT"),
        QStringLiteral("III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](const QDate &from, const QDate &to) {
        return collectionPoints() + equipmentSection(from, to);
    });
}

QString Picked::equipmentSection(const QDate &from, const QDate &to)
{
    QString html = collectedEquipmentTableHead();
    QSqlQuery query;
    if (Sql::exec(query, massQuery(from, to))) {
        while (Sql::next(query)) {
            const QVariant group = query.value("electronicProduct_id");
            html += collectedEquipmentRow(productText(group), collectedKinds(group, from, to),
                                          quantityText(query.value("wA"), true), quantityText(query.value("wB"), true),
                                          quantityText(query.value("wC"), true));
        }
    }
    return html + TableMarkup::tableClose();
}

QString Picked::massQuery(const QDate &from, const QDate &to)
{
    return filledIn(QStringLiteral(
                            "SELECT electronicProduct_id, SUM(weightA) as wA, SUM(weightB) as wB, "
                            "SUM(weightC) as wC, id as id FROM ("
                            "SELECT w.electronicProduct_id, w.houseWeight as weightA, "
                            "w.otherWeight as weightB, 0 as weightC, w.id FROM electronics w "
                            "WHERE operationDate BETWEEN date('%1') AND date('%2') "
                            "UNION ALL SELECT w.electronicProduct_id, 0, 0, go.weight, w.id "
                            "FROM electronics w, electronic_managements go WHERE go.electronic_id=w.id "
                            "AND go.electronicManagementOperation_id=")
                            + sqlId(Equipment::ManagementOperation::ToProcessingOperator)
                            + QStringLiteral(" "
                            "AND go.date between date('%1') AND date('%2')) "
                            "GROUP BY electronicProduct_id"),
                    sqlDate(from), sqlDate(to));
}

QString Picked::collectedKinds(const QVariant &groupId, const QDate &from, const QDate &to)
{
    if (groupId.isNull())
        return QString();
    const QString statement = filledIn(QStringLiteral(
            "SELECT DISTINCT r.`index`, r.name FROM electronic_products r,electronics w,"
            "electronics_products wr WHERE w.id=wr.electronic_id AND r.id=wr.electronicProduct_id "
            "AND w.operationDate BETWEEN date('%1') AND date('%2') AND w.electronicProduct_id=%3"),
                                       sqlDate(from), sqlDate(to), groupId.toInt());
    qCDebug(lcEquipment).noquote() << statement;
    return kindLines(statement);
}

QString Picked::collectedEquipmentTableHead()
{
    // The columns but the collected masses run down both caption rows.
    const auto caption = [](const char *text) {
        return TableCell().width(20).rowSpan(2).text(QString::fromUtf8(text));
    };
    const TableCell source = TableCell().width(20);
    // The caption and the column heads head every sheet the table runs over.
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(headingRow(5, QStringLiteral("II. DANE DOTYCZĄCE ZUŻYTEGO SPRZĘTU"))
            + TableMarkup::row(
                    caption("Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zebrany zużyty sprzęt")
                    + caption("Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zebrany zużyty "
                              "sprzęt")
                    + TableCell().colSpan(2).text(QStringLiteral("Masa zebranego zużytego sprzętu [kg]"))
                    + caption("Masa zużytego sprzętu przekazanego do prowadzącego zakład przetwarzania [kg]"))
            + TableMarkup::row(source.text(QStringLiteral("pochodzącego z gospodarstw domowych"))
                               + source.text(QStringLiteral(
                                       "pochodzącego od użytkowników innych niż gospodarstwa domowe"))));
}

QString Picked::collectedEquipmentRow(const QVariant &group, const QVariant &kinds,
                                      const QVariant &households, const QVariant &others,
                                      const QVariant &passedOn)
{
    QString cells = textCell().value(group) + textCell().value(kinds);
    for (const QVariant *value : { &households, &others, &passedOn })
        cells += valueCell().value(*value);
    return TableMarkup::row(cells);
}
