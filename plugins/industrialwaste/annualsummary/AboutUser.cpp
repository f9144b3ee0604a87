/*
 * Writes the waste holder's page of the annual summary. Control starts in entries, which reads the
 * holder's record once and lets the static pieces append to one shared PageContent, so the order
 * of the calls is the order on paper. The pieces take plain values and do no queries; only
 * yearPermissions goes to the database on its own. The decisions table is spread over several
 * calls: its head opens it, a row follows for each kind of activity and entries closes it.
 */
#include "AboutUser.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "Logging.h"
#include "FormBlocks.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

namespace {

using Align = TableCell::Align;
using Vertical = TableCell::Vertical;

// The boxes of a section's tables, each ticked or not, under the section's
// number: a table of its own without frames in the section's cell of the
// checklist.
void tableBoxes(PageContent &page, int section, const QList<int> &ticks)
{
    // The position of a tick picks its table letter, so a section can have at most three ticks
    // here; a fourth table needs a longer string.
    const char tables[] = "ABC";
    page.beginTable(0);
    page.formTitleRow(2, QString::number(section));
    for (int table = 0; table < ticks.size(); ++table) {
        TableCell box = TableCell();
        TableCell name = TableCell();
        // Only the first row of boxes carries the widths 30 and 70; the later rows use plain
        // cells.
        if (table == 0) {
            box.width(30);
            name.width(70);
        }
        page.beginRow();
        page.beginCell(box);
        page.checkBox(ticks.at(table), 20);
        page.endCell();
        page.cell(name, QStringLiteral("Tabela ") + QLatin1Char(tables[table]));
        page.endRow();
    }
    page.endTable();
}

// The pattern with its markers %1 to %9 filled in one pass, each value
// written as Document::valueText writes it; a marker inside a value stays as
// it is.
QString fill(const char *pattern, const QVariantList &values)
{
    // The patterns are UTF-8 literals with Polish letters, so they must not be read as Latin-1.
    const QString text = QString::fromUtf8(pattern);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With "Rok sprawozdawczy %1" and one value, the percent sign is followed by the digit 1,
        // so marker is 1 and values.at(0) is written. A percent sign at the end of the text or
        // before a non-digit gives -1.
        const int marker = i + 1 < text.size() && text.at(i) == QLatin1Char('%')
                ? text.at(i + 1).digitValue()
                : -1;
        if (marker >= 1 && marker <= values.size()) {
            result += Document::valueText(values.at(marker - 1));
            // Steps over the digit as well, which would otherwise be printed after the value.
            ++i;
        } else {
            // Ordinary characters land here, and so do %0 and a marker with a number beyond the
            // values: they stay in the text unchanged.
            result += text.at(i);
        }
    }
    return result;
}

// Gives the tick as 0 or 1, the form in which the lists of ticks are kept.
int tick(const Document::Values &values, const char *key)
{
    return values.value(QLatin1String(key)).toBool() ? 1 : 0;
}

// A column of the record; null when the record lacks it (no row).
QVariant field(const QSqlRecord &record, const char *column)
{
    const int index = record.indexOf(QLatin1String(column));
    return index < 0 ? QVariant() : record.value(index);
}

// A column that is missing or NULL counts as not ticked, because field then gives a null value,
// which converts to false.
int tick(const QSqlRecord &record, const char *column)
{
    return field(record, column).toBool() ? 1 : 0;
}

// The kinds of activity: flag column of permissions and decision row name.
const char *const Kinds[][2] = {
        {"production", "Wytwarzanie odpadów"},
        {"picking", "Zbieranie odpadów"},
        {"recycling", "Odzysk"},
        {"neutralize", "Unieszkodliwianie odpadów"},
        {"receipt", "Odbieranie odpadów komunalnych"},
};


// Converts the caption from UTF-8 in one place, so that the tables below can pass plain literals
// with Polish letters.
void captioned(PageContent &page, const TableCell &look, const char *caption, const QVariant &value)
{
    page.captionedCell(look, QString::fromUtf8(caption), value);
}

} // namespace

// This name has two spaces after the first word while the printed heading in title has one, so the
// two strings do not compare equal.
QString AboutUser::name() const
{
    return QStringLiteral("Dział  1. Dane o posiadaczu odpadów");
}

int AboutUser::orientation() const
{
    return 0;
}

Document::FormGroups AboutUser::formGroups() const
{
    return WasteForm::AboutUser;
}

void AboutUser::title(PageContent &page)
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   QStringLiteral("Dział 1. Dane o posiadaczu odpadów"));
}

// Writes two tables in a row: the first for the year, the holder's name and the register number,
// the second with four columns for the address and the identification numbers.
void AboutUser::holderTable(PageContent &page, const QVariant &year, const QVariant &name, const QVariant &number,
                            const QVariant &province, const QVariant &city, const QVariant &phone,
                            const QVariant &fax, const QVariant &postcode, const QVariant &street,
                            const QVariant &house, const QVariant &flat, const QVariant &nip,
                            const QVariant &regon, const QVariant &pkd)
{
    // Four of these cells make up the full width of 100; the address rows below rely on the same
    // four columns.
    const TableCell quarter = TableCell().width(25);
    // Two of these fill a row of the four-column table, which is how NIP and REGON share one row.
    const TableCell half = TableCell().colSpan(2);
    page.paragraph(Paragraph().heading(2), QStringLiteral("\nTabela A. "));
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().width(70).boldText(), QStringLiteral("Dane o posiadaczu odpadów"));
    page.cell(TableCell().width(30), fill("Rok sprawozdawczy %1", {year}));
    page.endRow();
    page.beginRow();
    captioned(page, TableCell(), "Posiadacz odpadów", name);
    captioned(page, TableCell(), "Nr rejestrowy", number);
    page.endRow();
    page.endTable();
    page.beginTable();
    page.formTitleRow(4, QStringLiteral("Adres posiadacza odpadów"));
    page.beginRow();
    captioned(page, quarter, "Województwo", province);
    captioned(page, quarter, "Miejscowość", city);
    captioned(page, quarter, "Telefon służbowy", phone);
    captioned(page, quarter, "Faks służbowy", fax);
    page.endRow();
    page.beginRow();
    captioned(page, TableCell(), "Kod pocztowy", postcode);
    captioned(page, TableCell(), "Ulica", street);
    captioned(page, TableCell(), "Nr domu", house);
    captioned(page, TableCell(), "Nr lokalu", flat);
    page.endRow();
    page.beginRow();
    captioned(page, half, "NIP", nip);
    captioned(page, half, "REGON", regon);
    page.endRow();
    page.cellRow(TableCell().colSpan(4), fill("Rodzaj prowadzonej działalności według klasyfikacji PKD %1", {pkd}));
    page.endTable();
}

// The first table has three columns: the first name spans two of them and the surname takes the
// third, which matches the widths 25, 25 and 50 of the row below.
void AboutUser::preparerTable(PageContent &page, const QVariant &firstName, const QVariant &surname,
                              const QVariant &phone, const QVariant &fax, const QVariant &email)
{
    page.beginTable();
    page.formTitleRow(3, QStringLiteral("Dane osoby sporządzającej zbiorcze zestawienie danych"));
    page.beginRow();
    captioned(page, TableCell().colSpan(2), "Imię", firstName);
    captioned(page, TableCell(), "Nazwisko", surname);
    page.endRow();
    page.beginRow();
    captioned(page, TableCell().width(25), "Telefon służbowy", phone);
    captioned(page, TableCell().width(25), "Faks służbowy", fax);
    captioned(page, TableCell().width(50), "E-mail służbowy", email);
    page.endRow();
    page.endTable();
    page.beginTable();
    page.beginRow();
    // The three widths 34, 33 and 33 add up to 100. The height that leaves room for the date, the
    // signature and the stamp is set on this first cell only.
    page.cell(TableCell().width(34).height(90).align(Vertical::Top, Align::Center), QStringLiteral("Data"));
    page.cell(TableCell().width(33).align(Vertical::Top, Align::Center), QStringLiteral("Podpis sporządzającego"));
    page.cell(TableCell().width(33).align(Vertical::Top, Align::Center),
              QStringLiteral("Podpis i pieczątka posiadacza odpadów"));
    page.endRow();
    page.endTable();
}

// Begins with a page break, so whatever is written after this call, such as the table of
// decisions, comes after the break too.
void AboutUser::placeTable(PageContent &page, const QVariant &province, const QVariant &commune,
                           const QVariant &city, const QVariant &street, const QVariant &house, const QVariant &flat)
{
    const TableCell third = TableCell().width(33);
    page.pageBreak();
    page.paragraph(Paragraph().heading(2),
                   QStringLiteral("Tabela B. Dane o miejscu prowadzenia działalności oraz o decyzjach"));
    page.beginTable();
    page.formTitleRow(3, QStringLiteral("Miejsce prowadzenia działalności"));
    page.beginRow();
    // This cell is 34 wide and the other two 33, so that the row adds up to 100.
    captioned(page, TableCell().width(34), "Województwo", province);
    captioned(page, third, "Gmina", commune);
    captioned(page, third, "Miejscowość", city);
    page.endRow();
    page.beginRow();
    captioned(page, TableCell(), "Ulica", street);
    captioned(page, TableCell(), "Nr domu", house);
    captioned(page, TableCell(), "Nr lokalu", flat);
    page.endRow();
    page.endTable();
}

// Calls of decisionRow must follow directly, and the caller has to end the table itself.
void AboutUser::decisionsTableHead(PageContent &page)
{
    FormBlocks::decisionsHead(page, TableCell().boldText().alignText(Align::Center), TableCell().width(40),
                              TableCell().width(15));
}

// The values must keep the order of the columns. Each of the last four may hold several lines, one
// for each permission, and is then still a single cell.
void AboutUser::decisionRow(PageContent &page, const QVariant &scope, const QVariant &signs,
                            const QVariant &issued, const QVariant &validTo, const QVariant &issuers)
{
    page.plainRow({scope, signs, issued, validTo, issuers});
}

// Expects dates already written as text; entries passes them through dateText first.
void AboutUser::activityDatesTable(PageContent &page, const QVariant &start, const QVariant &end)
{
    page.beginTable();
    page.cellRow(TableCell().width(100), fill("Data rozpoczęcia prowadzenia działalności: %1", {start}));
    page.cellRow(TableCell(), fill("Data zakończenia prowadzenia działalności (jeśli dotyczy): %1", {end}));
    page.endTable();
}

// Appends to the four texts without clearing them, so the caller passes empty ones for each kind
// of activity. When the query fails they stay as they were.
void AboutUser::yearPermissions(int year, const QString &flag, QString &decisions, QString &issued,
                                QString &validTo, QString &issuers) const
{
    // The flag becomes a column name inside the SQL, so it has to be a column of permissions;
    // entries takes it from Kinds. Adding 0 turns the text from strftime into a number, without
    // which SQLite would not compare it with the year by value. Whole years are compared: a
    // permission from 2019-05-01 to 2024-02-01 matches both 2019 and 2024. A row with a NULL date
    // does not match.
    const QString statement
            = filledIn(QStringLiteral(
                               "SELECT * FROM permissions WHERE %1 BETWEEN (strftime('%Y', dateFrom)+0) "
                               "AND (strftime('%Y', dateTo)+0) AND (%2=1) AND ownerPermission=1"),
                       year, flag);
    QSqlQuery query;
    // The result is kept so that the statement is logged also when it failed.
    const bool done = Sql::exec(query, statement);
    qCDebug(lcHelper).noquote() << QLatin1Char('"') + statement + QLatin1Char('"');
    if (!done)
        return;
    // Every permission after the first starts a new line in all four texts,
    // so that the texts stay aligned line by line.
    bool first = true;
    while (Sql::next(query)) {
        // A flag is used instead of a test for empty text, because a first permission with, say,
        // an empty publisherName still needs its own line.
        if (!first) {
            decisions += QLatin1Char('\n');
            issued += QLatin1Char('\n');
            validTo += QLatin1Char('\n');
            issuers += QLatin1Char('\n');
        }
        first = false;
        decisions += query.value(QStringLiteral("aboutDecision")).toString();
        issued += dateText(query.value(QStringLiteral("dateFrom")));
        validTo += dateText(query.value(QStringLiteral("dateTo")));
        issuers += query.value(QStringLiteral("publisherName")).toString();
    }
}

void AboutUser::checklist(PageContent &page, const Values &values)
{
    // The position of a key decides its letter, so the keys must be listed in the order A, B, C.
    const auto tablesCell = [&page, &values](int section, const QList<const char *> &keys) {
        QList<int> ticks;
        for (const char *key : keys)
            ticks.append(tick(values, key));
        page.beginCell(TableCell().align(Align::Center).width(12).padding(0));
        tableBoxes(page, section, ticks);
        page.endCell();
    };
    // For a section without separate tables: its number with a single box below.
    const auto sectionCell = [&page, &values](int section, const char *key) {
        const TableCell cell = TableCell().align(Align::Center).width(6).boldText().alignText(Align::Center);
        page.beginCell(cell);
        page.cellParagraph(cell, QString::number(section));
        page.checkBox(tick(values, key), 20);
        page.endCell();
    };

    // The label and the ten sections fill the width: 16, four cells of 12 and six of 6 make 100.
    // Changing one width means adjusting another.
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().width(16), QStringLiteral("Wypełniono i załączono działy, tabele "));
    tablesCell(1, {"chapter1A", "chapter1B"});
    sectionCell(2, "chapter2");
    sectionCell(3, "chapter3");
    sectionCell(4, "chapter4");
    tablesCell(5, {"chapter5A", "chapter5B", "chapter5C"});
    tablesCell(6, {"chapter6A", "chapter6B"});
    sectionCell(7, "chapter7");
    sectionCell(8, "chapter8");
    sectionCell(9, "chapter9");
    tablesCell(10, {"chapter10A", "chapter10B"});
    page.endRow();
    page.beginRow();
    page.cell(TableCell(), QStringLiteral("Łączna liczba załączników"));
    // Spans the ten section cells, leaving the first column to the label.
    page.valueCell(TableCell().colSpan(10), values.value(ParameterKeys::AttachmentCount).toString());
    page.endRow();
    page.endTable();
}

PageEntries AboutUser::entries(const Values &values)
{
    const int year = values.value(ParameterKeys::ReportYear).toInt();
    // One record serves the holder, the preparer, the place and the activity flags.
    const QSqlRecord holder = company();
    auto column = [&holder](const char *name) { return field(holder, name); };

    PageContent page;
    title(page);
    holderTable(page, year, column("baseName"), column("baseNumber"), column("baseProvince"), column("baseCity"),
                column("basePhone"), column("baseFax"), column("baseCode"), column("baseStreet"),
                column("baseLocaleNumberA"), column("baseLocaleNumberB"), column("baseNip"), column("baseRegon"),
                column("basePkd"));
    checklist(page, values);
    preparerTable(page, column("personFirstName"), column("personSecondName"), column("personPhone"),
                  column("personFax"), column("personEmail"));
    // The place keeps its house number in B and its flat number in A.
    placeTable(page, column("placeProvince"), column("placeCommune"), column("placeCity"), column("placeStreet"),
               column("placeLocaleNumberB"), column("placeLocaleNumberA"));
    decisionsTableHead(page);
    for (const auto &kind : Kinds) {
        // Declared inside the loop because yearPermissions appends; otherwise each kind would
        // repeat the permissions of the kinds before it. A kind without permissions still gets its
        // row, with empty texts.
        QString decisions, issued, validTo, issuers;
        yearPermissions(year, QLatin1String(kind[0]), decisions, issued, validTo, issuers);
        decisionRow(page, QString::fromUtf8(kind[1]), decisions, issued, validTo, issuers);
    }
    page.endTable();
    // The labels and the ticks are two lists in the same order, so an entry added to or moved in
    // one needs the same change in the other.
    FormBlocks::activities(page, QStringLiteral("Rodzaj prowadzonej działalności:"),
                           {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od"), QStringLiteral("Un"),
                            QStringLiteral("Ok")},
                           {tick(holder, "baseProduction"), tick(holder, "basePicking"), tick(holder, "baseRecycling"),
                            tick(holder, "baseDisposal"), tick(holder, "baseCommunal")},
                           false);
    activityDatesTable(page, dateText(column("baseDateFrom")), dateText(column("baseDateTo")));
    PageEntries pages;
    // The body is taken only after the last piece has written into the page.
    pages.append(QStringLiteral("Dokument"), page.takeBody());
    return pages;
}
