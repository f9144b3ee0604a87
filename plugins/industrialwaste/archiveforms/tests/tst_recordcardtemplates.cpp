/*
 * Checks the blank cards for used equipment and for end-of-life vehicles as documents: what they
 * report about themselves, where the document page lists them, and what they look like once
 * exported to PDF. Every test starts with a renewed module database and the same session user, set
 * in init(). A bool column named vehicles picks the card, so both classes pass through the same
 * checks by way of their common Document base.
 */
#include "archiveforms/CarWithdraw.h"
#include "archiveforms/ElectricWasteCard.h"
#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"

#include "Session.h"
#include "ToolOutput.h"
#include "UserSettings.h"

#include "DocumentPagePrint.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QTemporaryDir>

// The two blank record cards as the module's document page lists and prints them.
class tst_RecordCardTemplates : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row; when a check fails here, Qt Test skips the
    // test itself.
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    // Drops the database after each test, so the next init() builds a new one and no state is
    // carried over.
    void cleanup() { m_database.reset(); }

    void identity_data()
    {
        QTest::addColumn<bool>("vehicles");
        QTest::addColumn<QString>("name");
        QTest::newRow("end-of-life vehicles") << true << text("Karta ewidencji pojazdów wycofanych z eksploatacji");
        QTest::newRow("used equipment")
                << false << text("Karta ewidencji zużytego sprzętu elektrycznego i elektronicznego");
    }

    // Name and orientation do not depend on the mode; only the data mode asks for wastes and a period.
    void identity()
    {
        QFETCH(bool, vehicles);
        QFETCH(QString, name);
        for (const bool blank : {true, false}) {
            // The two card classes are unrelated pointer types to the conditional operator, so one
            // side is cast to Document and the other converts to it. The scoped pointer deletes
            // the card at the end of each pass.
            QScopedPointer<Document> card(vehicles ? static_cast<Document *>(new CarWithdraw(blank))
                                                   : new ElectricWasteCard(blank));
            QCOMPARE(card->name(), name);
            QCOMPARE(card->orientation(), 1);
            QCOMPARE(card->formGroups(),
                     blank ? Document::FormGroups() : (WasteForm::Wastes | WasteForm::Period));
        }
    }

    void listedAmongArchiveTemplates()
    {
        // Set before the page is constructed, and for the same user name that init() gives the
        // session.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
        Documents page;
        const QHash<QString, QList<Document *>> groups = page.templates();
        QStringList names;
        // An unknown group title yields an empty list. No names are then collected, and the
        // comparison at the end fails.
        for (const Document *document : groups.value(text("A. Archiwalne szablony (do 31.12.2014)"))) {
            if (dynamic_cast<const ElectricWasteCard *>(document) || dynamic_cast<const CarWithdraw *>(document)) {
                names.append(document->name());
                // Blank templates: previewed at once, without a parameter form.
                QVERIFY(!document->formGroups());
            }
        }
        // The lists hold plain pointers that the test has to delete, in all groups and not just
        // the one inspected. The names were copied before, so they can be compared afterwards.
        for (const QList<Document *> &documents : groups)
            qDeleteAll(documents);
        // The order counts as well: used equipment is listed before vehicles.
        QCOMPARE(names, QStringList({text("Karta ewidencji zużytego sprzętu elektrycznego i elektronicznego"),
                                     text("Karta ewidencji pojazdów wycofanych z eksploatacji")}));
    }

    // The texts are given in their order on the page from top to bottom, since printed() checks
    // the sequence and not just the presence.
    void printed_data()
    {
        QTest::addColumn<bool>("vehicles");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("end-of-life vehicles")
                << true
                << QStringList({text("KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z EKSPLOATACJI"),
                                text("Adres prowadzącego stację demontażu lub punktu zbierania pojazdów"),
                                text("Miejsce prowadzenia działalności"), text("Działalność w zakresie:"),
                                QStringLiteral("Zbieranie"), QStringLiteral("Przetwarzanie")});
        QTest::newRow("used equipment")
                << false
                << QStringList({text("KARTA EWIDENCJI ZUŻYTEGO SPRZĘTU ELEKTRYCZNEGO I ELEKTRONICZNEGO"),
                                text("Adres posiadacza odpadów"), text("Miejsce prowadzenia działalności"),
                                text("Działalność w zakresie:"), QStringLiteral("Zbieranie"),
                                text("Wytwarzanie odpadów w wyniku przetworzenia zużytego sprzętu")});
    }

    void printed()
    {
        QFETCH(bool, vehicles);
        QFETCH(QStringList, texts);
        DocumentPagePrint<Documents> page;
        Document *card = vehicles ? static_cast<Document *>(new CarWithdraw(true)) : new ElectricWasteCard(true);
        // One blank card makes one page, which is why page 0 is exported below.
        QCOMPARE(page.show(card, {}), 1);
        const QString file = m_folder.filePath(QStringLiteral("szablon.pdf"));
        QVERIFY(page.exportPage(0, file));
        // The layout, empty rows included, has to fit a single landscape sheet; an extra row or a
        // taller head could push it onto a second one.
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(ToolOutput::landscape(file));
        const QString printed = ToolOutput::pdfText(file, false);
        // On failure the whole extracted text is shown, so the missing or misplaced caption can be
        // found.
        QVERIFY2(ToolOutput::inOrder(printed, texts), qPrintable(printed));
    }

private:
    // Shared by all tests and removed with its files when the object is destroyed. Both data rows
    // of printed() write to the same file name in it.
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_RecordCardTemplates)
#include "tst_recordcardtemplates.moc"
