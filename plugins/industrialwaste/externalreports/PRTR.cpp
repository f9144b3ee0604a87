/*
 * Builds the pollutant release and transfer report as one page of typed content. The entries
 * method only registers a function that makes the page on demand; pageBody then writes the
 * sections from top to bottom, with the identification fields taken from the company's record and
 * the release and transfer rows from two SQL statements, run again for each table. Several of the
 * section methods open a table and leave it open for the rows that follow, so the order of calls
 * in pageBody also decides where each table ends. On the way the page so far is offered as a start
 * that can be shown early.
 */
#include "PRTR.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "storagebalance/CompanyHolder.h"

#include "HouseNumber.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include <QSqlRecord>


namespace {

// Gives the text that SQLite's date() reads, with month and day padded to two digits: 5 March 2020
// becomes 2020-03-05.
QString isoDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The three ways of release and the transfer in waste water, by method id.
struct ReleaseMethod
{
    // Fills %1 in Releases, where it is compared with prtrMethod_id.
    int id;
    const char *heading;
    // The heading's level: the fourth part of the form is a section of its own.
    int headingLevel;
    const char *methodCaption;
    const char *amountCaption;
};

// Printed in this order, one table each. The first three belong under heading III, which
// releaseSectionHead writes at level 2, so they take level 3; IV stands beside III and takes level
// 2 itself.
const ReleaseMethod ReleaseMethods[] = {
    {1, "III.A. Uwolnienia do powietrza", 3,
     "metoda pozyskania informacji o ilości zanieczyszczenia uwalnianego do powietrza",
     "ilość uwalnianego zanieczyszczenia [kg/rok]"},
    {2, "III.B. Uwolnienia do wody", 3,
     "metoda pozyskania informacji o ilości zanieczyszczenia uwalnianego do wody",
     "ilość uwalnianego zanieczyszczenia [kg/rok]"},
    {3, "III.C. Uwolnienia do gleby", 3,
     "metoda pozyskania informacji o ilości zanieczyszczenia uwalnianego do gleby",
     "ilość uwalnianego zanieczyszczenia [kg/rok]"},
    {4, "IV. Transfer każdego zanieczyszczenia zawartego w ściekach przeznaczonych do oczyszczania poza "
        "miejsce powstania w ilościach przekraczających wartość progową (zgodnie z załącznikiem nr II do "
        "rozporządzenia 166/2006)",
     2,
     "metoda pozyskania informacji o ilości zanieczyszczenia transferowanego w ściekach",
     "ilość transferowanego zanieczyszczenia [kg/rok]"},
};

// A release counts only when both its ends lie in the period: for the year 2020 one from
// 2020-01-01 to 2020-06-30 is listed, one from 2019-12-01 to 2020-01-31 is not. The order of the
// columns is fixed by pollutantRows, which reads them by position.
const char *const Releases =
        "SELECT w.id, w.name, p.methodM, p.methodC, p.methodE, p.methodDescription, p.methodCode, p.amountA, "
        "p.amountB FROM prtrs p, prtr_wastes w WHERE p.prtrMethod_id=%1 AND p.prtrWaste_id=w.id AND "
        "p.dateFrom between date('%2') AND date('%3') AND p.dateTo between date('%2') AND date('%3')";

// The transfers of one kind by the date of their management; the
// managements of record templates are not transfers of their own.
const char *const TransferColumns =
        "SELECT iwm.weight, t.fieldA, t.fieldB, t.fieldC, t.code, t.description, o.name AS oName, "
        "o.street as oStreet, o.postalCode AS oCode, o.city as oCity, n.name AS nName, n.street AS nStreet, "
        "n.localeNumberA as nLocaleNumberA, n.localeNumberB as nLocaleNumberB, n.postalCode AS nCode, "
        "n.city AS nCity ";
// The statement reads the transfers and finds each one's management
// ("CROSS JOIN" keeps that order), so that its cost follows the transfers,
// not every management of the period.
const char *const Transfers =
        "from industrial_waste_management_transfers t "
        "CROSS JOIN industrial_waste_managements iwm ON iwm.id=t.industrialWasteManagement_id "
        "JOIN industrial_wastes iw ON iw.id=iwm.industrialWaste_id AND ifnull(iw.template,0)=0 ";
// Here %1 is the kind of transfer and %2 and %3 are the ends of the period, both included. The
// LEFT JOINs keep a transfer that has no matching owner or installation, with NULL in those
// columns. The two ids settle the order of transfers managed on the same date.
const char *const TransferParties =
        "LEFT JOIN owners o ON t.owner=o.id LEFT JOIN neutralization_installations n ON t.neutralization=n.id "
        "WHERE t.fieldA=%1 AND iwm.date BETWEEN date('%2') AND date('%3') ORDER BY iwm.date, iwm.id, t.id";

} // namespace

QString PRTR::name() const
{
    return QStringLiteral("Raport PRTR");
}

int PRTR::orientation() const
{
    return 0;
}

Document::FormGroups PRTR::formGroups() const
{
    return WasteForm::Period;
}

void PRTR::prtrFormTitle(PageContent &page) const
{
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   text("FORMULARZ SPRAWOZDANIA DO TWORZENIA KRAJOWEGO REJESTRU UWALNIANIA I "
                        "TRANSFERU ZANIECZYSZCZEŃ"));
}

// Closes its own table and then writes the headings II and II.A, so the identification rows have
// to come next; pageBody opens the table for them.
void PRTR::reportingPersonSection(PageContent &page, const QVariant &year, const QVariant &name,
                                  const QVariant &phone, const QVariant &email) const
{
    const auto line = [&page](const char *label, const QVariant &value) {
        page.beginRow();
        page.cell(TableCell(), text(label));
        page.valueCell(TableCell(), value);
        page.endRow();
    };
    page.paragraph(Paragraph().heading(2), filledIn(text("I. Sprawozdanie za rok %1"), year));
    page.paragraph(Paragraph().heading(3), text("I.A. Dane osoby sporządzającej sprawozdanie"));
    page.beginTable(0);
    line("Imię i nazwisko:", name);
    line("Numer telefonu kontaktowego:", phone);
    line("Adres e-mail:", email);
    page.endTable();
    page.paragraph(Paragraph().heading(2), text("II. Identyfikacja zakładu"));
    page.paragraph(Paragraph().heading(3), text("II.A. Lokalizacja i profil działalności zakładu"));
}

// Needs a table that the caller has opened. The widths 40 and 60 make up 100, and coordinatesTable
// uses the same 40 for its first column.
void PRTR::identificationRow(PageContent &page, const QString &label, const QVariant &value) const
{
    page.beginRow();
    page.cell(TableCell().width(40), label);
    page.valueCell(TableCell().width(60), value);
    page.endRow();
}

void PRTR::coordinatesTable(PageContent &page, const QVariant &longitude, const QVariant &latitude) const
{
    const TableCell third = TableCell().width(30);
    page.beginTable();
    page.beginRow();
    // This cell covers both rows, which is why the second row adds only two cells. The widths are
    // 40, 30 and 30.
    page.cell(TableCell().rowSpan(2).width(40), text("Współrzędne geograficzne lokalizacji"));
    page.cell(third, text("długość geograficzna"));
    page.valueCell(third, longitude);
    page.endRow();
    page.beginRow();
    page.cell(third, text("szerokość geograficzna"));
    page.valueCell(third, latitude);
    page.endRow();
    page.endTable();
}

// The table stays open: pageBody adds the activity row, whose five cells match the five heads, and
// releaseSectionHead closes it.
void PRTR::activityTableHead(PageContent &page) const
{
    page.paragraph(Paragraph(), QString());
    page.paragraph(Paragraph().heading(3),
                   text("II.B. Informacje dotyczące prowadzonych w zakładzie rodzajów działalności (zgodnie z "
                        "załącznikiem nr I do rozporządzenia 166/2006)"));
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().width(10), text("Liczba porządkowa"));
    page.cell(TableCell().width(25),
              text("Kod działalności zgodnie z załącznikiem nr I do rozporządzenia 166/2006"));
    page.cell(TableCell().width(25), text("Kod działalności IPPC"));
    page.cell(TableCell().width(25),
              text("Nazwa rodzaju działalności zgodnie z załącznikiem nr I do rozporządzenia 166/2006"));
    page.cell(TableCell().width(15), text("Liczba instalacji"));
    page.endRow();
}

void PRTR::releaseSectionHead(PageContent &page) const
{
    // Ends the table that activityTableHead opened, so this method has to be called while that
    // table is still open, after its last row.
    page.endTable();
    page.paragraph(Paragraph(), QString());
    page.paragraph(Paragraph().heading(2),
                   text("III. Dane dotyczące uwolnień zanieczyszczeń spowodowanych przez zakład dla "
                        "każdego zanieczyszczenia przekraczającego wartość progową (zgodnie z załącznikiem nr II do "
                        "rozporządzenia 166/2006)"));
}

// Writes the heading and three head rows, then leaves the table open for pollutantRows. The cells
// spanning two rows fill the second and third head rows together, so the third row holds only the
// code and description cells.
void PRTR::pollutantTableHead(PageContent &page, const Paragraph &look, const QString &heading,
                              const QString &methodCaption, const QString &amountCaption) const
{
    const TableCell tall = TableCell().width(20).rowSpan(2);
    const TableCell amount = TableCell().width(12).rowSpan(2);
    const TableCell method = TableCell().width(8);
    page.paragraph(look, heading);
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell(), text("zanieczyszczenie"));
    page.valueCell(TableCell().colSpan(4), methodCaption);
    // Spans from TotalAmount to the last column, the amounts T and A. With the 1 and 4 columns
    // before it that makes the seven cells of a row in pollutantRows.
    page.valueCell(TableCell().colSpan(PollutantColumnCount - TotalAmount), amountCaption);
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(tall, text("nr zanieczyszczenia zgodnie z załącznikiem nr II do rozporządzenia 166/2006"));
    page.cell(tall, text("nazwa zanieczyszczenia zgodnie z załącznikiem nr II do rozporządzenia 166/2006"));
    page.cell(tall, text("sposób pozyskania informacji\nM - pomiar\nC - obliczenie\nE - oszacowanie"));
    // Both ends count, hence the + 1: the cell stands over the code and the description.
    page.cell(TableCell().colSpan(MethodDescription - MethodCode + 1),
              text("zastosowana metoda pomiaru lub obliczenia"));
    page.cell(amount, text("T - łączna ilość"));
    page.cell(amount,
              text("A - ilość zanieczyszczenia transferowanego przypadkowo, zawierająca się w łącznej ilości"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(method, text("kod"));
    page.cell(method, text("opis"));
    page.endRow();
}

namespace {

// The cells of a transfer table's head that every transfer table has, the
// tall ones of the width: the process, the mass and the source of the
// mass over both head rows, the method over its code and description.
void transferHeadCells(PageContent &page, int width)
{
    // The width goes to the three tall cells only; the two method columns get theirs from the
    // cells the callers write in the next row. Within the country that is three times 20 and twice
    // 20, or 100; for other countries 45 and 16 here, then 10, 14 and 15, again 100.
    const TableCell tall = TableCell().width(width).rowSpan(2);
    page.cell(tall, text("Proces zagospodarowania odpadów\nR - odzysk\nD - unieszkodliwianie"));
    page.cell(tall, text("Masa transferowanych odpadów [Mg/rok]"));
    page.cell(tall, text("Sposób pozyskania informacji o masie transferowanych odpadów\nM - pomiar\n"
                         "C - obliczenie"));
    page.cell(TableCell().colSpan(PRTR::TransferMethodDescription - PRTR::TransferMethodCode + 1),
              text("Zastosowana metoda pomiaru lub obliczenia masy transferowanych odpadów"));
}

} // namespace

// Serves sections V.A and V.C, which differ in the title alone and have rows of five cells. The
// table stays open for wasteTransferRows.
void PRTR::wasteTransferTableHead(PageContent &page, const QString &title) const
{
    const TableCell method = TableCell().width(20);
    page.paragraph(Paragraph().heading(3), title);
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    transferHeadCells(page, 20);
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(method, text("kod"));
    page.cell(method, text("opis"));
    page.endRow();
}

// Has eight columns: the five shared ones, then the recoverer's name and address and the
// installation. The matching cells are added in wasteTransferRows for kind 1 only, so the two have
// to change together.
void PRTR::foreignTransferTableHead(PageContent &page) const
{
    const TableCell method = TableCell().width(8);
    page.paragraph(Paragraph().heading(3), text("V.B. Transfer odpadów niebezpiecznych do innych krajów"));
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    transferHeadCells(page, 15);
    // Covers the columns from RecovererName up to Installation but not Installation itself, so
    // there is no + 1: these are the name and the address.
    page.cell(TableCell().colSpan(Installation - RecovererName),
              text("Posiadacz odpadów dokonujący odzysku/unieszkodliwiania"));
    page.cell(TableCell().width(15).rowSpan(2), text("Nazwa i adres instalacji do odzysku/unieszkodliwiania"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(method, text("kod"));
    page.cell(method, text("opis"));
    page.cell(TableCell().width(10), text("nazwa"));
    page.cell(TableCell().width(14), text("adres"));
    page.endRow();
}

// Left open like the other heads. The caller closes it at once, so the section is printed with its
// head and no rows.
void PRTR::confidentialityTableHead(PageContent &page) const
{
    const TableCell wide = TableCell().width(45);
    page.paragraph(Paragraph().heading(2), text("VI. Poufność danych"));
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().width(10), text("Lp."));
    page.cell(wide, text("Rodzaj informacji traktowanej jako poufna"));
    page.cell(wide, text("Przyczyna nieujawnienia informacji"));
    page.endRow();
}

void PRTR::operatorSignature(PageContent &page) const
{
    const Paragraph centred = Paragraph().align(Paragraph::Align::Center);
    page.paragraph(Paragraph(), QString());
    page.paragraph(centred, text("Prowadzący instalację"));
    // The empty paragraphs leave room to sign above the dotted line.
    for (int line = 0; line < 3; ++line)
        page.paragraph(Paragraph(), QString());
    page.paragraph(centred, QString(29, QLatin1Char('.')));
    page.paragraph(centred, text("(data, podpis i pieczęć)"));
}

// Adds the rows of one release method to the table that pollutantTableHead opened. A failed query
// adds none, and the caller still closes the table.
void PRTR::pollutantRows(PageContent &page, int method, const QDate &from, const QDate &to) const
{
    QSqlQuery releases;
    releases.setForwardOnly(true);
    if (!Sql::exec(releases, filledIn(QLatin1String(Releases), method, isoDate(from), isoDate(to))))
        return;
    while (Sql::next(releases)) {
        // The letters add up: a release both measured and estimated gives ME, and one with no flag
        // set leaves the cell empty.
        QString source;
        if (releases.value(2).toBool())
            source += QLatin1Char('M');
        if (releases.value(3).toBool())
            source += QLatin1Char('C');
        if (releases.value(4).toBool())
            source += QLatin1Char('E');
        // The cells follow the head's columns, not the SELECT's: position 6, the method's code,
        // comes before position 5, its description.
        page.plainRow({releases.value(0), releases.value(1), source, releases.value(6), releases.value(5),
                       quantityText(releases.value(7), true), quantityText(releases.value(8), true)});
        // Offered after each row, as the first sheet may fill up partway through a long table.
        page.offerStart();
    }
}

// Kind is matched with fieldA: 0 for hazardous waste moved within the country, 1 for hazardous
// waste sent to other countries, 2 for other waste. It has to agree with the head that the caller
// has just opened.
void PRTR::wasteTransferRows(PageContent &page, int kind, const QDate &from, const QDate &to) const
{
    QSqlQuery transfers;
    transfers.setForwardOnly(true);
    const QString statement
            = QLatin1String(TransferColumns) + QLatin1String(Transfers) + QLatin1String(TransferParties);
    if (!Sql::exec(transfers, filledIn(statement, kind, isoDate(from), isoDate(to))))
        return;
    // The columns are found by name once for all the rows.
    const QSqlRecord columns = transfers.record();
    // Owners and installations share column names such as name and street, so the statement tells
    // them apart by the prefixes o and n. An unknown name gives -1, so an alias renamed in
    // TransferColumns has to be renamed below as well.
    const auto column = [&columns](const char *name) { return columns.indexOf(QLatin1String(name)); };
    const int fieldB = column("fieldB");
    const int weight = column("weight");
    const int fieldC = column("fieldC");
    const int code = column("code");
    const int description = column("description");
    const int oName = column("oName");
    const int oStreet = column("oStreet");
    const int oCode = column("oCode");
    const int oCity = column("oCity");
    const int nName = column("nName");
    const int nStreet = column("nStreet");
    const int nLocaleNumberA = column("nLocaleNumberA");
    const int nLocaleNumberB = column("nLocaleNumberB");
    const int nCode = column("nCode");
    const int nCity = column("nCity");
    while (Sql::next(transfers)) {
        const auto value = [&transfers](int position) { return transfers.value(position); };
        // A non-zero fieldB prints D and a non-zero fieldC prints C; zero and NULL both read as 0
        // and give R and M. These five cells fit the part of the head that all transfer tables
        // share.
        QVariantList cells{value(fieldB).toInt() != 0 ? QStringLiteral("D") : QStringLiteral("R"),
                           quantityText(value(weight), true),
                           value(fieldC).toInt() != 0 ? QStringLiteral("C") : QStringLiteral("M"), value(code),
                           value(description)};
        // The three further columns exist only in the head of V.B; with these cells the rows of
        // the other kinds would be longer than their heads.
        if (kind == 1) {
            // All values at once, so that a "%2" in a name stays as it is.
            cells << value(oName).toString()
                  << QStringLiteral("%1, %2 %3").arg(valueText(value(oStreet)), valueText(value(oCode)), valueText(value(oCity)))
                  << QStringLiteral("%1, %2 %3, %4 %5")
                             .arg(valueText(value(nName)), valueText(value(nStreet)),
                                  HouseNumber::join(valueText(value(nLocaleNumberA)), valueText(value(nLocaleNumberB))),
                                  valueText(value(nCode)), valueText(value(nCity)));
        }
        page.plainRow(cells);
        page.offerStart();
    }
}

// The function handed to typed keeps its own copy of values and works on a new PRTR, so it refers
// neither to this object nor to the caller's hash and can run after both are gone.
PageEntries PRTR::entries(const Values &values)
{
    // Made when it is asked for (first as the list gives it, where its
    // first sheet is waited for), by a document of its own.
    PageEntries pages = PageEntries::typed([values](const QByteArray &) { return PRTR().pageBody(values); });
    // The report is a single page that depends on values alone, so its entry carries no data and
    // the function ignores the argument it is given.
    pages.appendKept(QStringLiteral("Dokument"), QByteArray());
    return pages;
}

Kestrion::ReportContent PRTR::pageBody(const Values &values) const
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);

    const QSqlRecord facility = Document::company();
    const auto field = [&facility](const char *column) { return facility.value(QLatin1String(column)); };
    PageContent page;
    const auto row = [this, &page](const char *label, const QVariant &value) {
        identificationRow(page, QString::fromUtf8(label), value);
    };

    prtrFormTitle(page);
    reportingPersonSection(page, from.year(),
                           QStringLiteral("%1 %2").arg(valueText(field("personFirstName")),
                                                       valueText(field("personSecondName"))),
                           field("personPhone"), field("personEmail"));
    // The row helper writes into whichever table is open, so each group of rows needs its own
    // beginTable and endTable. The coordinates come between two groups because coordinatesTable
    // opens and closes a table of its own.
    page.beginTable();
    row("Prowadzący instalację", field("prtrOwner"));
    row("Ulica", field("prtrStreet"));
    row("Numer", field("prtrNumber"));
    row("Miejscowość", field("prtrCity"));
    row("Kod pocztowy", field("prtrPostalCode"));
    row("Poczta", field("prtrPostal"));
    row("Nazwa spółki matki", field("prtrCompanyName"));
    page.endTable();
    page.paragraph(Paragraph(), QString());
    page.beginTable();
    row("Zakład", field("baseName"));
    row("REGON", field("baseRegon"));
    row("Ulica", field("baseStreet"));
    row("Numer", HouseNumber::join(valueText(field("baseLocaleNumberA")), valueText(field("baseLocaleNumberB"))));
    row("Miejscowość", field("baseCity"));
    row("Kod pocztowy", field("baseCode"));
    row("Poczta", QString());
    row("Województwo", field("baseProvince"));
    row("Powiat", field("baseDistrict"));
    row("Gmina", field("baseCommune"));
    page.endTable();
    coordinatesTable(page, field("prtrCoordinates"), QString());
    page.beginTable();
    row("Obszar dorzecza", field("prtrRiver"));
    row("Kod NACE", field("prtrNace"));
    row("Główny rodzaj działalności gospodarczej", field("prtrActivity"));
    row("Wielkość produkcji", field("prtrProductionWeight"));
    row("Adres strony internetowej zawierającej informacje dotyczące zakładu", field("prtrWebPage"));
    row("Służbowy numer telefonu", field("basePhone"));
    row("Służbowy numer faksu", field("baseFax"));
    row("Służbowy adres e-mail", QString());
    page.endTable();
    activityTableHead(page);
    // The company's record holds one activity, so its number is fixed at 1.
    page.plainRow({1, field("prtrCode"), field("prtrIppc"), field("prtrName"), field("prtrInstallationsCount")});
    releaseSectionHead(page);

    // Before each table's rows are read the page so far is offered as the
    // start of the page: the sections before the transfers commonly fill
    // the first sheet, which is then shown before the transfers are read.
    for (const ReleaseMethod &method : ReleaseMethods) {
        // Each method goes through the same steps: head, offer, rows, end of the table. The head
        // has to come before the offer, so that an early view already shows the heading of the
        // table being filled.
        pollutantTableHead(page, Paragraph().heading(method.headingLevel), text(method.heading),
                           text(method.methodCaption), text(method.amountCaption));
        page.offerStartHere();
        pollutantRows(page, method.id, from, to);
        page.endTable();
        page.paragraph(Paragraph(), QString());
    }

    page.paragraph(Paragraph().heading(2),
                   text("V. Transfer odpadów poza miejsce wytwarzania dla zakładu przekraczającego wartość "
                        "progową (zgodnie z art. 5 rozporządzenia 166/2006)"));
    wasteTransferTableHead(page, text("V.A. Transfer odpadów niebezpiecznych w granicach kraju"));
    page.offerStartHere();
    // The kinds 0, 1 and 2 follow the sections V.A, V.B and V.C. Rows of kind 1 have eight cells
    // and fit only the head from foreignTransferTableHead; those of the other two have five.
    wasteTransferRows(page, 0, from, to);
    page.endTable();
    page.paragraph(Paragraph(), QString());
    foreignTransferTableHead(page);
    page.offerStartHere();
    wasteTransferRows(page, 1, from, to);
    page.endTable();
    page.paragraph(Paragraph(), QString());
    wasteTransferTableHead(page, text("V.C. Transfer odpadów innych niż niebezpieczne"));
    page.offerStartHere();
    wasteTransferRows(page, 2, from, to);
    page.endTable();
    page.paragraph(Paragraph(), QString());
    confidentialityTableHead(page);
    page.endTable();
    page.paragraph(Paragraph(), QString());
    operatorSignature(page);
    return page.takeBody();
}
