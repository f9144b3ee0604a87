#include "archiveforms/ArchiveCardParties.h"
#include "archiveforms/ArchiveTransferPieces.h"
#include "testing/CardFixtures.h"
#include "frame/SourceText.h"

#include "CardMarkup.h"
#include "CellForms.h"

#include "TestMain.h"

using namespace CardFixtures;

namespace {

const QVariant None;

// The header's two tables, each cell's text given: the card's number and
// year, and the parties.
void checkHeader(const QString &header, const QStringList &number, const QList<QStringList> &parties)
{
    const QList<CellForms::Rows> tables = CellForms::tables(header);
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tables.at(0), CellForms::Rows({{number.value(0) + QStringLiteral("|60%"),
                                             number.value(1) + QStringLiteral("|20%"),
                                             number.value(2) + QStringLiteral("|20%")}}));
    const QStringList widths{QStringLiteral("|34% left"), QStringLiteral("|33% left"), QStringLiteral("|33% left")};
    const QStringList forms{QStringLiteral("|left"), QStringLiteral("|left"), QStringLiteral("|left")};
    const QStringList across{QStringLiteral("|span 3")};
    CellForms::Rows expected;
    for (int row = 0; row < parties.size(); ++row) {
        QStringList cells;
        for (int cell = 0; cell < parties.at(row).size(); ++cell)
            cells.append(parties.at(row).at(cell) + (row == 0 ? widths : row < 3 ? forms : across).value(cell));
        expected.append(cells);
    }
    QCOMPARE(tables.at(1), expected);
}

const char *const Signatures[] = {"Potwierdzam przekazanie odpadu", "Potwierdzam wykonanie usługi transportu",
                                  "Potwierdzam przyjęcie odpadu"};

} // namespace

class tst_ArchiveTransferPieces : public QObject
{
    Q_OBJECT

private slots:
    void emptyCollectiveHeader()
    {
        const QString header = ArchiveTransferPieces::archiveCollectiveCardHeader(None, None, None, None, None, None,
                                                                                  None, None, None, None, None,
                                                                                  QString());
        QVERIFY(header.startsWith(text("<h1 align='center'>ZBIORCZA KARTA PRZEKAZANIA ODPADÓW</h1>")));
        checkHeader(header,
                    {QStringLiteral("ZBIORCZA KARTA PRZEKAZANIA ODPADU"), QStringLiteral("Nr karty\n"),
                     QStringLiteral("Rok ewidencji\n")},
                    QList<QStringList>({{text("Posiadacz odpadów, który przekazuje odpad"), text("Transportujący odpad"),
                                      text("Posiadacz odpadów, który przyjmuje odpad")},
                                     {"Adres", "Adres", "Adres"},
                                     {"Nr regon ", "Nr regon ", "Nr regon "},
                                     {text("Miejsce przeznaczenia odpadów")},
                                     {text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad")}}));
        // The party cells' alignment in single quotes, their widths in double.
        QVERIFY(header.contains(text("align='left' width='34%'><p>Posiadacz")));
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
        // Names, addresses and the destination are paragraphs of their own.
        checkHeader(collective,
                    {QStringLiteral("ZBIORCZA KARTA PRZEKAZANIA ODPADU"), QStringLiteral("Nr karty\n12/2014"),
                     QStringLiteral("Rok ewidencji\n2014")},
                    QList<QStringList>({{text("Posiadacz odpadów, który przekazuje odpad\nS"), text("Transportujący odpad\nC"),
                                      text("Posiadacz odpadów, który przyjmuje odpad\nR")},
                                     {"Adres\nSA", "Adres\nCA", "Adres\nRA"},
                                     {"Nr regon 111", "Nr regon 222", "Nr regon 333"},
                                     {text("Miejsce przeznaczenia odpadów\nD")},
                                     {text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad")}}));
        QVERIFY(collective.contains(QStringLiteral("<p>Adres</p><p>SA</p></td>")));
        QString single = header(&ArchiveTransferPieces::archiveTakeCardHeader);
        QVERIFY(single.startsWith(text("<h1 align='center'>KARTA PRZEKAZANIA ODPADÓW</h1>")));
        QCOMPARE(single.replace(QStringLiteral("KARTA PRZEKAZANIA"), QStringLiteral("ZBIORCZA KARTA PRZEKAZANIA")),
                 collective);
    }

    void centeredRow3_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<QVariant>("third");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("text, real and text") << QVariant("a") << QVariant(2.5) << QVariant("b")
                                             << QStringList({"a", "2,50", "b"});
        QTest::newRow("integer and date") << QVariant(7) << QVariant(QDate(2014, 3, 5)) << QVariant()
                                          << QStringList({"7", "05-03-2014", ""});
        QTest::newRow("nulls") << QVariant() << QVariant() << QVariant() << QStringList({"", "", ""});
    }

    void centeredRow3()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(QVariant, third);
        QFETCH(QStringList, expected);
        const QString row = ArchiveTransferPieces::centeredRow3(first, second, third);
        QStringList centred;
        for (const QString &cell : expected)
            centred.append(cell + QStringLiteral("|center"));
        QCOMPARE(CellForms::table(QStringLiteral("<table>") + row + QStringLiteral("</table>")),
                 CellForms::Rows({centred}));
        // Centred in the paragraph, in single quotes.
        QCOMPARE(row.count(QStringLiteral("<p align='center'>")), 3);
    }

    // The heads differ only in their first column; the signature row closes the table.
    void massTable()
    {
        const QString head = ArchiveTransferPieces::archiveMassTableHead();
        const QString signatures = ArchiveTransferPieces::archiveSignatureRow();
        QVERIFY(signatures.endsWith(QStringLiteral("</tr></table>")));
        QStringList signed_;
        for (const char *caption : Signatures)
            signed_.append(text(caption) + text("\ndata, pieczęć i podpis|center"));
        QCOMPARE(CellForms::table(head + signatures),
                 CellForms::Rows({{QStringLiteral("Okres|34%"), text("Masa przekazanych odpadów [Mg]|33%"),
                                   text("Numer rejestracyjny pojazdu, przyczepy lub naczepy|33%")},
                                  signed_}));
        for (const char *caption : Signatures) {
            QVERIFY(signatures.contains(QStringLiteral("align='left'><p align='center'>") + text(caption)
                                        + text("</p><p spacing-top='70' align='center'>data, pieczęć i podpis</p></td>")));
        }
        QString take = ArchiveTransferPieces::archiveTakeMassHead();
        QVERIFY(take.contains(text("Data/miesiąc")));
        QCOMPARE(take.replace(text("Data/miesiąc"), QStringLiteral("Okres")), head);
    }

    void wasteCodeTable()
    {
        const QString markup = ArchiveTransferPieces::archiveWasteCodeTable(QStringLiteral("150101"), QString());
        QCOMPARE(CellForms::table(markup),
                 CellForms::Rows({{QStringLiteral("Kod odpadu\n150101|25%"), QStringLiteral("Rodzaj odpadu\n|75%")}}));
        QCOMPARE(MarkupCells::tables(markup).value(0).value(0).cells.value(1).paragraphs, 2);
    }

    void recoveryRequest_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<QList<bool>>("ticks");
        QTest::newRow("requested") << 1 << QList<bool>({true, false});
        QTest::newRow("not requested") << 0 << QList<bool>({false, false});
    }

    // The request beside "TAK" and "NIE": a half and two quarters; "NIE" never ticked.
    void recoveryRequest()
    {
        QFETCH(int, requested);
        QFETCH(QList<bool>, ticks);
        const QString markup = ArchiveTransferPieces::recoveryRequest(requested);
        QCOMPARE(CellForms::table(markup),
                 CellForms::Rows({{text("Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling|50%"),
                                   "TAK|bold 25% center", "NIE|bold 25% center"}}));
        QList<bool> boxes;
        for (const MarkupCells::Cell &cell : MarkupCells::tables(markup).value(0).value(0).cells)
            boxes += cell.checks;
        QCOMPARE(boxes, ticks);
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
