/*
 * Tests picker fields, the item delegate, the edit-only table editor and the search box against a
 * small owners table that is built again for each test. A click on a picker field's button opens a
 * dialog around the widget from createPicker(); OK emits the chosen id through valueChanged, and
 * the field's own connection passes it to setValue(), which looks up the name. The tests drive
 * these steps with clicks and keys, and call settle() where a step needs time to take effect.
 * MessageAnswers gives the replies to message boxes and records what was asked, so no test waits
 * for a user.
 */
#include "ButtonGroup.h"
#include "DateEdit.h"
#include "Delegate.h"
#include "Editors.h"
#include "Filter.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "SpecialField.h"
#include "EditOnlyTableEditor.h"
#include "Session.h"
#include "UserSettings.h"

#include "TestMain.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

// An owner picker as the modules derive them: it shows the owner's name.
class OwnerField : public SpecialField
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    explicit OwnerField(QWidget *parent = nullptr)
        : SpecialField(parent)
    {
        // OK, Delete and Backspace only emit an id; this connection is what stores it and changes
        // the text. As setValue() emits nothing in return, there is no loop, and tests can call it
        // without disturbing their signal counts.
        connect(this, &SpecialField::valueChanged, this, [this](int id) { setValue(id); });
    }
    // Hides the value() of SpecialField. This one is the id the field has accepted, while the
    // base's follows the row current in the open picker, which is why some tests call
    // field.SpecialField::value() by its full name.
    int value() const { return m_id; }
    void setValue(const int &id) override
    {
        // An id with no owner, such as 0, finds no name, so the text becomes empty and the
        // placeholder can show.
        m_id = id;
        setText(TestDatabase::scalar(QStringLiteral("SELECT name FROM owners WHERE id=%1").arg(id)).toString());
    }
    // Points to the picker of the latest dialog. Each opening makes a new one and replaces this
    // pointer, so it must be read again after every click on the button.
    OwnersEditor *picker = nullptr;

protected:
    QWidget *createPicker(QWidget *parent) override
    {
        picker = new OwnersEditor(parent);
        return picker;
    }

private:
    int m_id = 0;
};

// An edit-only owners editor.
class EditOnlyOwners : public EditOnlyTableEditor
{
    Q_OBJECT

public:
    // Virtual calls made during init() reach the overrides below because it runs from this
    // constructor. Called from a base constructor they would not, and the initialiser of name
    // would then reset whatever had been stored in it.
    EditOnlyOwners()
    {
        init(QStringLiteral("owners"), QString(), true, 0);
    }
    QLineEdit *name = nullptr;

protected:
    // One column is declared, yet the model ends up with two, as editOnlyEditor checks: the name
    // stands behind a first column that is not listed here.
    QList<TableEditorField> fields() const override
    {
        return {TableEditorField(QStringLiteral("name"), QStringLiteral("Nazwa"))};
    }
    void setupUi() override
    {
        auto *layout = new QFormLayout(centralWidget());
        name = new QLineEdit;
        // The object name is the same as the column name in fields(); keep the two alike.
        name->setObjectName(QStringLiteral("name"));
        layout->addRow(QStringLiteral("Nazwa"), name);
    }
};

class tst_Picker : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<TestDatabase> m_db;

private slots:
    // Qt Test calls this before each test and each data row, so a test may change or delete owners
    // without affecting the next one.
    void init()
    {
        m_db.reset(new TestDatabase);
        QVERIFY(m_db->isOpen());
        QVERIFY(createOwners());
    }
    // Runs after a failed test as well, so its database does not stay open into the next.
    void cleanup() { m_db.reset(); }

    void newFieldIsEmptyAndReadOnly()
    {
        OwnerField field;
        QCOMPARE(field.placeholderText(), QStringLiteral("brak"));
        QVERIFY(field.isReadOnly());
        QCOMPARE(field.contextMenuPolicy(), Qt::PreventContextMenu);
        // With no picker opened yet there is no current row, and the base reports 0.
        QCOMPARE(field.SpecialField::value(), 0);
        field.resize(200, 30);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        const QRect button = field.button()->geometry();
        // The button ends one pixel before the right edge, leaving room for the frame, and is
        // centred vertically.
        QCOMPARE(button.x(), field.width() - 1 - field.button()->sizeHint().width());
        QCOMPARE(button.y(), (field.height() - field.button()->sizeHint().height()) / 2);
    }

    // A picker with the focus shows it as every field does, by its frame,
    // and its text is not chosen as Tab chooses a text to type over.
    void focusShowsOnTheFrame()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *field = new OwnerField;
        // An ordinary read-only line edit shows how the current style draws a focused field, so
        // the test needs no fixed colours.
        auto *plain = new QLineEdit(QStringLiteral("Kowalski"));
        plain->setReadOnly(true);
        auto *after = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(plain);
        layout->addWidget(after);
        field->setValue(1);
        window.resize(300, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Both fields must be the same size, since their frames are compared pixel by pixel
        // further down.
        plain->setFixedSize(field->size());
        QTRY_COMPARE(plain->size(), field->size());
        // The frame along the left edge, clear of the text and the button.
        const auto frame = [](QWidget *widget) {
            const QImage image = widget->grab().toImage();
            QList<QRgb> pixels;
            // Reads the three leftmost columns and leaves out three rows at the top and bottom,
            // which keeps the corners out of the comparison.
            for (int y = 3; y < image.height() - 3; ++y) {
                for (int x = 0; x < 3; ++x)
                    pixels.append(image.pixel(x, y));
            }
            return pixels;
        };
        // Moves the focus to a third field, so that the first picture shows the picker without it.
        after->setFocus();
        QTRY_VERIFY(after->hasFocus());
        const QList<QRgb> without = frame(field);
        // As Tab gives it.
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        const QList<QRgb> with = frame(field);
        // Has to be read now, while the picker still has the focus; the next line moves it on.
        const bool chosen = field->hasSelectedText();
        plain->setFocus();
        QTRY_VERIFY(plain->hasFocus());
        // Checked before the comparison with the plain field, so that a style drawing no focus at
        // all gives a clear message.
        QVERIFY2(with != without, "the picker looks the same with the focus as without it");
        QCOMPARE(with, frame(plain));
        QVERIFY(!chosen);
    }

    void okReturnsTheChosenRowAndCancelNothing()
    {
        OwnerField field;
        QSignalSpy chosen(&field, &SpecialField::valueChanged);
        // The click returns with the dialog open instead of waiting for it to close, so the test
        // can go on using the picker.
        field.button()->click();
        settle();
        QVERIFY(field.dialog() && field.dialog()->isVisible());
        QVERIFY(field.picker->listMode());
        QVERIFY(field.picker->formPanel()->isHidden());

        // Moving through the list emits nothing.
        field.picker->table()->selectRow(1); // Nowak, id 2
        settle();
        QCOMPARE(chosen.count(), 0);
        // The base already follows the row the user moved to, while no signal has been sent and
        // the field's text is unchanged.
        QCOMPARE(field.SpecialField::value(), 2);
        field.picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.last().first().toInt(), 2);
        QCOMPARE(field.text(), QStringLiteral("Nowak"));
        QVERIFY(!field.dialog()->isVisible());

        // A new click gives a new dialog; Cancel, after moving through the
        // list, leaves the field as it was.
        QPointer<QDialog> first = field.dialog();
        // The old dialog stays hidden until this click and is deleted with it, which the QPointer
        // shows by turning null.
        field.button()->click();
        settle();
        QVERIFY(first.isNull());
        // The list has the highest id first: row 0 is O'Brien with id 3, row 1 is Nowak with id 2.
        // Cancel must leave the field on 2 although 3 was current.
        field.picker->table()->selectRow(0);
        settle();
        field.picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        settle();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(field.value(), 2);
        QCOMPARE(field.text(), QStringLiteral("Nowak"));
        QVERIFY(!field.dialog()->isVisible());

        // Emptying the field is its own action: Delete (or Backspace) in it.
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.last().first().toInt(), 0);
        QVERIFY(field.text().isEmpty());
        // Fills the field again without emitting, so that Backspace has something to clear.
        field.setValue(2);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(chosen.last().first().toInt(), 0);
        // A field the form disables cannot be emptied.
        field.setValue(2);
        field.setEnabled(false);
        // Calls the method directly, as a disabled widget gets no keys. The count stays at 3: one
        // from OK, one from Delete and one from Backspace.
        field.clearValue();
        QCOMPARE(chosen.count(), 3);
        QCOMPARE(field.text(), QStringLiteral("Nowak"));
    }

    // Characters typed into the field start the picker's search: the
    // picker opens once, its search box holds them as typed and lists what
    // they find; a key with Ctrl or the field disabled opens nothing.
    void typedCharactersStartThePickersSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        // Nowak has a k too but is not listed, so the search matches from the beginning of a
        // value.
        QTest::newRow("one letter") << QStringLiteral("k") << QStringList{ "Kowalski" };
        QTest::newRow("letters typed on") << QStringLiteral("now") << QStringList{ "Nowak" };
        // No digit occurs in the name, so the search looks at more than the name column.
        QTest::newRow("a digit") << QStringLiteral("3") << QStringList{ "O'Brien" };
    }

    void typedCharactersStartThePickersSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        OwnerField field;
        field.resize(200, 30);
        field.show();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.setFocus();
        // Ctrl+A is a shortcut and not text, so it must not start a search with an "a".
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!field.dialog());
        // The keys go where the window system sends them: to the field's
        // window until the picker's takes over.
        for (const QChar character : typed) {
            // The first letter reaches the field and opens the dialog; later ones go to whatever
            // has the focus by then. With "now", no letter may be lost or doubled at the change of
            // windows, so the search box must hold exactly "now".
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : &field, character.toLatin1());
            // Waits for the new window before the next letter is sent, as the focus moves only
            // once it is shown.
            if (field.dialog())
                QVERIFY(QTest::qWaitForWindowExposed(field.dialog()));
        }
        settle();
        QPointer<QDialog> dialog = field.dialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(field.picker->filter()->text(), typed);
        QTRY_COMPARE(field.picker->rowCount(), int(listed.size()));
        for (int row = 0; row < listed.size(); ++row)
            QCOMPARE(field.picker->model()->index(row, field.picker->model()->fieldIndex("name")).data().toString(),
                     listed.at(row));
        // One picker, however many characters.
        QCOMPARE(field.findChildren<QDialog *>().size(), 1);
        field.picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        settle();
        field.setEnabled(false);
        QTest::keyClick(&field, Qt::Key_K);
        settle();
        // The cancelled dialog still exists, only hidden, so the check is that it stays hidden and
        // not that the pointer is null.
        QVERIFY(!field.dialog()->isVisible());
    }

    // Opens the same field three times: with a row chosen, with none chosen and with an empty
    // list. An id from an earlier use must not come back in a later one.
    void okWithoutAChoiceKeepsTheField()
    {
        OwnerField field;
        QSignalSpy chosen(&field, &SpecialField::valueChanged);
        field.button()->click();
        settle();
        field.picker->table()->selectRow(1);
        settle();
        field.picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(chosen.last().first().toInt(), 2);

        // The next use chooses nothing: OK hands back what the new list has
        // current (0 when nothing), never the earlier id.
        field.button()->click();
        settle();
        field.picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(chosen.last().first().toInt() != 2);
        // The second OK emits what the new list reports as current at that moment, whichever id
        // that is.
        QCOMPARE(chosen.last().first().toInt(), field.picker->currentId());

        // OK in a picker whose list is empty chooses nothing: the field
        // keeps its record, as with "Anuluj".
        const int before = field.value();
        const qsizetype told = chosen.count();
        // The owners are deleted while the field still holds one of their ids. Opening the picker
        // then gives an empty list, and OK must neither emit nor change the stored id.
        QVERIFY(TestDatabase::run({"DELETE FROM owners"}));
        field.button()->click();
        settle();
        QCOMPARE(field.picker->rowCount(), 0);
        field.picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(chosen.count(), told);
        QCOMPARE(field.value(), before);
    }

    void okWithUnsavedEditsAsksFirst_data()
    {
        // The newRow column says whether the user adds an owner or edits Nowak. The chosen column
        // is the field's text at the end, empty when nothing was chosen, and names is what the
        // table must then hold in id order.
        QTest::addColumn<bool>("newRow");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("names");
        const QStringList stored{"Kowalski", "Nowak", "O'Brien"};
        QTest::newRow("new entry, save") << true << QMessageBox::Save << "Wiśniewski"
                                         << stored + QStringList{"Wiśniewski"};
        // The row that New added goes with the dropped text: nothing is chosen.
        QTest::newRow("new entry, discard") << true << QMessageBox::Discard << "" << stored;
        // Nowak is renamed in place and keeps id 2, so the new name stands in the middle and not
        // at the end.
        QTest::newRow("edited entry, save") << false << QMessageBox::Save << "Wiśniewski"
                                            << QStringList{"Kowalski", "Wiśniewski", "O'Brien"};
        // Only the typed text is dropped. The row itself existed before and stays current, so OK
        // still chooses Nowak.
        QTest::newRow("edited entry, discard") << false << QMessageBox::Discard << "Nowak" << stored;
    }
    void okWithUnsavedEditsAsksFirst()
    {
        QFETCH(bool, newRow);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, chosen);
        QFETCH(QStringList, names);
        MessageAnswers answers;
        OwnerField field;
        QSignalSpy chosenIds(&field, &SpecialField::valueChanged);
        field.button()->click();
        settle();
        OwnersEditor *picker = field.picker;
        // The user opens the form beside the list, adds or picks an entry and types.
        picker->leftToolbarWidget()->findChild<QToolButton *>()->click();
        if (newRow)
            picker->newButton()->click();
        else
            picker->table()->selectRow(1); // Nowak, id 2
        settle();
        // Changing the form's text without saving is what makes OK ask a question.
        picker->name->setText(QStringLiteral("Wiśniewski"));
        // The same button is clicked twice, which works because the first answer, Cancel, keeps
        // this dialog alive.
        QPushButton *ok = picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);

        // Cancel keeps the picker open with the typed text.
        answers.enqueue(QMessageBox::Cancel);
        ok->click();
        QCOMPARE(answers.asked().size(), 1);
        // Title, text and the three buttons are compared, so a change to the shared question shows
        // up here.
        const Message::Request question = answers.asked().first();
        QCOMPARE(question.title, QStringLiteral("Uwaga"));
        QCOMPARE(question.text, QStringLiteral("Dokonano zmian, które nie zostały zapisane. "
                                               "Zapisać wprowadzone dane?"));
        QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(chosenIds.count(), 0);
        QVERIFY(field.dialog()->isVisible());
        QCOMPARE(picker->name->text(), QStringLiteral("Wiśniewski"));

        // The answer is queued before the click, because the question is asked and answered while
        // click() is running.
        answers.enqueue(answer);
        ok->click();
        QCOMPARE(answers.asked().size(), 2);
        // A dropped new entry leaves nothing chosen: the field stays as it was.
        QCOMPARE(chosenIds.count(), chosen.isEmpty() ? 0 : 1);
        QVERIFY(!field.dialog()->isVisible());
        QCOMPARE(field.text(), chosen);
        // Reads the names from the database and not from the list, so the test sees what was
        // really saved.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT name FROM owners ORDER BY id")), names);
        // Discarding has to clear the session's mark for unsaved changes just as saving does.
        QVERIFY(!Session::instance().unsavedChanges());
    }

    // Just choosing a row is no edit. No answer is queued, and the list of questions must stay
    // empty.
    void okWithoutEditsAsksNothing()
    {
        MessageAnswers answers;
        OwnerField field;
        field.button()->click();
        settle();
        field.picker->table()->selectRow(0);
        settle();
        field.picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(field.text(), QStringLiteral("O'Brien"));
    }

    // An invalid QVariant stands for NULL. The rows check that an empty number or date goes back
    // as NULL and not as 0 or some default date.
    void delegateRoundTrips_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("written");
        QTest::newRow("number") << "number" << QVariant(12.5) << QVariant(12.5);
        QTest::newRow("number NULL") << "number" << QVariant() << QVariant();
        QTest::newRow("date") << "date" << QVariant(QDate(2020, 2, 29)) << QVariant(QDate(2020, 2, 29));
        QTest::newRow("date NULL") << "date" << QVariant() << QVariant();
        QTest::newRow("picker id") << "picker" << QVariant(3) << QVariant(3);
        QTest::newRow("group id") << "group" << QVariant(2) << QVariant(2);
    }
    void delegateRoundTrips()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, written);
        // Column 0 is read and column 1 is written, so the result cannot be the stored value left
        // in place.
        QStandardItemModel model(1, 2);
        model.setData(model.index(0, 0), stored, Qt::EditRole);
        QWidget holder;
        QWidget *editor = nullptr;
        if (kind == QLatin1String("number"))
            editor = new NumberEdit(&holder);
        else if (kind == QLatin1String("date"))
            editor = new DateEdit(&holder);
        else if (kind == QLatin1String("picker"))
            editor = new OwnerField(&holder);
        else
            editor = new ButtonGroup(&holder);

        Delegate delegate;
        delegate.setEditorData(editor, model.index(0, 0));
        if (auto *number = qobject_cast<NumberEdit *>(editor)) {
            QCOMPARE(number->empty(), !stored.isValid());
            QCOMPARE(number->value(), stored.toDouble());
        }
        // The picker gets the id 3 and has to show the owner's name, which proves that its own
        // setValue() was reached.
        if (auto *field = qobject_cast<OwnerField *>(editor))
            QCOMPARE(field->text(), QStringLiteral("O'Brien"));

        delegate.setModelData(editor, &model, model.index(0, 1));
        const QVariant result = model.data(model.index(0, 1), Qt::EditRole);
        // Compares validity first, because a written 0 would be valid while NULL is not.
        QCOMPARE(result.isValid(), written.isValid());
        if (written.isValid())
            QCOMPARE(result, written);
    }

    // A plain QLineEdit has no handling of its own in this test; its user property is text, and
    // the delegate has to move the value through that in both directions.
    void delegateFallsBackToTheUserProperty()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("tekst"));
        QLineEdit edit;
        Delegate delegate;
        delegate.setEditorData(&edit, model.index(0, 0));
        QCOMPARE(edit.text(), QStringLiteral("tekst"));
        // Changes the text before writing it back to the same cell, so the old value cannot pass
        // for the new one.
        edit.setText(QStringLiteral("nowy"));
        delegate.setModelData(&edit, &model, model.index(0, 0));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("nowy"));
    }

    void editOnlyEditor()
    {
        // Any question would be answered with Yes. If Delete still removed records, the row would
        // really go, and the count further down would show it.
        MessageAnswers answers(QMessageBox::Yes);
        // The flag is stored and the user set before the editor is constructed, so both are in
        // force while it builds its form.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::ScreenAlternative, true);
        Session::instance().setUser(QStringLiteral("user_1"));
        EditOnlyOwners editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        settle();
        QVERIFY(!editor.findChild<QWidget *>(QStringLiteral("newRecord")));
        QVERIFY(!editor.findChild<QWidget *>(QStringLiteral("remRecord")));
        QVERIFY(!editor.newButton());
        QVERIFY(!editor.removeButton());
        QCOMPARE(editor.formPanel()->maximumWidth(), 590);
        // The first column comes before the single one that fields() declares.
        QCOMPARE(editor.model()->columnCount(), 2);

        editor.table()->selectRow(0);
        settle();
        // The keys go to the table itself, where Insert and Delete would act on records if the
        // editor allowed it.
        editor.table()->setFocus();
        QTest::keyClick(editor.table(), Qt::Key_Insert);
        QTest::keyClick(editor.table(), Qt::Key_Delete);
        settle();
        // Three owners as before: Insert added none and Delete removed none.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM owners")).toInt(), 3);
        QVERIFY(answers.asked().isEmpty());

        // Row 0 is the owner with id 3, as the list has the highest id first; the query below
        // looks for that id.
        editor.name->setText(QStringLiteral("Zmieniony"));
        QVERIFY(editor.saveButton()->isEnabled());
        QVERIFY(editor.saveButton()->icon().isNull());
        QVERIFY(editor.saveButton()->toolTip().isEmpty());
        editor.saveButton()->click();
        // Saving disables the button again until the next change.
        QVERIFY(!editor.saveButton()->isEnabled());
        QVERIFY(editor.saveButton()->icon().isNull());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT name FROM owners WHERE id=3")).toString(),
                 QStringLiteral("Zmieniony"));
    }

    void searchBoxMenu()
    {
        Filter filter;
        QCOMPARE(filter.placeholderText(), QStringLiteral("filtr"));
        QCOMPARE(filter.type(), int(Filter::Begin));
        // Calls setColumns() twice with "name" in both lists. Entries merely added would leave two
        // actions of that name.
        filter.setColumns({{QStringLiteral("name"), QStringLiteral("Nazwa")}});
        filter.setColumns({{QStringLiteral("name"), QStringLiteral("Nazwa")},
                           {QStringLiteral("nip"), QStringLiteral("NIP")}});
        // A second call replaces the column entries.
        QCOMPARE(filter.findChildren<QAction *>(QStringLiteral("name")).size(), 1);

        QSignalSpy changed(&filter, &Filter::filterChanged);
        // The signal filterColumnChanged is overloaded, so qOverload picks the version that
        // carries the column's name.
        QSignalSpy columns(&filter, qOverload<const QString &>(&Filter::filterColumnChanged));
        filter.findChild<QAction *>(QStringLiteral("nip"))->trigger();
        QCOMPARE(filter.column(), QStringLiteral("nip"));
        QCOMPARE(columns.last().first().toString(), QStringLiteral("nip"));
        filter.findChild<QAction *>(QStringLiteral("exactly"))->trigger();
        QCOMPARE(filter.type(), int(Filter::Exactly));
        // Choosing the column and choosing the match type each announce the filter once, even
        // though the search text is still empty.
        QCOMPARE(changed.count(), 2);

        QAction *clear = nullptr;
        for (QAction *action : filter.menu()->actions()) {
            if (action->text() == QStringLiteral("Wyczyść"))
                clear = action;
        }
        // With no text there is nothing to clear, so the entry exists but stays hidden until
        // something is typed.
        QVERIFY(clear && !clear->isVisible());
        filter.setText(QStringLiteral("x"));
        QVERIFY(clear->isVisible());
        clear->trigger();
        QVERIFY(filter.text().isEmpty());

        // Without match types the type stays as it was.
        filter.setFilters({});
        QVERIFY(!filter.findChild<QAction *>(QStringLiteral("begin")));
        QCOMPARE(filter.type(), int(Filter::Exactly));

        QDialog dialog;
        filter.setAdvancedFilter(&dialog);
        // The advanced entry stands first in the menu. The pointer stays good through the steps
        // below, where the same action changes its text.
        QAction *advanced = filter.menu()->actions().first();
        QCOMPARE(advanced->text(), QStringLiteral("Zaawansowany filtr"));
        // Triggering the action waits until the dialog closes, so accepting it has to be scheduled
        // beforehand; the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        advanced->trigger();
        QVERIFY(filter.advancedFilter());
        QCOMPARE(advanced->text(), QStringLiteral("Wyłącz zaawansowany filtr"));
        // Turning the filter off opens no dialog. Nothing is scheduled to close one here, so an
        // opened dialog would leave the test waiting.
        advanced->trigger();
        QVERIFY(!filter.advancedFilter());
        // Rejecting the dialog leaves the filter off, so only an accepted dialog turns it on.
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        advanced->trigger();
        QVERIFY(!filter.advancedFilter());
    }

    void advancedFilterTableKeepsItsRows()
    {
        // A local class is enough, as it declares no signals or slots of its own; it serves to
        // make advancedFilter() return true.
        class Register : public TableEditor
        {
        public:
            Register() { init(QStringLiteral("owners"), QString(), false, 0); }
            QList<TableEditorField> fields() const override { return {TableEditorField(QStringLiteral("name"))}; }
            bool advancedFilter() const override { return true; }
        } editor;
        settle();
        // The temporary table lists the ids the advanced filter lets through, here just 2, which
        // is Nowak.
        QVERIFY(TestDatabase::run({"CREATE TEMP TABLE IF NOT EXISTS 't__advanced_filter' ('id' INTEGER)",
                                   "INSERT INTO t__advanced_filter VALUES (2)"}));
        // Nowak matches both the letter and the id list, so one row remains.
        editor.filter()->setText(QStringLiteral("N"));
        QCOMPARE(editor.rowCount(), 1);
        // Clearing the search drops only the search's own condition. Without the id list all three
        // owners would be back, but the count has to stay at 1.
        editor.filter()->clear();
        QCOMPARE(editor.rowCount(), 1);
        QCOMPARE(editor.model()->data(editor.model()->index(0, 1)).toString(), QStringLiteral("Nowak"));
    }
};

// As the classes with Q_OBJECT are declared in this .cpp file, the moc output is included behind
// them.
VESTRANO_TEST_MAIN(tst_Picker)
#include "tst_picker.moc"
