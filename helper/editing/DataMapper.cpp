#include "DataMapper.h"

#include "ButtonGroup.h"
#include "ControlCharacterFilter.h"
#include "DatabaseErrors.h"
#include "DateEdit.h"
#include "FieldRule.h"
#include "ListFailure.h"
#include "Logging.h"
#include "NumberEdit.h"
#include "SideRow.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "Sql.h"
#include "Variants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRelationalTableModel>
#include <QScopeGuard>

#include <algorithm>

namespace {

QVariant userProperty(const QWidget *widget)
{
    return widget->metaObject()->userProperty().read(widget);
}

void setUserProperty(QWidget *widget, const QVariant &value)
{
    widget->metaObject()->userProperty().write(widget, value);
}

// The id an item of a combo box stands for: its user-role data as int, or
// for a combo box showing a related table's model, that row's "id".
int comboKey(const QComboBox *box, int index)
{
    const QVariant data = box->itemData(index, Qt::UserRole);
    if (!data.isValid()) {
        if (const auto *model = qobject_cast<const QSqlQueryModel *>(box->model())) {
            const QSqlRecord row = model->record(index);
            if (row.contains(QStringLiteral("id")))
                return row.value(QStringLiteral("id")).toInt();
        }
    }
    return data.toInt();
}

// True when the line edit has an input mask and holds only what its mask
// shows with nothing typed (the separators: "-" of "00-00").
bool blankMaskedText(const QLineEdit *edit)
{
    const QString mask = edit->inputMask();
    if (mask.isEmpty())
        return false;
    static QHash<QString, QString> blankTexts;
    auto blank = blankTexts.find(mask);
    if (blank == blankTexts.end()) {
        QLineEdit probe;
        probe.setInputMask(mask);
        blank = blankTexts.insert(mask, probe.text());
    }
    return edit->text() == *blank;
}

} // namespace

DataMapper::DataMapper(QObject *parent)
    : QObject(parent)
{
    m_editor = qobject_cast<TableEditor *>(parent);
}

bool DataMapper::editorFields(QList<TableEditorField> &fields) const
{
    if (!m_editor)
        return false;
    fields = m_editor->fieldList();
    return true;
}

// The model row of the record the form shows: the current row when it still
// holds that record, otherwise wherever the model has it; -1 when it has none.
int DataMapper::rowOfRecord() const
{
    const auto *table = qobject_cast<const QSqlTableModel *>(m_model);
    const int id = m_record.value(QStringLiteral("id")).toInt();
    if (!table || id == 0)
        return -1;
    if (table->record(m_currentRow).value(QStringLiteral("id")).toInt() == id)
        return m_currentRow;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->record(row).value(QStringLiteral("id")).toInt() == id)
            return row;
    }
    return -1;
}

void DataMapper::addMapping(QWidget *widget, const QString &column)
{
    if (!widget)
        return;
    const QString name = column.isEmpty() ? widget->objectName() : column;
    m_mapping.insert(name, widget);
    m_relationships.append(widget->property("relation_field").toString());
    if (auto *box = qobject_cast<QComboBox *>(widget))
        fillComboBox(box, name);
    connectChangeSignal(widget);
}

void DataMapper::fillComboBox(QComboBox *box, const QString &column)
{
    QList<TableEditorField> fields;
    // A combo box that shows a related table's model takes its items from it.
    if (!editorFields(fields) || qobject_cast<QSqlQueryModel *>(box->model()))
        return;
    for (const TableEditorField &field : std::as_const(fields)) {
        if (field.column != column)
            continue;
        QSqlQuery query;
        const bool ran = Sql::exec(query, QStringLiteral("SELECT id, `%1` FROM `%2` ORDER BY id ASC")
                                                  .arg(field.relationDisplay, field.relationTable));
        while (ran && Sql::next(query))
            box->addItem(query.value(1).toString(), query.value(0).toInt());
        // The related rows whole or none: a list cut short would offer part
        // of them as all.
        if (!Sql::readToEnd(query))
            ListFailure::show(box, Sql::lastError());
    }
}

void DataMapper::connectChangeSignal(QWidget *widget)
{
    watch(this, widget, [this, widget] { widgetChanged(widget); });
}

void DataMapper::watch(QObject *receiver, QWidget *widget, const std::function<void()> &changed)
{
    if (auto *box = qobject_cast<QComboBox *>(widget))
        connect(box, &QComboBox::currentIndexChanged, receiver, changed);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        connect(edit, &QLineEdit::textChanged, receiver, changed);
    if (auto *check = qobject_cast<QCheckBox *>(widget))
        connect(check, &QCheckBox::toggled, receiver, changed);
    if (auto *dateEdit = qobject_cast<QDateEdit *>(widget))
        connect(dateEdit, &QDateEdit::dateChanged, receiver, changed);
    if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
        connect(text, &QPlainTextEdit::textChanged, receiver, changed);
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        connect(spin, &QSpinBox::valueChanged, receiver, changed);
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
        connect(spin, &QDoubleSpinBox::valueChanged, receiver, changed);
    if (auto *date = qobject_cast<DateEdit *>(widget))
        connect(date, qOverload<>(&DateEdit::dateChanged), receiver, changed);
    if (auto *group = qobject_cast<ButtonGroup *>(widget))
        connect(group, &ButtonGroup::valueChanged, receiver, changed);
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        connect(box, &QGroupBox::toggled, receiver, changed);
}

void DataMapper::addSideRow(SideRow *side)
{
    if (side && !m_sideRows.contains(side))
        m_sideRows.append(side);
}

QList<SideRow *> DataMapper::sideRows() const
{
    QList<SideRow *> sides;
    for (const QPointer<SideRow> &side : m_sideRows) {
        if (side)
            sides.append(side);
    }
    return sides;
}

bool DataMapper::sameValue(const QWidget *widget, const QVariant &one, const QVariant &other)
{
    if (Variants::isNull(one) || Variants::isNull(other))
        return Variants::isNull(one) && Variants::isNull(other);
    // A text field takes a control character as the space it shows: a
    // stored line feed and the space that replaced it as the user typed read
    // alike, and the stored text is no edit.
    if (one.typeId() == QMetaType::QString && other.typeId() == QMetaType::QString) {
        if (qobject_cast<const QLineEdit *>(widget))
            return ControlCharacterFilter::cleaned(one.toString(), ControlCharacterFilter::OneLine)
                    == ControlCharacterFilter::cleaned(other.toString(), ControlCharacterFilter::OneLine);
        if (qobject_cast<const QPlainTextEdit *>(widget))
            return ControlCharacterFilter::cleaned(one.toString()) == ControlCharacterFilter::cleaned(other.toString());
    }
    return one == other;
}

bool DataMapper::holdsShownValue(QWidget *widget) const
{
    const auto shown = m_shownValues.constFind(widget);
    return shown != m_shownValues.cend() && sameValue(widget, value(widget), *shown);
}

bool DataMapper::holdsLoadedValue(QWidget *widget) const
{
    const auto loaded = m_loadedValues.constFind(widget);
    if (loaded == m_loadedValues.cend())
        return holdsShownValue(widget);
    return sameValue(widget, value(widget), *loaded);
}

QStringList DataMapper::editedColumns() const
{
    QStringList edited;
    for (auto it = m_mapping.cbegin(); it != m_mapping.cend(); ++it) {
        if (it.value() && !holdsShownValue(it.value()))
            edited.append(it.key());
    }
    return edited;
}

bool DataMapper::showsUnstoredChoice(QWidget *widget, const QString &column) const
{
    // Radio buttons cannot show "nothing chosen" once one is checked.
    const auto *group = qobject_cast<const ButtonGroup *>(widget);
    return group && group->showsChoice() && Variants::isNull(m_record.value(column));
}

QStringList DataMapper::givenColumns() const
{
    QStringList given;
    for (auto it = m_mapping.cbegin(); it != m_mapping.cend(); ++it) {
        if (it.value() && (!holdsLoadedValue(it.value()) || showsUnstoredChoice(it.value(), it.key())))
            given.append(it.key());
    }
    return given;
}

void DataMapper::widgetChanged(QWidget *widget)
{
    // Blocked, the mapper hears of no edit: the editor sets its widgets.
    if (m_loads > 0 || signalsBlocked())
        return;
    followEdits(!holdsShownValue(widget));
}

void DataMapper::followEdits(bool edited)
{
    if (edited) {
        m_unsaved = true;
        emit dataChanged();
        return;
    }
    // Back at what it held: once no field holds an edit and nothing else
    // marked one, the form is as shown.
    if (m_unsaved && !m_marked && !holdsEdits()) {
        m_unsaved = false;
        emit editsUndone();
    }
}

bool DataMapper::holdsEdits() const
{
    if (!editedColumns().isEmpty())
        return true;
    const QList<SideRow *> sides = sideRows();
    return std::any_of(sides.cbegin(), sides.cend(), [](const SideRow *side) { return side->edited(); });
}

void DataMapper::sideRowChanged()
{
    if (m_loads > 0 || signalsBlocked())
        return;
    const QList<SideRow *> sides = sideRows();
    followEdits(std::any_of(sides.cbegin(), sides.cend(), [](const SideRow *side) { return side->edited(); }));
}

void DataMapper::noteShownValues()
{
    m_shownValues.clear();
    for (auto it = m_mapping.cbegin(); it != m_mapping.cend(); ++it) {
        if (it.value())
            m_shownValues.insert(it.value(), value(it.value()));
    }
    for (SideRow *side : sideRows())
        side->noteShown();
}

void DataMapper::beginLoad()
{
    ++m_loads;
}

void DataMapper::endLoad()
{
    if (m_loads > 0 && --m_loads == 0)
        noteShownValues();
}

QList<QWidget *> DataMapper::widgets() const
{
    return m_mapping.values();
}

QVariant DataMapper::value(QWidget *widget)
{
    // A picker holding no record holds nothing: no row has the id 0.
    if (qobject_cast<SpecialField *>(widget)) {
        const int id = widget->property("value").toInt();
        return id == 0 ? QVariant() : QVariant(id);
    }
    if (qobject_cast<DateEdit *>(widget))
        return widget->property("date");
    if (auto *number = qobject_cast<NumberEdit *>(widget))
        return number->empty() ? QVariant() : widget->property("value");
    if (qobject_cast<ButtonGroup *>(widget))
        return widget->property("value").toInt();
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->currentIndex() < 0 ? QVariant() : QVariant(comboKey(box, box->currentIndex()));
    if (auto *check = qobject_cast<QCheckBox *>(widget))
        return check->isChecked() ? 1 : 0;
    // A field with an input mask that was given nothing holds nothing, not
    // the separators of its mask.
    if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && blankMaskedText(edit))
        return QVariant();
    return userProperty(widget);
}

void DataMapper::setValue(QWidget *widget, QVariant value)
{
    const bool null = Variants::isNull(value);
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setChecked(!null && value.toBool());
        return;
    }
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        if (null) {
            box->setCurrentIndex(-1);
            return;
        }
        const int wanted = value.toInt();
        for (int i = 0; i < box->count(); ++i) {
            if (comboKey(box, i) == wanted)
                box->setCurrentIndex(i);
        }
        return;
    }
    if (auto *number = qobject_cast<NumberEdit *>(widget)) {
        number->setEmpty(null);
        number->setValue(null ? 0 : value.toDouble());
        return;
    }
    if (!null) {
        setUserProperty(widget, value);
        return;
    }
    if (auto *group = qobject_cast<ButtonGroup *>(widget))
        group->setValue(0);
    else if (auto *field = qobject_cast<SpecialField *>(widget))
        field->setValue(0);
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(spin->minimum());
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
        spin->setValue(spin->minimum());
    else if (auto *check = qobject_cast<QCheckBox *>(widget))
        check->setChecked(false);
    else if (auto *date = qobject_cast<DateEdit *>(widget))
        date->setDate(QDate());
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(QString());
    else
        setUserProperty(widget, QVariant());
}

void DataMapper::revert()
{
    m_unsaved = false;
    m_marked = false;
    if (m_loads == 0)
        noteShownValues();
}

void DataMapper::valuesChanged()
{
    m_unsaved = true;
    m_marked = true;
}

void DataMapper::change()
{
    if (m_loads > 0)
        return;
    if (!signalsBlocked())
        valuesChanged();
    emit dataChanged();
}

QString DataMapper::tableName() const
{
    if (const auto *table = qobject_cast<const QSqlTableModel *>(m_model))
        return table->tableName();
    return QString();
}

void DataMapper::setCurrentIndex(int row)
{
    if (m_model)
        setCurrentModelIndex(m_model->index(row, 0));
}

void DataMapper::toLast()
{
    if (m_model)
        setCurrentIndex(m_model->rowCount() - 1);
}

void DataMapper::setCurrentModelIndex(const QModelIndex &index)
{
    m_currentRow = index.row();
    if (m_currentRow == -1) {
        const QSignalBlocker blocker(this);
        beginLoad();
        clearForm();
        endLoad();
        return;
    }
    int id = 0;
    if (const auto *table = qobject_cast<const QSqlTableModel *>(m_model))
        id = table->record(m_currentRow).value(QStringLiteral("id")).toInt();
    setCurrentId(id);
}

void DataMapper::clearForm()
{
    m_record = QSqlRecord();
    m_loadedValues.clear();
    widgetsDisabled();
    for (SideRow *side : sideRows())
        side->clear();
}

void DataMapper::setCurrentId(const int &id)
{
    const QSignalBlocker blocker(this);
    beginLoad();
    const auto loaded = qScopeGuard([this] { endLoad(); });
    if (id == 0) {
        clearForm();
        return;
    }
    widgetsEnabled();
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT * FROM `%1` WHERE id=%2").arg(tableName()).arg(id))
        || !Sql::next(query)) {
        // No such row (any more): the form shows nothing rather than a stale row.
        clearForm();
        return;
    }
    m_record = query.record();
    m_loadedValues.clear();
    for (int i = 0; i < m_record.count(); ++i) {
        QWidget *widget = m_mapping.value(m_record.fieldName(i));
        if (!widget || !widget->isEnabled())
            continue;
        const QSignalBlocker widgetBlocker(widget);
        setValue(widget, m_record.value(i));
        m_loadedValues.insert(widget, value(widget));
    }
    // A side row that cannot be read shows none: a save then writes none
    // of it (SideRow::write).
    for (SideRow *side : sideRows())
        side->show(id);
}

void DataMapper::widgetsEnabled()
{
    for (QWidget *widget : std::as_const(m_mapping)) {
        if (auto *group = qobject_cast<ButtonGroup *>(widget))
            group->setEnabled(true);
        else
            widget->setEnabled(true);
    }
}

void DataMapper::widgetsDisabled()
{
    for (QWidget *widget : std::as_const(m_mapping)) {
        if (auto *group = qobject_cast<ButtonGroup *>(widget))
            group->setEnabled(false);
        else
            widget->setEnabled(false);
        setValue(widget, QVariant());
    }
}

bool DataMapper::execWrite(const QString &statement, const QString &table, const QStringList &columns,
                           bool keepShown)
{
    m_lastError.clear();
    if (table.isEmpty()) {
        m_lastError = tr("Brak tabeli do zapisu.");
        qCDebug(lcHelper) << "brak tabeli";
        return false;
    }
    QSqlQuery query;
    if (!query.prepare(statement)) {
        Sql::logFailure(query);
        m_lastError = DatabaseErrors::sentence(query.lastError());
        return false;
    }
    for (const QString &column : columns)
        query.addBindValue(writtenValue(column, keepShown));
    if (!Sql::exec(query)) {
        m_lastError = DatabaseErrors::sentence(query.lastError());
        return false;
    }
    if (query.numRowsAffected() == 0) {
        m_lastError = tr("Nie znaleziono zapisywanego rekordu.");
        qCDebug(lcHelper) << "brak rekordu" << statement;
        return false;
    }
    return true;
}

QVariant DataMapper::writtenValue(const QString &column, bool keepShown) const
{
    QWidget *widget = m_mapping.value(column);
    // A field that holds what the row showed keeps the row's value as
    // stored: NULL, a line feed in a one-line field; with no row, NULL.
    if (keepShown && widget && holdsShownValue(widget))
        return m_record.contains(column) ? m_record.value(column) : QVariant();
    const QVariant value = widget ? this->value(widget) : QVariant();
    if (Variants::isNull(value))
        return QVariant();
    // A text typed anew is stored in the form its field's rule keeps.
    if (value.typeId() == QMetaType::QString && FieldRule::storesOwnForm(widget))
        return FieldRule::stored(widget, value.toString());
    return value;
}

bool DataMapper::insert()
{
    // A field nobody gave anything writes what the row shown holds, NULL
    // where no row was shown.
    QStringList names;
    QStringList placeholders;
    for (auto it = m_mapping.cbegin(); it != m_mapping.cend(); ++it) {
        names.append(QStringLiteral("`%1`").arg(it.key()));
        placeholders.append(QStringLiteral("?"));
    }
    const QString table = tableName();
    return execWrite(QStringLiteral("INSERT INTO `%1`(%2) VALUES(%3)")
                             .arg(table, names.join(QStringLiteral(", ")),
                                  placeholders.join(QStringLiteral(", "))),
                     table, columns(), true);
}

bool DataMapper::save(Scope scope)
{
    // The row written is the one the form shows, whatever the list did since.
    const int id = m_record.value(QStringLiteral("id")).toInt();
    if (id == 0) {
        m_lastError = tr("Brak rekordu do zapisania.");
        qCDebug(lcHelper) << "brak rekordu";
        return false;
    }
    // Only what the user changed is written: a column the form shows but
    // nobody edited keeps what it holds, NULL included, byte for byte
    // (a field shows NULL as 0, "" or its mask's separators). A new record
    // takes what its form gave it too: the form's own choices made as the
    // row was shown, never the empty text or 0 of a field that shows NULL.
    const QStringList edited = scope == NewRecord ? givenColumns() : editedColumns();
    const QString table = tableName();
    m_written.clear();
    if (edited.isEmpty())
        return rowExists(table, id) && writeSideRows(id);
    QStringList assignments;
    for (const QString &column : edited)
        assignments.append(QStringLiteral("`%1`=?").arg(column));
    if (!execWrite(QStringLiteral("UPDATE `%1` SET %2 WHERE `id`=%3")
                           .arg(table, assignments.join(QStringLiteral(", ")))
                           .arg(id),
                   table, edited, false))
        return false;
    m_written = edited;
    return writeSideRows(id);
}

bool DataMapper::writeSideRows(int id)
{
    for (SideRow *side : sideRows()) {
        if (!side->write(id)) {
            m_lastError = Sql::lastError();
            if (m_lastError.isEmpty())
                m_lastError = tr("Nie udało się odczytać danych zapisywanego rekordu.");
            return false;
        }
    }
    return true;
}

bool DataMapper::rowExists(const QString &table, int id)
{
    m_lastError.clear();
    QSqlQuery query;
    if (table.isEmpty() || !Sql::exec(query, QStringLiteral("SELECT 1 FROM `%1` WHERE id=%2").arg(table).arg(id))) {
        m_lastError = table.isEmpty() ? tr("Brak tabeli do zapisu.") : query.lastError().text();
        return false;
    }
    if (!Sql::next(query)) {
        m_lastError = Sql::readToEnd(query) ? tr("Nie znaleziono zapisywanego rekordu.") : Sql::lastError();
        return false;
    }
    return true;
}

void DataMapper::submit()
{
    for (SideRow *side : sideRows())
        side->takeWritten();
    // A field whose text was stored in its rule's own form shows that form.
    for (const QString &column : std::as_const(m_written)) {
        auto *edit = qobject_cast<QLineEdit *>(m_mapping.value(column));
        if (!edit || !FieldRule::storesOwnForm(edit))
            continue;
        const QString storedText = writtenValue(column, false).toString();
        if (edit->text() != storedText) {
            beginLoad();
            edit->setText(storedText);
            endLoad();
        }
    }
    // The row as the save stored it.
    for (const QString &column : std::as_const(m_written)) {
        if (m_record.contains(column))
            m_record.setValue(column, writtenValue(column, false));
    }
    m_written.clear();
    m_unsaved = false;
    m_marked = false;
    if (m_loads == 0)
        noteShownValues();
    auto *model = qobject_cast<QSqlRelationalTableModel *>(m_model);
    QList<TableEditorField> fields;
    if (!model || !editorFields(fields)) {
        qCDebug(lcHelper) << "brak tabeli";
        return;
    }
    const int row = rowOfRecord();
    for (const TableEditorField &field : std::as_const(fields)) {
        QWidget *widget = m_mapping.value(field.column);
        if (!m_mapping.contains(field.column)) {
            qCDebug(lcHelper).noquote() << "brak" << QLatin1Char('"') + field.column + QLatin1Char('"');
            continue;
        }
        if (!widget)
            continue;
        const QModelIndex index = model->index(row, field.modelColumn);
        if (index.isValid()) {
            model->setData(index, value(widget), Qt::EditRole);
        } else {
            qCDebug(lcHelper).noquote() << "problem z przekazaniem wartosci dla"
                                        << QLatin1Char('"') + field.column + QLatin1Char('"');
        }
    }
}
