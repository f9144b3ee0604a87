"""What a walk found: its failures, each naming the editor and the control,
and the counts of what it went over."""

import re
import sys

from gi.repository import GLib


class Report:
    def __init__(self, walk, size, out=sys.stdout):
        self.walk, self.size, self.out = walk, size, out
        self.failures = []
        self.counts = {}
        self.told = set()

    def fail(self, where, control, text, once=None):
        """A failure at an editor (or place), at a control (a node, a text or
        None). A failure of the same key `once` at the same editor and
        control is told once: the steps of a round that all see one fault."""
        if control is not None and not isinstance(control, str):
            control = name_of(control)
        if once is not None:
            key = (str(where), control, once)
            if key in self.told:
                return
            self.told.add(key)
        line = '%s: %s%s' % (where, '%s: ' % control if control else '', text)
        self.failures.append(line)
        print('FAIL [%s %s] %s' % (self.walk, self.size, line), file=self.out, flush=True)

    def note(self, text):
        print('     [%s %s] %s' % (self.walk, self.size, text), file=self.out, flush=True)

    def count(self, what, amount=1):
        self.counts[what] = self.counts.get(what, 0) + amount

    def summary(self):
        counted = ', '.join('%s %d' % (what, amount) for what, amount in sorted(self.counts.items()))
        return '%s at %s: %d failures (%s)' % (self.walk, self.size, len(self.failures), counted)


def name_of(node):
    """A control as a failure names it: role and name (or its tool tip where
    it has no name) and the group it stands in."""
    try:
        text = node.describe()
        group = None
        parent = node.parent
        for _ in range(6):
            if parent is None:
                break
            if parent.role in ('panel', 'page tab', 'dialog') and parent.name:
                group = parent.name
                break
            parent = parent.parent
        if group and group != node.name:
            text += ' w grupie "%s"' % group
        return text
    except GLib.Error:
        return '(obiekt, którego już nie ma)'


MARKUP = re.compile(r'</?[a-zA-Z][a-zA-Z0-9]*(\s[^<>]*)?/?>|&(amp|lt|gt|nbsp|quot);')


def plural(count, one, few, many):
    """The Polish form of a noun after a number: 1 wiersz, 2 wiersze, 5 wierszy."""
    if count == 1:
        return '%d %s' % (count, one)
    if count % 10 in (2, 3, 4) and count % 100 not in (12, 13, 14):
        return '%d %s' % (count, few)
    return '%d %s' % (count, many)
