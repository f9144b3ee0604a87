"""What every walk over the record editors has: the program it drives, the
report it fills, and the record dialogs of an editor's detail lists, each
opened and closed again as its user does."""

from gi.repository import GLib

from program import Failure
from records import ListState, choose_row, drop_new_record, open_record_dialog, press


class Walk:
    def __init__(self, program, report):
        self.program, self.report = program, report

    def adds_records(self, editor):
        """Whether the editor adds records ("Dodaj" beside a list); counts it."""
        if editor.add is None or editor.table is None:
            return False
        self.report.count('editors')
        return True

    def each_record_dialog(self, editor, visit):
        """Opens the record dialog of each detail list of the editor
        ("Modyfikuj" on its first row, "Dodaj" on an empty list) and calls
        visit(where, window) on it; closes it again, dropping what the
        dialog added."""
        for table, buttons in editor.detail_lists():
            try:
                window, how = open_record_dialog(self.program, table, buttons)
                if window is None:
                    continue
                self.report.count('record dialogs')
                visit('%s: okno "%s" (%s)' % (editor, window.name, how), window)
            except (Failure, GLib.Error) as error:
                self.report.fail(editor, table, 'okna listy nie dało się obejrzeć: %s' % error)
            finally:
                drop_new_record(self.program)

    def each_new_detail(self, editor, visit):
        """Presses "Dodaj" of each detail list of the editor's first row
        and calls visit(where, table, window, before) with the record dialog
        it opened (None for none) and the list as it was before; closes what
        is left, answering "Tak"."""
        program = self.program
        choose_row(program, editor, 0)
        for table, buttons in editor.detail_lists():
            button = buttons.get('Dodaj')
            if button is None or 'enabled' not in button.states():
                continue
            before = ListState(program, table)
            windows = program.windows()
            try:
                press(program, button)
                program.bus.settle(0.2, longest=10)
                opened = [w for w in program.windows() if w not in windows]
                if opened:
                    self.report.count('record dialogs')
                    visit('%s: okno "%s"' % (editor, opened[-1].name), table, opened[-1], before)
                else:
                    visit(str(editor), table, None, before)
            finally:
                program.close_dialogs(answer='Tak')
