#include "CardLines.h"

#include "Sql.h"
#include "ValuePack.h"

#include <QSqlQuery>

namespace {

const char *const AllLines =
        "SELECT waste_id, pcb, `date`, iw_id, iwm_id FROM t__waste_card ORDER BY waste_id, pcb, ";
const char *const LinesByDate = "`date` ASC, `iw_id` DESC, `iwm_id` DESC";
const char *const LinesByMonth =
        "strftime('%Y %m', `date`) ASC, `index_b` ASC, `index_a` ASC, `date` ASC, `iw_id` DESC, "
        "`iwm_id` DESC";

} // namespace

QHash<QString, CardLines::Card> CardLines::read(bool byMonth)
{
    QHash<QString, Card> cards;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!Sql::exec(query, QLatin1String(AllLines) + QLatin1String(byMonth ? LinesByMonth : LinesByDate)))
        return cards;
    QString current;
    ValuePack keys;
    int count = 0;
    const auto close = [&] {
        if (count > 0)
            cards.insert(current, Card{count, keys.data()});
        keys = ValuePack();
        count = 0;
    };
    QVariant waste;
    QVariant pcb;
    bool first = true;
    while (query.next()) {
        const QVariant rowWaste = query.value(0);
        const QVariant rowPcb = query.value(1);
        // A card finds its lines by its waste's number: a line of no waste
        // belongs to none.
        if (rowWaste.isNull())
            continue;
        if (first || rowWaste != waste || rowPcb.isNull() != pcb.isNull() || rowPcb != pcb) {
            close();
            waste = rowWaste;
            pcb = rowPcb;
            current = key(waste, pcb);
            first = false;
        }
        keys.add(query.value(2));
        keys.add(query.value(3));
        keys.add(query.value(4));
        ++count;
    }
    close();
    return cards;
}

QString CardLines::key(const QVariant &waste, const QVariant &pcb)
{
    QString content;
    if (pcb.isNull())
        content = QStringLiteral("null");
    else if (pcb.typeId() == QMetaType::Double)
        content = QString::number(pcb.toDouble(), 'g', 17);
    else
        content = QStringLiteral("text ") + pcb.toString();
    return QString::number(waste.toLongLong()) + QLatin1Char('|') + content;
}

CardLines::Lines CardLines::unpack(ValuePack &keys, int count)
{
    Lines unpacked;
    unpacked.lines.reserve(count);
    while (!keys.atEnd()) {
        Line line;
        line.date = keys.take().toDate();
        line.record = keys.take().toLongLong();
        line.management = keys.take().toLongLong();
        if (line.record != 0)
            unpacked.records.append(line.record);
        else if (line.management != 0)
            unpacked.managements.append(line.management);
        unpacked.lines.append(line);
    }
    return unpacked;
}
