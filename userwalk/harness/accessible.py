"""What a screen reader reads of the program: its accessibility tree on the
accessibility bus, asked over D-Bus directly (one call a question, no cache
that could hold a state the program has left), and the events it sends."""

import os
import subprocess
import time

import gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, Gio, GLib  # noqa: E402

ACCESSIBLE = 'org.a11y.atspi.Accessible'
COMPONENT = 'org.a11y.atspi.Component'
ACTION = 'org.a11y.atspi.Action'
TEXT = 'org.a11y.atspi.Text'
TABLE = 'org.a11y.atspi.Table'
VALUE = 'org.a11y.atspi.Value'
PROPERTIES = 'org.freedesktop.DBus.Properties'
ROOT = '/org/a11y/atspi/accessible/root'

# The registry of the accessibility bus, which its launcher starts.
REGISTRY = '/usr/libexec/at-spi2-registryd'

# Screen coordinates of an extents' question.
SCREEN = 0

_STATE_NAMES = {}
for _value in range(64):
    try:
        _STATE_NAMES[_value] = Atspi.StateType(_value).value_nick.replace('-', ' ')
    except ValueError:
        pass


# The roles of the objects asked, by bus name and path.
_ROLES = {}


class Extents:
    """A rectangle on the screen, in the screen's pixels."""

    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def empty(self):
        return self.width <= 0 or self.height <= 0

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def inside(self, other, slack=0):
        """Whether the whole rectangle lies within the other."""
        return (self.x >= other.x - slack and self.y >= other.y - slack
                and self.right <= other.right + slack and self.bottom <= other.bottom + slack)

    def intersected(self, other):
        x, y = max(self.x, other.x), max(self.y, other.y)
        right, bottom = min(self.right, other.right), min(self.bottom, other.bottom)
        return Extents(x, y, max(0, right - x), max(0, bottom - y))

    def same(self, other):
        return (self.x, self.y, self.width, self.height) == (other.x, other.y, other.width, other.height)

    def __repr__(self):
        return '[%d,%d %dx%d]' % (self.x, self.y, self.width, self.height)


class Bus:
    """The accessibility bus of the session, the program's name on it and
    the events the program sends."""

    def __init__(self, timeout=180):
        """Starts the accessibility bus and its registry (the session bus
        starts them when asked) and waits until the registry is there: a
        loaded machine may take a while, and a registry that could not
        register in time is started again here."""
        self.registry = None
        begun = time.monotonic()
        deadline = begun + timeout
        while True:
            try:
                self._connect()
                break
            except GLib.Error:
                if time.monotonic() > deadline:
                    raise
                time.sleep(1)
        started = time.monotonic()
        while not self._registry_there():
            if time.monotonic() > deadline:
                raise RuntimeError('the accessibility registry did not start')
            if self.registry is None and time.monotonic() - started > 30:
                self.registry = subprocess.Popen([REGISTRY], env=dict(os.environ, AT_SPI_BUS_ADDRESS=self.address),
                                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(0.5)
        self._listen()
        self.ready_in = time.monotonic() - begun

    def _connect(self):
        launcher = Gio.DBusProxy.new_for_bus_sync(
            Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE, None,
            'org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus', None)
        self.address = launcher.call_sync('GetAddress', None, Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        self.connection = Gio.DBusConnection.new_for_address_sync(
            self.address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

    def _registry_there(self):
        """Whether the registry runs; the accessibility bus starts it when
        asked for it."""
        try:
            self.call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'StartServiceByName',
                      GLib.Variant('(su)', ('org.a11y.atspi.Registry', 0)), timeout=30000)
        except GLib.Error:
            pass
        return self.call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'NameHasOwner',
                         GLib.Variant('(s)', ('org.a11y.atspi.Registry',)))[0]

    def _listen(self):
        self.context = GLib.MainContext.default()
        self.events = []
        self.focus = None
        self.last_event = time.monotonic()
        for interface in ('org.a11y.atspi.Event.Object', 'org.a11y.atspi.Event.Focus',
                          'org.a11y.atspi.Event.Window'):
            self.connection.signal_subscribe(None, interface, None, None, None,
                                             Gio.DBusSignalFlags.NONE, self._event)
        # The program sends only the events someone listens to.
        # Showing and hiding tell the walk that the program is still busy.
        for event in ('object:state-changed:focused', 'object:state-changed:showing',
                      'focus:', 'window:activate'):
            self.call('org.a11y.atspi.Registry', '/org/a11y/atspi/registry',
                      'org.a11y.atspi.Registry', 'RegisterEvent', GLib.Variant('(s)', (event,)))

    def _event(self, connection, sender, path, interface, member, parameters):
        self.last_event = time.monotonic()
        detail, one, _two = parameters.unpack()[:3]
        self.events.append((sender, path, member, detail, one))
        if (member == 'StateChanged' and detail == 'focused' and one == 1) or member == 'Focus':
            self.focus = (sender, path)
        elif member == 'StateChanged' and detail == 'focused' and one == 0 and self.focus == (sender, path):
            self.focus = None

    def call(self, bus, path, interface, method, arguments=None, timeout=20000):
        return self.connection.call_sync(bus, path, interface, method, arguments, None,
                                         Gio.DBusCallFlags.NONE, timeout, None).unpack()

    def call_many(self, calls, timeout=20000):
        """Asks several questions at once, without waiting for each answer
        before the next question: the answers in the order asked (a GLib
        error in the place of a failed one)."""
        answers = [None] * len(calls)
        pending = [len(calls)]

        def answered(connection, result, index):
            try:
                answers[index] = connection.call_finish(result).unpack()
            except GLib.Error as error:
                answers[index] = error
            pending[0] -= 1
        for index, (bus, path, interface, method, arguments) in enumerate(calls):
            self.connection.call(bus, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE, timeout,
                                 None, answered, index)
        while pending[0] > 0:
            self.context.iteration(True)
        return answers

    def extents_of(self, nodes):
        """The screen extents of each node, asked at once; None for a node
        that has none."""
        answers = self.call_many([(n.owner, n.path, COMPONENT, 'GetExtents', GLib.Variant('(u)', (SCREEN,)))
                                  for n in nodes])
        return [None if isinstance(a, GLib.Error) else Extents(*a[0]) for a in answers]

    def pump(self):
        while self.context.iteration(False):
            pass

    def settle(self, quiet=0.08, longest=5.0, until=None):
        """Takes the program's events until none came for `quiet` seconds
        since the call (and `until`, when given, holds), at most `longest`
        seconds."""
        start = time.monotonic()
        while True:
            self.pump()
            now = time.monotonic()
            if now - start > longest:
                return False
            if now - max(self.last_event, start) >= quiet and (until is None or until()):
                return True
            time.sleep(0.005)

    def applications(self):
        children = self.call('org.a11y.atspi.Registry', ROOT, ACCESSIBLE, 'GetChildren')[0]
        return [Node(self, bus, path) for bus, path in children]


class Node:
    """One object of the tree: a window, a control, a list cell."""

    def __init__(self, bus, owner, path):
        self.bus, self.owner, self.path = bus, owner, path

    def __eq__(self, other):
        return isinstance(other, Node) and (self.owner, self.path) == (other.owner, other.path)

    def __hash__(self):
        return hash((self.owner, self.path))

    def _call(self, interface, method, arguments=None):
        return self.bus.call(self.owner, self.path, interface, method, arguments)

    def _property(self, interface, name):
        return self._call(PROPERTIES, 'Get', GLib.Variant('(ss)', (interface, name)))[0]

    def alive(self):
        try:
            self._call(ACCESSIBLE, 'GetRole')
            return True
        except GLib.Error:
            return False

    @property
    def name(self):
        return self._property(ACCESSIBLE, 'Name')

    @property
    def description(self):
        return self._property(ACCESSIBLE, 'Description')

    @property
    def role(self):
        """The role, which never changes for an object: asked once."""
        key = (self.owner, self.path)
        if key not in _ROLES:
            _ROLES[key] = Atspi.role_get_name(Atspi.Role(self._call(ACCESSIBLE, 'GetRole')[0]))
        return _ROLES[key]

    def states(self):
        words = self._call(ACCESSIBLE, 'GetState')[0]
        bits = words[0] | (words[1] << 32)
        return {name for value, name in _STATE_NAMES.items() if bits & (1 << value)}

    def interfaces(self):
        return set(self._call(ACCESSIBLE, 'GetInterfaces')[0])

    def attributes(self):
        return dict(self._call(ACCESSIBLE, 'GetAttributes')[0])

    @property
    def parent(self):
        owner, path = self._property(ACCESSIBLE, 'Parent')
        if path in ('/org/a11y/atspi/null', ROOT) or not path:
            return None
        return Node(self.bus, owner, path)

    def children(self):
        return [Node(self.bus, owner, path) for owner, path in self._call(ACCESSIBLE, 'GetChildren')[0]]

    def index_in_parent(self):
        return self._call(ACCESSIBLE, 'GetIndexInParent')[0]

    def ancestors(self):
        """The parents up to the application, nearest first."""
        found, node = [], self.parent
        while node is not None and len(found) < 200:
            found.append(node)
            node = node.parent
        return found

    def extents(self):
        return Extents(*self._call(COMPONENT, 'GetExtents', GLib.Variant('(u)', (SCREEN,)))[0])

    def shown_extents(self):
        """The extents of the object where it shows, else None (an object
        gone counts as not shown)."""
        try:
            if 'showing' not in self.states():
                return None
            extents = self.extents()
        except GLib.Error:
            return None
        return None if extents.empty else extents

    def actions(self):
        return [action[0] for action in self._call(ACTION, 'GetActions')[0]]

    def do(self, action):
        names = self.actions()
        return self._call(ACTION, 'DoAction', GLib.Variant('(i)', (names.index(action),)))[0]

    def text(self):
        return self._call(TEXT, 'GetText', GLib.Variant('(ii)', (0, -1)))[0]

    def text_extents(self, start, end):
        """The screen extents of the characters start to end of a text."""
        return Extents(*self._call(TEXT, 'GetRangeExtents', GLib.Variant('(iiu)', (start, end, SCREEN))))

    def value(self):
        return self._property(VALUE, 'CurrentValue')

    # A list (a table of rows and columns).
    def row_count(self):
        return self._property(TABLE, 'NRows')

    def column_count(self):
        return self._property(TABLE, 'NColumns')

    def cell(self, row, column):
        owner, path = self._call(TABLE, 'GetAccessibleAt', GLib.Variant('(ii)', (row, column)))[0]
        return Node(self.bus, owner, path)

    def selected_rows(self):
        return list(self._call(TABLE, 'GetSelectedRows')[0])

    def column_header(self, column):
        owner, path = self._call(TABLE, 'GetColumnHeader', GLib.Variant('(i)', (column,)))[0]
        return Node(self.bus, owner, path)

    def describe(self):
        """The control as a failure message names it: its role and name,
        or its description where it has no name."""
        try:
            name = self.name or ('(bez nazwy%s)' % (', opis "%s"' % self.description if self.description else ''))
            return '%s "%s"' % (self.role, name) if not name.startswith('(') else '%s %s' % (self.role, name)
        except GLib.Error:
            return '(obiekt, którego już nie ma)'

    def __repr__(self):
        return 'Node(%s)' % self.path.rsplit('/', 1)[-1]


def walk(node, visit, depth=0, skip=None):
    """Visits the node and its descendants, depth first; a node for which
    skip holds is visited but not gone into."""
    visit(node, depth)
    if skip is not None and skip(node):
        return
    try:
        children = node.children()
    except GLib.Error:
        return
    for child in children:
        walk(child, visit, depth + 1, skip)
