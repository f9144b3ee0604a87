#include "ReportTest.h"

#include "processorreports/Certification.h"

#include "TestMain.h"

using namespace ReportTest;

namespace {

// The wording of one kind, in the order the copies use it.
struct Kind
{
    QString heading;
    QString issuer;
    QString addresseeC;
    QString received;
    QString processed;
    QString process;
    QString statement;
    QString signature;
};

Kind recycling()
{
    return { "ZAŚWIADCZENIE POTWIERDZAJĄCE RECYKLING",
             "Dane prowadzącego działalność w zakresie recyklingu",
             "Przeznaczony dla prowadzącego działalność w zakresie recyklingu",
             "Masa odpadów przyjmowanych do recyklingu (w kg)",
             "Masa odpadów poddanych recyklingowi (w kg)", "Oznaczenie procesu recyklingu",
             "Zaświadczenie niniejsze stanowi potwierdzenie wykonania recyklingu na podstawie "
             "przepisów ustawy z dnia 29 lipca 2005 r. o zużytym sprzęcie elektrycznym i "
             "elektronicznym (Dz. U. Nr 180, poz. 1495).",
             "Data, podpis i pieczęć prowadzącego działalność w zakresie recyklingu" };
}

Kind otherRecovery()
{
    return { "ZAŚWIADCZENIE POTWIERDZAJĄCE INNE NIŻ RECYKLING PROCESY ODZYSKU",
             "Dane prowadzącego działalność w zakresie innych niż recykling procesów odzysku",
             "Przeznaczony dla prowadzącego działalność w zakresie innych niż recykling procesów "
             "odzysku",
             "Masa odpadów przyjmowanych do innych niż recykling procesów odzysku (w kg)",
             "Masa odpadów poddanych innym niż recykling procesom odzysku (w kg)",
             "Oznaczenie innego niż recykling procesu odzysku",
             "Zaświadczenie niniejsze stanowi potwierdzenie wykonania innym niż recykling "
             "procesów odzysku na podstawie przepisów ustawy z dnia 29 lipca 2005 r. o zużytym "
             "sprzęcie elektrycznym i elektronicznym (Dz. U. Nr 180, poz. 1495).",
             "Data, podpis i pieczęć prowadzącego działalność w zakresie innych niż recykling "
             "procesów odzysku" };
}

// One copy as the printed form has it: the head, the parties and the waste table.
QString copy(const Kind &kind, const QString &letter, const QString &addressee)
{
    const QString head = QStringLiteral(
            "<table><tr header=\"1\"><td background-color=\"#e5e5e5\" colspan=\"3\"><p font-size=\"13\" "
            "bold=\"1\" align=\"center\">%1</p></td></tr><tr><td width=\"34%\"><p font-size=\"20\" "
            "align=\"center\" bold=\"1\">%2</p><p>%3</p></td><td align=\"left\" width=\"33%\"><p>"
            "Data wystawienia</p></td><td align=\"left\" width=\"33%\"><p>Numer kolejny "
            "zaświadczenia</p></td></tr></table>").arg(kind.heading, letter, addressee);
    const QString label = QStringLiteral(
            "<td background-color=\"#e5e5e5\" align=\"bottom center\" width=\"10%\" rowspan=\"6\">"
            "<p font-size=\"11\" bold=\"1\" rotate=\"1\">%1</p></td>");
    const QString firm = QStringLiteral("<td width=\"40%\"><p spacing-bottom=\"30\">Firma oraz "
                                        "oznaczenie siedziby</p></td>");
    const QString parties =
            "<table><tr>" + label.arg(kind.issuer) + firm
            + label.arg(QStringLiteral("Dane prowadzącego zakład przetwarzania")) + firm
            + "</tr><tr><td><p spacing-bottom=\"60\">Adres</p></td><td><p spacing-bottom=\"60\">"
              "Adres</p></td></tr>"
              "<tr><td><p spacing-bottom=\"20\">Telefon / Faks / E-mail</p></td><td><p "
              "spacing-bottom=\"20\">Telefon / Faks / E-mail</p></td></tr>"
              "<tr><td><p spacing-bottom=\"30\">Numer rejestrowy</p></td><td><p "
              "spacing-bottom=\"30\">Numer rejestrowy</p></td></tr>"
              "<tr><td><p spacing-bottom=\"30\">NIP</p></td><td><p spacing-bottom=\"30\">NIP</p>"
              "</td></tr>"
              "<tr><td><p spacing-bottom=\"30\">REGON</p></td><td><p spacing-bottom=\"30\">REGON"
              "</p></td></tr></table>";
    const QString waste = QStringLiteral(
            "<table><tr><td width=\"50%\"><p spacing-bottom=\"60\">Nazwa rodzaju odpadu</p></td>"
            "<td width=\"50%\"><p spacing-bottom=\"60\">Kod odpadu</p></td></tr>"
            "<tr><td><p spacing-bottom=\"30\">%1</p></td><td><p spacing-bottom=\"30\">%2</p></td>"
            "</tr><tr><td colspan=\"2\"><p spacing-bottom=\"30\">%3</p></td></tr>"
            "<tr><td colspan=\"2\"><p font-size=\"11\">%4</p></td></tr>"
            "<tr><td><p spacing-bottom=\"60\">Imię i nazwisko osoby sporządzającej zaświadczenie, "
            "telefon, faks, e-mail</p></td><td><p spacing-bottom=\"60\">%5</p></td></tr></table>")
            .arg(kind.received, kind.processed, kind.process, kind.statement, kind.signature);
    return head + parties + waste;
}

// The whole body: copies A, B and C, a page break between each two.
QString body(const Kind &kind)
{
    return copy(kind, "A", "Przeznaczony dla prowadzącego zakład przetwarzania") + "<break/>"
            + copy(kind, "B", "Przeznaczony dla Głównego Inspektora Ochrony Środowiska")
            + "<break/>" + copy(kind, "C", kind.addresseeC);
}

// The addressee paragraph of every copy, in order.
QStringList addressees(const QString &html)
{
    QStringList result;
    for (const QString &cell : pieces(html, QStringLiteral("bold=\"1\">[ABC]</p><p>[^<]*")))
        result.append(cell.mid(cell.indexOf(QLatin1String("<p>")) + 3));
    return result;
}

} // namespace

// The blank certificates of recycling and of other recovery.
class tst_Certification : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
    }

    void kinds_data()
    {
        QTest::addColumn<bool>("recycling");
        QTest::addColumn<QString>("name");
        QTest::newRow("recycling") << true << "Zaświadczenie potwierdzające recykling";
        QTest::newRow("other recovery")
                << false << "Zaświadczenie potwierdzające inne niż recykling procesy odzysku";
    }

    // Each kind: its name, no form, portrait, the printed form's three copies on one page.
    void kinds()
    {
        QFETCH(bool, recycling);
        QFETCH(QString, name);
        Certification certificate(recycling);
        QCOMPARE(certificate.name(), name);
        QCOMPARE(certificate.formGroups(), 0);
        QCOMPARE(certificate.orientation(), 0);

        const Document::PageList pages = certificate.prepare({});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString html = pages.first().second;
        QCOMPARE(html, body(recycling ? ::recycling() : otherRecovery()));
        QCOMPARE(html.count(QLatin1String("<break/>")), 2);
        QCOMPARE(tables(html).size(), 9);

        // Neither the parameters nor the records change it.
        const Document::Values values{ { QStringLiteral("dateFrom"), QDate(2015, 1, 1) },
                                       { QStringLiteral("dateTo"), QDate(2015, 12, 31) },
                                       { QStringLiteral("other"), QStringLiteral("<x>") } };
        QCOMPARE(certificate.prepare(values), pages);
        QVERIFY(ModuleDatabase::run({ "DELETE FROM users", "DELETE FROM wastes",
                                      "DELETE FROM hardware_places" }));
        QCOMPARE(certificate.prepare(values), pages);
    }

    // Copies A and B go to the same parties in both kinds; copy C to the issuer.
    void addresseesOfTheCopies()
    {
        const QStringList ofRecycling = addressees(Certification(true).prepare({}).first().second);
        const QStringList ofOther = addressees(Certification(false).prepare({}).first().second);
        QCOMPARE(ofRecycling.size(), 3);
        QCOMPARE(ofOther.size(), 3);
        QCOMPARE(ofRecycling.mid(0, 2), ofOther.mid(0, 2));
        QVERIFY(ofRecycling.at(2) != ofOther.at(2));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Certification)
#include "tst_certification.moc"
