/*
 * Drives the contract editor through its own buttons and fields and checks what reaches the
 * database, the lists and the printed page. Before each case init() renews a database and seeds
 * two owners, two contracts and three wastes; only then does a case create its editor, mostly
 * inside m_area by showEditor(). A case then selects a contract by id, types or clicks, calls
 * settle() and reads the result back with SQL or from the widgets. MessageAnswers collects the
 * messages raised on the way, so a case can demand none or exactly one. cleanup() drops the
 * widgets before the database they read.
 */
#include "ContractWastes.h"
#include "Contracts.h"
#include "Documents.h"

#include "EditorList.h"
#include "Filter.h"
#include "DateEdit.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "Session.h"
#include "TableView.h"

#include "EditorActions.h"
#include "FormWalk.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QGroupBox>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

using EditorActions::settle;

namespace {

// Keeps the order of the box, so a comparison with this list checks the order of the entries as
// well as their texts.
QStringList comboTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// The entries of the search box's column menu.
QList<QAction *> columnEntries(Filter *filter)
{
    // Actions without a submenu are passed over, and the first submenu titled exactly "Kolumny"
    // decides the result. Separators are left out, so that the last entry is one that can be
    // triggered, as list() does.
    for (QAction *action : filter->menu()->actions()) {
        if (action->menu() && action->text() == QLatin1String("Kolumny")) {
            QList<QAction *> entries;
            for (QAction *entry : action->menu()->actions()) {
                if (!entry->isSeparator())
                    entries.append(entry);
            }
            return entries;
        }
    }
    // Without such a submenu the list is empty. list() compares the texts before it calls last(),
    // which must not be called on an empty list.
    return {};
}

// The text of a PDF file as pdftotext reads it, in the order it was
// written; a null text when it cannot. (The reading-order modes join a
// centred "§ 1", two words one blank apart, into "§1".)
QString pdfText(const QString &file)
{
    QProcess process;
    // The "-" in place of an output file makes pdftotext write to standard output, so no text file
    // has to be read and removed.
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), file, QStringLiteral("-") });
    // A program that does not start, runs past 30 seconds or reports an error ends in the same
    // null text, which printedContract() checks with isNull() before it searches.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The contract editor and its wastes on the upgraded template, placed in a
// content area as the main window places its pages.
class tst_Contracts : public QObject
{
    Q_OBJECT

private:
    // A contracts editor in a new content area, shown and loaded.
    Contracts *showEditor()
    {
        // An area left from before is deleted here together with its editor, because a widget
        // deletes its children. The editor returned below belongs to the new area, so callers must
        // not delete it, and the pointer is good only until m_area is reset.
        m_area.reset(new QWidget);
        // A layout built with a widget as its parent installs itself on that widget, which is why
        // m_area->layout() is not null two lines on.
        new QVBoxLayout(m_area.data());
        auto *editor = new Contracts(m_area.data());
        m_area->layout()->addWidget(editor);
        m_area->resize(1000, 700);
        m_area->show();
        settle();
        return editor;
    }

    // Looks the row up by the id in the first column, since rows are sorted newest first and not
    // by id. An unknown id selects nothing and fails the comparison at the end. That failure
    // returns from this helper only; the calling case runs on, but counts as failed.
    static void selectContract(Contracts *editor, int id)
    {
        for (int row = 0; row < editor->rowCount(); ++row) {
            if (editor->model()->index(row, 0).data().toInt() == id)
                editor->table()->selectRow(row);
        }
        settle();
        QCOMPARE(editor->currentId(), id);
    }

    // Direct children only, so that each entry is one whole page and not a field inside a page. A
    // page added after the editor comes after it, which documentAndBack() relies on when it takes
    // the last entry.
    static QList<QWidget *> areaPages(QWidget *area)
    {
        return area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }

private slots:
    void init()
    {
        // A new database for each case lets the cases use fixed ids and exact row counts, whatever
        // the case before has stored or deleted.
        QVERIFY(ModuleDatabase::renew(m_database));
        // The two contracts have the same owners in swapped roles. Wastes 1 and 2 belong to
        // contract 1 and waste 3 to contract 2; the cases count on these ids. The waste_id is
        // looked up by code, so the fixture does not depend on how the template numbers its
        // wastes.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO owners (id, name, street, postalCode, city) VALUES "
                "(1, 'Alfa', 'Polna 1', '00-001', 'Warszawa'), (2, 'Beta', 'Leśna 2', '30-002', 'Kraków')",
                "INSERT INTO contracts (id, name, date, targetDate, ownerA_id, ownerB_id, "
                "contractPaymentType_id) VALUES "
                "(1, 'U/1', '2021-03-01', '2021-03-15', 1, 2, 2), (2, 'U/2', '2022-01-10', NULL, 2, 1, 5)",
                "INSERT INTO contract_wastes (id, contract_id, waste_id, weight, contractScale_id) VALUES "
                "(1, 1, (SELECT id FROM wastes WHERE code='150101'), 1.5, 2), "
                "(2, 1, (SELECT id FROM wastes WHERE code='150102'), 3, 1), "
                "(3, 2, (SELECT id FROM wastes WHERE code='150101'), 4, 3)",
        }));
        // The session is one object for the whole program, so a flag raised by an earlier case
        // would otherwise carry over into this one.
        Session::instance().setUnsavedChanges(false);
    }

    void cleanup()
    {
        // The area goes first, and the editor with it, while the database still exists. The other
        // order would leave live pages without their data.
        m_area.reset();
        m_database.reset();
    }

    void list()
    {
        Contracts *editor = showEditor();
        // The payment type is not among the shown columns, though the column menu checked below
        // does offer it for searching.
        QCOMPARE(EditorList::shownCaptions(*editor), (QStringList{ "Zleceniodawca", "Zleceniobiorca", "Numer",
                                                       "Zawarta w dniu", "Wchodzi w życie dnia" }));
        // Newest first, the owners by name.
        QCOMPARE(EditorList::columnTexts(*editor, QStringLiteral("Numer")), (QStringList{ "U/2", "U/1" }));
        // Contract 2 stores owner 2 as its first party, so its row must read "Beta", the name
        // behind the id.
        QCOMPARE(EditorList::columnTexts(*editor, QStringLiteral("Zleceniodawca")), (QStringList{ "Beta", "Alfa" }));

        QStringList entries;
        for (QAction *entry : columnEntries(editor->filter()))
            entries.append(entry->text());
        QCOMPARE(entries, (QStringList{ "Wszystkie", "Zleceniodawca", "Zleceniobiorca", "Numer",
                                        "Zawarta w dniu", "Wchodzi w życie dnia",
                                        "Typ płatności" }));
        // The last one searches the payment type's name.
        columnEntries(editor->filter()).last()->trigger();
        // "zapł" begins "zapłaci", the name of payment type 5, which contract 2 has. Contract 1
        // has type 2, "pobierze", and drops out of the list.
        editor->filter()->setText(QStringLiteral("zapł"));
        settle();
        QCOMPARE(EditorList::columnTexts(*editor, QStringLiteral("Numer")), QStringList{ "U/2" });
    }

    void form()
    {
        Contracts *editor = showEditor();
        auto *tabs = editor->centralWidget()->findChild<QTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->tabPosition(), QTabWidget::East);
        QVERIFY(!tabs->usesScrollButtons());
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles.append(tabs->tabText(i));
        QCOMPARE(titles, (QStringList{ "Umowa", "Uczestnicy", "Przedmiot", "Odbiór", "Płatność",
                                       "Paragrafy", "Inne" }));
        // The editor opens on the second tab, "Uczestnicy", and not on the first.
        QCOMPARE(tabs->currentIndex(), 1);

        // Comparing the class by its meta-object name spares the test the header of the field.
        QCOMPARE(editor->findChild<QWidget *>("ownerA_id")->metaObject()->className(), "OwnerField");
        QCOMPARE(editor->findChild<QWidget *>("ownerB_id")->metaObject()->className(), "OwnerField");
        QCOMPARE(editor->findChild<NumberEdit *>("paymentDays")->suffix(), QStringLiteral("dni "));
        QCOMPARE(editor->documentButton()->text(), QStringLiteral("Pokaż dokument"));
        QVERIFY(editor->leftToolbarWidget()->isAncestorOf(editor->documentButton()));

        // After the upgrade, five payment types in id order.
        QCOMPARE(comboTexts(editor->findChild<QComboBox *>("contractPaymentType_id")),
                 (QStringList{ "będzie pobierał", "pobierze", "będzie przyjmował", "przyjmie", "zapłaci" }));
        // The five types stand in id order, so type 5, stored for contract 2, must show as the
        // last entry.
        selectContract(editor, 2);
        QCOMPARE(editor->findChild<QComboBox *>("contractPaymentType_id")->currentText(),
                 QStringLiteral("zapłaci"));

        // The wastes editor lives in the group "Odpady" of the tab "Przedmiot".
        auto *wastes = editor->findChild<ContractWastes *>();
        QVERIFY(wastes);
        auto *group = editor->findChild<QGroupBox *>(QStringLiteral("wastes"));
        QCOMPARE(group->title(), QStringLiteral("Odpady"));
        QCOMPARE(wastes->parentWidget(), group);
        // The index 2 is looked up from the tab's own widget, so the title and the ancestor check
        // below speak of the same tab.
        QCOMPARE(tabs->tabText(tabs->indexOf(tabs->widget(2))), QStringLiteral("Przedmiot"));
        QVERIFY(tabs->widget(2)->isAncestorOf(group));
    }

    void paragraphBoxes_data()
    {
        QTest::addColumn<int>("number");
        // One row for each switch, so a failure names the paragraph whose box, place or column is
        // wrong.
        for (int number = 1; number <= 14; ++number)
            QTest::addRow("§ %d", number) << number;
    }

    void paragraphBoxes()
    {
        QFETCH(int, number);
        // With all switches at 0 beforehand, a 1 found after saving can only come from the box
        // ticked here, whatever defaults the table has.
        QVERIFY(ModuleDatabase::run({ "UPDATE contracts SET P1=0, P2=0, P3=0, P4=0, P5=0, P6=0, P7=0, P8=0, "
                                      "P9=0, P10=0, P11=0, P12=0, P13=0, P14=0" }));
        // Created before the editor, so that a message raised while loading is counted as well as
        // one raised while saving.
        MessageAnswers answers;
        Contracts *editor = showEditor();
        selectContract(editor, 1);

        QCheckBox *box = nullptr;
        // The whole caption is compared, so "§ 1" does not also find "§ 10" to "§ 14".
        for (QCheckBox *candidate : editor->centralWidget()->findChildren<QCheckBox *>()) {
            if (candidate->text() == QStringLiteral("§ %1").arg(number))
                box = candidate;
        }
        QVERIFY(box);
        // Five boxes down each of the three columns.
        auto *grid = qobject_cast<QGridLayout *>(box->parentWidget()->layout());
        QVERIFY(grid);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        // For § 7 this gives row 6 % 5 = 1 and column 6 / 5 = 1. The last, § 14, stands in row 3
        // of column 2, so the third column holds only four boxes.
        QCOMPARE(row, (number - 1) % 5);
        QCOMPARE(column, (number - 1) / 5);

        box->setChecked(true);
        editor->saveButton()->click();
        settle();
        // Builds fourteen digits with a single 1 at the place of the ticked box; for § 3 that is
        // "00100000000000".
        QString expected;
        for (int n = 1; n <= 14; ++n)
            expected += n == number ? QLatin1Char('1') : QLatin1Char('0');
        // Joining the columns in SQL lets one comparison prove both that the ticked switch was
        // stored and that the other thirteen stayed off. One NULL would make the whole text NULL,
        // which the UPDATE at the start rules out.
        QCOMPARE(ModuleDatabase::column("SELECT P1||P2||P3||P4||P5||P6||P7||P8||P9||P10||P11||P12||P13||P14 "
                                        "FROM contracts WHERE id=1").value(0).toString(),
                 expected);
        QVERIFY(answers.asked().isEmpty());
    }

    void wastesFollowTheContract()
    {
        // Not shown, so that no list row becomes current by itself.
        Contracts contracts;
        settle();
        Contracts *editor = &contracts;
        // An id of 0 means that no contract is current. The editor is a local object here, so it
        // is gone before cleanup() takes the database away.
        QCOMPARE(editor->currentId(), 0);
        auto *wastes = editor->findChild<ContractWastes *>();
        QVERIFY(wastes);
        // Before any contract is current the list is empty and "Dodaj" adds nothing.
        QCOMPARE(wastes->rowCount(), 0);
        wastes->newButton()->click();
        settle();
        // The three rows are those of the fixture; a fourth would be a waste without a contract.
        QCOMPARE(ModuleDatabase::scalar("SELECT COUNT(*) FROM contract_wastes").toInt(), 3);

        QCOMPARE(EditorList::shownCaptions(*wastes), (QStringList{ "Odpad", "Ilość", "W skali" }));
        selectContract(editor, 1);
        QCOMPARE(wastes->rowCount(), 2);
        // Waste 2 in scale 1 ("tygodnia") stands before waste 1 in scale 2 ("miesiąca"). That
        // makes waste 1, with the code 150101, the last row, as the next check expects.
        QCOMPARE(EditorList::columnTexts(*wastes, QStringLiteral("W skali")), (QStringList{ "tygodnia", "miesiąca" }));
        QVERIFY(EditorList::columnTexts(*wastes, QStringLiteral("Odpad")).last().startsWith(QLatin1String("150101 ")));
        selectContract(editor, 2);
        QCOMPARE(EditorList::columnTexts(*wastes, QStringLiteral("W skali")), QStringList{ "roku" });

        // A waste added now belongs to contract 2.
        wastes->newButton()->click();
        settle();
        // Sorted by falling id, the first value belongs to the row just added.
        QCOMPARE(ModuleDatabase::column("SELECT contract_id FROM contract_wastes ORDER BY id DESC").value(0).toInt(),
                 2);
    }

    void wasteForm()
    {
        Contracts *editor = showEditor();
        auto *wastes = editor->findChild<ContractWastes *>();
        // No button has been clicked yet: the dialog and its fields must exist before a waste is
        // opened, so the form can be checked while hidden.
        QVERIFY(wastes->dialog());
        QCOMPARE(wastes->dialog()->windowTitle(), QStringLiteral("Odpad"));
        QVERIFY(wastes->dialog()->isModal());
        QCOMPARE(wastes->findChild<QWidget *>("waste_id")->metaObject()->className(), "WasteField");
        QCOMPARE(comboTexts(wastes->findChild<QComboBox *>("contractScale_id")),
                 (QStringList{ "tygodnia", "miesiąca", "roku" }));

        // The quantity is the checked number field: megagrams, printed with
        // two decimals, never negative.
        auto *weight = wastes->findChild<NumberEdit *>("weight");
        QVERIFY(weight);
        QCOMPARE(weight->suffix(), QStringLiteral("Mg "));
        QCOMPARE(weight->decimals(), 2);
        QCOMPARE(weight->minimum(), 0.0);
    }

    // A quantity typed in the waste dialog is stored as typed, or refused
    // with a message naming the field while the dialog keeps the text; it is
    // never cut to fit.
    void typedQuantityIsStoredOrRefused_data()
    {
        // In the refused rows "stored" is 1.5, the weight the fixture gives waste 1, so the check
        // proves that the old value is untouched. An empty "reason" means that the quantity is
        // accepted.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("reason");
        QTest::newRow("250") << "250" << 250.0 << "";
        // Typed with a decimal comma, read back from the database as the number 1234.56.
        QTest::newRow("two decimals") << "1234,56" << 1234.56 << "";
        QTest::newRow("beyond the old box") << "9999999,99" << 9999999.99 << "";
        // Neither rounded to 12,35 nor cut to 12,34: the third decimal refuses the whole entry.
        QTest::newRow("a third decimal") << "12,345" << 1.5 << "„12,345” ma więcej cyfr po przecinku";
        // Rounding to two decimals would turn this quantity into 10000000,00, a number nobody
        // typed.
        QTest::newRow("a third decimal of a large one")
                << "9999999,999" << 1.5 << "„9999999,999” ma więcej cyfr po przecinku";
        QTest::newRow("negative") << "-2" << 1.5 << "„-2” jest liczbą ujemną";
        QTest::newRow("letters") << "12a" << 1.5 << "„12a” nie jest liczbą";
    }
    void typedQuantityIsStoredOrRefused()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, reason);
        MessageAnswers answers;
        Contracts *editor = showEditor();
        selectContract(editor, 1);
        auto *wastes = editor->findChild<ContractWastes *>();
        // Waste 1 is listed only while contract 1 is current, so the contract has to be selected
        // first.
        QVERIFY(EditorActions::selectId(wastes, 1));
        wastes->editButton()->click();
        settle();
        QVERIFY(wastes->dialog()->isVisible());
        auto *weight = wastes->findChild<NumberEdit *>("weight");
        weight->setFocus();
        // With the old text selected, the first key replaces it; otherwise the digits would be
        // added to the stored quantity.
        weight->selectAll();
        // Single key presses take the path of a user's typing through the field, which setting the
        // text directly would bypass.
        QTest::keyClicks(weight, typed);
        EditorActions::accept(*wastes);
        // Read for both outcomes: the new quantity after an accepted entry, the old 1.5 after a
        // refused one.
        QCOMPARE(ModuleDatabase::scalar("SELECT weight FROM contract_wastes WHERE id=1").toDouble(), stored);
        if (reason.isEmpty()) {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            return;
        }
        QCOMPARE(answers.asked().size(), 1);
        // Only the beginning is compared: that nothing was saved, the caption of the field, and
        // the reason with the text as typed.
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Nie zapisano zmian.\nPole „Ilość”: ")
                                                    + reason),
                 qPrintable(answers.texts().first()));
        // The dialog must stay open with the refused text in it, so that the user can correct the
        // entry instead of typing it again.
        QVERIFY(wastes->dialog()->isVisible());
        QCOMPARE(weight->text(), typed);
    }

    // The contract's period ends on or after its first day.
    void periodEndsAfterItBegins()
    {
        MessageAnswers answers;
        Contracts *editor = showEditor();
        selectContract(editor, 1);
        auto *from = editor->findChild<DateEdit *>("periodFrom");
        auto *to = editor->findChild<DateEdit *>("periodTo");
        // The fixture gives contract 1 no period, so the dates are typed without selecting an old
        // text first.
        QTest::keyClicks(from, QStringLiteral("2021-06-01"));
        QTest::keyClicks(to, QStringLiteral("2021-05-31"));
        editor->saveButton()->click();
        // The captions "Od" and "Do" say little alone, so the message names the group of each
        // field and quotes both dates.
        QCOMPARE(answers.texts(), QStringList{ "Nie zapisano zmian.\nPole „Do” w grupie „Za okres” "
                                               "(2021-05-31) nie może zawierać daty wcześniejszej niż "
                                               "pole „Od” w grupie „Za okres” (2021-06-01)." });
        // The refused save must not have written the date: the column is still NULL, as before.
        QVERIFY(ModuleDatabase::scalar("SELECT periodTo FROM contracts WHERE id=1").isNull());

        // The date field keeps its text in an inner line edit. Selecting it there lets the second
        // date replace the refused one.
        to->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(to, QStringLiteral("2021-06-01"));
        editor->saveButton()->click();
        // Both dates are now 2021-06-01, and a period of one day is allowed. The count is still 1
        // from the first save, so the second raised no message.
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(ModuleDatabase::scalar("SELECT periodTo FROM contracts WHERE id=1").toString(),
                 QStringLiteral("2021-06-01"));
    }

    void deletingAContractDeletesItsWastes()
    {
        // Yes is the answer prepared for the question that deleting may ask.
        MessageAnswers answers(QMessageBox::Yes);
        Contracts *editor = showEditor();
        selectContract(editor, 1);
        editor->removeButton()->click();
        settle();
        // Contract 2 and its waste 3 must remain, which shows that the deletion is limited to the
        // selected contract.
        QCOMPARE(ModuleDatabase::column("SELECT id FROM contracts"), QVariantList{ 2 });
        QCOMPARE(ModuleDatabase::column("SELECT id FROM contract_wastes"), QVariantList{ 3 });
    }

    void documentWithoutAContract()
    {
        // The table is emptied before the editor is created, so the editor never has a contract to
        // make current.
        QVERIFY(ModuleDatabase::run({ "DELETE FROM contracts" }));
        Contracts *editor = showEditor();
        QCOMPARE(editor->currentId(), 0);
        editor->documentButton()->click();
        settle();
        QVERIFY(editor->isVisible());
        // Qt sets this attribute on a widget that has been given a cursor of its own, so a wait
        // cursor left behind would show here.
        QVERIFY(!editor->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(areaPages(m_area.data()), QList<QWidget *>{ editor });
        QVERIFY(!editor->findChild<Documents *>());
    }

    void documentAndBack()
    {
        Contracts *editor = showEditor();
        selectContract(editor, 1);
        auto *tabs = editor->centralWidget()->findChild<QTabWidget *>();
        // Index 5 differs from the tab the editor opens with, so finding it again later proves
        // that the tab was kept and not merely reset.
        tabs->setCurrentIndex(5);

        editor->documentButton()->click();
        settle();
        // The editor is hidden and not deleted: the document page stands beside it in the same
        // area, which makes two direct children.
        QVERIFY(!editor->isVisible());
        const QList<QWidget *> pages = areaPages(m_area.data());
        QCOMPARE(pages.size(), 2);
        auto *page = qobject_cast<Documents *>(pages.last());
        QVERIFY(page);
        QVERIFY(page->isVisible());
        // Once the page is shown, no wait cursor may be left on the editor.
        QCOMPARE(editor->cursor().shape(), Qt::ArrowCursor);
        ListedPages list(page);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.text(0), QStringLiteral("Umowa"));

        auto *back = page->findChild<QPushButton *>(QStringLiteral("previous"));
        QCOMPARE(back->text(), QStringLiteral("Wróć"));
        QVERIFY(back->isVisible());
        // The guarded pointer turns null when the page is deleted, so the test can tell a page
        // that still exists from one already gone.
        QPointer<Documents> watched(page);
        back->click();
        // There is no settle() after the click, so the editor must be back at once, with its
        // contract and its tab.
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->currentId(), 1);
        QCOMPARE(tabs->currentIndex(), 5);
        // The page goes once the event loop turns; the template tree never shows.
        QVERIFY(watched);
        // Delivers only the pending deferred deletions, by hand, because the test does not return
        // to the event loop at this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watched);
        QCOMPARE(areaPages(m_area.data()), QList<QWidget *>{ editor });
    }

    void printedContract()
    {
        // The angle brackets and the ampersand must come out of the PDF as typed and not be taken
        // for markup. Switches 5 and 12 should print as § 1 and § 2, and otherTribunal supplies
        // the place of the court.
        QVERIFY(ModuleDatabase::run({ "UPDATE contracts SET contractorA='Jan <Kowalski> & syn', P5=1, P12=1, "
                                      "otherTribunal='Gdańsku' WHERE id=1" }));
        // Without the tool the case is skipped instead of failed, and it is checked before a page
        // is made.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is needed");
        // The folder and the PDF in it are removed when the case ends, passed or failed.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MessageAnswers answers;
        Contracts *editor = showEditor();
        selectContract(editor, 1);
        editor->documentButton()->click();
        // Looked up straight after the click: the page must exist without waiting for the event
        // loop.
        auto *page = m_area->findChild<Documents *>();
        QVERIFY(page);
        ListedPages(page).setCurrentRow(0);
        const QString file = folder.filePath(QStringLiteral("umowa.pdf"));
        QVERIFY(page->exportTo(file, QString()));
        QVERIFY(answers.asked().isEmpty());

        // Ligatures ("ﬁ") read as their letters.
        const QString text = pdfText(file).normalized(QString::NormalizationForm_KC);
        QVERIFY2(!text.isNull(), "pdftotext failed");
        QVERIFY2(text.contains(QLatin1String("Jan <Kowalski> & syn")), qPrintable(text));
        qsizetype from = 0;
        // Each search starts one character after the beginning of the last match, so the fragments
        // must come in this order. The signature line listed twice therefore has to be found at
        // two different places.
        for (const char *fragment : { "UMOWA Nr U/1", "§ 1", "Zleceniobiorca przejmuje obowiązki", "§ 2",
                                      "Sąd Gospodarczy w Gdańsku", "(podpis i pieczęć firmy)",
                                      "(podpis i pieczęć firmy)" }) {
            const qsizetype at = text.indexOf(QString::fromUtf8(fragment), from);
            QVERIFY2(at >= 0, qPrintable(QString::fromUtf8(fragment) + QLatin1Char('\n') + text));
            from = at + 1;
        }
        // Only two switches are on, so a third number would mean that an inactive paragraph was
        // printed or counted.
        QVERIFY(!text.contains(QStringLiteral("§ 3")));
        // The loop proves at least two signature lines; the count rules out a third.
        QCOMPARE(text.count(QStringLiteral("(podpis i pieczęć firmy)")), 2);
    }

    // A waste of a contract is printed by its waste.
    void crossFieldRules_data()
    {
        // "typed" holds field=value pairs parted by semicolons, with nothing after the sign for an
        // emptied field. "refused" lists the captions of the fields that must be refused, and is
        // empty when the record must be accepted.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        // The quantity is one that typedQuantityIsStoredOrRefused() sees stored, so the missing
        // waste is the only thing left to refuse.
        QTest::newRow("no waste") << "waste_id=;weight=9999999,99" << QStringList{ "Odpad" };
        QTest::newRow("a waste") << "weight=2" << QStringList();
    }

    void crossFieldRules()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        Contracts *editor = showEditor();
        selectContract(editor, 1);
        auto *wastes = editor->findChild<ContractWastes *>();
        QVERIFY(wastes);
        // The result describes how the form differs from the expectation; an empty text means that
        // it behaved as the row says.
        const QString mismatch = FormWalk::ruleMismatch(wastes, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A contract is known by its number, date and both parties.
    void aContractStatesItsNumberDateAndParties_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        // With all four emptied, each has to be reported and not just the first. The rows below
        // empty one at a time, to show that each is required by itself.
        QTest::newRow("none") << "name=;date=;ownerA_id=;ownerB_id="
                              << QStringList{ "Numer", "Zawarta w dniu", "Zleceniodawca", "Zleceniobiorca" };
        QTest::newRow("no number") << "name=" << QStringList{ "Numer" };
        QTest::newRow("no date") << "date=" << QStringList{ "Zawarta w dniu" };
        QTest::newRow("no client") << "ownerA_id=" << QStringList{ "Zleceniodawca" };
        QTest::newRow("no contractor") << "ownerB_id=" << QStringList{ "Zleceniobiorca" };
        QTest::newRow("all") << "name=U/7;date=2026-01-15" << QStringList();
    }

    void aContractStatesItsNumberDateAndParties()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        Contracts *editor = showEditor();
        const QString mismatch = FormWalk::ruleMismatch(editor, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    // Declared before m_area, so that the members too are destroyed in the order of cleanup(): the
    // area first, then the database.
    QScopedPointer<ModuleDatabase> m_database;
    // Owns the content area and, through it, the editor and the document pages placed there.
    QScopedPointer<QWidget> m_area;
};

VESTRANO_TEST_MAIN(tst_Contracts)
#include "tst_contracts.moc"
