/*
 * Reads the lines of all record cards in one sorted pass over the working table and hands a card's
 * lines back out in parts. The pass relies on the statement's order: a card ends where the waste
 * or the PCB content changes, so compareValues has to judge values the way SQLite sorts them. A
 * card's keys are packed flat as date, record id and management id, and unpack takes them in that
 * same order. On the way the pass can also pick each card's head line, which need not be the line
 * that sorts first.
 */
#include "CardLines.h"

#include "Sql.h"
#include "ValuePack.h"

#include <QSqlQuery>

namespace {

// %1 takes the optional rowid, which read then finds as column 5, and %2 the table's name; read
// appends the rest of the ORDER BY.
const char *const AllLines =
        "SELECT waste_id, pcb, `date`, iw_id, iwm_id%1 FROM `%2` ORDER BY waste_id, pcb, ";
// SQLite sorts nulls lowest, so DESC puts lines with a null iw_id, the managements, after the
// records of the same date.
const char *const LinesByDate = "`date` ASC, `iw_id` DESC, `iwm_id` DESC";
const char *const LinesByMonth =
        "strftime('%Y %m', `date`) ASC, `index_b` ASC, `index_a` ASC, `date` ASC, `iw_id` DESC, "
        "`iwm_id` DESC";

// Compares text in the order of its code points, as SQLite compares UTF-8
// text byte by byte: a surrogate pair sorts after every other code unit.
int compareCodePoints(const QString &a, const QString &b)
{
    const qsizetype length = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        ushort x = a.at(i).unicode();
        ushort y = b.at(i).unicode();
        if (x == y)
            continue;
        // UTF-16 places surrogates (D800-DFFF) below E000-FFFF although they encode higher code
        // points, so the two ranges swap places: 0xFF5E becomes 0xF75E and 0xD83D becomes 0xF83D,
        // which then sorts after it.
        if (x >= 0xD800)
            x = x >= 0xE000 ? ushort(x - 0x800) : ushort(x + 0x2000);
        if (y >= 0xD800)
            y = y >= 0xE000 ? ushort(y - 0x800) : ushort(y + 0x2000);
        return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// 0 null, 1 number, 2 text, 3 anything else, as SQLite orders the classes.
int valueClass(const QVariant &value)
{
    if (value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return 1;
    case QMetaType::QString:
        return 2;
    default:
        return 3;
    }
}

// Orders two values of a column as SQLite's ORDER BY and GROUP BY do
// (binary text): -1, 0 or 1.
int compareValues(const QVariant &a, const QVariant &b)
{
    const int classA = valueClass(a);
    const int classB = valueClass(b);
    if (classA != classB)
        return classA < classB ? -1 : 1;
    switch (classA) {
    case 0:
        return 0;
    case 1:
        // Two integers are compared as 64-bit integers, since a double cannot hold all of them
        // exactly above 2^53.
        if (a.typeId() != QMetaType::Double && a.typeId() != QMetaType::Float
            && b.typeId() != QMetaType::Double && b.typeId() != QMetaType::Float) {
            const qint64 x = a.toLongLong();
            const qint64 y = b.toLongLong();
            return x == y ? 0 : (x < y ? -1 : 1);
        } else {
            const double x = a.toDouble();
            const double y = b.toDouble();
            return x == y ? 0 : (x < y ? -1 : 1);
        }
    case 2:
        return compareCodePoints(a.toString(), b.toString());
    default: {
        const QByteArray x = a.toByteArray();
        const QByteArray y = b.toByteArray();
        return x == y ? 0 : (x < y ? -1 : 1);
    }
    }
}

// The line of a card that gives the card its own row: register records
// before managements, each by date, then by number.
struct Head
{
    qint64 row = 0;
    bool management = false;
    QVariant date;
    qint64 id = 0;

    bool before(const Head &other) const
    {
        if (management != other.management)
            return !management;
        const int byDate = compareValues(date, other.date);
        if (byDate != 0)
            return byDate < 0;
        // The lowest id wins on a shared date, while the statement lists ids downwards, so the
        // head has to be sought among all lines of the card.
        return id < other.id;
    }
};

} // namespace

QHash<QString, CardLines::Card> CardLines::read(bool byMonth, QList<qint64> *heads,
                                                const QString &table)
{
    QHash<QString, Card> cards;
    QSqlQuery query;
    query.setForwardOnly(true);
    const QString statement = QString::fromLatin1(AllLines)
                                      .arg(heads ? QStringLiteral(", rowid") : QString(), table)
            + QLatin1String(byMonth ? LinesByMonth : LinesByDate);
    if (!Sql::exec(query, statement))
        return cards;
    QString current;
    ValuePack keys;
    int count = 0;
    Head head;
    // Files the finished card under current, so it must run before current moves on; a card with
    // no counted line, such as one of no waste, gets no entry.
    const auto close = [&] {
        if (count > 0)
            cards.insert(current, Card{count, keys.data()});
        keys = ValuePack();
        count = 0;
    };
    QVariant waste;
    QVariant pcb;
    // waste and pcb start out null, so without this flag a first row with both null would pass for
    // a card already open.
    bool first = true;
    while (Sql::next(query)) {
        const QVariant rowWaste = query.value(0);
        const QVariant rowPcb = query.value(1);
        // The lines of one card follow each other; a line of no waste opens
        // a card (with heads) but gives no line to any.
        if (first || compareValues(rowWaste, waste) != 0 || compareValues(rowPcb, pcb) != 0) {
            close();
            if (heads && !first)
                heads->append(head.row);
            waste = rowWaste;
            pcb = rowPcb;
            current = key(waste, pcb);
            first = false;
            head = Head();
            // A row below zero means no line is taken yet, so the card's first line becomes its
            // head whatever its date.
            head.row = -1;
        }
        if (heads) {
            Head line;
            line.row = query.value(5).toLongLong();
            line.management = query.value(3).isNull();
            line.date = query.value(2);
            line.id = query.value(line.management ? 4 : 3).toLongLong();
            if (head.row < 0 || line.before(head))
                head = line;
        }
        // A card finds its lines by its waste's number: a line of no waste
        // belongs to none.
        if (rowWaste.isNull())
            continue;
        keys.add(query.value(2));
        keys.add(query.value(3));
        keys.add(query.value(4));
        ++count;
    }
    // No change of card follows the last row, so the last card is closed here.
    close();
    if (heads && !first)
        heads->append(head.row);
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

// The pack keeps its reading position, so a further call goes on with the next lines; a pack that
// ends early gives fewer lines than count.
CardLines::Lines CardLines::unpack(ValuePack &keys, int count)
{
    Lines unpacked;
    unpacked.lines.reserve(count);
    while (unpacked.lines.size() < count && !keys.atEnd()) {
        Line line;
        line.date = keys.take().toDate();
        line.record = keys.take().toLongLong();
        line.management = keys.take().toLongLong();
        // A null id reads as 0 here. The record goes before the management, and a line with
        // neither still keeps its place among the lines.
        if (line.record != 0)
            unpacked.records.append(line.record);
        else if (line.management != 0)
            unpacked.managements.append(line.management);
        unpacked.lines.append(line);
    }
    return unpacked;
}

// A card of 1000 lines comes in parts of 256 and 744, one of 100 lines in a single part.
void CardLines::unpackInParts(ValuePack &keys, int count, const std::function<void(const Lines &)> &part)
{
    int left = count;
    int size = FirstPart;
    while (left > 0) {
        const Lines lines = unpack(keys, qMin(size, left));
        // Without this stop, a pack that runs out before count would leave `left` above zero and
        // the loop would never end.
        if (lines.lines.isEmpty())
            break;
        part(lines);
        left -= int(lines.lines.size());
        size = left;
    }
}
