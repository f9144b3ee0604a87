/*
 * Checks the two waste summary lists through the module's document page, against a renewed
 * database and a fixed date of 31 December 2024. One test looks the lists up by name in the page's
 * template groups. The other puts its own rows in the register, shows the list grouped by holder,
 * exports it to a PDF in a temporary folder and reads the text back, so that selection, layout and
 * export are covered in one pass.
 */
#include "documents/Documents.h"
#include "selection/SelectionAll.h"
#include "selection/SelectionTra.h"
#include "frame/SourceText.h"

#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QTemporaryDir>

// The summary lists as the module's document page lists and prints them.
class tst_SelectionPrint : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        m_today.reset(new FixedToday(QDate(2024, 12, 31)));
    }

    void cleanup()
    {
        m_today.reset();
        m_database.reset();
    }

    void listedUnderOtherStatistics()
    {
        Documents page;
        const QHash<QString, QList<Document *>> groups = page.templates();
        QStringList names;
        for (const Document *document : groups.value(text("8. Statystyki - Pozostałe")))
            names.append(document->name());
        QVERIFY(names.contains(text("Odpady przyjęte/przekazane: dane zbiorcze")));
        QVERIFY(names.contains(text("Transport odpadów")));
        // The names were copied out above because the documents that templates() handed over are
        // deleted here, in all groups and not just the one looked at.
        for (const QList<Document *> &documents : groups)
            qDeleteAll(documents);
    }

    void printedByHolder()
    {
        // Row 1 is an acceptance of 1.5 with holder 3. Row 2 is produced waste without a holder;
        // it is expected only through its management, a transfer of 2.25 to holder 4, so its own
        // mass of 9 is not among the printed texts.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM owners"),
                QStringLiteral("DELETE FROM industrial_wastes"),
                QStringLiteral("DELETE FROM industrial_waste_managements"),
                text("INSERT INTO owners (id, name, street, postalCode, city, ownerNumber) VALUES "
                     "(3, 'A<B & C', 'Polna 2', '44-100', 'Gliwice', '000777'), "
                     "(4, 'Beta', 'Długa 1', '00-001', 'Warszawa', NULL)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Gruz betonowy')"),
                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                               "originDate, originWeight, ownerB_id) VALUES "
                               "(1, 9001, 2, '2024-03-07', 1.5, 3), (2, 9001, 5, '2024-04-01', 9, NULL)"),
                QStringLiteral("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                               "industrialWasteManagementType_id, date, weight, ownerB_id) VALUES "
                               "(2, 1, '2024-05-02', 2.25, 4)"),
        }));
        Documents page;
        page.showDocument(new SelectionAll, {{QStringLiteral("dateFrom"), QDate(2024, 1, 1)},
                                         {QStringLiteral("dateTo"), QDate(2024, 12, 31)},
                                         {QStringLiteral("selection"), 0}});
        QCOMPARE(ListedPages(&page).count(), 1);
        ListedPages(&page).setCurrentRow(0);
        const QString file = m_folder.filePath(QStringLiteral("zbiorcze.pdf"));
        MessageAnswers answers;
        QVERIFY(page.exportTo(file, QString()));
        QVERIFY(answers.asked().isEmpty());

        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        const QString pdf = ToolOutput::pdfText(file, false);
        // Both directions are printed for a holder, and the one without rows shows 0,000: holder 3
        // has 1,500 accepted and nothing transferred, Beta the reverse with 2,250. The name A<B &
        // C must come out literally, and Beta, whose number is NULL, keeps the bare label.
        QVERIFY2(ToolOutput::inOrder(pdf, {text("Zbiorcze zestawienie rodzajów oraz ilości przyjętych/przekazanych"),
                                           QStringLiteral("Informacja za okres: 01-01-2024 - 31-12-2024"),
                                           QStringLiteral("A<B & C Polna 2 44-100 Gliwice |nr BDO: 000777"),
                                           QStringLiteral("01 01 01"), text("Gruz betonowy"),
                                           QStringLiteral("Przekazanie"), QStringLiteral("0,000"),
                                           text("Przyjęcie"), QStringLiteral("07-03-2024"), QStringLiteral("1,500"),
                                           text("Beta Długa 1 00-001 Warszawa |nr BDO:"), QStringLiteral("01 01 01"),
                                           QStringLiteral("Przekazanie"), QStringLiteral("02-05-2024"),
                                           QStringLiteral("2,250"), text("Przyjęcie"), QStringLiteral("0,000")}),
                 qPrintable(pdf));
    }

private:
    // One folder serves the whole run and is removed with the test object, while the database and
    // the date are made anew around each test.
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_SelectionPrint)
#include "tst_selectionprint.moc"
