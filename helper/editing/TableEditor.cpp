#include "TableEditor.h"

#include "AccessibleNames.h"
#include "ConnectionRunner.h"
#include "DataMapper.h"
#include "EditorScreen.h"
#include "Filter.h"
#include "FormFit.h"
#include "ListColumns.h"
#include "ListDelegate.h"
#include "ListFilter.h"
#include "Logging.h"
#include "PlainLabels.h"
#include "RecordDialog.h"
#include "RecordKeys.h"
#include "RecordLife.h"
#include "RecordName.h"
#include "RelationBox.h"
#include "Sql.h"
#include "TableModel.h"
#include "TableNames.h"
#include "TableView.h"
#include "TextStart.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

TableEditor::TableEditor(QWidget *parent)
    : TableEditor(parent, AllActions)
{
}

TableEditor::TableEditor(QWidget *parent, RecordActions actions)
    : QWidget(parent)
    , m_centralWidget(new QWidget(this))
    , m_actions(actions)
{
}

TableEditor::~TableEditor()
{
    // The record's life ends first: a row New added and not confirmed goes
    // while the editor's list and table are still there.
    m_life.reset();
}

void TableEditor::init(const QString &table, QString parentField, const bool &sortingEnabled,
                       const int &sortColumn)
{
    m_sortingEnabled = sortingEnabled;
    m_sortColumn = sortColumn;

    m_model = new TableModel(this);
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_model->setJoinMode(QSqlRelationalTableModel::LeftJoin);

    m_view = new TableView(this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ListDelegate(this));
    m_view->setAlternatingRowColors(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->verticalHeader()->hide();
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &TableEditor::actionEditRecord);

    m_dataMapper = new DataMapper(this);
    m_dataMapper->setModel(m_model);
    // Rows read beside the window show the form's row current where they
    // hold it, without choosing it anew.
    connect(m_model, &TableModel::readingChanged, this, [this](bool reading) {
        if (reading || m_view->currentIndex().isValid())
            return;
        const int row = heldRowOf(currentId());
        if (row >= 0)
            restoreSlot(m_model->index(row, m_view->horizontalHeader()->logicalIndexAt(0)));
    });
    // A sort the user cancelled leaves the list in its order, and so its header.
    connect(m_model, &TableModel::readCancelled, this, [this] {
        QHeaderView *header = m_view->horizontalHeader();
        const QSignalBlocker blocker(header);
        header->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
        noteUnanswered();
    });
    // Rows that do not answer the search box say so until they do.
    connect(m_model, &TableModel::readingChanged, this, &TableEditor::noteUnanswered);
    connect(m_view, &TableView::readAgainAsked, this, [this] {
        const TableModel::Beside beside(m_model, [this] { followList(currentId()); });
        filterChanged();
        noteUnanswered();
    });

    m_screenKind = parentField.isEmpty() ? ComplexScreen : SimpleScreen;
    m_parentField = parentField;
    m_parentId = 0;
    m_screen = std::make_unique<EditorScreen>(
            this, m_view, m_centralWidget,
            m_screenKind == ComplexScreen ? EditorScreen::FormBeside : EditorScreen::FormInDialog,
            m_actions == EditOnly);
    m_life = std::make_unique<RecordLife>(*this);
    connectScreen();

    setupUi();
    // What records and settings put into the form's labels later is text.
    PlainLabels::apply(m_centralWidget);
    // The form was built after its area took it: its fields are prepared now.
    FormFit::fit(m_centralWidget);
    FormTabOrder::prepare(m_centralWidget);

    m_screen->fitDialogToForm();
    setWindowTitle(m_centralWidget->windowTitle());
    m_tableName = table;
    nameButtons();

    prepareModel();

    connect(m_dataMapper, &DataMapper::dataChanged, this, &TableEditor::dataChanged);
    connect(m_dataMapper, &DataMapper::editsUndone, this, &TableEditor::editsUndone);
    connect(m_model, &QSqlTableModel::beforeInsert, this, &TableEditor::beforeRecordInsert);
}

void TableEditor::nameButtons()
{
    // Designer's "Form" is no title.
    const QString title = windowTitle() == QLatin1String("Form") ? QString() : AccessibleNames::plain(windowTitle());
    m_screen->nameControls(title);
}

// ---------------------------------------------------------------------------
// Virtual operations: the defaults

QList<TableEditorField> TableEditor::fields() const
{
    return {};
}

void TableEditor::updateParentId(const int &parentId)
{
    const QSignalBlocker blocker(m_dataMapper);
    m_parentId = parentId;
    if (!m_parentField.isEmpty()) {
        filterChanged();
        m_view->resizeColumnsToContents();
        // The rows listed now belong to another master: the form shows none
        // of them, so that nothing acts on a row of the previous master.
        m_dataMapper->setCurrentModelIndex(QModelIndex());
        m_dataMapper->revert();
        m_currentRecord = m_model->record();
        if (QAbstractButton *remove = m_screen->removeButton())
            remove->setEnabled(false);
        // The editor's own details follow: none of their rows belongs to a
        // row listed now.
        emit currentIdChanged(0);
        emit currentRowChanged(-1);
    }
}

void TableEditor::load()
{
    // An editor made while a list is read beside the window (its own first
    // sort, say) loads its form once the reading has given the connection
    // back: the form's fields read the database.
    if (ConnectionRunner::holds(m_model->database().driver())) {
        ConnectionRunner::afterwards(this, [this] { load(); });
        return;
    }
    prepareFields();
    prepareTables();
    m_dataMapper->setCurrentModelIndex(m_view->currentIndex());
    TextStart::showStarts(m_centralWidget);
    // Ready for the user once the detail editors made now are loaded too.
    QTimer::singleShot(0, this, [this] { m_ready = true; });
}

void TableEditor::beforeRecordInsert(QSqlRecord &record)
{
    m_life->fillAdded(record);
}

void TableEditor::prepareModel()
{
    m_fields = fields();
    m_model->setTable(m_tableName);

    QSqlQuery query;
    m_currentRecord = QSqlRecord();
    // The table's columns, known once the statement ran; no row is read.
    if (Sql::exec(query, QStringLiteral("SELECT * FROM `%1` LIMIT 1").arg(m_tableName)))
        m_currentRecord = query.record();

    const QHash<QString, int> positions = ListColumns::describe(m_model, m_currentRecord, m_fields);

    m_model->setFilter(baseFilter());
    if (m_sortingEnabled) {
        m_view->setSortingEnabled(true);
        m_view->sortByColumn(m_sortColumn, Qt::DescendingOrder);
        // The list sorted anew by the user still shows the form's row once
        // it is read; the user's sorts are read beside the window
        // (ListHeader).
        connect(m_view->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
                [this] { m_model->afterRead([this] { followList(currentId()); }); });
    } else {
        m_view->setSortingEnabled(false);
        if (!m_model->select())
            qCDebug(lcHelper).noquote() << m_model->lastError().text() << m_model->query().lastQuery();
    }
    m_view->hideColumn(0);

    ListColumns::place(m_model, m_view, positions, m_fields);

    QTimer::singleShot(0, this, &TableEditor::load);
}

void TableEditor::prepareFields()
{
    // The table's own columns: by now the current record may be a row of the
    // list (a master made its first choice), whose related columns carry the
    // names of their display columns.
    const QSqlRecord tableColumns = QSqlDatabase::database().record(m_tableName);
    for (int i = 0; i < tableColumns.count(); ++i) {
        const QString column = tableColumns.fieldName(i);
        if (auto *widget = m_centralWidget->findChild<QWidget *>(column))
            m_dataMapper->addMapping(widget, column);
    }
    QList<QPair<QString, QString>> columns;
    for (const TableEditorField &field : std::as_const(m_fields)) {
        if (!field.searchable || field.modelColumn < 0)
            continue;
        const QString expression = field.relationTable.isEmpty()
                ? field.column
                : QStringLiteral("relTblAl_%1.%2").arg(field.modelColumn).arg(field.relationDisplay);
        // A column given no caption is searched with the others but not
        // offered by its name: the user would read the schema's name.
        columns.append({expression, field.caption == field.column ? QString() : field.caption});
    }
    m_screen->filter()->setColumns(columns);
}

void TableEditor::prepareTables()
{
}

bool TableEditor::validation()
{
    return true;
}

bool TableEditor::save()
{
    return true;
}

void TableEditor::saved()
{
}

QHash<QString, QVariant> TableEditor::defaultValues() const
{
    return {};
}

void TableEditor::setupUi()
{
    if (QWidget *panel = m_screen->formPanel())
        panel->hide();
}

QString TableEditor::baseFilter() const
{
    if (m_parentField.isEmpty())
        return QString();
    return QStringLiteral("%1=%2").arg(m_parentField).arg(m_parentId);
}

QSqlRecord TableEditor::defaultRecord() const
{
    return m_model->record();
}

bool TableEditor::advancedFilter() const
{
    return false;
}

bool TableEditor::removeDependents(const int &)
{
    return true;
}

void TableEditor::keepCurrentRecord()
{
    m_life->keep();
}

// ---------------------------------------------------------------------------
// Accessors and foreign keys

int TableEditor::currentId() const
{
    return m_dataMapper ? m_dataMapper->record().value(QStringLiteral("id")).toInt() : 0;
}

int TableEditor::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

void TableEditor::select(const int &)
{
}

void TableEditor::relation(QWidget *widget, const QString &field, const QString &table,
                           const QString &display, const QString &)
{
    int column = defaultRecord().indexOf(field);
    if (column < 0) {
        // A related column carries the related display name in the model's
        // record; its model column is known from the field list.
        for (const TableEditorField &entry : std::as_const(m_fields)) {
            if (entry.column == field && !entry.relationTable.isEmpty() && entry.modelColumn >= 0)
                column = entry.modelColumn;
        }
    }
    if (column < 0) {
        qCDebug(lcHelper) << "add mapping problem";
    } else {
        widget->setProperty("relation_table", table);
        widget->setProperty("relation_display", display);
        widget->setProperty("relation_field", field);
        widget->setProperty("relation_column", column);
        // A combo box offers every row of its related table, a small
        // catalogue of kinds, read to its end (so that its statement holds
        // nothing); any other widget reads none of them: the related model,
        // once made, would hold its first batch's statement open.
        auto *box = qobject_cast<QComboBox *>(widget);
        QSqlTableModel *related = box ? m_model->relationModel(column) : nullptr;
        if (related)
            RelationBox::offer(box, related, display);
    }
    m_dataMapper->addMapping(widget, field);
}

void TableEditor::relation(QWidget *widget)
{
    const QString name = widget->objectName();
    relation(widget, name + QLatin1String("_id"), TableNames::tableName(name), QStringLiteral("id"),
             QStringLiteral("id"));
}

int TableEditor::section(const QString &field) const
{
    int result = -1;
    const QSqlRecord record = m_model->record();
    const QList<QWidget *> widgets = m_dataMapper->widgets();
    for (QWidget *widget : widgets) {
        if (widget->property("relation_field").toString() != field)
            continue;
        result = record.indexOf(field);
        // A related column carries the related name in the model's record.
        if (result == -1)
            result = widget->property("relation_column").toInt();
    }
    return result;
}

void TableEditor::updateComboBoxItems(QComboBox *box, const QString &statement)
{
    RelationBox::fill(box, statement);
}

// ---------------------------------------------------------------------------
// Screen and record actions

QDialog *TableEditor::dialog() const
{
    return m_screen ? m_screen->dialog() : nullptr;
}

void TableEditor::connectScreen()
{
    EditorScreen *screen = m_screen.get();
    const bool editOnly = screen->editOnly();
    if (screen->layout() == EditorScreen::FormBeside) {
        connect(screen->listModeButtons(), &QDialogButtonBox::accepted, this, &TableEditor::actionAccept);
        connect(screen->listModeButtons(), &QDialogButtonBox::rejected, this, &TableEditor::rejected);
        connect(screen->editModeButton(), &QToolButton::clicked, this, &TableEditor::actionEditor);
        connect(this, &TableEditor::restore, this, &TableEditor::restoreSlot, Qt::QueuedConnection);
        connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &TableEditor::currentIndexChanged, Qt::QueuedConnection);
        connect(screen->filter(), &Filter::filterChanged, this, &TableEditor::applyFilter);
        connect(screen->saveButton(), &QAbstractButton::clicked, this, &TableEditor::actionSaveRecord);
        if (!editOnly) {
            connect(screen->removeButton(), &QAbstractButton::clicked, this, &TableEditor::actionRemoveRecord);
            connect(screen->newButton(), &QAbstractButton::clicked, this, &TableEditor::actionNewRecord);
        }
        addRecordKeys();
        return;
    }
    RecordDialog *dialog = screen->dialog();
    QDialogButtonBox *buttons = screen->dialogButtons();
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TableEditor::currentIndexChanged);
    connect(screen->filter(), &Filter::filterChanged, this, &TableEditor::applyFilter);
    // Closing the dialog by any means but OK is "Anuluj".
    connect(dialog, &RecordDialog::closeRequested, this, &TableEditor::actionDiscardChanges);
    connect(dialog, &QDialog::accepted, buttons, &QDialogButtonBox::accepted);
    connect(buttons, &QDialogButtonBox::accepted, this, &TableEditor::actionSaveRecord);
    connect(buttons, &QDialogButtonBox::rejected, this, &TableEditor::actionDiscardChanges);
    connect(screen->editButton(), &QAbstractButton::clicked, this, &TableEditor::actionEditRecord);
    if (!editOnly) {
        connect(screen->removeButton(), &QAbstractButton::clicked, this, &TableEditor::actionRemoveRecord);
        connect(screen->newButton(), &QAbstractButton::clicked, this, &TableEditor::actionNewRecord);
    }
    // A "No" to the unsaved question returns the list to the row the form shows.
    connect(this, &TableEditor::restore, this, &TableEditor::restoreSlot, Qt::QueuedConnection);
}

void TableEditor::addRecordKeys()
{
    // A key does what its button does, while the button is there to press.
    const auto press = [](QAbstractButton *button) {
        return [button] {
            if (button->isEnabled() && button->isVisible())
                button->click();
        };
    };
    RecordKeys::Actions actions;
    if (!m_screen->editOnly()) {
        actions.add = press(m_screen->newButton());
        actions.remove = press(m_screen->removeButton());
    }
    actions.save = press(m_screen->saveButton());
    actions.undo = [this] { m_life->undo(); };
    // Esc is taken while there are edits to undo or a record not saved yet
    // to leave.
    actions.undoable = [this] { return m_life->undoable(); };
    actions.choose = [this] { actionAccept(); };
    actions.choosing = [this] { return m_screen->listMode(); };
    actions.edited = m_screen->saveButton();
    m_keys = new RecordKeys(this, actions);
}

void TableEditor::setListMode(const bool &on)
{
    m_screen->setListMode(on);
}

void TableEditor::actionEditor(bool shown)
{
    m_screen->showForm(shown);
}

void TableEditor::actionAccept()
{
    m_life->choose();
}

// ---------------------------------------------------------------------------
// Rows and record actions

void TableEditor::currentIndexChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (current.row() == previous.row())
        return;
    // A row change that reaches the editor while a list is read beside the
    // window waits for the reading's end. The reading may order the list
    // anew or read other rows: the row chosen is the record of its id, found
    // again among the rows the list holds then.
    const int chosen = current.isValid() ? m_model->data(m_model->index(current.row(), 0)).toInt() : 0;
    if (ConnectionRunner::holds(m_model->database().driver())) {
        ConnectionRunner::afterwards(this, [this, chosen] {
            const int row = heldRowOf(chosen);
            if (row < 0)
                return;
            // The list, not read anew meanwhile, may show it current
            // already: it is chosen all the same.
            const QModelIndex listed = m_view->currentIndex();
            if (listed.isValid() && listed.row() == row) {
                const int shown = heldRowOf(currentId());
                currentIndexChanged(listed, shown >= 0 ? m_model->index(shown, listed.column()) : QModelIndex());
                return;
            }
            m_view->selectRow(row);
        });
        return;
    }
    // A change to the row the form already shows (queued before a list was
    // read anew) neither asks nor drops anything: the row is shown as it is.
    if (chosen != 0 && chosen == currentId()) {
        if (!m_dataMapper->unsavedData())
            showCurrentRow(current);
        return;
    }
    if (m_dataMapper->unsavedData()) {
        if (!m_life->askToDiscard()) {
            emit restore(previous);
            return;
        }
        m_dataMapper->revert();
    }
    if (m_life->showsAdded()) {
        // Leaving the row New added unsaved drops it; the list is read anew
        // and the chosen row is found there by its id.
        m_life->dropAdded();
        const int row = heldRowOf(chosen);
        if (row >= 0)
            m_view->selectRow(row);
        return;
    }
    showCurrentRow(current);
}

void TableEditor::showCurrentRow(const QModelIndex &current)
{
    // Whatever this editor, its form and its detail editors do to their
    // widgets while the row is shown is no edit.
    QList<DataMapper *> mappers{m_dataMapper};
    for (const TableEditor *detail : findChildren<TableEditor *>())
        mappers.append(detail->dataMapper());
    for (DataMapper *mapper : std::as_const(mappers))
        mapper->beginLoad();
    m_dataMapper->setCurrentModelIndex(current);
    const int row = current.isValid() ? current.row() : -1;
    const int id = row < 0 ? 0 : m_model->data(m_model->index(row, 0)).toInt();
    m_currentRecord = row < 0 ? m_model->record() : m_model->record(row);
    if (QAbstractButton *remove = m_screen->removeButton())
        remove->setEnabled(row != -1);
    emit currentIdChanged(id);
    emit currentRowChanged(row);
    for (DataMapper *mapper : std::as_const(mappers))
        mapper->endLoad();
    TextStart::showStarts(m_centralWidget);
    m_life->setSaveState(m_dataMapper->unsavedData());
    // Esc leaves a record New added, while it shows.
    if (m_keys)
        m_keys->followActions();
    // Another record is read from its top.
    if (id != m_shownId) {
        m_shownId = id;
        m_screen->scrollFormToTop();
    }
    if (m_focusOnShowId != 0 && id == m_focusOnShowId) {
        m_focusOnShowId = 0;
        m_screen->focusFirstField();
    }
}

void TableEditor::restoreSlot(const QModelIndex &index)
{
    QItemSelectionModel *selection = m_view->selectionModel();
    {
        const QSignalBlocker blocker(selection);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_view->viewport()->update();
}

void TableEditor::dataChanged()
{
    m_life->edited();
}

void TableEditor::editsUndone()
{
    m_life->editsUndone();
}

void TableEditor::actionSaveRecord()
{
    m_life->save();
}

QVariant TableEditor::sortedValue() const
{
    const int section = m_view->horizontalHeader()->sortIndicatorSection();
    const QModelIndex current = m_view->currentIndex();
    if (!m_sortingEnabled || section < 0 || !current.isValid())
        return {};
    return m_model->data(m_model->index(current.row(), section));
}

int TableEditor::heldRowOf(int id) const
{
    for (int row = 0; id != 0 && row < m_model->rowCount(); ++row) {
        if (m_model->data(m_model->index(row, 0)).toInt() == id)
            return row;
    }
    return -1;
}

int TableEditor::listedRowOf(int id)
{
    if (id == 0)
        return -1;
    // The list's end holds the id, or its start is read on until it shows.
    if (m_model->holdsEnd()) {
        if (const int row = heldRowOf(id); row >= 0)
            return row;
        m_model->readStart();
    }
    for (int row = 0; id != 0; ++row) {
        if (row >= m_model->rowCount()) {
            if (!m_model->canFetchMore())
                break;
            m_model->fetchMore();
            if (row >= m_model->rowCount())
                break;
        }
        if (m_model->data(m_model->index(row, 0)).toInt() == id)
            return row;
    }
    return -1;
}

void TableEditor::actionResize()
{
    if (validation())
        fitColumns();
}

void TableEditor::fitColumns()
{
    m_view->resizeColumnsToContents();
    const int columns = m_model->columnCount();
    QList<int> widths;
    for (int i = 0; i < columns; ++i)
        widths.append(m_view->columnWidth(i));
    const int half = m_view->width() / 2;
    for (int i = 0; i < columns; ++i)
        m_view->setColumnWidth(i, qMin(widths.at(i), half));
    m_view->setColumnWidths(widths);
}

void TableEditor::actionNewRecord()
{
    m_life->addNew();
}

bool TableEditor::mayDropEdits()
{
    return m_life->mayDropEdits();
}

void TableEditor::showAddedRecord(int id)
{
    m_life->showAdded(id);
}

QList<QWidget *> TableEditor::tabStops() const
{
    return m_screen->tabOrder().stops();
}

bool TableEditor::focusNextPrevChild(bool next)
{
    if (m_screen && m_screen->moveFocus(next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

void TableEditor::actionEditRecord()
{
    if (!m_parentField.isEmpty() && m_parentId == 0) {
        qCDebug(lcHelper) << "brak rodzica";
        return;
    }
    m_life->showDialog();
}

void TableEditor::actionRemoveRecord()
{
    m_life->remove();
}

bool TableEditor::usesAfterRemoval(int id, QString *uses)
{
    return m_life->usesAfterRemoval(id, uses);
}

void TableEditor::refuseRemoval(const QString &uses)
{
    m_life->refuseRemoval(uses);
}

QString TableEditor::recordName() const
{
    return RecordName::of(m_view, m_view->currentIndex().row());
}

void TableEditor::actionDiscardChanges()
{
    m_life->discard();
}

void TableEditor::reselect()
{
    QHeaderView *header = m_view->horizontalHeader();
    const int section = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    if (m_sortingEnabled && section >= 0)
        m_model->setSort(section, order);
    m_model->revertAll();
    if (!m_model->select())
        qCDebug(lcHelper).noquote() << m_model->lastError().text() << m_model->query().lastQuery();
    if (m_sortingEnabled && section >= 0) {
        const QSignalBlocker blocker(header);
        header->setSortIndicator(section, order);
    }
}

void TableEditor::applyFilter()
{
    // A search the user types in a shown list is read beside the window,
    // once the typing pauses; the next key replaces it. The form then shows
    // the row it shows once the rows are read.
    if (isVisible() && m_ready && m_screen->filter()->changedByUser()) {
        const TableModel::Beside beside(m_model, [this] { followList(currentId()); },
                                        TableModel::Beside::AfterPause);
        filterChanged();
        return;
    }
    const int shown = currentId();
    filterChanged();
    followList(shown);
}

void TableEditor::followList(int shown)
{
    // The form shows a row of the list: the one it showed while the list
    // still has it, otherwise the first; with nothing listed, none.
    const int row = heldRowOf(shown);
    if (row >= 0) {
        restoreSlot(m_model->index(row, 0));
        return;
    }
    if (m_model->rowCount() > 0) {
        m_view->selectRow(0);
        return;
    }
    if (m_dataMapper->unsavedData()) {
        if (!m_life->askToDiscard())
            return;
        m_dataMapper->revert();
    }
    if (m_life->showsAdded())
        m_life->dropAdded();
    else
        showCurrentRow(QModelIndex());
}

void TableEditor::noteUnanswered()
{
    QString note;
    if (!m_model->isReading() && m_model->filterDropped()) {
        const QString text = m_screen->filter()->text();
        note = text.isEmpty() ? tr("Lista pokazuje wyniki wcześniejszego wyszukiwania, nie wszystkie wpisy.")
                              : tr("Lista nie pokazuje wyników wyszukiwania „%1”.").arg(text);
    }
    m_view->setUnanswered(note);
}

void TableEditor::filterChanged()
{
    const Filter *filter = m_screen->filter();
    ListFilter::Search search;
    search.table = m_tableName;
    search.base = baseFilter();
    search.text = filter->text();
    search.column = filter->column();
    search.type = filter->type();
    search.columns = filter->columns();
    for (const TableEditorField &field : std::as_const(m_fields)) {
        if (field.numeric && field.relationTable.isEmpty())
            search.numeric.insert(field.column);
    }
    search.joined = m_model->query().lastQuery().contains(QLatin1String("relTblA"));
    search.advanced = filter->advancedFilter() || advancedFilter();
    QVariantList values;
    const QString where = ListFilter::where(search, &values);
    m_model->setFilter(where, values);
}
