/*
 * Checks the catalogue page from outside, through its combo box and the editor found in its editor
 * area. Questions are answered by a MessageAnswers object, which also records what was asked, so
 * it has to exist before the step that may ask. The unsaved state is the one flag of the shared
 * Session, set by the tests in place of real edits. Between them the cases cover a page opened
 * without edits, a switch answered either way, and a refusal while the page is still being built.
 */
#include "frame/Catalogues.h"
#include "testing/InvoiceTesting.h"

#include "MessageAnswers.h"
#include "Session.h"

#include "TestMain.h"

#include <QComboBox>
#include <QPointer>

namespace {

QComboBox *combo(Catalogues &page)
{
    return page.findChild<QComboBox *>(QStringLiteral("catalogues"));
}

// The class of the editor shown in the editor area; empty when none is.
QString shownEditor(Catalogues &page)
{
    // Only direct children count as editors, since an editor has child widgets of its own. Two
    // editors at once give an empty text too, so an old one left behind fails the comparison.
    auto *area = page.findChild<QWidget *>(QStringLiteral("widget"));
    const QList<QWidget *> editors =
            area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return editors.size() == 1 ? QString::fromLatin1(editors.first()->metaObject()->className())
                               : QString();
}

} // namespace

// The switcher itself is the shared one; these check the module's entries
// and editors and the question at a switch.
class tst_InvoiceCatalogues : public ModuleTestCase
{
    Q_OBJECT

private slots:
    void opensOnTheBankAccounts()
    {
        // A question asked here would be recorded, and the last check on the fresh page expects
        // none.
        MessageAnswers answers(QMessageBox::No);
        Catalogues page;
        QCOMPARE(page.objectName(), QStringLiteral("Catalogues"));
        QCOMPARE(combo(page)->count(), 2);
        QCOMPARE(combo(page)->itemText(0), QStringLiteral("Numery kont"));
        QCOMPARE(combo(page)->itemText(1), QStringLiteral("Posiadacze odpadów"));
        QCOMPARE(combo(page)->currentIndex(), 0);
        QCOMPARE(shownEditor(page), QStringLiteral("InvoiceBankAccounts"));
        QVERIFY(answers.asked().isEmpty());

        combo(page)->setCurrentIndex(1);
        QCOMPARE(shownEditor(page), QStringLiteral("Owners"));
    }

    void switchWithUnsavedEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<QString>("shownEditor");
        QTest::addColumn<bool>("unsavedAfter");
        QTest::newRow("no keeps the owners") << int(QMessageBox::No) << 1 << "Owners" << true;
        QTest::newRow("yes shows the bank accounts")
                << int(QMessageBox::Yes) << 0 << "InvoiceBankAccounts" << false;
    }

    void switchWithUnsavedEdits()
    {
        QFETCH(int, answer);
        QFETCH(int, shownIndex);
        QFETCH(QString, shownEditor);
        QFETCH(bool, unsavedAfter);
        Catalogues page;
        combo(page)->setCurrentIndex(1);
        auto *area = page.findChild<QWidget *>(QStringLiteral("widget"));
        // The pointer turns null once the widget is destroyed, which tells the kept editor from a
        // new one of the same class.
        QPointer<QWidget> owners = area->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // Set after the change to the owners; set earlier, that change would already have asked.
        Session::instance().setUnsavedChanges(true);

        MessageAnswers answers(static_cast<QMessageBox::StandardButton>(answer));
        combo(page)->setCurrentIndex(0);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(answers.texts().first(),
                 QStringLiteral("Dokonano zmian, które nie zostały zapisane. Zmienić katalog i "
                                "odrzucić wprowadzone dane?"));
        // After No the combo box is back at 1, although 0 was just set.
        QCOMPARE(combo(page)->currentIndex(), shownIndex);
        // The fetched variable of the same name hides the function, so the call needs the global
        // scope.
        QCOMPARE(::shownEditor(page), shownEditor);
        // No keeps the very editor with its edits; Yes builds a fresh one.
        QTRY_COMPARE(!owners.isNull(), answer == QMessageBox::No);
        QCOMPARE(Session::instance().unsavedChanges(), unsavedAfter);
    }

    void noAtConstructionLeavesTheAreaEmpty()
    {
        // The constructor already shows the first catalogue, so the flag must be set before the
        // page is built.
        Session::instance().setUnsavedChanges(true);
        MessageAnswers answers(QMessageBox::No);
        Catalogues page;
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(combo(page)->currentIndex(), -1);
        QVERIFY(shownEditor(page).isEmpty());

        // A later choice asks again.
        answers.enqueue(QMessageBox::Yes);
        combo(page)->setCurrentIndex(1);
        QCOMPARE(answers.asked().size(), 2);
        QCOMPARE(shownEditor(page), QStringLiteral("Owners"));
    }

};

VESTRANO_TEST_MAIN(tst_InvoiceCatalogues)
#include "tst_invoicecatalogues.moc"
