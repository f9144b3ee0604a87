"""The program as its user drives it: started on the walk's desktop, the
program user chosen, modules, pages and catalogues opened by their names,
keys pressed and clicks made through the X server (XTEST; text typed by
xdotool), and what it
shows read back from its accessibility tree."""

import os
import subprocess
import time

from gi.repository import GLib

from accessible import Bus, Node, walk
from xinput import Input

# The question every record editor and page asks before edits go.
QUESTION_TITLE = 'Uwaga'


class Failure(Exception):
    """The program did not do what the walk needs to go on (no window, a
    control not found); the walk notes it for the place and goes on."""


class Program:
    def __init__(self, desktop, executable, name='Vestrano', log=None):
        self.desktop = desktop
        self.executable = executable
        self.name = name
        self.process = None
        self.bus = None
        self.application = None
        self.log_path = log or os.path.join(desktop.work, os.path.basename(executable) + '.log')
        self._parents = {}

    # ------------------------------------------------------------------
    # Start and end

    def start(self, arguments=(), log_in=True, window_role='frame'):
        """Starts the program and, for the main program, chooses the program
        user in the start window as a person does (Enter on the chosen user);
        its main window (the first window of the role, of any role for None)."""
        # The accessibility bus first, which the program looks for as it starts.
        if self.bus is None:
            self.bus = Bus()
            self.input = Input(self.desktop.env['DISPLAY'])
        self.log_file = open(self.log_path, 'ab')
        self.process = subprocess.Popen([self.executable] + list(arguments), env=self.desktop.env,
                                        stdout=self.log_file, stderr=subprocess.STDOUT,
                                        cwd=self.desktop.env['HOME'])
        self.application = self._wait(self._find_application, 180, 'the program on the accessibility bus')
        if log_in:
            self.log_in()
        window = self.wait_window(lambda n: window_role is None or n.role == window_role, 120,
                                  'the main window')
        self.focus_window(window)
        if self.desktop.size.maximised:
            self.maximise(window)
        self.bus.settle(0.3)
        return window

    def log_in(self):
        """Clicks "OK" in the start window, the program user it offers
        chosen, until the start window has gone."""
        for _ in range(5):
            chooser = self.wait_window(lambda n: n.role == 'dialog', 120, 'the start window')
            self.click(self.button('OK', chooser), settle=0.5)
            try:
                self.wait_window(lambda n: n.role == 'frame', 20, 'the main window')
                return
            except Failure:
                if not any(w == chooser for w in self.windows()):
                    return

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.process is None:
            return None
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        code = self.process.returncode
        self.process = None
        self.application = None
        self.log_file.close()
        return code

    def log_tail(self, lines=15):
        try:
            with open(self.log_path, 'rb') as log:
                return b''.join(log.readlines()[-lines:]).decode('utf-8', 'replace')
        except OSError:
            return ''

    def _find_application(self):
        for application in self.bus.applications():
            try:
                if (self.name is None or application.name == self.name) \
                        and self._pid(application) == self.process.pid:
                    return application
            except GLib.Error:
                pass
        if self.process.poll() is not None:
            raise Failure('the program ended with %s:\n%s' % (self.process.returncode, self.log_tail()))
        return None

    def _pid(self, application):
        return self.bus.call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                             'GetConnectionUnixProcessID', GLib.Variant('(s)', (application.owner,)))[0]

    def _wait(self, find, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.bus.pump()
            found = find()
            if found:
                return found
            time.sleep(0.05)
        raise Failure('%s did not show within %d s' % (what, timeout))

    # ------------------------------------------------------------------
    # Windows

    def windows(self):
        """The program's top-level windows that show."""
        shown = []
        for child in self.application.children():
            try:
                if 'showing' in child.states() or 'visible' in child.states():
                    shown.append(child)
            except GLib.Error:
                pass
        return shown

    def main_window(self, timeout=30):
        return self.wait_window(lambda n: n.role == 'frame', timeout, 'the main window')

    def wait_window(self, test, timeout=10, what='a window'):
        def find():
            for window in self.windows():
                try:
                    if test(window):
                        return window
                except GLib.Error:
                    pass
            return None
        return self._wait(find, timeout, what)

    def dialogs(self):
        """The windows that show above the main window: message boxes,
        record dialogs, pickers."""
        return [w for w in self.windows() if w.role != 'frame']

    def question(self, timeout=3):
        """The message box titled "Uwaga" that shows, or None."""
        try:
            return self.wait_window(lambda n: n.role in ('dialog', 'alert') and n.name == QUESTION_TITLE,
                                    timeout, 'the question')
        except Failure:
            return None

    def answer(self, question, button):
        """Clicks the button of the message box ("Tak", "Nie")."""
        found = find(question, lambda n: n.role == 'push button' and n.name == button)
        if found is None:
            raise Failure('the question "%s" has no button "%s"' % (self.text_of(question), button))
        self.click(found)
        self.bus.settle(0.1, until=lambda: not found.alive() or 'showing' not in found.states())

    def text_of(self, window):
        """The texts of a message box's labels, one line each."""
        texts = []
        walk(window, lambda n, d: texts.append(n.name) if n.role == 'label' and n.name else None)
        return ' / '.join(texts)

    def close_dialogs(self, answer='Tak'):
        """Closes whatever shows above the main window, as a person who wants
        back to the page does: questions answered, dialogs cancelled with Esc."""
        for _ in range(10):
            dialogs = self.dialogs()
            if not dialogs:
                return
            top = dialogs[-1]
            if top.name == QUESTION_TITLE:
                button = find(top, lambda n: n.role == 'push button' and n.name in (answer, 'OK'))
                if button is not None:
                    self.click(button)
                    self.bus.settle(0.1)
                    continue
            self.focus_window(top)
            self.key('Escape')
            self.bus.settle(0.15)

    def focus_window(self, window):
        """Clicks the window's title bar when it has not the keyboard."""
        if 'active' in window.states():
            return
        self.input.click(*self.title_bar(window))
        self.bus.settle(0.1)

    def maximise(self, window):
        """Double-clicks the window's title bar, as openbox maximises a
        window; waits until it fills the screen."""
        self.input.click(*self.title_bar(window), times=2)
        width = self.input.screen_width() / self.desktop.size.scale
        self.bus.settle(0.3, longest=10, until=lambda: window.extents().width >= width - 10)
        if window.extents().width < width - 10:
            raise Failure('the main window was not maximised: %s' % window.extents())

    # ------------------------------------------------------------------
    # Keys and clicks

    def on_screen(self, x, y):
        """The screen's pixel of a point of the accessibility tree, which
        tells places in the program's own (unscaled) pixels."""
        scale = self.desktop.size.scale
        return int(round(x * scale)), int(round(y * scale))

    def title_bar(self, window):
        """A point of the window manager's title bar above the window."""
        extents = window.extents()
        x, y = self.on_screen(extents.x + extents.width // 2, extents.y)
        return x, max(0, y - 8)

    def xdotool(self, *arguments):
        subprocess.run(['xdotool'] + list(arguments), env=self.desktop.env, check=True)

    def key(self, *keys, settle=0.05, moves_focus=False):
        """Presses keys ("Tab", "shift+Tab", "Insert", "ctrl+Insert") and
        waits for the program's events to end; for a key that moves the
        focus, until the focus has moved (three seconds at most)."""
        self.bus.events.clear()
        before = self.bus.focus
        for key in keys:
            self.input.key(key)
        if moves_focus:
            # The focus event comes first; what the move shows follows it.
            if self.bus.settle(0.0, longest=3.0, until=lambda: self.bus.focus != before):
                settle = min(settle, 0.03)
        self.bus.settle(settle)

    def type(self, text, settle=0.1):
        self.bus.events.clear()
        self.xdotool('type', '--delay', '30', text)
        self.bus.settle(settle)

    def click(self, node, settle=0.1, button='1', at=None):
        """Clicks the middle of the control (or the point `at`)."""
        extents = node.extents()
        if extents.empty and at is None:
            raise Failure('%s cannot be clicked: it has no place on the screen' % node.describe())
        x, y = self.on_screen(*(at or extents.centre()))
        self.bus.events.clear()
        self.input.click(x, y, int(button))
        self.bus.settle(settle)

    def focused(self):
        """The control that has the keyboard focus, as the last focus event
        told; None when none has."""
        if self.bus.focus is None:
            return None
        node = Node(self.bus, *self.bus.focus)
        try:
            if 'focused' in node.states():
                return node
        except GLib.Error:
            return None
        return None

    def parent(self, node):
        """The node's parent, which stays as long as the node lives."""
        key = (node.owner, node.path)
        if key not in self._parents:
            self._parents[key] = node.parent
        return self._parents[key]

    def ancestors(self, node):
        """The node's parents up to the window, nearest first."""
        found, parent = [], self.parent(node)
        while parent is not None and len(found) < 200:
            if self.role(parent) == 'application':
                break
            found.append(parent)
            parent = self.parent(parent)
        return found

    def role(self, node):
        """The role of a node (asked of the program once)."""
        return node.role

    # ------------------------------------------------------------------
    # Modules, pages and catalogues

    def menu_bar(self):
        window = self.main_window()
        bar = find(window, lambda n: n.role == 'menu bar', depth=2)
        if bar is None:
            raise Failure('the main window has no menu bar')
        return bar

    def menu(self, title):
        for item in self.menu_bar().children():
            if item.name == title:
                return item
        raise Failure('the menu bar has no menu "%s"' % title)

    def open_menu(self, title):
        """Clicks the menu's title; its entries as they show."""
        menu = self.menu(title)
        self.click(menu, settle=0.15)
        popup = [c for c in menu.children() if c.role == 'popup menu']
        if not popup:
            raise Failure('the menu "%s" has no entries' % title)
        self.bus.settle(0.1, until=lambda: 'showing' in popup[0].states())
        return [c for c in popup[0].children() if c.role in ('menu item', 'check menu item', 'radio menu item')]

    def choose_menu_entry(self, title, entry):
        """Opens the menu of the menu bar and clicks its entry."""
        for item in self.open_menu(title):
            if item.name == entry:
                self.click(item, settle=0.3)
                return
        self.key('Escape')
        raise Failure('the menu "%s" has no entry "%s"' % (title, entry))

    def button(self, name, under=None):
        """The push button of the name that shows (in the main window, or
        under the node given)."""
        found = find(under or self.main_window(), lambda n: n.role == 'push button' and n.name == name
                     and 'showing' in n.states(), skip=lambda n: n.role == 'table')
        if found is None:
            raise Failure('no button "%s" shows' % name)
        return found

    def press_button(self, name, under=None):
        """Clicks the push button of the name."""
        self.click(self.button(name, under), settle=0.2)

    def modules(self):
        """The modules the menu "Moduły" offers, in its order."""
        entries = [item.name for item in self.open_menu('Moduły')]
        self.key('Escape')
        self.key('Escape')
        return entries

    def open_module(self, name):
        """Chooses the module in the menu "Moduły"; the module shown has its
        entry ticked there, and a click that did not open it (the menu still
        coming up under the pointer) is made again."""
        ticked = []
        for attempt in range(3):
            item = next((i for i in self.open_menu('Moduły') if i.name == name), None)
            if item is None:
                self.key('Escape')
                raise Failure('the menu "Moduły" has no module "%s"' % name)
            self.click(item, settle=0.3)
            self.bus.settle(0.3, longest=30)
            ticked = [i.name for i in self.open_menu('Moduły') if 'checked' in i.states()]
            self.key('Escape')
            self.bus.settle(0.1)
            if not ticked or name in ticked:
                return
        raise Failure('the module "%s" does not open from the menu "Moduły" (ticked: %s)' % (name, ', '.join(ticked)))

    def item_list(self):
        """The main window's item list: the pages of the module."""
        window = self.main_window()
        # The list beside the page in the window's splitter.
        splitter = find(window, lambda n: n.role == 'split pane', depth=3)
        found = [c for c in splitter.children() if c.role == 'list'] if splitter else []
        if not found:
            raise Failure('the main window shows no item list')
        return found[0]

    def pages(self):
        return [item.name for item in self.item_list().children() if item.role == 'list item']

    def open_page(self, title, discard=True):
        """Clicks the page's entry in the item list; a question about unsaved
        edits is answered "Tak" (or "Nie")."""
        for item in self.item_list().children():
            if item.name == title:
                self.click(item, settle=0.2)
                question = self.question(timeout=0.5)
                if question is not None:
                    self.answer(question, 'Tak' if discard else 'Nie')
                self.bus.settle(0.3, longest=30)
                return self.page()
        raise Failure('the item list has no page "%s"' % title)

    def page(self):
        """The page beside the item list."""
        items = self.item_list()
        splitter = items.parent
        for child in splitter.children():
            if child != items and child.role in ('filler', 'panel') and 'showing' in child.states():
                return child
        raise Failure('the main window shows no page')

    def catalogue_box(self, page=None):
        """The combo box a page of catalogues chooses its catalogue with, or
        None on another page."""
        page = page or self.page()
        for child in page.children():
            if child.role == 'combo box':
                return child
            if child.role in ('filler', 'panel'):
                for grandchild in child.children():
                    if grandchild.role == 'combo box':
                        return grandchild
        return None

    def catalogues(self, box):
        entries = [c for c in box.children() if c.role == 'list']
        return [item.name for item in entries[0].children()] if entries else []

    def choose_catalogue(self, box, name):
        """Opens the combo box with a click and clicks the catalogue."""
        self.click(box, settle=0.2)
        entries = [c for c in box.children() if c.role == 'list']
        for item in entries[0].children() if entries else []:
            if item.name == name:
                self.bus.settle(0.1, until=lambda: 'showing' in item.states() and not item.extents().empty)
                # A long list scrolls: the entry is reached by its first letters.
                if not item.extents().inside(entries[0].extents()):
                    self.key('Escape')
                    self.click(box, settle=0.1)
                    self.key('Escape')
                    self._choose_by_keys(box, name)
                else:
                    self.click(item, settle=0.3)
                question = self.question(timeout=0.5)
                if question is not None:
                    self.answer(question, 'Tak')
                self.bus.settle(0.3, longest=30)
                if box.name != name:
                    raise Failure('the catalogue "%s" could not be chosen (the box shows "%s")' % (name, box.name))
                return
        self.key('Escape')
        raise Failure('the catalogues have no "%s"' % name)

    def _choose_by_keys(self, box, name):
        """Home, then Down until the box shows the name."""
        self.key('Home')
        for _ in range(len(self.catalogues(box)) + 1):
            if box.name == name:
                return
            self.key('Down', settle=0.15)

    # ------------------------------------------------------------------
    # Lists

    def cells(self, table, rows=None):
        """The texts of a list's rows (those given, or every row it holds):
        one list of column texts a row."""
        count = table.row_count() if rows is None else None
        wanted = range(count) if rows is None else rows
        columns = table.column_count()
        return [[table.cell(row, column).name for column in range(columns)] for row in wanted]

    def current_row(self, table):
        """The list's selected row, or None (several: the first)."""
        rows = table.selected_rows()
        return rows[0] if rows else None

    def wait_for_note(self, text, timeout=30, under=None):
        """Waits until a label with the text (or text starting so) shows
        under the node (the main window); the label."""
        root = under or self.main_window()

        def find_note():
            return find(root, lambda n: n.role == 'label' and n.name.startswith(text)
                        and 'showing' in n.states())
        return self._wait(find_note, timeout, 'the note "%s"' % text)


def find(root, test, depth=None, skip=None):
    """The first node under the root (itself included) for which test holds,
    depth first; None when none does."""
    stack = [(root, 0)]
    while stack:
        node, level = stack.pop()
        try:
            if test(node):
                return node
            if (depth is not None and level >= depth) or (skip is not None and level > 0 and skip(node)):
                continue
            children = node.children()
        except GLib.Error:
            continue
        stack.extend((child, level + 1) for child in reversed(children))
    return None


def find_all(root, test, skip=None):
    """Every node under the root for which test holds, in tree order."""
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            if test(node):
                found.append(node)
            if skip is not None and node != root and skip(node):
                continue
            children = node.children()
        except GLib.Error:
            continue
        stack.extend(reversed(children))
    return found
