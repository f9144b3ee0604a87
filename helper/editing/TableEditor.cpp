#include "TableEditor.h"

#include "EditorWrite.h"

#include "AccessibleNames.h"
#include "TableNames.h"
#include "DataMapper.h"
#include "ColumnSharing.h"
#include "ConnectionRunner.h"
#include "DatabaseErrors.h"
#include "DialogOpening.h"
#include "Filter.h"
#include "FlowLayout.h"
#include "FormCheck.h"
#include "FormFit.h"
#include "FormScrollArea.h"
#include "ListDelegate.h"
#include "ListFailure.h"
#include "ListFormSplitter.h"
#include "RecordDialog.h"
#include "RecordUses.h"
#include "Logging.h"
#include "Message.h"
#include "PlainLabels.h"
#include "RecordKeys.h"
#include "Session.h"
#include "Sql.h"
#include "TableModel.h"
#include "TableView.h"
#include "TextStart.h"
#include "UnconfirmedRows.h"
#include "UserSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const UnsavedQuestion =
        "Dokonano zmian, które nie zostały zapisane. Kontynuować operację i odrzucić wprowadzone dane?";
const char *const UnsavedOnChoiceQuestion =
        "Dokonano zmian, które nie zostały zapisane. Zapisać wprowadzone dane?";

// Room beside a window title for the title bar's icon and buttons.
constexpr int TitleBarRoom = 120;

} // namespace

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
    // A row New added stays only when a save filled it: leaving the editor
    // (a page changed, a picker closed, the program ended) drops it. Its
    // database must still be the one it went into.
    if (m_unsavedNewId != 0 && QSqlDatabase::database().databaseName() == m_unsavedNewDatabase)
        deleteUnsavedNewRecord(m_unsavedNewId);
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

    m_screen = parentField.isEmpty() ? ComplexScreen : SimpleScreen;
    m_parentField = parentField;
    m_parentId = 0;
    if (m_screen == ComplexScreen)
        setupComplexUi();
    else
        setupSimpleUi();

    setupUi();
    // What records and settings put into the form's labels later is text.
    PlainLabels::apply(m_centralWidget);
    // The form was built after its area took it: its fields are prepared now.
    FormFit::fit(m_centralWidget);
    FormTabOrder::prepare(m_centralWidget);

    if (m_dialog) {
        const QString title = m_centralWidget->windowTitle();
        m_dialog->setWindowTitle(title);
        // The whole title shows in the title bar.
        const int titleWidth = m_dialog->fontMetrics().horizontalAdvance(title) + TitleBarRoom;
        m_dialog->resize(qMax(m_centralWidget->width(), titleWidth),
                         qMin(m_centralWidget->height(), 500));
    }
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
    // A picture button under a detail list says what it does to which list;
    // every other control is named by its label (AccessibleNames).
    // Designer's "Form" is no title.
    const QString title = windowTitle() == QLatin1String("Form") ? QString() : AccessibleNames::plain(windowTitle());
    for (QAbstractButton *button : { static_cast<QAbstractButton *>(m_newButton),
                                     static_cast<QAbstractButton *>(m_editButton),
                                     static_cast<QAbstractButton *>(m_removeButton) }) {
        if (button && button->text().isEmpty() && !title.isEmpty())
            button->setAccessibleName(QStringLiteral("%1: %2").arg(button->toolTip(), title));
    }
    if (!title.isEmpty()) {
        m_view->setAccessibleName(title);
        m_filter->setAccessibleName(tr("Szukaj: %1").arg(title));
    }
    AccessibleNames::apply(this);
    if (m_dialog)
        AccessibleNames::apply(m_dialog);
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
        if (m_removeButton)
            m_removeButton->setEnabled(false);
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
    // A first value whose read failed is no value: New does not keep the row.
    const DatabaseErrors::Watch reads;
    const QHash<QString, QVariant> defaults = defaultValues();
    m_defaultsFailure = reads.failed() ? DatabaseErrors::sentence(reads.code(), reads.text()) : QString();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        if (!record.contains(it.key())) {
            QSqlField field(it.key(), it.value().metaType());
            record.append(field);
        }
        record.setValue(it.key(), it.value());
        record.setGenerated(it.key(), true);
    }
    if (!m_parentField.isEmpty()) {
        if (!record.contains(m_parentField))
            record.append(QSqlField(m_parentField, QMetaType(QMetaType::Int)));
        record.setValue(m_parentField, m_parentId);
        record.setGenerated(m_parentField, true);
    }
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

    QStringList fieldColumns;
    for (const TableEditorField &field : std::as_const(m_fields))
        fieldColumns.append(field.column);

    // Remove the columns the editor does not describe; head and relate the others.
    QHash<QString, int> positions;
    int removed = 0;
    for (int i = 0; i < m_currentRecord.count(); ++i) {
        const QString name = m_currentRecord.fieldName(i);
        const int position = i - removed;
        if (!fieldColumns.contains(name) && name != QLatin1String("id")) {
            m_model->removeColumns(position, 1);
            ++removed;
            continue;
        }
        positions.insert(name, position);
        QString header;
        for (const TableEditorField &field : std::as_const(m_fields)) {
            if (field.column != name)
                continue;
            header = field.caption;
            // The list's SELECT joins the related table for the names it
            // shows; the related table itself is read only by a widget that
            // offers its rows (relation()).
            m_model->setRelation(position, QSqlRelation(field.relationTable, field.relationKey,
                                                        field.relationDisplay));
        }
        if (!header.isEmpty())
            m_model->setHeaderData(position, Qt::Horizontal, header, Qt::EditRole);
    }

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

    // The list follows the order of the field list, "id" first.
    QHeaderView *header = m_view->horizontalHeader();
    int target = 0;
    for (const QString &name : QStringList{QStringLiteral("id")} + fieldColumns) {
        const int logical = positions.value(name, -1);
        if (logical < 0 || header->visualIndex(logical) < target)
            continue;
        header->moveSection(header->visualIndex(logical), target++);
    }

    const QSqlRecord modelRecord = m_model->record();
    QList<int> numbers;
    QSet<QString> placed;
    for (TableEditorField &field : m_fields) {
        // A column the table lacks has no model column.
        field.modelColumn = -1;
        if (placed.contains(field.column) || !positions.contains(field.column))
            continue;
        placed.insert(field.column);
        field.modelColumn = positions.value(field.column);
        field.modelField = modelRecord.fieldName(field.modelColumn);
        // A fraction the table holds (a mass, an amount, a rate) is a
        // number of the list too: right-aligned, at the user's precision.
        const bool fraction = field.relationTable.isEmpty()
                && modelRecord.field(field.modelColumn).metaType().id() == QMetaType::Double;
        if (field.numeric || fraction)
            numbers.append(field.modelColumn);
    }
    m_model->setNumbers(numbers);
    for (const TableEditorField &field : std::as_const(m_fields)) {
        if (!field.visible && field.modelColumn >= 0)
            m_view->hideColumn(field.modelColumn);
    }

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
    m_filter->setColumns(columns);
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
    if (m_formPanel)
        m_formPanel->hide();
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
    if (showsUnsavedNewRecord())
        setUnsavedNewId(0);
}

void TableEditor::setUnsavedNewId(int id)
{
    if (m_unsavedNewId != 0)
        UnconfirmedRows::forget(m_unsavedNewDatabase, m_tableName, m_unsavedNewId);
    m_unsavedNewId = id;
    if (m_keys)
        m_keys->followActions();
    if (id == 0)
        return;
    // Noted until it is saved or dropped: a stop meanwhile leaves the note,
    // and the next opening of the database removes the row.
    m_unsavedNewDatabase = QSqlDatabase::database().databaseName();
    UnconfirmedRows::note(m_unsavedNewDatabase, m_tableName, id);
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
        if (related) {
            while (related->canFetchMore())
                related->fetchMore();
            // A read that stopped ends the model's rows as their end would:
            // the box then offers none of them, and says why.
            const QSqlQuery read = related->query();
            if (read.lastError().isValid()) {
                Sql::logFailure(read);
                ListFailure::show(box, Sql::lastError());
            } else {
                box->setModel(related);
                box->setModelColumn(related->fieldIndex(display));
            }
        }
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
    box->clear();
    QSqlQuery query;
    const bool ran = Sql::exec(query, statement);
    while (ran && Sql::next(query))
        box->addItem(query.value(1).toString(), query.value(0).toInt());
    if (Sql::readToEnd(query))
        ListFailure::clear(box);
    else
        ListFailure::show(box, Sql::lastError());
}

// ---------------------------------------------------------------------------
// Screens

void TableEditor::setupBaseUi()
{
    m_filter = new Filter(this);
    m_filter->setMaximumWidth(240);
}

void TableEditor::setupComplexUi()
{
    setupBaseUi();
    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_view);
    m_leftToolbarWidget = new QWidget(left);
    // What the toolbar holds goes on in a second row rather than widen the page.
    auto *bar = new FlowLayout(m_leftToolbarWidget);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_filter);
    m_editModeButton = new QToolButton(m_leftToolbarWidget);
    m_editModeButton->setIcon(QIcon(QStringLiteral(":/actions/home.png")));
    m_editModeButton->setToolTip(tr("Tryb edycji"));
    m_editModeButton->setCheckable(true);
    m_editModeButton->hide();
    bar->addWidget(m_editModeButton);
    bar->addStretch();
    m_listModeButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                             m_leftToolbarWidget);
    m_listModeButtons->hide();
    bar->addWidget(m_listModeButtons);
    leftLayout->addWidget(m_leftToolbarWidget);
    connect(m_listModeButtons, &QDialogButtonBox::accepted, this, &TableEditor::actionAccept);
    connect(m_listModeButtons, &QDialogButtonBox::rejected, this, &TableEditor::rejected);
    connect(m_editModeButton, &QToolButton::clicked, this, &TableEditor::actionEditor);

    m_formPanel = new QWidget(this);
    if (editOnly())
        m_formPanel->setMaximumWidth(590);
    else
        m_formPanel->setMaximumWidth(UserSettings::current().flag(UserSettings::ScreenAlternative) ? 500 : 600);
    auto *formLayout = new QVBoxLayout(m_formPanel);
    formLayout->setContentsMargins(0, 0, 0, 0);
    m_formArea = new FormScrollArea(m_centralWidget, m_formPanel);
    formLayout->addWidget(m_formArea);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (!editOnly()) {
        auto *remove = new QPushButton(tr("Usuń"), m_formPanel);
        remove->setObjectName(QStringLiteral("remRecord"));
        remove->setToolTip(tr("Usuń trwale wybraną pozycję. Klawisz DELETE."));
        remove->setEnabled(false);
        auto *add = new QToolButton(m_formPanel);
        add->setObjectName(QStringLiteral("newRecord"));
        add->setText(tr("Dodaj"));
        add->setToolTip(tr("Dodaj nową pozycję. Klawisz INSERT."));
        add->setFixedSize(remove->sizeHint());
        row->addWidget(add);
        row->addWidget(remove);
        m_newButton = add;
        m_removeButton = remove;
    }
    row->addSpacerItem(new QSpacerItem(100, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *saveButton = new QPushButton(tr("Zapisz zmiany"), m_formPanel);
    if (!editOnly()) {
        saveButton->setToolTip(tr("Zapisz wprowadzone zmiany. Klawisz ENTER."));
        // As large from the start as the icons of edited and saved make it:
        // its size never changes with the record's state.
        saveButton->setIcon(QIcon(QStringLiteral(":/images/attention.png")));
        saveButton->setMinimumSize(saveButton->sizeHint());
        saveButton->setIcon(QIcon());
    }
    saveButton->setEnabled(false);
    row->addWidget(saveButton);
    m_saveButton = saveButton;
    formLayout->addLayout(row);

    // The form gets its width before the list; the user may move the handle.
    mainLayout->addWidget(new ListFormSplitter(left, m_formPanel, this));

    connect(this, &TableEditor::restore, this, &TableEditor::restoreSlot, Qt::QueuedConnection);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TableEditor::currentIndexChanged, Qt::QueuedConnection);
    connect(m_filter, &Filter::filterChanged, this, &TableEditor::applyFilter);
    connect(m_saveButton, &QAbstractButton::clicked, this, &TableEditor::actionSaveRecord);
    if (!editOnly()) {
        connect(m_removeButton, &QAbstractButton::clicked, this, &TableEditor::actionRemoveRecord);
        connect(m_newButton, &QAbstractButton::clicked, this, &TableEditor::actionNewRecord);
    }
    addRecordKeys();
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
    if (!editOnly()) {
        actions.add = press(m_newButton);
        actions.remove = press(m_removeButton);
    }
    actions.save = press(m_saveButton);
    actions.undo = [this] {
        if (m_listMode)
            return;
        // A record not saved yet goes, and with it what was typed into it:
        // only once the user agreed, as when its dialog is closed. The row
        // current before it is current again.
        if (showsUnsavedNewRecord()) {
            if (m_dataMapper->unsavedData() && !askToDiscard())
                return;
            returnFromNewRecord();
            return;
        }
        if (m_dataMapper->unsavedData())
            dropEdits();
    };
    // Esc is taken while there are edits to undo or a record not saved yet
    // to leave.
    actions.undoable = [this] { return !m_listMode && showsUnsavedNewRecord(); };
    actions.choose = [this] { actionAccept(); };
    actions.choosing = [this] { return m_listMode; };
    actions.edited = m_saveButton;
    m_keys = new RecordKeys(this, actions);
}

void TableEditor::setupSimpleUi()
{
    auto *dialog = new RecordDialog(this);
    m_dialog = dialog;
    m_dialog->resize(400, 300);
    DialogOpening::install(m_dialog);

    setupBaseUi();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_filter);
    row->addStretch();
    const auto toolButton = [this, row](const QString &name, const QString &icon, const QString &tip) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(QIcon(icon));
        button->setToolTip(tip);
        row->addWidget(button);
        return button;
    };
    if (!editOnly())
        m_newButton = toolButton(QStringLiteral("new"), QStringLiteral(":/actions/add.png"), tr("Dodaj"));
    m_editButton = toolButton(QStringLiteral("edit"), QStringLiteral(":/actions/edit.png"), tr("Modyfikuj"));
    if (!editOnly())
        m_removeButton = toolButton(QStringLiteral("remove"), QStringLiteral(":/actions/remove.png"), tr("Usuń"));
    layout->addLayout(row);

    auto *saveButton = new QToolButton(this);
    saveButton->hide();
    m_saveButton = saveButton;

    auto *dialogLayout = new QVBoxLayout(m_dialog);
    m_formArea = new FormScrollArea(m_centralWidget, m_dialog);
    dialogLayout->addWidget(m_formArea);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_dialog);
    dialogLayout->addWidget(buttons);
    m_dialogButtons = buttons;

    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TableEditor::currentIndexChanged);
    connect(m_filter, &Filter::filterChanged, this, &TableEditor::applyFilter);
    // Closing the dialog by any means but OK is "Anuluj".
    connect(dialog, &RecordDialog::closeRequested, this, &TableEditor::actionDiscardChanges);
    connect(m_dialog, &QDialog::accepted, buttons, &QDialogButtonBox::accepted);
    connect(buttons, &QDialogButtonBox::accepted, this, &TableEditor::actionSaveRecord);
    connect(buttons, &QDialogButtonBox::rejected, this, &TableEditor::actionDiscardChanges);
    connect(m_editButton, &QAbstractButton::clicked, this, &TableEditor::actionEditRecord);
    if (!editOnly()) {
        connect(m_removeButton, &QAbstractButton::clicked, this, &TableEditor::actionRemoveRecord);
        connect(m_newButton, &QAbstractButton::clicked, this, &TableEditor::actionNewRecord);
    }
    // A "No" to the unsaved question returns the list to the row the form shows.
    connect(this, &TableEditor::restore, this, &TableEditor::restoreSlot, Qt::QueuedConnection);
}

void TableEditor::setListMode(const bool &on)
{
    if (!m_formPanel)
        return;
    m_listMode = on;
    m_formPanel->setVisible(!on);
    m_editModeButton->setChecked(false);
    m_editModeButton->setVisible(on);
    m_listModeButtons->setVisible(on);
}

void TableEditor::actionEditor(bool shown)
{
    if (m_formPanel)
        m_formPanel->setVisible(shown);
}

void TableEditor::actionAccept()
{
    if (m_dataMapper->unsavedData()) {
        switch (Message::question(this, tr(UnsavedOnChoiceQuestion),
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
        case QMessageBox::Save:
            actionSaveRecord();
            // A save that failed has told the user why; the choice waits.
            if (m_dataMapper->unsavedData())
                return;
            break;
        case QMessageBox::Discard:
            dropEdits();
            break;
        default:
            return;
        }
    }
    // The row the user chose stays, filled or not.
    keepCurrentRecord();
    emit accepted();
}

void TableEditor::dropEdits()
{
    m_dataMapper->revert();
    setSaveState(false);
    if (!showsUnsavedNewRecord()) {
        // The form shows the row as it is stored.
        m_dataMapper->setCurrentModelIndex(m_view->currentIndex());
        return;
    }
    // The row New added was never filled: it goes, and nothing is chosen.
    dropUnsavedNewRecord();
}

bool TableEditor::showsUnsavedNewRecord() const
{
    return m_unsavedNewId != 0 && currentId() == m_unsavedNewId;
}

void TableEditor::dropUnsavedNewRecord()
{
    if (m_unsavedNewId == 0)
        return;
    const int id = m_unsavedNewId;
    m_unsavedNewId = 0;
    if (m_keys)
        m_keys->followActions();
    m_dataMapper->revert();
    setSaveState(false);
    deleteUnsavedNewRecord(id);
    reselect();
    {
        const QSignalBlocker blocker(m_view->selectionModel());
        m_view->selectionModel()->clear();
    }
    showCurrentRow(QModelIndex());
}

void TableEditor::returnFromNewRecord()
{
    const int before = m_idBeforeNew;
    dropUnsavedNewRecord();
    // The row current before New, where the list still has it, shows in
    // the form again; the focus goes back where it was, or to the list.
    const int row = listedRowOf(before);
    if (row >= 0)
        m_view->selectRow(row);
    QWidget *focus = m_focusBeforeNew;
    if (!focus || !focus->isEnabled() || !focus->isVisible() || focus->window() != window())
        focus = m_model->rowCount() > 0 ? static_cast<QWidget *>(m_view) : m_newButton;
    if (focus && focus->isEnabled() && focus->isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

TableEditor *TableEditor::masterEditor() const
{
    if (m_parentField.isEmpty())
        return nullptr;
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *master = qobject_cast<TableEditor *>(up))
            return master;
    }
    return nullptr;
}

void TableEditor::holdUnderMaster()
{
    // The outermost master whose row New added and no save confirmed yet.
    TableEditor *owner = nullptr;
    for (const TableEditor *detail = this; TableEditor *master = detail->masterEditor(); detail = master) {
        if (master->m_unsavedNewId != 0 && master->m_unsavedNewId == detail->m_parentId)
            owner = master;
    }
    const int id = currentId();
    if (!owner || id == 0)
        return;
    // The row goes with its master, unless the master is saved; the master
    // holds an edit until then, so that leaving it asks first.
    UnconfirmedRows::note(owner->m_unsavedNewDatabase, m_tableName, id, owner->m_tableName,
                          owner->m_unsavedNewId);
    UnconfirmedRows::renew(owner->m_unsavedNewDatabase, owner->m_tableName, owner->m_unsavedNewId);
    owner->m_dataMapper->valuesChanged();
    owner->dataChanged();
}

void TableEditor::deleteUnsavedNewRecord(int id)
{
    // What was written under it in the detail lists goes first.
    if (UnconfirmedRows::removeUnder(m_unsavedNewDatabase, m_tableName, id) && deleteRecord(id))
        UnconfirmedRows::forget(m_unsavedNewDatabase, m_tableName, id);
}

// ---------------------------------------------------------------------------
// Rows and record actions

bool TableEditor::askToDiscard()
{
    return Message::question(this, tr(UnsavedQuestion)) != QMessageBox::No;
}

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
        if (!askToDiscard()) {
            emit restore(previous);
            return;
        }
        m_dataMapper->revert();
    }
    if (showsUnsavedNewRecord()) {
        // Leaving the row New added unsaved drops it; the list is read anew
        // and the chosen row is found there by its id.
        dropUnsavedNewRecord();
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
    if (m_removeButton)
        m_removeButton->setEnabled(row != -1);
    emit currentIdChanged(id);
    emit currentRowChanged(row);
    for (DataMapper *mapper : std::as_const(mappers))
        mapper->endLoad();
    TextStart::showStarts(m_centralWidget);
    setSaveState(m_dataMapper->unsavedData());
    // Esc leaves a record New added, while it shows.
    if (m_keys)
        m_keys->followActions();
    // Another record is read from its top.
    if (id != m_shownId) {
        m_shownId = id;
        scrollFormToTop();
    }
    if (m_focusOnShowId != 0 && id == m_focusOnShowId) {
        m_focusOnShowId = 0;
        focusFirstField();
    }
}

void TableEditor::setSaveState(bool unsaved)
{
    // A detail list's row holds no edits outside its dialog; its master's
    // edits stay marked.
    if (unsaved || !m_dialog)
        Session::instance().setUnsavedChanges(unsaved);
    if (!m_saveButton)
        return;
    // The mark of unsaved edits goes with them.
    if (!unsaved && m_saveButton->isEnabled())
        markSaveButton(m_saveMarkBeforeEdits);
    m_saveButton->setEnabled(unsaved);
}

void TableEditor::markSaveButton(SaveMark mark)
{
    if (editOnly())
        return;
    m_saveMark = mark;
    static const QString Icons[] = { QString(), QStringLiteral(":/images/attention.png"),
                                     QStringLiteral(":/images/accept_button.png") };
    m_saveButton->setIcon(mark == NoMark ? QIcon() : QIcon(Icons[mark]));
    // A screen reader hears the mark its icon shows, before the button's tip.
    const QString tip = m_saveButton->toolTip();
    switch (mark) {
    case NoMark:
        m_saveButton->setAccessibleDescription(QString());
        break;
    case UnsavedMark:
        m_saveButton->setAccessibleDescription(tr("Niezapisane zmiany. %1").arg(tip));
        break;
    case SavedMark:
        m_saveButton->setAccessibleDescription(tr("Zapisano. %1").arg(tip));
        break;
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
    if (!m_saveButton->isEnabled())
        m_saveMarkBeforeEdits = m_saveMark;
    m_saveButton->setEnabled(true);
    markSaveButton(UnsavedMark);
    Session::instance().setUnsavedChanges(true);
}

void TableEditor::editsUndone()
{
    // As before the first edit: a record dialog leaves the program's flag
    // as it found it (its master may hold edits of its own).
    if (!m_saveButton->isEnabled())
        return;
    m_saveButton->setEnabled(false);
    markSaveButton(m_saveMarkBeforeEdits);
    Session::instance().setUnsavedChanges(m_dialog ? m_unsavedBeforeDialog : false);
}

void TableEditor::actionSaveRecord()
{
    if (!FormCheck::fieldsAcceptable(this) || !validation())
        return;
    EditorWrite write(this);
    // The row and what the editor writes beside it are written whole or not
    // at all.
    // A record's first save writes what its form gave it; later ones what
    // was edited.
    const DataMapper::Scope scope = showsUnsavedNewRecord() ? DataMapper::NewRecord : DataMapper::Edited;
    const bool written = Sql::transaction([this, scope] { return m_dataMapper->save(scope) && save(); });
    if (!written) {
        // Nothing was written: the form keeps what was typed, the edits stay
        // unsaved and the user is told why.
        QString error = m_dataMapper->lastError();
        if (error.isEmpty())
            error = Sql::lastError();
        dataChanged();
        write.end();
        reportUnwritten(error);
        return;
    }
    m_saveButton->setEnabled(false);
    markSaveButton(SavedMark);
    // A record dialog's save leaves the program as unsaved as it was before
    // the dialog opened (its master may hold edits of its own).
    Session::instance().setUnsavedChanges(m_dialog ? m_unsavedBeforeDialog : false);
    keepCurrentRecord();
    holdUnderMaster();
    const QVariant sortedBefore = sortedValue();
    m_dataMapper->submit();
    if (m_dialog)
        m_dialog->hide();
    // A saved row whose text in the sorted column changed takes its place
    // in that order, and stays current there.
    if (sortedValue() != sortedBefore) {
        const int id = currentId();
        reselect();
        const int row = listedRowOf(id);
        if (row >= 0)
            m_view->selectRow(row);
        else
            followList(id);
    }
    fitColumns();
    saved();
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

void TableEditor::reportUnwritten(const QString &error)
{
    Message::warning(this, tr("Nie udało się zapisać zmian.\n%1").arg(error));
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
    if (!mayDropEdits())
        return;
    m_dataMapper->revert();
    m_model->revertAll();
    if (!m_parentField.isEmpty() && m_parentId == 0) {
        qCDebug(lcHelper) << "brak rodzica";
        return;
    }
    EditorWrite write(this);
    // Where the user was, to return to when the new record goes unsaved;
    // a row New added before and left unsaved goes first.
    if (showsUnsavedNewRecord()) {
        dropUnsavedNewRecord();
    } else {
        m_idBeforeNew = currentId();
        m_focusBeforeNew = QApplication::focusWidget();
    }
    // A record that cannot be written (a read-only database) is reported
    // like a failed save, and the list stays as it was.
    if (!m_model->insertRecord(-1, defaultRecord()) || !m_model->submitAll()) {
        qCDebug(lcHelper).noquote() << m_model->lastError().text();
        const QString error = DatabaseErrors::sentence(m_model->lastError());
        m_model->revertAll();
        write.end();
        reportUnwritten(error);
        return;
    }
    QSqlQuery query;
    const int newId = Sql::exec(query, QStringLiteral("SELECT last_insert_rowid()")) && Sql::next(query)
            ? query.value(0).toInt()
            : 0;
    if (!m_defaultsFailure.isEmpty()) {
        const QString reason = m_defaultsFailure;
        m_defaultsFailure.clear();
        deleteRecord(newId);
        reselect();
        write.end();
        Message::warning(this, tr("Nie dodano wpisu: nie udało się odczytać jego wartości początkowych.\n%1")
                                       .arg(reason));
        return;
    }
    setUnsavedNewId(newId);
    showAddedRecord(newId);
}

bool TableEditor::mayDropEdits()
{
    return !m_dataMapper->unsavedData() || askToDiscard();
}

void TableEditor::showAddedRecord(int id)
{
    // The edits the user agreed to drop go, and so does a row New added
    // before and left unsaved.
    m_dataMapper->revert();
    if (showsUnsavedNewRecord())
        dropUnsavedNewRecord();
    // The list shows every row again, in the order it was sorted by, and
    // the new row is found wherever that order puts it.
    if (!m_filter->text().isEmpty()) {
        const QSignalBlocker blocker(m_filter);
        m_filter->clear();
        filterChanged();
    }
    reselect();
    const int row = qMax(0, listedRowOf(id));
    // Typing starts in the new record's form once its row shows (a dialog
    // focuses its own first field as it opens, on the page that holds it).
    m_focusOnShowId = m_dialog ? 0 : id;
    m_view->selectRow(row);
    // The list read anew lays out its rows before it scrolls to the new
    // one: its scroll bar spans the rows it holds only then.
    m_view->doItemsLayout();
    m_view->scrollTo(m_view->currentIndex());
    if (m_dialog)
        tabOrder().first();
    showDialog();
}

QList<QWidget *> TableEditor::tabStops() const
{
    return tabOrder().stops();
}

FormTabOrder TableEditor::tabOrder() const
{
    // The form in its dialog, then the dialog's buttons.
    if (m_dialog)
        return FormTabOrder(m_centralWidget, { m_dialogButtons });
    // The form, its record buttons, the list and what the bar under the
    // list holds, its search box first.
    return FormTabOrder(m_centralWidget, { m_newButton, m_removeButton, m_saveButton, m_view, m_leftToolbarWidget });
}

bool TableEditor::focusNextPrevChild(bool next)
{
    if (m_screen == ComplexScreen && tabOrder().move(next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

void TableEditor::focusFirstField()
{
    if (QWidget *first = tabOrder().first())
        FormTabOrder::focus(first, Qt::OtherFocusReason);
}

void TableEditor::scrollFormToTop()
{
    // The form's own scroll areas (tabs sharing one) and the one it sits in.
    QList<QAbstractScrollArea *> areas{ m_formArea };
    for (QScrollArea *area : m_centralWidget->findChildren<QScrollArea *>())
        areas.append(area);
    for (QAbstractScrollArea *area : std::as_const(areas)) {
        if (!area)
            continue;
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
    }
}

void TableEditor::actionEditRecord()
{
    if (!m_parentField.isEmpty() && m_parentId == 0) {
        qCDebug(lcHelper) << "brak rodzica";
        return;
    }
    showDialog();
}

void TableEditor::showDialog()
{
    if (!m_dialog)
        return;
    if (!m_dialog->isVisible())
        m_unsavedBeforeDialog = Session::instance().unsavedChanges();
    m_dialog->show();
}

void TableEditor::actionRemoveRecord()
{
    const int id = currentId();
    if (id == 0) {
        qCDebug(lcHelper) << "brak rekordu do usuniecia";
        return;
    }
    // A row that other records use stays: they would name nothing. That is
    // told at once, before any question.
    QString uses;
    if (!usesAfterRemoval(id, &uses)) {
        Message::warning(this, tr("Nie usunięto wpisu: nie udało się sprawdzić, czy używają go inne "
                                  "wpisy.\n%1")
                                       .arg(Sql::lastError()));
        return;
    }
    if (!uses.isEmpty()) {
        refuseRemoval(uses);
        return;
    }
    Message::Request request;
    request.icon = QMessageBox::Question;
    request.text = tr("Usunąć wpis %1?").arg(recordName());
    request.textFormat = Qt::PlainText;
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    if (Message::show(this, request) != QMessageBox::Yes)
        return;

    EditorWrite write(this);
    const bool deleted = Sql::transaction([this, id, &uses] {
        if (!removeDependents(id))
            return false;
        RecordUses::Rows referring;
        QList<QPair<QString, int>> remaining;
        if (!RecordUses::referring(m_tableName, id, &referring) || !deleteRow(id)
            || !RecordUses::remaining(referring, &remaining))
            return false;
        uses = RecordUses::text(remaining);
        return uses.isEmpty();
    });
    if (!uses.isEmpty()) {
        // Another program gave the row a use meanwhile.
        write.end();
        refuseRemoval(uses);
        return;
    }
    // The model's cached values are dropped, never written back.
    if (!deleted) {
        write.end();
        reportUnwritten(Sql::lastError());
        return;
    }
    if (!m_dialog)
        Session::instance().setUnsavedChanges(false);
    if (id == m_unsavedNewId)
        setUnsavedNewId(0);
    m_dataMapper->revert();
    const int row = m_view->currentIndex().row();
    reselect();
    // The neighbour of the deleted row: the one that took its place, or
    // the one above it at the list's end.
    if (m_model->rowCount() > 0)
        m_view->selectRow(qBound(0, row, m_model->rowCount() - 1));
    else
        showCurrentRow(QModelIndex());
    m_view->setFocus();
}

bool TableEditor::usesAfterRemoval(int id, QString *uses)
{
    // The removal tried and always undone: what removeDependents() and the
    // schema's triggers release is released first, as the real one does.
    uses->clear();
    bool read = true;
    Sql::transaction([this, id, uses, &read] {
        if (removeDependents(id)) {
            RecordUses::Rows referring;
            QList<QPair<QString, int>> remaining;
            read = RecordUses::referring(m_tableName, id, &referring);
            if (read && deleteRow(id)) {
                read = RecordUses::remaining(referring, &remaining);
                *uses = RecordUses::text(remaining);
            }
        }
        return false;
    });
    return read;
}

void TableEditor::refuseRemoval(const QString &uses)
{
    Message::warning(this, tr("Tego wpisu nie można usunąć: jest używany w %1. Najpierw zmień "
                              "lub usuń wpisy, które go używają.")
                                   .arg(uses));
}

QString TableEditor::recordName() const
{
    const int row = m_view->currentIndex().row();
    // The list's shown columns in the order it shows them.
    QList<int> columns;
    const QHeaderView *header = m_view->horizontalHeader();
    for (int visual = 0; row >= 0 && visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!m_view->isColumnHidden(column))
            columns.append(column);
    }
    // A cell's text as the list shows it.
    const auto text = [this](int at, int column) {
        return ColumnSharing::shownText(m_view, m_model->index(at, column)).simplified();
    };
    // Its first two texts, then its date, then its further texts until no
    // other listed row reads the same: the record is told apart as the user
    // finds it in the list (four invoices between the same two parties by
    // their dates).
    QList<int> chosen;
    for (int column : std::as_const(columns)) {
        if (chosen.size() < 2 && !text(row, column).isEmpty())
            chosen.append(column);
    }
    for (int column : std::as_const(columns)) {
        if (QDate::fromString(m_model->data(m_model->index(row, column)).toString(), Qt::ISODate).isValid()) {
            if (!chosen.contains(column))
                chosen.append(column);
            break;
        }
    }
    // How many other listed rows read as the row in these columns.
    const auto alike = [&](const QList<int> &these) {
        int count = 0;
        for (int other = 0; other < m_model->rowCount(); ++other) {
            if (other != row && std::all_of(these.cbegin(), these.cend(), [&](int column) {
                    return text(other, column) == text(row, column);
                }))
                ++count;
        }
        return count;
    };
    int others = chosen.isEmpty() ? 0 : alike(chosen);
    for (int column : std::as_const(columns)) {
        if (others == 0)
            break;
        if (chosen.contains(column) || text(row, column).isEmpty())
            continue;
        // A column that tells none of them apart would only lengthen it.
        const int fewer = alike(QList<int>(chosen) << column);
        if (fewer < others) {
            chosen.append(column);
            others = fewer;
        }
    }
    // Named as the list shows it, in its order; the row's number is the
    // program's own.
    QStringList texts;
    for (int column : std::as_const(columns)) {
        if (chosen.contains(column))
            texts.append(text(row, column));
    }
    if (texts.isEmpty())
        return tr("bez nazwy");
    return QStringLiteral("„%1”").arg(texts.join(QStringLiteral(", ")));
}

bool TableEditor::deleteRecord(int id)
{
    // The row is deleted by its id, together with what hangs on it, all or
    // nothing.
    return Sql::transaction([this, id] { return removeDependents(id) && deleteRow(id); });
}

bool TableEditor::deleteRow(int id)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("DELETE FROM `%1` WHERE id=?").arg(m_tableName));
    query.addBindValue(id);
    return Sql::exec(query);
}

void TableEditor::actionDiscardChanges()
{
    // What was typed goes only with the user's consent.
    if (m_dataMapper->unsavedData() && !askToDiscard())
        return;
    // Closed as a dialog closes on its own Cancel, so that it opens on its
    // first field again.
    if (m_dialog)
        m_dialog->done(QDialog::Rejected);
    if (showsUnsavedNewRecord()) {
        // Cancel after New: the row New added goes with the dialog, and the
        // row current before it is current again.
        returnFromNewRecord();
    } else if (m_dataMapper->unsavedData()) {
        // The form shows the row as it is stored again.
        m_dataMapper->revert();
        showCurrentRow(m_view->currentIndex());
    }
    if (m_dialog)
        Session::instance().setUnsavedChanges(m_unsavedBeforeDialog);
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
    if (isVisible() && m_ready && m_filter->changedByUser()) {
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
        if (!askToDiscard())
            return;
        m_dataMapper->revert();
    }
    if (showsUnsavedNewRecord())
        dropUnsavedNewRecord();
    else
        showCurrentRow(QModelIndex());
}

void TableEditor::noteUnanswered()
{
    QString note;
    if (!m_model->isReading() && m_model->filterDropped()) {
        const QString text = m_filter->text();
        note = text.isEmpty() ? tr("Lista pokazuje wyniki wcześniejszego wyszukiwania, nie wszystkie wpisy.")
                              : tr("Lista nie pokazuje wyników wyszukiwania „%1”.").arg(text);
    }
    m_view->setUnanswered(note);
}

void TableEditor::filterChanged()
{
    QString where;
    QVariantList values;
    const QString text = m_filter->text();
    const bool joined = m_model->query().lastQuery().contains(QLatin1String("relTblA"));
    if (text.isEmpty()) {
        where = baseFilter();
    } else {
        QStringList expressions;
        if (m_filter->column().isEmpty()) {
            // A number never reads as text with letters in it: searching all
            // columns for such a text skips the numeric ones, whose text form
            // the database would otherwise build for every row.
            static const QRegularExpression numberText(QStringLiteral("^[0-9.,+\\- eE]*$"));
            const bool mayBeNumber = numberText.match(text).hasMatch();
            QSet<QString> numeric;
            for (const TableEditorField &field : std::as_const(m_fields)) {
                if (field.numeric && field.relationTable.isEmpty())
                    numeric.insert(field.column);
            }
            for (const auto &pair : m_filter->columns()) {
                if (mayBeNumber || !numeric.contains(pair.first))
                    expressions.append(pair.first);
            }
            if (expressions.isEmpty()) {
                for (const auto &pair : m_filter->columns())
                    expressions.append(pair.first);
            }
        } else {
            expressions.append(m_filter->column());
        }
        // The typed text reaches the database as a bound value only.
        const QVariantList bound = Filter::values(m_filter->type(), text);
        QStringList terms;
        for (QString expression : std::as_const(expressions)) {
            if (joined && !expression.contains(QLatin1String("relTblA")))
                expression = m_tableName + QLatin1Char('.') + expression;
            if (expression == QLatin1String("order"))
                expression = QStringLiteral("`order`");
            terms.append(Filter::condition(expression, m_filter->type(), text));
            values.append(bound);
        }
        where = QLatin1Char('(') + terms.join(QLatin1String(" OR ")) + QLatin1Char(')');
        const QString base = baseFilter();
        if (!base.isEmpty())
            where += QLatin1String(" AND ") + base;
    }
    if (m_filter->advancedFilter() || advancedFilter()) {
        const QString advanced = QStringLiteral("%1.id in (%2)")
                                         .arg(m_tableName, QStringLiteral("SELECT id FROM t__advanced_filter"));
        where = where.isEmpty() ? advanced : where + QLatin1String(" AND ") + advanced;
    }
    m_model->setFilter(where, values);
}
