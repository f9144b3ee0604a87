/*
 * Drives the record editors and document forms of a page by clicks and keystrokes, and collects
 * what went wrong as text instead of stopping at the first problem. walkEditor() takes one editor
 * through adding, filling, saving, mistyping and saving against a locked database, then
 * walkDetails() sends the enabled editors in its form down the same path. A trial is judged by the
 * messages MessageAnswers gathered since a remembered count, and often by the row read back from
 * the database. Trials put the field's original text back, so that one does not spoil the next.
 * checkLeft() belongs after the page was left.
 */
#include "FormWalk.h"

#include "EditorActions.h"
#include "FieldPicker.h"
#include "ListReading.h"
#include "MessageAnswers.h"
#include "SaveWalk.h"
#include "TypedNumbers.h"

#include "ButtonGroup.h"
#include "DataMapper.h"
#include "DateEdit.h"
#include "DocumentList.h"
#include "Filter.h"
#include "FormCheck.h"
#include "NumberEdit.h"
#include "NumberSpinBox.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "UnconfirmedRows.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using EditorActions::settle;

namespace {

// The walk tells outcomes apart by how a message begins: Refused and NoDocument count as a form
// turning a value down, Unwritten as a save the database did not take. A changed wording in the
// program has to be changed here too.
const QString Refused = QStringLiteral("Nie zapisano zmian.");
const QString Unwritten = QStringLiteral("Nie udało się zapisać zmian.");
const QString NoDocument = QStringLiteral("Nie przygotowano dokumentu.");
// Four decimals, so that a field that rounds shows itself: it must either store GoodValue to the
// last digit or refuse the text.
const QString GoodNumber = QStringLiteral("1234,5678");
const double GoodValue = 1234.5678;
// A connection name of its own keeps the second connection from replacing the default one, through
// which the queries here run.
const char *const LockConnection = "formWalkLock";
// Pasted into every text field: DEL, NEL, the line and paragraph
// separators, a C1 control and a tab amid letters.
const QString ControlText = QStringLiteral("a\u007Fb\u0085c\u2028d\u2029e\u009Bf\tg");


// Decides which texts walkField() tries: number fields get malformed numbers and one good number,
// the others a date that does not exist.
bool numberField(const QWidget *field)
{
    return qobject_cast<const NumberEdit *>(field) || qobject_cast<const QSpinBox *>(field)
            || qobject_cast<const QDoubleSpinBox *>(field);
}

} // namespace

// Climbs from the field towards the root and fails at the first widget hidden on its own account.
// The root itself is not tested, so the fields of a record dialog that is closed at the moment
// still count when the form's central widget is the root.
bool FormWalk::reachable(const QWidget *field, const QWidget *root)
{
    for (const QWidget *widget = field; widget && widget != root; widget = widget->parentWidget()) {
        const QWidget *parent = widget->parentWidget();
        // A stack hides every page but the current one; such a page is still within the user's
        // reach, so its being hidden does not count.
        const bool page = parent && parent->inherits("QStackedWidget");
        if (widget->isHidden() && !page)
            return false;
    }
    return true;
}

namespace {

// The number and date fields of the editor's own form the user can type
// into, in the form's order. A spin box counts where the form shows it (a
// hidden one holds an id the program sets).
QList<QWidget *> ownFields(TableEditor *editor)
{
    QList<QWidget *> fields;
    for (QWidget *field : editor->centralWidget()->findChildren<QWidget *>()) {
        // findChildren() also goes down into editors nested in the form; comparing the nearest
        // editor leaves their fields to their own walk.
        if (FormWalk::editorOf(field) != editor || !field->isEnabled())
            continue;
        if (qobject_cast<NumberEdit *>(field) || qobject_cast<DateEdit *>(field))
            fields.append(field);
        else if (numberField(field) && FormWalk::reachable(field, editor->centralWidget()))
            fields.append(field);
    }
    return fields;
}

// The line edit that holds what is typed into the field.
QLineEdit *lineOf(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line;
    // A spin box is no line edit itself but holds one as a child. The result is null for a widget
    // with neither, and the callers allow for that.
    return field->findChild<QLineEdit *>();
}

QString textOf(QWidget *field)
{
    QLineEdit *line = lineOf(field);
    return line ? line->text() : QString();
}

// Replaces what the field holds with the keys of the text, as typed.
void typeInto(QWidget *field, const QString &text)
{
    QLineEdit *line = lineOf(field);
    if (!line)
        return;
    // With everything selected the first key typed replaces the old text. An empty text has no key
    // to do so, hence the Delete key below.
    line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    QCoreApplication::processEvents();
}

} // namespace

// Reads the column from the table and not from the form, so it tells what a save really wrote.
// Without a current row, or when the query fails, it gives the text "(brak wiersza)", which then
// shows up in the problem line.
QVariant FormWalk::storedValue(TableEditor *editor, const QString &column)
{
    QSqlQuery query;
    if (editor->currentId() == 0
        || !query.exec(QStringLiteral("SELECT `%1` FROM `%2` WHERE id=%3")
                               .arg(column, editor->tableName())
                               .arg(editor->currentId()))
        || !query.next())
        return QStringLiteral("(brak wiersza)");
    return query.value(0);
}

namespace {


// Picks a record in the field's picker as a user does: the first one OK
// takes. False when the picker offers none.
bool pickAny(SpecialField *field)
{
    field->button()->click();
    settle();
    if (!field->dialog())
        return false;
    // Two kinds of picker are handled: a tree, tried item by item, and a record list, of which the
    // first row is taken.
    if (auto *tree = field->dialog()->findChild<QTreeWidget *>()) {
        QPushButton *ok = nullptr;
        for (QDialogButtonBox *box : field->dialog()->findChildren<QDialogButtonBox *>()) {
            if (box->button(QDialogButtonBox::Ok))
                ok = box->button(QDialogButtonBox::Ok);
        }
        for (QTreeWidgetItemIterator it(tree); *it && ok; ++it) {
            tree->setCurrentItem(*it);
            // An item that leaves OK disabled cannot be chosen, so the loop goes on down the tree
            // until one enables the button.
            if (ok->isEnabled()) {
                ok->click();
                settle();
                // Pressing OK does not prove that a record arrived: success is read from the
                // field's value, where 0 counts as none chosen.
                return field->property("value").toInt() != 0;
            }
        }
    } else if (TableEditor *picker = FieldPicker::picker(field); picker && picker->rowCount() > 0) {
        picker->table()->selectRow(0);
        settle();
        if (FieldPicker::press(field, QDialogButtonBox::Ok)) {
            settle();
            return field->property("value").toInt() != 0;
        }
    }
    // Reached when nothing could be chosen; the picker is closed so that it does not stay open
    // over the steps that follow.
    FieldPicker::press(field, QDialogButtonBox::Cancel);
    settle();
    return false;
}

} // namespace

// The result has to be the name the program's refusals quote, because refused() searches the
// message for it. The caption from the editor's field list, matched by object name, is handed on
// as a fallback.
QString FormWalk::fieldCaption(TableEditor *editor, QWidget *field)
{
    QString fallback;
    for (const TableEditorField &column : editor->fieldList()) {
        if (column.column == field->objectName())
            fallback = column.caption;
    }
    return FormCheck::fieldName(field, fallback);
}

// The nearest record editor above the widget, or null.
TableEditor *FormWalk::editorOf(const QWidget *widget)
{
    // The search starts at the parent, so for an editor it gives the editor around it and never
    // the editor itself. A null result thus marks a stand-alone one.
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *editor = qobject_cast<TableEditor *>(up))
            return editor;
    }
    return nullptr;
}

// The table name goes along with the title, so that two editors with the same title can be told
// apart in the report.
QString FormWalk::editorTitle(TableEditor *editor)
{
    const QString title = editor->windowTitle();
    return title.isEmpty() ? editor->tableName() : title + QStringLiteral(" (") + editor->tableName()
                    + QLatin1Char(')');
}

QDialogButtonBox *FormWalk::dialogButtons(QDialog *dialog)
{
    // Only a direct child is taken: a button box nested deeper in the dialog must not pass for the
    // record's own OK and Cancel.
    return dialog->findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
}

FormWalk::FormWalk(MessageAnswers &answers)
    : m_answers(answers)
{
    // Hundreds of saves of a throw-away database need not each wait for
    // the disk.
    QSqlQuery query;
    // The setting belongs to the open default connection, not to this object, so the database must
    // be open before a FormWalk is made for it to take effect.
    query.exec(QStringLiteral("PRAGMA synchronous=OFF"));
}

// Call it after the page has been left, when the rows that walkEditor() added last and did not
// save should be gone. If 4 rows were noted and the table now has 5, the unsaved row stayed
// behind.
void FormWalk::checkLeft(const QString &place)
{
    for (const auto &[table, rows] : std::as_const(m_expectedCounts)) {
        if (rowCount(table) != rows)
            problem(place, QStringLiteral("po wyjściu ze strony tabela %1 ma %2 wierszy zamiast %3 "
                                          "(został wiersz \"Dodaj\")")
                                   .arg(table)
                                   .arg(rowCount(table))
                                   .arg(rows));
    }
    // Emptied, so that the counts of one page are not held against the next.
    m_expectedCounts.clear();
}

int FormWalk::rowCount(const QString &table)
{
    QSqlQuery query;
    // -1 for a table that cannot be read is no possible count, so addRow() fails on it: it expects
    // -1 + 1 = 0 rows and gets -1 again.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

void FormWalk::problem(const QString &place, const QString &text)
{
    m_problems.append(place + QStringLiteral(": ") + text);
}

// Callers remember the size of asked() before an action and pass it here; the texts from that
// index on belong to the action. With 3 before and 4 after, mid(3) gives the one new message. This
// relies on texts() and asked() growing together.
QStringList FormWalk::messagesSince(int count) const
{
    return m_answers.texts().mid(count);
}

// True when the action told exactly one message, which begins as a refusal and quotes the field's
// name. Anything else is recorded as a problem here, so callers need not report it again; after a
// true result they may read the first message without checking that there is one.
bool FormWalk::refused(QWidget *field, const QString &name, const QString &typed, int count,
                       const QString &place)
{
    const QStringList messages = messagesSince(count);
    // The quotation marks are part of what is searched for: „Data” is not found in a message that
    // names „Data wystawienia”.
    const QString quoted = QStringLiteral("„%1”").arg(name);
    if (messages.size() == 1 && messages.first().contains(quoted)
        && (messages.first().startsWith(Refused) || messages.first().startsWith(NoDocument)))
        return true;
    problem(place, QStringLiteral("\"%1\" w polu %2 (%3): oczekiwano jednej odmowy z nazwą pola, "
                                  "były: [%4]")
                           .arg(typed, quoted, field->objectName(),
                                messages.join(QStringLiteral(" | "))));
    return false;
}

// Saves the current record in whichever way the editor offers: OK of its dialog, else its save
// button, else the action itself. Messages are not judged here; the caller takes the count before
// and reads them after.
void FormWalk::save(TableEditor *editor)
{
    if (QDialog *dialog = editor->dialog()) {
        // A dialog that closed after an earlier save is opened again on the current row first, so
        // that OK is pressed in a dialog that is shown.
        if (!dialog->isVisible() && editor->editButton())
            editor->editButton()->click();
        dialogButtons(dialog)->button(QDialogButtonBox::Ok)->click();
    } else if (editor->saveButton()->isEnabled()) {
        editor->saveButton()->click();
    } else {
        // A field outside the mapped columns marks no edit; saving is the
        // same action.
        QMetaObject::invokeMethod(editor, "actionSaveRecord", Qt::DirectConnection);
    }
    settle();
}

void FormWalk::walkEditors(QWidget *page, const QString &place)
{
    settle();
    // The stand-alone editors; each walks the details in its form.
    for (TableEditor *editor : standAloneEditors(page)) {
        if (editor->isEnabled())
            walkEditor(editor, place);
    }
}

// A page that is itself an editor is the whole answer. Otherwise editors with another editor above
// them are left out, because walkDetails() reaches them through their form and they would be
// walked twice.
QList<TableEditor *> FormWalk::standAloneEditors(QWidget *page)
{
    if (auto *editor = qobject_cast<TableEditor *>(page))
        return {editor};
    QList<TableEditor *> editors;
    for (TableEditor *editor : page->findChildren<TableEditor *>()) {
        if (!editorOf(editor))
            editors.append(editor);
    }
    return editors;
}

// The order of steps matters. The row has to be added and saved before the field trials, which
// compare against stored values. The last "Dodaj" comes after everything else, because its row
// must stay unsaved for checkLeft().
void FormWalk::walkEditor(TableEditor *editor, const QString &place)
{
    settle();
    const QString where = place + QStringLiteral(" > ") + editorTitle(editor);
    // A list without a form (its panel hidden) offers nothing to type.
    if (editor->formPanel() && editor->formPanel()->isHidden()) {
        m_walked.append(where + QStringLiteral(": lista bez formularza"));
        return;
    }
    const bool adds = editor->newButton() && editor->newButton()->isVisibleTo(editor);
    // The cancel trial runs before the real row is added, while the table and the list still have
    // their first counts. It needs a record dialog, so it is held to the simple screens.
    if (adds && editor->screenKind() == TableEditor::SimpleScreen)
        cancelNew(editor, where);

    bool row = false;
    // The new row as "Dodaj" put it.
    QStringList added;
    if (adds) {
        row = addRow(editor, where);
        // The snapshot has to be taken before fillRequired() types anything, for checkNewRow()
        // compares it with the row as saved.
        if (row)
            added = SaveWalk::quotedRow(editor->tableName(), editor->currentId());
    } else if (editor->rowCount() > 0) {
        // An editor that adds no rows edits the listed ones.
        editor->table()->selectRow(0);
        settle();
        // Id 0 stands for no current row; the trials below would have nothing to read back.
        row = editor->currentId() != 0;
    }
    if (!row) {
        m_walked.append(where + QStringLiteral(": brak wiersza do edycji"));
        return;
    }
    QList<QWidget *> given = fillRequired(editor, where);
    if (adds) {
        // The optional field joins the list of given ones, or checkNewRow() would report its text
        // as a value nobody gave.
        if (QWidget *one = giveOneField(editor, given))
            given.append(one);
    }
    // Counted after the filling, so that a message told while a field was filled is not taken for
    // the answer to the save.
    const int before = m_answers.asked().size();
    save(editor);
    bool saved = true;
    for (const QString &message : messagesSince(before)) {
        if (message.startsWith(Refused) || message.startsWith(Unwritten)) {
            problem(where, QStringLiteral("nowego wiersza nie da się zapisać: ") + message);
            saved = false;
        }
    }
    // Nothing to compare when the save was refused, or when the editor adds no rows and the
    // snapshot is empty.
    if (saved && !added.isEmpty())
        checkNewRow(editor, added, given, where);

    // A save that went through may have closed the dialog. The trials below type into its fields,
    // so it is opened again.
    if (QDialog *dialog = editor->dialog(); dialog && !dialog->isVisible() && editor->editButton()) {
        editor->editButton()->click();
        settle();
    }
    // Passed as both root and owner, the editor limits the trial to its own fields; those of its
    // details get theirs when the details are walked.
    walkTextFields(editor, editor, where);
    walkPickerTexts(editor, where);
    for (QWidget *field : ownFields(editor))
        walkField(editor, field, where);
    walkLockedSave(editor, where);

    if (QDialog *dialog = editor->dialog(); dialog && dialog->isVisible()) {
        save(editor);
        // Still open after OK means the save was refused; Cancel closes the dialog so that it does
        // not stay open while the walk goes on.
        if (dialog->isVisible()) {
            dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
            settle();
        }
    }
    walkDetails(editor, where);
    // The search box: what it takes is searched for.
    if (editor->filter() && editor->filter()->isVisible())
        walkTextFields(editor->filter()->parentWidget(), nullptr, where + QStringLiteral(" > wyszukiwanie"));

    // A row added last and left unsaved goes when the page is left.
    if (adds && editor->screenKind() == TableEditor::ComplexScreen) {
        // The count before the click is what checkLeft() expects to find again: with 4 rows before
        // and 5 after, 4 is noted. If the click added nothing, nothing is noted either.
        const int rows = rowCount(editor->tableName());
        editor->newButton()->click();
        settle();
        if (rowCount(editor->tableName()) == rows + 1)
            m_expectedCounts.append({ editor->tableName(), rows });
    }
}

// Presses "Dodaj" and then Cancel, after which the table and the list must both have as many rows
// as before. The two are counted apart, since a row may be gone from the one and remain in the
// other.
void FormWalk::cancelNew(TableEditor *editor, const QString &place)
{
    // A list with no parent record is passed over; addRow() gives up on the same condition for
    // these screens.
    if (editor->parentId() == 0)
        return;
    const QString table = editor->tableName();
    const int rows = rowCount(table);
    const int listed = editor->rowCount();
    editor->newButton()->click();
    settle();
    if (!editor->dialog()->isVisible())
        problem(place, QStringLiteral("\"Dodaj\" nie pokazało okna rekordu"));
    dialogButtons(editor->dialog())->button(QDialogButtonBox::Cancel)->click();
    settle();
    if (rowCount(table) != rows || editor->rowCount() != listed)
        problem(place, QStringLiteral("\"Dodaj\" i \"Anuluj\": %1 wierszy w tabeli %2 (było %3), "
                                      "lista %4 (było %5)")
                               .arg(rowCount(table))
                               .arg(table)
                               .arg(rows)
                               .arg(editor->rowCount())
                               .arg(listed));
}

// True when the table grew by exactly one row and the form stands on a record, which is then still
// unsaved. The checks of which row is shown and of the note in UnconfirmedRows add problems but do
// not stop the walk.
bool FormWalk::addRow(TableEditor *editor, const QString &place)
{
    const QString table = editor->tableName();
    const int rows = rowCount(table);
    // Without a parent record there is nothing to attach the row to. This returns false without a
    // problem, and walkEditor() notes that there was no row to edit.
    if (editor->screenKind() == TableEditor::SimpleScreen && editor->parentId() == 0)
        return false;
    // No settle() may come between this click and the query below: the check is about what the
    // form shows before the event loop runs, and events handled earlier would hide a late change
    // of row.
    editor->newButton()->click();
    // The form shows the new row before any other event is handled: what the
    // user typed meanwhile (the insert may wait for a held database) waits
    // behind the click and must reach the new row, not the one shown before.
    QSqlQuery newest;
    if (newest.exec(QStringLiteral("SELECT max(id) FROM `%1`").arg(table)) && newest.next()
        && editor->currentId() != newest.value(0).toInt())
        problem(place, QStringLiteral("po \"Dodaj\" formularz pokazuje wiersz %1 zamiast nowego %2, "
                                      "dopóki pętla zdarzeń nie ruszy")
                               .arg(editor->currentId())
                               .arg(newest.value(0).toInt()));
    settle();
    if (rowCount(table) != rows + 1) {
        problem(place, QStringLiteral("\"Dodaj\" nie dodało wiersza do tabeli %1").arg(table));
        return false;
    }
    // A stop before the row is saved must not leave it for good.
    if (!UnconfirmedRows::noted(QSqlDatabase::database().databaseName(), table, editor->currentId()))
        problem(place, QStringLiteral("wiersz %1 dodany do tabeli %2 nie jest zapisany jako "
                                      "niepotwierdzony").arg(editor->currentId()).arg(table));
    return editor->currentId() != 0;
}

// Adds a row, fills the required fields with any value, then sets the named ones, so that a given
// text replaces the filler. Only the messages of the save itself are returned. When no row could
// be added, a text of its own is returned instead, so a caller expecting silence does not mistake
// that for success.
QStringList FormWalk::saveNew(TableEditor *editor, const QList<QPair<QString, QString>> &typed)
{
    const QString place = editorTitle(editor);
    if (!addRow(editor, place))
        return { QStringLiteral("brak nowego wiersza") };
    fillRequired(editor, place);
    for (const auto &[name, text] : typed) {
        QWidget *field = nullptr;
        // Object names may repeat in a detail editor inside the form; only a field whose nearest
        // editor is this one is used.
        for (QWidget *candidate : editor->centralWidget()->findChildren<QWidget *>(name)) {
            if (editorOf(candidate) == editor)
                field = candidate;
        }
        if (!field) {
            problem(place, QStringLiteral("brak pola %1").arg(name));
            // A missing field is recorded and the others are still typed; ruleMismatch() picks the
            // problem up at the end.
            continue;
        }
        // findText() gives -1 for a text the list lacks, which clears the choice just as an empty
        // text does.
        if (auto *box = qobject_cast<QComboBox *>(field))
            box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text));
        else if (qobject_cast<SpecialField *>(field))
            field->setProperty("value", text.toInt());
        else if (auto *group = qobject_cast<QGroupBox *>(field); group && group->isCheckable()) {
            // Ticked or unticked as a click on its title does.
            group->setChecked(text == QLatin1String("1"));
            // setChecked() emits toggled() but not clicked(), so the signal is sent by hand for
            // handlers that wait for the user's click.
            emit group->clicked(group->isChecked());
        } else
            typeInto(field, text);
    }
    const int count = m_answers.asked().size();
    save(editor);
    return messagesSince(count);
}

// Splits at ";" and then at the first "=": "a=1;b=" gives a with "1" and b with an empty text,
// which clears the field. A value may hold "=" but not ";", and each pair needs its "=".
QList<QPair<QString, QString>> FormWalk::typedFields(const QString &typed)
{
    QList<QPair<QString, QString>> fields;
    for (const QString &pair : typed.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        fields.append({ pair.left(equals), pair.mid(equals + 1) });
    }
    return fields;
}

// An empty result means the messages were as expected. Without names the save had to pass in
// silence; with names it had to tell exactly one message that quotes each of them, so one refusal
// per field counts as a mismatch.
QString FormWalk::refusalMismatch(const QStringList &told, const QStringList &names)
{
    if (names.isEmpty())
        return told.isEmpty() ? QString() : QStringLiteral("refused: ") + told.join(QLatin1Char('\n'));
    if (told.size() != 1)
        return QStringLiteral("told %1 messages: %2").arg(told.size()).arg(told.join(QLatin1Char('\n')));
    for (const QString &name : names) {
        // A name given with its quotes is looked for as it stands.
        const QString quoted = name.contains(QStringLiteral("„")) ? name : QStringLiteral("„%1”").arg(name);
        if (!told.first().contains(quoted))
            return QStringLiteral("%1 not named: %2").arg(quoted, told.first());
    }
    return QString();
}

// Works with answers and a walk of its own, so nothing told or found earlier mixes in. Even when
// the message is as expected, problems met on the way, such as a field that does not exist, are
// returned.
QString FormWalk::ruleMismatch(TableEditor *editor, const QString &typed, const QStringList &names)
{
    MessageAnswers answers;
    FormWalk walk(answers);
    const QString mismatch = refusalMismatch(walk.saveNew(editor, typedFields(typed)), names);
    if (!mismatch.isEmpty())
        return mismatch;
    return walk.problems().join(QLatin1Char('\n'));
}

// Returns the fields it set out to fill, including one whose picker offered no record. Fields that
// already held something are neither changed nor returned, so checkNewRow() does not count them as
// given by the user.
QList<QWidget *> FormWalk::fillRequired(TableEditor *editor, const QString &place)
{
    QList<QWidget *> filled;
    // Found first: a picker opened on the way may take widgets with it.
    QList<QPointer<QWidget>> required;
    for (QWidget *field : editor->centralWidget()->findChildren<QWidget *>()) {
        if (field->property("formCheckRequired").toBool() && editorOf(field) == editor)
            required.append(field);
    }
    for (QWidget *field : std::as_const(required)) {
        // Emptiness is asked when the field's turn comes: filling one field may fill another or
        // delete it, and the QPointer is null in the latter case.
        if (!field || !field->isEnabled() || !FormCheck::isEmpty(field))
            continue;
        filled.append(field);
        // The special kinds are asked for before the plain line edit. A picker whose choice
        // succeeded falls through to the last branch, which therefore excludes SpecialField again;
        // otherwise "x" would be typed over the chosen record.
        if (qobject_cast<DateEdit *>(field)) {
            // Not before the date it may not precede (its record's).
            auto *earlier = qobject_cast<DateEdit *>(field->property("formCheckEarlierDate").value<QObject *>());
            // The later of the two dates is taken: an earlier date of 2026-03-10 gives 2026-03-10,
            // while one of 2025-12-01, or none, gives 2026-01-15.
            const QDate date = earlier && earlier->date().isValid() ? qMax(earlier->date(), QDate(2026, 1, 15))
                                                                    : QDate(2026, 1, 15);
            typeInto(field, date.toString(Qt::ISODate));
        }
        else if (auto *picker = qobject_cast<SpecialField *>(field); picker && !pickAny(picker))
            problem(place, QStringLiteral("nie da się wybrać rekordu w polu %1").arg(field->objectName()));
        else if (qobject_cast<NumberEdit *>(field))
            typeInto(field, QStringLiteral("1"));
        else if (auto *box = qobject_cast<QComboBox *>(field))
            box->setCurrentIndex(0);
        else if (auto *line = qobject_cast<QLineEdit *>(field); line && !qobject_cast<SpecialField *>(field))
            typeInto(field, QStringLiteral("x"));
    }
    filled.removeAll(nullptr);
    return filled;
}

// Looks for an empty text field mapped to a column with nothing to stand in the way of a plain
// word: no mask, no validator, no identifier rule. Returns the field now holding the text, or null
// when none fits, and the row is then saved with its required fields alone.
QWidget *FormWalk::giveOneField(TableEditor *editor, const QList<QWidget *> &filled)
{
    for (QLineEdit *line : editor->centralWidget()->findChildren<QLineEdit *>()) {
        if (editorOf(line) == editor && line->isEnabled() && !line->isReadOnly() && line->text().isEmpty()
            && line->inputMask().isEmpty() && !line->validator() && !qobject_cast<SpecialField *>(line)
            && editor->dataMapper()->widget(line->objectName()) == line && !filled.contains(line)
            && !line->property("formCheckIdentifier").isValid() && reachable(line, editor->centralWidget())) {
            typeInto(line, QStringLiteral("podane"));
            // A rule may still object to the word; the field is then cleared again, so that it
            // does not cause a refusal at the save, and the next one is tried.
            if (FormCheck::problem(line).isEmpty())
                return line;
            typeInto(line, QString());
        }
    }
    return nullptr;
}

// Compares the row as "Dodaj" put it with the row as saved. A column that changed although its
// field was not given was filled in by the program, which is a problem unless the form visibly
// showed that choice.
void FormWalk::checkNewRow(TableEditor *editor, const QStringList &added, const QList<QWidget *> &given,
                           const QString &place)
{
    QStringList givenColumns;
    for (const QString &column : editor->dataMapper()->columns()) {
        if (given.contains(editor->dataMapper()->widget(column)))
            givenColumns.append(column);
    }
    const QStringList saved = SaveWalk::quotedRow(editor->tableName(), editor->currentId());
    QStringList written;
    // Both snapshots list the row as "column=value" in the same column order, so they are compared
    // position by position.
    for (int i = 0; i < qMin(added.size(), saved.size()); ++i) {
        const QString column = added.at(i).section(QLatin1Char('='), 0, 0);
        if (givenColumns.contains(column) || added.at(i) == saved.at(i))
            continue;
        // Radio buttons cannot show "none": the one the form shows checked
        // is its choice.
        const auto *group = qobject_cast<const ButtonGroup *>(editor->dataMapper()->widget(column));
        // If "a=0" became "a=1" and the column's group shows its button of value 1 checked, the
        // user saw what was saved; it is noted in the walk and not as a problem.
        if (group && group->showsChoice() && saved.at(i) == column + QLatin1Char('=') + QString::number(group->value()))
            m_walked.append(place + QStringLiteral(": nowy wiersz, wybór pokazany w ") + column);
        else
            written.append(added.at(i) + QStringLiteral(" -> ") + saved.at(i).section(QLatin1Char('='), 1));
    }
    m_walked.append(place + QStringLiteral(": nowy wiersz, podane: ") + givenColumns.join(QLatin1Char(' ')));
    if (!written.isEmpty())
        problem(place, QStringLiteral("nowy wiersz zapisany z wartościami, których nikt nie podał: ")
                               + written.join(QStringLiteral(", ")));
}

// Tries texts that must be refused, then, for a number field, one good number. A refused text must
// leave the stored value alone and, except in a spin box, stay in the field as typed. A field not
// mapped to a column is judged by its messages and its text, as there is no stored value to
// compare.
void FormWalk::walkField(TableEditor *editor, QWidget *field, const QString &place)
{
    const QString column = field->objectName();
    const bool mapped = editor->dataMapper()->widget(column) == field;
    const QString name = fieldCaption(editor, field);
    const bool number = numberField(field);
    // A DateEdit is kept out, so that a wrong date has to stay as typed.
    const bool spinBox = qobject_cast<QAbstractSpinBox *>(field) && !qobject_cast<DateEdit *>(field);
    m_walked.append(place + QStringLiteral(": ") + name);
    const QString original = textOf(field);
    const QVariant before = mapped ? storedValue(editor, column) : QVariant();

    // A number field reads the texts of typedNumbers() as every other does.
    auto *numberEdit = qobject_cast<NumberEdit *>(field);
    if (numberEdit)
        walkNumber(editor, numberEdit, place);
    // A NumberEdit has just been through typedNumbers() and gets one text more; a spin box gets
    // three malformed numbers; what remains are date fields, which get 30 February.
    const QStringList hostile = numberEdit ? QStringList{ QStringLiteral("abc") }
            : number ? QStringList{ QStringLiteral("1e5"), QStringLiteral("12,3,4"), QStringLiteral("abc") }
                     : QStringList{ QStringLiteral("2026-02-30") };
    for (const QString &typed : hostile) {
        typeInto(field, typed);
        // Counted after typing and before saving, so that only what the save tells is judged.
        const int count = m_answers.asked().size();
        save(editor);
        refused(field, name, typed, count, place);
        if (mapped && storedValue(editor, column) != before)
            problem(place, QStringLiteral("\"%1\" w polu „%2”: zapisano %3 (było %4)")
                                   .arg(typed, name, storedValue(editor, column).toString(),
                                        before.toString()));
        // What was typed stays for the user to mend (a spin box takes no
        // key it cannot hold).
        if (!spinBox && textOf(field) != typed)
            problem(place, QStringLiteral("\"%1\" w polu „%2”: pole pokazuje \"%3\"")
                                   .arg(typed, name, textOf(field)));
        // The refused text must go before the next trial: left in the form, it would make later
        // saves fail on this field instead of the one being tried.
        typeInto(field, original);
    }

    if (number) {
        typeInto(field, GoodNumber);
        const int count = m_answers.asked().size();
        save(editor);
        const QStringList messages = messagesSince(count);
        bool failed = false;
        for (const QString &message : messages)
            failed = failed || message.startsWith(Refused) || message.startsWith(Unwritten);
        // Two outcomes are right: the number is taken and stored in full, or it is refused by name
        // with nothing stored. Storing 1234.57 for 1234,5678 is a problem, while a field of two
        // decimals that refuses the text is not.
        if (!failed) {
            // Stored exactly as typed.
            if (mapped && storedValue(editor, column).toDouble() != GoodValue)
                problem(place, QStringLiteral("\"%1\" w polu „%2”: zapisano %3")
                                       .arg(GoodNumber, name,
                                            QString::number(storedValue(editor, column).toDouble(),
                                                            'g', 17)));
        } else if (refused(field, name, GoodNumber, count, place) && mapped
                   && storedValue(editor, column) != before) {
            // Refused by design (fewer decimals, whole numbers): nothing stored.
            problem(place, QStringLiteral("\"%1\" w polu „%2” odmówiono, a zapisano %3")
                                   .arg(GoodNumber, name, storedValue(editor, column).toString()));
        }
        // This time the original is saved as well, because the good number may have reached the
        // row.
        typeInto(field, original);
        save(editor);
    }
}

// Tries each of typedNumbers(), which carries the number the text stands for, empty when it stands
// for none, and the readings a refusal has to mention. fieldTakes() works out from the field's
// type, decimals and bounds which outcome is due, so one table of texts serves fields with
// different limits.
void FormWalk::walkNumber(TableEditor *editor, NumberEdit *field, const QString &place)
{
    const QString column = field->objectName();
    const bool mapped = editor->dataMapper()->widget(column) == field;
    const QString name = fieldCaption(editor, field);
    const QString original = field->text();
    for (const TypedNumber &typed : typedNumbers()) {
        // Read anew for each text, since the round before ended with a save.
        const QVariant before = mapped ? storedValue(editor, column) : QVariant();
        const QString at = QStringLiteral("\"%1\" w polu „%2”").arg(typed.typed, name);
        typeInto(field, typed.typed);
        const int count = m_answers.asked().size();
        save(editor);
        const QStringList messages = messagesSince(count);
        const bool takes = !typed.number.isEmpty()
                && fieldTakes(typed.number, field->type() == NumberEdit::IntegerNumber, field->decimals(),
                              field->minimum(), field->maximum());
        if (takes) {
            bool failed = false;
            for (const QString &message : messages)
                failed = failed || message.startsWith(Refused) || message.startsWith(Unwritten);
            // Compared as numbers, not as texts, so that a stored 5.0 agrees with 5.
            if (!failed && mapped && storedValue(editor, column).toDouble() != typed.number.toDouble())
                problem(place, at + QStringLiteral(": zapisano %1 zamiast %2")
                                           .arg(storedValue(editor, column).toString(), typed.number));
            // A rule of the form beside the field's own (the parts of a
            // whole) may refuse the number; the field itself takes it.
            if (failed && !field->problem().isEmpty())
                problem(place, at + QStringLiteral(": odmówiono: ") + messages.join(QStringLiteral(" | ")));
        } else if (refused(field, name, typed.typed, count, place)) {
            // refused() returned true, so there is exactly one message to read. The space put
            // before a reading keeps 5 from being found inside 15.
            for (const QString &reading : typed.readings) {
                if (!messages.first().contains(QLatin1Char(' ') + reading))
                    problem(place, at + QStringLiteral(": odmowa nie podaje odczytu %1: %2").arg(reading, messages.first()));
            }
            if (mapped && storedValue(editor, column) != before)
                problem(place, at + QStringLiteral(": zapisano %1 (było %2)")
                                           .arg(storedValue(editor, column).toString(), before.toString()));
            // A refused text has to remain for the user to correct; a field that reformats or
            // clears it is reported.
            if (field->text() != typed.typed)
                problem(place, at + QStringLiteral(": pole pokazuje \"%1\"").arg(field->text()));
        }
        // Put back and saved after either outcome, so that the next text starts from the row's
        // first value.
        typeInto(field, original);
        save(editor);
    }
}

// Inserts ControlText and looks at what the widget itself keeps; no record is saved here. With an
// editor given, only its own fields are tried and its search box is left out. Without one, each
// usable text field under the root is tried, which suits pickers, document forms and the search
// box itself.
void FormWalk::walkTextFields(QWidget *root, TableEditor *editor, const QString &place)
{
    // Lists the characters that should not have survived by their code, so a kept DEL reads
    // "U+007F". Line breaks and tabs count only against a one-line field, for a text of several
    // lines may hold them.
    const auto kept = [](const QString &text, bool oneLine) {
        QStringList found;
        for (const QChar character : text) {
            const bool control = character.category() == QChar::Other_Control && character != u'\n'
                    && character != u'\t';
            const bool separator = character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
            if (control || separator || (oneLine && (character == u'\n' || character == u'\t')))
                found.append(QStringLiteral("U+%1").arg(character.unicode(), 4, 16, QLatin1Char('0')).toUpper());
        }
        return found.join(QLatin1Char(' '));
    };
    for (QLineEdit *line : root->findChildren<QLineEdit *>()) {
        // The editor's search box, which reads its list anew, comes last.
        if (editor && line == editor->filter())
            continue;
        // Fields with an input mask and the line edits inside spin boxes are passed over, as they
        // accept only characters of their own format.
        if ((editor && editorOf(line) != editor) || !line->isEnabled() || line->isReadOnly()
            || !line->inputMask().isEmpty() || qobject_cast<QAbstractSpinBox *>(line->parentWidget())
            || !reachable(line, root->window()))
            continue;
        const QString original = line->text();
        // end(false) moves to the end and drops the selection, which insert() would otherwise
        // replace.
        line->end(false);
        line->insert(ControlText);
        m_walked.append(place + QStringLiteral(": znaki sterujące w polu ") + line->objectName());
        if (const QString found = kept(line->text(), true); !found.isEmpty())
            problem(place, QStringLiteral("pole jednowierszowe %1 (%2) zachowało %3")
                                   .arg(line->objectName(), QString::fromLatin1(line->metaObject()->className()), found));
        line->setText(original);
        settle();
    }
    for (QPlainTextEdit *text : root->findChildren<QPlainTextEdit *>()) {
        if ((editor && editorOf(text) != editor) || !text->isEnabled() || text->isReadOnly()
            || !reachable(text, root->window()))
            continue;
        const QString original = text->toPlainText();
        text->moveCursor(QTextCursor::End);
        text->insertPlainText(ControlText);
        m_walked.append(place + QStringLiteral(": znaki sterujące w polu ") + text->objectName());
        const QString held = text->toPlainText();
        if (const QString found = kept(held, false); !found.isEmpty())
            problem(place, QStringLiteral("pole %1 zachowało %2").arg(text->objectName(), found));
        // Both separators must have become line breaks, DEL, NEL and the C1 control spaces, and
        // the tab must have stayed. Only the end is compared, because the text was added after
        // what the field already held.
        if (!held.endsWith(QStringLiteral("a b c\nd\ne f\tg")))
            problem(place, QStringLiteral("pole %1 nie zachowało podziału wierszy: \"%2\"")
                                   .arg(text->objectName(), held));
        text->setPlainText(original);
    }
}

// Opens the picker of each usable field and tries the text fields in its dialog, with no owner
// given, so that its search box is tried too. Cancel closes the picker, so the record the field
// holds is not exchanged.
void FormWalk::walkPickerTexts(TableEditor *editor, const QString &place)
{
    for (SpecialField *field : editor->centralWidget()->findChildren<SpecialField *>()) {
        if (editorOf(field) != editor || !field->isEnabled() || !FormWalk::reachable(field, editor->centralWidget()))
            continue;
        if (!ListReading::openPicker(field) || !field->dialog())
            continue;
        walkTextFields(field->dialog(), nullptr, place + QStringLiteral(" > wybór ") + field->objectName());
        FieldPicker::press(field, QDialogButtonBox::Cancel);
        settle();
    }
}

// Works in three stages. It types a text and remembers what the form shows; it saves while a
// second connection holds the write lock, which must give one failure message and leave the form
// as it was; it releases the lock and saves again, which must store the typed text. A form without
// a suitable text field is passed over.
void FormWalk::walkLockedSave(TableEditor *editor, const QString &place)
{
    // A text field of the form's own row takes the typed text.
    QLineEdit *field = nullptr;
    for (QLineEdit *line : editor->centralWidget()->findChildren<QLineEdit *>()) {
        // The field must take any words without a message of its own, since exactly one message is
        // expected from the locked save. That rules out number fields, pickers, identifiers and
        // fields that a rule already objects to.
        if (editorOf(line) == editor && line->isEnabled() && !line->isReadOnly()
            && line->inputMask().isEmpty() && !qobject_cast<NumberEdit *>(line)
            && !qobject_cast<SpecialField *>(line)
            && editor->dataMapper()->widget(line->objectName()) == line
            && FormCheck::problem(line).isEmpty()
            && !line->property("formCheckIdentifier").isValid()) {
            field = line;
            break;
        }
    }
    if (!field)
        return;
    const QString typed = QStringLiteral("wpisane przy zablokowanej bazie");
    typeInto(field, typed);
    // Taken after the typing, so that it holds the new text too: a failed save must not put the
    // form back to the stored row.
    QHash<QWidget *, QString> form;
    for (QLineEdit *line : editor->centralWidget()->findChildren<QLineEdit *>())
        form.insert(line, line->text());
    for (QPlainTextEdit *text : editor->centralWidget()->findChildren<QPlainTextEdit *>())
        form.insert(text, text->toPlainText());

    // Another connection holds the database's write lock; this one waits for
    // nothing.
    const QString file = QSqlDatabase::database().databaseName();
    // Waiting could not help: the lock is released further down in this same function, so a save
    // that waited would just run out of time.
    QSqlQuery timeout;
    timeout.exec(QStringLiteral("PRAGMA busy_timeout=0"));
    {
        // The inner block ends the life of the connection object and its query before
        // removeDatabase() is called, for Qt warns that a connection is still in use while either
        // of them exists.
        QSqlDatabase lock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                      QLatin1String(LockConnection));
        lock.setDatabaseName(file);
        QSqlQuery begin(lock);
        // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN would leave the
        // database free until the first write.
        if (!lock.open() || !begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            problem(place, QStringLiteral("nie udało się zablokować bazy"));
        } else {
            const int count = m_answers.asked().size();
            save(editor);
            const QStringList messages = messagesSince(count);
            if (messages.size() != 1 || !messages.first().startsWith(Unwritten))
                problem(place, QStringLiteral("zapis przy zablokowanej bazie: [%1]")
                                       .arg(messages.join(QStringLiteral(" | "))));
            for (auto it = form.cbegin(); it != form.cend(); ++it) {
                const QString now = qobject_cast<QLineEdit *>(it.key())
                        ? static_cast<QLineEdit *>(it.key())->text()
                        : static_cast<QPlainTextEdit *>(it.key())->toPlainText();
                if (now != it.value())
                    problem(place, QStringLiteral("po nieudanym zapisie pole %1 pokazuje \"%2\" "
                                                  "zamiast \"%3\"")
                                           .arg(it.key()->objectName(), now, it.value()));
            }
            // The dialog has to stay open after a failed save, or the user could not try again
            // with what was typed.
            if (editor->dialog() && !editor->dialog()->isVisible())
                problem(place, QStringLiteral("po nieudanym zapisie okno rekordu zamknięte"));
            // Frees the write lock; the second save below depends on it.
            begin.exec(QStringLiteral("ROLLBACK"));
        }
        lock.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(LockConnection));
    // From here on the default connection waits up to 5000 ms for a held database; the zero set
    // above would otherwise last for the rest of the walk.
    timeout.exec(QStringLiteral("PRAGMA busy_timeout=5000"));

    // Nothing is typed again before this save: it must succeed with what the form still holds.
    const int count = m_answers.asked().size();
    save(editor);
    for (const QString &message : messagesSince(count)) {
        if (message.startsWith(Refused) || message.startsWith(Unwritten))
            problem(place, QStringLiteral("drugi zapis po odblokowaniu: ") + message);
    }
    // A save without a message is not enough, so the row is read back to see that the text
    // arrived.
    if (storedValue(editor, field->objectName()).toString() != typed)
        problem(place, QStringLiteral("po odblokowaniu zapisano \"%1\" w polu %2")
                               .arg(storedValue(editor, field->objectName()).toString(),
                                    field->objectName()));
}

// Gives the editors one level down. Those nested deeper have another editor nearer to them and are
// reached when that one is walked.
QList<TableEditor *> FormWalk::innerEditors(TableEditor *editor)
{
    QList<TableEditor *> found;
    for (TableEditor *inner : editor->findChildren<TableEditor *>()) {
        if (editorOf(inner) == editor)
            found.append(inner);
    }
    return found;
}

// Leaves out inner editors that name no parent field; details() keeps them.
QList<TableEditor *> FormWalk::detailLists(TableEditor *editor)
{
    QList<TableEditor *> found = innerEditors(editor);
    found.removeIf([](TableEditor *inner) { return inner->parentField().isEmpty(); });
    return found;
}

// Besides listing the inner editors it changes the form, ticking the group boxes around them, so
// callers should expect an edited record.
QList<TableEditor *> FormWalk::details(TableEditor *editor)
{
    const QList<TableEditor *> found = innerEditors(editor);
    for (TableEditor *detail : found) {
        // A list in a group box the form ticks on (vehicles, equipment):
        // the user ticks it first.
        for (QWidget *up = detail->parentWidget(); up && up != editor; up = up->parentWidget()) {
            auto *group = qobject_cast<QGroupBox *>(up);
            // The climb goes on up to the editor, so a list inside two unticked boxes has both
            // ticked, the inner one first.
            if (group && group->isCheckable() && !group->isChecked()) {
                group->setChecked(true);
                // Sent by hand because setChecked() does not emit clicked().
                emit group->clicked(true);
                settle();
            }
        }
    }
    return found;
}

// Sends each inner editor back through walkEditor(), which calls this again for its own details,
// so the walk goes as deep as the forms are nested. A disabled list is noted in the walk but not
// as a problem.
void FormWalk::walkDetails(TableEditor *editor, const QString &place)
{
    for (TableEditor *detail : details(editor)) {
        if (detail->isEnabled())
            walkEditor(detail, place);
        else
            m_walked.append(place + QStringLiteral(" > ") + editorTitle(detail)
                            + QStringLiteral(": lista nieczynna"));
    }
}

// The model has two levels, group headings with documents below them. Only the lower level is
// returned, since a heading is not a document.
QList<QModelIndex> FormWalk::documentEntries(const QAbstractItemModel *model)
{
    QList<QModelIndex> entries;
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex heading = model->index(group, 0);
        for (int row = 0; row < model->rowCount(heading); ++row)
            entries.append(model->index(row, 0, heading));
    }
    return entries;
}

// Goes through the documents that have a parameter form. In each it tries the text fields, then
// dates, spin boxes and a reversed date range, pressing "Dalej" after each wrong value. The
// document must not be made: the page has to stay on the form with one refusal naming the field.
void FormWalk::walkDocumentForms(DocumentList *page, const QString &place)
{
    settle();
    auto *tree = page->findChild<QTreeView *>();
    auto *next = page->findChild<QPushButton *>(QStringLiteral("next"));
    auto *previous = page->findChild<QPushButton *>(QStringLiteral("previous"));
    if (!tree || !next || !previous) {
        problem(place, QStringLiteral("strona dokumentów bez drzewa lub przycisków"));
        return;
    }
    for (const QModelIndex &index : documentEntries(tree->model())) {
        tree->setCurrentIndex(index);
        settle();
        Document *document = page->currentDocument();
        if (!document)
            continue;
        {
            // Only a template with a form stops at "Dalej" for it.
            const QScopedPointer<QWidget> probe(page->editor(document->formGroups()));
            // The form was built just to learn whether there is one; the scoped pointer deletes
            // it, and "Dalej" opens the one that is tried.
            if (!probe)
                continue;
        }
        const QString where = place + QStringLiteral(" > ") + index.data().toString();
        next->click();
        settle();
        // Both buttons being visible is the sign, here and after each refusal, that the page shows
        // the form.
        if (!previous->isVisible() || !next->isVisible()) {
            problem(where, QStringLiteral("nie pokazano formularza parametrów"));
            continue;
        }
        walkTextFields(page, nullptr, where);
        QList<DateEdit *> dates;
        for (DateEdit *date : page->findChildren<DateEdit *>()) {
            if (date->isVisible() && date->isEnabled())
                dates.append(date);
        }
        for (DateEdit *date : std::as_const(dates)) {
            const QString name = FormCheck::fieldName(date);
            m_walked.append(where + QStringLiteral(": ") + name);
            const QString original = textOf(date);
            typeInto(date, QStringLiteral("2026-02-30"));
            const int count = m_answers.asked().size();
            next->click();
            settle();
            refused(date, name, QStringLiteral("2026-02-30"), count, where);
            // Once the form is gone a further click would act on some other view, so the remaining
            // dates are not tried.
            if (!previous->isVisible() || !next->isVisible() || !date->isVisible()) {
                problem(where, QStringLiteral("po odmowie nie widać formularza"));
                break;
            }
            // A wrong date left behind would be refused in place of the next field's value.
            typeInto(date, original);
        }
        // A spin box of the form (a year) reads a text as every number
        // field does: what it does not take is refused at "Dalej", naming
        // the field and every number the text may be, and stays as typed.
        for (QSpinBox *spin : page->findChildren<QSpinBox *>()) {
            if (!spin->isVisible() || !spin->isEnabled())
                continue;
            const QString name = FormCheck::fieldName(spin);
            m_walked.append(where + QStringLiteral(": ") + name);
            if (!qobject_cast<NumberSpinBox *>(spin)) {
                problem(where, QStringLiteral("pole „%1” (%2) czyta liczby inaczej niż pozostałe (nie NumberSpinBox)")
                                       .arg(name, spin->objectName()));
                // The texts below suit a NumberSpinBox, so another kind of spin box is reported
                // once and not tried.
                continue;
            }
            const QString original = textOf(spin);
            for (const TypedNumber &typed : typedNumbers()) {
                // A text the field takes is passed over, because "Dalej" would then go on to the
                // document and leave the form.
                if (!typed.number.isEmpty()
                    && fieldTakes(typed.number, true, -1, spin->minimum(), spin->maximum()))
                    continue;
                typeInto(spin, typed.typed);
                const int count = m_answers.asked().size();
                next->click();
                settle();
                const QString at = QStringLiteral("\"%1\" w polu „%2”").arg(typed.typed, name);
                if (refused(spin, name, typed.typed, count, where)) {
                    // Safe to take the first message, as refused() has made sure there is exactly
                    // one.
                    const QString told = messagesSince(count).first();
                    for (const QString &reading : typed.readings) {
                        if (!told.contains(QLatin1Char(' ') + reading))
                            problem(where, at + QStringLiteral(": odmowa nie podaje odczytu %1: %2").arg(reading, told));
                    }
                }
                if (!previous->isVisible() || !next->isVisible() || !spin->isVisible()) {
                    problem(where, QStringLiteral("po odmowie nie widać formularza"));
                    break;
                }
                if (textOf(spin) != typed.typed)
                    problem(where, at + QStringLiteral(": pole pokazuje \"%1\"").arg(textOf(spin)));
            }
            // Put back once after all the texts, since typing replaces whatever the field holds.
            typeInto(spin, original);
        }
        // The two ends of a period are recognised by their object names; a form with just one of
        // them is not tried for their order.
        DateEdit *from = nullptr;
        DateEdit *to = nullptr;
        for (DateEdit *date : std::as_const(dates)) {
            if (date->objectName() == QLatin1String("dateFrom"))
                from = date;
            else if (date->objectName() == QLatin1String("dateTo"))
                to = date;
        }
        if (from && to && from->isVisible() && to->isVisible()) {
            const QString fromText = textOf(from);
            const QString toText = textOf(to);
            // Each date is valid by itself and only their order is wrong, 1 March before 1
            // February, so the refusal can come from no other rule on these two. It has to name
            // the second field.
            typeInto(from, QStringLiteral("2026-03-01"));
            typeInto(to, QStringLiteral("2026-02-01"));
            const int count = m_answers.asked().size();
            next->click();
            settle();
            refused(to, FormCheck::fieldName(to), QStringLiteral("Od po Do"), count, where);
            typeInto(from, fromText);
            typeInto(to, toText);
        }
        // Goes back to the list, so that the next document can be chosen and "Dalej" starts from
        // the first step again.
        if (previous->isVisible()) {
            previous->click();
            settle();
        }
    }
}
