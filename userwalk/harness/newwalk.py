"""A new record in each way the editor offers, from a row the user chose:
"Dodaj", Insert in the list, Ctrl+Insert ("Dodaj z szablonu", the first
template chosen) where the editor has it. Afterwards the new record is the
list's current row and shows in the list, and a letter typed at once lands
in the form's first field (a picker takes it as the start of its search)."""

from records import (TYPED, ListState, choose_row, drop_new_record, row_in_view, shown_texts, typed_landed,
                     visible_cell)
from walk import Walk


class NewWalk(Walk):
    name = 'new'

    def walk(self, editor):
        if not self.adds_records(editor):
            return
        ways = [('"%s"' % editor.add.name, self.press_add), ('Insert', self.press_insert)]
        if editor.template is not None:
            ways.append(('Ctrl+Insert', self.press_template))
        for way, press in ways:
            self.walk_way(editor, way, press)
        self.walk_details(editor)

    def walk_details(self, editor):
        """"Dodaj" of each detail list: its record dialog opens with the
        focus on its first field, where a typed letter lands."""
        self.each_new_detail(editor, self.walk_detail)

    def walk_detail(self, where, table, window, before):
        program = self.program
        if window is None:
            self.report.fail(where, table, '"Dodaj" listy nie otwiera okna wpisu')
            return
        focused = program.focused()
        program.type(TYPED, settle=0.3)
        landed = typed_landed(program, [w for w in program.windows() if w != window])
        if landed is None and not (focused is not None and focused.role == 'combo box'):
            self.report.fail(where, focused, 'wpisana litera "%s" nie trafiła do żadnego pola%s' % (
                TYPED, ' (fokus na tej kontrolce)' if focused else ''))

    def walk_way(self, editor, way, press):
        program = self.program
        choose_row(program, editor)
        before = ListState(program, editor.table)
        windows = program.windows()
        if not press(editor):
            self.report.fail(editor, editor.add, '%s: nic się nie stało' % way)
            drop_new_record(program)
            return
        self.report.count('records added')
        after = ListState(program, editor.table)
        if after.current is None:
            self.report.fail(editor, editor.table, '%s: na liście nie ma bieżącego wiersza' % way)
        else:
            if after.current == before.current and after.texts == before.texts and after.rows == before.rows:
                self.report.fail(editor, editor.table, '%s: bieżący jest wciąż wiersz sprzed dodania (%s)' % (
                    way, shown_texts(before.texts)))
            if not row_in_view(editor.table, after.current):
                self.report.fail(editor, editor.table, '%s: nowy wiersz %d (%s) nie jest widoczny na liście' % (
                    way, after.current + 1, shown_texts(after.texts)))
        focused = program.focused()
        program.type(TYPED, settle=0.3)
        landed = typed_landed(program, windows)
        # A list of choices of the form takes a letter as the start of an
        # entry's name: the key has landed there.
        if landed is None and focused is not None and focused.role == 'combo box' and \
                editor.form in self.program.ancestors(focused):
            landed = focused
        if landed is None:
            self.report.fail(editor, focused, '%s: wpisana litera "%s" nie trafiła do żadnego pola '
                             '(fokus na tej kontrolce)' % (way, TYPED) if focused else
                             '%s: wpisana litera "%s" nie trafiła nigdzie: żadna kontrolka nie ma fokusu' % (
                                 way, TYPED))
        drop_new_record(program)

    def press_add(self, editor):
        self.program.click(editor.add, settle=0.3)
        self.program.bus.settle(0.1, longest=10)
        return True

    def press_insert(self, editor):
        self.program.click(self.list_cell(editor), settle=0.15)
        self.program.key('Insert', settle=0.3)
        return True

    def press_template(self, editor):
        """Ctrl+Insert in the list, then Enter on the templates' window: the
        first template."""
        program = self.program
        program.click(self.list_cell(editor), settle=0.15)
        windows = program.windows()
        program.key('ctrl+Insert', settle=0.3)
        opened = [w for w in program.windows() if w not in windows]
        if not opened:
            return False
        program.key('Return', settle=0.3)
        program.bus.settle(0.2, longest=10)
        return True

    def list_cell(self, editor):
        current = self.program.current_row(editor.table)
        cell = visible_cell(editor.table, current) if current is not None else None
        return cell or editor.table
