#include "archiveforms/ArchiveTransferPieces.h"
#include "archiveforms/ComplexTakeWasteCard.h"
#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "testing/ArchiveCardFixture.h"

#include "ListedPages.h"
#include "MessageAnswers.h"
#include "MarkupCells.h"
#include "ToolOutput.h"

#include "TestMain.h"

#include <QTemporaryDir>

using namespace CardFixtures;
using ArchiveCardFixture::Waste;
using ArchiveCardFixture::march;

namespace {

// The page whose body holds the text; empty when none does.
QString pageWith(const Document::PageList &pages, const QString &part)
{
    for (const auto &page : pages) {
        if (page.second.contains(part))
            return page.second;
    }
    return QString();
}

const QString ReceiptNumber = QStringLiteral("<p>Nr karty</p><p>12/2014</p>");

} // namespace

class tst_ComplexTakeWasteCard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ArchiveCardFixture::open(m_database));
    }

    void cleanup()
    {
        m_database.reset();
    }

    void frame()
    {
        ComplexTakeWasteCard card;
        QCOMPARE(card.name(), text("Zbiorcza karta przekazania odpadów"));
        QCOMPARE(card.orientation(), 0);
        QCOMPARE(card.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period);
    }

    void cardsOfMarch()
    {
        MessageAnswers answers;
        const Document::PageList pages = ComplexTakeWasteCard().prepare(march());
        // The receipts make one card, the transfer another; templates and
        // production none.
        QCOMPARE(captions(pages), QStringList({"Dokument 1: 010100", "Dokument 2: 010100"}));

        const QString receipts = pageWith(pages, ReceiptNumber);
        QVERIFY(receipts.startsWith(ArchiveTransferPieces::archiveCollectiveCardHeader(
                "<p>A &lt;B&gt; & C</p>", text("<p>Leśna 2\n01-001 Łódź</p>"), "777", text("<p>Przewoźnik</p>"),
                text("<p>Długa 8\n02-002 Kutno</p>"), "888", "<p>Firma</p>", "<p>Polna 5/4\n00-950 Warszawa</p>",
                "111", "12/2014", 2014, QString())));
        QVERIFY(receipts.endsWith(ArchiveTransferPieces::recoveryRequest(0)
                                  + ArchiveTransferPieces::archiveWasteCodeTable("010100", "Nowa nazwa")
                                  + ArchiveTransferPieces::archiveMassTableHead()
                                  + ArchiveTransferPieces::centeredRow3("od 01-03-2014 do 31-03-2014", "3,750",
                                                                        "KR 9, WA 123")
                                  + ArchiveTransferPieces::archiveSignatureRow()));

        // The transfer: the keeper sends, no carrier, the request ticked.
        const QString transfer = pageWith(pages, QStringLiteral("checked=\"1\""));
        QCOMPARE(MarkupCells::texts(MarkupCells::tableWith(transfer, text("Posiadacz odpadów, który przekazuje"))
                                            .value(0)),
                 QStringList({text("Posiadacz odpadów, który przekazuje odpad\nFirma"),
                              text("Transportujący odpad\n"),
                              text("Posiadacz odpadów, który przyjmuje odpad\nA <B> & C")}));
        QVERIFY(transfer.contains(QStringLiteral("<p>A &lt;B&gt; & C</p>")));
        QVERIFY(transfer.contains(QStringLiteral("<p bold='1'>TAK</p><check checked=\"1\"/>")));
        QVERIFY(transfer.contains(text("<p>Składowa 1\nGmina Kutno\nkutnowski</p></td>")));
        QVERIFY(transfer.contains(QStringLiteral("<p>Nr karty</p><p></p>")));
        QVERIFY(transfer.contains(ArchiveTransferPieces::centeredRow3("od 01-03-2014 do 31-03-2014", "4,000",
                                                                      QString())));
        QVERIFY(answers.asked().isEmpty());
    }

    void filters_data()
    {
        QTest::addColumn<QList<int>>("owners");
        QTest::addColumn<QList<int>>("wastes");
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("receipts");
        QTest::newRow("holder 7: receipts and the transfer") << QList<int>{7} << QList<int>() << 2 << true;
        QTest::newRow("carrier 8: the receipts") << QList<int>{8} << QList<int>() << 1 << true;
        QTest::newRow("another owner") << QList<int>{1} << QList<int>() << 0 << false;
        QTest::newRow("the waste") << QList<int>() << QList<int>{Waste, 1} << 2 << true;
        QTest::newRow("another waste") << QList<int>() << QList<int>{632} << 0 << false;
    }

    void filters()
    {
        QFETCH(QList<int>, owners);
        QFETCH(QList<int>, wastes);
        QFETCH(int, cards);
        QFETCH(bool, receipts);
        Document::Values values = march();
        values.insert(QStringLiteral("owners"), QVariant::fromValue(owners));
        values.insert(QStringLiteral("wastes"), QVariant::fromValue(wastes));
        const Document::PageList pages = ComplexTakeWasteCard().prepare(values);
        QCOMPARE(pages.size(), cards);
        QCOMPARE(!pageWith(pages, ReceiptNumber).isEmpty(), receipts);
    }

    // Every card of a period shows the year of its consignments, as the
    // cards group them, and the whole period.
    void yearOfTheConsignments()
    {
        QVERIFY(ModuleDatabase::run({registerEntry(20, Waste, 2, "2014-12-20", 7, ", originWeight|, 1"),
                                     registerEntry(21, Waste, 2, "2015-01-05", 7, ", originWeight|, 2")}));
        const Document::PageList pages =
                ComplexTakeWasteCard().prepare(period(QDate(2014, 12, 1), QDate(2015, 1, 31)));
        QCOMPARE(pages.size(), 2);
        for (const auto &page : pages)
            QVERIFY(page.second.contains(QStringLiteral("od 01-12-2014 do 31-01-2015")));
        QVERIFY(pageWith(pages, QStringLiteral("1,000")).contains(QStringLiteral("<p>Rok ewidencji</p><p>2014</p>")));
        QVERIFY(pageWith(pages, QStringLiteral("2,000")).contains(QStringLiteral("<p>Rok ewidencji</p><p>2015</p>")));
    }

    void differingNumbers()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("UPDATE industrial_wastes SET numberA=13 WHERE id=2"),
                // An unnumbered and a numbered transfer: "" and "4/".
                transferEntry(3, 4, "2014-03-06", 7, 0, 1, ", otherConfirm, place_id, otherNumberA|, 1, 3, 4"),
        }));
        MessageAnswers answers;
        const Document::PageList pages = ComplexTakeWasteCard().prepare(march());
        QCOMPARE(pages.size(), 2);
        for (const auto &page : pages)
            QVERIFY(page.second.contains(QStringLiteral("<p>Nr karty</p><p></p>")));
        QCOMPARE(answers.asked().size(), 1);
        const Message::Request request = answers.asked().constFirst();
        QCOMPARE(request.title, QStringLiteral("Vestrano"));
        QCOMPARE(request.icon, QMessageBox::Information);
        QCOMPARE(request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(request.text, text("Program nie mógł nadać numerów wszystkim dokumentom. Aby nadać numer, należy "
                                    "ujednolicić dane w polach „nr karty przekazania odpadu”."));
    }

    // A number without its second part ends in "/".
    void numberWithoutSecondPart()
    {
        QVERIFY(ModuleDatabase::run({QStringLiteral("UPDATE industrial_wastes SET numberB=NULL")}));
        QVERIFY(!pageWith(ComplexTakeWasteCard().prepare(march()), QStringLiteral("<p>Nr karty</p><p>12/</p>"))
                         .isEmpty());
    }

    // Reversed dates are put in order, on the card too.
    void reversedDates()
    {
        const Document::PageList pages =
                ComplexTakeWasteCard().prepare(period(QDate(2014, 3, 31), QDate(2014, 3, 6)));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().second.contains(ArchiveTransferPieces::centeredRow3(
                "od 06-03-2014 do 31-03-2014", "2,250", "KR 9, WA 123")));
        QVERIFY(pages.first().second.contains(QStringLiteral("<p>Rok ewidencji</p><p>2014</p>")));
    }

    void emptyPeriod()
    {
        MessageAnswers answers;
        QVERIFY(ComplexTakeWasteCard().prepare(period(QDate(2014, 4, 1), QDate(2014, 4, 30))).isEmpty());
        QVERIFY(answers.asked().isEmpty());
    }

    // Older managements leave the request NULL, newer ones 0: one card; a
    // record without a waste keeps its vehicles and number.
    void nullAndZeroAreOneCard()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("UPDATE industrial_waste_managements SET otherConfirm=NULL WHERE id=1"),
                transferEntry(3, 4, "2014-03-07", 7, 0, 0.5, ", otherConfirm, place_id, otherCarNumber|, 0, 3, "
                                                            "'GD 3'"),
                QStringLiteral("INSERT INTO industrial_wastes (id, industrialWasteOperationType_id, originDate, "
                               "user_id, originWeight, numberA, numberB, carNumber) VALUES "
                               "(30, 2, '2014-03-20', 1, 1, 5, 'X', 'xy 1')"),
        }));
        MessageAnswers answers;
        const Document::PageList pages = ComplexTakeWasteCard().prepare(march());
        QCOMPARE(pages.size(), 3);
        const QString transfer = pageWith(pages, QStringLiteral("Gmina Kutno"));
        QVERIFY(transfer.contains(ArchiveTransferPieces::centeredRow3("od 01-03-2014 do 31-03-2014", "4,500",
                                                                      "GD 3")));
        const QString withoutWaste = pageWith(pages, QStringLiteral("<p>Nr karty</p><p>5/X</p>"));
        QVERIFY(withoutWaste.contains(ArchiveTransferPieces::centeredRow3("od 01-03-2014 do 31-03-2014", "1,000",
                                                                          "XY 1")));
        QVERIFY(answers.asked().isEmpty());
    }

    // Printed from the document page: the texts of a card in their order.
    void printed()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("karta.pdf"));
        MessageAnswers answers;
        Documents page;
        page.showDocument(new ComplexTakeWasteCard, march());
        ListedPages list(&page);
        QCOMPARE(list.count(), 2);
        list.setCurrentRow(page.content(0).contains(ReceiptNumber) ? 0 : 1);
        QVERIFY(page.exportTo(file, QString()));
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(!ToolOutput::landscape(file));
        const QString printed = ToolOutput::pdfText(file, false);
        QVERIFY2(ToolOutput::inOrder(printed,
                                     {text("ZBIORCZA KARTA PRZEKAZANIA ODPADÓW"), QStringLiteral("12/2014"),
                                      QStringLiteral("A <B> & C"), text("Wnioskuję o wydanie dokumentu"),
                                      QStringLiteral("Okres"), QStringLiteral("od 01-03-2014 do 31-03-2014"),
                                      QStringLiteral("3,750"), QStringLiteral("KR 9, WA 123"),
                                      text("data, pieczęć i podpis"), text("data, pieczęć i podpis"),
                                      text("data, pieczęć i podpis")}),
                 qPrintable(printed));
        QVERIFY(answers.asked().isEmpty());
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_ComplexTakeWasteCard)
#include "tst_complextakewastecard.moc"
