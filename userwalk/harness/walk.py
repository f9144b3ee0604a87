"""What every walk over the record editors has: the program it drives, the
report it fills, and the record dialogs of an editor's detail lists, each
opened and closed again as its user does."""

from gi.repository import GLib

from program import Failure
from records import drop_new_record, open_record_dialog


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
