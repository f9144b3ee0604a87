#include "HolderTreatmentStatistic.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "CompanyHolder.h"
#include "MethodMarkup.h"
#include "summarytables/FirstWastes.h"
#include "wastecards/CatalogueRecords.h"

#include "DatabaseErrors.h"
#include "ExactSum.h"
#include "Logging.h"
#include "OpenedDatabase.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "ValuePack.h"
#include "Variants.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <numeric>
#include <utility>

namespace {

// The managements of the kinds the statistics count, by kind and date, with
// their method, record and mass (OpenedDatabase): a file without it leaves
// the way to the planner.
const char TreatedByKind[] = "i__industrial_waste_managements__industrialWasteManagementType_id_date_"
                             "neutralizationMethod_id_industrialWaste_id_weight";
// The records by their waste, and the managements by their record: the
// first page's managements read apart.
const char RecordsByWaste[] = "i__industrial_wastes__waste_id";
const char ManagementsByRecord[] = "i__industrial_waste_managements__industrialWaste_id";

// One value of a row as read: its type and its bits, or its text.
struct Part
{
    explicit Part(const QVariant &value)
        : type(value.isNull() ? -1 : value.typeId())
    {
        if (type == QMetaType::LongLong || type == QMetaType::Int)
            bits = quint64(value.toLongLong());
        else if (type == QMetaType::Double) {
            const double number = value.toDouble();
            std::memcpy(&bits, &number, sizeof bits);
        }
        else if (type != -1)
            text = value.toString();
    }
    bool operator==(const Part &other) const
    {
        return type == other.type && bits == other.bits && text == other.text;
    }

    int type;
    quint64 bits = 0;
    QString text;
};

size_t qHash(const Part &part, size_t seed = 0)
{
    return qHashMulti(seed, part.type, part.bits, part.text);
}

// A row's waste, PCB content and method as read.
struct Cell
{
    Part waste;
    Part pcb;
    Part method;
    bool operator==(const Cell &other) const
    {
        return waste == other.waste && pcb == other.pcb && method == other.method;
    }
};

size_t qHash(const Cell &cell, size_t seed = 0)
{
    return qHashMulti(seed, cell.waste, cell.pcb, cell.method);
}

int flag(const QSqlRecord &record, const char *column)
{
    return record.value(QLatin1String(column)).toBool() ? 1 : 0;
}

} // namespace

HolderTreatmentStatistic::HolderTreatmentStatistic(const Treatment &treatment)
    : m_treatment(treatment)
{
}

QString HolderTreatmentStatistic::name() const
{
    return QString::fromUtf8(m_treatment.title);
}

Document::FormGroups HolderTreatmentStatistic::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Period;
}

void HolderTreatmentStatistic::wasteHolderHeading(PageContent &page, const QVariant &holderName,
                                                  const QVariant &address, const QVariant &regon,
                                                  const QVariant &phone, const QVariant &code,
                                                  const QVariant &kind, const QVariant &pcb, const QDate &from,
                                                  const QDate &to) const
{
    const QVariant content = Variants::isNull(pcb)
            ? QVariant()
            : QVariant(filledIn(QStringLiteral("%1%"), pcb.toDouble()));
    // A row of one cell across, a field's caption and what it holds in one
    // paragraph.
    const auto field = [&page](const char *caption, const QVariant &value) {
        page.cellRow(TableCell().colSpan(2), QString::fromUtf8(caption) + valueText(value));
    };
    const TableCell half = TableCell().width(50);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell(), QString::fromUtf8(m_treatment.quantity));
    page.cell(TableCell(), filledIn(QStringLiteral("od %1 do %2"), from, to));
    page.endRow();
    field("Kod odpadu ", code);
    field("Rodzaj odpadu ", kind);
    field("Procentowa zawartość PCB w odpadzie ", content);
    page.beginRow();
    page.captionedCell(half, QStringLiteral("Posiadacz odpadów"), holderName);
    page.captionedCell(half, QStringLiteral("Adres"), address);
    page.endRow();
    page.beginRow();
    page.cell(TableCell(), QStringLiteral("REGON ") + valueText(regon));
    page.cell(TableCell(), QStringLiteral("Telefon/fax ") + valueText(phone));
    page.endRow();
    page.endTable();
}

PageEntries HolderTreatmentStatistic::entries(const Values &values)
{
    const QList<int> wastes = ParameterKeys::idsOf(values, ParameterKeys::Wastes);
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);

    QString filter;
    if (!wastes.isEmpty())
        filter = filledIn(QStringLiteral("AND p.waste_id IN(%1) "), Sql::idList(wastes));

    // Each entry keeps its waste's code and name, its PCB content and its
    // method rows; its page is made from them when it is shown.
    const QSqlRecord holder = Document::company();
    PageEntries pages = PageEntries::typed([this, holder, from, to](const QByteArray &kept) {
        QVariant code;
        QVariant name;
        const Pair pair = unpacked(kept, code, name);
        return page(holder, code, name, pair, from, to);
    });
    const auto append = [this, &pages](const Pair &pair) {
        const QSqlRecord waste = Document::waste(pair.waste.toInt());
        const QVariant code = waste.value(QStringLiteral("code"));
        const QString caption = m_treatment.numberedCaptions
                ? filledIn(QStringLiteral("Dokument %1: %2"), int(pages.size() + 1), code)
                : QStringLiteral("Dokument");
        pages.appendKept(caption, packed(code, waste.value(QStringLiteral("name")), pair));
    };
    // The page of the period's first management, where it is found apart,
    // is listed (and so shown) before the rest is read; the reading of every
    // page then passes over it.
    Pair first;
    const bool firstApart = firstPair(from, to, filter, first);
    if (firstApart)
        append(first);
    const QString firstKey = firstApart ? pairKey(first.waste, first.pcb) : QString();
    const Pairs pairs = pairsOf(from, to, filter,
                                FirstWastes::managementRecords(
                                        OpenedDatabase::indexedBy(QSqlDatabase::database(), TreatedByKind)));
    if (firstApart && !pairs.isEmpty() && !samePage(pairs.first(), first))
        qCWarning(lcHelper) << "the page of the first management read apart is not the period's first";
    for (const Pair &pair : pairs) {
        if (!firstApart || pairKey(pair.waste, pair.pcb) != firstKey)
            append(pair);
    }
    return pages;
}

QByteArray HolderTreatmentStatistic::packed(const QVariant &code, const QVariant &name, const Pair &pair)
{
    ValuePack pack;
    pack.add(code);
    pack.add(name);
    pack.add(pair.pcb);
    for (const MethodRow &row : pair.methodRows) {
        pack.add(row.name);
        pack.add(row.description);
        pack.add(row.mass);
    }
    return pack.data();
}

HolderTreatmentStatistic::Pair HolderTreatmentStatistic::unpacked(const QByteArray &kept, QVariant &code,
                                                                  QVariant &name)
{
    ValuePack pack(kept);
    Pair pair;
    code = pack.take();
    name = pack.take();
    pair.pcb = pack.take();
    while (!pack.atEnd()) {
        MethodRow row;
        row.name = pack.take();
        row.description = pack.take();
        row.mass = pack.take().toString();
        pair.methodRows.append(row);
    }
    return pair;
}

QString HolderTreatmentStatistic::pairKey(const QVariant &wasteId, const QVariant &pcb)
{
    return wasteId.toString() + (Variants::isNull(pcb) ? QStringLiteral("|") : QStringLiteral("|=") + pcb.toString());
}

Kestrion::ReportContent HolderTreatmentStatistic::page(const QSqlRecord &holder, const QVariant &code,
                                                       const QVariant &name, const Pair &pair, const QDate &from,
                                                       const QDate &to) const
{
    PageContent page;
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center), QString::fromUtf8(m_treatment.quantity));
    wasteHolderHeading(page, holder.value(QStringLiteral("baseName")), CompanyHolder::address(holder),
                       holder.value(QStringLiteral("baseRegon")), holder.value(QStringLiteral("basePhone")),
                       code, name, pair.pcb, from, to);
    MethodMarkup::activityTicksTable(page, flag(holder, "baseProduction"), flag(holder, "basePicking"),
                                     flag(holder, "baseTransport"), flag(holder, "baseRecycling"),
                                     flag(holder, "baseDisposal"));
    MethodMarkup::methodTableHead(page);
    int number = 0;
    for (const MethodRow &row : pair.methodRows)
        MethodMarkup::wasteWeightRow(page, ++number, row.name, row.description, row.mass);
    page.endTable();
    return page.takeBody();
}

bool HolderTreatmentStatistic::firstPair(const QDate &from, const QDate &to, const QString &filter,
                                         Pair &pair) const
{
    const QSqlDatabase database = QSqlDatabase::database();
    const QString byWaste = OpenedDatabase::indexedBy(database, RecordsByWaste);
    const QString byRecord = OpenedDatabase::indexedBy(database, ManagementsByRecord);
    // Only for every waste (the first records of wastes chosen may lie far
    // into the table),
    if (!filter.isEmpty() || byWaste.isEmpty() || byRecord.isEmpty())
        return false;
    // and where the period holds most of the days of the register's
    // managements: its first management is then met soon in stored order,
    // where that of a short period lies far into the table (and the period's
    // whole reading is short anyway).
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!Sql::exec(query, QStringLiteral("SELECT (SELECT min(date) FROM industrial_waste_managements), "
                                         "(SELECT max(date) FROM industrial_waste_managements)"))
        || !Sql::next(query))
        return false;
    const QDate first = query.value(0).toDate();
    const QDate last = query.value(1).toDate();
    if (!first.isValid() || !last.isValid())
        return false;
    const qint64 covered = std::max(first, from).daysTo(std::min(last, to)) + 1;
    if (covered * 2 < first.daysTo(last) + 1)
        return false;
    // The first management in stored order of the first kind that has one,
    // its record's waste and content from an index. A kind with none in the
    // period (asked of the index of the counted kinds) is passed over, not
    // searched for through the whole table.
    const QString inStoredOrder = FirstWastes::managementRecords(QStringLiteral("NOT INDEXED "));
    const QString byKind = OpenedDatabase::indexedBy(database, TreatedByKind);
    if (byKind.isEmpty())
        return false;
    qint64 record = -1;
    QVariant waste;
    for (const QString &kind : m_treatment.managements) {
        if (!Sql::exec(query, QStringLiteral("SELECT 1 FROM industrial_waste_managements g ") + byKind
                                      + QStringLiteral("WHERE ") + kind
                                      + filledIn(QStringLiteral(" AND g.date BETWEEN date('%1') AND date('%2') "
                                                                "LIMIT 1"),
                                                 from.toString(Qt::ISODate), to.toString(Qt::ISODate))))
            return false;
        if (!Sql::next(query))
            continue;
        if (!Sql::exec(query, QStringLiteral("SELECT p.id, p.waste_id FROM ") + inStoredOrder
                                      + QStringLiteral("WHERE ") + counted(kind, from, to) + QLatin1Char(' ')
                                      + filter + QStringLiteral("ORDER BY g.id LIMIT 1")))
            return false;
        if (Sql::next(query)) {
            record = query.value(0).toLongLong();
            waste = query.value(1);
            break;
        }
    }
    // A page of no waste is left to the reading of every page.
    if (record < 0 || Variants::isNull(waste))
        return false;
    // Its page: the managements of the records of its waste and content.
    const QString ofPage = filledIn(QStringLiteral("%1AND p.waste_id=%2 AND p.pcb IS "
                                                   "(SELECT pcb FROM industrial_wastes WHERE id=%3) "),
                                    filter, waste.toLongLong(), record);
    const Pairs pairs = pairsOf(from, to, ofPage,
                                QStringLiteral("industrial_wastes p %1CROSS JOIN industrial_waste_managements g "
                                               "%2ON g.industrialWaste_id=p.id ")
                                        .arg(byWaste, byRecord));
    if (pairs.size() != 1)
        return false;
    pair = pairs.first();
    return true;
}

bool HolderTreatmentStatistic::samePage(const Pair &a, const Pair &b)
{
    if (pairKey(a.waste, a.pcb) != pairKey(b.waste, b.pcb) || a.methodRows.size() != b.methodRows.size())
        return false;
    for (qsizetype row = 0; row < a.methodRows.size(); ++row) {
        if (a.methodRows.at(row).name != b.methodRows.at(row).name
            || a.methodRows.at(row).mass != b.methodRows.at(row).mass)
            return false;
    }
    return true;
}

HolderTreatmentStatistic::Pairs HolderTreatmentStatistic::pairsOf(const QDate &from, const QDate &to,
                                                                   const QString &filter,
                                                                   const QString &managements) const
{
    // One reading of the period's managements gives every page and its
    // method rows: the masses per waste, PCB content and method (each
    // page's own records only: its waste and PCB content as stored, a
    // missing one matching only a missing one; its methods in their
    // order). The managements of each counted kind are read apart, those of
    // the period alone from their index (the index and each record's
    // waste and content: a record may hold a note of thousands of
    // characters). The rows are added up here as they come, each mass to
    // its waste, content and method as the connection's sum() adds it:
    // grouping them in the statement sorted every management of the
    // period first, the most of the time on a large register.
    QStringList kinds;
    for (qsizetype kind = 0; kind < m_treatment.managements.size(); ++kind) {
        kinds.append(QStringLiteral("SELECT %1, g.id, p.waste_id, p.pcb, g.neutralizationMethod_id, g.weight FROM ")
                             .arg(kind)
                     + managements + QStringLiteral("WHERE ")
                     + counted(m_treatment.managements.at(kind), from, to) + QLatin1Char(' ') + filter);
    }
    Pairs pairs;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!Sql::exec(query, kinds.join(QStringLiteral(" UNION ALL "))))
        return pairs;
    // A page's methods by their ids, a missing one first. A deque, whose
    // growth leaves its maps where they are: the rows' cells point into them.
    using MethodKey = std::pair<bool, qint64>;
    std::deque<std::map<MethodKey, ExactSum>> methodsOf;
    // Where each page's first management stands: its kind's place among
    // the conditions, then its id.
    using Place = std::pair<int, qint64>;
    QList<Place> firstOf;
    QHash<QString, qsizetype> pairAt;
    // Each row's page and mass found by its values as read, without the
    // text of its key: rows of equal values share their page and method.
    QHash<Cell, std::pair<qsizetype, ExactSum *>> cells;
    while (Sql::next(query)) {
        const Place place(query.value(0).toInt(), query.value(1).toLongLong());
        const QVariant waste = query.value(2);
        const QVariant pcb = query.value(3);
        const QVariant method = query.value(4);
        const Cell cell{Part(waste), Part(pcb), Part(method)};
        auto found = cells.constFind(cell);
        if (found == cells.constEnd()) {
            const QString key = pairKey(waste, pcb);
            auto at = pairAt.constFind(key);
            if (at == pairAt.constEnd()) {
                at = pairAt.insert(key, pairs.size());
                pairs.append({waste, pcb, {}});
                methodsOf.emplace_back();
                firstOf.append(place);
            }
            ExactSum *sum = &methodsOf[*at][MethodKey(!Variants::isNull(method), method.toLongLong())];
            found = cells.insert(cell, {*at, sum});
        }
        if (place < firstOf.at(found->first))
            firstOf[found->first] = place;
        found->second->add(query.value(5));
    }
    if (!Sql::readToEnd(query))
        return Pairs();
    // The names of every row's method, read at once.
    QList<qint64> methodIds;
    for (const auto &methods : std::as_const(methodsOf)) {
        for (const auto &[key, mass] : methods) {
            // Masses of whole numbers beyond an integer's range: the
            // statement's sum() would fail so, and the statistic with it.
            if (mass.overflowed()) {
                qCWarning(lcHelper) << "the masses of a method sum beyond an integer's range";
                DatabaseErrors::record(SQLITE_ERROR, QStringLiteral("integer overflow"));
                return Pairs();
            }
            methodIds.append(key.second);
        }
    }
    const CatalogueRecords methodRecords(QStringLiteral("neutralization_methods"), methodIds);
    for (qsizetype at = 0; at < pairs.size(); ++at) {
        for (const auto &[key, mass] : methodsOf.at(at)) {
            const QSqlRecord method = methodRecords.record(key.second);
            pairs[at].methodRows.append({method.value(QStringLiteral("name")),
                                         method.value(QStringLiteral("description")),
                                         quantityText(mass.value(), true)});
        }
    }
    // The pages in the order of their first managements.
    QList<qsizetype> order(pairs.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&firstOf](qsizetype a, qsizetype b) { return firstOf.at(a) < firstOf.at(b); });
    Pairs ordered;
    ordered.reserve(pairs.size());
    for (qsizetype at : std::as_const(order))
        ordered.append(std::move(pairs[at]));
    return ordered;
}

QString HolderTreatmentStatistic::counted(const QString &managements, const QDate &from, const QDate &to)
{
    return filledIn(QStringLiteral("ifnull(p.template,0)=0 and g.industrialWaste_id = p.id and %3 "
                                   "and g.date between date('%1') AND date('%2')"),
                    from.toString(Qt::ISODate), to.toString(Qt::ISODate), managements);
}

QList<Document::DatedRows> HolderTreatmentStatistic::pageSources(const Values &values) const
{
    // The managements of the period.
    return RegisterPeriod::rows(values);
}
