/*
 * Drives the catalogue page through its combo box and checks which editor is shown after each
 * switch. The tests pick an entry by index, then look at the class name, the visibility or the
 * lifetime of the shown editor. The later tests set the unsaved-changes flag in the shared Session
 * and prepare the reply in MessageAnswers. That reply has to be in place before the call that
 * asks, because the question comes up inside the page's constructor or inside setCurrentIndex.
 */
#include "catalogues/Catalogues.h"

#include "MessageAnswers.h"
#include "Session.h"
#include "SwitcherPage.h"

#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QComboBox>
#include <QLayout>
#include <QPointer>

using SwitcherPage::combo;
using SwitcherPage::Question;
using SwitcherPage::shownEditor;

class tst_Catalogues : public ModuleTestCase
{
    Q_OBJECT

private slots:
    void entries()
    {
        Catalogues page;
        QCOMPARE(combo(page)->count(), Catalogues::CatalogueCount);
        QCOMPARE(combo(page)->currentIndex(), 0);
        QCOMPARE(combo(page)->itemText(0), QStringLiteral("Posiadacze odpadów"));
        QCOMPARE(combo(page)->itemText(4), QStringLiteral("Obiekty unieszkodliwiania odpadów wydobywczych"));
        QCOMPARE(combo(page)->itemText(17), QStringLiteral("Moje odpady"));
        QCOMPARE(combo(page)->maxVisibleItems(), 19);
        QVERIFY(combo(page)->font().bold());
    }

    void freshEditorPerSwitch()
    {
        Catalogues page;
        // A QPointer turns null when its widget is deleted, which lets the test tell a deleted
        // editor from a merely hidden one.
        QPointer<QWidget> owners = shownEditor(page);
        QVERIFY(owners);
        QCOMPARE(owners->metaObject()->className(), "Owners");
        QVERIFY(owners->isVisibleTo(&page));

        combo(page)->setCurrentIndex(1);
        // Gone from the window at once, deleted once the event loop is back.
        QVERIFY(!owners || owners->isHidden());
        // QTRY_VERIFY runs the event loop while it waits. A plain QVERIFY could fail here, since a
        // deferred deletion is carried out only by that loop.
        QTRY_VERIFY(!owners);
        QCOMPARE(shownEditor(page)->metaObject()->className(), "WastePrices");

        // The first Owners editor is gone by now, so going back to entry 0 has to build another
        // one.
        combo(page)->setCurrentIndex(0);
        QVERIFY(shownEditor(page));
        QCOMPARE(shownEditor(page)->metaObject()->className(), "Owners");
    }

    // The rows cover entries 1 to 17. Entry 0 is missing because a new page already stands on it,
    // so setting index 0 would change nothing; freshEditorPerSwitch checks that entry.
    void entriesOpenTheirEditors_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("className");
        QTest::newRow("fee rates") << 1 << "WastePrices";
        QTest::newRow("methods") << 2 << "NeutralizationMethods";
        QTest::newRow("landfills") << 3 << "DumpingGrounds";
        QTest::newRow("neutralisation objects") << 4 << "NeutralizationObjects";
        QTest::newRow("installations") << 5 << "NeutralizationInstallations";
        QTest::newRow("installation kinds") << 6 << "NeutralizationInstallationsTypes";
        QTest::newRow("places") << 7 << "Places";
        QTest::newRow("regions") << 8 << "Regions";
        QTest::newRow("permits") << 9 << "Permissions";
        QTest::newRow("permit applications") << 10 << "Applications";
        QTest::newRow("reverse charge") << 11 << "WasteInvertedTaxes";
        QTest::newRow("installations producing waste") << 12 << "InstallationWhichProducesWastes";
        QTest::newRow("storage purposes") << 13 << "StoragePurposeTypes";
        QTest::newRow("cross-border codes") << 14 << "WastesEu";
        QTest::newRow("natural persons") << 15 << "WastesFiz";
        QTest::newRow("own codes") << 16 << "Ex";
        QTest::newRow("favourite wastes") << 17 << "Favorite";
    }

    void entriesOpenTheirEditors()
    {
        QFETCH(int, index);
        QFETCH(QString, className);
        Catalogues page;
        combo(page)->setCurrentIndex(index);
        QWidget *editor = shownEditor(page);
        QVERIFY(editor);
        QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), className);
        // Built without a parent of its own: the page's layout took it in.
        QVERIFY(editor->isVisibleTo(&page));
    }

    void sameEntryDoesNothing()
    {
        Catalogues page;
        QPointer<QWidget> owners = shownEditor(page);
        Session::instance().setUnsavedChanges(true);
        // Yes is the reply that would let a switch through, so a question asked by mistake would
        // also show up as a replaced editor.
        MessageAnswers answers(QMessageBox::Yes);
        // The slot is called by name because setting the combo box to the index it already has
        // emits no change signal, and the slot would not run.
        QMetaObject::invokeMethod(&page, "changeTab", Q_ARG(int, 0));
        // No question and no new editor.
        QVERIFY(answers.asked().isEmpty());
        QVERIFY(owners);
        QCOMPARE(shownEditor(page), owners.data());
        QVERIFY(Session::instance().unsavedChanges());
    }

    // The button is stored as an int and cast back in the test. Both rows go from entry 2 towards
    // entry 5: No ends on 2 with the flag still set, Yes ends on 5 with the flag cleared.
    void unsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<bool>("unsavedAfter");
        QTest::newRow("no keeps the catalogue") << int(QMessageBox::No) << 2 << true;
        QTest::newRow("yes switches") << int(QMessageBox::Yes) << 5 << false;
    }

    void unsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(int, shownIndex);
        QFETCH(bool, unsavedAfter);
        Catalogues page;
        // This switch comes before the flag is set, so it raises no question. Starting from 2
        // instead of 0 also shows that No returns to the previous entry and not simply to the
        // first one.
        combo(page)->setCurrentIndex(2);
        Session::instance().setUnsavedChanges(true);

        MessageAnswers answers(static_cast<QMessageBox::StandardButton>(answer));
        combo(page)->setCurrentIndex(5);
        // Asked once: putting the combo box back does not ask again.
        QCOMPARE(answers.texts(), QStringList{ QString::fromUtf8(Question) });
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(combo(page)->currentIndex(), shownIndex);
        QCOMPARE(Session::instance().unsavedChanges(), unsavedAfter);
    }

    void unsavedChangesKeepTheEditor()
    {
        Catalogues page;
        QPointer<QWidget> owners = shownEditor(page);
        Session::instance().setUnsavedChanges(true);
        MessageAnswers answers(QMessageBox::No);
        combo(page)->setCurrentIndex(3);
        QVERIFY(owners);
        QCOMPARE(shownEditor(page), owners.data());

        answers.enqueue(QMessageBox::Yes);
        // The same index works a second time only because No put the combo box back on 0. Had it
        // stayed on 3, this call would emit no signal and ask nothing.
        combo(page)->setCurrentIndex(3);
        // Gone from the window at once, deleted once the event loop is back.
        QVERIFY(!owners || owners->isHidden());
        QTRY_VERIFY(!owners);
    }

    void askedAtConstruction()
    {
        // The flag must be set before the page exists, since the constructor itself opens the
        // first entry and therefore asks.
        Session::instance().setUnsavedChanges(true);
        MessageAnswers answers(QMessageBox::No);
        Catalogues page;
        QCOMPARE(answers.asked().size(), 1);
        // No leaves the combo box on no entry and the editor area empty.
        QCOMPARE(combo(page)->currentIndex(), -1);
        QVERIFY(!shownEditor(page));

        // Picking an entry asks again and, with Yes, switches.
        answers.enqueue(QMessageBox::Yes);
        combo(page)->setCurrentIndex(3);
        // One question from the constructor and one from this pick make two.
        QCOMPARE(answers.asked().size(), 2);
        QCOMPARE(combo(page)->currentIndex(), 3);
        QVERIFY(!Session::instance().unsavedChanges());
    }

};

VESTRANO_TEST_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
