#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "externalreports/PRTR.h"
#include "frame/SourceText.h"
#include "testing/PlainRows.h"

#include "PageEntries.h"
#include "ReportEnvelope.h"
#include "ReportSpill.h"

#include "FixedToday.h"
#include "Session.h"
#include "ToolOutput.h"
#include "UserSettings.h"

#include "DocumentPagePrint.h"
#include "MarkupCells.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QTemporaryDir>

namespace {

Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

const QDate YearStart(2024, 1, 1);
const QDate YearEnd(2024, 12, 31);

// The one page of the report for the period.
QString page(const QDate &from, const QDate &to)
{
    const Document::PageList pages = PRTR().prepare(periodOf(from, to));
    if (pages.size() != 1 || pages.first().first != QLatin1String("Dokument"))
        return QString();
    return pages.first().second;
}

// The value of the first identification row of the label in the tables from
// the first after the marker: a row of the label 40 % wide and its value 60 %.
QString identification(const QString &markup, const QString &marker, const QString &label)
{
    const int from = markup.indexOf(marker);
    if (from < 0)
        return QStringLiteral("(no marker)");
    for (const MarkupCells::Table &table :
         MarkupCells::tables(markup.mid(markup.indexOf(QStringLiteral("<table"), from)))) {
        for (const MarkupCells::Row &row : table) {
            if (MarkupCells::widths(row) == QList<int>({40, 60}) && row.cells.at(0).text == label)
                return row.cells.at(1).text;
        }
    }
    return QStringLiteral("(no row)");
}

// The texts of the rows of the first table of the markup.
QList<QStringList> firstTable(const QString &markup)
{
    return MarkupCells::texts(MarkupCells::tables(markup).value(0));
}

// Markers just before the facility table and the table of further data.
const QString FacilityTable = QStringLiteral("</table><p></p><table>");
const QString FurtherTable = QString::fromUtf8("szerokość geograficzna");

const char *const AirTitle = "<h3>III.A. Uwolnienia do powietrza</h3>";
const char *const WaterTitle = "<h3>III.B. Uwolnienia do wody</h3>";
const char *const SoilTitle = "<h3>III.C. Uwolnienia do gleby</h3>";
const char *const SewageTitle = "<h2>IV. Transfer";
const char *const DomesticTitle = "<h3>V.A. Transfer";
const char *const ForeignTitle = "<h3>V.B. Transfer";
const char *const OtherTitle = "<h3>V.C. Transfer";

// A register entry (or a record template) with one management of the date.
QStringList management(int id, const char *date, int template_ = 0, const char *weight = "2.5")
{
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
    return QStringLiteral("INSERT INTO industrial_waste_management_transfers (industrialWasteManagement_id, "
                          "fieldA, fieldB, fieldC, code, description, owner, neutralization) "
                          "VALUES (%1, %2, %3, %4, '%5', '%6', %7, %8)")
            .arg(managementId)
            .arg(kind)
            .arg(QLatin1String(process), QLatin1String(source), QString::fromUtf8(code),
                 QString::fromUtf8(description), QLatin1String(owner), QLatin1String(installation));
}

} // namespace

class tst_PRTR : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        m_today.reset(new FixedToday(QDate(2025, 3, 31)));
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void cleanup()
    {
        m_today.reset();
        m_database.reset();
    }

    void fixedParts()
    {
        PRTR document;
        QCOMPARE(document.name(), QStringLiteral("Raport PRTR"));
        QCOMPARE(document.orientation(), 0);
        QCOMPARE(document.formGroups(), Document::FormGroups(WasteForm::Period));
        QCOMPARE(document.prtrFormTitle(),
                 text("<h1 align='center'>FORMULARZ SPRAWOZDANIA DO TWORZENIA KRAJOWEGO REJESTRU UWALNIANIA I "
                      "TRANSFERU ZANIECZYSZCZEŃ</h1>"));
        const QString person = document.reportingPersonSection(2024, text("Jan <K> & S"), QVariant(), text("a@b.pl"));
        QVERIFY(person.startsWith(text("<h2>I. Sprawozdanie za rok 2024</h2><h3>I.A. Dane osoby sporządzającej "
                                       "sprawozdanie</h3><table border=\"0\">")));
        QVERIFY(person.endsWith(text("</table><h2>II. Identyfikacja zakładu</h2><h3>II.A. Lokalizacja i profil "
                                     "działalności zakładu</h3>")));
        QCOMPARE(firstTable(person),
                 QList<QStringList>({{text("Imię i nazwisko:"), text("Jan <K> & S")},
                                     {text("Numer telefonu kontaktowego:"), QString()},
                                     {text("Adres e-mail:"), text("a@b.pl")}}));
        const MarkupCells::Row street
                = MarkupCells::tables(QStringLiteral("<table>")
                                      + document.identificationRow(QStringLiteral("Ulica"), text("Długa <1>"))
                                      + QStringLiteral("</table>"))
                          .value(0)
                          .value(0);
        QCOMPARE(MarkupCells::texts(street), QStringList({text("Ulica"), text("Długa <1>")}));
        QCOMPARE(MarkupCells::widths(street), QList<int>({40, 60}));
        const MarkupCells::Table coordinates
                = MarkupCells::tables(document.coordinatesTable(text("50°52'N 20°37'E"), QString())).value(0);
        QCOMPARE(MarkupCells::texts(coordinates),
                 QList<QStringList>({{text("Współrzędne geograficzne lokalizacji"), text("długość geograficzna"),
                                      text("50°52'N 20°37'E")},
                                     {text("szerokość geograficzna"), QString()}}));
        QCOMPARE(coordinates.at(0).cells.at(0).rowSpan, 2);
        QCOMPARE(MarkupCells::widths(coordinates.at(0)), QList<int>({40, 30, 30}));
        QCOMPARE(MarkupCells::widths(coordinates.at(1)), QList<int>({30, 30}));
    }

    // The heads of the tables, every row of them marked as the head, the
    // columns of their rows by name.
    void tableHeads()
    {
        PRTR document;
        const QString air = document.pollutantTableHead(
                text(AirTitle), text("metoda pozyskania informacji o ilości zanieczyszczenia uwalnianego do powietrza"),
                text("ilość uwalnianego zanieczyszczenia [kg/rok]"));
        QVERIFY(air.startsWith(text(AirTitle) + QStringLiteral("<table>")));
        const MarkupCells::Table pollutants = MarkupCells::tables(air + QStringLiteral("</table>")).value(0);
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
        QCOMPARE(MarkupCells::widths(pollutants.at(1)), QList<int>({20, 20, 20, 0, 12, 12}));
        QCOMPARE(pollutants.at(1).cells.at(PRTR::MethodCode).colSpan, 2);
        QCOMPARE(MarkupCells::widths(pollutants.at(2)), QList<int>({8, 8}));

        const QStringList transferHead{
                text("Proces zagospodarowania odpadów\nR - odzysk\nD - unieszkodliwianie"),
                text("Masa transferowanych odpadów [Mg/rok]"),
                text("Sposób pozyskania informacji o masie transferowanych odpadów\nM - pomiar\nC - obliczenie"),
                text("Zastosowana metoda pomiaru lub obliczenia masy transferowanych odpadów")};
        const QString domestic = document.wasteTransferTableHead(text("V.A. Transfer <b>"));
        QVERIFY(domestic.startsWith(text("<h3>V.A. Transfer &lt;b&gt;</h3><table>")));
        const MarkupCells::Table transfers = MarkupCells::tables(domestic + QStringLiteral("</table>")).value(0);
        QCOMPARE(MarkupCells::texts(transfers), QList<QStringList>({transferHead, {text("kod"), text("opis")}}));
        QCOMPARE(MarkupCells::widths(transfers.at(0)), QList<int>({20, 20, 20, 0}));
        QCOMPARE(transfers.at(0).cells.at(PRTR::TransferMethodCode).colSpan,
                 PRTR::TransferMethodDescription - PRTR::TransferMethodCode + 1);
        QCOMPARE(MarkupCells::widths(transfers.at(1)), QList<int>({20, 20}));

        const QString foreignHead = document.foreignTransferTableHead();
        QVERIFY(foreignHead.startsWith(text("<h3>V.B. Transfer odpadów niebezpiecznych do innych krajów</h3><table>")));
        const MarkupCells::Table foreign = MarkupCells::tables(foreignHead + QStringLiteral("</table>")).value(0);
        QCOMPARE(MarkupCells::texts(foreign),
                 QList<QStringList>(
                         {transferHead
                                  + QStringList({text("Posiadacz odpadów dokonujący odzysku/unieszkodliwiania"),
                                                 text("Nazwa i adres instalacji do odzysku/unieszkodliwiania")}),
                          {text("kod"), text("opis"), text("nazwa"), text("adres")}}));
        QCOMPARE(MarkupCells::widths(foreign.at(0)), QList<int>({15, 15, 15, 0, 0, 15}));
        QCOMPARE(foreign.at(0).cells.at(4).colSpan, PRTR::Installation - PRTR::RecovererName);
        QCOMPARE(MarkupCells::widths(foreign.at(1)), QList<int>({8, 8, 10, 14}));

        const QString confidentiality = document.confidentialityTableHead();
        QVERIFY(confidentiality.startsWith(text("<h2>VI. Poufność danych</h2><table>")));
        const MarkupCells::Table secrets = MarkupCells::tables(confidentiality + QStringLiteral("</table>")).value(0);
        QCOMPARE(MarkupCells::texts(secrets),
                 QList<QStringList>({{text("Lp."), text("Rodzaj informacji traktowanej jako poufna"),
                                      text("Przyczyna nieujawnienia informacji")}}));
        QCOMPARE(MarkupCells::widths(secrets.at(0)), QList<int>({10, 45, 45}));

        const QString activity = document.activityTableHead();
        QVERIFY(activity.startsWith(text("<p></p><h3>II.B. Informacje dotyczące prowadzonych w zakładzie rodzajów "
                                         "działalności (zgodnie z załącznikiem nr I do rozporządzenia 166/2006)</h3>"
                                         "<table>")));
        const MarkupCells::Table activities = MarkupCells::tables(activity + QStringLiteral("</table>")).value(0);
        QCOMPARE(MarkupCells::widths(activities.value(0)), QList<int>({10, 25, 25, 25, 15}));
        QCOMPARE(activities.value(0).cells.value(0).text, text("Liczba porządkowa"));

        // Every row of each head is marked: it heads every sheet.
        for (const MarkupCells::Table &table : {pollutants, transfers, foreign, secrets, activities}) {
            for (const MarkupCells::Row &row : table)
                QVERIFY(row.head);
        }
    }

    void signatureAndSections()
    {
        PRTR document;
        QCOMPARE(document.operatorSignature(),
                 text("<p></p><p align='center'>Prowadzący instalację</p><p></p><p></p><p></p>"
                      "<p align='center'>.............................</p>"
                      "<p align='center'>(data, podpis i pieczęć)</p>"));
        QVERIFY(document.releaseSectionHead().startsWith(QStringLiteral("</table><p></p><h2>III. Dane")));
    }

    void noFacility()
    {
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM users")}));
        const QString markup = page(YearStart, YearEnd);
        QVERIFY(markup.contains(text("<h2>I. Sprawozdanie za rok 2024</h2>")));
        QCOMPARE(firstTable(markup).value(0), QStringList({text("Imię i nazwisko:"), text(" ")}));
        for (const char *label : {"Prowadzący instalację", "Numer", "Zakład", "Gmina", "Wielkość produkcji"})
            QCOMPARE(identification(markup, QStringLiteral("II.A."), text(label)), QString());
        QCOMPARE(plainRows(markup, 5), QStringList{QStringLiteral("1||||")});
        QVERIFY(plainRows(markup, 7).isEmpty());
        QVERIFY(plainRows(markup, 8).isEmpty());
        QVERIFY(ToolOutput::inOrder(markup, {text(AirTitle), text(WaterTitle), text(SoilTitle), text(SewageTitle),
                                             text("<h2>V. Transfer"), text(DomesticTitle), text(ForeignTitle),
                                             text(OtherTitle), text("<h2>VI. Poufność danych</h2>")}));
        // The confidentiality table holds its head alone; the signature follows.
        QCOMPARE(MarkupCells::tableWith(markup, text("Rodzaj informacji traktowanej jako poufna")).size(), 1);
        QVERIFY(markup.section(text("<h2>VI. Poufność danych</h2>"), 1)
                        .section(QStringLiteral("</table>"), 1)
                        .startsWith(QStringLiteral("<p></p><p></p>")));
        QVERIFY(markup.endsWith(text("<p align='center'>(data, podpis i pieczęć)</p>")));
    }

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
        QCOMPARE(identification(markup, FacilityTable, text("Zakład")), text("Huta <Nord> & Syn"));
        QCOMPARE(identification(markup, FacilityTable, text("Numer")), QStringLiteral("12/3"));
        QCOMPARE(identification(markup, FacilityTable, text("Ulica")), text("Długa"));
        QCOMPARE(identification(markup, FacilityTable, text("Poczta")), QString());
        QCOMPARE(MarkupCells::texts(MarkupCells::tableWith(markup, text("Współrzędne geograficzne"))),
                 QList<QStringList>({{text("Współrzędne geograficzne lokalizacji"), text("długość geograficzna"),
                                      text("50.87 N, 20.62 E")},
                                     {text("szerokość geograficzna"), QString()}}));
        QCOMPARE(identification(markup, FurtherTable, text("Wielkość produkcji")), QStringLiteral("12,50"));
        QCOMPARE(identification(markup, FurtherTable, text("Służbowy numer telefonu")),
                 QStringLiteral("41 000"));
        QCOMPARE(identification(markup, FurtherTable, text("Służbowy adres e-mail")), QString());
        QCOMPARE(plainRows(markup, 5), QStringList{text("1|2.b|IPPC <1>|Odlewnia|3")});
    }

    void releases_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("air");
        QTest::addColumn<QStringList>("water");
        const QString year = QStringLiteral("1|Metan (CH4)|ME|K1|opis <a> & b|12,500|");
        const QString next = QStringLiteral("2|Tlenek węgla (CO)|C|||1,000|0,250");
        const QString water = QStringLiteral("3|Dwutlenek węgla (CO2)||||0,000|");
        QTest::newRow("2024") << YearStart << YearEnd << QStringLiteral("2024") << QStringList{year}
                              << QStringList{water};
        QTest::newRow("reversed") << QDate(2025, 1, 10) << YearStart << QStringLiteral("2024")
                                  << QStringList{year, next} << QStringList{water};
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
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO prtrs (prtrWaste_id, prtrMethod_id, methodCode, methodDescription, dateFrom, dateTo, "
                     "amountA, amountB, methodM, methodC, methodE) VALUES "
                     "(1, 1, 'K1', 'opis <a> & b', '2024-01-01', '2024-12-31', 12.5, NULL, 1, 0, 1), "
                     "(2, 1, NULL, NULL, '2024-03-01', '2025-01-10', 1, 0.25, NULL, 1, NULL), "
                     "(3, 2, NULL, NULL, '2024-02-01', '2024-02-29', 0, NULL, 0, 0, 0), "
                     "(4, 3, NULL, NULL, '2023-12-31', '2024-06-30', 1, 1, 1, 1, 1)"),
        }));
        const QString markup = page(from, to);
        QVERIFY(markup.contains(QStringLiteral("<h2>I. Sprawozdanie za rok %1</h2>").arg(year)));
        QCOMPARE(plainRows(tableAfter(markup, text(AirTitle)), 7), air);
        QCOMPARE(plainRows(tableAfter(markup, text(WaterTitle)), 7), water);
        QCOMPARE(plainRows(tableAfter(markup, text(SoilTitle)), 7), QStringList());
        QCOMPARE(plainRows(tableAfter(markup, text(SewageTitle)), 7), QStringList());
    }

    void transfers()
    {
        QStringList statements;
        statements << management(1, "2024-05-05") << management(2, "2024-12-31", 0, "NULL")
                   << management(3, "2025-01-01") << management(4, "2024-05-05", 1)
                   << management(5, "2024-01-01", 0, "0");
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
        other.sort();
        QCOMPARE(other, (QStringList{QStringLiteral("D||M|N|"), QStringLiteral("R|2,500|M||")}));
        QStringList foreign = plainRows(tableAfter(markup, text(ForeignTitle)), 8);
        foreign.sort();
        QCOMPARE(foreign, (QStringList{text("D|0,000|M|X||Odbiorca <E>|Hafenstr. 1, D-20095 Hamburg|"
                                            "Spalarnia, Kai 12/3, D-20095 Hamburg"),
                                       text("R||M||||,  |,  ,  ")}));
    }

    // A long period's page is written into its report a few hundred
    // kilobytes at a time: every row once, in order, the same bytes as the
    // page made whole, across the places where the rows are moved on (names
    // and descriptions of two- and three-byte characters).
    void aLongPageIsTheWholePage()
    {
        // More rows of each kind than one piece holds.
        const int managements = 13000;
        int ofKind[3] = {0, 0, 0};
        for (int id = 1; id <= managements; ++id)
            ++ofKind[id % 3];
        QStringList statements;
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
        const QString whole = PRTR().headPage(period, 0);
        QCOMPARE(entries.report(0), ReportEnvelope::wrapUtf8(whole));
        const QString markup = entries.markup(0);
        QCOMPARE(markup, page(YearStart, YearEnd));
        const QStringList domestic = plainRows(tableAfter(markup, text(DomesticTitle)), 5);
        QVERIFY(tableAfter(markup, text(DomesticTitle)).size() > ReportSpill::SpilledChars);
        QCOMPARE(domestic.size(), ofKind[0]);
        QCOMPARE(domestic.first(), text("D|0,003|M|K3|opis ąę € 3"));
        QCOMPARE(domestic.last(), text("D|12,999|M|K12999|opis ąę € 12999"));
        QCOMPARE(plainRows(tableAfter(markup, text(ForeignTitle)), 8).size(), ofKind[1]);
        QCOMPARE(plainRows(tableAfter(markup, text(OtherTitle)), 5).size(), ofKind[2]);
    }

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

    void listedInTheArchiveGroups()
    {
        QFETCH(bool, archive);
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, archive);
        Documents documents;
        const QHash<QString, QList<Document *>> groups = documents.templates();
        QHash<QString, QStringList> names;
        for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
            for (Document *document : it.value())
                names[it.key()].append(document->name());
            qDeleteAll(it.value());
        }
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
        QVERIFY(at > 0 && at + 1 < old.size());
        QCOMPARE(old.at(at - 1), text("Wykaz odpadów umieszczonych na składowisku"));
        QCOMPARE(old.at(at + 1), text("Kwartalne sprawozdanie w zakresie odpadów komunalnych"));
    }

private:
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_PRTR)
#include "tst_prtr.moc"
