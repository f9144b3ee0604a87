"""Every list's number, date and identifier cells whole: the width the cell
needs for its text (as the program paints it) against the width the list
gives it, over the rows the list shows; the item list's titles and every
tab bar's titles whole, or shortened only where a word ends with the whole
title as the tool tip; the rates of a year shown for this year, or the
latest year before it the catalogue has."""

import datetime
import os
import re

from gi.repository import GLib

from measure import Widths
from program import find, find_all
from walk import Walk

# A text of figures: numbers, dates, codes and identifiers ("123-456-78-90",
# "02 01 01*", "U/1/2026", "999 999 999,9999"), upper-case marks at most.
FIGURES = re.compile(r'[0-9A-ZĄĆĘŁŃÓŚŹŻ .,/\\\-:()*+%<>]*[0-9][0-9A-ZĄĆĘŁŃÓŚŹŻ .,/\\\-:()*+%<>]*')
ELLIPSIS = '…'
# A pixel of rounding between the widths measured and the extents.
SLACK = 1
# The catalogue of rates by year, and the label of its list of years.
RATES = 'Stawki za składowanie odpadów'
RATES_YEAR = 'Stawki za rok:'


class CellWalk(Walk):
    name = 'cells'

    def __init__(self, program, report):
        super().__init__(program, report)
        build = os.path.dirname(os.path.dirname(program.executable))
        self.widths = Widths(os.path.join(build, 'tests', 'userwalk_textwidths'), program.desktop)
        self.items_checked = set()

    def walk_page(self, place, page):
        program = self.program
        module = place.module
        if module not in self.items_checked:
            self.items_checked.add(module)
            self.check_items(module)
        for table in find_all(page, lambda n: program.role(n) == 'table' and 'showing' in n.states()):
            self.check_list(place, table)
        for bar in find_all(page, lambda n: program.role(n) == 'page tab list' and 'showing' in n.states(),
                            skip=lambda n: program.role(n) == 'table'):
            self.check_tabs(place, bar)
        if place.catalogue == RATES:
            self.check_rates_year(place, page)

    def check_rates_year(self, place, page):
        """The rates open on this year's, or on the latest year before it
        the catalogue has (rates of a later year are not in force yet; with
        none before, the earliest)."""
        program = self.program
        label = find(page, lambda n: program.role(n) == 'label' and n.name == RATES_YEAR
                     and 'showing' in n.states(), skip=lambda n: program.role(n) == 'table')
        boxes = [c for c in program.parent(label).children() if program.role(c) == 'combo box'] if label else []
        if not boxes:
            self.report.fail(place, None, 'brak listy lat "%s"' % RATES_YEAR)
            return
        box = boxes[0]
        years = sorted(int(name) for name in program.catalogues(box) if name.isdigit())
        if not years:
            self.report.fail(place, box, 'lista lat bez lat')
            return
        self.report.count('years checked')
        this_year = datetime.date.today().year
        earlier = [year for year in years if year <= this_year]
        expected = str(earlier[-1] if earlier else years[0])
        if box.name != expected:
            self.report.fail(place, box, 'stawki otwierają się na roku %s, a w %d powinny na %s (lata: %s)' % (
                box.name, this_year, expected, ', '.join(str(y) for y in years)))

    def walk(self, editor):
        self.report.count('editors')

    def check_list(self, place, table):
        program = self.program
        self.report.count('lists')
        try:
            view = table.extents()
            headers = {}
            for child in table.children():
                if program.role(child) == 'table column header':
                    headers[len(headers)] = child.name
                    self.check_head(place, child, view)
            rows, columns = table.row_count(), table.column_count()
        except GLib.Error:
            return
        for row in range(min(rows, 200)):
            shown = False
            for column in range(columns):
                cell = table.cell(row, column)
                extents = cell.shown_extents()
                if extents is None or extents.y >= view.bottom or extents.bottom <= view.y:
                    continue
                shown = True
                text = cell.name.strip()
                if not text or not FIGURES.fullmatch(text):
                    continue
                self.report.count('cells measured')
                needed = self.widths.needed('cell', text)
                # What the list's edge leaves of a cell past it.
                width = min(extents.right, view.right) - extents.x
                if needed > width + SLACK:
                    self.report.fail(place, 'lista, kolumna "%s"' % headers.get(column, column + 1),
                                     'wiersz %d: "%s" ucięte (potrzeba %d px, widać %d px%s)' % (
                                         row + 1, text, needed, width,
                                         ' pod prawą krawędzią listy' if extents.right > view.right else ''),
                                     once='kolumna %s' % column)
            if not shown and row > 0:
                break

    def check_head(self, place, head, view):
        """A column's title shows its every word whole (a title may go on
        over two lines, a word not), or is shortened: its first words whole
        (the ellipsis alone where the list's values leave too little), the
        ellipsis after them, and the whole title as its tool tip (the
        description)."""
        extents = head.shown_extents()
        if extents is None or extents.x >= view.right:
            return
        width = min(extents.right, view.right) - extents.x
        self.report.count('titles measured')
        words = head.name.split()
        if not words:
            return
        if head.description == head.name:
            # Shortened after a whole word, the whole title its tool tip;
            # where the list's values leave the column too little for its
            # first word, the ellipsis alone.
            self.report.count('titles shortened')
            needed = self.widths.needed('head', words[0] + ELLIPSIS)
            if needed > width + SLACK:
                self.report.count('titles shortened to the ellipsis')
                self.report.note('%s: lista, kolumna "%s": tytuł skrócony do wielokropka (pierwsze słowo '
                                 'potrzebuje %d px, kolumna ma %d px)' % (place, head.name, needed, width))
            return
        for word in words:
            needed = self.widths.needed('head', word)
            if needed > width + SLACK:
                self.report.fail(place, 'lista, kolumna "%s"' % head.name,
                                 'tytuł kolumny ucięty: słowo "%s" potrzebuje %d px, kolumna ma %d px' % (
                                     word, needed, width), once='tytuł kolumny')
                return

    def check_items(self, module):
        """The titles of the item list (the module's pages)."""
        items = self.program.item_list()
        view = items.extents()
        for item in items.children():
            if self.program.role(item) != 'list item':
                continue
            self.report.count('titles measured')
            self.check_title(module, 'lista stron modułu', item, 'item', view)

    def check_tabs(self, place, bar):
        for tab in bar.children():
            if self.program.role(tab) != 'page tab' or 'showing' not in tab.states():
                continue
            self.report.count('titles measured')
            self.check_title(place, 'pasek kart "%s"' % bar.name, tab, 'tab')

    def check_title(self, where, control, node, kind, view=None):
        """A title whole in the room it shows in (within the list's edge,
        where a list holds it)."""
        title, tip = node.name, node.description
        extents = node.extents()
        if view is not None:
            extents = extents.intersected(view)
        if title.endswith(ELLIPSIS) or title.endswith('...'):
            shown = title.rstrip('.').rstrip(ELLIPSIS).rstrip()
            if not tip.startswith(shown):
                self.report.fail(where, control, 'tytuł "%s" skrócony bez całego tytułu w podpowiedzi ("%s")' % (
                    title, tip))
            elif len(tip) > len(shown) and tip[len(shown)] not in ' -/,':
                self.report.fail(where, control, 'tytuł "%s" skrócony w pół słowa (cały: "%s")' % (title, tip))
            return
        if len(tip) > len(title) and tip.startswith(title) and tip[len(title)] not in ' -/,':
            self.report.fail(where, control, 'tytuł "%s" skrócony w pół słowa (cały: "%s")' % (title, tip))
        needed = self.widths.needed(kind, title)
        if kind == 'item' and ' ' in title:
            # The item list breaks a long title between its words onto a
            # second line beside its picture: the longer line where it is
            # shortest.
            words = title.split(' ')
            needed = min([needed] + [max(self.widths.needed(kind, ' '.join(words[:at])),
                                         self.widths.needed(kind, ' '.join(words[at:])))
                                     for at in range(1, len(words))])
        # A tab bar along the side turns its titles.
        length = extents.height if kind == 'tab' and extents.height > extents.width else extents.width
        if needed > length + SLACK:
            self.report.fail(where, control, 'tytuł "%s" ucięty (potrzeba %d px, jest %d px)%s' % (
                title, needed, length, '' if tip else ', bez podpowiedzi'))
