"""Documents as their user makes them: in every module with a page
"Dokumenty", a document chosen in its tree by keys (a click on its first
entry, Down, Enter) and made with Enter on its form; its first sheet read
back from the preview (its description tells the sheet in view and their
number, or what shows in their place), the next sheet or page reached by
keys (a click into the preview and PageDown, or into the page list and
Down) and read to have changed. No "Uwaga" comes and no
"nie udało się" stands where a sheet should, and the program runs on.

One long document besides: as soon as it is asked for, while it is made,
the menu "Moduły" is opened by keys (Alt, Right, Down) and closed by Esc;
the document must end with its sheets. Asked for again, another module is
opened at once and this one again: the program runs on, asks nothing, and
the document made once more ends with its sheets."""

import os
import re
import time

from gi.repository import GLib

from program import QUESTION_TITLE, Failure, find
from report import plural
from walk import Walk

DOCUMENTS = 'Dokumenty'
PREVIEW = 'Podgląd wydruku'
# What the preview tells of the sheet in view once its page is laid out.
SHOWN = re.compile(r'^Strona (\d+) z (\d+)$')
FAILED = 'nie udało się'
# The form's choice of the register's period: the walk's register holds
# the year before the walk's own.
PREVIOUS_YEAR = 'Poprzedni rok'
# The document made in each module (the first of those its tree lists):
# one that the walk's register gives pages, and over a sheet where it can.
CHOSEN = {
    'Odpady': ['Karta ewidencji odpadów'],
    'Zużyty sprzęt (archiwalny)': ['Masa zebranego i przekazanego do przetworzenia zużytego sprzętu'],
    'Opakowania (archiwalny)': ['Osiągnięta wielkość odzysku i recyklingu'],
    'Osady ściekowe (archiwalny)': ['Zbiorcze zestawienie o komunalnych osadach ściekowych'],
    'Faktury': ['Ewidencja faktur'],
}
# The long document: twenty pages of sixty-odd sheets each on the walk's
# register, made for a moment after Enter.
LONG = ('Odpady', os.environ.get('USERWALK_LONG', 'Karta ewidencji odpadów'))
# The walk's bound for a document to be made, in seconds: not a measure of
# the program.
LONGEST_DOCUMENT = 240
# The menu opened and closed by keys while the long document is laid out:
# Alt takes the keyboard to the menu bar, Right to this menu, Down opens it.
MENU = 'Moduły'


class DocumentWalk(Walk):
    name = 'documents'
    # Records enough that the long document's layout lasts well past its
    # first sheet.
    records = 20000

    def walk_program(self, only):
        program = self.program
        modules = program.modules()
        for module in modules:
            if only and not any(module.lower().startswith(o.lower()) for o in only):
                continue
            try:
                program.open_module(module)
                if DOCUMENTS not in program.pages():
                    continue
                self.report.count('modules')
                program.open_page(DOCUMENTS)
                names = self.tree_documents()
                chosen = [n for n in CHOSEN.get(module, []) if n in names] or names[:1]
                # Every document of every module, where asked (about an hour).
                if os.environ.get('USERWALK_EVERY_DOCUMENT'):
                    chosen = names
                if not chosen:
                    self.report.fail(module, None, 'strona "%s" nie ma dokumentów' % DOCUMENTS)
                    continue
                for name in chosen:
                    self.walk_document(module, name)
            except (Failure, GLib.Error) as error:
                self.report.fail(module, None, 'nie dało się przejść: %s' % error)
                self.alive(module)
                program.close_dialogs(answer='Nie')
        if not only or any(LONG[0].lower().startswith(o.lower()) for o in only):
            self.walk_long(modules)
        self.alive('program')

    # ------------------------------------------------------------------

    def walk_document(self, module, name):
        where = '%s > %s' % (module, name)
        try:
            self.make(where, name)
            shown = self.wait_first_sheet(where)
            if shown is None:
                return
            self.report.count('documents')
            self.report.note('%s: %s, %s' % (where, shown, plural(self.page_count(), 'strona', 'strony', 'stron')))
            self.page_forward(where, shown)
        finally:
            self.back_to_tree(where)

    def make(self, where, name, settle=0.2):
        """Chooses the document in the tree by keys and presses Enter on
        the screens up to its pages; on a form that offers the previous
        year (the register's) it is chosen first, by Tab and the arrows."""
        program = self.program
        self.choose_in_tree(name)
        program.key('Return', settle=0.3)
        if self.showing(self.preview()) or self.showing(self.tree()):
            return
        year = find(program.page(), lambda n: n.role == 'radio button' and n.name == PREVIOUS_YEAR
                    and 'showing' in n.states())
        if year is not None:
            self.choose_radio(where, year)
        program.key('Return', settle=settle)

    def choose_radio(self, where, button):
        """Tab to the first of the form's radio buttons, the arrows to the button."""
        program = self.program
        for _ in range(60):
            focused = program.focused()
            if focused is not None and focused.role == 'radio button':
                break
            program.key('Tab', settle=0.05, moves_focus=True)
        for _ in range(10):
            if 'checked' in button.states():
                return
            program.key('Down', settle=0.05, moves_focus=True)
        raise Failure('%s: wyboru "%s" nie dało się zaznaczyć klawiszami' % (where, button.name))

    def showing(self, node):
        try:
            return node is not None and 'showing' in node.states()
        except GLib.Error:
            return False

    def wait_first_sheet(self, where):
        """Waits for the preview's first sheet with the page list filled (or
        a question, or the program's end); what the preview tells, None
        after a failure told."""
        return self.wait_sheet(where, 'pierwsza strona', lambda: self.page_count() > 0)

    def wait_shown(self, where):
        """What the preview tells once it shows a sheet of its page; None
        after a failure told."""
        return self.wait_sheet(where, 'strona', lambda: True)

    def wait_sheet(self, where, what, ready):
        program = self.program
        deadline = time.monotonic() + LONGEST_DOCUMENT
        while time.monotonic() < deadline:
            program.bus.settle(0.1, longest=1)
            if not self.alive(where):
                return None
            question = self.question()
            if question is not None:
                self.report.fail(where, None, 'okno "%s": %s' % (QUESTION_TITLE, program.text_of(question)))
                program.close_dialogs(answer='Nie')
                return None
            preview = self.preview()
            if preview is None or 'showing' not in preview.states():
                continue
            told = preview.description
            if FAILED in told.lower():
                self.report.fail(where, preview, 'w miejscu strony: "%s"' % told)
                return None
            if SHOWN.match(told) and ready():
                return told
        self.report.fail(where, None, '%s nie pokazała się w %d s' % (what, LONGEST_DOCUMENT))
        return None

    def page_forward(self, where, shown):
        """The next sheet by PageDown in the preview where the page has
        more than one; the next page by Down in the page list where the
        document has more than one."""
        sheets = int(SHOWN.match(shown).group(2))
        if sheets > 1:
            self.next_sheet(where, shown, sheets)
        if self.page_count() > 1:
            self.next_page(where)
        elif sheets < 2:
            self.report.count('documents of one sheet and page')

    def next_sheet(self, where, shown, sheets):
        program = self.program
        preview = self.preview()
        self.focus(preview, where)
        for _ in range(12):
            program.key('Next', settle=0.1)
            told = preview.description
            if FAILED in told.lower():
                self.report.fail(where, preview, 'w miejscu strony: "%s"' % told)
                return
            if told == 'Strona 2 z %d' % sheets:
                self.report.count('sheets paged')
                return
            if told != shown and not SHOWN.match(told):
                break
        self.report.fail(where, preview, 'PageDown nie pokazał strony 2 z %d: "%s"' % (sheets, preview.description))

    def next_page(self, where):
        program = self.program
        pages = self.page_list()
        current = next((item for item in pages.children() if 'selected' in item.states()), None)
        self.focus(pages, where, current)
        before = self.current_page(pages)
        program.key('Down', settle=0.2)
        told = self.wait_shown(where)
        after = self.current_page(pages)
        if told is None:
            return
        if after == before:
            self.report.fail(where, pages, 'Down nie zmienił strony na liście ("%s")' % before)
            return
        self.report.count('pages paged')

    def back_to_tree(self, where):
        """Esc ("Anuluj") leads back to the tree of documents, from the
        pages or from a form."""
        program = self.program
        program.close_dialogs(answer='Nie')
        for _ in range(3):
            if self.showing(self.tree()):
                return
            program.key('Escape', settle=0.3)
            program.bus.settle(0.1, longest=10, until=lambda: self.showing(self.tree()))
        self.report.fail(where, None, 'Esc nie wrócił do listy dokumentów')

    # ------------------------------------------------------------------

    def walk_long(self, modules):
        """The long document: the menu opened and closed by keys as soon as
        it is asked for, while it is made; then another module and this one
        again, as soon as it is asked for once more."""
        module, name = LONG
        where = '%s > %s (długi)' % (module, name)
        program = self.program
        other = next((m for m in modules if m != module), None)
        program.open_module(module)
        program.open_page(DOCUMENTS)
        if name not in self.tree_documents():
            self.report.fail(where, None, 'drzewo nie ma dokumentu')
            return
        # The menu while the document is made.
        self.make(where, name, settle=0.0)
        during = not self.made()
        self.menu_by_keys(where, during)
        if during:
            self.report.count('menus while made')
        shown = self.wait_first_sheet(where)
        if shown is None:
            self.back_to_tree(where)
            return
        self.report.note('%s: po menu%s: %s' % (where, ' w trakcie' if during else '', shown))
        self.page_forward(where, shown)
        self.back_to_tree(where)
        if other is None:
            return
        # Another module while it is made, and back.
        self.make(where, name, settle=0.0)
        during = not self.made()
        program.open_module(other)
        if not self.alive(where):
            return
        program.open_module(module)
        program.open_page(DOCUMENTS)
        if during:
            self.report.count('modules left while made')
        question = self.question()
        if question is not None:
            self.report.fail(where, None, 'okno "%s": %s' % (QUESTION_TITLE, program.text_of(question)))
            program.close_dialogs(answer='Nie')
        self.back_to_tree(where)
        self.make(where, name)
        shown = self.wait_first_sheet(where)
        if shown is not None:
            self.report.note('%s: po powrocie do modułu%s: %s' % (where, ' w trakcie' if during else '', shown))
            self.report.count('documents')
        self.back_to_tree(where)

    def made(self):
        """Whether the preview shows the made document's sheets."""
        preview = self.preview()
        return self.showing(preview) and bool(SHOWN.match(preview.description)) and self.page_count() > 0

    def menu_by_keys(self, where, during=False):
        """Alt to the menu bar, Right to the menu, Down opens it; Esc twice
        closes it and leaves the bar. Keys pressed while the document is
        made reach a window busy with it: where they have not opened the
        menu once it is made, that is told and the menu is opened by a
        click on its title."""
        program = self.program
        popup = [c for c in program.menu(MENU).children() if c.role == 'popup menu']
        if not popup:
            raise Failure('menu "%s" nie ma pozycji' % MENU)
        program.key('Alt_L', settle=0.05)
        program.key('Right', settle=0.05)
        program.key('Down', settle=0.1)
        program.bus.settle(0.1, longest=LONGEST_DOCUMENT, until=self.made)
        if not program.bus.settle(0.1, longest=3, until=lambda: 'showing' in popup[0].states()):
            if not during:
                self.report.fail(where, None, 'menu "%s" nie otworzyło się klawiszami' % MENU)
                return
            # Keys the window took while busy: told; the menu opened by its
            # title then, and closed by keys all the same.
            self.report.note('%s: Alt, Right, Down w trakcie przygotowywania nie otworzyły menu "%s"' % (
                where, MENU))
            self.report.count('menus not opened by keys pressed while made')
            program.open_menu(MENU)
            program.key('Escape', settle=0.2)
        else:
            self.report.count('menus opened by keys')
            program.key('Escape', settle=0.1)
            program.key('Escape', settle=0.2)
        if 'showing' in popup[0].states():
            program.key('Escape')
            self.report.fail(where, None, 'menu "%s" nie zamknęło się klawiszem Esc' % MENU)

    # ------------------------------------------------------------------

    def alive(self, where):
        """Whether the program runs; its end told with its exit status."""
        program = self.program
        if program.running():
            return True
        code = program.process.returncode if program.process is not None else None
        self.report.fail(where, None, 'program zakończył się (kod %s):\n%s' % (code, program.log_tail()))
        return False

    def question(self):
        return next((w for w in self.program.dialogs() if w.name == QUESTION_TITLE), None)

    def tree(self):
        return find(self.program.page(), lambda n: n.role in ('tree', 'tree table'),
                    skip=lambda n: n.role in ('list', 'table'))

    def preview(self):
        return find(self.program.page(), lambda n: n.name == PREVIEW,
                    skip=lambda n: n.role in ('list', 'table', 'tree', 'tree table'))

    def page_list(self):
        return find(self.program.page(), lambda n: n.role == 'list' and 'showing' in n.states())

    def page_count(self):
        pages = self.page_list()
        return len(pages.children()) if pages is not None else 0

    def current_page(self, pages):
        for item in pages.children():
            if 'selected' in item.states():
                return item.name
        return None

    def tree_documents(self):
        """The documents the tree lists (the entries under its captions)."""
        tree = self.tree()
        if tree is None:
            raise Failure('strona "%s" nie pokazuje drzewa dokumentów' % DOCUMENTS)
        names = []
        for item in tree.children():
            try:
                # A caption opens and closes; its documents do not.
                if item.role in ('tree item', 'table cell', 'list item') and item.name \
                        and 'expandable' not in item.states():
                    names.append(item.name)
            except GLib.Error:
                pass
        return names

    def focus(self, node, where, at=None):
        """A click takes the keyboard to the node (on `at`, a part of it
        that a click leaves as it is)."""
        program = self.program
        if 'focused' not in node.states():
            program.click(at or node, settle=0.2)
        if not program.bus.settle(0.05, longest=3, until=lambda: 'focused' in node.states()):
            raise Failure('%s: klawiatura nie trafiła do %s' % (where, node.describe()))

    def choose_in_tree(self, name):
        """A click on the tree's first entry takes the keyboard there; Down
        until the document's entry is the current one."""
        program = self.program
        tree = self.tree()
        entries = [c for c in tree.children() if c.role != 'table column header']
        if not entries:
            raise Failure('drzewo dokumentów jest puste')
        program.click(entries[0], settle=0.2)
        for _ in range(len(entries) + 1):
            current = next((c.name for c in tree.children() if 'selected' in c.states()), None)
            if current == name:
                return
            program.key('Down', settle=0.1)
        raise Failure('dokumentu "%s" nie dało się wybrać klawiszami' % name)
