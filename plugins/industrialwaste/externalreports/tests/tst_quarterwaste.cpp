#include "externalreports/QuarterWaste.h"
#include "documents/Documents.h"
#include "frame/SourceText.h"

#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QTemporaryDir>

namespace {

Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

const QDate QuarterStart(2024, 1, 1);
const QDate QuarterEnd(2024, 3, 31);

// A collection record of the first quarter of 2024.
QString record(int id, const char *commune, int waste, const char *mass, const char *agglomeration)
{
    return text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originCommune, "
                "originDate, originWeight, agglomeration, template) VALUES (%1, %2, 11, %3, '2024-02-10', %4, %5, 0)")
            .arg(id)
            .arg(waste)
            .arg(QString::fromUtf8(commune), QLatin1String(mass), QLatin1String(agglomeration));
}

// The text between the first "<table>" before the marker and the "</table>"
// after it.
QString tableAround(const QString &page, const QString &marker)
{
    const int at = page.indexOf(marker);
    if (at < 0)
        return QString();
    const int start = page.lastIndexOf(QStringLiteral("<table>"), at);
    const int end = page.indexOf(QStringLiteral("</table>"), at);
    return page.mid(start, end + 8 - start);
}

} // namespace

class tst_QuarterWaste : public QObject
{
    Q_OBJECT

private:
    // The records of "Gmina A" whose sums are known by hand: waste 20 03 01
    // urban, urban and rural, five managements and two fractions.
    void fillCommuneA()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM industrial_wastes"),
                QStringLiteral("DELETE FROM industrial_waste_managements"),
                record(1, "'Gmina A'", 914, "1234567.891", "1"),
                record(2, "'Gmina A'", 914, "1.0", "1"),
                record(3, "'Gmina A'", 914, "2.5", "NULL"),
                record(4, "'Gmina A'", 880, "0.4", "0"),
                record(5, "'Gmina A'", 911, "0.6", "1"),
                text("INSERT INTO neutralization_installations (id, name, street, postalCode, city) VALUES "
                     "(1, '<Zakład> & Syn', 'Polna 1', '00-001', 'Kielce')"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, neutralizationMethod_id, "
                     "industrialWasteManagementType_id, weight, neutralizationInstallation) VALUES "
                     "(1, 19, 3, 1.25, 1), (3, 15, 3, 0.5, NULL), "
                     "(1, (SELECT id FROM neutralization_methods WHERE name='R3'), 4, 0.75, NULL), "
                     "(1, 29, 3, 0.3, NULL), (1, 19, 4, 0.2, NULL)"),
        }));
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        m_today.reset(new FixedToday(QDate(2025, 3, 31)));
    }

    void cleanup()
    {
        m_page.reset();
        m_today.reset();
        m_database.reset();
    }

    void fixedParts()
    {
        QuarterWaste document;
        QCOMPARE(document.name(), text("Kwartalne sprawozdanie w zakresie odpadów komunalnych"));
        QCOMPARE(document.orientation(), 0);
        QCOMPARE(document.formGroups(), 0x3020);
    }

    void title_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("title");
        const auto quarter = [](const char *numeral, int year) {
            return QStringLiteral("ZA %1 KWARTAŁ %2 ROKU").arg(QLatin1String(numeral)).arg(year);
        };
        QTest::newRow("I") << QDate(2024, 1, 1) << QDate(2024, 3, 31) << quarter("I", 2024);
        QTest::newRow("II") << QDate(2024, 4, 1) << QDate(2024, 6, 30) << quarter("II", 2024);
        QTest::newRow("III") << QDate(2024, 7, 1) << QDate(2024, 9, 30) << quarter("III", 2024);
        QTest::newRow("IV") << QDate(2024, 10, 1) << QDate(2024, 12, 31) << quarter("IV", 2024);
        QTest::newRow("February to April") << QDate(2024, 2, 1) << QDate(2024, 4, 30) << quarter("I", 2024);
        QTest::newRow("May to July") << QDate(2024, 5, 1) << QDate(2024, 7, 31) << quarter("II", 2024);
        QTest::newRow("short end") << QDate(2024, 1, 1) << QDate(2024, 3, 30)
                                   << QStringLiteral("ZA OKRES OD 01-01-2024 DO 30-03-2024");
        QTest::newRow("one month") << QDate(2024, 1, 1) << QDate(2024, 1, 31)
                                   << QStringLiteral("ZA OKRES OD 01-01-2024 DO 31-01-2024");
        QTest::newRow("across a year") << QDate(2023, 12, 1) << QDate(2024, 2, 29)
                                       << QStringLiteral("ZA OKRES OD 01-12-2023 DO 29-02-2024");
    }

    void title()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, title);
        const QString head = QuarterWaste().quarterReportHead(from, to, text("Gmina <A>"), 7, QVariant());
        QVERIFY2(head.startsWith(text("<table><tr><td background-color='#e5e5e5' align='left' width='60%'><p "
                                      "bold='1'>SPRAWOZDANIE PODMIOTU ODBIERAJĄCEGO ODPADY KOMUNALNE OD WŁAŚCICIELI "
                                      "NIERUCHOMOŚCI ")
                                 + title + QStringLiteral("</p></td>")),
                 qPrintable(head));
        QVERIFY(head.contains(text("<p>URZĄD GMINY Gmina &lt;A&gt;</p>")));
        QVERIFY(head.contains(text("<p>Numer rejestrowy 7</p>")));
    }

    void exactMarkup()
    {
        QuarterWaste document;
        QCOMPARE(document.mixedWasteTable(1.0, 2.0, 3.0, 4.0, 5.0, 6.0),
                 text("<table><tr><td background-color='#e5e5e5' width='25%'><p></p></td>"
                      "<td background-color='#e5e5e5' width='25%'><p>Masa odebranych odpadów o kodzie 20 03 01 [Mg]"
                      "</p></td><td background-color='#e5e5e5' width='25%'><p>Masa odpadów o kodzie 20 03 01 "
                      "poddanych składowaniu</p></td><td background-color='#e5e5e5' width='25%'><p>Masa odpadów o "
                      "kodzie 20 03 01 poddanych innym niż składowanie procesom przetwarzania [Mg]</p></td></tr>"
                      "<tr><td><p>Zebranych z obszarów miejskich</p></td><td><p align='right'>1,000</p></td>"
                      "<td><p align='right'>3,000</p></td><td><p align='right'>5,000</p></td></tr>"
                      "<tr><td><p>Zebranych z obszarów wiejskich</p></td><td><p align='right'>2,000</p></td>"
                      "<td><p align='right'>4,000</p></td><td><p align='right'>6,000</p></td></tr></table>"));
        QCOMPARE(document.numberRow(2), QStringLiteral("<tr><td><p>1</p></td><td><p>1</p></td></tr>"));
        QCOMPARE(document.numberRow(6),
                 QStringLiteral("<tr><td><p>1</p></td><td><p>2</p></td><td><p>3</p></td><td><p>4</p></td>"
                                "<td><p>5</p></td><td><p>6</p></td></tr>"));
        QCOMPARE(document.fillingPersonTable(text("Jan"), text("Kowalski & S-ka"), QVariant(), 5, text("a@b.pl")),
                 text("<table><tr><td background-color='#e5e5e5' colspan='3'><p bold='1'>IX. DANE OSOBY "
                      "WYPEŁNIAJĄCEJ SPRAWOZDANIE</p></td></tr><tr><td><p>Imię</p><p>Jan</p></td>"
                      "<td colspan='2'><p>Nazwisko</p><p>Kowalski & S-ka</p></td></tr><tr>"
                      "<td width='34%'><p>Telefon służbowy</p><p></p></td>"
                      "<td width='33%'><p>Faks służbowy</p><p>5</p></td>"
                      "<td width='33%'><p>E-mail służbowy</p><p>a@b.pl</p></td></tr><tr>"
                      "<td align='left' height='90'><p>Data</p><p>31-03-2025</p></td>"
                      "<td align='left' colspan='2'><p>Podpis i pieczątka odbierającego odpady komunalne od "
                      "właścicieli nieruchomości</p></td></tr></table>"));
        QCOMPARE(document.installationRow(text("A"), text("20 03 01"), text("B"), 0.0, QVariant()),
                 text("<tr><td><p>A</p></td><td><p align='center'>20 03 01</p></td><td><p>B</p></td>"
                      "<td><p align='right'>0,000</p></td><td><p align='center'></p></td></tr>"));
        QCOMPARE(document.installationRow(QVariant(), QVariant(), QVariant(), QVariant(), QVariant()),
                 text("<tr><td><p></p></td><td><p align='center'></p></td><td><p></p></td>"
                      "<td><p align='right'></p></td><td><p align='center'></p></td></tr>"));
    }

    void sums()
    {
        fillCommuneA();
        const Document::PageList pages = QuarterWaste().prepare(periodOf(QuarterStart, QuarterEnd));
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first().second;
        const QString mixed = tableAround(page, text("Zebranych z obszarów miejskich"));
        QVERIFY2(mixed.contains(text("<tr><td><p>Zebranych z obszarów miejskich</p></td>"
                                     "<td><p align='right'>1234568,891</p></td><td><p align='right'>1,250</p></td>"
                                     "<td><p align='right'>0,750</p></td></tr>"
                                     "<tr><td><p>Zebranych z obszarów wiejskich</p></td>"
                                     "<td><p align='right'>2,500</p></td><td><p align='right'>0,500</p></td>"
                                     "<td><p align='right'>0,000</p></td></tr>")),
                 qPrintable(mixed));
        QVERIFY(page.contains(text("<td background-color='#e5e5e5' colspan='2'><p align='center'>1,000</p></td>")));
        const QString installations = tableAround(page, text("II. INFORMACJA"));
        QCOMPARE(installations.count(text("<td><p align='center'>200301</p></td>")), 5);
        QVERIFY(installations.contains(text("<td><p>&lt;Zakład&gt; & Syn Polna 1 00-001 Kielce</p></td>")));
        QVERIFY(installations.contains(text("<td><p>   </p></td>")));
        QVERIFY(page.contains(text("<tr><td><p>XXXXXXXX</p></td><td><p></p></td><td><p></p></td><td><p></p></td>"
                                   "</tr></table>")));
        QVERIFY(page.contains(text("<table><tr><td background-color='#e5e5e5' colspan='3'><p bold='1'>IX.")));
    }

    void communes()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM industrial_wastes"),
                record(1, "'Gmina B'", 914, "1", "1"),
                record(2, "'Łódź'", 914, "1", "1"),
                record(3, "'gmina a'", 914, "1", "1"),
                record(4, "'Gmina A'", 914, "1", "1"),
                record(5, "'Gmina A'", 880, "1", "1"),
                record(6, "NULL", 914, "1", "1"),
                // Left out: a template, another operation, outside the
                // period, outside the chosen region and place.
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originCommune, "
                     "originDate, originWeight, template, region_id, place_id) VALUES "
                     "(7, 914, 11, 'Gmina T', '2024-02-10', 1, 1, 1, 1), "
                     "(8, 914, 5, 'Gmina O', '2024-02-10', 1, 0, 1, 1), "
                     "(9, 914, 11, 'Gmina P', '2024-04-01', 1, 0, 1, 1), "
                     "(10, 914, 11, 'Gmina R', '2024-02-10', 1, 0, 2, 1), "
                     "(11, 914, 11, 'Gmina S', '2024-02-10', 1, 0, 1, 2)"),
                QStringLiteral("UPDATE industrial_wastes SET region_id=1, place_id=1 WHERE id<=6"),
        }));
        Document::Values values = periodOf(QuarterStart, QuarterEnd);
        values.insert(QStringLiteral("regions"), QVariant::fromValue(QList<int>{1, 3}));
        values.insert(QStringLiteral("places"), QVariant::fromValue(QList<int>{1}));
        const Document::PageList pages = QuarterWaste().prepare(values);
        QStringList captions, addressees;
        for (const Document::Page &page : pages) {
            captions.append(page.first);
            const int at = page.second.indexOf(text("URZĄD GMINY "));
            addressees.append(page.second.mid(at + 12, page.second.indexOf(QStringLiteral("</p>"), at) - at - 12));
        }
        QCOMPARE(captions, QStringList({QStringLiteral("Dokument 1"), QStringLiteral("Dokument 2"),
                                        QStringLiteral("Dokument 3"), QStringLiteral("Dokument 4")}));
        QCOMPARE(addressees, QStringList({text("Gmina A"), text("Gmina B"), text("gmina a"), text("Łódź")}));

        // The empty text is a commune of its own; a run empties the table.
        QVERIFY(ModuleDatabase::run({QStringLiteral("UPDATE industrial_wastes SET originCommune='' WHERE id=6")}));
        QCOMPARE(QuarterWaste().prepare(values).size(), 5);
        QVERIFY(QuarterWaste().prepare(periodOf(QDate(2020, 1, 1), QDate(2020, 3, 31))).isEmpty());
    }

    void communeTextIsBound()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM industrial_wastes"),
                record(1, "'Gmina D''Arc'", 914, "4.5", "1"),
                record(2, "'Gmina %2'", 880, "0.7", "0"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, neutralizationMethod_id, "
                     "industrialWasteManagementType_id, weight) VALUES (1, 19, 3, 2)"),
        }));
        const Document::PageList pages = QuarterWaste().prepare(periodOf(QuarterStart, QuarterEnd));
        QCOMPARE(pages.size(), 2);
        const QString percent = pages.at(0).second;
        const QString apostrophe = pages.at(1).second;
        QVERIFY(percent.contains(text("URZĄD GMINY Gmina %2")));
        QVERIFY(percent.contains(text("<p align='center'>0,700</p>")));
        QVERIFY(apostrophe.contains(text("URZĄD GMINY Gmina D'Arc")));
        QVERIFY(apostrophe.contains(text("<td><p align='right'>4,500</p></td><td><p align='right'>2,000</p></td>")));
        QCOMPARE(apostrophe.count(text("<td><p align='center'>200301</p></td>")), 1);
    }

    void printed()
    {
        fillCommuneA();
        m_page.reset(new Documents);
        m_page->showDocument(new QuarterWaste, periodOf(QuarterStart, QuarterEnd));
        QCOMPARE(ListedPages(&*m_page).count(), 1);
        ListedPages(&*m_page).setCurrentRow(0);
        MessageAnswers answers;
        const QString file = m_folder.filePath(QStringLiteral("kwartał.pdf"));
        QVERIFY(m_page->exportTo(file, QString()));
        QVERIFY(answers.asked().isEmpty());
        const QString pages = ToolOutput::pdfText(file, false);
        QVERIFY2(ToolOutput::inOrder(pages, {text("ZA I KWARTAŁ 2024 ROKU"), text("URZĄD GMINY Gmina A"),
                                           text("<Zakład> & Syn"), text("1234568,891"), text("III. INFORMACJA"),
                                           text("IV. OGRANICZENIE"), text("V. POZIOM"), text("VI. POZIOM"),
                                           text("VII. WŁAŚCICIELE"), text("VIII. WSKAZANIE"),
                                           text("IX. DANE OSOBY")}),
                 qPrintable(pages));
    }

private:
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
    QScopedPointer<Documents> m_page;
};

VESTRANO_TEST_MAIN(tst_QuarterWaste)
#include "tst_quarterwaste.moc"
