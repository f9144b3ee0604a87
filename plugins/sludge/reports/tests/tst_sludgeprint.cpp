/*
 * Checks the text of the PDFs that the sludge card and the yearly summary give when printed
 * through the module's document page. Each test starts from a fresh database that init() fills
 * with one sludge record in March 2024, and cleanup() drops the page and the database again. The
 * printing tests go through exportFirst(), which writes a PDF into a temporary folder and reads
 * its text back, so they compare what a reader of the paper would see. The tree test prints
 * nothing and looks only at the documents offered.
 */
#include "Documents.h"
#include "PeriodForm.h"
#include "reports/AboutCreated.h"
#include "reports/SewageCard.h"
#include "testing/SludgeTest.h"

#include "DocumentPagePrint.h"
#include "ListedPages.h"
#include "TestMain.h"
#include "ToolOutput.h"

#include <QTemporaryDir>
#include <QTreeView>

using namespace SludgeTest;

// The sludge documents as the module's document page prints them to PDF.
class tst_SludgePrint : public QObject
{
    Q_OBJECT

private:
    // Shows the document's pages on the module's page and exports the first
    // to a PDF; its text, or a null text when the export failed.
    QString exportFirst(Document *document, const Document::Values &values, const QString &name)
    {
        const QString file = m_folder.filePath(name + QStringLiteral(".pdf"));
        // A failed export gives a null text, which card() and summary() check first so that it is
        // told apart from a wrong text.
        if (!m_print.exportFirst(document, values, file))
            return QString();
        return ToolOutput::pdfText(file, false);
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        // The database comes first, then the fixture, then the updates: an UPDATE whose row is not
        // there yet succeeds and changes nothing.
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run(documentFixture()));
        // The name holds "<" and "&", which have a meaning in markup; it must reach the paper as
        // typed. The plant also gets an address that differs from the producer's in street and
        // postal code, which summary() relies on.
        QVERIFY(ModuleDatabase::run({ "UPDATE owners SET name='A<B & C' WHERE id=1",
                                      "UPDATE sewage_treatment_plants SET name='A<B & C', "
                                      "province='mazowieckie', commune='Białołęka', "
                                      "street='Płochocińska', streetHouse='2', postalCode='03-044' "
                                      "WHERE id=1" }));
        // The defaults of addRecord() tie the record to producer 1, plant 1 and purpose "1"; the
        // day puts it under "Marzec" on the card.
        QVERIFY(addRecord(1, "2024-03-05"));
    }

    void cleanup()
    {
        // The page goes before the database it was shown on, the reverse of the order in which a
        // test sets them up.
        m_print.reset();
        m_database.reset();
    }

    // Both groups offer the same two documents in the same order; only the reports ask for a
    // period.
    void templateTree()
    {
        Documents page;
        const QHash<QString, QList<Document *>> groups = page.templates();
        QCOMPARE(groups.keys().size(), 2);
        for (const QString &group : { QStringLiteral("Raporty"), QStringLiteral("Szablony") }) {
            const QList<Document *> documents = groups.value(group);
            // Checked before at(), which needs a valid index. A group missing from the hash gives
            // an empty list and stops the test here.
            QCOMPARE(documents.size(), 2);
            QCOMPARE(documents.at(0)->name(), QStringLiteral("Karta ewidencji osadów"));
            QCOMPARE(documents.at(1)->name(),
                     QStringLiteral("Zbiorcze zestawienie o komunalnych osadach ściekowych"));
            for (Document *document : documents) {
                QCOMPARE(document->formGroups(), group == QLatin1String("Raporty")
                                                  ? Document::FormGroups(PeriodForm::Period)
                                                  : Document::FormGroups());
                // The test deletes each document it took from templates().
                delete document;
            }
        }
    }

    void card()
    {
        // The period is the whole of 2024, so the record of 5 March falls inside it and the year
        // is printed in the title.
        const QString text = exportFirst(new SewageCard(false),
                                         { { "dateFrom", QDate(2024, 1, 1) }, { "dateTo", QDate(2024, 12, 31) } },
                                         QStringLiteral("karta"));
        QVERIFY(!text.isNull());
        QVERIFY(ToolOutput::inOrder(text, { "KARTA EWIDENCJI KOMUNALNYCH OSADÓW ŚCIEKOWYCH", "2024",
                                            "A<B & C", "Adres wytwórcy komunalnych osadów ściekowych",
                                            "Oczyszczalnia ścieków", "Płochocińska", "Odczyn pH", "7,00",
                                            "Stosowanie", "Marzec" }));
        // The purpose by its name, not its id (the narrow column breaks the word).
        QVERIFY(ToolOutput::inOrder(text, { "Stosowanie", "Cel", "1. W", "rolnictwi" }));
    }

    void summary()
    {
        const QString text = exportFirst(new AboutCreated(false),
                                         { { "dateFrom", QDate(2024, 1, 1) }, { "dateTo", QDate(2024, 12, 31) } },
                                         QStringLiteral("zestawienie"));
        QVERIFY(!text.isNull());
        // inOrder() is given the labels with their values in the order of the sheet. "Anna" is the
        // preparer's first name, which the fixture writes to the users table.
        QVERIFY(ToolOutput::inOrder(text, { "Zbiorcze zestawienie danych o wytworzonych komunalnych",
                                            "Rok kalendarzowy", "2024", "Nazwa oczyszczalni ścieków",
                                            "A<B & C", "Adres oczyszczalni ścieków", "Dane sporządzającego",
                                            "Anna" }));
        // The plant's address, not the producer's.
        const QString plant = text.section(QStringLiteral("Adres oczyszczalni ścieków"), 1)
                                      .section(QStringLiteral("Decyzj"), 0, 0)
                                      .simplified();
        // Each label is checked together with its value, which works because simplified() has
        // turned line breaks and runs of spaces into single spaces. "Warszawa" is the city of both
        // the plant and the producer, so it cannot tell the two addresses apart.
        for (const char *field : { "Województwo mazowieckie", "Gmina Białołęka", "Ulica Płochocińska",
                                   "Miejscowość Warszawa", "Nr domu 2", "Kod pocztowy 03-044" })
            QVERIFY2(plant.contains(QString::fromUtf8(field)), qPrintable(plant));
        // "Wodna" and "00-001" are the producer's street and postal code in the fixture.
        QVERIFY2(!plant.contains(QStringLiteral("Wodna")) && !plant.contains(QStringLiteral("00-001")),
                 qPrintable(plant));
    }

    void blanks_data()
    {
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("title");
        QTest::newRow("card") << true << "KARTA EWIDENCJI KOMUNALNYCH OSADÓW ŚCIEKOWYCH";
        QTest::newRow("summary") << false << "Zbiorcze zestawienie danych o wytworzonych komunalnych";
    }

    // The blank forms are printed with no values at all, though the database holds a record.
    void blanks()
    {
        QFETCH(bool, card);
        QFETCH(QString, title);
        // The casts give both branches one type; pointers to two different document classes have
        // no common type of their own.
        Document *document = card ? static_cast<Document *>(new SewageCard(true))
                                  : static_cast<Document *>(new AboutCreated(true));
        const QString text = exportFirst(document, {}, QStringLiteral("szablon"));
        // This also catches a failed export, since a null text contains no title.
        QVERIFY(text.contains(title));
        QCOMPARE(ListedPages(m_print.page()).text(0),
                 QStringLiteral("Szablon"));
    }

private:
    // One folder serves all the tests of the run, so a file name used twice, as "szablon" is by
    // the two rows of blanks(), means the same file.
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    DocumentPagePrint<Documents> m_print;
};

VESTRANO_TEST_MAIN(tst_SludgePrint)
#include "tst_sludgeprint.moc"
