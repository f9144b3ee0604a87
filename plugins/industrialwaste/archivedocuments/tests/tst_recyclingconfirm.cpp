/*
 * Checks RecyclingConfirm over the same records as the recovery confirmation, which it must narrow
 * to waste accepted for recycling. Each test starts with a new database that init has already
 * filled. The prepared markup is compared first, with the temporary table it leaves behind, then a
 * period that has recovery alone, and last the PDF made through the document page.
 */
#include "archivedocuments/RecyclingConfirm.h"
#include "documents/Documents.h"
#include "frame/SourceText.h"

#include "ConfirmationFixture.h"
#include "ConfirmationRows.h"

#include "ToolOutput.h"

#include "DocumentPagePrint.h"
#include "TestMain.h"

#include <QScopedPointer>
#include <QTemporaryDir>

namespace {

const QDate First(2014, 1, 1);
const QDate Last(2014, 12, 31);

} // namespace

class tst_RecyclingConfirm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        // Must follow renew, which makes the database the records go into.
        QVERIFY(fillConfirmations());
    }

    void cleanup()
    {
        m_print.reset();
        m_database.reset();
    }

    // Only waste accepted for recycling, in the recycling form's words and columns.
    void documents()
    {
        RecyclingConfirm document(false);
        const Document::PageList pages = document.prepare(periodOf(First, Last));
        QCOMPARE(captionsOf(pages), QStringList({"Dokument 1", "Dokument 2"}));
        const QString page = pages.first().second;
        QVERIFY2(page.startsWith(
                         fixtureHeader(document, text("przeznaczony dla przekazującego odpad do recyklingu"), First)),
                 qPrintable(page));
        // Two breaks part three copies; section() below takes copy B as part 1 and copy C as part
        // 2.
        QCOMPARE(page.count(QStringLiteral("<break/>")), 2);
        QCOMPARE(headerCell(page.section(QStringLiteral("<break/>"), 1, 1), 1, 0),
                 text("B\nprzeznaczony dla prowadzącego recykling"));
        QCOMPARE(headerCell(page.section(QStringLiteral("<break/>"), 2, 2), 1, 0),
                 text("C\nprzeznaczony dla Wojewódzkiego Inspektora Ochrony Środowiska"));
        // The recovery confirmation shows 5,00 kg of Odpad A for the same owner's first document,
        // here 3,00 are left; the amounts of section 2 start from these.
        QCOMPARE(confirmationRows(page, text("Dział 1.")),
                 QStringList({"1|X 01|Odpad A|kg|3,00|R5", "2|X 02|Odpad B|kg|1,50|R3"}));
        QCOMPARE(confirmationRows(page, text("Dział 2.")),
                 QStringList({"Odpad A|3,00|0,00|0,00|0,00", "Odpad B|1,50|1,50|0,00|1,50"}));
        QCOMPARE(confirmationRows(pages.at(1).second, text("Dział 1.")), QStringList({"1|X 02|Odpad B|kg|2,00|"}));
        QCOMPARE(headerCell(pages.at(1).second, 1, 1), QStringLiteral("Nr dokumentu\n12'A"));
        // Its own table, apart from the recovery confirmation's.
        QCOMPARE(ModuleDatabase::scalar(QStringLiteral("SELECT group_concat(name) FROM sqlite_temp_master WHERE "
                                                       "type='table'")),
                 QVariant(QStringLiteral("t__recycling_confirm")));
    }

    void recoveryOnly()
    {
        // The recovery confirmation finds one document in this same March, so it is the kind of
        // operation and not the date that leaves the list empty.
        QVERIFY(RecyclingConfirm(false).prepare(periodOf(QDate(2014, 3, 1), QDate(2014, 3, 31))).isEmpty());
    }

    void printed()
    {
        m_print.reset(new DocumentPagePrint<Documents>);
        // Two documents are listed, and the first one exported below takes three sheets, one a
        // copy.
        QCOMPARE(m_print->show(new RecyclingConfirm(false), periodOf(First, Last)), 2);
        const QString file = m_folder.filePath(QStringLiteral("recykling.pdf"));
        QVERIFY(m_print->exportPage(0, file));
        QCOMPARE(ToolOutput::pdfPageCount(file), 3);
        const QString printed = ToolOutput::pdfText(file);
        QCOMPARE(printed.count(text("DOKUMENT POTWIERDZAJĄCY RECYKLING")), 3);
        QVERIFY2(ToolOutput::inOrder(printed, {text("za 2014 rok"), text("Prowadzący recykling"),
                                               text("Dział 1."), text("Dział 2."), text("Odpad B"),
                                               text("jego recyklingu.")}),
                 qPrintable(printed));
    }

private:
    // Kept for the life of the test object and removed with its files when that ends.
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<DocumentPagePrint<Documents>> m_print;
};

VESTRANO_TEST_MAIN(tst_RecyclingConfirm)
#include "tst_recyclingconfirm.moc"
