#include "ReportTest.h"

#include "reports/EquipmentReport.h"

#include "FixedToday.h"
#include "TestMain.h"

using namespace ReportTest;

namespace {

const QString Addressee = QStringLiteral(
        "<td background-color=\"#e5e5e5\" width=\"40%\"><p bold=\"1\">ADRESAT:</p>"
        "<p bold=\"1\">GŁÓWNY INSPEKTOR OCHRONY ŚRODOWISKA</p></td>");

// The frame of a report that prints nothing of its own.
class FrameOnly : public EquipmentReport
{
public:
    PageList prepare(const Values &values) override
    {
        const Frame frame{ QStringLiteral("TYTUŁ OD %1 DO %2"), QString(),
                           QStringLiteral("I. NAGŁÓWEK"), QStringLiteral("III. OSOBA") };
        return framedPage(values, frame,
                          [](const QDate &from, const QDate &to) {
                              return QStringLiteral("[%1 %2]").arg(sqlDate(from), sqlDate(to));
                          });
    }
};

} // namespace

// The frame the equipment reports share and the markup pieces that live with it.
class tst_EquipmentReport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
    }

    void reportHeader_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("markup");

        QTest::newRow("one row, without symbol")
                << "SPRAWOZDANIE O ILOŚCI I MASIE SPRZĘTU WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                   "KRAJU OD %1 DO %2"
                << QString()
                << "<table><tr><td background-color=\"#e5e5e5\" width=\"60%\"><p bold=\"1\">"
                   "SPRAWOZDANIE O ILOŚCI I MASIE SPRZĘTU WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                   "KRAJU OD 01-01-2024 DO 31-03-2024</p></td>" + Addressee + "</tr></table>";
        QTest::newRow("two rows with the symbol OŚ - SEE 2")
                << "SPRAWOZDANIE O MASIE ZUŻYTEGO SPRZĘTU ZEBRANEGO, PODDANEGO PRZETWARZANIU, "
                   "ODZYSKOWI W TYM RECYKLINGOWI ORAZ UNIESZKODLIWIANIU OD %1 DO %2"
                << "OŚ - SEE 2"
                << "<table><tr><td rowspan=\"2\" background-color=\"#e5e5e5\" width=\"60%\">"
                   "<p bold=\"1\">SPRAWOZDANIE O MASIE ZUŻYTEGO SPRZĘTU ZEBRANEGO, PODDANEGO "
                   "PRZETWARZANIU, ODZYSKOWI W TYM RECYKLINGOWI ORAZ UNIESZKODLIWIANIU OD "
                   "01-01-2024 DO 31-03-2024</p></td><td background-color=\"#e5e5e5\" "
                   "width=\"40%\"><p bold=\"1\">SYMBOL:</p><p bold=\"1\">OŚ - SEE 2</p></td></tr>"
                   "<tr>" + Addressee + "</tr></table>";
        QTest::newRow("two rows with the symbol OŚ - SEE 3")
                << "SPRAWOZDANIE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA, ODZYSKU I RECYKLINGU "
                   "ZUŻYTEGO SPRZĘTU OD %1 DO %2"
                << "OŚ - SEE 3"
                << "<table><tr><td rowspan=\"2\" background-color=\"#e5e5e5\" width=\"60%\">"
                   "<p bold=\"1\">SPRAWOZDANIE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA, ODZYSKU I "
                   "RECYKLINGU ZUŻYTEGO SPRZĘTU OD 01-01-2024 DO 31-03-2024</p></td>"
                   "<td background-color=\"#e5e5e5\" width=\"40%\"><p bold=\"1\">SYMBOL:</p>"
                   "<p bold=\"1\">OŚ - SEE 3</p></td></tr><tr>" + Addressee + "</tr></table>";
    }

    void reportHeader()
    {
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        QFETCH(QString, markup);
        QCOMPARE(EquipmentReport::reportHeader(title, symbol, QDate(2024, 1, 1),
                                               QDate(2024, 3, 31)),
                 markup);
    }

    void producerDataSection()
    {
        const QString markup = EquipmentReport::producerDataSection(
                QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT"), "E0001", "Firma <Test> & Syn",
                "mazowieckie", "Warszawa", "00-001", "Prosta", "12", QVariant(), "1234567890",
                "123456789");
        QCOMPARE(markup,
                 QStringLiteral(
                         "<table>"
                         "<tr header=\"1\"><td background-color=\"#e5e5e5\" colspan=\"4\"><p bold=\"1\">"
                         "I. DANE WPROWADZAJĄCEGO SPRZĘT</p></td></tr>"
                         "<tr><td colspan=\"4\"><p>Numer rejestrowy</p><p>E0001</p></td></tr>"
                         "<tr><td colspan=\"4\"><p>Firma przedsiębiorcy (nazwa)</p>"
                         "<p>Firma &lt;Test&gt; & Syn</p></td></tr>"
                         "<tr><td background-color=\"#e5e5e5\" colspan=\"4\"><p bold=\"1\">"
                         "Oznaczenie siedziby i adres</p></td></tr>"
                         "<tr><td colspan=\"2\"><p>Województwo</p><p>mazowieckie</p></td>"
                         "<td colspan=\"2\"><p>Miejscowość</p><p>Warszawa</p></td></tr>"
                         "<tr><td width=\"25%\"><p>Kod pocztowy</p><p>00-001</p></td>"
                         "<td width=\"25%\"><p>Ulica</p><p>Prosta</p></td>"
                         "<td width=\"25%\"><p>Nr domu</p><p>12</p></td>"
                         "<td width=\"25%\"><p>Nr lokalu</p><p></p></td></tr>"
                         "<tr><td colspan=\"4\"><p>NIP</p><p>1234567890</p></td></tr>"
                         "<tr><td colspan=\"4\"><p>REGON</p><p>123456789</p></td></tr>"
                         "</table>"));
    }

    void preparerSection_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::newRow("placed on the market") << "V. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
        QTest::newRow("producer's other reports") << "IV. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
        QTest::newRow("processor reports") << "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
    }

    void preparerSection()
    {
        QFETCH(QString, heading);
        QCOMPARE(EquipmentReport::preparerSection(heading, "Jan", "Nowak", "22 111 22 33",
                                                  QVariant(), "jan@firma.pl"),
                 QStringLiteral(
                         "<table>"
                         "<tr header=\"1\"><td background-color=\"#e5e5e5\" colspan=\"3\"><p bold=\"1\">%1"
                         "</p></td></tr>"
                         "<tr><td><p>Imię</p><p>Jan</p></td>"
                         "<td colspan=\"2\"><p>Nazwisko</p><p>Nowak</p></td></tr>"
                         "<tr><td width=\"34%\"><p>Telefon służbowy</p><p>22 111 22 33</p></td>"
                         "<td width=\"33%\"><p>Faks służbowy</p><p></p></td>"
                         "<td width=\"33%\"><p>E-mail służbowy</p><p>jan@firma.pl</p></td></tr>"
                         "<tr><td><p spacing-bottom=\"40\">Data</p></td>"
                         "<td colspan=\"2\"><p spacing-bottom=\"40\">Podpis i pieczątka "
                         "zbierającego zużyty sprzęt</p></td></tr>"
                         "</table>").arg(heading));
    }

    void rowPieces()
    {
        QCOMPARE(EquipmentReport::collectionPointsTableHead(),
                 QStringLiteral("<table><tr header=\"1\"><td background-color=\"#e5e5e5\" colspan=\"6\">"
                                "<p bold=\"1\">Adresy miejsc, w których zbierany jest zużyty "
                                "sprzęt</p></td></tr>"));
        QCOMPARE(EquipmentReport::collectionPointRow(2, "Łódź <Bałuty>", "90-001", "Długa", 7,
                                                     QVariant()),
                 QStringLiteral("<tr><td width=\"4%\"><p>2</p></td>"
                                "<td width=\"26%\"><p>Miejscowość</p><p>Łódź &lt;Bałuty&gt;</p></td>"
                                "<td width=\"25%\"><p>Kod pocztowy</p><p>90-001</p></td>"
                                "<td width=\"25%\"><p>Ulica</p><p>Długa</p></td>"
                                "<td width=\"10%\"><p>Nr domu</p><p>7</p></td>"
                                "<td width=\"10%\"><p>Nr lokalu</p><p></p></td></tr>"));
        QCOMPARE(EquipmentReport::twoTextTwoValueRow("1 A<B", QVariant(), "40,000", QString()),
                 QStringLiteral("<tr><td><p>1 A&lt;B</p></td><td><p></p></td>"
                                "<td><p align=\"right\">40,000</p></td>"
                                "<td><p align=\"right\"></p></td></tr>"));
    }

    void collectionPointsOfEveryUser()
    {
        QVERIFY(ModuleDatabase::run(
                { "DELETE FROM hardware_places",
                  "INSERT INTO hardware_places(id, city, street, code, localeNumberA, "
                  "localeNumberB, user_id) VALUES(5, 'Kraków', 'Wąska', '30-001', 3, NULL, 1), "
                  "(9, 'Gdańsk', 'Morska', '80-001', 10, 2, 2)" }));
        const QStringList lines = rows(EquipmentReport::collectionPoints());
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1), EquipmentReport::collectionPointRow(1, "Kraków", "30-001", "Wąska",
                                                                  3, QVariant()));
        QCOMPARE(lines.at(2), EquipmentReport::collectionPointRow(2, "Gdańsk", "80-001", "Morska",
                                                                  10, 2));

        QVERIFY(ModuleDatabase::run({ "DELETE FROM hardware_places" }));
        QCOMPARE(EquipmentReport::collectionPoints(),
                 EquipmentReport::collectionPointsTableHead() + QStringLiteral("</table>"));
    }

    void texts()
    {
        QVERIFY(ModuleDatabase::run(
                { "INSERT INTO electronics(id, date, electronicProduct_id, target) "
                  "VALUES(1, '2001-01-01', 201, 1), (2, '2024-01-01', 201, 0), "
                  "(3, '2024-01-01', 202, 0)",
                  "INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
                  "VALUES(1, 2), (2, 2), (2, 3), (3, 19)" }));
        QCOMPARE(EquipmentReport::productText(203),
                 QStringLiteral("3A Sprzęt teleinformatyczny i telekomunikacyjny - "
                                "Scentralizowane przetwarzanie danych"));
        QCOMPARE(EquipmentReport::productText(99999), QStringLiteral(" "));
        // Kinds of any date and target, each once, one a line.
        QStringList kinds = EquipmentReport::groupKinds(201).split(QLatin1Char('\n'));
        kinds.sort();
        QCOMPARE(kinds, QStringList({ "2 Chłodziarki", "3 Zamrażarki" }));
        QCOMPARE(EquipmentReport::groupKinds(203), QString());
        QCOMPARE(EquipmentReport::groupKinds(QVariant()), QString());
    }

    void party_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("person");

        QTest::newRow("the later of two rows")
                << QStringList{ "DELETE FROM users",
                                "INSERT INTO users(id, baseName, personFirstName) "
                                "VALUES(4, 'Późniejsza', 'Ewa'), (2, 'Wcześniejsza', 'Adam')" }
                << "Późniejsza" << "Ewa";
        QTest::newRow("no row: labels over empty values")
                << QStringList{ "DELETE FROM users" } << QString() << QString();
    }

    void party()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QString, company);
        QFETCH(QString, person);
        QVERIFY(ModuleDatabase::run(fixture));

        FrameOnly report;
        const QStringList parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 1, 31)));
        QCOMPARE(parts.size(), 3);
        QVERIFY2(parts.at(1).contains(QStringLiteral(
                         "<p>Firma przedsiębiorcy (nazwa)</p><p>%1</p>").arg(company)),
                 qPrintable(parts.at(1)));
        QVERIFY(parts.at(1).contains(QLatin1String("<p>REGON</p><p></p>")));
        QVERIFY(parts.at(2).contains(QStringLiteral("<p>Imię</p><p>%1</p>").arg(person)));
        QVERIFY(parts.at(2).contains(QLatin1String("III. OSOBA")));
    }

    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sections");

        QTest::newRow("no dates: the year up to today")
                << QDate() << QDate() << "TYTUŁ OD 01-01-2026 DO 13-05-2026"
                << "[2026-01-01 2026-05-13]";
        QTest::newRow("reversed dates are exchanged")
                << QDate(2024, 3, 31) << QDate(2024, 1, 1) << "TYTUŁ OD 01-01-2024 DO 31-03-2024"
                << "[2024-01-01 2024-03-31]";
        QTest::newRow("only the start: up to today")
                << QDate(2025, 7, 1) << QDate() << "TYTUŁ OD 01-07-2025 DO 13-05-2026"
                << "[2025-07-01 2026-05-13]";
        // The start is this year's first day even after an end in an earlier year.
        QTest::newRow("only an end in an earlier year")
                << QDate() << QDate(2024, 6, 30) << "TYTUŁ OD 01-01-2026 DO 30-06-2024"
                << "[2026-01-01 2024-06-30]";
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, title);
        QFETCH(QString, sections);

        FixedToday today(QDate(2026, 5, 13));
        FrameOnly report;
        const QString html = page(report, from, to);
        QVERIFY2(html.contains(QStringLiteral("<p bold=\"1\">%1</p>").arg(title)), qPrintable(html));
        QVERIFY(html.contains(sections));
    }

    void missingKeysAreNoDates()
    {
        FixedToday today(QDate(2026, 5, 13));
        FrameOnly report;
        const Document::PageList pages = report.prepare({});
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().second.contains(QLatin1String("[2026-01-01 2026-05-13]")));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_EquipmentReport)
#include "tst_equipmentreport.moc"
