#pragma once

#include <QModelIndex>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class DocumentList;
class QDialog;
class QDialogButtonBox;
class MessageAnswers;
class NumberEdit;
class QWidget;
class TableEditor;

// Types careless and hostile values into every field of the forms of a
// module page, as a person would, and notes every field that takes what
// cannot be true or loses what was typed:
// - a record editor (and each detail editor in its form, each with its
//   record dialog): "Dodaj" shows the new row in the form at once, before
//   any input typed meanwhile is handled; "Dodaj" followed by "Anuluj"
//   leaves the table as it was;
//   the new row's first save, with the fields the form requires and one
//   more given, stores NULL (or what "Dodaj" put there) in every column
//   nobody gave anything, but the choice a group of radio buttons shows;
//   every number field reads every text of typedNumbers() as every other
//   does: a number it takes is stored exactly, a text that is no number,
//   may be two (both named) or is one the field does not take is refused at
//   save with one "Uwaga" naming the field, keeping the text and the stored
//   value; "abc" is refused so, and "1234,5678" stored exactly or refused the
//   same way; every date field refuses "2026-02-30"; a save the locked
//   database refuses keeps the form as typed, and the next one stores it;
//   every one-line text field of the form, its search box and the pickers
//   of its picker fields takes each control character and the line and
//   paragraph separators as a space, every field of many lines keeps its
//   line feeds;
// - a document page: every date field of every parameter form refuses
//   "2026-02-30" at "Dalej", and an "Od" after its "Do"; its text fields
//   take no control character; each of its spin boxes (a year) refuses at
//   "Dalej" every text of typedNumbers() it does not take, naming the field
//   and every number the text may be, and keeps the text as typed.
// A row "Dodaj" added last on a stand-alone editor is left unsaved: leaving
// the page must drop it (checkLeft()).
class QAbstractItemModel;

class FormWalk
{
public:
    // A walk whose questions and warnings the answers take.
    explicit FormWalk(MessageAnswers &answers);

    // Walks every record editor on the page: the stand-alone ones and the
    // detail editors in their forms.
    void walkEditors(QWidget *page, const QString &place);
    // Walks the parameter form of every template of the document page.
    void walkDocumentForms(DocumentList *page, const QString &place);

    // Adds a record on the editor as a user does ("Dodaj"), fills what the
    // form requires, then gives each named field of the editor's own form
    // its text (typed; a choice's item text, a picker's id, "" for none; a
    // checkable group "1" to tick it, "0" to untick it)
    // and saves. Returns the messages told on the way: none when the record
    // was saved.
    QStringList saveNew(TableEditor *editor, const QList<QPair<QString, QString>> &typed);
    // The fields and texts of "field=text;field=text".
    static QList<QPair<QString, QString>> typedFields(const QString &typed);
    // Why the messages told at a save are not what the names ask for: with
    // names, one refusal naming each field quoted („...”, unless the name
    // brings its quotes and words around them); without, none.
    // Empty when they are.
    static QString refusalMismatch(const QStringList &told, const QStringList &names);
    // Saves a new record of the editor with "field=text;..." typed (saveNew,
    // its messages answered) and returns why it did not go as the names ask
    // (refusalMismatch) or the walk found a problem; empty when it went so.
    static QString ruleMismatch(TableEditor *editor, const QString &typed, const QStringList &names);

    // Once the page (or the catalogue) is left: notes every table that kept
    // a row "Dodaj" added and no save filled.
    void checkLeft(const QString &place);
    // What was wrong, one line each, beginning with the place.
    QStringList problems() const { return m_problems; }
    // The fields typed into, one line each: place, editor, field.
    QStringList walked() const { return m_walked; }

    // The rows of a table.
    static int rowCount(const QString &table);
    // The record editors in the editor's form: its own, not those of another
    // editor inside it.
    static QList<TableEditor *> innerEditors(TableEditor *editor);
    // The editor's detail lists: its inner editors that name a parent column.
    static QList<TableEditor *> detailLists(TableEditor *editor);
    // The editor's inner editors, each checkable group that holds one ticked
    // on as a user does first.
    static QList<TableEditor *> details(TableEditor *editor);
    // The record editors of a page that are no detail of another.
    static QList<TableEditor *> standAloneEditors(QWidget *page);
    // Shown once its tab is current: no widget up to the root is hidden,
    // but for the pages of tab and stacked widgets.
    static bool reachable(const QWidget *field, const QWidget *root);
    // The nearest record editor above the widget, or null.
    static TableEditor *editorOf(const QWidget *widget);
    // The caption a message names the editor's field by.
    static QString fieldCaption(TableEditor *editor, QWidget *field);
    // The value of the column in the row the editor's form shows.
    static QVariant storedValue(TableEditor *editor, const QString &column);
    // The editor's title and table, to name it in a problem.
    static QString editorTitle(TableEditor *editor);
    // The button box of a record dialog.
    static QDialogButtonBox *dialogButtons(QDialog *dialog);
    // The entries of a document page's tree: the documents under each heading.
    static QList<QModelIndex> documentEntries(const QAbstractItemModel *model);
    // Fills each field of the editor's form that the form requires and
    // that is empty, as a user does (a date, the first choice, the first
    // record of a picker, "1" or "x"); a picker that offers no record is a
    // problem of the place. The fields filled.
    QList<QWidget *> fillRequired(TableEditor *editor, const QString &place);
    // Saves as the user does: OK of the record dialog or "Zapisz zmiany".
    static void save(TableEditor *editor);

private:
    void walkEditor(TableEditor *editor, const QString &place);
    void cancelNew(TableEditor *editor, const QString &place);
    bool addRow(TableEditor *editor, const QString &place);
    // Gives the new row one field more than those required: a text typed
    // into its first plain text field left empty. The field, or null.
    QWidget *giveOneField(TableEditor *editor, const QList<QWidget *> &filled);
    // Checks that the new row saved holds what "Dodaj" put there in every
    // column but those of the fields given.
    void checkNewRow(TableEditor *editor, const QStringList &added, const QList<QWidget *> &given,
                     const QString &place);
    void walkField(TableEditor *editor, QWidget *field, const QString &place);
    // Types every text of typedNumbers() into the number field and saves.
    void walkNumber(TableEditor *editor, NumberEdit *field, const QString &place);
    // Inserts control characters and separators into every text field
    // under the root that the user can type into (of the editor, when one is
    // given) and checks what they hold; each gets its text back.
    void walkTextFields(QWidget *root, TableEditor *editor, const QString &place);
    // walkTextFields() on the picker of every picker field of the editor's form.
    void walkPickerTexts(TableEditor *editor, const QString &place);
    void walkLockedSave(TableEditor *editor, const QString &place);
    void walkDetails(TableEditor *editor, const QString &place);


    // The messages asked since the count.
    QStringList messagesSince(int count) const;
    // Checks that exactly one refusal naming the field came since the count.
    bool refused(QWidget *field, const QString &name, const QString &typed, int count,
                 const QString &place);
    void problem(const QString &place, const QString &text);

    MessageAnswers &m_answers;
    QList<QPair<QString, int>> m_expectedCounts;
    QStringList m_problems;
    QStringList m_walked;
};
