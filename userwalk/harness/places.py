"""Where the walks go: every module the menu "Moduły" offers, every page of
its item list, every catalogue a page of catalogues chooses, and the record
editors each shows, all read from the program as it shows them."""

from gi.repository import GLib

from program import Failure, find, find_all

SAVE = 'Zapisz zmiany'


class Place:
    """A page (or a catalogue of a page) of a module: "Odpady > Katalogi >
    Posiadacze odpadów"."""

    def __init__(self, module, page, catalogue=None):
        self.module, self.page, self.catalogue = module, page, catalogue

    def __str__(self):
        return ' > '.join(p for p in (self.module, self.page, self.catalogue) if p)

    def matches(self, only):
        """Whether the walk asked for only some places goes here: a place
        named by a beginning of its name, or on the way to one."""
        name = str(self).lower()
        return not only or any(name.startswith(text.lower()) or text.lower().startswith(name) for text in only)


class Editor:
    """A record editor beside its form: its list, the bar under it, its form
    and the buttons under the form."""

    def __init__(self, program, place, index, save):
        self.program, self.place, self.index = program, place, index
        self.save = save
        self.form = save.parent
        self.root = self.form.parent
        left = [c for c in self.root.children() if c != self.form and c.role in ('filler', 'panel')]
        self.left = left[0] if left else None
        self.table = find(self.left, lambda n: n.role == 'table') if self.left else None
        self.search = find(self.left, lambda n: n.role == 'text' and n.description == 'filtr') if self.left else None
        buttons = [c for c in self.form.children() if c.role == 'push button']
        self.add = next((b for b in buttons if 'INSERT' in b.description or b.name.startswith('Dodaj')), None)
        self.remove = next((b for b in buttons if 'DELETE' in b.description or b.name.startswith('Usuń')), None)
        self.template = None
        if self.add is not None:
            menus = [c for c in self.add.children() if c.role == 'popup menu']
            if menus:
                self.template = next((i for i in menus[0].children() if i.name == 'Dodaj z szablonu'), None)

    def __str__(self):
        return str(self.place) + ('' if self.index == 0 else ' (edytor %d)' % (self.index + 1))

    def fields(self):
        """The form's scroll area: the part of the form above its buttons."""
        areas = [c for c in self.form.children() if c.role in ('filler', 'panel', 'scroll pane')]
        return areas[0] if areas else self.form

    def detail_lists(self):
        """The lists inside the form that keep rows of their own, each with
        its "Dodaj"/"Modyfikuj"/"Usuń" buttons: (table, {name: button})."""
        found = []
        for table in find_all(self.fields(), lambda n: n.role == 'table'):
            holder = table.parent
            buttons = {}
            for sibling in holder.children():
                if sibling.role == 'push button':
                    key = sibling.name or sibling.description
                    for word in ('Dodaj', 'Modyfikuj', 'Usuń'):
                        if key.startswith(word):
                            buttons.setdefault(word, sibling)
            if buttons:
                found.append((table, buttons))
        return found


def editors(program, place, page=None):
    """The record editors the page shows, in the order of the page."""
    page = page or program.page()
    saves = find_all(page, lambda n: n.role == 'push button' and n.name == SAVE and 'showing' in n.states())
    return [Editor(program, place, index, save) for index, save in enumerate(saves)]


def visit(program, only, at_place, log=print):
    """Opens every page and catalogue of every module in turn and calls
    at_place(place, page) on each; a place that could not be opened, or at
    which the program ended, is told to log and the walk goes on (the
    program started again where it ended)."""
    problems = []
    for module in program.modules():
        if not Place(module, None).matches(only):
            continue
        try:
            program.open_module(module)
            pages = program.pages()
        except (Failure, GLib.Error) as error:
            problems.append('%s: the module could not be opened: %s' % (module, error))
            continue
        if not pages:
            problems.append('%s: the module shows no pages in its item list' % module)
        for title in pages:
            for place in _places(program, module, title, only, problems):
                try:
                    at_place(place, program.page())
                except (Failure, GLib.Error) as error:
                    problems.append('%s: the walk could not go on: %s' % (place, error))
                    if not program.running():
                        problems.append('%s: the program ended:\n%s' % (place, program.log_tail()))
                        program.start()
                        program.open_module(module)
                        program.open_page(title)
                    program.close_dialogs()
    return problems


def _places(program, module, title, only, problems):
    if not Place(module, title).matches(only):
        return
    try:
        page = program.open_page(title)
    except (Failure, GLib.Error) as error:
        problems.append('%s > %s: the page could not be opened: %s' % (module, title, error))
        return
    box = program.catalogue_box(page)
    if box is None:
        yield Place(module, title)
        return
    for catalogue in program.catalogues(box):
        place = Place(module, title, catalogue)
        if not place.matches(only):
            continue
        try:
            program.choose_catalogue(program.catalogue_box(), catalogue)
        except (Failure, GLib.Error) as error:
            problems.append('%s: the catalogue could not be chosen: %s' % (place, error))
            continue
        yield place
