#include "EditorScreen.h"
#include "Filter.h"
#include "FormScrollArea.h"
#include "RecordDialog.h"
#include "TableView.h"

#include "TestMain.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// An editor's widget with a list and a form of two fields, laid out by a screen.
struct Editor
{
    QWidget widget;
    TableView *list = new TableView(&widget);
    QWidget *form = new QWidget(&widget);
    QLineEdit *name = new QLineEdit;
    QLineEdit *nip = new QLineEdit;
    EditorScreen screen;

    Editor(EditorScreen::Layout layout, bool editOnly)
        : screen(&widget, list, form, layout, editOnly)
    {
        name->setObjectName(QStringLiteral("name"));
        nip->setObjectName(QStringLiteral("nip"));
        auto *fields = new QFormLayout(form);
        fields->addRow(QStringLiteral("Nazwa"), name);
        fields->addRow(QStringLiteral("NIP"), nip);
        form->setWindowTitle(QStringLiteral("Miejsca magazynowania odpadów"));
    }
};

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList found;
    for (const QWidget *widget : widgets)
        found.append(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                    : widget->objectName());
    return found;
}

} // namespace

class tst_EditorScreen : public QObject
{
    Q_OBJECT

private slots:
    // What each screen holds and where its form stands: beside the list on
    // a panel with the record buttons under it, or in a dialog with the
    // picture buttons under the list; no New and Remove on an edit-only one.
    void screensHoldTheirButtons_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("editOnly");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("form beside") << int(EditorScreen::FormBeside) << false
                                     << QStringList{"newRecord", "remRecord", "Zapisz zmiany"};
        QTest::newRow("form beside, edit only") << int(EditorScreen::FormBeside) << true
                                                << QStringList{"Zapisz zmiany"};
        QTest::newRow("form in a dialog") << int(EditorScreen::FormInDialog) << false
                                          << QStringList{"new", "edit", "remove"};
        QTest::newRow("form in a dialog, edit only") << int(EditorScreen::FormInDialog) << true
                                                     << QStringList{"edit"};
    }

    void screensHoldTheirButtons()
    {
        QFETCH(int, layout);
        QFETCH(bool, editOnly);
        QFETCH(QStringList, buttons);
        Editor editor(EditorScreen::Layout(layout), editOnly);
        EditorScreen &screen = editor.screen;
        editor.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor.widget));
        const bool beside = layout == EditorScreen::FormBeside;
        QStringList shown;
        for (QAbstractButton *button : {screen.newButton(), static_cast<QAbstractButton *>(screen.editButton()),
                                        screen.removeButton(), screen.saveButton()}) {
            if (button && button->isVisible())
                shown.append(button->objectName().isEmpty() ? button->text() : button->objectName());
        }
        QCOMPARE(shown, buttons);
        QCOMPARE(screen.formArea()->widget(), editor.form);
        QCOMPARE(screen.formPanel() != nullptr, beside);
        QCOMPARE(screen.dialog() != nullptr, !beside);
        QCOMPARE(screen.listBar() != nullptr, beside);
        QVERIFY(screen.filter()->isVisible());
        if (beside) {
            QCOMPARE(screen.formArea()->window(), &editor.widget);
            QVERIFY(screen.formPanel()->isAncestorOf(screen.saveButton()));
            // Save waits for an edit.
            QVERIFY(!screen.saveButton()->isEnabled());
        } else {
            QCOMPARE(screen.formArea()->window(), screen.dialog());
            QVERIFY(!screen.dialog()->isVisible());
        }
    }

    // List mode hides the form beside the list and offers OK and Cancel
    // with the button that shows the form; off, the form is back. A form in
    // a dialog has no list mode.
    void listMode()
    {
        Editor beside(EditorScreen::FormBeside, false);
        beside.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&beside.widget));
        EditorScreen &screen = beside.screen;
        screen.setListMode(true);
        QVERIFY(screen.listMode());
        QVERIFY(screen.formPanel()->isHidden());
        QVERIFY(screen.listModeButtons()->isVisible());
        QVERIFY(screen.editModeButton()->isVisible());
        screen.showForm(true);
        QVERIFY(screen.formPanel()->isVisible());
        screen.setListMode(false);
        QVERIFY(!screen.listMode());
        QVERIFY(screen.formPanel()->isVisible());
        QVERIFY(!screen.listModeButtons()->isVisible());
        QVERIFY(!screen.editModeButton()->isVisible());

        Editor dialog(EditorScreen::FormInDialog, false);
        dialog.screen.setListMode(true);
        QVERIFY(!dialog.screen.listMode());
    }

    // Tab beside the list goes through the form's fields, the record
    // buttons, the list and the bar under it; in a dialog through the form
    // and the dialog's buttons. Remove and Save wait for a row and an edit,
    // and a list with no rows takes no stop.
    void tabOrder_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("form beside") << int(EditorScreen::FormBeside)
                                     << QStringList{"name", "nip", "newRecord", "Filter"};
        QTest::newRow("form in a dialog") << int(EditorScreen::FormInDialog)
                                          << QStringList{"name", "nip", "QPushButton", "QPushButton"};
    }

    void tabOrder()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, stops);
        Editor editor(EditorScreen::Layout(layout), false);
        editor.widget.show();
        if (editor.screen.dialog())
            editor.screen.dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor.widget));
        QStringList found = names(editor.screen.tabOrder().stops());
        // The bar's further buttons show in list mode only.
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [](const QString &name) { return name == QLatin1String("QToolButton"); }),
                    found.end());
        QCOMPARE(found, stops);
        editor.screen.focusFirstField();
        QCOMPARE(QApplication::focusWidget(), editor.name);
    }

    // A screen reader hears the list and its search box by the form's
    // title, a picture button by what it does to which list; the dialog
    // shows the whole title.
    void namesAndTitle()
    {
        Editor editor(EditorScreen::FormInDialog, false);
        const QString title = editor.form->windowTitle();
        editor.screen.fitDialogToForm();
        editor.screen.nameControls(title);
        QCOMPARE(editor.list->accessibleName(), title);
        QCOMPARE(editor.screen.filter()->accessibleName(), QStringLiteral("Szukaj: %1").arg(title));
        QCOMPARE(editor.screen.newButton()->accessibleName(), QStringLiteral("Dodaj: %1").arg(title));
        QCOMPARE(editor.screen.editButton()->accessibleName(), QStringLiteral("Modyfikuj: %1").arg(title));
        QCOMPARE(editor.screen.dialog()->windowTitle(), title);
        QVERIFY(editor.screen.dialog()->width()
                > editor.screen.dialog()->fontMetrics().horizontalAdvance(title));
    }
};

VESTRANO_TEST_MAIN(tst_EditorScreen)
#include "tst_editorscreen.moc"
