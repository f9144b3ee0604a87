"""Tab round and Shift+Tab back over every record editor, as a person at
the keyboard goes: from the list, Tab until the focus is back on the list.
At every stop the control shows, inside the window and inside the part of
every scroll area around it that shows: whole where that part can hold it
below its page's tab; where it cannot, a control at the head of its page
(its head within half the view's height below the tab: a list or a text
taller than the view) over as much of that part as the tab leaves, one
further down over the whole part; a list's current cell among what shows.
Of every tab widget around it exactly one page shows, the tab bar's current
one, and the page's tab is in view as Tab enters the page, unless the view
cannot hold the two and the control stands further down the page than half
the view: there the focused control wins. Shift+Tab goes the same stops
backwards; no stop holds the focus in a round of its own. After the rounds,
and after a click on each tab with the mouse, every tab widget of the
editor shows one page alone."""

from gi.repository import GLib

from program import find_all
from walk import Walk

# More stops than any form has: a round longer than this is a trap.
LONGEST_ROUND = 400


class TabWalk(Walk):
    name = 'tab'

    def __init__(self, program, report):
        super().__init__(program, report)
        # The page of each tab widget the last stop was on.
        self.pages_entered = {}
        self.widgets = None

    def walk(self, editor):
        program = self.program
        start = self.focus_list(editor)
        if start is None:
            return
        self.report.count('editors')
        self.pages_entered = {}
        self.widgets = None
        forward = self.round(editor, start, 'Tab')
        self.check_tab_widgets(editor, 'po obejściu klawiszem Tab')
        start = self.focus_list(editor)
        backward = self.round(editor, start, 'shift+Tab')
        self.check_tab_widgets(editor, 'po obejściu klawiszami Shift+Tab')
        if forward is not None and backward is not None and not _reverse(forward, backward, start.row_count() == 0):
            self.report.fail(editor, None, 'Shift+Tab nie jest odwrotnością Tab: Tab %s; Shift+Tab %s' % (
                _stops(forward), _stops(backward)))
        self.click_tabs(editor)
        program.close_dialogs()
        self.walk_dialogs(editor)

    def walk_dialogs(self, editor):
        """The Tab rounds of the record dialogs of the editor's detail
        lists, from the control the dialog opens on."""
        self.each_record_dialog(editor, self.walk_dialog)

    def walk_dialog(self, where, window):
        program = self.program
        start = self.stop_of(program.focused())
        if start is None or window not in program.ancestors(start):
            self.report.fail(where, start, 'okno otwiera się bez fokusu na swojej kontrolce')
            return
        self.pages_entered = {}
        forward = self.round(where, start, 'Tab')
        backward = self.round(where, start, 'shift+Tab')
        if forward is not None and backward is not None and list(reversed(backward)) != forward:
            self.report.fail(where, None, 'Shift+Tab nie jest odwrotnością Tab: Tab %s; Shift+Tab %s' % (
                _stops(forward), _stops(backward)))

    def focus_list(self, editor):
        """Clicks a cell of the list's first row: the row current, the focus
        on the list."""
        program = self.program
        table = editor.table
        if table is None:
            self.report.fail(editor, None, 'edytor bez listy')
            return None
        target = table
        if table.row_count() > 0:
            for column in range(table.column_count()):
                cell = table.cell(0, column)
                if not cell.extents().empty and 'showing' in cell.states():
                    target = cell
                    break
        program.click(target, settle=0.15)
        question = program.question(timeout=0.3)
        if question is not None:
            program.answer(question, 'Tak')
        program.bus.settle(0.05, longest=2, until=lambda: self.stop_of(program.focused()) == table)
        focused = self.stop_of(program.focused())
        if focused != table:
            self.report.fail(editor, table, 'kliknięcie listy nie daje jej fokusu (fokus: %s)' % (
                focused.describe() if focused else 'brak'))
            return None
        return table

    def stop_of(self, node):
        """The control a focus event names: a list's cell stands for its list."""
        if node is None:
            return None
        try:
            if self.program.role(node) in ('table cell', 'list item', 'tree item') and \
                    self.program.role(self.program.parent(node)) in ('table', 'tree table'):
                return self.program.parent(node)
        except GLib.Error:
            return node
        return node

    def round(self, editor, start, key):
        """Presses the key until the focus is back at the start; the stops
        on the way, or None when the round did not close."""
        program = self.program
        stops, seen = [], set()
        for step in range(1, LONGEST_ROUND + 1):
            before = program.bus.focus
            program.key(key, moves_focus=True)
            # An empty list takes the focus without a word of it.
            if program.bus.focus == before and program.role(start) == 'table' and 'focused' in start.states():
                return stops
            focused = program.focused()
            if focused is None:
                # The focus event may come before the control says it has
                # the focus: a moment for its state to follow.
                program.bus.settle(0.05, longest=2, until=lambda: program.focused() is not None)
                focused = program.focused()
            node = self.stop_of(focused)
            if node is None:
                self.report.fail(editor, stops[-1] if stops else start,
                                 '%s nr %d: żadna kontrolka nie ma fokusu (po tej)' % (key, step))
                return None
            if node == start:
                return stops
            # Tab passes a list with no rows (nothing would show the focus):
            # from such a list the round closes at its first stop.
            if stops and node == stops[0] and program.role(start) == 'table' and start.row_count() == 0:
                return stops
            if node in seen:
                loop = stops[stops.index(node):]
                self.report.fail(editor, node, '%s krąży w pułapce bez powrotu do listy: %s' % (key, _stops(loop)))
                return None
            seen.add(node)
            stops.append(node)
            self.report.count('stops')
            self.check_stop(editor, node, '%s nr %d' % (key, step), part=focused if focused != node else None)
        self.report.fail(editor, start, '%s nie wraca do listy po %d krokach' % (key, LONGEST_ROUND))
        return None

    def check_stop(self, editor, node, step, part=None):
        """The stop shows; part is the piece of it that has the focus (a
        list's current cell), which shows too."""
        program = self.program
        try:
            states = node.states()
            extents = node.extents()
        except GLib.Error:
            self.report.fail(editor, None, '%s: kontrolka z fokusem znikła' % step)
            return
        if 'showing' not in states:
            self.report.fail(editor, node, '%s: fokus na kontrolce, która się nie wyświetla' % step)
            return
        chain = program.ancestors(node)
        # What shows of the control is what every area around it shows (a
        # control taller than its scroll area shows as much as the area
        # holds); the window is the outermost of them.
        outers = program.bus.extents_of(chain)
        clip, inner = None, None
        for depth, outer in enumerate(outers):
            if outer is None:
                continue
            clip = outer if clip is None else clip.intersected(outer)
            if depth < len(outers) - 1:
                inner = clip
        # Above the control, in the same view, its page's tab.
        above = 0
        if clip is not None and not shows_enough(extents, clip):
            above = self.room_for_tab(node, chain, extents)
            # A field at the head of its page shows below the page's tab; one
            # further down the page than half the view shows as it is.
            if above > clip.height // 2:
                above = 0
        if clip is not None and not shows_enough(extents, clip, above):
            if outers[-1] is not None and (inner is None or shows_enough(extents, inner, above)):
                self.report.fail(editor, node, '%s: poza oknem (%s, okno %s)' % (step, extents, outers[-1]),
                                 once='poza oknem')
            else:
                self.report.fail(editor, node, '%s: poza widoczną częścią obszaru przewijanego (%s, widać %s)' % (
                    step, extents, clip), once='poza widoczną częścią')
        elif clip is not None and part is not None:
            try:
                shown = part.extents()
            except GLib.Error:
                shown = None
            if shown is not None and not shown.empty and not shows_enough(shown, clip.intersected(extents)):
                self.report.fail(editor, node, '%s: fokus na komórce %s poza widoczną częścią (%s, widać %s)' % (
                    step, part.describe(), shown, clip), once='komórka poza widokiem')
        self.check_pages_around(editor, node, chain, step)

    def room_for_tab(self, node, chain, extents):
        """How far above the control its page's tab begins, where the tab
        stands above the control (a bar above the pages): the height a view
        gives the tab before the control."""
        program = self.program
        below = node
        for depth, ancestor in enumerate(chain):
            if program.role(ancestor) == 'layered pane':
                bar = self.tab_bar(chain[depth + 1] if depth + 1 < len(chain) else None)
                if bar is not None:
                    pages = ancestor.children()
                    tabs = [t for t in bar.children() if program.role(t) == 'page tab']
                    if below not in pages or pages.index(below) >= len(tabs):
                        return 0
                    tab = tabs[pages.index(below)].extents()
                    if tab.empty or tab.bottom > extents.y:
                        return 0
                    return extents.y - tab.y
            below = ancestor
        return 0

    def check_pages_around(self, editor, node, chain, step):
        """Each tab widget around the stop shows the page the stop is on, that
        page alone, the tab bar on it; the tab of the page in view where Tab
        has just gone into the page."""
        program = self.program
        below = node
        for depth, ancestor in enumerate(chain):
            if program.role(ancestor) == 'layered pane':
                holder = chain[depth + 1] if depth + 1 < len(chain) else None
                bar = self.tab_bar(holder)
                if bar is not None:
                    self.check_tab_widget(editor, ancestor, bar, step, focused_page=below)
                    # Shift+Tab goes into a page at its end, where a tall
                    # page cannot show its tab.
                    entered = self.pages_entered.get(ancestor) != below
                    self.pages_entered[ancestor] = below
                    if entered and step.startswith('Tab'):
                        self.check_tab_in_view(editor, ancestor, bar, below, chain[depth + 1:], step, node)
            below = ancestor

    def tab_bar(self, holder):
        if holder is None:
            return None
        for child in holder.children():
            if self.program.role(child) == 'page tab list':
                return child
        return None

    def check_tab_widget(self, editor, stack, bar, step, focused_page=None):
        pages = stack.children()
        tabs = [t for t in bar.children() if self.program.role(t) == 'page tab']
        titles = [t.name for t in tabs]
        showing = [i for i, page in enumerate(pages) if 'showing' in page.states()]
        current = [i for i, tab in enumerate(tabs) if 'selected' in tab.states()]

        def title(i):
            return '"%s"' % titles[i] if i < len(titles) else 'nr %d' % (i + 1)
        if len(showing) > 1:
            self.report.fail(editor, bar, '%s: strony %s wyświetlają się naraz, jedna na drugiej (%s)' % (
                step, ', '.join(title(i) for i in showing), ', '.join(str(pages[i].extents()) for i in showing)),
                once='naraz %s %s' % (step.split(' ')[0], showing))
        if focused_page is not None and focused_page in pages:
            index = pages.index(focused_page)
            if current and current[0] != index:
                self.report.fail(editor, bar, '%s: fokus na stronie %s, a pasek kart stoi na %s' % (
                    step, title(index), title(current[0])), once='pasek %d %d' % (index, current[0]))
        elif current and showing and current[0] not in showing:
            self.report.fail(editor, bar, '%s: pasek kart stoi na %s, a wyświetla się %s' % (
                step, title(current[0]), ', '.join(title(i) for i in showing)),
                once='stoi %d %s' % (current[0], showing))

    def check_tab_in_view(self, editor, stack, bar, page, chain, step, node):
        """The tab of the page the focus went into shows whole, where the
        view can hold it with the control or the control stands at the head
        of its page."""
        pages = stack.children()
        tabs = [t for t in bar.children() if self.program.role(t) == 'page tab']
        if page not in pages or pages.index(page) >= len(tabs):
            return
        tab = tabs[pages.index(page)]
        extents = tab.extents()
        clip = None
        for ancestor in reversed(chain):
            outer = ancestor.extents()
            clip = outer if clip is None else clip.intersected(outer)
        # Where the view cannot hold the tab and the control together, a
        # control far down its page (more than half the view below the tab:
        # a detail list's search box under its empty list) shows alone.
        stop = node.extents()
        if clip is not None and max(stop.bottom, extents.bottom) - min(stop.y, extents.y) > clip.height \
                and stop.y - extents.y > clip.height // 2:
            return
        if clip is not None and not extents.inside(clip):
            self.report.fail(editor, bar, '%s: fokus wszedł na stronę "%s", a jej karta nie jest cała widoczna '
                             '(%s, widać %s; fokus na %s %s)' % (step, tab.name, extents, clip, node.describe(),
                                                                node.extents()),
                             once='karta %s' % tab.name)

    def tab_widgets(self, editor):
        """(stack, tab bar) of every tab widget of the editor that shows."""
        if self.widgets is None:
            self.widgets = []
            for stack in find_all(editor.root, lambda n: self.program.role(n) == 'layered pane',
                                  skip=lambda n: self.program.role(n) == 'table'):
                bar = self.tab_bar(self.program.parent(stack))
                if bar is not None:
                    self.widgets.append((stack, bar))
        return [(stack, bar) for stack, bar in self.widgets if 'showing' in stack.states()]

    def check_tab_widgets(self, editor, when):
        for stack, bar in self.tab_widgets(editor):
            self.check_tab_widget(editor, stack, bar, when)

    def click_tabs(self, editor):
        """Clicks each tab of every tab widget, as a person looking through
        the pages does; each click shows that page alone."""
        for stack, bar in self.tab_widgets(editor):
            for tab in [t for t in bar.children() if self.program.role(t) == 'page tab']:
                if tab.extents().empty or 'showing' not in tab.states():
                    continue
                self.program.click(tab, settle=0.1)
                question = self.program.question(timeout=0.2)
                if question is not None:
                    self.program.answer(question, 'Tak')
                self.check_tab_widget(editor, stack, bar, 'po kliknięciu karty "%s"' % tab.name)


def shows_enough(extents, clip, above=0):
    """Whether as much of the control shows as the visible part can hold:
    the whole of it, or the whole visible part's width, and its height less
    what its page's tab takes above it (above), where it is wider or taller."""
    seen = extents.intersected(clip)
    return (seen.width >= min(extents.width, clip.width) - 1
            and seen.height >= min(extents.height, clip.height - above) - 1 and not seen.empty)


def _reverse(forward, backward, passed):
    """Whether Shift+Tab went the stops of Tab backwards; from a list Tab
    passes (it has no rows) each round begins where the list's neighbour
    is, so the two are the same ring read from two places."""
    back = list(reversed(backward))
    if back == forward:
        return True
    if not passed or len(back) != len(forward) or not forward:
        return False
    doubled = back + back
    return any(doubled[at:at + len(forward)] == forward for at in range(len(back)))


def _stops(nodes):
    return ', '.join(n.describe() for n in nodes[:80]) + (' …' if len(nodes) > 80 else '')
