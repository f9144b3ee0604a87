#include "ReportTest.h"

#include "processorreports/OtherRecycling.h"
#include "processorreports/Picked.h"

#include "TestMain.h"

#include <memory>

using namespace ReportTest;

namespace {

// A new report of the class.
Document *create(const QString &report)
{
    if (report == QLatin1String("OtherRecycling"))
        return new OtherRecycling;
    return new Picked;
}

// The header of the printed form for its title.
QString header(const QString &title)
{
    return QStringLiteral("<table><tr><td background-color=\"#e5e5e5\" width=\"60%\"><p bold=\"1\">"
                          "%1</p></td><td background-color=\"#e5e5e5\" width=\"40%\"><p bold=\"1\">"
                          "ADRESAT:</p><p bold=\"1\">GŁÓWNY INSPEKTOR OCHRONY ŚRODOWISKA</p></td>"
                          "</tr></table>").arg(title);
}

// Part I of the printed form for its heading, every value empty.
QString emptyParty(const QString &heading)
{
    return QStringLiteral(
            "<table><tr><td background-color=\"#e5e5e5\" colspan=\"4\"><p bold=\"1\">%1</p></td>"
            "</tr><tr><td colspan=\"4\"><p>Numer rejestrowy</p><p></p></td></tr>"
            "<tr><td colspan=\"4\"><p>Firma przedsiębiorcy (nazwa)</p><p></p></td></tr>"
            "<tr><td background-color=\"#e5e5e5\" colspan=\"4\"><p bold=\"1\">Oznaczenie siedziby "
            "i adres</p></td></tr>"
            "<tr><td colspan=\"2\"><p>Województwo</p><p></p></td><td colspan=\"2\"><p>Miejscowość"
            "</p><p></p></td></tr>"
            "<tr><td width=\"25%\"><p>Kod pocztowy</p><p></p></td><td width=\"25%\"><p>Ulica</p>"
            "<p></p></td><td width=\"25%\"><p>Nr domu</p><p></p></td><td width=\"25%\"><p>"
            "Nr lokalu</p><p></p></td></tr>"
            "<tr><td colspan=\"4\"><p>NIP</p><p></p></td></tr>"
            "<tr><td colspan=\"4\"><p>REGON</p><p></p></td></tr></table>").arg(heading);
}

// The closing part of the printed form for its heading, every value empty.
QString emptyPerson(const QString &heading)
{
    return QStringLiteral(
            "<table><tr><td background-color=\"#e5e5e5\" colspan=\"3\"><p bold=\"1\">%1</p></td>"
            "</tr><tr><td><p>Imię</p><p></p></td><td colspan=\"2\"><p>Nazwisko</p><p></p></td>"
            "</tr><tr><td width=\"34%\"><p>Telefon służbowy</p><p></p></td><td width=\"33%\"><p>"
            "Faks służbowy</p><p></p></td><td width=\"33%\"><p>E-mail służbowy</p><p></p></td>"
            "</tr><tr><td><p spacing-bottom=\"40\">Data</p></td><td colspan=\"2\"><p "
            "spacing-bottom=\"40\">Podpis i pieczątka zbierającego zużyty sprzęt</p></td></tr>"
            "</table>").arg(heading);
}

} // namespace

// The frame of the processor reports: header, part I and the closing part
// with each report's texts.
class tst_ProcessorFrame : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
    }

    void frame_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("person");

        QTest::newRow("other recovery") << "OtherRecycling"
                << "SPRAWOZDANIE O MASIE PRZYJĘTYCH ORAZ PODDANYCH INNYM NIŻ RECYKLINGOW PROCESOM "
                   "ODZYSKU ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU OD 01-01-2015 DO 31-12-2015"
                << "I. DANE PROWADZĄCEGO DZIAŁALNOŚĆ W ZAKRESIE INNYCH NIŻ RECYKLING PROCESÓW "
                   "ODZYSKU"
                << "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
        QTest::newRow("collector") << "Picked"
                << "SPRAWOZDANIE O MASIE ZEBRANEGO I PRZEKAZANEGO DO PROWADZĄCEGO ZAKŁAD "
                   "PRZETWARZANIA ZUŻYTEGO SPRZĘTU OD 01-01-2015 DO 31-12-2015"
                << "I. DANE ZBIERAJĄCEGO ZUŻYTY SPRZĘT"
                << "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
    }

    // Without a users row every label prints over an empty value; the
    // reversed period prints in order.
    void frame()
    {
        QFETCH(QString, report);
        QFETCH(QString, title);
        QFETCH(QString, party);
        QFETCH(QString, person);
        QVERIFY(ModuleDatabase::run({ "DELETE FROM users" }));

        const std::unique_ptr<Document> document(create(report));
        QCOMPARE(document->editor(), 1);
        QCOMPARE(document->orientation(), 0);
        const QStringList parts = tables(page(*document, QDate(2015, 12, 31), QDate(2015, 1, 1)));
        QVERIFY(parts.size() >= 4);
        QCOMPARE(parts.first(), header(title));
        QCOMPARE(parts.at(1), emptyParty(party));
        QCOMPARE(parts.last(), emptyPerson(person));
    }

    // The company is the users row of the largest id, its texts escaped.
    void company_data()
    {
        frame_data();
    }

    void company()
    {
        QFETCH(QString, report);
        QVERIFY(ModuleDatabase::run(
                { "DELETE FROM users",
                  "INSERT INTO users(id, baseName, personSecondName) "
                  "VALUES(7, 'Firma <Test> & Syn', 'Nowak'), (3, 'Wcześniejsza', 'Kowal')" }));
        const std::unique_ptr<Document> document(create(report));
        const QStringList parts = tables(page(*document, QDate(2015, 1, 1), QDate(2015, 12, 31)));
        QVERIFY(parts.at(1).contains(QStringLiteral(
                "<p>Firma przedsiębiorcy (nazwa)</p><p>Firma &lt;Test&gt; & Syn</p>")));
        QVERIFY(parts.last().contains(QLatin1String("<p>Nazwisko</p><p>Nowak</p>")));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_ProcessorFrame)
#include "tst_processorframe.moc"
