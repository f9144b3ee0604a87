#include "ModuleFileTest.h"

#include "mainwindow/MainWindow.h"

#include "DefiningFields.h"
#include "FieldRulesWalk.h"
#include "ItemWalk.h"
#include "FormWalk.h"
#include "SaveWalk.h"
#include "TakeBackWalk.h"
#include "StateWalk.h"
#include "ListReaderCheck.h"
#include "ListReading.h"
#include "ListWidths.h"
#include "LongestValues.h"
#include "SwitcherPage.h"
#include "NameWalk.h"
#include "TabWalk.h"

#include "DataMapper.h"
#include "DialogOpening.h"
#include "ControlCharacterFilter.h"
#include "TabBarFit.h"
#include "AccessibleNames.h"
#include "Document.h"
#include "DocumentList.h"
#include "EditorActions.h"
#include "FormScrollArea.h"
#include "FullFixture.h"
#include "ListFormSplitter.h"
#include "MessageAnswers.h"
#include "ModulePlugin.h"
#include "OpenedDialog.h"
#include "ProgramDirectory.h"
#include "Settings.h"
#include "Session.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "TableView.h"
#include "UserSettings.h"
#include "WalkCopy.h"
#include "WidgetFit.h"

#include <QAbstractButton>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetricsF>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPluginLoader>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QToolButton>
#include <QTest>
#include <QTextLayout>
#include <QTreeView>

namespace {

// The main window at its first size and maximised on a common screen.
const QSize FirstWindow(790, 511);
const QSize MaximisedWindow(1280, 900);

// The number of rows of every table of the database file, read on a
// connection of its own that is closed again.
QMap<QString, int> tableCounts(const QString &path)
{
    const QString name = QStringLiteral("tableCounts");
    QMap<QString, int> counts;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        const bool opened = database.open();
        QSqlQuery tables(database);
        if (opened)
            tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
        while (tables.isActive() && tables.next()) {
            QSqlQuery count(database);
            const QString table = tables.value(0).toString();
            if (count.exec(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(table)) && count.next())
                counts.insert(table, count.value(0).toInt());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return counts;
}

// An editor the kill trials stop a program in: the catalogue shown (-1 on
// a page without), its place among the editors found there, and where it is.
struct KilledEditor
{
    int catalogue;
    int editor;
    QString where;
};

// The editors the finder gives on the item's page or on each catalogue it
// shows, and the item's title (empty when the item showed no page).
QList<KilledEditor> killedEditors(int row, QString &title,
                                  const std::function<QList<TableEditor *>(QWidget *shown)> &find)
{
    QList<KilledEditor> editors;
    ItemWalk walk(row);
    if (!walk.ready())
        return editors;
    const bool visited = walk.visit([&](QWidget *page, const QString &catalogue) {
        QComboBox *catalogues = SwitcherPage::combo(*page);
        QWidget *shown = catalogues ? SwitcherPage::shownEditor(*page) : page;
        if (!shown || qobject_cast<DocumentList *>(page))
            return;
        const QList<TableEditor *> found = find(shown);
        for (int index = 0; index < found.size(); ++index) {
            editors.append({ catalogues ? catalogues->currentIndex() : -1, index,
                             walk.title() + (catalogue.isEmpty() ? QString() : QStringLiteral(" > ") + catalogue)
                                     + QStringLiteral(" > ") + FormWalk::editorTitle(found.at(index)) });
        }
    });
    if (visited)
        title = walk.title();
    return editors;
}

// The next start of the program: a main window opens the user's database
// (and rolls back what a stopped program left unfinished); false when it
// could not.
bool nextStartOpens()
{
    bool opened = false;
    {
        MainWindow next;
        opened = next.databaseOpened();
        // The start ends as the user's does: its check of the database
        // answers, and what was left unconfirmed goes then.
        EditorActions::settle();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    return opened;
}

// The page walk's database with rows whose flags are NULL beside those
// whose flags are 0 and 1.
QString stateWalkDatabase()
{
    const QString path = QStringLiteral("databases/statewalk.db");
    if (QFile::exists(path))
        return path;
    const QString source = WalkCopy::pageWalkDatabase();
    if (source.isEmpty() || !QFile::copy(source, path)
        || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                          QStringLiteral("stateWalk"));
        database.setDatabaseName(path);
        const bool filled = database.open() && [&database] {
            // FullFixture writes through the default connection.
            QSqlDatabase::cloneDatabase(database, QSqlDatabase::defaultConnection).open();
            // The register's entries cycle through every operation type and
            // through wastes the card shows differently: "Nieselektywnie",
            // hydration, and neither.
            QSqlQuery vary;
            const bool written = FullFixture::addNullFlags()
                    && vary.exec(QStringLiteral(
                            "UPDATE industrial_wastes SET industrialWasteOperationType_id=(SELECT t.id FROM "
                            "industrial_waste_operation_types t WHERE (SELECT COUNT(*) FROM "
                            "industrial_waste_operation_types u WHERE u.id < t.id) = (industrial_wastes.id - 1) "
                            "% (SELECT COUNT(*) FROM industrial_waste_operation_types)), waste_id=CASE id % 3 "
                            "WHEN 0 THEN (SELECT MIN(id) FROM wastes WHERE nonselective=1 AND length(code)=6) "
                            "WHEN 1 THEN (SELECT MIN(id) FROM wastes WHERE water=1 AND length(code)=6) "
                            "ELSE (SELECT MIN(id) FROM wastes WHERE ifnull(nonselective, 0)=0 AND "
                            "ifnull(water, 0)=0 AND length(code)=6) END"));
            QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
            return written;
        }();
        database.close();
        if (!filled)
            return QString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("stateWalk"));
    return path;
}

// Pictures of the views the walk checks, saved in the folder that
// VESTRANO_PAGE_SHOTS names (none without it), for a person to look at.
class PageShots
{
public:
    explicit PageShots(const QString &place)
        : m_folder(qEnvironmentVariable("VESTRANO_PAGE_SHOTS"))
        , m_place(place)
    {
    }

    void take(QWidget *window, const QString &view)
    {
        if (m_folder.isEmpty())
            return;
        QString name = m_place + QLatin1Char(' ') + view;
        name.replace(QRegularExpression(QStringLiteral("[^\\w]+")), QStringLiteral("_"));
        const QString file = QStringLiteral("%1-%2.png").arg(name.left(120)).arg(++m_count, 2, 10, QLatin1Char('0'));
        window->grab().save(QDir(m_folder).filePath(file));
    }

private:
    QString m_folder;
    QString m_place;
    int m_count = 0;
};

// Makes the first row of every list on the page current where none is, the
// stand-alone editors before their details, so that the forms show a
// record and every detail list has its master.
void chooseFirstRows(QWidget *page)
{
    QList<TableEditor *> editors = page->findChildren<TableEditor *>();
    if (auto *own = qobject_cast<TableEditor *>(page))
        editors.prepend(own);
    for (TableEditor *editor : std::as_const(editors)) {
        if (editor->currentId() == 0 && editor->rowCount() > 0) {
            editor->table()->selectRow(0);
            EditorActions::settle();
        }
    }
}

// The record lists beside a form narrower than they can be read at.
QStringList narrowLists(QWidget *page)
{
    QStringList found;
    QList<TableEditor *> editors = page->findChildren<TableEditor *>();
    if (auto *own = qobject_cast<TableEditor *>(page))
        editors.prepend(own);
    for (const TableEditor *editor : std::as_const(editors)) {
        if (editor->screenKind() != TableEditor::ComplexScreen || !editor->isVisible()
            || !editor->formPanel() || !editor->formPanel()->isVisible())
            continue;
        if (editor->table()->width() < ListFormSplitter::ListLeastWidth)
            found.append(QStringLiteral("record list %1 beside its form: %2 wide, needs %3")
                                 .arg(editor->tableName())
                                 .arg(editor->table()->width())
                                 .arg(ListFormSplitter::ListLeastWidth));
    }
    return found;
}

// More values of a choice box than this make a catalogue, not a kind of form.
constexpr int MostKinds = 40;

// The fields a form shows now.
QSet<QWidget *> shownFields(QWidget *form)
{
    QSet<QWidget *> shown;
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->isVisibleTo(form))
            shown.insert(widget);
    }
    return shown;
}

// A form that shows other fields for each value of a choice among a few
// (the register's kind of operation) is checked with each set of fields it
// can show: every value of every such choice box is chosen in turn, and the
// box is put back.
QStringList variantProblems(QWidget *window, QWidget *page, WidgetFit::Across across, PageShots &shots)
{
    QStringList found;
    QList<TableEditor *> editors = page->findChildren<TableEditor *>();
    if (auto *own = qobject_cast<TableEditor *>(page))
        editors.prepend(own);
    for (TableEditor *editor : std::as_const(editors)) {
        QWidget *form = editor->centralWidget();
        if (editor->screenKind() != TableEditor::ComplexScreen || !form->isVisibleTo(window))
            continue;
        const QList<QComboBox *> boxes = form->findChildren<QComboBox *>();
        for (QComboBox *box : boxes) {
            if (box->isEditable() || box->count() < 2 || box->count() > MostKinds || box->isHidden())
                continue;
            // The tab that holds the box is current.
            WidgetFit::bringForward(box);
            EditorActions::settle();
            if (!box->isVisibleTo(form))
                continue;
            QList<QSet<QWidget *>> seen{ shownFields(form) };
            const int original = box->currentIndex();
            for (int index = 0; index < box->count(); ++index) {
                if (index == original)
                    continue;
                box->setCurrentIndex(index);
                EditorActions::settle();
                const QSet<QWidget *> shown = shownFields(form);
                if (seen.contains(shown))
                    continue;
                seen.append(shown);
                const QString title = QStringLiteral("[%1 \"%2\"] ").arg(box->objectName(), box->itemText(index));
                shots.take(window, box->itemText(index));

                for (const QString &line : WidgetFit::problemsOnEveryTab(window, across))
                    found.append(title + line);
            }
            box->setCurrentIndex(original);
            EditorActions::settle();
            // Esc undoes the edits the walk made (a dialog shown and hidden
            // before may have left no window active).
            box->activateWindow();
            EditorActions::settle();
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Escape);
            EditorActions::settle();
            if (Session::instance().unsavedChanges()) {
                found.append(QStringLiteral("%1 %2: Esc left the form's edits unsaved")
                                     .arg(editor->tableName(), box->objectName()));
                Session::instance().setUnsavedChanges(false);
            }
        }
    }
    return found;
}

// Gives the widget the keyboard focus in its active window.
void focus(QWidget *widget)
{
    widget->activateWindow();
    EditorActions::settle();
    widget->setFocus(Qt::OtherFocusReason);
    EditorActions::settle();
}

// A widget as a line of a report: its class and name.
QString widgetName(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// Does what opens a dialog (a button pressed, a menu entry chosen) and
// checks the dialog as it opens: at the size its form asks for within the
// screen, with its first field focused (DialogOpening). The dialog is then
// closed as cancelled, unless what is done inside it (inside) closed it.
// Popups that open instead are closed.
QStringList openedDialogProblems(const QString &kind, const std::function<void()> &open, PageShots &shots,
                                 const std::function<QStringList(QDialog *)> &inside = {})
{
    QStringList found;
    QStringList problems;
    const OpenedDialog::Outcome outcome = OpenedDialog::run(open, [&](QDialog *dialog) {
        shots.take(dialog, kind);
        problems = WidgetFit::dialogOpeningProblems(dialog);
        qInfo().noquote() << QStringLiteral("[%1] \"%2\" opens at %3x%4, focus on %5")
                                     .arg(kind, dialog->windowTitle())
                                     .arg(dialog->width())
                                     .arg(dialog->height())
                                     .arg(widgetName(dialog->focusWidget()));
        if (inside)
            problems += inside(dialog);
    });
    if (outcome == OpenedDialog::StayedOpen)
        found.append(QStringLiteral("[%1] the dialog did not close").arg(kind));
    for (const QString &line : std::as_const(problems))
        found.append(QStringLiteral("[%1] %2").arg(kind, line));
    if (outcome == OpenedDialog::NoDialog)
        qInfo().noquote() << QStringLiteral("[%1] opens no dialog").arg(kind);
    return found;
}

// Undoes the form's edits with Esc from the widget; the walk goes on as
// if none were made.
void undoEdits(QWidget *from)
{
    focus(from);
    QTest::keyClick(from, Qt::Key_Escape);
    EditorActions::settle();
    Session::instance().setUnsavedChanges(false);
}

// Presses every button of the form, on every tab, and chooses every entry
// of a button's menu, that may open a dialog of its own: the list pickers
// of picker fields, the named buttons and menu entries of forms and
// toolbars (owners, bank accounts and products of the invoice, the
// collective invoice, the register's advanced filter and templates, the
// document forms' lists). Each dialog is checked as it opens
// (openedDialogProblems). A kind of button already pressed (a class of
// picker field, a button of a form class) is left, and so are the buttons
// of the lists within the form, the record buttons (add, remove; their
// menus are tried) and check boxes. Edits a button made without a dialog
// (a generated number) are undone with Esc.
QStringList buttonDialogProblems(QWidget *form, QSet<QString> &pressed, PageShots &shots)
{
    static const QSet<QString> recordButtons{ QStringLiteral("newRecord"), QStringLiteral("remRecord") };
    QStringList found;
    const QList<QAbstractButton *> buttons = form->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        QWidget *owner = button->parentWidget();
        const bool picker = qobject_cast<SpecialField *>(owner) != nullptr;
        if (!picker && (button->objectName().isEmpty() || button->isCheckable() || qobject_cast<QTabBar *>(owner)))
            continue;
        // The buttons of a list within the form (new, edit, remove) are its own.
        bool nested = false;
        for (QWidget *up = owner; up && up != form; up = up->parentWidget())
            nested = nested || qobject_cast<TableEditor *>(up);
        if (nested)
            continue;
        auto *tool = qobject_cast<QToolButton *>(button);
        QMenu *menu = tool ? tool->menu() : nullptr;
        if (!menu && recordButtons.contains(button->objectName()))
            continue;
        const QString kind = picker ? QString::fromLatin1(owner->metaObject()->className())
                                    : QString::fromLatin1(form->window()->metaObject()->className())
                        + QLatin1Char('/') + button->objectName();
        if (pressed.contains(kind))
            continue;
        WidgetFit::bringForward(button);
        EditorActions::settle();
        if (!button->isVisibleTo(form->window()) || !button->isEnabled())
            continue;
        pressed.insert(kind);
        if (menu) {
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                if (action->isSeparator() || action->isCheckable() || action->menu() || !action->isEnabled()
                    || !action->isVisible())
                    continue;
                found += openedDialogProblems(kind + QLatin1Char('/') + action->text(), [action] { action->trigger(); },
                                              shots);
            }
        } else {
            found += openedDialogProblems(kind, [button] { button->click(); }, shots);
        }
        if (Session::instance().unsavedChanges())
            undoEdits(button);
    }
    return found;
}

// Opens the record dialog of every detail list on the page, as "Modyfikuj"
// does, and checks it at the size it opens with.
QStringList detailDialogProblems(QWidget *page, WidgetFit::Across across, QSet<QString> &pressed,
                                 PageShots &shots)
{
    QStringList found;
    const QList<TableEditor *> editors = page->findChildren<TableEditor *>();
    for (TableEditor *editor : editors) {
        QDialog *dialog = editor->dialog();
        if (!dialog)
            continue;
        const QString title = QStringLiteral("[%1 \"%2\"] ").arg(editor->tableName(), dialog->windowTitle());
        if (editor->parentId() == 0) {
            // The list is empty and closed to adding without a master row:
            // its dialog is reached through a page that has one.
            qInfo().noquote() << title + QStringLiteral("not checked: no master row");
            continue;
        }
        if (editor->currentId() == 0 && editor->rowCount() > 0) {
            editor->table()->selectRow(0);
            EditorActions::settle();
        }
        QMetaObject::invokeMethod(editor, "actionEditRecord", Qt::DirectConnection);
        EditorActions::settle();
        if (!dialog->isVisible()) {
            found.append(title + QStringLiteral("the record dialog did not open"));
            continue;
        }
        shots.take(dialog, editor->tableName());
        for (const QString &line : WidgetFit::dialogSizeProblems(dialog))
            found.append(title + line);
        for (const QString &line : WidgetFit::problemsOnEveryTab(dialog, across))
            found.append(title + line);
        for (const QString &line : buttonDialogProblems(dialog, pressed, shots))
            found.append(title + line);
        dialog->hide();
        EditorActions::settle();
    }
    return found;
}

// Shows the parameter form of every document of the page ("Dalej"), one of
// each kind, and checks it in the window.
QStringList parameterFormProblems(DocumentList *page, QWidget *window, WidgetFit::Across across,
                                  QSet<QString> &pressed, PageShots &shots)
{
    QStringList found;
    auto *tree = page->findChild<QTreeView *>();
    auto *next = page->findChild<QPushButton *>(QStringLiteral("next"));
    auto *previous = page->findChild<QPushButton *>(QStringLiteral("previous"));
    if (!tree || !next || !previous)
        return { QStringLiteral("document page without its tree or buttons") };
    QSet<int> kinds;
    for (const QModelIndex &index : FormWalk::documentEntries(tree->model())) {
        tree->setCurrentIndex(index);
        EditorActions::settle();
        const Document *document = page->currentDocument();
        if (!document || kinds.contains(document->formGroups().toInt()))
            continue;
        kinds.insert(document->formGroups().toInt());
        {
            // Only a template with a form stops at "Dalej" for it.
            const QScopedPointer<QWidget> probe(page->editor(document->formGroups()));
            if (!probe)
                continue;
        }
        const QString name = index.data().toString();
        next->click();
        EditorActions::settle();
        if (!previous->isVisible()) {
            found.append(name + QStringLiteral(": the parameter form did not show"));
            continue;
        }
        shots.take(window, name);
        for (const QString &line : WidgetFit::problemsOnEveryTab(window, across))
            found.append(name + QStringLiteral(": ") + line);
        // The lists of the form add their entries through pickers.
        if (auto *area = page->findChild<FormScrollArea *>(); area && area->widget()) {
            for (const QString &line : buttonDialogProblems(area->widget(), pressed, shots))
                found.append(name + QStringLiteral(": ") + line);
        }
        previous->click();
        EditorActions::settle();
    }
    return found;
}

// The widgets of a kind a form holds that pass keep and that it shows on
// some tab, each tab brought forward in turn.
template<typename Widget, typename Keep>
QList<Widget *> shownOnSomeTab(QWidget *form, Keep keep)
{
    QList<Widget *> shown;
    const QList<Widget *> widgets = form->findChildren<Widget *>();
    for (Widget *widget : widgets) {
        if (!widget->isEnabled() || !keep(widget))
            continue;
        WidgetFit::bringForward(widget);
        EditorActions::settle();
        if (widget->isVisibleTo(form))
            shown.append(widget);
    }
    return shown;
}

// The choice boxes of the form among a few kinds (the register's kind of
// operation) that the form shows on some tab.
QList<QComboBox *> kindBoxes(QWidget *form)
{
    return shownOnSomeTab<QComboBox>(form, [](QComboBox *box) {
        return !box->isEditable() && box->count() >= 2 && box->count() <= MostKinds;
    });
}

// The one-line fields of a form a person types into, on every tab: line
// edits (also those of number and date fields), not those of combo boxes
// nor read-only ones, nor those the form hides on their tab.
QList<QLineEdit *> typedFields(QWidget *form)
{
    return shownOnSomeTab<QLineEdit>(form, [](QLineEdit *edit) {
        return !edit->isReadOnly() && !qobject_cast<QComboBox *>(edit->parentWidget());
    });
}

// An edit that leaves the value as it was: a character typed at the end and
// taken back. False when the field took no edit (a mask refusing the key).
bool touch(QLineEdit *field)
{
    WidgetFit::bringForward(field);
    focus(field);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("1"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EditorActions::settle();
    return Session::instance().unsavedChanges();
}

// The keys of one record editor beside its form.
QStringList editorKeyProblems(TableEditor *editor, MessageAnswers &answers, const QString &where,
                              int &checked, int &lists)
{
    QStringList found;
    QWidget *form = editor->centralWidget();
    if (editor->listMode() || !editor->isVisible() || editor->rowCount() == 0)
        return found;
    if (editor->formPanel() && editor->formPanel()->isHidden()) {
        // A catalogue shown as a list alone, without its form, is read
        // only: Insert and Delete in the list change nothing.
        ++lists;
        editor->table()->selectRow(0);
        EditorActions::settle();
        const int rows = editor->rowCount();
        answers.clear();
        for (const Qt::Key key : { Qt::Key_Insert, Qt::Key_Delete }) {
            focus(editor->table());
            QTest::keyClick(editor->table(), key);
            EditorActions::settle();
        }
        if (editor->rowCount() != rows || Session::instance().unsavedChanges() || !answers.asked().isEmpty())
            found.append(where + editor->tableName()
                         + QStringLiteral(": Insert or Delete in a list without a form changed it (%1 rows of %2, "
                                          "%3 questions)")
                                   .arg(editor->rowCount())
                                   .arg(rows)
                                   .arg(answers.asked().size()));
        Session::instance().setUnsavedChanges(false);
        return found;
    }
    if (!form->isVisible())
        return found;
    editor->table()->selectRow(0);
    EditorActions::settle();
    const QString place = where + editor->tableName() + QStringLiteral(": ");
    const QList<QLineEdit *> fields = typedFields(form);
    QSet<QLineEdit *> visited;
    // From a field the variant shows (chosen again where Esc undid it).
    const auto enterSaves = [&](QLineEdit *field, QComboBox *variant, int index) {
        visited.insert(field);
        const QString name = field->objectName().isEmpty() ? field->parentWidget()->objectName()
                                                           : field->objectName();
        answers.clear();
        if (variant && variant->currentIndex() != index) {
            variant->setCurrentIndex(index);
            EditorActions::settle();
        }
        if (!touch(field))
            return;
        ++checked;
        QTest::keyClick(field, Qt::Key_Return);
        EditorActions::settle();
        // Enter saved, or tried to and told why it could not (a stored
        // value the form's checks refuse).
        if (Session::instance().unsavedChanges()) {
            if (answers.asked().isEmpty())
                found.append(place + QStringLiteral("Enter in %1 did not save").arg(name));
            QTest::keyClick(field, Qt::Key_Escape);
            EditorActions::settle();
            Session::instance().setUnsavedChanges(false);
        }
    };
    for (QLineEdit *field : fields)
        enterSaves(field, nullptr, -1);
    // The fields a choice among a few kinds (the register's kind of
    // operation) shows for its other values.
    for (QComboBox *box : kindBoxes(form)) {
        for (int index = 0; index < box->count(); ++index) {
            if (box->currentIndex() != index) {
                box->setCurrentIndex(index);
                EditorActions::settle();
            }
            for (QLineEdit *field : typedFields(form)) {
                if (!visited.contains(field))
                    enterSaves(field, box, index);
            }
        }
        focus(box);
        QTest::keyClick(box, Qt::Key_Escape);
        EditorActions::settle();
        Session::instance().setUnsavedChanges(false);
    }
    const QString stored = fields.isEmpty() ? QString() : fields.first()->text();
    if (!fields.isEmpty() && touch(fields.first())) {
        const QString before = stored;
        QTest::keyClicks(fields.first(), QStringLiteral("2"));
        QTest::keyClick(fields.first(), Qt::Key_Escape);
        EditorActions::settle();
        if (Session::instance().unsavedChanges() || fields.first()->text() != before) {
            found.append(place + QStringLiteral("Esc did not undo the edits of %1").arg(fields.first()->objectName()));
            Session::instance().setUnsavedChanges(false);
        }
    }
    if (editor->newButton() && editor->newButton()->isEnabled()) {
        QList<QWidget *> from{ editor->table() };
        if (!fields.isEmpty())
            from.append(fields.first());
        for (QWidget *widget : std::as_const(from)) {
            const int before = editor->currentId();
            WidgetFit::bringForward(widget);
            focus(widget);
            QTest::keyClick(widget, Qt::Key_Insert);
            EditorActions::settle();
            if (editor->currentId() == before || editor->currentId() == 0)
                found.append(place + QStringLiteral("Insert in %1 added no record")
                                             .arg(QString::fromLatin1(widget->metaObject()->className())));
        }
    }
    return found;
}

// Chooses in turn the values of the choice boxes among a few kinds of the
// form that holds the field until the field shows; the box that shows it,
// or null when none does (the box is then put back).
QComboBox *showingVariant(QWidget *field)
{
    QWidget *form = nullptr;
    for (QWidget *up = field->parentWidget(); up && !form; up = up->parentWidget()) {
        if (auto *editor = qobject_cast<TableEditor *>(up))
            form = editor->centralWidget();
    }
    if (!form)
        return nullptr;
    for (QComboBox *box : kindBoxes(form)) {
        const int original = box->currentIndex();
        for (int index = 0; index < box->count(); ++index) {
            box->setCurrentIndex(index);
            EditorActions::settle();
            WidgetFit::bringForward(field);
            EditorActions::settle();
            if (field->isVisible())
                return box;
        }
        box->setCurrentIndex(original);
        EditorActions::settle();
    }
    return nullptr;
}

// Enter in the list of the field's picker chooses its first row; in a
// picker shown as a tree (a fixed catalogue), its current entry.
QString pickerKeyProblem(SpecialField *field, const QString &where, int &checked)
{
    QWidget *opened = ListReading::openPicker(field);
    QDialog *dialog = field->dialog();
    auto *picker = qobject_cast<TableEditor *>(opened);
    QAbstractItemView *list = picker ? static_cast<QAbstractItemView *>(picker->table())
                                     : (opened ? opened->findChild<QTreeView *>() : nullptr);
    if (!dialog || !list || list->model()->rowCount() == 0) {
        if (dialog)
            dialog->hide();
        return QString();
    }
    ++checked;
    int chosen = 0;
    if (picker) {
        picker->table()->selectRow(0);
        EditorActions::settle();
        chosen = picker->model()->index(0, 0).data().toInt();
    }
    focus(list);
    if (!picker) {
        // As a person does: down the tree to the first entry that may be
        // chosen (a group may not), which lets OK be pressed.
        QDialogButtonBox *buttons = opened->findChild<QDialogButtonBox *>();
        QPushButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        for (int step = 0; step < 100 && ok && !ok->isEnabled(); ++step) {
            QTest::keyClick(list, Qt::Key_Down);
            EditorActions::settle();
        }
        if (!ok || !ok->isEnabled()) {
            dialog->hide();
            return where + QStringLiteral("no entry of the picker of %1 can be chosen").arg(field->objectName());
        }
    }
    QTest::keyClick(list, Qt::Key_Return);
    EditorActions::settle();
    QString problem;
    if (dialog->isVisible() || (picker ? field->value() != chosen : field->value() == 0))
        problem = where + QStringLiteral("Enter in the picker of %1 chose nothing").arg(field->objectName());
    dialog->hide();
    Session::instance().setUnsavedChanges(false);
    return problem;
}

// Enter in the list of a picker that a button of the form opens in a
// dialog of its own (the invoice's owners and bank accounts) chooses its
// first row and closes the dialog. Each button is pressed once.
QStringList buttonPickerKeyProblems(QWidget *form, const QString &where, QSet<QString> &pressed, int &checked)
{
    QStringList found;
    PageShots none{ QString() };
    const QList<QToolButton *> buttons = form->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->objectName().isEmpty() || button->menu() || qobject_cast<SpecialField *>(button->parentWidget())
            || qobject_cast<QTabBar *>(button->parentWidget()) || pressed.contains(button->objectName()))
            continue;
        bool nested = false;
        for (QWidget *up = button->parentWidget(); up && up != form; up = up->parentWidget())
            nested = nested || qobject_cast<TableEditor *>(up);
        WidgetFit::bringForward(button);
        EditorActions::settle();
        if (nested || !button->isVisible() || !button->isEnabled())
            continue;
        pressed.insert(button->objectName());
        const auto chooseWithEnter = [&](QDialog *dialog) {
            QStringList problems;
            auto *picker = dialog->findChild<TableEditor *>();
            if (!picker || !picker->listMode() || picker->rowCount() == 0)
                return problems;
            ++checked;
            picker->table()->selectRow(0);
            EditorActions::settle();
            focus(picker->table());
            QTest::keyClick(picker->table(), Qt::Key_Return);
            EditorActions::settle();
            if (dialog->isVisible() || dialog->result() != QDialog::Accepted)
                problems.append(where + QStringLiteral("Enter in the picker of %1 chose nothing").arg(button->objectName()));
            return problems;
        };
        found += openedDialogProblems(button->objectName(), [button] { button->click(); }, none, chooseWithEnter);
        if (Session::instance().unsavedChanges())
            undoEdits(button);
    }
    return found;
}


// The window of a screen of 1280 x 900 maximised at 150 %: the same room
// for the same fonts as a window of two thirds its size.
const QSize ScaledWindow(853, 600);

// A long name, street or comment: a text a list may shorten.
const QString LongText = QStringLiteral("Zakład Przetwarzania Odpadów „Próbny” sp. z o.o., oddział w Bielsku-Białej");

// The longest text of a column that holds names, streets and comments, or
// a contract's number; invalid for another.
QVariant longText(const QString &table, const QSqlField &field)
{
    // The program's own rows by name, and the recovery and disposal codes
    // ("R1") named in theirs.
    static const QStringList kept{ QStringLiteral("details"), QStringLiteral("trash"),
                                   QStringLiteral("neutralization_methods") };
    if (field.metaType().id() != QMetaType::QString || kept.contains(table))
        return QVariant();
    const QString name = field.name().toLower();
    if (table == QLatin1String("contracts") && name == QLatin1String("name"))
        return QStringLiteral("U/1234/2026");
    for (const char *part : { "name", "comment", "street", "city", "description", "title", "address" }) {
        if (name.contains(QLatin1String(part)))
            return LongText;
    }
    return QVariant();
}

// Opens the picker of every picker field of the page, once for each class
// of field (fields of one class open pickers of one class) not opened
// before, hands the field to the check with its picker's dialog showing,
// and hides the dialog again.
void eachPickerList(QWidget *page, QSet<QByteArray> &opened, const std::function<void(SpecialField *)> &check)
{
    for (SpecialField *field : ListReading::fields(page)) {
        if (opened.contains(field->metaObject()->className()))
            continue;
        opened.insert(field->metaObject()->className());
        if (!ListReading::openPicker(field) || !field->dialog())
            continue;
        check(field);
        field->dialog()->hide();
    }
}

// The titles of the item list as the list paints them: each whole, its
// words wrapped into the lines its row holds beside its picture where the
// list wraps its titles, on its one line where it does not; never a word
// cut.
QStringList itemTitleProblems(const QListWidget *list)
{
    QStringList found;
    const QFontMetricsF metrics(list->font());
    for (int item = 0; item < list->count(); ++item) {
        const QModelIndex index = list->model()->index(item, 0);
        const QString title = index.data().toString();
        const QRect row = list->visualRect(index);
        // What the picture and the margins take of the row: the title's
        // one-line width less its text.
        const qreal beside = list->sizeHintForIndex(index).width() - metrics.horizontalAdvance(title);
        const qreal room = qMin(row.right() + 1, list->viewport()->width()) - row.left() - beside;
        QTextLayout layout(title, list->font());
        QTextOption option;
        option.setWrapMode(list->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        int lines = 0;
        bool cut = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            height += line.height();
            ++lines;
            cut = cut || line.naturalTextWidth() > room;
        }
        layout.endLayout();
        if (cut || height > row.height())
            found.append(QStringLiteral("item list: \"%1\" cut: %2 lines in %3 px beside its picture, a row of %4 x %5")
                                 .arg(title).arg(lines).arg(room).arg(row.width()).arg(row.height()));
    }
    return found;
}

// The page walk's database with the longest value of its kind in every
// identifier and number column of every table (LongestValues) and long
// names, streets and comments; every other fraction whole, as a mass or an
// amount often is.
QString widthsDatabase()
{
    const QString path = QStringLiteral("databases/widths.db");
    if (QFile::exists(path))
        return path;
    const QString source = WalkCopy::pageWalkDatabase();
    if (source.isEmpty() || !QFile::copy(source, path)
        || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QString();
    bool written = true;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(path);
        written = database.open() && LongestValues::apply() && FullFixture::overwrite(longText);
        for (const QString &table : database.tables(QSql::Tables)) {
            const QSqlRecord columns = database.record(table);
            if (!written || !columns.contains(QStringLiteral("id")))
                continue;
            for (int i = 0; i < columns.count(); ++i) {
                if (columns.field(i).metaType().id() != QMetaType::Double)
                    continue;
                QSqlQuery update(database);
                written = update.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\"=150 WHERE \"%2\" IS NOT NULL AND id % 2=1")
                                              .arg(table, columns.fieldName(i)));
                if (!written)
                    qWarning().noquote() << table << update.lastError().text();
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    return written ? path : QString();
}

} // namespace

ModuleFileTest::ModuleFileTest(const QString &file, const char *className, const QString &name,
                               const QString &version)
    : m_file(file)
    , m_className(className)
    , m_name(name)
    , m_version(version)
{
}

void ModuleFileTest::verifyRoot(QObject *)
{
}

void ModuleFileTest::verifyPage() const
{
    QFETCH(int, row);
    QFETCH(QString, className);
    ModulePlugin::verifyPages(m_file, row, className);
}

void ModuleFileTest::verifyOnlyEntry(const MainWindow &window) const
{
    QCOMPARE(window.plugins().size(), 1);
    const QList<QAction *> entries =
            window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->text(), m_name);
}

QAction *ModuleFileTest::moduleEntry(const MainWindow &window)
{
    return window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions().value(0);
}

QListWidget *ModuleFileTest::itemList(const MainWindow &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("modules"));
}

bool ModuleFileTest::showWindow(MainWindow &window, const QSize &size)
{
    window.resize(size);
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    EditorActions::settle();
    return exposed;
}

QWidget *ModuleFileTest::shownPage(const MainWindow &window)
{
    auto *area = window.findChild<QWidget *>(QStringLiteral("widget"));
    const QList<QWidget *> pages = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return pages.size() == 1 ? pages.first() : nullptr;
}

bool ModuleFileTest::visitPage(MainWindow &window, int row,
                               const std::function<void(QWidget *, const QString &)> &visit)
{
    // A fresh page, also for the item already chosen.
    QListWidget *list = itemList(window);
    list->setCurrentRow(-1);
    list->setCurrentRow(row);
    EditorActions::settle();
    QWidget *page = shownPage(window);
    if (!page)
        return false;
    QComboBox *catalogues = SwitcherPage::combo(*page);
    if (!catalogues) {
        visit(page, QString());
        return true;
    }
    for (int index = 0; index < catalogues->count(); ++index) {
        catalogues->setCurrentIndex(index);
        EditorActions::settle();
        visit(page, catalogues->itemText(index));
    }
    return true;
}

void ModuleFileTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_program.isValid());
    QVERIFY(ModulePlugin::install(m_file, m_program.path(), m_data.path()));
    // As the program starts: every dialog opens fitted to its form, and no
    // text field keeps a control character.
    DialogOpening::installEverywhere();
    ControlCharacterFilter::install();
    TabBarFit::installEverywhere();
    AccessibleNames::installEverywhere();
}

void ModuleFileTest::cleanup()
{
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

void ModuleFileTest::moduleObject()
{
    ModulePlugin::verifyModuleObject(m_file, m_className.constData());
    if (QTest::currentTestFailed())
        return;
    ModuleInterface *module = ModulePlugin::module(m_file);
    QCOMPARE(module->name(), m_name);
    QCOMPARE(module->version(), m_version);
    verifyRoot(QPluginLoader(m_file).instance());
}

void ModuleFileTest::itemRows(bool withSizes) const
{
    QTest::addColumn<int>("row");
    if (withSizes)
        QTest::addColumn<QSize>("size");
    ModuleInterface *module = ModulePlugin::module(m_file);
    QVERIFY(module);
    const QList<ModuleItem> items = module->items();
    for (int row = 0; row < items.size(); ++row) {
        const QByteArray title = items.at(row).title.toUtf8();
        if (!withSizes) {
            QTest::newRow(title.constData()) << row;
            continue;
        }
        for (const QSize &size : { FirstWindow, MaximisedWindow }) {
            QTest::addRow("%s %dx%d", title.constData(), size.width(), size.height()) << row << size;
        }
    }
}

void ModuleFileTest::pagesFitTheFirstWindow_data()
{
    itemRows(true);
}

void ModuleFileTest::pagesFitTheFirstWindow()
{
    QFETCH(int, row);
    QFETCH(QSize, size);
    // The first window may scroll an empty margin across; a maximised one
    // scrolls nothing across.
    const WidgetFit::Across across = size == FirstWindow ? WidgetFit::Across::ControlsInView
                                                         : WidgetFit::Across::NoScrollBar;
    // Every column of every list in view maximised; at the first size, the
    // columns that tell the rows apart.
    const WidgetFit::Columns columns = size == FirstWindow ? WidgetFit::Columns::Identifying
                                                           : WidgetFit::Columns::Every;
    const UserSettings user(QStringLiteral("user_1"));
    user.setModule(m_name);
    const QString database = WalkCopy::pageWalkDatabase();
    QVERIFY(!database.isEmpty());
    const QString own = user.database();
    user.setDatabase(database);
    const auto restore = qScopeGuard([&user, own] { user.setDatabase(own); });
    const MessageAnswers answers;
    MainWindow window;
    QVERIFY(showWindow(window, size));
    QCOMPARE(window.size(), size);

    QListWidget *list = itemList(window);
    QVERIFY(row < list->count());
    QStringList found;
    found += itemTitleProblems(list);

    PageShots shots(QStringLiteral("%1 %2 %3x%4")
                            .arg(m_name, list->item(row)->text())
                            .arg(size.width())
                            .arg(size.height()));
    QWidget *shownItem = nullptr;
    QSet<QString> pressed;
    const bool shown = visitPage(window, row, [&](QWidget *page, const QString &catalogue) {
        shownItem = page;
        const QString prefix = catalogue.isEmpty() ? QString() : catalogue + QStringLiteral(": ");
        chooseFirstRows(page);
        shots.take(&window, prefix);
        for (const QString &line : WidgetFit::problemsOnEveryTab(&window, across))
            found.append(prefix + line);
        for (const QString &line : narrowLists(page))
            found.append(prefix + line);
        for (const QString &line : WidgetFit::columnProblems(&window, columns))
            found.append(prefix + line);
        for (const QString &line : variantProblems(&window, page, across, shots))
            found.append(prefix + line);
        QList<TableEditor *> editors = page->findChildren<TableEditor *>();
        if (auto *own = qobject_cast<TableEditor *>(page))
            editors.prepend(own);
        for (TableEditor *editor : std::as_const(editors)) {
            if (editor->screenKind() != TableEditor::ComplexScreen)
                continue;
            // The form with its record buttons (the register's entry from a
            // template), and the buttons beside the list (its advanced
            // filter).
            QWidget *form = editor->formPanel() ? editor->formPanel() : editor->centralWidget();
            for (QWidget *part : { form, editor->leftToolbarWidget() }) {
                if (!part || !part->isVisibleTo(&window))
                    continue;
                for (const QString &line : buttonDialogProblems(part, pressed, shots))
                    found.append(prefix + line);
            }
        }
        for (const QString &line : detailDialogProblems(page, across, pressed, shots))
            found.append(prefix + line);
    });
    QVERIFY(shown);
    if (auto *documents = qobject_cast<DocumentList *>(shownItem)) {
        for (const QString &line : parameterFormProblems(documents, &window, across, pressed, shots))
            found.append(line);
    }
    // Each on a line of its own: a failure message of the test library is short.
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    // Pages whose forms are still wider than the page gives them at the first
    // window size; each is taken off as its form is laid out anew (a page
    // that fits while listed fails the test).
    static const QSet<QString> notYetFitting{};
    if (notYetFitting.contains(m_name + QLatin1Char('/') + QString::fromUtf8(QTest::currentDataTag())))
        QEXPECT_FAIL("", "the form is still wider than its page", Continue);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 shown widgets do not fit").arg(found.size())));
}

void ModuleFileTest::everyFieldStoresOrRefuses_data()
{
    itemRows(false);
}

void ModuleFileTest::everyFieldStoresOrRefuses()
{
    QFETCH(int, row);
    // Over a copy of the page walk's database: the pickers of the fields a
    // record requires (a contract's parties) offer records to choose.
    // Questions are answered Yes: unsaved edits are dropped where a page
    // or catalogue is left.
    ItemWalk item(row, QStringLiteral("databases/fields.db"), m_name);
    QVERIFY(item.ready());
    itemList(item.window())->setCurrentRow(row);
    EditorActions::settle();
    QWidget *page = shownPage(item.window());
    QVERIFY(page);
    const QString title = item.title();

    FormWalk walk(item.answers());
    if (QComboBox *catalogues = SwitcherPage::combo(*page)) {
        for (int index = 0; index < catalogues->count(); ++index) {
            const QString place = title + QStringLiteral(" > ") + catalogues->itemText(index);
            catalogues->setCurrentIndex(index);
            EditorActions::settle();
            walk.checkLeft(place);
            if (QWidget *editor = SwitcherPage::shownEditor(*page))
                walk.walkEditors(editor, place);
        }
    } else if (auto *documents = qobject_cast<DocumentList *>(page)) {
        walk.walkDocumentForms(documents, title);
    } else {
        walk.walkEditors(page, title);
    }
    // Leaving the page, as choosing another item does once the user agreed.
    delete page;
    EditorActions::settle();
    walk.checkLeft(title);

    qInfo().noquote() << walk.walked().size() << "fields walked on" << title;
    for (const QString &line : walk.problems())
        qInfo().noquote() << line;
    QVERIFY2(walk.problems().isEmpty(),
             qPrintable(QStringLiteral("%1 problems on %2").arg(walk.problems().size()).arg(title)));
}

void ModuleFileTest::onlyEditsMarkChanges_data()
{
    itemRows(false);
}

void ModuleFileTest::onlyEditsMarkChanges()
{
    QFETCH(int, row);
    const UserSettings user(QStringLiteral("user_1"));
    user.setModule(m_name);
    const QString database = stateWalkDatabase();
    QVERIFY(!database.isEmpty());
    const QString own = user.database();
    user.setDatabase(database);
    const auto restore = qScopeGuard([&user, own] { user.setDatabase(own); });
    // Questions are answered Yes: an edited row may be left.
    ItemWalk item(row);
    QVERIFY(item.ready());
    const QString title = item.title();
    StateWalk walk;
    const bool shown = item.visitEditors([&](QWidget *editors, const QString &place) {
        walk.walkEditors(editors, place);
    });
    QVERIFY(shown);
    qInfo().noquote() << walk.walked().size() << "rows shown on" << title;
    for (const QString &line : walk.problems())
        qInfo().noquote() << line;
    QVERIFY2(walk.problems().isEmpty(),
             qPrintable(QStringLiteral("%1 problems on %2").arg(walk.problems().size()).arg(title)));
}

void ModuleFileTest::keysWork_data()
{
    itemRows(false);
}

void ModuleFileTest::keysWork()
{
    QFETCH(int, row);
    QStringList found;
    {
        // A copy of the page walk's database, with a row in every table,
        // that the keys may change.
        ItemWalk walk(row, QStringLiteral("databases/keys.db"), m_name);
        QVERIFY(walk.ready());
        MessageAnswers &answers = walk.answers();
        QSet<QByteArray> pickers;
        QSet<QString> pickerButtons;
        int fieldsChecked = 0;
        int listsChecked = 0;
        int pickersChecked = 0;
        const bool shown = walk.visit([&](QWidget *page, const QString &catalogue) {
            const QString where = walk.title() + QStringLiteral(": ")
                    + (catalogue.isEmpty() ? QString() : catalogue + QStringLiteral(": "));
            QList<TableEditor *> editors = page->findChildren<TableEditor *>();
            if (auto *own = qobject_cast<TableEditor *>(page))
                editors.prepend(own);
            for (TableEditor *editor : std::as_const(editors)) {
                if (editor->screenKind() == TableEditor::ComplexScreen)
                    found += editorKeyProblems(editor, answers, where, fieldsChecked, listsChecked);
            }
            for (SpecialField *field : ListReading::fields(page)) {
                // Fields of one class open pickers of one class.
                if (pickers.contains(field->metaObject()->className()))
                    continue;
                WidgetFit::bringForward(field);
                EditorActions::settle();
                // A field the form shows for another kind of record only
                // (the register's waste of another operation type).
                QComboBox *variant = field->isVisible() ? nullptr : showingVariant(field);
                if (!field->isVisible())
                    continue;
                pickers.insert(field->metaObject()->className());
                const QString problem = pickerKeyProblem(field, where, pickersChecked);
                if (!problem.isEmpty())
                    found.append(problem);
                if (variant)
                    undoEdits(variant);
            }
            for (TableEditor *editor : std::as_const(editors)) {
                if (editor->screenKind() == TableEditor::ComplexScreen && editor->centralWidget()->isVisible())
                    found += buttonPickerKeyProblems(editor->centralWidget(), where, pickerButtons, pickersChecked);
            }
            Session::instance().setUnsavedChanges(false);
        });
        QVERIFY(shown);
        qInfo().noquote() << fieldsChecked << "fields," << listsChecked << "lists without a form and"
                          << pickersChecked << "pickers checked";
    }
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 keys did not work").arg(found.size())));
}

void ModuleFileTest::recordsStateWhatTheLawAsks_data()
{
    itemRows(false);
}

void ModuleFileTest::recordsStateWhatTheLawAsks()
{
    QFETCH(int, row);
    // A copy of the page walk's database, with a row in every table, that
    // the walk adds records to.
    ItemWalk item(row, QStringLiteral("databases/rules.db"), m_name);
    QVERIFY(item.ready());
    const QString title = item.title();
    FieldRulesWalk walk(item.answers());
    const bool shown = item.visitEditors([&](QWidget *editors, const QString &place) {
        walk.walkEditors(editors, place);
        Session::instance().setUnsavedChanges(false);
    });
    QVERIFY(shown);
    qInfo().noquote() << walk.walked().size() << "fields checked on" << title;
    for (const QString &line : walk.walked())
        qInfo().noquote() << line;
    for (const QString &line : walk.problems())
        qInfo().noquote() << line;
    QVERIFY2(walk.problems().isEmpty(),
             qPrintable(QStringLiteral("%1 problems on %2").arg(walk.problems().size()).arg(title)));
}

void ModuleFileTest::recordsNeedWhatDefinesThem_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    bool any = false;
    for (const DefiningFields::Field &field : DefiningFields::all()) {
        if (m_className != field.module)
            continue;
        QTest::addRow("%s.%s %s", field.table, field.column, *field.typed ? field.typed : "empty")
                << QString::fromLatin1(field.table) << QString::fromLatin1(field.column)
                << QString::fromUtf8(field.typed) << QString::fromUtf8(field.caption);
        any = true;
    }
    if (!any)
        QTest::newRow("none") << QString() << QString() << QString() << QString();
}

void ModuleFileTest::recordsNeedWhatDefinesThem()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    if (table.isEmpty())
        QSKIP("no record of the module has fields of its own that define it");
    const auto unmarked = qScopeGuard([] { Session::instance().setUnsavedChanges(false); });
    ModuleInterface *module = ModulePlugin::module(m_file);
    QVERIFY(module);
    bool found = false;
    for (int row = 0; row < module->items().size() && !found; ++row) {
        ItemWalk item(row, QStringLiteral("databases/defining.db"), m_name);
        QVERIFY(item.ready());
        QVERIFY(item.visitEditors([&](QWidget *shown, const QString &) {
            if (found)
                return;
            for (TableEditor *editor : FormWalk::standAloneEditors(shown)) {
                QList<TableEditor *> candidates{ editor };
                candidates.append(FormWalk::detailLists(editor));
                for (TableEditor *candidate : std::as_const(candidates)) {
                    if (found || candidate->tableName() != table || !candidate->dataMapper()->widget(column))
                        continue;
                    found = true;
                    // A detail list adds its records to a row of its master.
                    if (candidate != editor && editor->currentId() == 0 && editor->rowCount() > 0) {
                        editor->table()->selectRow(0);
                        EditorActions::settle();
                    }
                    FormWalk walk(item.answers());
                    const QStringList told = walk.saveNew(candidate, { { column, typed } });
                    const QString mismatch = FormWalk::refusalMismatch(told, { caption });
                    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
                    QVERIFY2(walk.problems().isEmpty(), qPrintable(walk.problems().join(QLatin1Char('\n'))));
                    if (QDialog *dialog = candidate->dialog(); dialog && dialog->isVisible())
                        FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
                    EditorActions::settle();
                }
            }
        }));
    }
    QVERIFY2(found, qPrintable(QStringLiteral("no editor of %1 with the field %2").arg(table, column)));
}

void ModuleFileTest::listsReadOnDemand()
{
    // The rows added here stay out of the other tests: the file is put back.
    const QString file = QStringLiteral("databases/user_1.db");
    const QString kept = file + QStringLiteral(".kept");
    QFile::remove(kept);
    QVERIFY(QFile::copy(file, kept));
    struct PutBack
    {
        QString file;
        QString kept;
        ~PutBack()
        {
            QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
            QFile::remove(file);
            QFile::rename(kept, file);
        }
    } putBack{file, kept};

    // Pickers that read their catalogue whole: fixed catalogues of the
    // regulations, shown as trees.
    const QSet<QString> wholeCatalogues{QStringLiteral("Wastes"), QStringLiteral("PackagingProducts"),
                                        QStringLiteral("ElectronicProducts"), QStringLiteral("WastePrices")};

    UserSettings(QStringLiteral("user_1")).setModule(m_name);
    const MessageAnswers answers(QMessageBox::Yes);
    MainWindow window;
    QVERIFY(showWindow(window, QSize(1200, 800)));
    QListWidget *list = itemList(window);

    // The first pass learns the tables the lists show, the second checks them
    // once the tables have grown; each class of list is checked once.
    QHash<QString, QSet<QString>> shown;
    QSet<QString> wholeReaders;
    QStringList found;
    for (int pass = 0; pass < 2; ++pass) {
        QSet<QString> checked;
        QSet<QByteArray> opened;
        const auto check = [&](TableEditor *editor, SpecialField *field, const QString &where) {
            if (pass == 0) {
                QSet<QString> &columns = shown[editor->tableName()];
                for (const QString &column : ListReading::shownColumns(editor))
                    columns.insert(column);
                return;
            }
            // A class is checked once as a list and once as a picker.
            const QString key = QString::fromLatin1(editor->metaObject()->className())
                    + (field ? QStringLiteral(" picker") : QString());
            if (checked.contains(key))
                return;
            checked.insert(key);
            for (const QString &line : ListReading::problems(editor, field))
                found.append(where + line);
        };
        for (int row = 0; row < list->count(); ++row) {
            const bool pageShown = visitPage(window, row, [&](QWidget *page, const QString &catalogue) {
                QString where = list->item(row)->text() + QStringLiteral(": ");
                if (!catalogue.isEmpty()) {
                    where += catalogue + QStringLiteral(": ");
                    QWidget *catalogueEditor = SwitcherPage::shownEditor(*page);
                    if (catalogueEditor && !qobject_cast<TableEditor *>(catalogueEditor))
                        wholeReaders.insert(QString::fromLatin1(catalogueEditor->metaObject()->className()));
                }
                for (TableEditor *editor : ListReading::lists(page))
                    check(editor, nullptr, where);
                for (SpecialField *field : ListReading::fields(page)) {
                    // Fields of one class open pickers of one class.
                    if (opened.contains(field->metaObject()->className()))
                        continue;
                    opened.insert(field->metaObject()->className());
                    QWidget *picker = ListReading::openPicker(field);
                    if (auto *editor = qobject_cast<TableEditor *>(picker))
                        check(editor, field, where + field->objectName() + QStringLiteral(": "));
                    else if (picker)
                        wholeReaders.insert(QString::fromLatin1(picker->metaObject()->className()));
                    if (field->dialog())
                        field->dialog()->hide();
                }
            });
            QVERIFY(pageShown);
        }
        if (pass == 0) {
            QVERIFY(ListReading::grow(shown));
        } else {
            QStringList names(checked.cbegin(), checked.cend());
            names.sort();
            QStringList whole(wholeReaders.cbegin(), wholeReaders.cend());
            whole.sort();
            qInfo().noquote() << "checked:" << names.join(QStringLiteral(", "))
                              << "; read whole:" << whole.join(QStringLiteral(", "));
        }
    }
    for (const QString &reader : std::as_const(wholeReaders)) {
        if (!wholeCatalogues.contains(reader))
            found.append(QStringLiteral("%1 reads its catalogue whole").arg(reader));
    }
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 lists read more than they show").arg(found.size())));
}

void ModuleFileTest::listsShowWholeValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("precision");
    ModuleInterface *module = ModulePlugin::module(m_file);
    QVERIFY(module);
    const QList<ModuleItem> items = module->items();
    for (int row = 0; row < items.size(); ++row) {
        const QByteArray title = items.at(row).title.toUtf8();
        for (const QSize &size : { FirstWindow, MaximisedWindow, ScaledWindow }) {
            for (int precision : { 3, 4 })
                QTest::addRow("%s %dx%d precision %d", title.constData(), size.width(), size.height(), precision)
                        << row << size << precision;
        }
    }
}

void ModuleFileTest::listsShowWholeValues()
{
    QFETCH(int, row);
    QFETCH(QSize, size);
    QFETCH(int, precision);
    const UserSettings user(QStringLiteral("user_1"));
    user.setModule(m_name);
    const QString database = widthsDatabase();
    QVERIFY(!database.isEmpty());
    const QString own = user.database();
    const int ownPrecision = user.precision();
    user.setDatabase(database);
    user.setPrecision(precision);
    // As the user's log-in reads it.
    Session::instance().init();
    const auto restore = qScopeGuard([&user, own, ownPrecision] {
        user.setDatabase(own);
        user.setPrecision(ownPrecision);
        Session::instance().init();
    });
    const MessageAnswers answers(QMessageBox::Yes);
    MainWindow window;
    QVERIFY(showWindow(window, size));
    QCOMPARE(Session::instance().precision(), precision);
    QStringList found;
    PageShots shots(QStringLiteral("widths %1 %2 %3x%4 %5")
                            .arg(m_name, itemList(window)->item(row)->text())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(precision));
    QSet<QByteArray> opened;
    const bool shown = visitPage(window, row, [&](QWidget *page, const QString &catalogue) {
        const QString prefix = catalogue.isEmpty() ? QString() : catalogue + QStringLiteral(": ");
        chooseFirstRows(page);
        for (const QString &line : ListWidths::problems(&window, precision))
            found.append(prefix + line);
        shots.take(&window, prefix);
        eachPickerList(page, opened, [&](SpecialField *field) {
            for (const QString &line : ListWidths::problems(field->dialog(), precision))
                found.append(prefix + field->objectName() + QStringLiteral(": ") + line);
        });
    });
    QVERIFY(shown);
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 columns cut").arg(found.size())));
}

namespace {

// Walks every page and catalogue of the item with a TabWalk, its questions
// answered Yes, on a fresh copy of the walk's database; prints the walk's
// paths, each after the prefix, and its problems. False when the item was
// not shown.
bool walkKeys(int row, const QString &copy, const QString &module, const QString &prefix,
              const std::function<void(TabWalk &, ItemWalk &, QWidget *, const QString &)> &step,
              QStringList &found)
{
    QStringList paths;
    {
        ItemWalk item(row, copy, module);
        if (!item.ready())
            return false;
        TabWalk walk(item.answers());
        const bool shown = item.visit([&](QWidget *page, const QString &catalogue) {
            step(walk, item, page,
                 catalogue.isEmpty() ? item.title() : item.title() + QStringLiteral(" > ") + catalogue);
            Session::instance().setUnsavedChanges(false);
        });
        if (!shown)
            return false;
        found = walk.problems();
        paths = walk.paths();
    }
    for (const QString &path : std::as_const(paths))
        qInfo().noquote() << prefix + path;
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    return true;
}

} // namespace

void ModuleFileTest::tabGoesRoundEveryForm_data()
{
    itemRows(false);
}

void ModuleFileTest::tabGoesRoundEveryForm()
{
    QFETCH(int, row);
    QStringList found;
    QVERIFY(walkKeys(row, QStringLiteral("databases/tabs.db"), m_name, QStringLiteral("Tab: "),
                     [](TabWalk &walk, ItemWalk &, QWidget *page, const QString &place) {
                         walk.walkRounds(page, place);
                     },
                     found));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 problems with Tab").arg(found.size())));
}

void ModuleFileTest::newRecordsTakeTheFocus_data()
{
    itemRows(false);
}

void ModuleFileTest::newRecordsTakeTheFocus()
{
    QFETCH(int, row);
    QStringList found;
    QVERIFY(walkKeys(row, QStringLiteral("databases/new.db"), m_name, QString(),
                     [](TabWalk &walk, ItemWalk &, QWidget *page, const QString &place) {
                         walk.walkNewRecords(page, place);
                     },
                     found));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 problems with new records").arg(found.size())));
}

void ModuleFileTest::f6GoesFromPaneToPane_data()
{
    itemRows(false);
}

void ModuleFileTest::f6GoesFromPaneToPane()
{
    QFETCH(int, row);
    QStringList found;
    QVERIFY(walkKeys(row, QStringLiteral("databases/panes.db"), m_name, QString(),
                     [](TabWalk &walk, ItemWalk &item, QWidget *page, const QString &place) {
                         walk.walkPanes(itemList(item.window()), page, place);
                     },
                     found));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 problems with F6").arg(found.size())));
}

void ModuleFileTest::deleteQuestionsTellRecordsApart_data()
{
    itemRows(false);
}

void ModuleFileTest::deleteQuestionsTellRecordsApart()
{
    QFETCH(int, row);
    QStringList found;
    QVERIFY(walkKeys(row, QStringLiteral("databases/delete.db"), m_name, QString(),
                     [](TabWalk &walk, ItemWalk &, QWidget *page, const QString &place) {
                         walk.walkDeleteQuestions(page, place);
                     },
                     found));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 delete questions unclear").arg(found.size())));
}

void ModuleFileTest::everyControlHasItsOwnName_data()
{
    itemRows(false);
}

void ModuleFileTest::everyControlHasItsOwnName()
{
    QFETCH(int, row);
    NameWalk walk;
    {
        ItemWalk item(row, QStringLiteral("databases/names.db"), m_name);
        QVERIFY(item.ready());
        QVERIFY(item.visit([&](QWidget *page, const QString &catalogue) {
            walk.walkPage(page, catalogue.isEmpty() ? item.title() : item.title() + QStringLiteral(" > ") + catalogue);
        }));
    }
    for (const QString &line : walk.problems())
        qInfo().noquote() << line;
    qInfo().noquote() << QStringLiteral("%1 controls named").arg(walk.controls());
    QVERIFY2(walk.problems().isEmpty(), qPrintable(QStringLiteral("%1 controls not named as they should be")
                                                           .arg(walk.problems().size())));
}

void ModuleFileTest::listsReadAsTheyShow_data()
{
    itemRows(false);
}

void ModuleFileTest::listsReadAsTheyShow()
{
    QFETCH(int, row);
    QStringList found;
    int lists = 0;
    {
        ItemWalk item(row, QStringLiteral("databases/readers.db"), m_name);
        QVERIFY(item.ready());
        QSet<QByteArray> opened;
        QVERIFY(item.visit([&](QWidget *page, const QString &catalogue) {
            const QString place = (catalogue.isEmpty() ? item.title() : item.title() + QStringLiteral(" > ") + catalogue)
                    + QStringLiteral(": ");
            chooseFirstRows(page);
            lists += int(page->findChildren<TableView *>().size());
            found += ListReaderCheck::problems(&item.window(), place);
            eachPickerList(page, opened, [&](SpecialField *field) {
                lists += int(field->dialog()->findChildren<TableView *>().size());
                found += ListReaderCheck::problems(field->dialog(), place + field->objectName() + QStringLiteral(": "));
            });
        }));
    }
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    qInfo().noquote() << QStringLiteral("%1 lists read").arg(lists);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 places where a list reads other than it shows").arg(found.size())));
}

void ModuleFileTest::savesWriteOnlyTheEdit_data()
{
    itemRows(false);
}

void ModuleFileTest::savesWriteOnlyTheEdit()
{
    QFETCH(int, row);
    // The walk's edits left unsaved end with it.
    const auto unmarked = qScopeGuard([] { Session::instance().setUnsavedChanges(false); });
    ItemWalk item(row, QStringLiteral("databases/saves.db"), m_name);
    QVERIFY(item.ready());
    const QString title = item.title();
    SaveWalk walk(item.answers());
    const bool shown = item.visitEditors([&](QWidget *editors, const QString &place) {
        walk.walkEditors(editors, place);
    });
    QVERIFY(shown);
    for (const QString &line : walk.walked())
        qInfo().noquote() << line;
    qInfo().noquote() << "picker fields cancelled:" << QStringList(walk.pickerClasses().values()).join(QLatin1Char(' '));
    for (const QString &line : walk.problems())
        qInfo().noquote() << line;
    QVERIFY2(walk.problems().isEmpty(),
             qPrintable(QStringLiteral("%1 problems on %2").arg(walk.problems().size()).arg(title)));
}

void ModuleFileTest::aKillMidSaveLeavesTheRowsWhole_data()
{
    itemRows(false);
}

void ModuleFileTest::aKillMidSaveLeavesTheRowsWhole()
{
    QFETCH(int, row);
    const QString file = QStringLiteral("databases/sidekill.db");
    const WalkCopy copy(file, m_name);
    QVERIFY(copy.made());
    const QString path = QDir::current().absoluteFilePath(file);

    // The editors with side rows of the item's page or of each catalogue.
    QString title;
    const QList<KilledEditor> editors = killedEditors(row, title, [](QWidget *shown) {
        QList<TableEditor *> found;
        for (const auto &[editor, master] : ItemWalk::editorsWithSideRows(shown))
            found.append(editor);
        return found;
    });
    QVERIFY(!title.isEmpty());
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    if (editors.isEmpty())
        QSKIP("no record editor with side rows");
    Settings().sync();

    const auto rowsOf = [&path] {
        const QString name = QStringLiteral("sideKillRows");
        QMap<QString, QString> rows;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(path);
            if (database.open())
                rows = SaveWalk::databaseRows(name);
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    };
    QStringList found;
    for (const KilledEditor &killed : std::as_const(editors)) {
        const QMap<QString, QString> before = rowsOf();
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(VESTRANO_EDITOR_KILLER),
                      { ProgramDirectory::path(), QDir::currentPath(), QString::number(row),
                        QString::number(killed.catalogue), QString::number(killed.editor), QStringLiteral("side") });
        if (!program.waitForFinished(300 * 1000)) {
            program.kill();
            program.waitForFinished();
        }
        const QByteArray said = program.readAll();
        qInfo().noquote() << killed.where + QStringLiteral(": ") + QString::fromUtf8(said).simplified();
        if (program.exitStatus() != QProcess::CrashExit || !said.split('\n').contains("stopped")) {
            found.append(QStringLiteral("%1: zapis nie został przerwany (%2): %3")
                                 .arg(killed.where).arg(program.exitCode()).arg(QString::fromUtf8(said)));
            continue;
        }
        // The next start of the program opens the database.
        if (!nextStartOpens())
            found.append(killed.where + QStringLiteral(": następne otwarcie bazy nie powiodło się"));
        const QMap<QString, QString> after = rowsOf();
        QStringList changed;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                changed.append(QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value(), after.value(it.key(), QStringLiteral("brak"))));
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!before.contains(it.key()))
                changed.append(QStringLiteral("%1: nowy %2").arg(it.key(), it.value()));
        }
        if (!changed.isEmpty())
            found.append(QStringLiteral("%1: po zabiciu w połowie zapisu zmieniono: %2")
                                 .arg(killed.where, changed.join(QStringLiteral("; "))));
    }
    qInfo().noquote() << editors.size() << "saves stopped on" << title;
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 saves left half on %2").arg(found.size()).arg(title)));
}

void ModuleFileTest::editsTakenBackAreNone_data()
{
    itemRows(false);
}

void ModuleFileTest::editsTakenBackAreNone()
{
    QFETCH(int, row);
    const auto unmarked = qScopeGuard([] { Session::instance().setUnsavedChanges(false); });
    ItemWalk item(row, QStringLiteral("databases/takeback.db"), m_name);
    QVERIFY(item.ready());
    const QString title = item.title();
    TakeBackWalk walk(item.answers());
    const bool shown = item.visitEditors([&](QWidget *editors, const QString &place) {
        walk.walkEditors(editors, place);
    });
    QVERIFY(shown);
    qInfo().noquote() << walk.walked().size() << "fields typed into and back on" << title;
    for (const QString &line : walk.problems())
        qInfo().noquote() << line;
    QVERIFY2(walk.problems().isEmpty(),
             qPrintable(QStringLiteral("%1 problems on %2").arg(walk.problems().size()).arg(title)));
}

void ModuleFileTest::aKillLeavesNoHalfRecord_data()
{
    itemRows(false);
}

void ModuleFileTest::aKillLeavesNoHalfRecord()
{
    QFETCH(int, row);
    // The user's database, which the program killed and the next opening
    // work on, is a copy of the page walk's database.
    const QString file = QStringLiteral("databases/kill.db");
    const WalkCopy copy(file, m_name);
    QVERIFY(copy.made());
    const QString path = QDir::current().absoluteFilePath(file);

    // The editors to kill: each record editor with detail lists of the
    // item's page or of each catalogue it shows.
    QString title;
    const QList<KilledEditor> editors = killedEditors(row, title, &ItemWalk::editorsWithDetails);
    QVERIFY(!title.isEmpty());
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    if (editors.isEmpty())
        QSKIP("no record editor with detail lists");
    // The other process reads the user's settings from the store on disk.
    Settings().sync();

    QStringList found;
    for (const KilledEditor &killed : std::as_const(editors)) {
        const QMap<QString, int> before = tableCounts(path);
        // The program, in a process of its own: "Dodaj", a row in each
        // detail list, then SIGKILL.
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(VESTRANO_EDITOR_KILLER),
                      { ProgramDirectory::path(), QDir::currentPath(), QString::number(row),
                        QString::number(killed.catalogue), QString::number(killed.editor) });
        QByteArray said;
        const auto done = [&said] { return said.split('\n').contains("done"); };
        while (!done() && program.waitForReadyRead(300 * 1000))
            said += program.readAll();
        said += program.readAll();
        if (!done()) {
            program.kill();
            program.waitForFinished();
            found.append(QStringLiteral("%1: program nie doszedł do zabicia (%2): %3")
                                 .arg(killed.where).arg(program.exitCode()).arg(QString::fromUtf8(said)));
            continue;
        }
        const QMap<QString, int> written = tableCounts(path);
        program.kill();
        program.waitForFinished();
        if (program.exitStatus() != QProcess::CrashExit)
            found.append(killed.where + QStringLiteral(": program nie został zabity"));
        QStringList added;
        int rows = 0;
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            const int more = it.value() - before.value(it.key());
            if (more != 0)
                added.append(QStringLiteral("%1 %2").arg(it.key()).arg(more));
            rows += more;
        }
        qInfo().noquote() << killed.where + QStringLiteral(": zabity po ") + added.join(QStringLiteral(", "));
        for (const QByteArray &line : said.split('\n')) {
            if (line.startsWith("told: "))
                qInfo().noquote() << "   " << QString::fromUtf8(line);
        }
        // The master row and at least one detail row reached the disk, or
        // the kill proves nothing.
        if (rows < 2)
            found.append(killed.where + QStringLiteral(": przed zabiciem zapisano tylko: ") + added.join(QStringLiteral(", ")));

        // The next start of the program opens the database.
        if (!nextStartOpens())
            found.append(killed.where + QStringLiteral(": następne otwarcie bazy nie powiodło się"));
        const QMap<QString, int> after = tableCounts(path);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (it.value() != before.value(it.key()))
                found.append(QStringLiteral("%1: %2 zostało %3 wierszy").arg(killed.where, it.key()).arg(it.value() - before.value(it.key())));
        }
    }
    qInfo().noquote() << editors.size() << "editors killed on" << title;
    for (const QString &line : std::as_const(found))
        qInfo().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 half records on %2").arg(found.size()).arg(title)));
}
