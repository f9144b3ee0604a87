#include "HolderTreatmentStatistic.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "CompanyHolder.h"
#include "MethodMarkup.h"
#include "summarytables/FirstWastes.h"
#include "wastecards/CatalogueRecords.h"

#include "Markup.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "Variants.h"

#include <QSqlQuery>

namespace {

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

int HolderTreatmentStatistic::formGroups() const
{
    return (FormGroups::Wastes | FormGroups::Period).toInt();
}

QString HolderTreatmentStatistic::wasteHolderHeading(const QVariant &holderName,
                                                     const QVariant &address,
                                                     const QVariant &regon, const QVariant &phone,
                                                     const QVariant &code, const QVariant &kind,
                                                     const QVariant &pcb, const QDate &from,
                                                     const QDate &to) const
{
    const QVariant content = Variants::isNull(pcb)
            ? QVariant()
            : QVariant(filledIn(QStringLiteral("%1%"), pcb.toDouble()));
    // A field's caption and what it holds in one paragraph.
    const auto field = [](const char *caption, const QVariant &value) {
        return QString::fromUtf8(caption) + valueText(Markup::escape(value));
    };
    const TableCell across = TableCell::form().colSpan(2);
    const TableCell half = TableCell::form().width(50);
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell::form().text(QString::fromUtf8(m_treatment.quantity))
                               + TableCell::form().text(filledIn(QStringLiteral("od %1 do %2"), from, to)))
            + TableMarkup::row(across.text(field("Kod odpadu ", code)))
            + TableMarkup::row(across.text(field("Rodzaj odpadu ", kind)))
            + TableMarkup::row(across.text(field("Procentowa zawartość PCB w odpadzie ", content)))
            + TableMarkup::row(half.captioned(QStringLiteral("Posiadacz odpadów"), holderName)
                               + half.captioned(QStringLiteral("Adres"), address))
            + TableMarkup::row(TableCell::form().text(field("REGON ", regon))
                               + TableCell::form().text(field("Telefon/fax ", phone)))
            + TableMarkup::tableClose();
}

Document::PageList HolderTreatmentStatistic::prepare(const Values &values)
{
    const QList<int> wastes = ParameterKeys::idsOf(values, ParameterKeys::Wastes);
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);

    QString filter;
    if (!wastes.isEmpty())
        filter = filledIn(QStringLiteral("AND p.waste_id IN(%1) "), Sql::idList(wastes));

    PageList pages;
    QSqlQuery pairs;
    // The managements found as the planner finds them (the pairs come in
    // the order it meets them), each record's waste and content from an
    // index: a record may hold a note of thousands of characters.
    if (!Sql::exec(pairs, QStringLiteral("SELECT DISTINCT p.waste_id,p.pcb FROM ") + FirstWastes::managementRecords()
                                  + QStringLiteral("WHERE ")
                                  + counted(from, to) + QLatin1Char(' ') + filter)) {
        return pages;
    }
    QList<QPair<QVariant, QVariant>> found;
    while (Sql::next(pairs))
        found.append({pairs.value(0), pairs.value(1)});
    pairs.finish();
    const MethodRows rows = methodRows(from, to, filter);
    const QSqlRecord holder = Document::company();
    for (const auto &[wasteId, pcb] : std::as_const(found)) {
        const QSqlRecord waste = Document::waste(wasteId.toInt());
        const QString caption = m_treatment.numberedCaptions
                ? filledIn(QStringLiteral("Dokument %1: %2"), int(pages.size() + 1),
                           waste.value(QStringLiteral("code")))
                : QStringLiteral("Dokument");
        pages.append(Page(caption, page(holder, waste, pcb, rows.value(pairKey(wasteId, pcb)), from, to)));
    }
    return pages;
}

QString HolderTreatmentStatistic::pairKey(const QVariant &wasteId, const QVariant &pcb)
{
    return wasteId.toString() + (Variants::isNull(pcb) ? QStringLiteral("|") : QStringLiteral("|=") + pcb.toString());
}

QString HolderTreatmentStatistic::page(const QSqlRecord &holder, const QSqlRecord &waste,
                                       const QVariant &pcb, const QString &methodRows,
                                       const QDate &from, const QDate &to) const
{
    return filledIn(QStringLiteral("<h1 align=\"center\">%1</h1>"), QString::fromUtf8(m_treatment.quantity))
            + wasteHolderHeading(holder.value(QStringLiteral("baseName")),
                                 CompanyHolder::address(holder),
                                 holder.value(QStringLiteral("baseRegon")),
                                 holder.value(QStringLiteral("basePhone")),
                                 waste.value(QStringLiteral("code")),
                                 waste.value(QStringLiteral("name")), pcb, from, to)
            + MethodMarkup::activityTicksTable(
                    flag(holder, "baseProduction"), flag(holder, "basePicking"),
                    flag(holder, "baseTransport"), flag(holder, "baseRecycling"),
                    flag(holder, "baseDisposal"))
            + MethodMarkup::methodTableHead() + methodRows + TableMarkup::tableClose();
}

HolderTreatmentStatistic::MethodRows HolderTreatmentStatistic::methodRows(const QDate &from, const QDate &to,
                                                                          const QString &filter) const
{
    // Each page's own records only: its waste and PCB content as stored, a
    // missing one matching only a missing one; its methods in their order.
    MethodRows rows;
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT p.waste_id, p.pcb, g.neutralizationMethod_id, sum(g.weight) from ")
                                  + FirstWastes::managementRecords() + QStringLiteral("WHERE ")
                           + counted(from, to) + QLatin1Char(' ') + filter
                           + QStringLiteral("group by p.waste_id, p.pcb, g.neutralizationMethod_id "
                                            "order by p.waste_id, p.pcb, g.neutralizationMethod_id"))) {
        return rows;
    }
    struct Row
    {
        QString key;
        qint64 method;
        QVariant weight;
    };
    QList<Row> found;
    QList<qint64> methodIds;
    while (Sql::next(query)) {
        found.append({pairKey(query.value(0), query.value(1)), query.value(2).toInt(), query.value(3)});
        methodIds.append(found.constLast().method);
    }
    // The names of every row's method, read at once.
    const CatalogueRecords methods(QStringLiteral("neutralization_methods"), methodIds);
    QHash<QString, int> numbers;
    for (const Row &row : std::as_const(found)) {
        const QSqlRecord method = methods.record(row.method);
        rows[row.key] += MethodMarkup::wasteWeightRow(++numbers[row.key], method.value(QStringLiteral("name")),
                                                      method.value(QStringLiteral("description")),
                                                      quantityText(row.weight, true));
    }
    return rows;
}

QString HolderTreatmentStatistic::counted(const QDate &from, const QDate &to) const
{
    return filledIn(QStringLiteral("ifnull(p.template,0)=0 and g.industrialWaste_id = p.id and (%3) "
                                   "and g.date between date('%1') AND date('%2')"),
                    from.toString(Qt::ISODate), to.toString(Qt::ISODate),
                    QString::fromUtf8(m_treatment.managements));
}
