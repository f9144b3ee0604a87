"""Esc on a new record, from a row the user chose: with nothing typed; with
a value typed, answered "Nie" (the record and the value stay, the question
asked again by the next Esc) and then "Tak". Each time the record goes,
the row chosen before "Dodaj" is current again, the form is enabled for it
with the focus on no disabled control, no blank row is left in the list and
"Zapisz zmiany" marks no unsaved edit."""

from records import (ListState, blank_rows, choose_row, drop_new_record, editable_text, form_enabled,
                     shown_texts, text_of, unsaved)

TYPED_VALUE = 'q7'


class EscapeWalk:
    name = 'escape'

    def __init__(self, program, report):
        self.program, self.report = program, report

    def walk(self, editor):
        if editor.add is None or editor.table is None:
            return
        self.report.count('editors')
        self.walk_untyped(editor)
        self.walk_typed(editor)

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
            self.report.fail(editor, editor.table, '%s: na liście zostało %d wierszy więcej niż przed "Dodaj"%s' % (
                how, after.rows - before.rows, ' (puste: %s)' % ', '.join(str(r + 1) for r in blank) if blank else ''))
        if after.current is not None and not form_enabled(editor):
            self.report.fail(editor, None, '%s: formularz bieżącego wiersza jest wyłączony' % how)
        focused = program.focused()
        if focused is not None and 'enabled' not in focused.states():
            self.report.fail(editor, focused, '%s: fokus na wyłączonej kontrolce' % how)
        if unsaved(editor):
            self.report.fail(editor, editor.save, '%s: przycisk wciąż oznacza niezapisane zmiany' % how)
        if program.dialogs():
            self.report.fail(editor, None, '%s: zostało otwarte okno "%s"' % (how, program.dialogs()[-1].name))
            program.close_dialogs()
