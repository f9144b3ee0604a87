#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class MessageAnswers;
class QDialog;
class SpecialField;
class QWidget;
class TableEditor;

// Walks the keys of every record editor of a module page as a person at
// the keyboard does, pressing Tab, Shift+Tab, Insert and Esc into the window,
// and notes what a person would find wrong:
// - Tab from the first field (the top left one on the first page) goes
//   round: every field the form shows and lets be edited, then "Dodaj",
//   "Usuń" and "Zapisz zmiany" where enabled, the list, the bar under it
//   (its search box first) and back to the first field; no widget twice
//   before the round closes, none outside the editor, within a box never
//   back up or to the left, and at every stop the widget in view and
//   looking other than without the focus (a grab with the focus against one
//   without). Tab from the list goes the same round; Shift+Tab from either
//   the same round backwards; another row chosen then shows its form at
//   the top. Every detail list's record dialog the same:
//   its fields, then its buttons, round.
// - "Dodaj", Insert in the list and "Dodaj z szablonu" (Ctrl+Insert, where
//   the editor has it), from another row with the form scrolled down: the
//   new record is current and in view in the list, every scroll area of
//   the form at its top and the focus in its first field, where a typed
//   "5" lands; Esc then asks before the typed value and the record go,
//   "Nie" keeping both, "Tak" (and Esc with nothing typed, without a
//   question) leaving the row current before "Dodaj" current again, its
//   form enabled, the focus on a control that takes it and nothing marked
//   unsaved; a first field that is a picker takes a typed character as the
//   start of its search; in a detail list the record dialog opens on its
//   first field.
// - After every Tab and Shift+Tab, and after a click on each tab of the
//   form: one page of every tab widget shows; after Tab and Shift+Tab the
//   tab bar of the focused field's page is in view where its scroll area
//   is high enough.
// - An edit, and another row chosen: the question about it has "Nie" as its
//   default.
// - "Usuń" on each listed row, answered "Nie": the question names the
//   record so that no other listed row that reads otherwise is named the
//   same, and with its date where the list shows one.
// - F6 from the window's item list goes from pane to pane, round: the
//   page's choice of catalogue and every record editor beside its form (at
//   a stop of its Tab round) among them, back to the item list; Shift+F6 the same
//   round backwards; Tab and Shift+Tab from the item list go into the page.
// Questions are answered as the walk enqueues, else as the answers' fallback.
class TabWalk
{
public:
    explicit TabWalk(MessageAnswers &answers);

    // Walks the Tab rounds of every record editor beside its form on the
    // page, and of the record dialogs of their detail lists.
    void walkRounds(QWidget *page, const QString &place);
    // Adds records on every record editor beside its form on the page, and
    // on its detail lists, in every way the editor offers.
    void walkNewRecords(QWidget *page, const QString &place);
    // Goes from pane to pane of the window with F6 and Shift+F6, from its
    // item list, over the page shown.
    void walkPanes(QWidget *items, QWidget *page, const QString &place);
    // Asks to delete each listed row of every record editor beside its form
    // on the page, answering "Nie".
    void walkDeleteQuestions(QWidget *page, const QString &place);

    // What was wrong, one line each, beginning with the place.
    QStringList problems() const { return m_problems; }
    // The Tab round of each editor and dialog walked and the F6 round of
    // each page: "place: a, b, c"; the
    // delete questions asked: "place: question".
    QStringList paths() const { return m_paths; }

    // A widget as a stop of a round: its object name, the list "lista",
    // the search box "filtr", an unnamed widget its class.
    static QString stopName(const QWidget *widget);

private:
    void walkEditorRound(TableEditor *editor, const QString &place);
    void walkDialogRound(TableEditor *detail, const QString &place, int depth);
    // Presses Tab (or Shift+Tab) from the start until the focus is back
    // there or has gone the steps; the widgets focused, grabbed with the
    // focus and without it when the grabs are asked for.
    QList<QWidget *> walkFrom(QWidget *start, bool forward, int steps, bool grabs, const QString &place);
    // Every stop as the round left them reached, none that was no stop
    // before or after it.
    void checkRound(const QList<QWidget *> &round, const QList<QWidget *> &before, const QList<QWidget *> &after,
                    const QString &place);
    void checkSameRound(const QList<QWidget *> &round, const QList<QWidget *> &other, const QString &what,
                        const QString &place);
    void walkNewRecord(TableEditor *editor, QWidget *first, const QString &way, const QString &place);
    // One page of every tab widget of the window shows; after Tab, the tab
    // bars above the focused widget in view where its scroll area is high
    // enough.
    void checkPages(QWidget *now, const QString &place, bool barInView);
    // Clicks each tab of the form's tab widgets, the focus in a field of
    // the page shown, and checks the pages after each.
    void clickTabs(TableEditor *editor, const QString &place);
    // A character typed into a picker that has the focus opens the picker
    // with the character in its search box.
    void typeIntoPicker(SpecialField *picker, TableEditor *editor, const QString &place);
    // After what took away a new record: the row current before it current
    // again (where there was one), its form enabled, the focus on a control
    // that takes it, nothing marked unsaved.
    void checkReturned(TableEditor *editor, int before, const QString &what, const QString &place);
    void walkNewDetailRecords(TableEditor *editor, const QString &place, int depth);
    void walkLeavingAnEdit(TableEditor *editor, const QString &place);
    void problem(const QString &place, const QString &text);

    MessageAnswers &m_answers;
    QStringList m_problems;
    QStringList m_paths;
};
