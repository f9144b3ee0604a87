#include "Incinerator.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "wastecards/IdRows.h"

#include "Markup.h"
#include "Sql.h"
#include "TableMarkup.h"
#include "Variants.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Code, kind, mass text and dry-mass text of one waste row half.
using WasteCells = QVariantList;

int flag(const QSqlQuery &query, const char *column)
{
    return query.value(QLatin1String(column)).toBool() ? 1 : 0;
}

QString yesNo(int state)
{
    return Document::l(
            QStringLiteral(
                    "<table border=\"0\" padding=\"0\"><tr>"
                    "<td align=\"center\" width=\"50%\"><p>tak</p><check size=\"20\" checked=\"%1\"/></td>"
                    "<td align=\"center\" width=\"50%\"><p>nie</p><check size=\"20\" checked=\"%2\"/></td>"
                    "</tr></table>"),
            state, state == 0 ? 1 : 0);
}

QString labelledYesNo(const char *label, int state)
{
    return Document::l(
            QStringLiteral(
                    "<table border=\"0\" padding=\"0\"><tr>"
                    "<td width=\"50%\"><p>%1</p></td>"
                    "<td align=\"center\" width=\"25%\"><p>tak</p><check size=\"20\" checked=\"%2\"/></td>"
                    "<td align=\"center\" width=\"25%\"><p>nie</p><check size=\"20\" checked=\"%3\"/></td>"
                    "</tr></table>"),
            QString::fromUtf8(label), state, state == 0 ? 1 : 0);
}

// The decision types printed, each under its fixed heading.
const struct {
    int type;
    const char *heading;
} DecisionTypes[] = {
        {7, "Pozwolenie na budowę"},
        {8, "Pozwolenie na użytkowanie"},
        {9, "Decyzja na odzysk lub unieszkodliwianie odpadów"},
        {11, "Decyzja o wstrzymaniu działalności (jeśli dotyczy)"},
};

void appendLine(QString &text, const QString &value, bool separate)
{
    if (separate)
        text += QLatin1Char('\n');
    text += value;
}

} // namespace

QString Incinerator::name() const
{
    return QStringLiteral("Dział 10. Spalarnie i współspalarnie odpadów");
}

int Incinerator::formGroups() const
{
    return (FormGroups::Period | FormGroups::PreviousYearNote).toInt();
}

QString Incinerator::title() const
{
    return QStringLiteral(
            "<h1 align=\"center\">Dział 10. Zbiorcze zestawienie danych o spalarniach i "
            "współspalarniach odpadów</h1>");
}

QString Incinerator::installationTypeTable(const QString &heading, int sp, int wspC, int wspZ,
                                           int wsp, const QVariant &share) const
{
    QString boxes = QStringLiteral("<table padding=\"0\" border=\"0\"><tr>");
    boxes += l(
            QStringLiteral(
                    "<td width=\"25%\" align=\"center\"><p bold=\"1\">SP</p><check checked=\"%1\"/></td>"),
            sp);
    boxes += l(
            QStringLiteral(
                    "<td width=\"25%\" align=\"center\"><p bold=\"1\">WSP-C</p><check checked=\"%1\"/></td>"),
            wspC);
    boxes += l(
            QStringLiteral(
                    "<td width=\"25%\" align=\"center\"><p bold=\"1\">WSP-Z</p><check checked=\"%1\"/></td>"),
            wspZ);
    boxes += l(
            QStringLiteral(
                    "<td width=\"25%\" align=\"center\"><p bold=\"1\">WSP</p><check checked=\"%1\"/></td>"),
            wsp);
    boxes += QStringLiteral("</tr></table>");

    return l(QStringLiteral("<h2>%1</h2>"), Markup::escape(heading))
            + QStringLiteral("<table><tr><td width=\"25%\"><p>Typ instalacji</p></td>")
            + l(QStringLiteral("<td width=\"25%\">%1</td>"), boxes)
            + QStringLiteral(
                    "<td width=\"25%\"><p>Współspalanie - % masy w ogólnej masie spalanego paliwa "
                    "konwencjonalnego</p></td>")
            + l(QStringLiteral("<td width=\"25%\"><p>%1</p></td>"), Markup::escape(share))
            + QStringLiteral("</tr></table>");
}

QString Incinerator::decisionsTableHead() const
{
    return QStringLiteral(
            "<table><tr><td colspan=\"5\"><p bold=\"1\" align=\"center\">Decyzje</p></td></tr>"
            "<tr><td width=\"40%\"><p>Decyzja</p></td><td width=\"15%\"><p>Znak decyzji</p></td>"
            "<td width=\"15%\"><p>Data wydania decyzji</p></td>"
            "<td width=\"15%\"><p>Termin obowiązywania decyzji</p></td>"
            "<td width=\"15%\"><p>Organ wydający decyzję</p></td></tr>");
}

QString Incinerator::technicalDataTable(const QVariant &capacity, const QVariant &annualAmount,
                                        int energyYes, int energyNo, const QVariant &energy,
                                        int dedusting, int metalRemoval, int toxinRemoval,
                                        const QVariant &otherCleaning) const
{
    return QStringLiteral(
                   "<table><tr><td colspan=\"5\"><p align=\"center\" bold=\"1\">Dane techniczne instalacji"
                   "</p></td></tr>"
                   "<tr><td colspan=\"2\"><p>Planowana moc przerobowa [Mg/rok]</p></td>")
            + l(QStringLiteral("<td colspan=\"3\"><p>%1</p></td>"), Markup::escape(capacity))
            + QStringLiteral(
                    "</tr><tr><td colspan=\"2\"><p>Roczna ilość odpadów dopuszczona do przetworzenia, "
                    "określona w decyzji [Mg]</p></td>")
            + l(QStringLiteral("<td colspan=\"3\"><p>%1</p></td>"), Markup::escape(annualAmount))
            + QStringLiteral(
                    "</tr><tr><td rowspan=\"2\" colspan=\"2\"><p>Odzysk energii w roku sprawozdawczym "
                    "(jeżeli TAK, podać ilość w [GJ/rok])</p></td>")
            + l(QStringLiteral(
                        "<td align=\"center\" colspan=\"2\"><p>Tak</p><check size=\"20\" checked=\"%1\"/></td>"),
                energyYes)
            + l(QStringLiteral(
                        "<td align=\"center\" rowspan=\"2\"><p>Nie</p><check size=\"20\" checked=\"%1\"/></td>"),
                energyNo)
            + QStringLiteral("</tr><tr>")
            + l(QStringLiteral("<td colspan=\"2\"><p>Ilość: %1</p></td>"), Markup::escape(energy))
            + QStringLiteral("</tr><tr><td width=\"20%\"><p>Oczyszczanie gazów lub pyłów</p></td>")
            + l(QStringLiteral("<td width=\"20%\"><p>odpylanie</p>%1</td>"), yesNo(dedusting))
            + l(QStringLiteral("<td width=\"20%\"><p>usuwanie metali ciężkich</p>%1</td>"),
                yesNo(metalRemoval))
            + l(QStringLiteral("<td width=\"20%\"><p>usuwanie dioksyn i furanów</p>%1</td>"),
                yesNo(toxinRemoval))
            + l(QStringLiteral("<td width=\"20%\"><p>Inne</p><p>%1</p></td>"),
                Markup::escape(otherCleaning))
            + QStringLiteral("</tr></table>");
}

QString Incinerator::monitoringTable(int monitoring, int review, const QVariant &description,
                                     const QVariant &reviewYear) const
{
    return QStringLiteral("<table><tr>")
            + l(QStringLiteral("<td width=\"50%\">%1<p>opis: %2</p></td>"),
                labelledYesNo("Monitoring gazów lub pyłów", monitoring),
                Markup::escape(description))
            + l(QStringLiteral("<td width=\"50%\">%1<p>rok: %2</p></td>"),
                labelledYesNo("Przegląd ekologiczny", review), Markup::escape(reviewYear))
            + QStringLiteral("</tr></table>");
}

QString Incinerator::wasteTableHead() const
{
    const QString kinds = QStringLiteral("<td rowspan=\"2\"><p>kod odpadów</p></td>"
                                         "<td rowspan=\"2\"><p>rodzaj odpadów</p></td>"
                                         "<td colspan=\"2\"><p>masa odpadów [Mg]</p></td>");
    const QString masses
            = QStringLiteral("<td><p>masa odpadów</p></td><td><p>sucha masa odpadów</p></td>");
    return QStringLiteral(
                   "<table><tr><td colspan=\"8\"><p bold=\"1\" align=\"center\">Dane o odpadach</p></td></tr>"
                   "<tr><td colspan=\"4\"><p>Odpady poddawane termicznemu przekształceniu</p></td>"
                   "<td colspan=\"4\"><p>Odpady powstające w trakcie termicznego przekształcania</p></td></tr>")
            + QStringLiteral("<tr>") + kinds + kinds + QStringLiteral("</tr>")
            + QStringLiteral("<tr>") + masses + masses + QStringLiteral("</tr>");
}

QString Incinerator::tableClose() const
{
    return TableMarkup::tableClose();
}

void Incinerator::decisions(int installation, int decisionType, QString &signs, QString &issued,
                            QString &validTo, QString &issuers) const
{
    QSqlQuery query;
    if (!Sql::exec(
                query,
                l(QStringLiteral(
                          "SELECT * FROM neutralization_installation_decisions "
                          "WHERE neutralizationInstallation_id=%1 AND installationDecisionType_id=%2"),
                  installation, decisionType)))
        return;
    // Each decision after the first starts a new line in all four texts.
    bool separate = false;
    while (query.next()) {
        appendLine(signs, query.value(QStringLiteral("description")).toString(), separate);
        appendLine(issued, dateText(query.value(QStringLiteral("dateFrom"))), separate);
        appendLine(validTo, dateText(query.value(QStringLiteral("dateTo"))), separate);
        appendLine(issuers, query.value(QStringLiteral("publisher")).toString(), separate);
        separate = true;
    }
}

Document::PageList Incinerator::prepare(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateLastYear(from, to);
    const QString fromText = from.toString(Qt::ISODate);
    const QString toText = to.toString(Qt::ISODate);

    PageList pages;
    QSqlQuery installation;
    if (!Sql::exec(installation, QStringLiteral("SELECT * FROM neutralization_installations")))
        return pages;
    while (installation.next()) {
        const int id = installation.value(QStringLiteral("id")).toInt();
        auto value = [&installation](const char *column) {
            return installation.value(QLatin1String(column));
        };

        QString markup = title();
        const QString heading = flag(installation, "thermal") == 1
                ? QStringLiteral(
                        "Tabela B. Zbiorcze zestawienie danych o spalarniach i współspalarniach odpadów "
                        "termicznie przekształcających odpady określone w art. 49a ust. 1 ustawy z dnia "
                        "27 kwietnia 2001 r. o odpadach")
                : QStringLiteral(
                        "Tabela A. Zbiorcze zestawienie danych o spalarniach i współspalarniach odpadów "
                        "podlegających przepisom dotyczącym termicznego przekształcania odpadów");
        markup += installationTypeTable(heading, flag(installation, "incinerator"), 0, 0,
                                        flag(installation, "subincinerator"),
                                        value("subincinerating"));
        markup += address(QStringLiteral("Adres instalacji"), value("province"), value("commune"),
                          value("city"), value("phone"), value("fax"), value("street"),
                          value("localeNumberA"), value("localeNumberB"), value("postalCode"));

        markup += decisionsTableHead();
        for (const auto &decisionType : DecisionTypes) {
            QString signs, issued, validTo, issuers;
            decisions(id, decisionType.type, signs, issued, validTo, issuers);
            markup += TableMarkup::plainRow(
                    {QString::fromUtf8(decisionType.heading), signs, issued, validTo, issuers});
        }
        markup += tableClose();

        const bool noEnergy = Variants::isNull(value("energyRecovery"));
        markup += technicalDataTable(value("poverPlan"), value("yearWasteAmount"), noEnergy ? 0 : 1,
                                     noEnergy ? 1 : 0, value("energyRecovery"),
                                     flag(installation, "undust"),
                                     flag(installation, "metalRemove"),
                                     flag(installation, "toxinRemove"), value("otherFumes"));
        markup += monitoringTable(flag(installation, "fumesMonitoring"),
                                  flag(installation, "ecologyReview"),
                                  value("monitoringDescription"), value("year"));
        markup += wasteTableHead();

        QList<WasteCells> treated;
        QList<WasteCells> arising;
        QSqlQuery treatment;
        const QString treatments = l(
                QStringLiteral(
                        "SELECT iwm.id, w.code, w.name, w.oldName, iwm.weight, iwm.dryWeight "
                        "FROM industrial_waste_managements iwm, industrial_wastes iw, wastes w "
                        "WHERE iwm.industrialWaste_id=iw.id AND iw.waste_id=w.id AND iwm.neutralizationInstallation=%1 "
                        "AND iwm.neutralizationMethod_id in (24,25) AND iwm.date BETWEEN date('%2') AND date('%3')"),
                id, fromText, toText);
        QList<qint64> treatmentIds;
        if (Sql::exec(treatment, treatments)) {
            while (treatment.next()) {
                treatmentIds.append(treatment.value(0).toLongLong());
                treated.append({treatment.value(1), oldWasteNameHelper(to.year(), treatment.record()),
                                d(treatment.value(4), true), d(treatment.value(5), true)});
            }
        }
        // The wastes that arose from the treatments, read at once and then
        // listed treatment by treatment, each treatment's in register order.
        QHash<qint64, QList<WasteCells>> arisenFrom;
        QSqlQuery arisen;
        arisen.setForwardOnly(true);
        arisen.prepare(QStringLiteral(
                "SELECT iw.industrialWasteManagement_id, w.code, w.name, w.oldName, iw.originWeight, "
                "iw.dryWeightA FROM industrial_wastes iw, wastes w WHERE iw.waste_id=w.id "
                "AND iw.industrialWasteManagement_id IN (SELECT value FROM json_each(?)) "
                "AND iw.originDate BETWEEN date(?) AND date(?) ORDER BY iw.id"));
        arisen.addBindValue(IdRows::jsonArray(treatmentIds));
        arisen.addBindValue(fromText);
        arisen.addBindValue(toText);
        if (!treatmentIds.isEmpty() && Sql::exec(arisen)) {
            while (arisen.next()) {
                arisenFrom[arisen.value(0).toLongLong()].append(
                        {arisen.value(1), oldWasteNameHelper(to.year(), arisen.record()),
                         d(arisen.value(4), true), d(arisen.value(5), true)});
            }
        }
        for (const qint64 treatmentId : treatmentIds)
            arising += arisenFrom.value(treatmentId);
        // The two sides stand beside each other by position; the shorter is
        // padded with empty cells.
        const WasteCells none{QVariant(), QVariant(), QVariant(), QVariant()};
        for (int row = 0; row < qMax(treated.size(), arising.size()); ++row) {
            markup += TableMarkup::plainRow((row < treated.size() ? treated.at(row) : none)
                                            + (row < arising.size() ? arising.at(row) : none));
        }
        markup += tableClose();
        pages.append(Page(QStringLiteral("Dokument"), markup));
    }
    return pages;
}
