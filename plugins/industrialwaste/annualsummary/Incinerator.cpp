#include "Incinerator.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "wastecards/IdRows.h"

#include "Markup.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "Variants.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Code, kind, mass text and dry-mass text of one waste row half.
using WasteCells = QVariantList;

int flag(const QSqlQuery &query, const char *column)
{
    return query.value(QLatin1String(column)).toBool() ? 1 : 0;
}

using Align = TableCell::Align;

// The size of the yes/no boxes, in points.
const int BoxSize = 20;

// A box under its caption, centred in a cell of the width.
QString boxCell(int width, const char *caption, int checked)
{
    return TableCell()
            .align(Align::Center)
            .width(width)
            .holding(TableCell().paragraph(QString::fromUtf8(caption)) + TableMarkup::checkBox(checked, BoxSize));
}

// The borderless table of the cells, one row.
QString boxTable(const QString &cells)
{
    return TableMarkup::tableOpen({{"border", "0"}, {"padding", "0"}}) + TableMarkup::row(cells) + TableMarkup::tableClose();
}

// "tak" and "nie" side by side, the one of the state ticked.
QString yesNo(int state)
{
    return boxTable(boxCell(50, "tak", state) + boxCell(50, "nie", state == 0 ? 1 : 0));
}

// The same beside the label.
QString labelledYesNo(const char *label, int state)
{
    return boxTable(TableCell().width(50).text(QString::fromUtf8(label)) + boxCell(25, "tak", state)
                    + boxCell(25, "nie", state == 0 ? 1 : 0));
}

// The text (markup) and the escaped value after it, for one paragraph.
QString textAndValue(const char *text, const QVariant &value)
{
    return QString::fromUtf8(text) + Document::valueText(Markup::escape(value));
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

Document::FormGroups Incinerator::formGroups() const
{
    return WasteForm::Period | WasteForm::PreviousYearNote;
}

QString Incinerator::title() const
{
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(QStringLiteral(
            "Dział 10. Zbiorcze zestawienie danych o spalarniach i "
            "współspalarniach odpadów"));
}

QString Incinerator::installationTypeTable(const QString &heading, int sp, int wspC, int wspZ,
                                           int wsp, const QVariant &share) const
{
    const auto type = [](const char *name, int checked) {
        return TableCell()
                .width(25)
                .align(Align::Center)
                .holding(TableCell().boldText().paragraph(QString::fromUtf8(name))
                         + TableMarkup::checkBox(checked));
    };
    const TableCell quarter = TableCell().width(25);
    return filledIn(Paragraph().heading(2).text(
            QStringLiteral("%1")), Markup::escape(heading)) + TableMarkup::tableOpen()
            + TableMarkup::row(quarter.text(QStringLiteral("Typ instalacji"))
                               + quarter.holding(TableMarkup::tableOpen({{"padding", "0"}, {"border", "0"}})
                                                 + TableMarkup::row(type("SP", sp) + type("WSP-C", wspC)
                                                                    + type("WSP-Z", wspZ) + type("WSP", wsp))
                                                 + TableMarkup::tableClose())
                               + quarter.text(QStringLiteral("Współspalanie - % masy w ogólnej masie spalanego paliwa "
                                                             "konwencjonalnego"))
                               + quarter.value(share))
            + TableMarkup::tableClose();
}

QString Incinerator::decisionsTableHead() const
{
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell::formTitle(DecisionColumnCount, QStringLiteral("Decyzje")))
            + TableMarkup::headRows(
                    TableMarkup::row(TableCell().width(40).text(QStringLiteral("Decyzja"))
                                     + TableCell().width(15).text(QStringLiteral("Znak decyzji"))
                                     + TableCell().width(15).text(QStringLiteral("Data wydania decyzji"))
                                     + TableCell().width(15).text(QStringLiteral("Termin obowiązywania decyzji"))
                                     + TableCell().width(15).text(QStringLiteral("Organ wydający decyzję"))));
}

QString Incinerator::technicalDataTable(const QVariant &capacity, const QVariant &annualAmount,
                                        int energyYes, int energyNo, const QVariant &energy,
                                        int dedusting, int metalRemoval, int toxinRemoval,
                                        const QVariant &otherCleaning) const
{
    const TableCell label = TableCell().colSpan(2);
    const TableCell value = TableCell().colSpan(3);
    const TableCell fifth = TableCell().width(20);
    const auto cleaning = [&fifth](const char *caption, int state) {
        return fifth.holding(TableCell().paragraph(QString::fromUtf8(caption)) + yesNo(state));
    };
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell()
                                       .colSpan(5)
                                       .alignText(Align::Center)
                                       .boldText()
                                       .text(QStringLiteral("Dane techniczne instalacji")))
            + TableMarkup::row(label.text(QStringLiteral("Planowana moc przerobowa [Mg/rok]")) + value.value(capacity))
            + TableMarkup::row(label.text(QStringLiteral("Roczna ilość odpadów dopuszczona do przetworzenia, "
                                                         "określona w decyzji [Mg]"))
                               + value.value(annualAmount))
            + TableMarkup::row(TableCell().rowSpan(2).colSpan(2).text(QStringLiteral(
                                       "Odzysk energii w roku sprawozdawczym (jeżeli TAK, podać ilość w [GJ/rok])"))
                               + TableCell()
                                         .align(Align::Center)
                                         .colSpan(2)
                                         .holding(TableCell().paragraph(QStringLiteral("Tak"))
                                                  + TableMarkup::checkBox(energyYes, BoxSize))
                               + TableCell()
                                         .align(Align::Center)
                                         .rowSpan(2)
                                         .holding(TableCell().paragraph(QStringLiteral("Nie"))
                                                  + TableMarkup::checkBox(energyNo, BoxSize)))
            + TableMarkup::row(label.text(textAndValue("Ilość: ", energy)))
            + TableMarkup::row(fifth.text(QStringLiteral("Oczyszczanie gazów lub pyłów"))
                               + cleaning("odpylanie", dedusting) + cleaning("usuwanie metali ciężkich", metalRemoval)
                               + cleaning("usuwanie dioksyn i furanów", toxinRemoval)
                               + fifth.captioned(QStringLiteral("Inne"), otherCleaning))
            + TableMarkup::tableClose();
}

QString Incinerator::monitoringTable(int monitoring, int review, const QVariant &description,
                                     const QVariant &reviewYear) const
{
    const TableCell half = TableCell().width(50);
    const auto line = [](const char *text, const QVariant &value) {
        return TableCell().paragraph(textAndValue(text, value));
    };
    return TableMarkup::tableOpen()
            + TableMarkup::row(
                    half.holding(labelledYesNo("Monitoring gazów lub pyłów", monitoring) + line("opis: ", description))
                    + half.holding(labelledYesNo("Przegląd ekologiczny", review) + line("rok: ", reviewYear)))
            + TableMarkup::tableClose();
}

QString Incinerator::wasteTableHead() const
{
    const QString kinds = TableCell().rowSpan(2).text(QStringLiteral("kod odpadów"))
            + TableCell().rowSpan(2).text(QStringLiteral("rodzaj odpadów"))
            + TableCell().colSpan(2).text(QStringLiteral("masa odpadów [Mg]"));
    const QString masses = TableCell().text(QStringLiteral("masa odpadów"))
            + TableCell().text(QStringLiteral("sucha masa odpadów"));
    const TableCell side = TableCell().colSpan(ArisingCode);
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell::formTitle(WasteColumnCount, QStringLiteral("Dane o odpadach")))
            // The column heads head every sheet the list runs over.
            + TableMarkup::headRows(
                    TableMarkup::row(
                            side.text(QStringLiteral("Odpady poddawane termicznemu przekształceniu"))
                            + side.text(QStringLiteral("Odpady powstające w trakcie termicznego przekształcania")))
                    + TableMarkup::row(kinds + kinds) + TableMarkup::row(masses + masses));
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
                filledIn(QStringLiteral(
                                 "SELECT * FROM neutralization_installation_decisions "
                                 "WHERE neutralizationInstallation_id=%1 AND installationDecisionType_id=%2"),
                         installation, decisionType)))
        return;
    // Each decision after the first starts a new line in all four texts.
    bool separate = false;
    while (Sql::next(query)) {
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
    while (Sql::next(installation)) {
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
        const QString treatments = filledIn(
                QStringLiteral(
                        "SELECT iwm.id, w.code, w.name, w.oldName, iwm.weight, iwm.dryWeight "
                        "FROM industrial_waste_managements iwm, industrial_wastes iw, wastes w "
                        "WHERE iwm.industrialWaste_id=iw.id AND iw.waste_id=w.id AND iwm.neutralizationInstallation=%1 "
                        "AND iwm.neutralizationMethod_id in (24,25) AND iwm.date BETWEEN date('%2') AND date('%3')"),
                id, fromText, toText);
        // Found along the index of installation, method and date, and
        // listed in register order.
        QList<std::pair<qint64, WasteCells>> found;
        if (Sql::exec(treatment, treatments)) {
            while (Sql::next(treatment)) {
                found.append({treatment.value(0).toLongLong(),
                              {treatment.value(1), oldWasteNameHelper(to.year(), treatment.record()),
                               quantityText(treatment.value(4), true), quantityText(treatment.value(5), true)}});
            }
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const auto &left, const auto &right) { return left.first < right.first; });
        QList<qint64> treatmentIds;
        treatmentIds.reserve(found.size());
        treated.reserve(found.size());
        for (const auto &row : std::as_const(found)) {
            treatmentIds.append(row.first);
            treated.append(row.second);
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
            while (Sql::next(arisen)) {
                arisenFrom[arisen.value(0).toLongLong()].append(
                        {arisen.value(1), oldWasteNameHelper(to.year(), arisen.record()),
                         quantityText(arisen.value(4), true), quantityText(arisen.value(5), true)});
            }
        }
        for (const qint64 treatmentId : treatmentIds)
            arising += arisenFrom.value(treatmentId);
        // The two sides stand beside each other by position; the shorter is
        // padded with empty cells.
        const WasteCells none(ArisingCode - TreatedCode);
        for (int row = 0; row < qMax(treated.size(), arising.size()); ++row) {
            markup += TableMarkup::plainRow((row < treated.size() ? treated.at(row) : none)
                                            + (row < arising.size() ? arising.at(row) : none));
        }
        markup += tableClose();
        pages.append(Page(QStringLiteral("Dokument"), markup));
    }
    return pages;
}
