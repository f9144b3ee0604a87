/*
 * Builds section 10 of the annual summary as one page for each row of
 * neutralization_installations. entries() settles the period and lists the installations, and
 * installationPage() later reads the decisions and wastes of one of them and writes its page. The
 * static table methods and the helpers at the top write into the PageContent handed to them, so
 * the order of calls is the order on paper. The two methods whose names end in Head leave their
 * table open for the rows, and the caller must end it before starting the next block. Failed
 * queries leave their rows or texts empty, while the rest of the page is still made.
 */
#include "Incinerator.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "wastecards/IdRows.h"

#include "FormBlocks.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "Variants.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Code, kind, mass text and dry-mass text of one waste row half.
using WasteCells = QVariantList;

// Reduces a column to the 1 or 0 the boxes take. A null column, or one the record lacks, converts
// to false, so a misspelt name shows as an unticked box and raises no error.
int flag(const QSqlRecord &installation, const char *column)
{
    return installation.value(QLatin1String(column)).toBool() ? 1 : 0;
}

using Align = TableCell::Align;

// The size of the yes/no boxes, in points.
const int BoxSize = 20;

// A box under its caption, centred in a cell of the width.
void boxCell(PageContent &page, int width, const char *caption, int checked)
{
    // The cell must stay open until both the caption and the box are in it; that is what puts the
    // box under its own caption.
    page.beginCell(TableCell().align(Align::Center).width(width));
    page.cellParagraph(TableCell(), QString::fromUtf8(caption));
    page.checkBox(checked, BoxSize);
    page.endCell();
}

// "tak" and "nie" side by side in a row of a borderless table, the one of
// the state ticked; after a cell of the label where one is given.
void yesNo(PageContent &page, int state, const char *label = nullptr)
{
    // This table is nested in a cell the caller has open, so its widths are shares of that cell:
    // 50 + 25 + 25 with a label, 50 + 50 without.
    page.beginTable(0, 0);
    page.beginRow();
    if (label)
        page.cell(TableCell().width(50), QString::fromUtf8(label));
    boxCell(page, label ? 25 : 50, "tak", state);
    // Derived from the same state as "tak", so a state of 0 or 1 ticks exactly one of the two
    // boxes: 1 gives 1 and 0, 0 gives 0 and 1.
    boxCell(page, label ? 25 : 50, "nie", state == 0 ? 1 : 0);
    page.endRow();
    page.endTable();
}

// The text and the value after it, for one paragraph.
QString textAndValue(const char *text, const QVariant &value)
{
    // The captions hold Polish letters in UTF-8, so they must be decoded as such; reading them as
    // Latin-1 would garble "Ilość: ".
    return QString::fromUtf8(text) + Document::valueText(value);
}


// The decision types printed, each under its fixed heading.
const struct {
    // Compared with installationDecisionType_id in decisions(). The order of the entries is the
    // order of the printed rows, and decisions of a type not listed do not appear.
    int type;
    const char *heading;
} DecisionTypes[] = {
        {7, "Pozwolenie na budowę"},
        {8, "Pozwolenie na użytkowanie"},
        {9, "Decyzja na odzysk lub unieszkodliwianie odpadów"},
        {11, "Decyzja o wstrzymaniu działalności (jeśli dotyczy)"},
};

// The caller says whether a line break is due, because an empty text cannot tell: a first decision
// without a sign followed by "B" must give an empty line and then "B", or the signs would slip
// against the dates beside them.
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

void Incinerator::title(PageContent &page)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   QStringLiteral("Dział 10. Zbiorcze zestawienie danych o spalarniach i współspalarniach odpadów"));
}

void Incinerator::installationTypeTable(PageContent &page, const QString &heading, int sp, int wspC, int wspZ,
                                        int wsp, const QVariant &share)
{
    // One box of the nested row; four of them at width 25 fill it.
    const auto type = [&page](const char *name, int checked) {
        page.beginCell(TableCell().width(25).align(Align::Center));
        page.cellParagraph(TableCell().boldText(), QString::fromUtf8(name));
        page.checkBox(checked);
        page.endCell();
    };
    const TableCell quarter = TableCell().width(25);
    page.paragraph(Paragraph().heading(2), heading);
    page.beginTable();
    page.beginRow();
    page.cell(quarter, QStringLiteral("Typ instalacji"));
    page.beginCell(quarter);
    // The four type boxes sit in a table of their own inside the second quarter, so this table has
    // to be ended before the cell around it.
    page.beginTable(0, 0);
    page.beginRow();
    type("SP", sp);
    type("WSP-C", wspC);
    type("WSP-Z", wspZ);
    type("WSP", wsp);
    page.endRow();
    page.endTable();
    page.endCell();
    page.cell(quarter, QStringLiteral("Współspalanie - % masy w ogólnej masie spalanego paliwa konwencjonalnego"));
    page.valueCell(quarter, share);
    page.endRow();
    page.endTable();
}

void Incinerator::decisionsTableHead(PageContent &page)
{
    page.beginTable();
    // The title spans all five columns, whose widths below add up to 100: 40 for the decision and
    // four times 15.
    page.formTitleRow(DecisionColumnCount, QStringLiteral("Decyzje"));
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().width(40), QStringLiteral("Decyzja"));
    for (const char *head : {"Znak decyzji", "Data wydania decyzji", "Termin obowiązywania decyzji",
                             "Organ wydający decyzję"})
        page.cell(TableCell().width(15), QString::fromUtf8(head));
    page.endRow();
}

void Incinerator::technicalDataTable(PageContent &page, const QVariant &capacity, const QVariant &annualAmount,
                                     int energyYes, int energyNo, const QVariant &energy, int dedusting,
                                     int metalRemoval, int toxinRemoval, const QVariant &otherCleaning)
{
    // The table has five columns. A caption over two and a value over three fill a row, as do five
    // cells of a fifth each.
    const TableCell label = TableCell().colSpan(2);
    const TableCell value = TableCell().colSpan(3);
    const TableCell fifth = TableCell().width(20);
    const auto cleaning = [&page, &fifth](const char *caption, int state) {
        page.beginCell(fifth);
        page.cellParagraph(TableCell(), QString::fromUtf8(caption));
        yesNo(page, state);
        page.endCell();
    };
    const auto box = [&page](const TableCell &look, const QString &caption, int checked) {
        page.beginCell(look);
        page.cellParagraph(TableCell(), caption);
        page.checkBox(checked, BoxSize);
        page.endCell();
    };
    page.beginTable();
    page.formTitleRow(5, QStringLiteral("Dane techniczne instalacji"));
    page.beginRow();
    page.cell(label, QStringLiteral("Planowana moc przerobowa [Mg/rok]"));
    page.valueCell(value, capacity);
    page.endRow();
    page.beginRow();
    page.cell(label, QStringLiteral("Roczna ilość odpadów dopuszczona do przetworzenia, określona w decyzji [Mg]"));
    page.valueCell(value, annualAmount);
    page.endRow();
    page.beginRow();
    // This row and the next share the caption and the "Nie" cell, both two rows high: 2 + 2 + 1
    // columns here, which leaves columns three and four free below.
    page.cell(TableCell().rowSpan(2).colSpan(2),
              QStringLiteral("Odzysk energii w roku sprawozdawczym (jeżeli TAK, podać ilość w [GJ/rok])"));
    box(TableCell().align(Align::Center).colSpan(2), QStringLiteral("Tak"), energyYes);
    box(TableCell().align(Align::Center).rowSpan(2), QStringLiteral("Nie"), energyNo);
    page.endRow();
    // The amount is the only cell of its row: its span of two fills the gap under "Tak", between
    // the two cells reaching down from above.
    page.cellRow(label, textAndValue("Ilość: ", energy));
    page.beginRow();
    page.cell(fifth, QStringLiteral("Oczyszczanie gazów lub pyłów"));
    cleaning("odpylanie", dedusting);
    cleaning("usuwanie metali ciężkich", metalRemoval);
    cleaning("usuwanie dioksyn i furanów", toxinRemoval);
    page.captionedCell(fifth, QStringLiteral("Inne"), otherCleaning);
    page.endRow();
    page.endTable();
}

void Incinerator::monitoringTable(PageContent &page, int monitoring, int review, const QVariant &description,
                                  const QVariant &reviewYear)
{
    const TableCell half = TableCell().width(50);
    // Each half holds a nested yes/no table with its label, then one line of text and value under
    // it.
    const auto side = [&page, &half](const char *label, int state, const char *text, const QVariant &value) {
        page.beginCell(half);
        yesNo(page, state, label);
        page.cellParagraph(TableCell(), textAndValue(text, value));
        page.endCell();
    };
    page.beginTable();
    page.beginRow();
    side("Monitoring gazów lub pyłów", monitoring, "opis: ", description);
    side("Przegląd ekologiczny", review, "rok: ", reviewYear);
    page.endRow();
    page.endTable();
}

void Incinerator::wasteTableHead(PageContent &page)
{
    // The heads of one side, called once for each side. Code and kind reach down through the third
    // head row, so that row gets only the four mass cells: two from each call of masses().
    const auto kinds = [&page] {
        page.cell(TableCell().rowSpan(2), QStringLiteral("kod odpadów"));
        page.cell(TableCell().rowSpan(2), QStringLiteral("rodzaj odpadów"));
        page.cell(TableCell().colSpan(2), QStringLiteral("masa odpadów [Mg]"));
    };
    const auto masses = [&page] {
        page.cell(TableCell(), QStringLiteral("masa odpadów"));
        page.cell(TableCell(), QStringLiteral("sucha masa odpadów"));
    };
    // ArisingCode is the index of the first right-hand column, 4, and so also the number of
    // columns on the left. It serves for both sides only while they have equally many columns, 4 +
    // 4 = WasteColumnCount.
    const TableCell side = TableCell().colSpan(ArisingCode);
    page.beginTable();
    page.formTitleRow(WasteColumnCount, QStringLiteral("Dane o odpadach"));
    // The column heads head every sheet the list runs over.
    page.beginRow(PageContent::HeadRow);
    page.cell(side, QStringLiteral("Odpady poddawane termicznemu przekształceniu"));
    page.cell(side, QStringLiteral("Odpady powstające w trakcie termicznego przekształcania"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    kinds();
    kinds();
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    masses();
    masses();
    page.endRow();
}

void Incinerator::decisions(int installation, int decisionType, QString &signs, QString &issued,
                            QString &validTo, QString &issuers) const
{
    QSqlQuery query;
    // On failure the four texts stay as the caller passed them, so the decision's row is printed
    // with its heading alone.
    if (!Sql::exec(
                query,
                filledIn(QStringLiteral(
                                 "SELECT * FROM neutralization_installation_decisions "
                                 "WHERE neutralizationInstallation_id=%1 AND installationDecisionType_id=%2"),
                         installation, decisionType)))
        return;
    // Each decision after the first starts a new line in all four texts.
    bool separate = false;
    // All four texts grow by one entry on each pass, so the same line in each belongs to the same
    // decision.
    while (Sql::next(query)) {
        appendLine(signs, query.value(QStringLiteral("description")).toString(), separate);
        appendLine(issued, dateText(query.value(QStringLiteral("dateFrom"))), separate);
        appendLine(validTo, dateText(query.value(QStringLiteral("dateTo"))), separate);
        appendLine(issuers, query.value(QStringLiteral("publisher")).toString(), separate);
        separate = true;
    }
}

PageEntries Incinerator::entries(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    // Must come before the lambda below, which copies the two dates: every page is made with them
    // as they stand after this call.
    dateLastYear(from, to);

    // An entry keeps its installation's row; the installation's page, with
    // its treatments of the period, is made when it is shown, so that the
    // first page waits for the first installation's treatments alone.
    QSqlQuery installations;
    // Has to be set before the statement is run. The rows are then read once from first to last,
    // with no going back.
    installations.setForwardOnly(true);
    // No condition on the period: an installation that treated nothing in it still gets a page,
    // its waste table showing only the heads. The order by id is the order of the pages.
    if (!Sql::exec(installations, QStringLiteral("SELECT * FROM neutralization_installations ORDER BY id")))
        return PageEntries();
    // The second lambda keeps `this` and runs when a page is shown, so this object must outlive
    // the entries returned.
    return PageEntries::typedOfRows(
            installations, [](const QSqlQuery &, int) { return QStringLiteral("Dokument"); },
            [this, from, to](const QSqlRecord &installation) { return installationPage(installation, from, to); });
}

Kestrion::ReportContent Incinerator::installationPage(const QSqlRecord &installation, const QDate &from, const QDate &to) const
{
    const int id = installation.value(QStringLiteral("id")).toInt();
    // ISO dates are the form that SQLite's date() in both waste queries reads.
    const QString fromText = from.toString(Qt::ISODate);
    const QString toText = to.toString(Qt::ISODate);
    auto value = [&installation](const char *column) {
        return installation.value(QLatin1String(column));
    };

    PageContent page;
    title(page);
    // Only the heading depends on this flag; the blocks below are the same for tables A and B. A
    // null counts as not set and gives table A.
    const QString heading = flag(installation, "thermal") == 1
            ? QStringLiteral(
                    "Tabela B. Zbiorcze zestawienie danych o spalarniach i współspalarniach odpadów "
                    "termicznie przekształcających odpady określone w art. 49a ust. 1 ustawy z dnia "
                    "27 kwietnia 2001 r. o odpadach")
            : QStringLiteral(
                    "Tabela A. Zbiorcze zestawienie danych o spalarniach i współspalarniach odpadów "
                    "podlegających przepisom dotyczącym termicznego przekształcania odpadów");
    // The record supplies flags for SP and WSP; the two zeros keep WSP-C and WSP-Z unticked.
    installationTypeTable(page, heading, flag(installation, "incinerator"), 0, 0,
                                    flag(installation, "subincinerator"),
                                    value("subincinerating"));
    FormBlocks::address(page, QStringLiteral("Adres instalacji"), value("province"), value("commune"),
                      value("city"), value("phone"), value("fax"), value("street"),
                      value("localeNumberA"), value("localeNumberB"), value("postalCode"));

    decisionsTableHead(page);
    for (const auto &decisionType : DecisionTypes) {
        // Declared inside the loop because decisions() appends: texts kept from the previous type
        // would run on into this row.
        QString signs, issued, validTo, issuers;
        decisions(id, decisionType.type, signs, issued, validTo, issuers);
        // The values follow the order of DecisionColumn. A type without decisions still gets its
        // row, with the other four cells empty.
        page.plainRow({QString::fromUtf8(decisionType.heading), signs, issued, validTo, issuers});
    }
    page.endTable();

    // Whether energy was recovered is not stored as a flag here; it is read from the amount being
    // present. Exactly one of "Tak" and "Nie" is therefore ticked.
    const bool noEnergy = Variants::isNull(value("energyRecovery"));
    technicalDataTable(page, value("poverPlan"), value("yearWasteAmount"), noEnergy ? 0 : 1,
                                 noEnergy ? 1 : 0, value("energyRecovery"),
                                 flag(installation, "undust"),
                                 flag(installation, "metalRemove"),
                                 flag(installation, "toxinRemove"), value("otherFumes"));
    monitoringTable(page, flag(installation, "fumesMonitoring"),
                              flag(installation, "ecologyReview"),
                              value("monitoringDescription"), value("year"));
    wasteTableHead(page);

    QList<WasteCells> treated;
    QList<WasteCells> arising;
    QSqlQuery treatment;
    // BETWEEN takes in both end dates. The result is read by position below, so the order of the
    // selected columns matters. The name and oldName columns are not read here directly: the whole
    // record goes to oldWasteNameHelper with the year of the period's end.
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
    // If this fails, `found` stays empty, the second query is skipped as well, and the table is
    // closed with its heads alone.
    if (Sql::exec(treatment, treatments)) {
        while (Sql::next(treatment)) {
            found.append({treatment.value(0).toLongLong(),
                          {treatment.value(1), oldWasteNameHelper(to.year(), treatment.record()),
                           quantityText(treatment.value(4), true), quantityText(treatment.value(5), true)}});
        }
    }
    // The statement promises no order, so the rows are put in order of their id here: 12, 5, 9
    // become 5, 9, 12. Both lists filled below inherit this order.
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
    // The ids travel as one JSON text that json_each turns back into rows, so the statement has
    // three placeholders however many treatments there are. They are bound by position: ids,
    // start, end. A waste dated outside the period is left out even if its treatment lies inside
    // it.
    arisen.prepare(QStringLiteral(
            "SELECT iw.industrialWasteManagement_id, w.code, w.name, w.oldName, iw.originWeight, "
            "iw.dryWeightA FROM industrial_wastes iw, wastes w WHERE iw.waste_id=w.id "
            "AND iw.industrialWasteManagement_id IN (SELECT value FROM json_each(?)) "
            "AND iw.originDate BETWEEN date(?) AND date(?) ORDER BY iw.id"));
    arisen.addBindValue(IdRows::jsonArray(treatmentIds));
    arisen.addBindValue(fromText);
    arisen.addBindValue(toText);
    // Without treatments nothing can have arisen, so the query is not run.
    if (!treatmentIds.isEmpty() && Sql::exec(arisen)) {
        while (Sql::next(arisen)) {
            // The first waste of a treatment creates its list, later ones are added behind it,
            // which keeps the query's order by iw.id within each treatment.
            arisenFrom[arisen.value(0).toLongLong()].append(
                    {arisen.value(1), oldWasteNameHelper(to.year(), arisen.record()),
                     quantityText(arisen.value(4), true), quantityText(arisen.value(5), true)});
        }
    }
    // Going through the sorted ids makes the order certain, as a QHash has none of its own. A
    // treatment that left no waste yields an empty list and adds nothing.
    for (const qint64 treatmentId : treatmentIds)
        arising += arisenFrom.value(treatmentId);
    // The two sides stand beside each other by position; the shorter is
    // padded with empty cells.
    const WasteCells none(ArisingCode - TreatedCode);
    // Runs to the longer side: 3 treated and 5 arising wastes make 5 rows, the last two with four
    // empty cells on the left. Sharing a row therefore does not mean that the right-hand waste
    // came from the left-hand one.
    for (int row = 0; row < qMax(treated.size(), arising.size()); ++row) {
        // Four cells from each side, in the order of WasteColumn, make the eight of the row.
        page.plainRow((row < treated.size() ? treated.at(row) : none)
                      + (row < arising.size() ? arising.at(row) : none));
    }
    // Ends the table that wasteTableHead() opened; it must be closed before the body is taken.
    page.endTable();
    return page.takeBody();
}
