/*
 * Checks a report by reading back what it writes: its markup is parsed into tables, and the texts,
 * widths and spans of their cells are compared, so the expectations hold plain text and not
 * escaped markup. Some tests call one writer of the report through written(); others fill the
 * database with SQL and take the whole page from prepare() through page(), and one exports a PDF
 * and searches its text. The database and the fixed date are renewed before a test and dropped
 * after it, so no records pass from one test to the next. Markers and titles pick the table
 * wanted, since labels recur between tables.
 */
#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "externalreports/PRTR.h"
#include "frame/SourceText.h"
#include "testing/PlainRows.h"

#include "PageEntries.h"
#include "PageContent.h"
#include "Paragraph.h"

#include "FixedToday.h"
#include "Session.h"
#include "ToolOutput.h"
#include "UserSettings.h"
#include "WrittenMarkup.h"

#include "DocumentPagePrint.h"
#include "MarkupCells.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QTemporaryDir>

namespace {

// The dates go in as given, without a check: releases() also passes them reversed and invalid, and
// the report has to cope with both.
Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

// Both days belong to the period: transfers() puts managements on them and expects their rows,
// while a management of 2025-01-01 must not appear.
const QDate YearStart(2024, 1, 1);
const QDate YearEnd(2024, 12, 31);

// The one page of the report for the period.
QString page(const QDate &from, const QDate &to)
{
    const Document::PageList pages = PRTR().prepare(periodOf(from, to));
    // Another number of pages or another caption gives an empty text, so the comparisons that look
    // for a row or a heading in it fail instead of reading past the list.
    if (pages.size() != 1 || pages.first().first != QLatin1String("Dokument"))
        return QString();
    return pages.first().second;
}

// The value of the first identification row of the label in the tables from
// the first after the marker: a row of the label 40 % wide and its value 60 %.
QString identification(const QString &markup, const QString &marker, const QString &label)
{
    // The texts in brackets tell a missing marker or row from an empty value. A test that expects
    // an empty QString therefore also proves that the row is there.
    const int from = markup.indexOf(marker);
    if (from < 0)
        return QStringLiteral("(no marker)");
    // The search for "<table" begins at the start of the marker, so a marker that itself ends in
    // "<table>", as FacilityTable does, selects that very table and not the one after it.
    for (const MarkupCells::Table &table :
         MarkupCells::tables(markup.mid(markup.indexOf(QStringLiteral("<table"), from)))) {
        for (const MarkupCells::Row &row : table) {
            // The widths are compared first: they make sure that the row has exactly two cells
            // before these are read, and they pass over rows of other tables, such as the 40, 30,
            // 30 of the coordinates.
            if (MarkupCells::widths(row) == QList<int>({40, 60}) && row.cells.at(0).text == label)
                return row.cells.at(1).text;
        }
    }
    return QStringLiteral("(no row)");
}

// The texts of the rows of the first table of the markup.
QList<QStringList> firstTable(const QString &markup)
{
    // With no table in the markup, value(0) gives an empty one, and the comparison fails without a
    // crash.
    return MarkupCells::texts(MarkupCells::tables(markup).value(0));
}

// Markers just before the facility table and the table of further data.
const QString FacilityTable = QStringLiteral("</table><p font-size='8'></p><table>");
// This is a label in the second row of the coordinates table. The next "<table" after it is thus
// the table of further data.
const QString FurtherTable = QString::fromUtf8("szerokość geograficzna");

// Beginnings of the section titles, kept as UTF-8 and passed through text() where they are used.
// They are long enough to find a heading, and the rows of its table are then read from the table
// that follows.
const char *const AirTitle = "III.A. Uwolnienia do powietrza";
const char *const WaterTitle = "III.B. Uwolnienia do wody";
const char *const SoilTitle = "III.C. Uwolnienia do gleby";
const char *const SewageTitle = "IV. Transfer";
const char *const DomesticTitle = "V.A. Transfer";
const char *const ForeignTitle = "V.B. Transfer";
const char *const OtherTitle = "V.C. Transfer";

// The markup of what one of the page's writers writes, its last table
// ended where it leaves it open.
QString written(const WrittenMarkup::Writer &write, bool leftOpen = false)
{
    // The writers of table heads leave the table open for the rows that come after them. Ending it
    // here gives a complete table that MarkupCells can read; a writer that ends its own table must
    // be called without leftOpen.
    return leftOpen ? WrittenMarkup::of([&write](PageContent &page) {
        write(page);
        page.endTable();
    })
                    : WrittenMarkup::of(write);
}

// The paragraph of the markup that holds the text, with its attributes:
// "<p …>text</p>".
QString paragraphOf(const QString &markup, const QString &text)
{
    // The text has to fill the paragraph from the end of its opening tag to "</p>", so a longer
    // paragraph that merely contains it is not found. The text is compared as markup, hence it
    // must hold no characters that would be escaped.
    const qsizetype at = markup.indexOf(QLatin1Char('>') + text + QStringLiteral("</p>"));
    if (at < 0)
        return QStringLiteral("(no paragraph)");
    const qsizetype start = markup.lastIndexOf(QStringLiteral("<p"), at);
    // The end of the opening tag is at, so the length is counted from start over the ">", the text
    // and the four characters of "</p>". For "<p a>Hi</p>" start is 0 and at is 4, which gives 4 +
    // 1 + 2 + 4 = 11, the whole paragraph.
    return markup.mid(start, at + 1 + text.size() + 4 - start);
}

// A register entry (or a record template) with one management of the date.
QStringList management(int id, const char *date, int template_ = 0, const char *weight = "2.5")
{
    // Entry and management get the same id, so the id given here is also the managementId for
    // transfer(). The weight is put in as SQL and not as a number, which lets a test write NULL
    // for a mass that is not known.
    return {QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, template) VALUES (%1, 914, %2)")
                    .arg(id)
                    .arg(template_),
            QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, date, weight) "
                           "VALUES (%1, %1, '%2', %3)")
                    .arg(id)
                    .arg(QLatin1String(date), QLatin1String(weight))};
}

// A transfer of the management: kind, process, mass source, code and description.
QString transfer(int managementId, int kind, const char *process, const char *source, const char *code,
                 const char *description, const char *owner = "NULL", const char *installation = "NULL")
{
    // Process, source, owner and installation stand without quotes, so that "NULL" becomes a real
    // null; code and description stand in quotes, and an apostrophe in them would have to be
    // doubled. The texts are filled in by one call of arg(), so a percent sign in one of them is
    // not taken for the place of the next.
    return QStringLiteral("INSERT INTO industrial_waste_management_transfers (industrialWasteManagement_id, "
                          "fieldA, fieldB, fieldC, code, description, owner, neutralization) "
                          "VALUES (%1, %2, %3, %4, '%5', '%6', %7, %8)")
            .arg(managementId)
            .arg(kind)
            .arg(QLatin1String(process), QLatin1String(source), QString::fromUtf8(code),
                 QString::fromUtf8(description), QLatin1String(owner), QLatin1String(installation));
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each of them and
// each of their data rows. A slot whose name ends in _data only supplies the rows for the test of
// that name.
class tst_PRTR : public QObject
{
    Q_OBJECT

private slots:
    // A check that fails here keeps the test itself from running, so no test works on a database
    // that could not be renewed.
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        // The clock stands in 2025 while the records are mostly of 2024. A year taken from the
        // clock by mistake is therefore noticed, and a period without dates has a known year.
        m_today.reset(new FixedToday(QDate(2025, 3, 31)));
        // The same name is used by listedInTheArchiveGroups() when it writes a setting; the two
        // have to agree for the setting to count.
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    // Runs after a failed test too, so the fixed date and the database never reach the next one.
    // They are dropped in the reverse order of init().
    void cleanup()
    {
        m_today.reset();
        m_database.reset();
    }

    // The writers are called directly here, without records, so their texts, escaping and widths
    // are checked apart from any query.
    void fixedParts()
    {
        PRTR document;
        QCOMPARE(document.name(), QStringLiteral("Raport PRTR"));
        QCOMPARE(document.orientation(), 0);
        QCOMPARE(document.formGroups(), Document::FormGroups(WasteForm::Period));
        const QString title = text("FORMULARZ SPRAWOZDANIA DO TWORZENIA KRAJOWEGO REJESTRU UWALNIANIA I "
                                   "TRANSFERU ZANIECZYSZCZEŃ");
        // The title is the heading of the first level, centred.
        const QString titleParagraph
                = paragraphOf(written([&document](PageContent &page) { document.prtrFormTitle(page); }), title);
        // The attributes are looked for one by one, which leaves their order in the tag free.
        for (const char *attribute : {"align='center'", "font-size='11'", "bold='1'"})
            QVERIFY2(titleParagraph.contains(QLatin1String(attribute)), qPrintable(titleParagraph));
        const QString person = written([&document](PageContent &page) {
            // The telephone is a null value: its row must still be written, with an empty second
            // cell.
            document.reportingPersonSection(page, 2024, text("Jan <K> & S"), QVariant(), text("a@b.pl"));
        });
        // The order of the parts is checked here, and the next check that nothing follows the last
        // heading: the section has to end just before the table of the location.
        QVERIFY2(ToolOutput::inOrder(person, {text(">I. Sprawozdanie za rok 2024</p>"),
                                              text(">I.A. Dane osoby sporządzającej sprawozdanie</p><table border='0'>"),
                                              text("</table><p"), text(">II. Identyfikacja zakładu</p><p"),
                                              text(">II.A. Lokalizacja i profil działalności zakładu</p>")}),
                 qPrintable(person));
        QVERIFY(person.endsWith(text(">II.A. Lokalizacja i profil działalności zakładu</p>")));
        // The name comes back as it was given, "<K> & S" included. That works only if the writer
        // escaped it, as a raw "<K>" would be read as a tag.
        QCOMPARE(firstTable(person),
                 QList<QStringList>({{text("Imię i nazwisko:"), text("Jan <K> & S")},
                                     {text("Numer telefonu kontaktowego:"), QString()},
                                     {text("Adres e-mail:"), text("a@b.pl")}}));
        // Table 0 and row 0 are taken with value(), so a writer that writes nothing leads to an
        // empty row and a failed comparison, not to a crash.
        const MarkupCells::Row street
                = MarkupCells::tables(WrittenMarkup::of(
                                              [&document](PageContent &page) {
                                                  document.identificationRow(page, QStringLiteral("Ulica"),
                                                                             text("Długa <1>"));
                                              },
                                              true))
                          .value(0)
                          .value(0);
        QCOMPARE(MarkupCells::texts(street), QStringList({text("Ulica"), text("Długa <1>")}));
        QCOMPARE(MarkupCells::widths(street), QList<int>({40, 60}));
        const MarkupCells::Table coordinates = MarkupCells::tables(written([&document](PageContent &page) {
                                                   document.coordinatesTable(page, text("50°52'N 20°37'E"),
                                                                             QString());
                                               })).value(0);
        QCOMPARE(MarkupCells::texts(coordinates),
                 QList<QStringList>({{text("Współrzędne geograficzne lokalizacji"), text("długość geograficzna"),
                                      text("50°52'N 20°37'E")},
                                     {text("szerokość geograficzna"), QString()}}));
        // The first cell reaches over both rows. The second row therefore has two cells of its
        // own, 30 and 30, which lie under the last two of the first row's 40, 30 and 30.
        QCOMPARE(coordinates.at(0).cells.at(0).rowSpan, 2);
        QCOMPARE(MarkupCells::widths(coordinates.at(0)), QList<int>({40, 30, 30}));
        QCOMPARE(MarkupCells::widths(coordinates.at(1)), QList<int>({30, 30}));
    }

    // The heads of the tables, every row of them marked as the head, the
    // columns of their rows by name.
    void tableHeads()
    {
        // The expected spans are given by the report's column enumerations where it has them, so
        // the heads are tied to the same columns as the data rows below them.
        PRTR document;
        const QString air = written(
                [&document](PageContent &page) {
                    document.pollutantTableHead(
                            page, Paragraph().heading(3), text(AirTitle),
                            text("metoda pozyskania informacji o ilości zanieczyszczenia uwalnianego do powietrza"),
                            text("ilość uwalnianego zanieczyszczenia [kg/rok]"));
                },
                true);
        // The table must follow its title at once, with no spacing paragraph between.
        QVERIFY(air.contains(text(AirTitle) + QStringLiteral("</p><table>")));
        const MarkupCells::Table pollutants = MarkupCells::tables(air).value(0);
        QCOMPARE(MarkupCells::texts(pollutants),
                 QList<QStringList>(
                         {{text("zanieczyszczenie"),
                           text("metoda pozyskania informacji o ilości zanieczyszczenia uwalnianego do powietrza"),
                           text("ilość uwalnianego zanieczyszczenia [kg/rok]")},
                          {text("nr zanieczyszczenia zgodnie z załącznikiem nr II do rozporządzenia 166/2006"),
                           text("nazwa zanieczyszczenia zgodnie z załącznikiem nr II do rozporządzenia 166/2006"),
                           text("sposób pozyskania informacji\nM - pomiar\nC - obliczenie\nE - oszacowanie"),
                           text("zastosowana metoda pomiaru lub obliczenia"), text("T - łączna ilość"),
                           text("A - ilość zanieczyszczenia transferowanego przypadkowo, zawierająca się w łącznej "
                                "ilości")},
                          {text("kod"), text("opis")}}));
        QCOMPARE(pollutants.at(0).cells.at(1).colSpan, 4);
        QCOMPARE(pollutants.at(0).cells.at(2).colSpan, PRTR::PollutantColumnCount - PRTR::TotalAmount);
        // The cell read as 0 spans two columns, and their widths stand in the row below. Together
        // they fill the page: 20 + 20 + 20 + 8 + 8 + 12 + 12 = 100. A change to one width has to
        // be made up for in another.
        QCOMPARE(MarkupCells::widths(pollutants.at(1)), QList<int>({20, 20, 20, 0, 12, 12}));
        QCOMPARE(pollutants.at(1).cells.at(PRTR::MethodCode).colSpan, 2);
        QCOMPARE(MarkupCells::widths(pollutants.at(2)), QList<int>({8, 8}));

        const QStringList transferHead{
                text("Proces zagospodarowania odpadów\nR - odzysk\nD - unieszkodliwianie"),
                text("Masa transferowanych odpadów [Mg/rok]"),
                text("Sposób pozyskania informacji o masie transferowanych odpadów\nM - pomiar\nC - obliczenie"),
                text("Zastosowana metoda pomiaru lub obliczenia masy transferowanych odpadów")};
        // The title is a parameter of this head, as more than one section uses it, and the "<b>"
        // in it shows that it is escaped like any value.
        const QString domestic = written(
                [&document](PageContent &page) { document.wasteTransferTableHead(page, text("V.A. Transfer <b>")); },
                true);
        QVERIFY(domestic.contains(text(">V.A. Transfer &lt;b&gt;</p><table>")));
        const MarkupCells::Table transfers = MarkupCells::tables(domestic).value(0);
        QCOMPARE(MarkupCells::texts(transfers), QList<QStringList>({transferHead, {text("kod"), text("opis")}}));
        // Here too the 0 is the cell over two columns, 20 and 20 in the next row, and the five
        // columns add up to 100.
        QCOMPARE(MarkupCells::widths(transfers.at(0)), QList<int>({20, 20, 20, 0}));
        QCOMPARE(transfers.at(0).cells.at(PRTR::TransferMethodCode).colSpan,
                 PRTR::TransferMethodDescription - PRTR::TransferMethodCode + 1);
        QCOMPARE(MarkupCells::widths(transfers.at(1)), QList<int>({20, 20}));

        const QString foreignHead
                = written([&document](PageContent &page) { document.foreignTransferTableHead(page); }, true);
        QVERIFY(foreignHead.contains(text(">V.B. Transfer odpadów niebezpiecznych do innych krajów</p><table>")));
        const MarkupCells::Table foreign = MarkupCells::tables(foreignHead).value(0);
        QCOMPARE(MarkupCells::texts(foreign),
                 QList<QStringList>(
                         {transferHead
                                  + QStringList({text("Posiadacz odpadów dokonujący odzysku/unieszkodliwiania"),
                                                 text("Nazwa i adres instalacji do odzysku/unieszkodliwiania")}),
                          {text("kod"), text("opis"), text("nazwa"), text("adres")}}));
        // Two cells span a pair of columns each: 8 and 8 for the method, 10 and 14 for the name
        // and address. With the four cells of 15 this makes 60 + 16 + 24 = 100 over eight columns.
        QCOMPARE(MarkupCells::widths(foreign.at(0)), QList<int>({15, 15, 15, 0, 0, 15}));
        QCOMPARE(foreign.at(0).cells.at(4).colSpan, PRTR::Installation - PRTR::RecovererName);
        QCOMPARE(MarkupCells::widths(foreign.at(1)), QList<int>({8, 8, 10, 14}));

        const QString confidentiality
                = written([&document](PageContent &page) { document.confidentialityTableHead(page); }, true);
        QVERIFY(confidentiality.contains(text(">VI. Poufność danych</p><table>")));
        const MarkupCells::Table secrets = MarkupCells::tables(confidentiality).value(0);
        QCOMPARE(MarkupCells::texts(secrets),
                 QList<QStringList>({{text("Lp."), text("Rodzaj informacji traktowanej jako poufna"),
                                      text("Przyczyna nieujawnienia informacji")}}));
        QCOMPARE(MarkupCells::widths(secrets.at(0)), QList<int>({10, 45, 45}));

        const QString activity = written([&document](PageContent &page) { document.activityTableHead(page); }, true);
        // This head brings its own spacing paragraph before the title, so a caller need not add
        // one.
        QVERIFY(activity.startsWith(QStringLiteral("<p font-size='8'></p><p")));
        QVERIFY(activity.contains(text(">II.B. Informacje dotyczące prowadzonych w zakładzie rodzajów "
                                       "działalności (zgodnie z załącznikiem nr I do rozporządzenia 166/2006)</p>"
                                       "<table>")));
        const MarkupCells::Table activities = MarkupCells::tables(activity).value(0);
        QCOMPARE(MarkupCells::widths(activities.value(0)), QList<int>({10, 25, 25, 25, 15}));
        QCOMPARE(activities.value(0).cells.value(0).text, text("Liczba porządkowa"));

        // Every row of each head is marked: it heads every sheet.
        for (const MarkupCells::Table &table : {pollutants, transfers, foreign, secrets, activities}) {
            for (const MarkupCells::Row &row : table)
                QVERIFY(row.head);
        }
    }

    // Checks the closing signature and the step from one open table to the next section.
    void signatureAndSections()
    {
        PRTR document;
        const QString signature = written([&document](PageContent &page) { document.operatorSignature(page); });
        QVERIFY2(signature.startsWith(QStringLiteral("<p font-size='8'></p><p")), qPrintable(signature));
        // The empty paragraphs between the name and the dotted line are the room for signing, so
        // their number is fixed by the test.
        QVERIFY(ToolOutput::inOrder(signature, {text(">Prowadzący instalację</p><p font-size='8'></p>"
                                                     "<p font-size='8'></p><p font-size='8'></p><p"),
                                                QStringLiteral(">.............................</p><p"),
                                                text(">(data, podpis i pieczęć)</p>")}));
        QVERIFY(signature.endsWith(text(">(data, podpis i pieczęć)</p>")));
        for (const QString &line : {text("Prowadzący instalację"), QStringLiteral("............................."),
                                     text("(data, podpis i pieczęć)")})
            QVERIFY(paragraphOf(signature, line).contains(QStringLiteral("align='center'")));
        // The section head ends the table that is open when it is called. Hence a table is begun
        // first, and the markup starts with its empty "<table></table>"; a caller must not end the
        // table itself.
        const QString sections = WrittenMarkup::of([&document](PageContent &page) {
            page.beginTable();
            document.releaseSectionHead(page);
        });
        QVERIFY2(sections.startsWith(QStringLiteral("<table></table><p font-size='8'></p><p")), qPrintable(sections));
        QVERIFY(sections.contains(QStringLiteral(">III. Dane")));
    }

    // With no row in users the report must still be complete: each section has its heading and the
    // labelled rows are there with empty values.
    void noFacility()
    {
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM users")}));
        const QString markup = page(YearStart, YearEnd);
        QVERIFY(markup.contains(text(">I. Sprawozdanie za rok 2024</p>")));
        // The name is a single space and not an empty text, even though there is nothing to show.
        QCOMPARE(firstTable(markup).value(0), QStringList({text("Imię i nazwisko:"), text(" ")}));
        // The result has to be an empty text; "(no row)" would mean that the row had been left out
        // together with its value.
        for (const char *label : {"Prowadzący instalację", "Numer", "Zakład", "Gmina", "Wielkość produkcji"})
            QCOMPARE(identification(markup, QStringLiteral("II.A."), text(label)), QString());
        // plainRows() picks rows by their number of cells. With no transfers stored, the one row
        // of five is that of the activity table, which is numbered even when it has nothing else
        // to show. Releases have seven cells and foreign transfers eight.
        QCOMPARE(plainRows(markup, 5), QStringList{QStringLiteral("1||||")});
        QVERIFY(plainRows(markup, 7).isEmpty());
        QVERIFY(plainRows(markup, 8).isEmpty());
        // The ">" in front of "V. Transfer" keeps it from matching inside "IV. Transfer".
        QVERIFY(ToolOutput::inOrder(markup, {text(AirTitle), text(WaterTitle), text(SoilTitle), text(SewageTitle),
                                             text(">V. Transfer"), text(DomesticTitle), text(ForeignTitle),
                                             text(OtherTitle), text(">VI. Poufność danych</p>")}));
        // The confidentiality table holds its head alone; the signature follows.
        QCOMPARE(MarkupCells::tableWith(markup, text("Rodzaj informacji traktowanej jako poufna")).size(), 1);
        // The markup after the title is cut at the first "</table>", so what is left begins with
        // what follows the confidentiality table.
        QVERIFY(markup.section(text(">VI. Poufność danych</p>"), 1)
                        .section(QStringLiteral("</table>"), 1)
                        .startsWith(QStringLiteral("<p font-size='8'></p><p font-size='8'></p>")));
        QVERIFY(markup.endsWith(text(">(data, podpis i pieczęć)</p>")));
    }

    // The values hold "<", "&" and "%1" on purpose: they have to reach the page unchanged, neither
    // read as markup nor taken as a place to fill in.
    void facility()
    {
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO users (id, baseName, baseLocaleNumberA, baseLocaleNumberB, baseStreet, prtrOwner, "
                     "prtrNumber, prtrPostal, prtrCoordinates, prtrProductionWeight, personEmail, basePhone, prtrCode, "
                     "prtrIppc, prtrName, prtrInstallationsCount) VALUES (5, 'Huta <Nord> & Syn', '12', '/3', "
                     "'Długa', 'Operator %1', '7a', 'Kielce 1', '50.87 N, 20.62 E', 12.5, 'a@b.pl', '41 000', "
                     "'2.b', 'IPPC <1>', 'Odlewnia', 3)"),
        }));
        const QString markup = page(YearStart, YearEnd);
        QCOMPARE(firstTable(markup).value(0), QStringList({text("Imię i nazwisko:"), text(" ")}));
        QCOMPARE(identification(markup, QStringLiteral("II.A."), text("Prowadzący instalację")), text("Operator %1"));
        QCOMPARE(identification(markup, QStringLiteral("II.A."), text("Numer")), QStringLiteral("7a"));
        QCOMPARE(identification(markup, QStringLiteral("II.A."), text("Poczta")), text("Kielce 1"));
        // "Numer", "Ulica" and "Poczta" are labels of the operator and of the facility alike. The
        // marker decides which is meant: "Numer" is 7a after "II.A." and 12/3 after FacilityTable.
        QCOMPARE(identification(markup, FacilityTable, text("Zakład")), text("Huta <Nord> & Syn"));
        // The two parts of the number are joined without a separator; the slash comes from the
        // stored '/3'.
        QCOMPARE(identification(markup, FacilityTable, text("Numer")), QStringLiteral("12/3"));
        QCOMPARE(identification(markup, FacilityTable, text("Ulica")), text("Długa"));
        QCOMPARE(identification(markup, FacilityTable, text("Poczta")), QString());
        QCOMPARE(MarkupCells::texts(MarkupCells::tableWith(markup, text("Współrzędne geograficzne"))),
                 QList<QStringList>({{text("Współrzędne geograficzne lokalizacji"), text("długość geograficzna"),
                                      text("50.87 N, 20.62 E")},
                                     {text("szerokość geograficzna"), QString()}}));
        // The production weight has two decimals, 12.5 giving "12,50", whereas the masses of
        // releases and transfers have three.
        QCOMPARE(identification(markup, FurtherTable, text("Wielkość produkcji")), QStringLiteral("12,50"));
        QCOMPARE(identification(markup, FurtherTable, text("Służbowy numer telefonu")),
                 QStringLiteral("41 000"));
        QCOMPARE(identification(markup, FurtherTable, text("Służbowy adres e-mail")), QString());
        QCOMPARE(plainRows(markup, 5), QStringList{text("1|2.b|IPPC <1>|Odlewnia|3")});
    }

    // A release counts when it both begins and ends within the period. The rows of this table test
    // that at its edges, for dates in either order and for none.
    void releases_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("air");
        QTest::addColumn<QStringList>("water");
        // The third field is put together from the three flags: methodM and methodE are 1 and
        // methodC is 0, which gives "ME". The missing amountB leaves the last field empty.
        const QString year = QStringLiteral("1|Metan (CH4)|ME|K1|opis <a> & b|12,500|");
        const QString next = QStringLiteral("2|Tlenek węgla (CO)|C|||1,000|0,250");
        // A stored amount of 0 is written as "0,000" and so stays apart from a missing one, which
        // is empty. With all three flags 0 there is no letter.
        const QString water = QStringLiteral("3|Dwutlenek węgla (CO2)||||0,000|");
        QTest::newRow("2024") << YearStart << YearEnd << QStringLiteral("2024") << QStringList{year}
                              << QStringList{water};
        // The dates are put in order first, so the period runs from 2024-01-01 to 2025-01-10 and
        // the year is that of the earlier day. It now also takes in the release that ends on
        // 2025-01-10.
        QTest::newRow("reversed") << QDate(2025, 1, 10) << YearStart << QStringLiteral("2024")
                                  << QStringList{year, next} << QStringList{water};
        // Without dates the year comes from the clock, 2025 as set in init(), and no release is
        // listed.
        QTest::newRow("no dates") << QDate() << QDate() << QStringLiteral("2025") << QStringList()
                                  << QStringList();
    }

    void releases()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, year);
        QFETCH(QStringList, air);
        QFETCH(QStringList, water);
        // prtrMethod_id decides the section: 1 is air, 2 water and 3 soil. The soil release starts
        // on 2023-12-31, one day before the earliest period tested, so its table stays empty for
        // every data row.
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO prtrs (prtrWaste_id, prtrMethod_id, methodCode, methodDescription, dateFrom, dateTo, "
                     "amountA, amountB, methodM, methodC, methodE) VALUES "
                     "(1, 1, 'K1', 'opis <a> & b', '2024-01-01', '2024-12-31', 12.5, NULL, 1, 0, 1), "
                     "(2, 1, NULL, NULL, '2024-03-01', '2025-01-10', 1, 0.25, NULL, 1, NULL), "
                     "(3, 2, NULL, NULL, '2024-02-01', '2024-02-29', 0, NULL, 0, 0, 0), "
                     "(4, 3, NULL, NULL, '2023-12-31', '2024-06-30', 1, 1, 1, 1, 1)"),
        }));
        const QString markup = page(from, to);
        QVERIFY(markup.contains(QStringLiteral(">I. Sprawozdanie za rok %1</p>").arg(year)));
        QCOMPARE(plainRows(tableAfter(markup, text(AirTitle)), 7), air);
        QCOMPARE(plainRows(tableAfter(markup, text(WaterTitle)), 7), water);
        QCOMPARE(plainRows(tableAfter(markup, text(SoilTitle)), 7), QStringList());
        QCOMPARE(plainRows(tableAfter(markup, text(SewageTitle)), 7), QStringList());
    }

    // Follows transfers from the database to their three tables, with nulls, a zero mass and
    // owners that do not exist.
    void transfers()
    {
        QStringList statements;
        // The managements mark the edges: the last day of the period without a mass, the day after
        // it, a template with a date inside, and the first day with a mass of 0. The third and
        // fourth must not appear.
        statements << management(1, "2024-05-05") << management(2, "2024-12-31", 0, "NULL")
                   << management(3, "2025-01-01") << management(4, "2024-05-05", 1)
                   << management(5, "2024-01-01", 0, "0");
        // The second argument of transfer() picks the table: 0 within the country, 1 abroad, 2 the
        // rest. In the process a null or 0 gives R, while 1 and 5 give D; in the source a null or
        // 0 gives M and 1 gives C.
        statements << text("INSERT INTO owners (id, name, street, postalCode, city) VALUES "
                           "(7, 'Odbiorca <E>', 'Hafenstr. 1', 'D-20095', 'Hamburg')")
                   << text("INSERT INTO neutralization_installations (id, name, street, localeNumberA, localeNumberB, "
                           "postalCode, city) VALUES (3, 'Spalarnia', 'Kai', '12', '3', 'D-20095', 'Hamburg')")
                   << transfer(1, 0, "NULL", "NULL", "K", "waga <b> & c")
                   << transfer(1, 0, "1", "1", "L", "obliczenie")
                   << transfer(1, 2, "0", "0", "", "")
                   << transfer(2, 2, "5", "NULL", "N", "")
                   << transfer(2, 1, "NULL", "NULL", "", "", "99", "98")
                   << transfer(5, 1, "1", "0", "X", "", "7", "3")
                   << transfer(3, 0, "0", "0", "after", "")
                   << transfer(4, 0, "0", "0", "template", "");
        QVERIFY(ModuleDatabase::run(statements));
        const QString markup = page(YearStart, YearEnd);
        QCOMPARE(plainRows(tableAfter(markup, text(DomesticTitle)), 5),
                 (QStringList{text("R|2,500|M|K|waga <b> & c"), QStringLiteral("D|2,500|C|L|obliczenie")}));
        QStringList other = plainRows(tableAfter(markup, text(OtherTitle)), 5);
        // These rows and the foreign ones are sorted before they are compared, so this test sets
        // no order for them; the domestic ones are compared in the order of the page.
        other.sort();
        QCOMPARE(other, (QStringList{QStringLiteral("D||M|N|"), QStringLiteral("R|2,500|M||")}));
        QStringList foreign = plainRows(tableAfter(markup, text(ForeignTitle)), 8);
        foreign.sort();
        // The second row points to owner 99 and installation 98, which do not exist. The transfer
        // is still listed, with the fixed commas and blanks of the addresses standing between
        // empty parts.
        QCOMPARE(foreign, (QStringList{text("D|0,000|M|X||Odbiorca <E>|Hafenstr. 1, D-20095 Hamburg|"
                                            "Spalarnia, Kai 12/3, D-20095 Hamburg"),
                                       text("R||M||||,  |,  ,  ")}));
    }

    // A long period's page: every row once, in order, written as it is read
    // (names and descriptions of two- and three-byte characters).
    void aLongPage()
    {
        // Enough rows to show a loss, a repeat or a broken character that a handful would not.
        const int managements = 13000;
        int ofKind[3] = {0, 0, 0};
        // The kind of a transfer will be its id modulo 3, so of the 13000 there are 4333 domestic,
        // 4334 foreign and 4333 others.
        for (int id = 1; id <= managements; ++id)
            ++ofKind[id % 3];
        QStringList statements;
        // Entry 1 comes from management() with its default weight of 2.5; the recursion starts at
        // 2 and gives entry i the weight i / 1000. The days use whole division, i * 365 / 13000,
        // so they never go back as i grows, and entry 13000 is 365 days after January 1, on
        // December 31 of the leap year, still within the period.
        statements << management(1, "2024-01-01")
                   << text("INSERT INTO owners (id, name, street, postalCode, city) VALUES "
                           "(7, 'Odbiorca „Żuraw”', 'Łąkowa 1', '00-950', 'Łódź')")
                   << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO industrial_wastes (id, waste_id, template) SELECT i, 914, 0 FROM n")
                              .arg(managements)
                   << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "INSERT INTO industrial_waste_managements (id, industrialWaste_id, date, weight) "
                                     "SELECT i, i, date('2024-01-01', '+' || (i * 365 / %1) || ' days'), i / 1000.0 FROM n")
                              .arg(managements)
                   << text("INSERT INTO industrial_waste_management_transfers (industrialWasteManagement_id, fieldA, "
                           "fieldB, fieldC, code, description, owner) SELECT id, id % 3, id % 2, 0, 'K' || id, "
                           "'opis ąę € ' || id, 7 FROM industrial_waste_managements");
        QVERIFY(ModuleDatabase::run(statements));
        const Document::Values period = periodOf(YearStart, YearEnd);
        const PageEntries entries = PRTR().entries(period);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.caption(0), QStringLiteral("Dokument"));
        QVERIFY(entries.isTyped(0));
        const QString markup = entries.markup(0);
        // The page can be had as an entry or from prepare(), and both ways must give the same text
        // to the last character.
        QCOMPARE(markup, page(YearStart, YearEnd));
        const QStringList domestic = plainRows(tableAfter(markup, text(DomesticTitle)), 5);
        QCOMPARE(domestic.size(), ofKind[0]);
        QCOMPARE(domestic.first(), text("D|0,003|M|K3|opis ąę € 3"));
        QCOMPARE(domestic.last(), text("D|12,999|M|K12999|opis ąę € 12999"));
        // Every transfer within the country once, in the order of its day.
        QStringList everyDomestic;
        // Multiples of 3 are the domestic ones, and odd ids have the process D. Entry 1500 is thus
        // expected as "R|1,500|M|K1500|opis ąę € 1500".
        for (int id = 3; id <= managements; id += 3)
            everyDomestic << text("%1|%2|M|K%3|opis ąę € %3")
                                     .arg(id % 2 ? QLatin1Char('D') : QLatin1Char('R'))
                                     .arg(QString::number(id / 1000.0, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')))
                                     .arg(id);
        QCOMPARE(domestic, everyDomestic);
        const QStringList foreign = plainRows(tableAfter(markup, text(ForeignTitle)), 8);
        QCOMPARE(foreign.size(), ofKind[1]);
        // The weight is 2,500 because entry 1 was not made by the recursion. The transfers name an
        // owner but no installation, so the last cell has its separators alone.
        QCOMPARE(foreign.first(), text("D|2,500|M|K1|opis ąę € 1|Odbiorca „Żuraw”|Łąkowa 1, 00-950 Łódź|,  ,  "));
        QCOMPARE(plainRows(tableAfter(markup, text(OtherTitle)), 5).size(), ofKind[2]);
    }

    // Takes the report through display and export to a file, to see that the page can be printed
    // and that its sections stay in order.
    void printed()
    {
        QVERIFY(ModuleDatabase::run(QStringList()
                                    << management(1, "2024-05-05")
                                    << transfer(1, 0, "0", "0", "K", "<b> & c")));
        DocumentPagePrint<Documents> print;
        QCOMPARE(print.show(new PRTR, periodOf(YearStart, YearEnd)), 1);
        const QString file = m_folder.filePath(QStringLiteral("prtr.pdf"));
        QVERIFY(print.exportPage(0, file));
        const QString pages = ToolOutput::pdfText(file, false);
        // The description has to be read in the PDF as "<b> & c". Had it been taken for markup,
        // the tag would have been swallowed and the text not found.
        QVERIFY2(ToolOutput::inOrder(pages, {text("FORMULARZ SPRAWOZDANIA"), text("I. Sprawozdanie za rok 2024"),
                                             text("III.A. Uwolnienia do powietrza"), text("IV. Transfer"),
                                             text("V.A. Transfer odpadów niebezpiecznych w granicach kraju"),
                                             text("<b> & c"), text("VI. Poufność danych"),
                                             text("(data, podpis i pieczęć)")}),
                 qPrintable(pages));
    }

    void listedInTheArchiveGroups_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archive off") << false;
        QTest::newRow("archive on") << true;
    }

    // The report is offered only when the user's archive setting is on, and then at a fixed place
    // in its group.
    void listedInTheArchiveGroups()
    {
        QFETCH(bool, archive);
        // The setting is written before Documents is created, so the list is built with the new
        // value.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, archive);
        Documents documents;
        // The documents in the groups belong to the caller. Their names are copied out first, and
        // then the objects are deleted, so the pointers in groups must not be used after the loop.
        const QHash<QString, QList<Document *>> groups = documents.templates();
        QHash<QString, QStringList> names;
        for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
            for (Document *document : it.value())
                names[it.key()].append(document->name());
            qDeleteAll(it.value());
        }
        // The names of all groups are put together, so with the archive off the two documents must
        // be missing everywhere and not just from their own groups.
        QStringList everything;
        for (const QStringList &group : std::as_const(names))
            everything += group;
        QCOMPARE(everything.contains(QStringLiteral("Raport PRTR")), archive);
        QCOMPARE(everything.contains(text("Wniosek o wydanie zezwolenia wstępnego")), archive);
        if (!archive)
            return;
        QCOMPARE(names.value(text("A. Wnioski")), QStringList{text("Wniosek o wydanie zezwolenia wstępnego")});
        const QStringList old = names.value(text("A. Archiwalne dokumenty ewidencyjne (do 31.12.2014)"));
        const int at = old.indexOf(QStringLiteral("Raport PRTR"));
        // Guards the two neighbours read below. It also fails when the report is not in the group,
        // as indexOf() then gives -1.
        QVERIFY(at > 0 && at + 1 < old.size());
        QCOMPARE(old.at(at - 1), text("Wykaz odpadów umieszczonych na składowisku"));
        QCOMPARE(old.at(at + 1), text("Kwartalne sprawozdanie w zakresie odpadów komunalnych"));
    }

private:
    // Made once for the whole run and removed with its contents when the test object goes; init()
    // checks that it could be created.
    QTemporaryDir m_folder;
    // Held by pointers so that init() can renew them and cleanup() drop them between tests.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

// The moc output is included after the class because a class with Q_OBJECT declared in a source
// file has to be known before its generated code.
VESTRANO_TEST_MAIN(tst_PRTR)
#include "tst_prtr.moc"
