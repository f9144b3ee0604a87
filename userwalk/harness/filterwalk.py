"""The register's list shows what its search box says, whatever comes while
it reads: on a register of heavy records, whose list takes a moment to read
for a search, a text is typed into the search box and, while the note
"Wczytywanie listy…" shows (the search "Zawiera", which reads every
record's texts), the menu "Pomoc" is opened and closed (by
Escape, by a click on its title), the window "O programie" opened and
closed, a picker of the form opened and closed. Each time the list ends
showing the rows it shows for the same text read undisturbed (each holding
the text), or its note says that it does not."""

import re
import time

from gi.repository import GLib

from places import Place, editors
from program import Failure, find
from walk import Walk

READING = 'Wczytywanie listy'
UNANSWERED = 'Lista nie pokazuje wyników wyszukiwania'
HELP = 'Pomoc'
OPTIONS = 'Opcje wyszukiwania'
FILTER_TYPES = 'Filtr'
CONTAINS = 'Zawiera'
ABOUT = 'O programie'
PICKER = 'Wybierz z listy'
# The longest a reading of the heavy register may take here, in seconds:
# the walk's bound for waiting, not a measure of the program.
LONGEST_READING = 180
# A waste code, alone or before its name ("10 05 04*", "100504 Żużle…").
CODE = re.compile(r'^(\d\d ?\d\d ?\d\d)\*?(?:\s|$)')
# How often a search is typed again where its reading ended before its note.
TRIES = 4
# The rows compared.
COMPARED = 40


class FilterWalk(Walk):
    name = 'filter'
    # Heavy records (every record a note of 2,000 characters, up to twenty
    # managements): many enough that the list's reading for a search lasts
    # well past its note's delay, on a quiet machine too.
    records = 100000
    shape = 'x5'

    def walk_program(self, only):
        """The first register, in the order of the menu "Moduły", whose
        list shows waste codes (or the place --only names)."""
        program = self.program
        for module in program.modules():
            if not Place(module, None).matches(only):
                continue
            program.open_module(module)
            title = program.pages()[0]
            place = Place(module, title)
            if not place.matches(only):
                continue
            page = program.open_page(title)
            for editor in editors(program, place, page):
                if editor.search is None or editor.table is None:
                    continue
                self.wait_read(editor)
                if self.search_text(editor) is not None:
                    self.walk_list(place, editor)
                    return
        self.report.fail('program', None, 'żaden rejestr nie pokazuje kodów odpadów z polem wyszukiwania')

    def walk_list(self, place, editor):
        self.report.count('editors')
        self.wait_read(editor)
        whole = self.rows(editor)
        text = self.search_text(editor)
        if text is None:
            self.report.fail(place, editor.table, 'lista nie pokazuje kodu do wyszukania')
            return
        # The search that reads every row: a code anywhere in a record's
        # texts, its note among them.
        try:
            self.choose_contains(editor)
        except (Failure, GLib.Error) as error:
            self.report.fail(place, editor.search, 'nie dało się wybrać wyszukiwania "%s": %s' % (CONTAINS, error))
            return
        # Read undisturbed: what every other reading must end with.
        if not self.search(place, editor, text, None):
            return
        expected = self.rows(editor)
        if not expected or expected == whole[:len(expected)]:
            self.report.fail(place, editor.table, 'wyszukanie "%s" nie zmieniło listy (%d wierszy)' % (
                text, len(expected)))
            return
        stray = [row for row in expected if not any(text in cell.replace(' ', '') for cell in row)]
        if stray:
            self.report.fail(place, editor.table, 'wyszukanie "%s" pokazuje wiersz bez tego tekstu: %s' % (
                text, ' | '.join(stray[0])))
        for what, interrupt in (('menu "Pomoc" zamknięte klawiszem Esc', self.menu_by_escape),
                                ('menu "Pomoc" zamknięte kliknięciem', self.menu_by_click),
                                ('okno "O programie"', self.about),
                                ('okno wyboru z listy', self.picker)):
            self.clear(editor)
            if not self.search(place, editor, text, interrupt, what):
                continue
            note = self.note(editor, UNANSWERED)
            if note is not None:
                self.report.count('readings told unfinished')
                continue
            rows = self.rows(editor)
            if rows != expected:
                self.report.fail(place, editor.table, 'po: %s, lista nie pokazuje wyników "%s" i nic o tym nie '
                                 'mówi: %d wierszy, pierwszy %s (bez przerwy: %d, pierwszy %s)' % (
                                     what, text, len(rows), ' | '.join(rows[0]) if rows else '-',
                                     len(expected), ' | '.join(expected[0])))

    # ------------------------------------------------------------------

    def search_text(self, editor):
        """A waste code the list shows (alone or at the start of its
        waste's name): a text that only some rows hold."""
        table = editor.table
        for row in range(min(table.row_count(), 50)):
            for column in range(table.column_count()):
                found = CODE.match(table.cell(row, column).name.strip())
                if found:
                    return found.group(1).replace(' ', '')
        return None

    def choose_contains(self, editor):
        """Chooses "Filtr" > "Zawiera" in the search box's menu of options,
        opened from the box by F4, its entries by their first letters."""
        program = self.program
        program.click(editor.search)
        program.key('F4', settle=0.3)
        program.key('f', settle=0.3)
        program.key('z', settle=0.3)
        self.wait_read(editor)
        if any(d.role in ('popup menu', 'menu') for d in program.dialogs()):
            program.close_dialogs()
            raise Failure('menu opcji wyszukiwania zostało otwarte')

    def rows(self, editor):
        table = editor.table
        count = min(table.row_count(), COMPARED)
        return [[table.cell(row, column).name for column in range(table.column_count())] for row in range(count)]

    def note(self, editor, text):
        """The list's note (which a screen reader hears as the list's
        description) when it starts with the text, else None."""
        description = editor.table.description
        return description if description.startswith(text) else None

    def wait_read(self, editor, timeout=LONGEST_READING):
        """Waits until the list's note of a reading has gone; False when it
        stays."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.program.bus.settle(0.3, longest=2)
            if self.note(editor, READING) is None:
                # Once more after a moment: a reading started again shows
                # its note only after its delay.
                self.program.bus.settle(0.6, longest=2)
                if self.note(editor, READING) is None:
                    return True
        return False

    def clear(self, editor):
        """Empties the search box; the whole list read."""
        program = self.program
        program.close_dialogs()
        program.click(editor.search)
        program.key('ctrl+a')
        program.key('BackSpace')
        self.wait_read(editor)

    def search(self, place, editor, text, interrupt, what=None):
        """Types the text into the search box and, while the list is read,
        interrupts it; waits for the reading to end. False when the walk
        could not do so."""
        program = self.program
        # The reading for the text, told by its note once it has lasted; a
        # reading the register's pages, cached from the last one, answered
        # before its note showed is tried again.
        for attempt in range(TRIES):
            if attempt > 0:
                self.clear(editor)
            program.click(editor.search)
            program.type(text, settle=0.0)
            try:
                program._wait(lambda: self.note(editor, READING), 20, 'the note "%s"' % READING)
                break
            except Failure:
                self.report.count('readings over before their note')
        else:
            self.report.fail(place, editor.table, 'lista wyszukała "%s" bez notki "%s…" (za lekki rejestr?)%s' % (
                text, READING, ': przerwanie "%s" niesprawdzone' % what if what else ''))
            return False
        if interrupt is not None:
            try:
                interrupt(editor)
                self.report.count('readings interrupted')
            except (Failure, GLib.Error) as error:
                self.report.fail(place, editor.table, 'przerwanie "%s" nie wyszło: %s' % (what, error))
                program.close_dialogs()
        if not self.wait_read(editor):
            self.report.fail(place, editor.table, 'lista czyta "%s" dłużej niż %d s' % (text, LONGEST_READING))
            return False
        shown = editor.search.text()
        if shown != text:
            self.report.fail(place, editor.search, 'pole wyszukiwania mówi "%s", wpisano "%s"' % (shown, text))
            return False
        self.report.count('searches')
        return True

    # The interruptions.

    def menu_by_escape(self, editor):
        self.program.open_menu(HELP)
        self.program.key('Escape')
        self.menu_closed()

    def menu_by_click(self, editor):
        self.program.open_menu(HELP)
        self.program.click(self.program.menu(HELP), settle=0.15)
        self.menu_closed()

    def menu_closed(self):
        popup = [c for c in self.program.menu(HELP).children() if c.role == 'popup menu']
        if popup and 'showing' in popup[0].states():
            self.program.key('Escape')
            raise Failure('menu "%s" zostało otwarte' % HELP)

    def about(self, editor):
        windows = self.program.windows()
        self.program.choose_menu_entry(HELP, ABOUT)
        self.close_new_window(windows, 'okno "%s"' % ABOUT)

    def picker(self, editor):
        program = self.program
        button = find(editor.form, lambda n: n.role == 'push button' and n.name == PICKER
                      and 'showing' in n.states())
        if button is None:
            raise Failure('formularz nie ma przycisku "%s"' % PICKER)
        windows = program.windows()
        program.click(button, settle=0.2)
        self.close_new_window(windows, 'okno wyboru')

    def close_new_window(self, before, what):
        program = self.program
        window = program.wait_window(lambda n: n not in before, LONGEST_READING, what)
        program.focus_window(window)
        program.key('Escape')
        program.bus.settle(0.2, until=lambda: window not in program.windows())
        if window in program.windows():
            raise Failure('%s zostało otwarte po Esc' % what)
