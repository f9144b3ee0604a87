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
    """A row as a failure quotes it: its texts, a long one cut."""
    short = [t if len(t) <= 30 else t[:29] + '…' for t in texts or [] if t]
    return '(%s)' % ' | '.join(short) if short else '(pusty wiersz)'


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


# How "Zapisz zmiany" tells a screen reader the mark of unsaved edits its
# icon shows.
UNSAVED_MARK = 'Niezapisane zmiany'


def unsaved(editor):
    """What of "Zapisz zmiany" tells of unsaved edits: the mark a screen
    reader hears (the button's description), the button enabled; None where
    nothing does."""
    told = []
    if editor.save.description.startswith(UNSAVED_MARK):
        told.append('znak "%s"' % UNSAVED_MARK)
    if 'enabled' in editor.save.states():
        told.append('przycisk włączony')
    return ' i '.join(told) or None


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
    picker's) in the part of the form that shows, where a user clicks it, or
    None."""
    area = editor.fields()
    seen = area.extents()
    fields = find_all(area, lambda n: n.role == 'text' and 'editable' in n.states()
                      and 'showing' in n.states() and 'enabled' in n.states() and not n.children()
                      and n.extents().inside(seen, slack=1),
                      skip=lambda n: n.role in ('table', 'combo box', 'text', 'spin button'))
    if not fields:
        return None
    return min(fields, key=lambda n: (n.extents().y, n.extents().x))


def text_of(node):
    try:
        return node.text()
    except GLib.Error:
        return None



def reveal(program, node):
    """Clicks the tabs of the pages the control stands on, outermost first,
    so that it shows."""
    chain = program.ancestors(node)
    below = {}
    for ancestor, child in zip(chain, [node] + chain):
        below[ancestor] = child
    for ancestor in reversed(chain):
        if program.role(ancestor) != 'layered pane':
            continue
        holder = program.parent(ancestor)
        bars = [c for c in holder.children() if program.role(c) == 'page tab list'] if holder else []
        if not bars:
            continue
        pages = ancestor.children()
        tabs = [t for t in bars[0].children() if program.role(t) == 'page tab']
        page = below[ancestor]
        if page in pages and pages.index(page) < len(tabs):
            tab = tabs[pages.index(page)]
            if 'selected' not in tab.states() and not tab.extents().empty:
                program.click(tab, settle=0.15)


def press(program, button):
    """Clicks the button where it shows whole, else presses it through its
    accessible action (a button scrolled out of its form's view)."""
    reveal(program, button)
    extents = button.extents()
    clip = None
    for ancestor in program.ancestors(button):
        outer = ancestor.extents()
        clip = outer if clip is None else clip.intersected(outer)
    if clip is not None and extents.inside(clip) and not extents.empty:
        program.click(button, settle=0.3)
    else:
        program.bus.events.clear()
        button.do(button.actions()[0])
        program.bus.settle(0.3)


def open_record_dialog(program, table, buttons):
    """Opens the record dialog of a detail list: "Modyfikuj" on its first
    row, "Dodaj" where it has none; the window opened and the button's name,
    or (None, None)."""
    windows = program.windows()
    if table.row_count() > 0 and 'Modyfikuj' in buttons:
        reveal(program, table)
        cell = visible_cell(table, 0)
        if cell is not None and cell.extents().inside(table.extents()):
            program.click(cell, settle=0.1)
        button, how = buttons['Modyfikuj'], 'Modyfikuj'
    elif 'Dodaj' in buttons:
        button, how = buttons['Dodaj'], 'Dodaj'
    else:
        return None, None
    if 'enabled' not in button.states():
        return None, None
    press(program, button)
    program.bus.settle(0.2, longest=10)
    opened = [w for w in program.windows() if w not in windows]
    return (opened[-1], how) if opened else (None, None)
