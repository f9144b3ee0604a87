"""What a screen reader hears, over the accessibility tree of every page,
catalogue, record dialog and of the backup program's window: no control
the keyboard reaches without a name (an icon button named by what it does,
a field by its own label); no two controls of one form with the same name
unless they stand in groups of different names, which say which; no raw
markup in a name; no hidden list column in the tree."""

from gi.repository import GLib

from program import Failure, Program, find_all
from records import choose_row
from report import MARKUP, plural
from walk import Walk

# Controls a name is asked of; a list's cells and entries are named by what
# they hold, menus by their entries.
NAMED_ROLES = {'push button', 'toggle button', 'check box', 'radio button', 'text', 'password text',
               'combo box', 'spin button', 'slider', 'table', 'list', 'tree', 'tree table', 'page tab list',
               'date editor', 'entry', 'editbar', 'scroll pane'}
GROUP_ROLES = {'panel', 'dialog'}


class NameWalk(Walk):
    name = 'names'

    def walk_page(self, place, page):
        self.check_tree(place, page)

    def walk(self, editor):
        """The record dialogs of the editor's detail lists."""
        self.report.count('editors')
        choose_row(self.program, editor, 0)
        self.each_record_dialog(editor, self.check_tree)

    def walk_backup(self, executable):
        """The backup program's window, started on the same installation."""
        backup = Program(self.program.desktop, executable, name=None)
        try:
            backup.start(log_in=False, window_role=None)
            for window in backup.windows():
                self.check_tree('Kopie zapasowe: okno "%s"' % window.name, window)
        except (Failure, GLib.Error) as error:
            self.report.fail('Kopie zapasowe', None, 'program nie dał się obejrzeć: %s' % error)
        finally:
            backup.stop()

    def check_tree(self, where, root):
        program = self.program
        nodes = []

        def visit(node):
            try:
                role = program.role(node)
                if role == 'table':
                    self.check_columns(where, node)
                nodes.append((node, role))
            except GLib.Error:
                pass
            return False
        find_all(root, visit, skip=lambda n: program.role(n) in ('table', 'tree table', 'list', 'popup menu'))
        named, unnamed = [], []
        for node, role in nodes:
            try:
                states = node.states()
                name = node.name
            except GLib.Error:
                continue
            if MARKUP.search(name or ''):
                self.report.fail(where, node, 'nazwa z surowymi znacznikami: "%s"' % name)
            if 'focusable' not in states or role not in NAMED_ROLES:
                continue
            # A combo box's own list of entries is the combo box's.
            if role == 'list' and program.role(program.parent(node)) == 'combo box':
                continue
            self.report.count('controls')
            if not name.strip():
                unnamed.append(node)
                continue
            named.append((node, role, name.strip()))
        self.check_unnamed(where, unnamed)
        self.check_same_names(where, [c for c in named if 'showing' in c[0].states()])
        # The pages of each tab widget, shown in turn as the user shows them.
        for stack in find_all(root, lambda n: program.role(n) == 'layered pane',
                              skip=lambda n: program.role(n) in ('table', 'tree table', 'list')):
            holder = program.parent(stack)
            bars = [c for c in holder.children() if program.role(c) == 'page tab list'] if holder else []
            if not bars or 'showing' not in stack.states():
                continue
            for tab in [t for t in bars[0].children() if program.role(t) == 'page tab']:
                if 'selected' in tab.states() or 'showing' not in tab.states() or tab.extents().empty:
                    continue
                program.click(tab, settle=0.1)
                self.check_unnamed(where, unnamed)
                self.check_same_names(where, [c for c in named if 'showing' in c[0].states()])

    def check_unnamed(self, where, unnamed):
        """The controls without a name that show now, once each: the
        program names a control as it shows, as a screen reader meets it."""
        for node in [n for n in unnamed if 'showing' in n.states()]:
            unnamed.remove(node)
            if node.name.strip():
                continue
            parent = self.program.parent(node)
            self.report.fail(where, node, 'kontrolka bez nazwy (%s, w %s)' % (
                node.extents(), parent.describe() if parent is not None else 'oknie'))

    def check_same_names(self, where, named):
        """Two controls of one role shown together, named alike, stand in
        groups named apart; a fault found is told once."""
        by_name = {}
        for node, role, name in named:
            if role in ('radio button',):
                continue
            by_name.setdefault((name, role), []).append(node)
        for (name, role), nodes in by_name.items():
            if len(nodes) < 2:
                continue
            groups = {}
            for node in nodes:
                groups.setdefault(self.group_of(node), []).append(node)
            for group, alike in groups.items():
                if len(alike) > 1:
                    self.report.fail(where, 'kontrolki %s "%s"' % (role, name), '%s o tej samej nazwie%s: %s' % (
                        plural(len(alike), 'kontrolka', 'kontrolki', 'kontrolek'),
                        ' w grupie "%s"' % group if group else '',
                        ', '.join(str(n.extents()) for n in alike)),
                        once=tuple(sorted(n.path for n in alike)))

    def group_of(self, node):
        """The name of the nearest named group around the control: a group
        box, a dialog, or the page of a tab widget (its tab's title)."""
        program = self.program
        below = node
        for ancestor in program.ancestors(node):
            role = program.role(ancestor)
            if role in GROUP_ROLES and ancestor.name:
                return ancestor.name
            if role == 'page tab list':
                return ancestor.name
            if role == 'layered pane':
                holder = program.parent(ancestor)
                bars = [c for c in holder.children() if program.role(c) == 'page tab list'] if holder else []
                if bars:
                    pages = ancestor.children()
                    tabs = [t for t in bars[0].children() if program.role(t) == 'page tab']
                    if below in pages and pages.index(below) < len(tabs):
                        return tabs[pages.index(below)].name
            below = ancestor
        return None

    def check_columns(self, where, table):
        """Every column the tree tells of a list shows in it."""
        self.report.count('lists')
        if table.shown_extents() is None:
            return
        try:
            children = table.children()
        except GLib.Error:
            return
        hidden = []
        for child in children:
            if self.program.role(child) != 'table column header':
                continue
            if child.shown_extents() is None:
                hidden.append(child.name)
        if hidden:
            self.report.fail(where, 'lista z kolumnami %s' % ', '.join(
                '"%s"' % c.name for c in children if self.program.role(c) == 'table column header' and c.name
                not in hidden)[:200], 'ukryte kolumny widoczne dla czytnika ekranu: %s' % ', '.join(
                    '"%s"' % h for h in hidden))
