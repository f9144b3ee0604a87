/*
 * Builds the landfill section of a waste form: one page of numbered items 1 to 55 for each row of
 * dumping_grounds. The method entries works out the period, reads what the pages share once, and
 * then runs identification, decisions, technicalData and wasteData in the order of the item
 * numbers. These read the landfill from the query's current row, fetch any related rows and hand
 * the values to layout methods, which know only texts, numbers and widths. The order matters
 * beyond the numbering, because the decisions table is left open and technicalData closes it. A
 * failed statement leaves its lists or texts empty, so the page still gets its rows; only a failed
 * reading of the landfills gives no pages.
 */
#include "DumpingGround.h"

#include "documents/WasteForm.h"
#include "documents/ParameterKeys.h"
#include "Paragraph.h"
#include "summarytables/FirstWastes.h"

#include "CellRow.h"
#include "OpenedDatabase.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include "RegisterKinds.h"

namespace {

using Align = TableCell::Align;

// The managements that name a landfill, by landfill and then id, with their
// record and mass (OpenedDatabase): a file without it reads every management.
const char LandfillMasses[] = "i__industrial_waste_managements__dumpingGround_id_id_industrialWaste_id_weight";

// Decision kinds in the order of their form rows, numbered from 13.
const struct {
    // Compared with dumpingGroundDecisionType_id and passed to layoutOf, so a kind added here
    // needs a layout there too, or its row stays empty. The sixteen entries take the numbers 13 to
    // 28 and technicalData goes on at a fixed 29, so a longer or shorter list makes the numbers
    // overlap or leaves a gap.
    int kind;
    const char *caption;
} DecisionKinds[] = {
    {12, "Decyzja lokalizacyjna (jeśli dotyczy)"},
    {13, "Decyzja o warunkach zabudowy i zagospodarowania terenu (jeśli dotyczy)"},
    {14, "Pozwolenie na budowę"},
    {15, "Pozwolenie na użytkowanie (jeśli dotyczy)"},
    {16, "Decyzja o wykonaniu przeglądu ekologicznego na podstawie art. 33 ust. 1 ustawy wprowadzającej"},
    {17, "Decyzja o dostosowaniu na podstawie art. 33 ust. 2 pkt 1 ustawy wprowadzającej (jeśli dotyczy)"},
    {18, "Decyzja o dostosowaniu na podstawie art. 33 ust. 2 pkt 2 ustawy wprowadzającej (jeśli dotyczy)"},
    {19, "Decyzja o zamknięciu składowiska na podstawie art. 33 ust. 6 ustawy wprowadzającej (jeśli dotyczy)"},
    {1, "Decyzja zatwierdzająca instrukcję eksploatacji składowiska"},
    {23, "Zezwolenie na odzysk lub unieszkodliwianie odpadów"},
    {24, "Pozwolenie zintegrowane (jeśli dotyczy)"},
    {20, "Zgoda na zamknięcie wydzielonej części składowiska na podstawie art. 54 ustawy z dnia 27 kwietnia "
         "2001 r. o odpadach"},
    {21, "Zgoda na zamknięcie składowiska odpadów na podstawie art. 54 ustawy z dnia 27 kwietnia 2001 r. "
         "o odpadach"},
    {30, "Decyzja w sprawie ustalenia przyczyn zmian obserwowanych parametrów oraz możliwych zagrożeń dla "
         "środowiska wydana na podstawie art. 59 ust. 2 ustawy z dnia 27 kwietnia 2001 r. o odpadach"},
    {31, "Decyzja w sprawie działań niezbędnych do usunięcia przyczyn i skutków stwierdzonych zagrożeń "
         "środowiska wydana na podstawie art. 59 ust. 2 ustawy z dnia 27 kwietnia 2001 r. o odpadach"},
    {25, "Decyzja w sprawie wstrzymania działalności (jeśli dotyczy)"},
};

// How a decision kind fills its term and change texts.
enum class Layout { None, Period, Plain, Revocation, Extension };

// The layout decides which columns of a decision decisionCells reads beyond the four that every
// layout shares. A kind not listed gets None, for which the decisions are not even queried.
Layout layoutOf(int kind)
{
    switch (kind) {
    case 23:
    case 24:
        return Layout::Period;
    case 1:
    case 5:
    case 12:
    case 13:
    case 15:
    case 16:
    case 20:
    case 21:
    case 25:
    case 30:
    case 31:
        return Layout::Plain;
    case 14:
        return Layout::Revocation;
    case 17:
    case 18:
    case 19:
        return Layout::Extension;
    default:
        return Layout::None;
    }
}

// Every present value of an extension decision followed by "; "; the second
// date of issue counts only as an ISO date.
QString extensionNote(const QSqlQuery &decision)
{
    // The separator follows each value instead of standing between two, so a note with any value
    // ends in "; ". With "more" giving "A", "publisherB" giving "B" and the rest empty, the result
    // is "A; B; "; with nothing present it is an empty text.
    QString note;
    for (const char *column : {"more", "law", "publisherB", "dateD", "aboutB", "yearB"}) {
        // The column names are compared by content, as equal literals need not share an address.
        const bool date = qstrcmp(column, "dateD") == 0;
        const QVariant value = decision.value(QLatin1String(column));
        const bool present = date ? QDate::fromString(value.toString(), QStringLiteral("yyyy-MM-dd")).isValid()
                                  : !Document::valueText(value).isEmpty();
        // The date as every date of the section prints.
        if (present)
            note += Document::filledIn(QStringLiteral("%1; "), date ? Document::dateText(value) : Document::valueText(value));
    }
    return note;
}

// The landfill row's columns by name.
class Landfill
{
public:
    // Keeps a reference, not a copy, so the query must outlive this object. Values come from
    // whatever row the query stands on at the time of the call; moving the query on changes what
    // later calls return.
    explicit Landfill(const QSqlQuery &query) : m_query(query) {}
    QVariant value(const char *column) const { return m_query.value(QLatin1String(column)); }
    // "tak" for a true flag, "nie" for a false or unset one.
    QString yesNo(const char *column) const
    {
        return value(column).toBool() ? QStringLiteral("tak") : QStringLiteral("nie");
    }
    // The texts of the columns joined as "%1; %2" or "%1; %2; %3"; each text
    // goes in whole, a marker inside one is not filled again.
    QString joined(std::initializer_list<const char *> columns) const
    {
        // An empty text keeps its place, so the reader can still tell which value is missing: the
        // texts "2", "" and "5" give "2; ; 5", and three empty ones give "; ; ".
        QStringList parts;
        for (const char *column : columns)
            parts.append(Document::valueText(value(column)));
        return parts.join(QStringLiteral("; "));
    }

private:
    // Owned by the caller, which also does the stepping from row to row.
    const QSqlQuery &m_query;
};

} // namespace

QString DumpingGround::name() const
{
    return QStringLiteral("Dział  8. Składowiska odpadów");
}

Document::FormGroups DumpingGround::formGroups() const
{
    return WasteForm::Period | WasteForm::PreviousYearNote;
}

// Static in effect: the heading depends on no landfill, and identification writes it before the
// first table of every page.
void DumpingGround::dumpingGroundHeading(PageContent &page)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   text("Dział 8. Zbiorcze zestawienie danych o składowiskach odpadów"));
}

void DumpingGround::addressRows(PageContent &page, int first, const QVariant &province, const QVariant &commune,
                                const QVariant &city, const QVariant &phone, const QVariant &fax,
                                const QVariant &street, const QVariant &houseNumber, const QVariant &flatNumber,
                                const QVariant &postalCode)
{
    // The first row sets the widths of the six columns: 4 for the number, 20 for the province and
    // four times 19, together 100. The second row therefore gives no widths of its own.
    const TableCell town = TableCell().width(19);
    page.beginRow();
    page.cell(TableCell().width(4), QString::number(first));
    page.captionedCell(TableCell().width(20), text("Województwo"), province);
    page.captionedCell(town, QStringLiteral("Gmina"), commune);
    page.captionedCell(town, text("Miejscowość"), city);
    page.captionedCell(town, text("Telefon służbowy"), phone);
    page.captionedCell(town, text("Faks służbowy"), fax);
    page.endRow();
    page.beginRow();
    page.cell(TableCell(), QString::number(first + 1));
    // The street spans two columns because this row has one value fewer than the row above; 1 + 2
    // + 1 + 1 + 1 makes up the same six columns.
    page.captionedCell(TableCell().colSpan(2), QStringLiteral("Ulica"), street);
    page.captionedCell(TableCell(), QStringLiteral("Nr domu"), houseNumber);
    page.captionedCell(TableCell(), QStringLiteral("Nr lokalu"), flatNumber);
    page.captionedCell(TableCell(), QStringLiteral("Kod pocztowy"), postalCode);
    page.endRow();
}

namespace {

// A numbered row of a name: the number in its cell, then the text across
// five columns.
void numberedTitleRow(PageContent &page, const TableCell &numberCell, int number, TableCell look,
                      const QString &title)
{
    // One cell for the number and five spanned columns match the six columns of addressRows, with
    // which these rows share a table. Only the caller knows whether the number cell has to set a
    // width, so it passes that cell in.
    CellRow::write(page, {{numberCell, QString::number(number)}, {look.colSpan(5), title}});
}

// The look of the name of the landfill or of its manager over their rows.
TableCell nameTitle()
{
    return TableCell().alignText(Align::Center).boldText();
}

} // namespace

void DumpingGround::dumpingGroundGeneralTable(PageContent &page, const QVariant &name, const QVariant &province,
                                              const QVariant &commune, const QVariant &city, const QVariant &phone,
                                              const QVariant &fax, const QVariant &street,
                                              const QVariant &houseNumber, const QVariant &flatNumber,
                                              const QVariant &postalCode)
{
    page.beginTable();
    // The 6 is the column count of the rows below. The items here are 1 and 2, then 3 and 4 from
    // addressRows, which takes two numbers; the manager's table goes on at 5.
    page.formTitleRow(6, text("Ogólne informacje"));
    numberedTitleRow(page, TableCell(), 1, nameTitle(), text("Nazwa i adres składowiska odpadów"));
    numberedTitleRow(page, TableCell(), 2, TableCell(), filledIn(text("Nazwa składowiska odpadów %1"), valueText(name)));
    addressRows(page, 3, province, commune, city, phone, fax, street, houseNumber, flatNumber, postalCode);
    page.endTable();
}

// Writes items 5 to 12 in the same six columns as the table before it. The last four arguments are
// tick states for the type boxes and not counts; identification passes 1 for a type that matches
// and 0 otherwise.
void DumpingGround::dumpingGroundManagerTable(PageContent &page, const QVariant &name, const QVariant &province,
                                              const QVariant &commune, const QVariant &city, const QVariant &phone,
                                              const QVariant &fax, const QVariant &street,
                                              const QVariant &houseNumber, const QVariant &flatNumber,
                                              const QVariant &postalCode, const QVariant &nip,
                                              const QVariant &regon, const QVariant &coordinates, int son, int soo,
                                              int soinio, int won)
{
    // A numbered item of a label and its value, the value's cell begun.
    const auto item = [&page](int number, const QString &label) {
        // Leaves both the value's cell and the row open, so that a caller can put in a paragraph
        // or a whole table. Whoever calls it must end the cell and then the row, as valueItem does
        // and as item 12 does by hand.
        page.beginRow();
        page.cell(TableCell(), QString::number(number));
        page.cell(TableCell().colSpan(2), label);
        page.beginCell(TableCell().colSpan(3));
    };
    const auto valueItem = [&page, &item](int number, const QString &label, const QVariant &value) {
        item(number, label);
        page.cellParagraph(TableCell(), valueText(value));
        page.endCell();
        page.endRow();
    };
    // The four boxes take 25 each, so they fill the width of the inner table.
    const auto box = [&page](const char *type, int ticked) {
        page.beginCell(TableCell().width(25).align(Align::Center));
        page.paragraph(Paragraph(), QLatin1String(type));
        page.checkBox(ticked);
        page.endCell();
    };

    page.beginTable();
    // This table has no title row of its own, so its first row sets the width of the number
    // column.
    numberedTitleRow(page, TableCell().width(4), 5, nameTitle(),
                     text("Nazwa i adres zarządzającego składowiskiem odpadów"));
    numberedTitleRow(page, TableCell(), 6, TableCell(), filledIn(text("Nazwa składowiska odpadów %1"), valueText(name)));
    addressRows(page, 7, province, commune, city, phone, fax, street, houseNumber, flatNumber, postalCode);
    valueItem(9, QStringLiteral("Nip"), nip);
    valueItem(10, QStringLiteral("Regon"), regon);
    valueItem(11, text("Współrzędne geograficzne składowiska"), coordinates);
    item(12, text("Typ składowiska"));
    // The boxes form a table nested in the open cell of item 12. It has to be ended before that
    // cell and row are, and only then the outer table.
    page.beginTable(0);
    page.beginRow();
    box("SON", son);
    box("SOO", soo);
    box("SOINiO", soinio);
    box("W-ON", won);
    page.endRow();
    page.endTable();
    page.endCell();
    page.endRow();
    page.endTable();
}

// Begins the decisions table and leaves it open: decisions adds the rows and technicalDataHeading
// ends it. The widths are 4, 26 and five times 14, together 100.
void DumpingGround::decisionTableHead(PageContent &page)
{
    const TableCell column = TableCell().width(14);
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.emptyCell(TableCell().width(4));
    page.cell(TableCell().width(26), text("Rodzaj decyzji"));
    for (const char *head : {"Znak decyzji", "Data wydania decyzji", "Termin obowiązywania decyzji",
                             "Organ wydający decyzję",
                             "Wskazać, czy decyzja była zmieniona, przedłużona bądź uchylona"})
        page.cell(column, text(head));
    page.endRow();
}

// Collects all of a landfill's decisions of one kind into five texts, one line per decision. The
// texts are cleared first, so an unknown kind, a failed statement or no decision leaves five empty
// texts and never what the caller had in them before.
void DumpingGround::decisionCells(int dumpingGround, int kind, QString &reference, QString &issued,
                                  QString &term, QString &authority, QString &changes) const
{
    reference.clear();
    issued.clear();
    term.clear();
    authority.clear();
    changes.clear();
    const Layout layout = layoutOf(kind);
    if (layout == Layout::None)
        return;

    QSqlQuery decision;
    if (!Sql::exec(decision, filledIn(QStringLiteral("SELECT * FROM dumping_ground_decisions "
                                                     "WHERE dumpingGround_id=%1 AND dumpingGroundDecisionType_id=%2"),
                                      dumpingGround, kind)))
        return;
    // Stands in for a text that the layout does not fill, so that the line of that decision is not
    // empty. Two decisions of kind 14 thus give the term " \n ".
    const QString blank = QStringLiteral(" ");
    bool further = false;
    while (Sql::next(decision)) {
        // Each further decision starts a new line in all five texts.
        if (further) {
            // The break goes into all five texts together, even where one has nothing to add. This
            // keeps the second line of every text with the second decision; breaking only the
            // filled ones would set a term beside the wrong reference.
            for (QString *cellText : {&reference, &issued, &term, &authority, &changes})
                *cellText += QLatin1Char('\n');
        }
        // Set after the test above, so the first decision gets no leading line break.
        further = true;
        reference += valueText(decision.value(QStringLiteral("aboutA")));
        issued += dateText(decision.value(QStringLiteral("dateC")));
        authority += valueText(decision.value(QStringLiteral("publisherA")));
        switch (layout) {
        case Layout::Period:
            // Both words are written whatever the dates hold, so a decision without dates still
            // shows them.
            term += QStringLiteral("od ") + dateText(decision.value(QStringLiteral("dateA")))
                    + QStringLiteral(" do ") + dateText(decision.value(QStringLiteral("dateB")));
            changes += blank;
            break;
        case Layout::Plain:
            term += blank;
            changes += blank;
            break;
        case Layout::Revocation:
            term += blank;
            changes += valueText(decision.value(QStringLiteral("low")));
            break;
        case Layout::Extension:
            term += blank;
            changes += extensionNote(decision);
            break;
        // Not reached, since None has returned above; it is listed so that the switch names every
        // layout.
        case Layout::None:
            break;
        }
    }
}

// Must follow decisionTableHead and its rows: the title is written as the last row of that table,
// across its seven columns, and the table is ended here. The caller then begins a new table for
// the items themselves.
void DumpingGround::technicalDataHeading(PageContent &page)
{
    page.formTitleRow(7, text("Dane techniczne"));
    page.endTable();
}

// A full row of three cells, 4 + 70 + 26 = 100. The value column has the same 26 as in
// numberedGroupRows, so values line up from one table to the next. The caller must have a table
// open.
void DumpingGround::numberedValueRow(PageContent &page, int number, const QString &label, const QVariant &value)
{
    page.beginRow();
    page.cell(TableCell().width(4), QString::number(number));
    page.valueCell(TableCell().width(70), label);
    page.valueCell(TableCell().width(26), value);
    page.endRow();
}

// The labels decide the number of rows: a missing value leaves its cell empty, a surplus value is
// not printed, and an empty list of labels writes nothing, not even the number and title. The
// widths are 4, 20, 50 and 26, together 100.
void DumpingGround::numberedGroupRows(PageContent &page, int number, const QString &title, QList<QString> labels,
                                      QList<QVariant> values)
{
    const int rows = labels.size();
    // The number and the title stand once beside all the rows.
    for (int row = 0; row < rows; ++row) {
        const QVariant value = row < values.size() ? values.at(row) : QVariant();
        page.beginRow();
        if (row == 0) {
            page.cell(TableCell().width(4).rowSpan(rows), QString::number(number));
            page.valueCell(TableCell().width(20).rowSpan(rows), title);
            page.valueCell(TableCell().width(50), labels.at(row));
            page.valueCell(TableCell().width(26), value);
        } else {
            // Only two cells from the second row on, since the number and title of the first row
            // reach down over this one. Adding them again would push the label and value two
            // columns to the right.
            page.valueCell(TableCell(), labels.at(row));
            page.valueCell(TableCell(), value);
        }
        page.endRow();
    }
}

// Writes the answer row, the material row, a head row and then one row per waste code. The codes
// decide the number of waste rows, and a missing name leaves its cell empty. With no codes the
// three fixed rows still stand.
void DumpingGround::isolationLayerRows(PageContent &page, int number, const QString &title, const QVariant &answer,
                                       const QVariant &material, QList<QString> codes, QList<QVariant> names)
{
    const int count = codes.size();
    page.beginRow();
    // The span counts the three fixed rows and the waste rows. Two wastes make 2 + 3 = 5; a new
    // fixed row would have to raise the 3 here and in the title's cell.
    page.cell(TableCell().width(4).rowSpan(count + 3), QString::number(number));
    page.valueCell(TableCell().width(20).rowSpan(count + 3), title);
    // Spans the two columns of width 26 and 10 that the head row below sets, leaving the last
    // column, of width 40, for the answer.
    page.cell(TableCell().colSpan(2), QStringLiteral("[tak/nie]"));
    page.valueCell(TableCell(), answer);
    page.endRow();
    page.beginRow();
    page.cell(TableCell().colSpan(2), text("rodzaj materiału"));
    page.valueCell(TableCell(), material);
    page.endRow();
    page.beginRow();
    // Stands beside the head row and all the waste rows, hence count + 1: for two wastes it covers
    // 3 rows. The waste rows then write only a code and a name.
    page.cell(TableCell().width(26).rowSpan(count + 1),
              text("w przypadku wykorzystywania odpadów podać kod i rodzaj odpadów"));
    page.cell(TableCell().width(10), text("Kod odpadów"));
    page.cell(TableCell().width(40), text("Rodzaj odpadów"));
    page.endRow();
    for (int row = 0; row < count; ++row) {
        page.beginRow();
        page.valueCell(TableCell(), codes.at(row));
        page.valueCell(TableCell(), row < names.size() ? names.at(row) : QVariant());
        page.endRow();
    }
}

// Prints a list of wastes with the number and title standing once at the left. The lists are
// parallel, with an entry's position tying its code, kind, mass and last value together, and the
// codes decide the number of rows.
void DumpingGround::landfillWasteTable(PageContent &page, int number, const QString &title, QList<QVariant> codes,
                                       QList<QVariant> kinds, QList<QVariant> masses, QList<QVariant> lastValues,
                                       bool dryMass)
{
    // One more than the wastes for the head row. Three wastes span 4 rows, and an empty list spans
    // 1, leaving a table of the head row alone.
    const int rows = codes.size() + 1;
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().rowSpan(rows).width(4), QString::number(number));
    page.valueCell(TableCell().rowSpan(rows).width(20), title);
    page.cell(TableCell().width(10), text("kod odpadów"));
    page.cell(TableCell().width(50), text("rodzaj odpadów"));
    page.cell(TableCell().width(8), text("masa odpadów [Mg]"));
    // The flag changes only this caption. What the column holds is settled where the rows are
    // read, so the caller must pass the flag that matches its lastValues.
    page.cell(TableCell().width(8), dryMass ? text("sucha masa odpadów [Mg]") : text("cel wykorzystania odpadów"));
    page.endRow();
    // A shorter companion list leaves its cells empty.
    auto at = [](const QList<QVariant> &list, int index) { return index < list.size() ? list.at(index) : QVariant(); };
    for (int row = 0; row < codes.size(); ++row)
        page.plainRow({codes.at(row), at(kinds, row), at(masses, row), at(lastValues, row)});
    page.endTable();
}

// Gives one page per landfill, in the order the statement returns them. An empty table, like a
// failed statement, gives no pages.
PageEntries DumpingGround::entries(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    // Has to come before the texts and the year are taken, so that whatever it sets in the two
    // dates reaches every statement and waste name below.
    dateLastYear(from, to);
    const QString fromText = from.toString(Qt::ISODate);
    const QString toText = to.toString(Qt::ISODate);
    // The end of the period names the year: a period that ends on 2010-12-31 gives 2010. The year
    // is used to choose waste names, while the statements filter by the two date texts.
    const int year = to.year();

    PageEntries pages;
    QSqlQuery landfills;
    if (!Sql::exec(landfills, QStringLiteral("SELECT * FROM dumping_grounds")))
        return pages;
    // Read once for every landfill rather than once for each.
    WasteRows extracted;
    QHash<int, QVariant> received;
    bool read = false;
    while (Sql::next(landfills)) {
        // Done inside the loop so that both readings are skipped when there is no landfill at all.
        if (!read) {
            extracted = extractedWastes(year, fromText, toText);
            received = receivedByLandfill();
            read = true;
        }
        const int id = landfills.value(QStringLiteral("id")).toInt();
        PageContent page;
        identification(page, landfills);
        decisions(page, id);
        technicalData(page, landfills, year);
        // The extracted wastes are the same on every page, as their statement names no landfill.
        // The received mass is looked up by id, and an id not in the hash gives an invalid value,
        // such as when that reading failed.
        wasteData(page, landfills, year, fromText, toText, extracted, received.value(id));
        // The number is taken before the page is added, so the first landfill becomes "Dokument
        // 1".
        pages.append(filledIn(QStringLiteral("Dokument %1"), pages.size() + 1), page.takeBody());
    }
    return pages;
}

// Writes the heading and items 1 to 12 from the landfill's own row; no further statement is run.
void DumpingGround::identification(PageContent &page, const QSqlQuery &landfill) const
{
    const auto value = [&landfill](const char *column) { return landfill.value(QLatin1String(column)); };
    // A NULL type becomes 0, which matches none of the four numbers compared below, so no box is
    // ticked. As one number is compared with 1 to 4, at most one box can be.
    const int type = value("dumpingGroundType_id").toInt();
    dumpingGroundHeading(page);
    dumpingGroundGeneralTable(page, value("name"), value("province"), value("commune"), value("city"),
                              value("phone"), value("fax"), value("street"), value("localeNumberA"),
                              value("localeNumberB"), value("postalCode"));
    dumpingGroundManagerTable(page, value("personName"), value("personProvince"), value("personCommune"),
                              value("personCity"), value("personPhone"), value("personFax"), value("personStreet"),
                              value("personLocaleNumberA"), value("personLocaleNumberB"), value("personCode"),
                              value("personNip"), value("personRegon"), value("coordinates"), type == 1, type == 2,
                              type == 3, type == 4);
}

// Writes a row for every kind, including those the landfill has no decision of, so that the item
// numbers stay the same on every page. The table is still open on return and technicalData must
// come next.
void DumpingGround::decisions(PageContent &page, int landfill) const
{
    decisionTableHead(page);
    // Raised once per kind within the row's list; it follows the position in DecisionKinds and has
    // nothing to do with the kind's own number. Kind 12 is item 13, and kind 1, ninth in the list,
    // is item 21.
    int row = 13;
    for (const auto &kind : DecisionKinds) {
        QString reference, issued, term, authority, changes;
        decisionCells(landfill, kind.kind, reference, issued, term, authority, changes);
        page.plainRow({row++, text(kind.caption), reference, issued, term, authority, changes});
    }
}

void DumpingGround::technicalData(PageContent &page, const QSqlQuery &row, int year) const
{
    const Landfill landfill(row);
    // The heading ends the decisions table.
    technicalDataHeading(page);

    page.beginTable();
    // Items 29 to 35, whose column values are printed as they are stored. The capacities are three
    // separate columns, and nothing here checks that the filled and remaining ones add up to the
    // whole.
    const struct {
        int number;
        const char *label;
        const char *column;
    } counts[] = {
        {29, "Liczba kwater", "acommodationCount"},
        {30, "Liczba kwater eksploatowanych", "acommodationCountUsed"},
        {31, "Liczba kwater zamkniętych", "acommodationCountClosed"},
        {32, "Pojemność całkowita [m3]", "capacityEntire"},
        {33, "Pojemność zapełniona łącznie z warstwami izolacyjnymi [m3]", "capacityFilled"},
        {34, "Pojemność pozostała [m3]", "capacityOther"},
        {35, "Powierzchnia w granicach korony [m2]", "surface"},
    };
    for (const auto &item : counts)
        numberedValueRow(page, item.number, text(item.label), landfill.value(item.column));
    page.endTable();

    facilities(page, row);
    isolationLayer(page, row, year);
    monitoring(page, row);
}

// Writes items 36 to 46 in one table, one group for each item. Within a group the labels and
// answers are pairs, so reordering the lines of the form cannot part a question from its answer.
void DumpingGround::facilities(PageContent &page, const QSqlQuery &row) const
{
    const Landfill landfill(row);
    const auto value = [&landfill](const char *column) { return landfill.value(column); };
    const auto yesNo = [&landfill](const char *column) { return QVariant(landfill.yesNo(column)); };
    // The shared label of those first rows that ask only whether the facility is there at all.
    const char *const tak = "[tak/nie]";

    page.beginTable();
    group(page, 36, "Uszczelnienie",
                {{tak, yesNo("gasket")},
                     {"naturalna bariera geologiczna (miąższość, współczynnik filtracji)",
                      landfill.joined({"naturalValue", "naturalFiltration"})},
                     {"sztuczna bariera geologiczna (rodzaj, miąższość, współczynnik filtracji)",
                      landfill.joined({"artificialType", "artificialValue", "artificialFiltration"})},
                     {"izolacja syntetyczna (materiał, grubość)",
                      landfill.joined({"isolationMaterial", "isolationThickness"})}});
    group(page, 37, "Drenaż odcieków",
                {{tak, yesNo("drainage")},
                     {"warstwa drenażowa (miąższość, współczynnik filtracji)",
                      landfill.joined({"drainValue", "drainFiltration"})},
                     {"kolektory (materiał, średnica)", landfill.joined({"manifoldMaterial", "manifoldDiameter"})},
                     {"ukształtowanie misy (nachylenie wzdłuż kolektorów i w kierunku kolektorów, %)",
                      value("tureenAngle")},
                     {"zewnętrzny system rowów", yesNo("outsideDitch")}});
    group(page, 38, "Gromadzenie odcieków",
                {{tak, yesNo("effluentAccumulate")},
                     {"w specjalnych zbiornikach (pojemność, m3)", value("containerCapacity")}});
    group(page, 39, "Postępowanie z odciekami",
                {{"odprowadzenie do kanalizacji miejskiej [tak/nie]", yesNo("sewerage")},
                     {"wywóz do oczyszczalni miejskiej [tak/nie]", yesNo("refinery")},
                     {"wykorzystanie do celów technologicznych (jakich?)", value("aboutTechnology")},
                     {"oczyszczanie lub podczyszczanie we własnej oczyszczalni (odbiornik ścieków oczyszczonych)",
                      yesNo("ownCleaning")}});
    group(page, 40, "Instalacja do odprowadzania gazu składowiskowego",
                {{tak, yesNo("availableGasInstallation")},
                     {"z emisją do atmosfery [tak/nie]", yesNo("availableAtmosphere")},
                     {"spalanie w pochodni [tak/nie]", yesNo("availableBurning")},
                     {"odzysk energii [tak/nie]", yesNo("availableEnergy")}});
    group(page, 41, "Pas zieleni", {{tak, yesNo("availableGreen")}, {"szerokość pasa [m]", value("beltWidth")}});
    group(page, 42, "Ogrodzenie", {{tak, yesNo("availableFence")}});
    group(page, 43, "Rejestracja wjazdów", {{tak, yesNo("availableRegistration")}});
    // Whether the landfill keeps records of the waste it takes in.
    group(page, 44, "Ewidencja odpadów", {{tak, yesNo("availableWaste")}});
    group(page, 45, "Waga", {{tak, yesNo("availableBalance")}});
    group(page, 46, "Urządzenia do mycia i dezynfekcji", {{tak, yesNo("availableWash")}});
    page.endTable();
}

// Writes item 47. The wastes used for the layers are rows of their own table, so they are read
// here, while the answer and material come from the landfill's row.
void DumpingGround::isolationLayer(PageContent &page, const QSqlQuery &row, int year) const
{
    const Landfill landfill(row);
    QList<QString> codes;
    QList<QVariant> names;
    QSqlQuery others;
    // A failed statement leaves both lists empty and the item is still written with its three
    // fixed rows.
    if (Sql::exec(others, filledIn(QStringLiteral("SELECT w.code, w.name, w.id as waste_id "
                                                  "FROM dumping_ground_other_wastes d, wastes w "
                                                  "WHERE d.waste_id=w.id AND d.dumpingGround_id=%1"),
                                   landfill.value("id").toInt()))) {
        while (Sql::next(others)) {
            codes.append(others.value(0).toString());
            // The name is the one oldWasteNameHelper gives for the report's year, not the name
            // column of the statement. Both lists grow in the same step, which keeps code and name
            // at the same position.
            names.append(oldWasteNameHelper(year, waste(others.value(2).toInt())));
        }
    }
    page.beginTable();
    isolationLayerRows(page, 47, text("Wykonywanie warstw izolacyjnych odpadów"), landfill.yesNo("availableIsolation"),
                       landfill.value("materialType"), codes, names);
    page.endTable();
}

// Writes items 48 to 50. The phase before operation has four questions of its own and a separate
// table; the other two share a list of seven.
void DumpingGround::monitoring(PageContent &page, const QSqlQuery &row) const
{
    const Landfill landfill(row);
    const auto yesNo = [&landfill](const char *column) { return QVariant(landfill.yesNo(column)); };
    page.beginTable();
    group(page, 48, "Monitoring w fazie przedeksploatacyjnej",
                {{"dane meteorologiczne [tak/nie]", yesNo("firstMeteorologicalData")},
                     {"kontrola wykonywania elementów służących do monitoringu [tak/nie]", yesNo("firstControl")},
                     {"wody powierzchniowe [tak/nie]", yesNo("firstWaterSurface")},
                     {"wody podziemne [tak/nie]", yesNo("firstWaterCave")}});
    page.endTable();

    // Items 49 and 50 ask the same questions of two phases.
    const char *const questions[] = {"opad atmosferyczny [tak/nie]", "wody powierzchniowe [tak/nie]",
                                     "wody odciekowe [tak/nie]", "wody podziemne [tak/nie]",
                                     "gaz składowiskowy [tak/nie]", "osiadanie powierzchni składowiska [tak/nie]",
                                     "struktura i skład odpadów [tak/nie]"};
    // Each row must keep the order of the questions, as only the position links them: question 4,
    // on landfill gas, reads secondGas in the first row and lastGas in the second. A new question
    // needs a column in both rows and a higher 7 in the array and the loop.
    const char *const phases[][7] = {
        {"secondDrop", "secondWaterSurface", "secondWaterEffluent", "secondWaterCave", "secondGas", "secondAground",
         "secondStructure"},
        {"lastDrop", "lastWaterSurface", "lastWaterEffluent", "lastWaterCave", "lastGas", "lastAground",
         "lastStructure"},
    };
    const char *const phaseTitles[] = {"Monitoring w fazie eksploatacyjnej", "Monitoring w fazie poeksploatacyjnej"};
    page.beginTable();
    for (int phase = 0; phase < 2; ++phase) {
        QList<QPair<const char *, QVariant>> answers;
        for (int question = 0; question < 7; ++question)
            answers.append({questions[question], yesNo(phases[phase][question])});
        group(page, 49 + phase, phaseTitles[phase], answers);
    }
    page.endTable();
}


// Writes items 51 to 55. Item 53 and the mass of item 54 come ready from entries; the wastes of
// items 52 and 55 are read here for this landfill.
void DumpingGround::wasteData(PageContent &page, const QSqlQuery &row, int year, const QString &fromText,
                              const QString &toText, const WasteRows &extracted, const QVariant &received) const
{
    const Landfill landfill(row);
    const int id = landfill.value("id").toInt();
    page.beginTable();
    // The 3 is the number of cells that numberedValueRow writes below.
    page.formTitleRow(3, text("Dane o odpadach"));
    numberedValueRow(page, 51, text("Czy odpady są składowane w sposób nieselektywny? [tak/nie]"),
                     landfill.yesNo("storageNonselective"));
    page.endTable();

    // Both flags are false here and must agree: wasteRows then puts aboutTarget into the last
    // column and the table heads it as the purpose of use. A mixed pair would print one under the
    // other's caption.
    wasteTable(page, 52, "Odpady poddane odzyskowi na składowisku odpadów w roku sprawozdawczym (jeśli dotyczy)",
               wasteRows(filledIn(QStringLiteral("SELECT w.code, w.name, w.id as waste_id, d.aboutTarget, d.weight "
                                                 "FROM dumping_ground_wastes d, wastes w "
                                                 "WHERE d.waste_id=w.id AND d.dumpingGround_id=%1"),
                                  id),
                         false, year),
               false);
    wasteTable(page, 53, "Masa odpadów wydobytych ze składowiska (jeśli dotyczy)", extracted, true);

    page.beginTable();
    // Spans all the years, while item 55 below counts only the chosen period and two methods of
    // neutralization.
    numberedValueRow(page, 54,
                     text("Masa odpadów dotychczas przyjęta do składowania od początku "
                          "funkcjonowania składowiska [Mg]"),
                     received);
    page.endTable();

    // One row per waste: placements of 2 and 3 Mg of the same waste give a single row of 5. The
    // records' fragment supplies the names iwm and p and has to end in a space, as the next word
    // is joined straight on. SQLite keeps the order of a CROSS JOIN, so the managements are read
    // first and each waste is then found by its id.
    wasteTable(page, 55, "Masa odpadów składowana w roku sprawozdawczym",
               // Each placement's record's waste and template mark from
               // an index, not from the record's long row.
               wasteRows(filledIn(QStringLiteral("SELECT w.code, w.name, w.id as waste_id, SUM(iwm.weight) as weight, "
                                                 "SUM(iwm.dryWeight) as dryWeight FROM ")
                                          + FirstWastes::managementRecords(QString(), QStringLiteral("iwm"))
                                          + QStringLiteral("CROSS JOIN wastes w ON w.id=p.waste_id "
                                                           "WHERE ifnull(p.template,0)=0 "
                                                           "AND iwm.dumpingGround_id=%1 AND iwm.neutralizationMethod_id IN (15,19) "
                                                           "AND iwm.recoveryDate BETWEEN date('%2') AND date('%3') "
                                                           "GROUP BY w.id ORDER BY w.code ASC"),
                                  id, fromText, toText),
                         true, year),
               true);
}

// Sums the extracted wastes by waste, over records whose originDate lies in the period, both ends
// included. The mark is wrapped in ifnull because a NULL compared with 0 is not true in SQL, and
// records with an unset mark would drop out.
DumpingGround::WasteRows DumpingGround::extractedWastes(int year, const QString &fromText, const QString &toText) const
{
    // Register templates and their managements are no records of waste.
    return wasteRows(filledIn(QStringLiteral("SELECT w.code, w.name, w.id as waste_id, SUM(iw.originWeight) as weight, "
                                             "SUM(iw.dryWeightA) as dryWeight FROM wastes w, industrial_wastes iw "
                                             "WHERE iw.waste_id=w.id AND iw.industrialWasteOperationType_id=")
                                      + sqlId(Register::OperationType::Produced)
                                      + QStringLiteral(" AND iw.originDumping=1 AND ifnull(iw.template,0)=0 "
                                                       "AND iw.originDate BETWEEN date('%1') AND date('%2') "
                                                       "GROUP BY w.id ORDER BY w.code ASC"),
                              fromText, toText),
                     true, year);
}

// Maps each landfill's id to the mass it has received. Reading all the sums in one statement
// replaces a sum per page. A failed statement returns an empty hash, and item 54 then gets an
// invalid value on every page.
QHash<int, QVariant> DumpingGround::receivedByLandfill()
{
    QHash<int, QVariant> received;
    // Every year's managements, each record's template mark from an index:
    // a record may hold a note of thousands of characters. The managements
    // that name a landfill come from their own index in the order of their
    // ids, the order a reading of every management adds them in. A landfill
    // of no managements has its NULL sum as its own statement gave it.
    const QString byLandfill = OpenedDatabase::indexedBy(QSqlDatabase::database(), LandfillMasses);
    // Both fragments must offer the names g and p and end in a space, since WHERE follows the
    // marker directly in the statement below. The two null dates ask for no limit of period.
    const QString managements = byLandfill.isEmpty() ? FirstWastes().managementsOfPeriod(QDate(), QDate())
                                                     : FirstWastes::managementRecords(byLandfill);
    QSqlQuery sums;
    // The LEFT JOIN starts from the landfills, so each one gets a row, with NULL where the inner
    // sums have none. The inner test for a NULL landfill keeps managements that name none from
    // forming a group of their own.
    if (!Sql::exec(sums, QStringLiteral("SELECT d.id, t.weight FROM dumping_grounds d LEFT JOIN "
                                        "(SELECT g.dumpingGround_id AS id, SUM(g.weight) AS weight FROM %1"
                                        "WHERE ifnull(p.template,0)=0 AND g.dumpingGround_id IS NOT NULL "
                                        "GROUP BY g.dumpingGround_id) t ON t.id=d.id")
                                 .arg(managements)))
        return received;
    while (Sql::next(sums))
        received.insert(sums.value(0).toInt(), sums.value(1));
    return received;
}

// Runs a statement and spreads its rows over four parallel lists. The statement must return code,
// waste_id and weight, and also dryWeight when sums is true or aboutTarget when it is false. A
// failed statement gives empty lists, which print as a table of the head row alone.
DumpingGround::WasteRows DumpingGround::wasteRows(const QString &statement, bool sums, int year) const
{
    WasteRows rows;
    QSqlQuery wastes;
    if (Sql::exec(wastes, statement)) {
        while (Sql::next(wastes)) {
            rows.codes.append(wastes.value(QStringLiteral("code")).toString());
            // As in isolationLayer, the kind is the waste's name for the report's year, looked up
            // by id, and not the statement's name column.
            rows.kinds.append(oldWasteNameHelper(year, waste(wastes.value(QStringLiteral("waste_id")).toInt())));
            if (sums) {
                // Sums go through quantityText before they are printed, while the single values in
                // the other branch are passed on as stored.
                rows.masses.append(quantityText(wastes.value(QStringLiteral("weight")), true));
                rows.lastValues.append(quantityText(wastes.value(QStringLiteral("dryWeight")), true));
            } else {
                rows.masses.append(wastes.value(QStringLiteral("weight")));
                rows.lastValues.append(wastes.value(QStringLiteral("aboutTarget")));
            }
        }
    }
    return rows;
}

// Unpacks the rows for landfillWasteTable. The flag has to be the one the rows were read with, as
// it picks the caption of the last column.
void DumpingGround::wasteTable(PageContent &page, int number, const char *title, const WasteRows &rows, bool sums)
{
    landfillWasteTable(page, number, text(title), rows.codes, rows.kinds, rows.masses, rows.lastValues, sums);
}

// Lets the items be written as pairs of question and answer and splits them into the two lists
// that numberedGroupRows takes. Both lists get one entry per pair, so no answer is missing or left
// over. The labels are plain pointers and must stay valid until they are turned into texts here;
// the callers pass literals.
void DumpingGround::group(PageContent &page, int number, const char *title,
                          const QList<QPair<const char *, QVariant>> &answers)
{
    QList<QString> labels;
    QList<QVariant> values;
    for (const auto &answer : answers) {
        labels.append(text(answer.first));
        values.append(answer.second);
    }
    numberedGroupRows(page, number, text(title), labels, values);
}
