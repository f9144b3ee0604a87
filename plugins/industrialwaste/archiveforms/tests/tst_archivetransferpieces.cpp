/*
 * Writes the header, tables and signature row of the waste transfer cards and checks the markup
 * that results, then checks how the parties' texts are built from database records. Each piece is
 * written through WrittenMarkup::of, and CellForms and MarkupCells read the markup back, so the
 * tests compare cells instead of whole strings. In an expected cell the part before the bar is its
 * text, with a line break between paragraphs, and the part after it is its form, such as width,
 * span or alignment. The tests share no state, so each one can run alone.
 */
#include "archiveforms/ArchiveCardParties.h"
#include "archiveforms/ArchiveTransferPieces.h"
#include "testing/CardFixtures.h"
#include "frame/SourceText.h"

#include "CardMarkup.h"
#include "CellForms.h"
#include "WrittenMarkup.h"

#include "TestMain.h"

using namespace CardFixtures;

namespace {

const QVariant None;

// The header's two tables, each cell's text given: the card's number and
// year, and the parties.
void checkHeader(const QString &header, const QStringList &number, const QList<QStringList> &parties)
{
    // The size is checked first because at(0) and at(1) below need both tables to exist. A failed
    // check leaves this helper only, and the calling test goes on.
    const QList<CellForms::Rows> tables = CellForms::tables(header);
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tables.at(0), CellForms::Rows({{number.value(0) + QStringLiteral("|60%"),
                                             number.value(1) + QStringLiteral("|20%"),
                                             number.value(2) + QStringLiteral("|20%")}}));
    // Only the first row of the parties carries the column widths, 34 + 33 + 33 = 100. The two
    // rows below it state just their alignment, and later rows are one cell across all three
    // columns.
    const QStringList widths{QStringLiteral("|34% left"), QStringLiteral("|33% left"), QStringLiteral("|33% left")};
    const QStringList forms{QStringLiteral("|left"), QStringLiteral("|left"), QStringLiteral("|left")};
    const QStringList across{QStringLiteral("|span 3")};
    CellForms::Rows expected;
    for (int row = 0; row < parties.size(); ++row) {
        QStringList cells;
        // The row's number picks the list of forms and the cell's number picks the form in it:
        // "Adres\nSA" in row 1, cell 0 becomes "Adres\nSA|left", while the destination in row 3
        // gets "|span 3". value() gives an empty form past the end of a list, so a surplus cell
        // shows up as a mismatch and not as a crash.
        for (int cell = 0; cell < parties.at(row).size(); ++cell)
            cells.append(parties.at(row).at(cell) + (row == 0 ? widths : row < 3 ? forms : across).value(cell));
        expected.append(cells);
    }
    QCOMPARE(tables.at(1), expected);
}

// The markup of the typed collective header of the parties.
QString collectiveHeader(const ArchiveCardParties &parties, const QString &number, const QVariant &year)
{
    return WrittenMarkup::of(
            [&](PageContent &page) { ArchiveTransferPieces::collectiveCardHeader(page, parties, number, year); });
}

// The order is that of the signature cells from left to right: handing over, transport, receipt.
// massTable() builds its expected row by walking this array.
const char *const Signatures[] = {"Potwierdzam przekazanie odpadu", "Potwierdzam wykonanie usługi transportu",
                                  "Potwierdzam przyjęcie odpadu"};

} // namespace

class tst_ArchiveTransferPieces : public QObject
{
    Q_OBJECT

private slots:
    void emptyCollectiveHeader()
    {
        // With no values the labels must still print. The names, addresses, number and year keep
        // the line break after the label, "Nr regon " keeps its trailing blank, and the
        // destination's label stands without a line break.
        const QString header = collectiveHeader(ArchiveCardParties(), QString(), QVariant());
        // The heading, then the tables.
        QVERIFY(header.startsWith(QStringLiteral("<p ")));
        // The heading above the tables ends in "ODPADÓW" and the title inside the first table in
        // "ODPADU", so the two texts are checked separately.
        QVERIFY(header.contains(text(">ZBIORCZA KARTA PRZEKAZANIA ODPADÓW</p><table>")));
        checkHeader(header,
                    {QStringLiteral("ZBIORCZA KARTA PRZEKAZANIA ODPADU"), QStringLiteral("Nr karty\n"),
                     QStringLiteral("Rok ewidencji\n")},
                    QList<QStringList>({{text("Posiadacz odpadów, który przekazuje odpad\n"),
                                         text("Transportujący odpad\n"),
                                         text("Posiadacz odpadów, który przyjmuje odpad\n")},
                                        {"Adres\n", "Adres\n", "Adres\n"},
                                        {"Nr regon ", "Nr regon ", "Nr regon "},
                                        {text("Miejsce przeznaczenia odpadów")},
                                        {text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad")}}));
    }

    // Each value in its own cell; the single card's header differs only in
    // its titles.
    void filledHeaders()
    {
        // Every field gets a value of its own, so two swapped cells cannot pass unnoticed. The
        // receiver's name holds markup characters and has to read back unchanged as "R <&>", which
        // needs them escaped when written.
        ArchiveCardParties parties;
        parties.senderName = QStringLiteral("S");
        parties.senderAddress = QStringLiteral("SA");
        parties.senderRegon = QStringLiteral("111");
        parties.carrierName = QStringLiteral("C");
        parties.carrierAddress = QStringLiteral("CA");
        parties.carrierRegon = QStringLiteral("222");
        parties.receiverName = QStringLiteral("R <&>");
        parties.receiverAddress = QStringLiteral("RA");
        parties.receiverRegon = QStringLiteral("333");
        parties.destination = QStringLiteral("D");
        // Both kinds of header are compared with this one list. The destination now follows its
        // label on a new line, and the row of the processing method still holds its label alone.
        const QList<QStringList> filled({{text("Posiadacz odpadów, który przekazuje odpad\nS"),
                                          text("Transportujący odpad\nC"),
                                          text("Posiadacz odpadów, który przyjmuje odpad\nR <&>")},
                                         {"Adres\nSA", "Adres\nCA", "Adres\nRA"},
                                         {"Nr regon 111", "Nr regon 222", "Nr regon 333"},
                                         {text("Miejsce przeznaczenia odpadów\nD")},
                                         {text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany "
                                               "odpad")}});
        checkHeader(collectiveHeader(parties, QStringLiteral("12/2014"), 2014),
                    {QStringLiteral("ZBIORCZA KARTA PRZEKAZANIA ODPADU"), QStringLiteral("Nr karty\n12/2014"),
                     QStringLiteral("Rok ewidencji\n2014")},
                    filled);
        // The same parties, number and year go into the single card, so a difference between the
        // two headers can only come from the pieces themselves.
        const QString single = WrittenMarkup::of([&parties](PageContent &page) {
            ArchiveTransferPieces::takeCardHeader(page, parties, QStringLiteral("12/2014"), 2014);
        });
        QVERIFY(single.contains(text(">KARTA PRZEKAZANIA ODPADÓW</p><table>")));
        checkHeader(single,
                    {QStringLiteral("KARTA PRZEKAZANIA ODPADU"), QStringLiteral("Nr karty\n12/2014"),
                     QStringLiteral("Rok ewidencji\n2014")},
                    filled);
    }

    void centeredRow3_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<QVariant>("third");
        QTest::addColumn<QStringList>("expected");
        // A real number prints with two decimals and a comma, 2.5 as "2,50".
        QTest::newRow("text, real and text") << QVariant("a") << QVariant(2.5) << QVariant("b")
                                             << QStringList({"a", "2,50", "b"});
        // An integer prints without decimals, a date as day-month-year, so 5 March 2014 gives
        // "05-03-2014", and an invalid value leaves its cell empty.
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
        QStringList centred;
        // The data rows list only the printed texts. The centred form is the same for all three
        // cells, empty ones included, and is added here.
        for (const QString &cell : expected)
            centred.append(cell + QStringLiteral("|center"));
        QCOMPARE(CellForms::table(WrittenMarkup::of(
                         [&](PageContent &page) { ArchiveTransferPieces::centeredRow3(page, first, second, third); },
                         true)),
                 CellForms::Rows({centred}));
    }

    // The heads differ only in their first column; the signature row closes the table.
    void massTable()
    {
        // The head leaves its table open for the rows and the signature row ends it, so these two
        // calls make a complete table in this order and no endTable() follows.
        const QString table = WrittenMarkup::of([](PageContent &page) {
            ArchiveTransferPieces::collectiveMassTableHead(page);
            ArchiveTransferPieces::signatureRow(page);
        });
        // The trailing underscore is needed because "signed" is a C++ keyword. Each expected cell
        // is the caption, a line break and the words for date, stamp and signature, centred as a
        // whole.
        QStringList signed_;
        for (const char *caption : Signatures)
            signed_.append(text(caption) + text("\ndata, pieczęć i podpis|center"));
        // The head is a single row whose widths add up to 100. That makes the signature row number
        // 1 of the table, which the paragraph check below relies on.
        const CellForms::Rows head{{QStringLiteral("Okres|34%"), text("Masa przekazanych odpadów [Mg]|33%"),
                                    text("Numer rejestracyjny pojazdu, przyczepy lub naczepy|33%")}};
        QCOMPARE(CellForms::table(table), head + CellForms::Rows({signed_}));
        // Each signature's caption over its room.
        for (const MarkupCells::Cell &cell : MarkupCells::tables(table).value(0).value(1).cells)
            QCOMPARE(cell.paragraphs, 2);
        // The single card's head differs in its first column; its signatures are the same.
        const QString take = WrittenMarkup::of([](PageContent &page) {
            ArchiveTransferPieces::takeMassTableHead(page);
            ArchiveTransferPieces::signatureRow(page);
        });
        // A copy of the collective head with only cell 0 of row 0 replaced, so the other two
        // columns are held to the very same texts and widths.
        CellForms::Rows takeHead = head;
        takeHead[0][0] = text("Data/miesiąc|34%");
        QCOMPARE(CellForms::table(take), takeHead + CellForms::Rows({signed_}));
    }

    void wasteCodeTable()
    {
        const QString typed = WrittenMarkup::of([](PageContent &page) {
            ArchiveTransferPieces::wasteCodeTable(page, QStringLiteral("150101"), QString());
        });
        // The empty kind of waste still leaves the line break after its label.
        QCOMPARE(CellForms::table(typed),
                 CellForms::Rows({{QStringLiteral("Kod odpadu\n150101|25%"), QStringLiteral("Rodzaj odpadu\n|75%")}}));
        // The second cell must have two paragraphs even though its value is empty, so the room for
        // the kind stays in the form.
        QCOMPARE(MarkupCells::tables(typed).value(0).value(0).cells.value(1).paragraphs, 2);
    }

    void recoveryRequest_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<QList<bool>>("ticks");
        // A request of 1 ticks the first box, "TAK"; a request of 0 leaves both boxes empty and
        // does not tick "NIE" instead.
        QTest::newRow("requested") << 1 << QList<bool>({true, false});
        QTest::newRow("not requested") << 0 << QList<bool>({false, false});
    }

    // The request beside "TAK" and "NIE": a half and two quarters; "NIE" never ticked.
    void recoveryRequest()
    {
        QFETCH(int, requested);
        QFETCH(QList<bool>, ticks);
        const QString typed = WrittenMarkup::of(
                [requested](PageContent &page) { ArchiveTransferPieces::recoveryRequest(page, requested); });
        QCOMPARE(CellForms::table(typed),
                 CellForms::Rows({{text("Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling|50%"),
                                   "TAK|bold 25% center", "NIE|bold 25% center"}}));
        // The boxes are gathered over all cells from left to right. The text cell is expected to
        // have none, so a stray box in it would lengthen the list and fail the comparison.
        QList<bool> boxes;
        for (const MarkupCells::Cell &cell : MarkupCells::tables(typed).value(0).value(0).cells)
            boxes += cell.checks;
        QCOMPARE(boxes, ticks);
    }

    void keeperAddress_data()
    {
        QTest::addColumn<QVariant>("street");
        QTest::addColumn<QVariant>("house");
        QTest::addColumn<QVariant>("flat");
        QTest::addColumn<QString>("expected");
        // House 5 and flat 4 join as "5/4". Without a flat the slash goes too, so house 12 prints
        // as "12".
        QTest::newRow("house and flat")
                << QVariant("Polna") << QVariant("5") << QVariant("4") << "Polna 5/4\n00-950 Warszawa";
        QTest::newRow("no flat") << QVariant("Polna") << QVariant("12") << QVariant() << "Polna 12\n00-950 Warszawa";
        // This row also covers a flat number that already begins with a slash: "5" and "/4" give
        // "5/4", not "5//4".
        QTest::newRow("markup in the street")
                << QVariant("<Polna>") << QVariant("5") << QVariant("/4") << "<Polna> 5/4\n00-950 Warszawa";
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
        // A record without fields stands in for the parties that this test does not look at. The
        // flag true makes the keeper the sender, which is why the keeper's address is read from
        // senderAddress.
        const QSqlRecord none;
        QCOMPARE(ArchiveCardParties::of(true, keeper, none, none, none).senderAddress, expected);
        // Without any fields the separators remain: the blank between street and house, the line
        // break, and the blank between postal code and city.
        QCOMPARE(ArchiveCardParties::of(true, none, none, none, none).senderAddress, QStringLiteral(" \n "));
    }

    // A receipt comes from the holder to the keeper, a transfer goes the other way.
    void parties()
    {
        // The keeper's fields carry the prefix "base", while the carrier and the holder use plain
        // names such as "name" and "regonNumber". The records leave out fields on purpose to show
        // what missing ones give.
        const QSqlRecord keeper = textRecord({{"baseName", "Firma <F>"}, {"baseRegon", "1"}});
        const QSqlRecord carrier = textRecord({{"name", "Przewoźnik"}, {"street", "Leśna"},
                                               {"postalCode", "01-001"}, {"city", "Łódź"}, {"regonNumber", "2"}});
        const QSqlRecord holder = textRecord({{"name", "A <B> & C"}, {"regonNumber", "3<"}});
        const QSqlRecord place = textRecord({{"address", "Polna 1"}, {"commune", "Gmina"}, {"district", "Powiat"}});

        // The words as they print, the destination none without a place.
        const ArchiveCardParties texts = ArchiveCardParties::of(false, keeper, carrier, holder, place);
        QCOMPARE(texts.senderName, QStringLiteral("A <B> & C"));
        // The holder's address has no blank before the line break, unlike the keeper's below: its
        // first line is the street field alone, with no separate house number to join.
        QCOMPARE(texts.senderAddress, QStringLiteral("\n "));
        QCOMPARE(texts.senderRegon, QStringLiteral("3<"));
        QCOMPARE(texts.carrierName, text("Przewoźnik"));
        QCOMPARE(texts.carrierAddress, text("Leśna\n01-001 Łódź"));
        QCOMPARE(texts.carrierRegon, QStringLiteral("2"));
        QCOMPARE(texts.receiverName, QStringLiteral("Firma <F>"));
        QCOMPARE(texts.receiverAddress, QStringLiteral(" \n "));
        QCOMPARE(texts.receiverRegon, QStringLiteral("1"));
        // Address, commune and district of the place each take a line of their own.
        QCOMPARE(texts.destination, QStringLiteral("Polna 1\nGmina\nPowiat"));
        // The same three records with the flag turned: sender and receiver change places and the
        // carrier stays. The results are compared with those of the receipt, so the expected texts
        // are written out only once.
        const ArchiveCardParties transfer = ArchiveCardParties::of(true, keeper, carrier, holder, QSqlRecord());
        QCOMPARE(transfer.senderName, texts.receiverName);
        QCOMPARE(transfer.senderAddress, texts.receiverAddress);
        QCOMPARE(transfer.senderRegon, texts.receiverRegon);
        QCOMPARE(transfer.receiverName, texts.senderName);
        QCOMPARE(transfer.receiverAddress, texts.senderAddress);
        QCOMPARE(transfer.carrierName, texts.carrierName);
        // An empty place record gives an empty destination, not the bare line breaks that would
        // otherwise join its three fields.
        QCOMPARE(transfer.destination, QString());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its meta-object
// code has to be included after it.
VESTRANO_TEST_MAIN(tst_ArchiveTransferPieces)
#include "tst_archivetransferpieces.moc"
