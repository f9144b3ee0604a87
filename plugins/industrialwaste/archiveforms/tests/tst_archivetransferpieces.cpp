#include "archiveforms/ArchiveCardParties.h"
#include "archiveforms/ArchiveTransferPieces.h"
#include "testing/CardFixtures.h"
#include "frame/SourceText.h"

#include "ToolOutput.h"

#include "TestMain.h"

using namespace CardFixtures;

namespace {

const QVariant None;

} // namespace

class tst_ArchiveTransferPieces : public QObject
{
    Q_OBJECT

private slots:
    void emptyCollectiveHeader()
    {
        QCOMPARE(ArchiveTransferPieces::archiveCollectiveCardHeader(None, None, None, None, None, None, None,
                                                                    None, None, None, None, QString()),
                 text("<h1 align=\"center\">ZBIORCZA KARTA PRZEKAZANIA ODPADÓW</h1>"
                      "<table><tr>"
                      "<td width=\"60%\"><p>ZBIORCZA KARTA PRZEKAZANIA ODPADU</p></td>"
                      "<td width=\"20%\"><p>Nr karty</p><p></p></td>"
                      "<td width=\"20%\"><p>Rok ewidencji</p><p></p></td>"
                      "</tr></table>"
                      "<table><tr>"
                      "<td align='left' width=\"34%\"><p>Posiadacz odpadów, który przekazuje odpad</p></td>"
                      "<td align='left' width=\"33%\"><p>Transportujący odpad</p></td>"
                      "<td align='left' width=\"33%\"><p>Posiadacz odpadów, który przyjmuje odpad</p></td>"
                      "</tr><tr>"
                      "<td align='left'><p>Adres</p></td><td align='left'><p>Adres</p></td>"
                      "<td align='left'><p>Adres</p></td>"
                      "</tr><tr>"
                      "<td align='left'><p>Nr regon </p></td><td align='left'><p>Nr regon </p></td>"
                      "<td align='left'><p>Nr regon </p></td>"
                      "</tr>"
                      "<tr><td colspan=\"3\"><p>Miejsce przeznaczenia odpadów</p></td></tr>"
                      "<tr><td colspan=\"3\"><p>Rodzaj procesu przetwarzania, któremu powinien zostać "
                      "poddany odpad</p></td></tr>"
                      "</table>"));
    }

    // Each value in its own cell; the single card's header differs only in its titles.
    void filledHeaders()
    {
        const QVariant values[] = {"<p>S</p>", "<p>SA</p>", "111", "<p>C</p>", "<p>CA</p>", "222",
                                   "<p>R</p>", "<p>RA</p>", "333", "12/2014", 2014};
        const auto header = [&](auto piece) {
            return piece(values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
                         values[8], values[9], values[10], QStringLiteral("<p>D</p>"));
        };
        const QString collective = header(&ArchiveTransferPieces::archiveCollectiveCardHeader);
        QVERIFY(ToolOutput::inOrder(collective,
                                   {"<p>Nr karty</p><p>12/2014</p>", "<p>Rok ewidencji</p><p>2014</p>",
                                    "przekazuje odpad</p><p>S</p></td>", "Transportujący odpad</p><p>C</p></td>",
                                    "przyjmuje odpad</p><p>R</p></td>", "<p>Adres</p><p>SA</p>",
                                    "<p>Adres</p><p>CA</p>", "<p>Adres</p><p>RA</p>", "<p>Nr regon 111</p>",
                                    "<p>Nr regon 222</p>", "<p>Nr regon 333</p>",
                                    "przeznaczenia odpadów</p><p>D</p></td>"}));
        QString single = header(&ArchiveTransferPieces::archiveTakeCardHeader);
        QVERIFY(single.startsWith(text("<h1 align=\"center\">KARTA PRZEKAZANIA ODPADÓW</h1>")));
        QCOMPARE(single.replace(QStringLiteral("KARTA PRZEKAZANIA"), QStringLiteral("ZBIORCZA KARTA PRZEKAZANIA")),
                 collective);
    }

    void centeredRow3_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<QVariant>("third");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text, real and text")
                << QVariant("a") << QVariant(2.5) << QVariant("b")
                << "<tr><td><p align='center'>a</p></td><td><p align='center'>2,50</p></td>"
                   "<td><p align='center'>b</p></td></tr>";
        QTest::newRow("integer and date")
                << QVariant(7) << QVariant(QDate(2014, 3, 5)) << QVariant()
                << "<tr><td><p align='center'>7</p></td><td><p align='center'>05-03-2014</p></td>"
                   "<td><p align='center'></p></td></tr>";
        QTest::newRow("nulls") << QVariant() << QVariant() << QVariant()
                               << "<tr><td><p align='center'></p></td><td><p align='center'></p></td>"
                                  "<td><p align='center'></p></td></tr>";
    }

    void centeredRow3()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(QVariant, third);
        QFETCH(QString, expected);
        QCOMPARE(ArchiveTransferPieces::centeredRow3(first, second, third), expected);
    }

    // The heads differ only in their first column; the signature row closes the table.
    void massTable()
    {
        const QString rest = text("</p></td><td width=\"33%\"><p>Masa przekazanych odpadów [Mg]</p></td>"
                                  "<td width=\"33%\"><p>Numer rejestracyjny pojazdu, przyczepy lub naczepy</p></td>"
                                  "</tr>");
        const QString signatures = text(
                "<tr>"
                "<td align='left'><p align='center'>Potwierdzam przekazanie odpadu</p>"
                "<p spacing-top='70' align='center'>data, pieczęć i podpis</p></td>"
                "<td align='left'><p align='center'>Potwierdzam wykonanie usługi transportu</p>"
                "<p spacing-top='70' align='center'>data, pieczęć i podpis</p></td>"
                "<td align='left'><p align='center'>Potwierdzam przyjęcie odpadu</p>"
                "<p spacing-top='70' align='center'>data, pieczęć i podpis</p></td>"
                "</tr></table>");
        QCOMPARE(ArchiveTransferPieces::archiveMassTableHead() + ArchiveTransferPieces::archiveSignatureRow(),
                 QStringLiteral("<table><tr><td width=\"34%\"><p>Okres") + rest + signatures);
        QCOMPARE(ArchiveTransferPieces::archiveTakeMassHead(),
                 text("<table><tr><td width=\"34%\"><p>Data/miesiąc") + rest);
    }

    void wasteCodeTable()
    {
        QCOMPARE(ArchiveTransferPieces::archiveWasteCodeTable(QStringLiteral("150101"), QString()),
                 QStringLiteral("<table><tr><td width=\"25%\"><p>Kod odpadu</p><p>150101</p></td>"
                                "<td width=\"75%\"><p>Rodzaj odpadu</p><p></p></td></tr></table>"));
    }

    void recoveryRequest()
    {
        const QString ticked = ArchiveTransferPieces::recoveryRequest(1);
        QVERIFY(ticked.contains(text("<p>Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling</p>")));
        QVERIFY(ticked.contains(QStringLiteral("<p bold=\"1\">TAK</p><check checked=\"1\"/></td>"
                                               "<td align=\"center\" width=\"25%\"><p bold=\"1\">NIE</p>"
                                               "<check checked=\"0\"/>")));
        QCOMPARE(ArchiveTransferPieces::recoveryRequest(0).count(QStringLiteral("checked=\"0\"")), 2);
    }

    void keeperAddress_data()
    {
        QTest::addColumn<QVariant>("street");
        QTest::addColumn<QVariant>("house");
        QTest::addColumn<QVariant>("flat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("house and flat")
                << QVariant("Polna") << QVariant("5") << QVariant("4") << "<p>Polna 5/4\n00-950 Warszawa</p>";
        QTest::newRow("no flat") << QVariant("Polna") << QVariant("12") << QVariant()
                                 << "<p>Polna 12\n00-950 Warszawa</p>";
        QTest::newRow("markup in the street")
                << QVariant("<Polna>") << QVariant("5") << QVariant("/4")
                << "<p>&lt;Polna&gt; 5/4\n00-950 Warszawa</p>";
    }

    void keeperAddress()
    {
        QFETCH(QVariant, street);
        QFETCH(QVariant, house);
        QFETCH(QVariant, flat);
        QFETCH(QString, expected);
        const QSqlRecord keeper = textRecord({{"baseStreet", street}, {"baseLocaleNumberA", house},
                                              {"baseLocaleNumberB", flat}, {"baseCode", "00-950"},
                                              {"baseCity", "Warszawa"}});
        QCOMPARE(ArchiveCardParties::keeperAddress(keeper), expected);
        QCOMPARE(ArchiveCardParties::keeperAddress(QSqlRecord()), QStringLiteral("<p> \n </p>"));
    }

    // A receipt comes from the holder to the keeper, a transfer goes the other way.
    void parties()
    {
        const QSqlRecord keeper = textRecord({{"baseName", "Firma <F>"}, {"baseRegon", "1"}});
        const QSqlRecord carrier = textRecord({{"name", "Przewoźnik"}, {"street", "Leśna"},
                                               {"postalCode", "01-001"}, {"city", "Łódź"}, {"regonNumber", "2"}});
        const QSqlRecord holder = textRecord({{"name", "A <B> & C"}, {"regonNumber", "3<"}});
        const QSqlRecord place = textRecord({{"address", "Polna 1"}, {"commune", "Gmina"}, {"district", "Powiat"}});

        const ArchiveCardParties receipt = ArchiveCardParties::of(false, keeper, carrier, holder, place);
        QCOMPARE(receipt.senderName, QStringLiteral("<p>A &lt;B&gt; & C</p>"));
        QCOMPARE(receipt.senderAddress, QStringLiteral("<p>\n </p>"));
        QCOMPARE(receipt.senderRegon, QStringLiteral("3&lt;"));
        QCOMPARE(receipt.carrierName, text("<p>Przewoźnik</p>"));
        QCOMPARE(receipt.carrierAddress, text("<p>Leśna\n01-001 Łódź</p>"));
        QCOMPARE(receipt.carrierRegon, QStringLiteral("2"));
        QCOMPARE(receipt.receiverName, QStringLiteral("<p>Firma &lt;F&gt;</p>"));
        QCOMPARE(receipt.receiverRegon, QStringLiteral("1"));
        QCOMPARE(receipt.destination, QStringLiteral("<p>Polna 1\nGmina\nPowiat</p>"));

        const ArchiveCardParties transfer = ArchiveCardParties::of(true, keeper, carrier, holder, QSqlRecord());
        QCOMPARE(transfer.senderName, receipt.receiverName);
        QCOMPARE(transfer.senderRegon, receipt.receiverRegon);
        QCOMPARE(transfer.receiverName, receipt.senderName);
        QCOMPARE(transfer.receiverAddress, receipt.senderAddress);
        QCOMPARE(transfer.carrierName, receipt.carrierName);
        QCOMPARE(transfer.destination, QString());
    }
};

VESTRANO_TEST_MAIN(tst_ArchiveTransferPieces)
#include "tst_archivetransferpieces.moc"
