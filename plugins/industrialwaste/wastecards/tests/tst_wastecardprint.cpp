/*
 * Checks waste cards as the documents page lists and exports them: two tests export a card to PDF
 * and read its text and page count back, the third reads the captions in the page list. init()
 * renews the database with two records and one management, sets the user and fixes the day. A test
 * then hands a new card to a new page with the values of firstQuarter(), so its extra rows must be
 * in the database before that. cleanup() takes the fixtures down again.
 */
#include "documents/Documents.h"
#include "wastecards/WasteCard2015.h"
#include "wastecards/WasteCard2020.h"
#include "frame/SourceText.h"

#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"
#include "Session.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QTemporaryDir>

namespace {

// The 12 comes back in the printed card number 12/150101/2025, and "sum" asks for the SUMA row at
// the end of the table.
Document::Values firstQuarter()
{
    return {{QStringLiteral("dateFrom"), QDate(2025, 1, 1)},
            {QStringLiteral("dateTo"), QDate(2025, 3, 31)},
            {QStringLiteral("quarterValueA"), QStringLiteral("12")},
            {QStringLiteral("sum"), true}};
}

} // namespace

class tst_WasteCardPrint : public QObject
{
    Q_OBJECT

private:
    // Exports the first page of the card over the fixture to a PDF; its path.
    QString exportCard(Document *card)
    {
        m_page.reset(new Documents);
        m_page->showDocument(card, firstQuarter());
        // The user picks the card in the page list, then exports it.
        ListedPages(&*m_page).setCurrentRow(0);
        MessageAnswers answers;
        const QString file = m_folder.filePath(QStringLiteral("karta.pdf"));
        // A failed export and one that put a message to the user both give an empty path, so
        // callers test the path before they read the PDF.
        if (!m_page->exportTo(file, QString()) || !answers.asked().isEmpty())
            return QString();
        return file;
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        Session::instance().setUser(QStringLiteral("user_1"));
        m_today.reset(new FixedToday(QDate(2025, 4, 2)));
        // With <, > and & in the base name, a name put into the page as raw markup would not come
        // back as written. The masses are 1.25 in January and 0.5 in March, with a management of 1
        // in February.
        QVERIFY(ModuleDatabase::run({
                text("UPDATE users SET baseName='Firma <Eko> & syn', personFirstName='Anna', "
                     "personSecondName='Nowak' WHERE id=1"),
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                     "originDate, originWeight, user_id) VALUES (1, 632, 5, '2025-01-10', 1.25, 1), "
                     "(2, 632, 5, '2025-03-05', 0.5, 1)"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                     "industrialWasteManagementType_id, date, weight) VALUES (1, 1, 1, '2025-02-03', 1)"),
        }));
    }

    void cleanup()
    {
        // The page goes first, while the fixed day and the database it was shown over still stand.
        m_page.reset();
        m_today.reset();
        m_database.reset();
    }

    void oneLandscapePage()
    {
        const QString file = exportCard(new WasteCard2015(false));
        QVERIFY(!file.isEmpty());
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(ToolOutput::landscape(file));
        const QString page = ToolOutput::pdfText(file);
        // The 1,750 after SUMA is the two records' 1.25 + 0.5; the management's 1,000 is no part
        // of it.
        QVERIFY2(ToolOutput::inOrder(page, {text("KARTA EWIDENCJI ODPADÓW"), QStringLiteral("12/150101/2025"),
                                QStringLiteral("Firma <Eko> & syn"), text("Adres posiadacza odpadów"),
                                text("Miejsce prowadzenia działalności"), text("Działalność w zakresie:"),
                                text("Gospodarowanie odpadami"), text("Styczeń"), QStringLiteral("1,250"),
                                QStringLiteral("Luty"), QStringLiteral("1,000"), QStringLiteral("Marzec"),
                                QStringLiteral("0,500"), QStringLiteral("SUMA"), QStringLiteral("1,750"),
                                QStringLiteral("Strona 1")}),
                 qPrintable(page));
    }

    void aLongCardRepeatsItsHead()
    {
        QStringList statements;
        // init() has taken ids 1 and 2, so these run from 3 to 60: 58 more records, which make 61
        // lines with the two records and the management already there.
        for (int id = 3; id < 61; ++id) {
            statements.append(QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, "
                                             "industrialWasteOperationType_id, originDate, originWeight, "
                                             "user_id) VALUES (%1, 632, 5, '2025-02-10', 0.1, 1)")
                                      .arg(id));
        }
        QVERIFY(ModuleDatabase::run(statements));
        const QString file = exportCard(new WasteCard2020(false));
        QVERIFY(!file.isEmpty());
        const int pageCount = ToolOutput::pdfPageCount(file);
        QVERIFY(pageCount >= 2);
        // The three head rows stand again at the top of every further page.
        const QString pages = ToolOutput::pdfText(file);
        QCOMPARE(pages.count(text("Gospodarowanie odpadami")), pageCount);
        QVERIFY2(ToolOutput::inOrder(pages, {QStringLiteral("Strona 1"), text("Gospodarowanie odpadami"),
                                 text("sporządzającej"), QStringLiteral("Strona 2")}),
                 qPrintable(pages));
    }

    void threeCardsCaptionedInWasteOrder()
    {
        // Waste ids 1, 632 and 9000 stand behind the codes 010101, 150101 and 010100. Sorted by
        // code, 010100 would come first; the captions expected below follow the ids.
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO wastes (id, code, name) VALUES (9000, '010100', 'Roztwory')"),
                text("UPDATE industrial_wastes SET waste_id=9000 WHERE id=2"),
                // Waste 1 is 010101.
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                     "originDate, originWeight, user_id) VALUES (3, 1, 5, '2025-01-10', 1, 1)"),
        }));
        // The second round makes a new page and a new card, and its captions must start from 1
        // again.
        for (int call = 0; call < 2; ++call) {
            m_page.reset(new Documents);
            m_page->showDocument(new WasteCard2020(false), firstQuarter());
            ListedPages list(&*m_page);
            QStringList captions;
            for (int row = 0; row < list.count(); ++row)
                captions.append(list.text(row));
            QCOMPARE(captions, QStringList({QStringLiteral("Dokument 1: 010101"),
                                            QStringLiteral("Dokument 2: 150101"),
                                            QStringLiteral("Dokument 3: 010100")}));
        }
    }

private:
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
    QScopedPointer<Documents> m_page;
};

// The Q_OBJECT class is defined in a .cpp file, so moc's code for it has to be included here,
// after the class.
VESTRANO_TEST_MAIN(tst_WasteCardPrint)
#include "tst_wastecardprint.moc"
