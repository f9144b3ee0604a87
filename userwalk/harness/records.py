"""What the record walks do on an editor, as its user does: choose a row of
the list with a click, add a record in each way the editor offers, type,
press Esc and answer the question; and what they read back: the list's
current row and whether it shows, the rows it holds, the field that has the
focus and what it holds, whether the form is enabled and "Zapisz zmiany"
marks unsaved edits."""

from gi.repository import GLib

from program import find_all

# What the walks type: a letter no fixture value starts with.
TYPED = 'q'


class ListState:
    """A list as the user sees it at one moment: how many rows it holds, its
    current row and that row's texts."""

    def __init__(self, program, table):
        self.rows = table.row_count()
        self.current = program.current_row(table)
        self.texts = row_texts(table, self.current) if self.current is not None else None

    def __repr__(self):
        return 'rows %d, current %s %s' % (self.rows, self.current, self.texts)


def row_texts(table, row):
    try:
        return [table.cell(row, column).name for column in range(table.column_count())]
    except GLib.Error:
        return None


def shown_texts(texts):
    return ' | '.join(t for t in texts or [] if t) or '(pusty wiersz)'


def visible_cell(table, row):
    """The first cell of the row that shows, or None."""
    for column in range(table.column_count()):
        try:
            cell = table.cell(row, column)
            if 'showing' in cell.states() and not cell.extents().empty:
                return cell
        except GLib.Error:
            return None
    return None


def row_in_view(table, row):
    """Whether the row shows whole inside the list."""
    cell = visible_cell(table, row)
    return cell is not None and cell.extents().inside(table.extents())


def choose_row(program, editor, row=1):
    """Clicks a cell of the row (the first where the list holds fewer); the
    row then chosen, or None for an empty list."""
    table = editor.table
    count = table.row_count()
    if count == 0:
        return None
    row = min(row, count - 1)
    cell = visible_cell(table, row)
    if cell is None:
        return None
    program.click(cell, settle=0.15)
    question = program.question(timeout=0.3)
    if question is not None:
        program.answer(question, 'Tak')
    program.bus.settle(0.1, longest=10)
    return program.current_row(table)


def unsaved(editor):
    """Whether "Zapisz zmiany" marks unsaved edits (it is enabled then)."""
    return 'enabled' in editor.save.states()


def first_field(editor):
    """The form's first control that takes input, in the order of the page:
    the top left one on the first page."""
    fields = find_all(editor.fields(), lambda n: 'focusable' in n.states() and 'showing' in n.states()
                      and n.role not in ('push button', 'page tab list', 'page tab', 'filler', 'scroll bar',
                                         'table', 'label'),
                      skip=lambda n: n.role in ('table', 'combo box', 'text', 'spin button'))
    if not fields:
        return None
    return min(fields, key=lambda n: (n.extents().y, n.extents().x))


def form_enabled(editor):
    """Whether the form's fields are enabled (its first field is)."""
    field = first_field(editor)
    return field is None or 'enabled' in field.states() or 'sensitive' in field.states()


def typed_landed(program, before_windows):
    """Where the typed letter went: the control holding it (the focused
    text field, or a search box of a window the typing opened), or None."""
    focused = program.focused()
    candidates = [focused] if focused is not None else []
    for window in program.windows():
        if window not in before_windows:
            candidates.extend(find_all(window, lambda n: n.role in ('text', 'combo box', 'spin button')
                                       and 'focused' in n.states()))
    for node in candidates:
        try:
            if 'org.a11y.atspi.Text' in node.interfaces() and TYPED in node.text().lower():
                return node
            if TYPED in (node.name or '').lower() and node.role == 'combo box':
                return node
        except GLib.Error:
            continue
    return None


def blank_rows(table):
    """The rows of the list whose every cell is empty."""
    blank = []
    for row in range(min(table.row_count(), 300)):
        texts = row_texts(table, row)
        if texts is not None and not any(t.strip() for t in texts):
            blank.append(row)
    return blank


def drop_new_record(program):
    """Esc until no dialog shows and the editor asks no more, answering
    "Tak": what the walk added goes."""
    for _ in range(4):
        program.key('Escape', settle=0.1)
        question = program.question(timeout=0.4)
        if question is not None:
            program.answer(question, 'Tak')
        if not program.dialogs():
            return
    program.close_dialogs()


def editable_text(editor):
    """The first one-line text field of the form that takes typing (not a
    picker's), or None."""
    fields = find_all(editor.fields(), lambda n: n.role == 'text' and 'editable' in n.states()
                      and 'showing' in n.states() and 'enabled' in n.states() and not n.children(),
                      skip=lambda n: n.role in ('table', 'combo box', 'text', 'spin button'))
    if not fields:
        return None
    return min(fields, key=lambda n: (n.extents().y, n.extents().x))


def text_of(node):
    try:
        return node.text()
    except GLib.Error:
        return None

