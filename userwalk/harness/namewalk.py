"""What a screen reader hears, over the accessibility tree of every page,
catalogue, record dialog and of the backup program's window: no control
the keyboard reaches without a name (an icon button named by what it does,
a field by its own label); no two controls of one form with the same name
unless they stand in groups of different names, which say which; no raw
markup in a name; no hidden list column in the tree."""

from gi.repository import GLib

from program import Failure, Program, find_all
from report import MARKUP

# Controls a name is asked of; a list's cells and entries are named by what
# they hold, menus by their entries.
NAMED_ROLES = {'push button', 'toggle button', 'check box', 'radio button', 'text', 'password text',
               'combo box', 'spin button', 'slider', 'table', 'list', 'tree', 'tree table', 'page tab list',
               'date editor', 'entry', 'editbar', 'scroll pane'}
GROUP_ROLES = {'panel', 'page tab', 'dialog', 'frame'}


class NameWalk:
    name = 'names'

    def __init__(self, program, report):
        self.program, self.report = program, report

    def walk_page(self, place, page):
        self.check_tree(place, page)

    def walk(self, editor):
        """The record dialogs of the editor's detail lists, each opened with
        "Modyfikuj" on its first row (or "Dodaj" on an empty list)."""
        self.report.count('editors')
        from records import choose_row, drop_new_record, visible_cell
        program = self.program
        choose_row(program, editor, 0)
        for table, buttons in editor.detail_lists():
            try:
                label = 'okno listy %s' % (table.name or 'w grupie "%s"' % (table.parent.name or '?'))
                windows = program.windows()
                if table.row_count() > 0 and 'Modyfikuj' in buttons and visible_cell(table, 0) is not None:
                    program.click(visible_cell(table, 0), settle=0.1)
                    button = buttons['Modyfikuj']
                elif 'Dodaj' in buttons:
                    button = buttons['Dodaj']
                else:
                    continue
                if 'showing' not in button.states() or 'enabled' not in button.states():
                    continue
                program.click(button, settle=0.3)
                opened = [w for w in program.windows() if w not in windows]
                if not opened:
                    continue
                self.report.count('record dialogs')
                self.check_tree('%s: %s "%s"' % (editor, label, opened[-1].name), opened[-1])
            except (Failure, GLib.Error) as error:
                self.report.fail(editor, None, 'okno listy nie dało się obejrzeć: %s' % error)
            finally:
                program.close_dialogs(answer='Tak')
        if program.dialogs():
            drop_new_record(program)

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
        named = []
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
            self.report.count('controls')
            if not name.strip():
                self.report.fail(where, node, 'kontrolka bez nazwy')
                continue
            named.append((node, role, name.strip()))
        self.check_same_names(where, named)

    def check_same_names(self, where, named):
        """Two controls of one form named alike stand in groups named apart."""
        by_name = {}
        for node, role, name in named:
            if role in ('radio button',):
                continue
            by_name.setdefault(name, []).append(node)
        for name, nodes in by_name.items():
            if len(nodes) < 2:
                continue
            groups = {}
            for node in nodes:
                groups.setdefault(self.group_of(node), []).append(node)
            for group, alike in groups.items():
                if len(alike) > 1:
                    self.report.fail(where, 'kontrolki "%s"' % name, '%d kontrolek o tej samej nazwie%s: %s' % (
                        len(alike), ' w grupie "%s"' % group if group else '',
                        ', '.join('%s %s' % (self.program.role(n), n.extents()) for n in alike)))

    def group_of(self, node):
        """The name of the nearest named group around the control."""
        for ancestor in self.program.ancestors(node):
            if self.program.role(ancestor) in GROUP_ROLES and ancestor.name:
                return ancestor.name
        return None

    def check_columns(self, where, table):
        """Every column the tree tells of a list shows in it."""
        self.report.count('lists')
        try:
            if 'showing' not in table.states():
                return
            children = table.children()
        except GLib.Error:
            return
        hidden = []
        for child in children:
            if self.program.role(child) != 'table column header':
                continue
            try:
                shown = not child.extents().empty
            except GLib.Error:
                shown = False
            if not shown:
                hidden.append(child.name)
        if hidden:
            self.report.fail(where, 'lista z kolumnami %s' % ', '.join(
                '"%s"' % c.name for c in children if self.program.role(c) == 'table column header' and c.name
                not in hidden)[:200], 'ukryte kolumny widoczne dla czytnika ekranu: %s' % ', '.join(
                    '"%s"' % h for h in hidden))
