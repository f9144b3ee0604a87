/*
 * Runs the equipment module's document page through Qt Test: the sorted document tree, the period
 * form, the values read back from it, and the reports and certificates as exported PDFs. Functions
 * ending in _data fill tables whose rows are fetched by column name in the test of the same name,
 * so a column and its fetch must agree in name and type. Every test starts on a renewed database,
 * and the printing tests of the reports add the rows they need themselves. Printed output is
 * checked from the outside: a document is exported into a temporary folder, turned into text by a
 * tool, and searched for the expected words.
 */
#include "DocumentEditor.h"
#include "Documents.h"
#include "PeriodForm.h"
#include "processorreports/Certification.h"
#include "processorreports/OtherRecycling.h"
#include "processorreports/Picked.h"
#include "processorreports/Recycling.h"
#include "processorreports/Taked.h"
#include "reports/Introduce.h"
#include "reports/Manage.h"
#include "reports/State.h"

#include "DateEdit.h"

#include "DocumentPagePrint.h"
#include "ModuleDatabase.h"
#include "TestMain.h"
#include "ToolOutput.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

namespace {

// A new report of the class.
Document *create(const QString &report)
{
    // The names are those in the "report" columns of the data tables below. The comparison is
    // exact, and a name that matches none of the tests falls through to State.
    if (report == QLatin1String("Introduce"))
        return new Introduce;
    if (report == QLatin1String("Manage"))
        return new Manage;
    if (report == QLatin1String("OtherRecycling"))
        return new OtherRecycling;
    if (report == QLatin1String("Picked"))
        return new Picked;
    if (report == QLatin1String("Recycling"))
        return new Recycling;
    if (report == QLatin1String("Taked"))
        return new Taked;
    return new State;
}

// The period the printed reports run over.
const Document::Values Period{ { QStringLiteral("dateFrom"), QDate(2024, 1, 1) },
                               { QStringLiteral("dateTo"), QDate(2024, 3, 31) } };

// Exports the document's first page to a PDF in the folder as the document
// page does: the file's path, or an empty text when the export failed or
// asked the user anything.
QString exported(Document *document, const Document::Values &values, const QTemporaryDir &folder)
{
    // The name is fixed, so each export needs a folder of its own. The folder deletes its contents
    // when it goes out of scope, so the caller has to keep it alive until the PDF has been read.
    const QString file = folder.filePath(QStringLiteral("dokument.pdf"));
    return DocumentPagePrint<Documents>().exportFirst(document, values, file) ? file : QString();
}

// Types a text into a date field of a shown form.
bool type(QWidget *field, const QString &text)
{
    // Focus is granted only inside an active window, and the change may need pending events to be
    // handled first. Without focus nothing is typed and the caller gets false, so the test stops
    // there instead of comparing a field that was never filled.
    field->setFocus();
    QCoreApplication::processEvents();
    if (!field->hasFocus())
        return false;
    // The text arrives as single key presses, so the field's own handling of input takes part,
    // which setting a date from code would pass by.
    QTest::keyClicks(field, text);
    return true;
}

} // namespace

// The equipment module's document page, its period form and its reports in print.
class tst_EquipmentDocuments : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each row of its data table, so rows
    // written by one case are gone in the next.
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
    }

    void tree()
    {
        Documents page;
        QAbstractItemModel *model = page.findChild<QTreeView *>()->model();
        // Groups and documents are sorted by their texts.
        QCOMPARE(model->rowCount(), 2);
        // The two lists run in parallel: names.at(i) holds the documents shown under groups.at(i).
        QStringList groups;
        QList<QStringList> names;
        for (int group = 0; group < model->rowCount(); ++group) {
            const QModelIndex folder = model->index(group, 0);
            groups.append(folder.data().toString());
            names.append(QStringList());
            for (int row = 0; row < model->rowCount(folder); ++row)
                names.last().append(model->index(row, 0, folder).data().toString());
        }
        // The groups come from a hash, which has no order of its own, so this order can only come
        // from sorting.
        QCOMPARE(groups, QStringList({ "Raporty", "Zaświadczenia" }));
        // The order differs from the one in which templates() appends the reports: Picked is
        // appended first, yet its text "Masa zebranego i przekazanego..." stands fourth.
        QCOMPARE(names.at(0),
                 QStringList({ "Ilość i masa wprowadzonego sprzętu",
                               "Masa przyjętych oraz poddanych innym niż recykling procesom "
                               "odzysku odpadów pochodzących ze zużytego sprzętu",
                               "Masa przyjętych oraz poddanych recyklingowi odpadów pochodzących "
                               "ze zużytego sprzętu",
                               "Masa zebranego i przekazanego do przetworzenia zużytego sprzętu",
                               "Masa zebranego i zagospodarowanego zużytego sprzętu",
                               "Osiągnięte poziomy zbierania, odzysku i recyklingu zużytego "
                               "sprzętu",
                               "Przetworzony zużyty sprzęt" }));
        // Here too sorting turns the order round: the recycling certificate is appended first but
        // shown second, because "inne" sorts before "recykling".
        QCOMPARE(names.at(1),
                 QStringList({ "Zaświadczenie potwierdzające inne niż recykling procesy odzysku",
                               "Zaświadczenie potwierdzające recykling" }));
    }

    void formGroups()
    {
        Documents page;
        // A document that asks for no group gets no form at all, so callers have to expect a null
        // pointer.
        QCOMPARE(page.editor({}), nullptr);
        // The period, or any groups with it, give the period form.
        for (const Document::FormGroups groups :
             { Document::FormGroups(PeriodForm::Period), ~Document::FormGroups() }) {
            // The second round of the loop sets every bit, which shows that the period bit is
            // tested on its own and other bits do not hinder it.
            QWidget *form = page.editor(groups);
            QVERIFY(qobject_cast<DocumentEditor *>(form));
            // The page is the parent, so Qt deletes the form together with it and the test must
            // not delete it.
            QCOMPARE(form->parent(), &page);
            QCOMPARE(form->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
                     QStringLiteral("Data operacji"));
            QCOMPARE(form->findChild<QLabel *>(QStringLiteral("label"))->text(),
                     QStringLiteral("Od:"));
            QCOMPARE(form->findChild<QLabel *>(QStringLiteral("label_2"))->text(),
                     QStringLiteral("Do:"));
            for (const char *name : { "dateFrom", "dateTo" }) {
                auto *field = form->findChild<DateEdit *>(QString::fromLatin1(name));
                QVERIFY(field);
                // A new form starts with no date in either field, not with today's date.
                QVERIFY(field->date().isNull());
            }
        }
    }

    void reports_data()
    {
        // The first column picks the class through create(), the second is the text the document
        // shows in the tree, so these texts repeat those in tree().
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("name");
        QTest::newRow("placed on the market") << "Introduce" << "Ilość i masa wprowadzonego sprzętu";
        QTest::newRow("collected and managed")
                << "Manage" << "Masa zebranego i zagospodarowanego zużytego sprzętu";
        QTest::newRow("levels") << "State"
                << "Osiągnięte poziomy zbierania, odzysku i recyklingu zużytego sprzętu";
        QTest::newRow("collector") << "Picked"
                << "Masa zebranego i przekazanego do przetworzenia zużytego sprzętu";
        QTest::newRow("other recovery") << "OtherRecycling"
                << "Masa przyjętych oraz poddanych innym niż recykling procesom odzysku odpadów "
                   "pochodzących ze zużytego sprzętu";
        QTest::newRow("recycler") << "Recycling"
                << "Masa przyjętych oraz poddanych recyklingowi odpadów pochodzących ze zużytego "
                   "sprzętu";
        QTest::newRow("processing plant") << "Taked" << "Przetworzony zużyty sprzęt";
    }

    // Each report asks for the period and prints portrait.
    void reports()
    {
        QFETCH(QString, report);
        QFETCH(QString, name);
        // No page takes this document over, so the test owns it and frees it even when a
        // comparison fails and returns early.
        const std::unique_ptr<Document> document(create(report));
        QCOMPARE(document->name(), name);
        // The flags are compared for equality, so a report that asked for a further group besides
        // the period would fail as well.
        QCOMPARE(document->formGroups(), Document::FormGroups(PeriodForm::Period));
        QCOMPARE(document->orientation(), 0);
    }

    void data_data()
    {
        // The first two columns are what is typed, the last two what must come back. A null QDate
        // stands for a field that yields no date.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QDate>("dateFrom");
        QTest::addColumn<QDate>("dateTo");

        QTest::newRow("both empty") << QString() << QString() << QDate() << QDate();
        QTest::newRow("only the start") << "2024-03-05" << QString() << QDate(2024, 3, 5) << QDate();
        QTest::newRow("only the end") << QString() << "2024-03-05" << QDate() << QDate(2024, 3, 5);
        // 2024 is a leap year, so 29 February is accepted while 30 February gives no date. It is
        // not moved to the nearest valid day, and the bad start leaves the good end untouched.
        QTest::newRow("no such day") << "2024-02-30" << "2024-02-29" << QDate() << QDate(2024, 2, 29);
        QTest::newRow("before 1900") << "1899-12-31" << QString() << QDate() << QDate();
        // This row and the next enclose the upper limit: 2 January 2100 is refused, 1 January 2100
        // is still taken.
        QTest::newRow("after 2100-01-01") << QString() << "2100-01-02" << QDate() << QDate();
        QTest::newRow("2100-01-01 is the last date") << QString() << "2100-01-01" << QDate()
                                                     << QDate(2100, 1, 1);
    }

    void data()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QDate, dateFrom);
        QFETCH(QDate, dateTo);

        Documents page;
        QWidget *form = page.editor(PeriodForm::Period);
        // The form lives inside the page, so both are shown and the window must become active
        // before typing; otherwise type() could not give a field the focus.
        page.show();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // An empty text means the field is never touched, so those rows check what an untouched
        // field yields.
        if (!from.isEmpty())
            QVERIFY(type(form->findChild<QWidget *>(QStringLiteral("dateFrom")), from));
        if (!to.isEmpty())
            QVERIFY(type(form->findChild<QWidget *>(QStringLiteral("dateTo")), to));

        const QHash<QString, QVariant> values = page.data(form);
        // The size matters because reading a missing key also gives a null date. Only the count
        // shows that both entries are there when a field is empty.
        QCOMPARE(values.size(), 2);
        QCOMPARE(values.value(QStringLiteral("dateFrom")).toDate(), dateFrom);
        QCOMPARE(values.value(QStringLiteral("dateTo")).toDate(), dateTo);
    }

    void dataWithoutForm()
    {
        Documents page;
        // A plain widget with no date fields in it, to be treated just like a null form.
        QWidget other;
        for (QWidget *form : { static_cast<QWidget *>(nullptr), &other }) {
            const QHash<QString, QVariant> values = page.data(form);
            QCOMPARE(values.keys().size(), 2);
            QVERIFY(values.contains(QStringLiteral("dateFrom")));
            QVERIFY(values.value(QStringLiteral("dateFrom")).toDate().isNull());
            QVERIFY(values.value(QStringLiteral("dateTo")).toDate().isNull());
            // toDate() gives a null date for an empty variant too, so the type is checked to prove
            // that the entry really holds a QDate.
            QCOMPARE(values.value(QStringLiteral("dateTo")).userType(), QMetaType::QDate);
        }
    }

    void printed_data()
    {
        // Every report prints its frame round its own sections, portrait.
        QTest::addColumn<QString>("report");
        // The texts stand in the order in which they must be printed, since printed() searches for
        // each one behind the previous one.
        QTest::addColumn<QStringList>("texts");

        // The angle brackets and the ampersand would be lost or altered if the name were taken as
        // markup, so finding it whole shows it was escaped. It must equal the name that printed()
        // inserts into users.
        const QString company = QStringLiteral("Firma <Test> & Syn");
        // Shared by the Introduce, Manage and State rows; the other reports head this section with
        // a text of their own.
        const QString party = QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT");
        // The period in the heading is Period written day first: 2024-01-01 to 2024-03-31 becomes
        // "OD 01-01-2024 DO 31-03-2024". "II. DANE..." is also found inside "III. DANE...", but if
        // section II were missing, that match would use up section III and the next search would
        // fail.
        QTest::newRow("placed on the market") << "Introduce" << QStringList{
            "SPRAWOZDANIE O ILOŚCI I MASIE SPRZĘTU WPROWADZONEGO DO OBROTU NA TERYTORIUM KRAJU "
            "OD 01-01-2024 DO 31-03-2024", party, company,
            "II. DANE DOTYCZĄCE WPROWADZONEGO", "III. DANE DOTYCZĄCE WPROWADZONEGO",
            "IV. DANE DOTYCZĄCE WPROWADZONEGO", "V. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE" };
        QTest::newRow("collected and managed") << "Manage" << QStringList{
            "SPRAWOZDANIE O MASIE ZUŻYTEGO SPRZĘTU ZEBRANEGO, PODDANEGO PRZETWARZANIU, ODZYSKOWI "
            "W TYM RECYKLINGOWI ORAZ UNIESZKODLIWIANIU OD 01-01-2024 DO 31-03-2024", party,
            company, "II. DANE O ZUŻYTYM SPRZĘCIE POCHODZĄCYM Z GOSPODARSTW DOMOWYCH",
            "III. DANE O ZUŻYTYM SPRZĘCIE POCHODZĄCYM OD UŻYTKOWNIKÓW INNYCH NIŻ GOSPODARSTWA "
            "DOMOWE", "IV. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE" };
        QTest::newRow("levels") << "State" << QStringList{
            "SPRAWOZDANIE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA, ODZYSKU I RECYKLINGU ZUŻYTEGO "
            "SPRZĘTU OD 01-01-2024 DO 31-03-2024", party, company,
            "Adresy miejsc, w których zbierany jest zużyty sprzęt",
            "II. DANE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA",
            "III. DANE O OSIĄGNIĘTYCH POZIOMACH ODZYSKU I RECYKLINGU",
            "IV. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE" };
        QTest::newRow("collector") << "Picked" << QStringList{
            "SPRAWOZDANIE O MASIE ZEBRANEGO I PRZEKAZANEGO DO PROWADZĄCEGO ZAKŁAD PRZETWARZANIA "
            "ZUŻYTEGO SPRZĘTU OD 01-01-2024 DO 31-03-2024", "I. DANE ZBIERAJĄCEGO ZUŻYTY SPRZĘT",
            company, "Adresy miejsc, w których zbierany jest zużyty sprzęt",
            "II. DANE DOTYCZĄCE ZUŻYTEGO SPRZĘTU", "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE" };
        QTest::newRow("other recovery") << "OtherRecycling" << QStringList{
            "SPRAWOZDANIE O MASIE PRZYJĘTYCH ORAZ PODDANYCH INNYM NIŻ RECYKLING PROCESOM ODZYSKU "
            "ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU OD 01-01-2024 DO 31-03-2024",
            "I. DANE PROWADZĄCEGO DZIAŁALNOŚĆ W ZAKRESIE INNYCH NIŻ RECYKLING PROCESÓW ODZYSKU",
            company, "II. DANE DOTYCZĄCE ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU PODDANYCH INNYM "
            "NIŻ RECYKLING PROCESOM ODZYSKU", "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE" };
        QTest::newRow("recycler") << "Recycling" << QStringList{
            "SPRAWOZDANIE O MASIE PRZYJĘTYCH ORAZ PODDANYCH RECYKLINGOWI ODPADÓW POCHODZĄCYCH ZE "
            "ZUŻYTEGO SPRZĘTU OD 01-01-2024 DO 31-03-2024",
            "I. DANE PROWADZĄCEGO DZIAŁALNOŚĆ W ZAKRESIE RECYKLINGU", company,
            "II. DANE DOTYCZĄCE ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU PODDANYCH RECYKLINGOWI",
            "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE" };
        // Short headings are enough here because the search moves on: "V. DANE" also occurs inside
        // "IV. DANE", but by then the search starts behind that heading and has to find a later
        // one.
        QTest::newRow("processing plant") << "Taked" << QStringList{
            "SPRAWOZDANIE O PRZETWORZONYM ZUŻYTYM SPRZĘCIE OD 01-01-2024 DO 31-03-2024",
            "ADRESAT:", "I. DANE PROWADZĄCEGO ZAKŁAD PRZETWARZANIA", company,
            "II. DANE DOTYCZĄCE PRZYJĘTEGO I PRZETWORZONEGO ZUŻYTEGO SPRZĘTU", "III. DANE",
            "IV. DANE", "V. DANE", "VI. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE" };
    }

    void printed()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, texts);
        // The table is emptied first, so the row with id 1 is the only user and its name is the
        // one that can be printed.
        QVERIFY(ModuleDatabase::run({ "DELETE FROM users",
                                      "INSERT INTO users(id, baseName) "
                                      "VALUES(1, 'Firma <Test> & Syn')" }));

        QTemporaryDir folder;
        const QString file = exported(create(report), Period, folder);
        QVERIFY(!file.isEmpty());

        // The text in the order it was written, every run of blanks one blank.
        const QString text = ToolOutput::run(QStringLiteral("pdftotext"),
                                             { QStringLiteral("-raw"), file, QStringLiteral("-") })
                                     .simplified();
        int from = 0;
        for (const QString &expected : std::as_const(texts)) {
            // The search starts where the previous match ended, so a text that is present but out
            // of order counts as missing. If "ADRESAT:" is found at 120, its 8 characters put the
            // next start at 128.
            const int at = text.indexOf(expected, from);
            QVERIFY2(at >= 0, qPrintable(expected + QStringLiteral(" in: ") + text));
            from = at + expected.size();
        }
        QVERIFY(!ToolOutput::landscape(file));
    }

    // The processing plant's kinds of one group print on lines of their own.
    void processedKindsPrinted()
    {
        // One item is linked to the products 2 and 5, the numbers that lead the two texts sought
        // below. The date 2024-02-01 lies within Period, so the entry belongs to the reported
        // months.
        QVERIFY(ModuleDatabase::run(
                { "INSERT INTO electronics(id, electronicProduct_id) VALUES(1, 201)",
                  "INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
                  "VALUES(1, 2), (1, 5)",
                  "INSERT INTO electronic_managements(electronic_id, date, weight, "
                  "electronicManagementOperation_id) VALUES(1, '2024-02-01', 10, 2)" }));
        QTemporaryDir folder;
        const QString file = exported(new Taked, Period, folder);
        QVERIFY(!file.isEmpty());

        const QStringList lines = ToolOutput::pdfText(file, false).split(QLatin1Char('\n'));
        // Gives the index of the first line that contains the text, or -1 when there is none.
        const auto lineOf = [&lines](const QString &kind) {
            for (int line = 0; line < lines.size(); ++line) {
                if (lines.at(line).contains(kind))
                    return line;
            }
            return -1;
        };
        const int first = lineOf(QStringLiteral("2 Chłodziarki"));
        const int second = lineOf(QStringLiteral("5 Pralki"));
        // Both indexes must be checked against 0 first: with one kind missing, -1 and a real line
        // would also differ. On failure the message shows all lines, parted by bars.
        QVERIFY2(first >= 0 && second >= 0 && first != second, qPrintable(lines.join('|')));
    }

    void certificatePrinted_data()
    {
        QTest::addColumn<bool>("recycling");
        QTest::addColumn<QString>("heading");
        QTest::newRow("recycling") << true << "ZAŚWIADCZENIE POTWIERDZAJĄCE RECYKLING";
        QTest::newRow("other recovery")
                << false << "ZAŚWIADCZENIE POTWIERDZAJĄCE INNE NIŻ RECYKLING PROCESY ODZYSKU";
    }

    // Copies A, B and C each start a page of their own under the heading
    // (beside the page's footer).
    void certificatePrinted()
    {
        QFETCH(bool, recycling);
        QFETCH(QString, heading);

        QTemporaryDir folder;
        // The certificate is exported with no values, so unlike the reports it has to print
        // without a period.
        const QString file = exported(new Certification(recycling), {}, folder);
        QVERIFY(!file.isEmpty());
        QVERIFY(!ToolOutput::landscape(file));

        QCOMPARE(ToolOutput::pdfPageCount(file), 3);
        const QStringList letters{ "A", "B", "C" };
        for (int number = 1; number <= 3; ++number) {
            // The same number for -f and -l limits the text to one page. Blanks are simplified
            // before the footer is removed, so that "Strona 2 " matches with its single blank and
            // cannot stand before the heading.
            const QString text =
                    ToolOutput::run(QStringLiteral("pdftotext"),
                                    { QStringLiteral("-raw"), QStringLiteral("-f"),
                                      QString::number(number), QStringLiteral("-l"),
                                      QString::number(number), file, QStringLiteral("-") })
                            .simplified()
                            .remove(QStringLiteral("Strona %1 ").arg(number));
            // Pages count from 1 and the list from 0, so page 2 must begin with the heading
            // followed by "B". The blank behind the letter makes sure it stands alone and is not
            // the start of a longer word.
            QVERIFY2(text.startsWith(heading + QLatin1Char(' ') + letters.at(number - 1)
                                     + QLatin1Char(' ')),
                     qPrintable(text));
            QVERIFY(text.contains(QLatin1String("(Dz. U. Nr 180, poz. 1495).")));
        }
    }

private:
    // Filled by init() before each case; the last database is released together with the test
    // object.
    QScopedPointer<ModuleDatabase> m_database;
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included at the
// end, after the full declaration.
VESTRANO_TEST_MAIN(tst_EquipmentDocuments)
#include "tst_equipmentdocuments.moc"
