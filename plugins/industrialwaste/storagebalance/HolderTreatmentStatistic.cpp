#include "HolderTreatmentStatistic.h"

#include "documents/FormGroups.h"

#include "CompanyHolder.h"
#include "MethodMarkup.h"
#include "wastecards/CatalogueRecords.h"

#include "Markup.h"
#include "Sql.h"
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

int HolderTreatmentStatistic::editor() const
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
            : QVariant(l(QStringLiteral("%1%"), pcb.toDouble()));
    return l(QStringLiteral("<table><tr><td><p>%1</p></td><td><p>od %2 do %3</p></td></tr>"),
             QString::fromUtf8(m_treatment.quantity), from, to)
            + l(QStringLiteral("<tr><td colspan=\"2\"><p>Kod odpadu %1</p></td></tr>"),
                Markup::escape(code))
            + l(QStringLiteral("<tr><td colspan=\"2\"><p>Rodzaj odpadu %1</p></td></tr>"),
                Markup::escape(kind))
            + l(QStringLiteral("<tr><td colspan=\"2\"><p>Procentowa zawartość PCB w odpadzie %1</p>"
                               "</td></tr>"),
                content)
            + l(QStringLiteral("<tr><td width=\"50%\"><p>Posiadacz odpadów</p><p>%1</p></td>"),
                Markup::escape(holderName))
            + l(QStringLiteral("<td width=\"50%\"><p>Adres</p><p>%1</p></td></tr>"),
                Markup::escape(address))
            + l(QStringLiteral("<tr><td><p>REGON %1</p></td>"), Markup::escape(regon))
            + l(QStringLiteral("<td><p>Telefon/fax %1</p></td></tr>"), Markup::escape(phone))
            + TableMarkup::tableClose();
}

Document::PageList HolderTreatmentStatistic::prepare(const Values &values)
{
    const QList<int> wastes = values.value(QStringLiteral("wastes")).value<QList<int>>();
    QDate from = values.value(QStringLiteral("dateFrom")).toDate();
    QDate to = values.value(QStringLiteral("dateTo")).toDate();
    dateYear(from, to);

    QString filter;
    if (!wastes.isEmpty()) {
        QStringList ids;
        for (const int id : wastes)
            ids.append(QString::number(id));
        filter = l(QStringLiteral("AND p.waste_id IN(%1) "), ids.join(QLatin1Char(',')));
    }

    PageList pages;
    QSqlQuery pairs;
    if (!Sql::exec(pairs, QStringLiteral("SELECT DISTINCT p.waste_id,p.pcb FROM industrial_wastes p,"
                                         "industrial_waste_managements g WHERE ")
                                  + counted(from, to) + QLatin1Char(' ') + filter)) {
        return pages;
    }
    const QSqlRecord holder = Document::company();
    while (pairs.next()) {
        const QVariant wasteId = pairs.value(0);
        const QVariant pcb = pairs.value(1);
        const QSqlRecord waste = Document::waste(wasteId.toInt());
        const QString caption = m_treatment.numberedCaptions
                ? l(QStringLiteral("Dokument %1: %2"), int(pages.size() + 1),
                    waste.value(QStringLiteral("code")))
                : QStringLiteral("Dokument");
        pages.append(Page(caption, page(holder, waste, wasteId, pcb, from, to)));
    }
    return pages;
}

QString HolderTreatmentStatistic::page(const QSqlRecord &holder, const QSqlRecord &waste,
                                       const QVariant &wasteId, const QVariant &pcb,
                                       const QDate &from, const QDate &to) const
{
    return l(QStringLiteral("<h1 align=\"center\">%1</h1>"), QString::fromUtf8(m_treatment.quantity))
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
            + MethodMarkup::methodTableHead() + methodRows(wasteId, pcb, from, to)
            + TableMarkup::tableClose();
}

QString HolderTreatmentStatistic::methodRows(const QVariant &wasteId, const QVariant &pcb,
                                             const QDate &from, const QDate &to) const
{
    // The page's own records only: its waste and PCB content as stored, a
    // missing one matching only a missing one.
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT g.neutralizationMethod_id as neutralizationMethod_id, "
                                 "sum(g.weight) as weight from industrial_wastes p, "
                                 "industrial_waste_managements g WHERE p.waste_id IS ? "
                                 "and p.pcb IS ? and ")
                  + counted(from, to) + QStringLiteral(" group by g.neutralizationMethod_id"));
    query.addBindValue(wasteId);
    query.addBindValue(pcb);
    QString rows;
    if (!Sql::exec(query))
        return rows;
    QList<qint64> methodIds;
    QVariantList weights;
    while (query.next()) {
        methodIds.append(query.value(0).toInt());
        weights.append(query.value(1));
    }
    // The names of every row's method, read at once.
    const CatalogueRecords methods(QStringLiteral("neutralization_methods"), methodIds);
    for (int row = 0; row < methodIds.size(); ++row) {
        const QSqlRecord method = methods.record(methodIds.at(row));
        rows += MethodMarkup::wasteWeightRow(row + 1, method.value(QStringLiteral("name")),
                                             method.value(QStringLiteral("description")),
                                             d(weights.at(row), true));
    }
    return rows;
}

QString HolderTreatmentStatistic::counted(const QDate &from, const QDate &to) const
{
    return l(QStringLiteral("ifnull(p.template,0)=0 and g.industrialWaste_id = p.id and (%3) "
                            "and g.date between date('%1') AND date('%2')"),
             from.toString(Qt::ISODate), to.toString(Qt::ISODate),
             QString::fromUtf8(m_treatment.managements));
}
