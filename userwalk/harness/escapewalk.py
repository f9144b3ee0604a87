"""Esc on a new record, from a row the user chose: with nothing typed; with
a value typed, answered "Nie" (the record and the value stay, the question
asked again by the next Esc) and then "Tak". Each time the record goes,
the row chosen before "Dodaj" is current again, the form is enabled for it
with the focus on no disabled control, no blank row is left in the list and
"Zapisz zmiany" marks no unsaved edit."""

from program import find_all
from report import plural
from records import (UNSAVED_MARK, ListState, blank_rows, choose_row, drop_new_record, editable_text, form_enabled,
                     shown_texts, text_of, unsaved)
from walk import Walk

TYPED_VALUE = 'q7'


def first_text(window):
    """The dialog's first one-line text field that takes typing."""
    fields = find_all(window, lambda n: n.role == 'text' and 'editable' in n.states() and 'showing' in n.states()
                      and 'enabled' in n.states() and not n.children(),
                      skip=lambda n: n.role in ('table', 'combo box', 'text', 'spin button'))
    return min(fields, key=lambda n: (n.extents().y, n.extents().x)) if fields else None


class EscapeWalk(Walk):
    name = 'escape'

    def walk(self, editor):
        if not self.adds_records(editor):
            return
        self.walk_untyped(editor)
        self.walk_typed(editor)
        self.walk_details(editor)

    def walk_details(self, editor):
        """"Dodaj" of each detail list, a value typed into its record
        dialog, Esc answered "Nie" (the dialog stays with the value) and Esc
        answered "Tak": the dialog closes, the detail list holds the rows it
        held with its current row as before, the record no unsaved mark."""
        self.each_new_detail(editor, lambda where, table, window, before: self.walk_detail(
            editor, where, table, window, before))

    def walk_detail(self, editor, where, table, window, before):
        program = self.program
        field = first_text(window) if window is not None else None
        if field is None:
            return
        program.click(field, settle=0.1)
        program.type(TYPED_VALUE)
        program.key('Escape', settle=0.2)
        question = program.question(timeout=1)
        if question is None:
            self.report.fail(where, field, 'Esc po wpisaniu wartości nie pyta o jej porzucenie')
            return
        program.answer(question, 'Nie')
        if TYPED_VALUE not in (text_of(field) or '') or window not in program.windows():
            self.report.fail(where, field, 'po "Nie" na pytanie Esc okno albo wpisana wartość znikły')
            return
        program.key('Escape', settle=0.2)
        question = program.question(timeout=1)
        if question is not None:
            program.answer(question, 'Tak')
        program.bus.settle(0.15, longest=10)
        if window in program.windows():
            self.report.fail(where, field, 'Esc i "Tak" nie zamyka okna')
            return
        after = ListState(program, table)
        if after.rows != before.rows:
            self.report.fail(where, table, 'po Esc i "Tak" lista ma %d wierszy, przed "Dodaj" miała %d' % (
                after.rows, before.rows))
        elif before.current is not None and after.texts != before.texts:
            self.report.fail(where, table, 'po Esc i "Tak" bieżący jest wiersz %s, a przed "Dodaj" był %s' % (
                shown_texts(after.texts), shown_texts(before.texts)))
        mark = unsaved(editor)
        if mark:
            self.report.fail(where, editor.save, 'po Esc i "Tak" w oknie wpis oznacza niezapisane zmiany (%s)' % mark)

    def add(self, editor):
        """A row chosen, then "Dodaj": the state of the list before."""
        choose_row(self.program, editor)
        before = ListState(self.program, editor.table)
        self.program.click(editor.add, settle=0.3)
        self.program.bus.settle(0.1, longest=10)
        self.program.close_dialogs(answer='Nie')
        return before

    def walk_untyped(self, editor):
        program = self.program
        before = self.add(editor)
        program.key('Escape', settle=0.2)
        question = program.question(timeout=0.5)
        if question is not None:
            program.answer(question, 'Tak')
        self.check_left(editor, before, 'Esc na nowym wpisie bez wpisanych wartości')

    def walk_typed(self, editor):
        program = self.program
        before = self.add(editor)
        field = editable_text(editor)
        if field is None:
            drop_new_record(program)
            self.check_left(editor, before, 'Esc na nowym wpisie')
            return
        program.click(field, settle=0.1)
        program.type(TYPED_VALUE)
        if TYPED_VALUE not in (text_of(field) or ''):
            self.report.fail(editor, field, 'wpisane "%s" nie trafiło do pola, w które kliknięto' % TYPED_VALUE)
        elif not (unsaved(editor) or '').startswith('znak'):
            self.report.fail(editor, editor.save, 'po wpisaniu wartości przycisk nie oznacza niezapisanych zmian '
                             'znakiem "%s" (opis: "%s")' % (UNSAVED_MARK, editor.save.description))
        program.key('Escape', settle=0.2)
        question = program.question(timeout=1)
        if question is None:
            self.report.fail(editor, field, 'Esc po wpisaniu wartości w nowy wpis nie pyta o jej porzucenie')
            self.check_left(editor, before, 'Esc po wpisaniu wartości')
            return
        self.report.count('questions')
        program.answer(question, 'Nie')
        if TYPED_VALUE not in (text_of(field) or ''):
            self.report.fail(editor, field, 'po "Nie" na pytanie Esc wpisana wartość znikła')
        if not form_enabled(editor):
            self.report.fail(editor, field, 'po "Nie" na pytanie Esc formularz jest wyłączony')
        program.click(field, settle=0.1)
        program.key('Escape', settle=0.2)
        question = program.question(timeout=1)
        if question is None:
            self.report.fail(editor, field, 'drugie Esc po "Nie" nie pyta ponownie')
            drop_new_record(program)
        else:
            program.answer(question, 'Tak')
        self.check_left(editor, before, 'Esc po wpisaniu wartości, "Nie", Esc i "Tak"')

    def check_left(self, editor, before, how):
        """What Esc left: the row chosen before current again, the form
        enabled, the focus on an enabled control, no blank row, no mark."""
        program = self.program
        program.bus.settle(0.15, longest=10)
        after = ListState(program, editor.table)
        self.report.count('escapes')
        if before.current is not None:
            if after.current is None:
                self.report.fail(editor, editor.table, '%s: na liście nie ma bieżącego wiersza (przed "Dodaj" był '
                                 'wiersz %s)' % (how, shown_texts(before.texts)))
            elif after.texts != before.texts:
                self.report.fail(editor, editor.table, '%s: bieżący jest wiersz %s, a przed "Dodaj" był %s' % (
                    how, shown_texts(after.texts), shown_texts(before.texts)))
        if after.rows > before.rows:
            blank = blank_rows(editor.table)
            self.report.fail(editor, editor.table, '%s: na liście jest o %s więcej niż przed "Dodaj"%s' % (
                how, plural(after.rows - before.rows, 'wiersz', 'wiersze', 'wierszy'),
                ' (puste: %s)' % ', '.join(str(r + 1) for r in blank) if blank else ''))
        if after.current is not None and not form_enabled(editor):
            self.report.fail(editor, None, '%s: formularz bieżącego wiersza jest wyłączony' % how)
        focused = program.focused()
        if focused is not None and 'enabled' not in focused.states():
            self.report.fail(editor, focused, '%s: fokus na wyłączonej kontrolce' % how)
        mark = unsaved(editor)
        if mark:
            self.report.fail(editor, editor.save, '%s: przycisk wciąż oznacza niezapisane zmiany (%s)' % (how, mark))
        if program.dialogs():
            self.report.fail(editor, None, '%s: zostało otwarte okno "%s"' % (how, program.dialogs()[-1].name))
            program.close_dialogs()
