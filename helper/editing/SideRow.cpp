/*
 * Keeps one row of a side table in step with form fields through three states: the row as stored
 * (m_held), what the fields read once it was shown (m_shown), and what a save has written but not
 * yet committed (m_written). show() loads the row and fills the fields, and noteShown() must
 * follow, since edits are found by comparing with its readings. write() then replaces, inserts or
 * deletes the row, and takeWritten(), called after the commit, makes the written row the held one.
 */
#include "SideRow.h"

#include "DataMapper.h"
#include "Logging.h"
#include "Sql.h"
#include "Variants.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>

namespace {

// Checks the button, or unchecks it though its group keeps one checked.
void setChecked(QAbstractButton *button, bool checked)
{
    // Filling the form must not look like a user's click, so toggled() stays silent.
    const QSignalBlocker blocker(button);
    QButtonGroup *group = button->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (!checked) {
        // An exclusive group, like auto-exclusive siblings, refuses to uncheck its checked button,
        // so both rules are lifted for the change and put back after it.
        if (groupExclusive)
            group->setExclusive(false);
        button->setAutoExclusive(false);
    }
    button->setChecked(checked);
    button->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

} // namespace

SideRow::SideRow(DataMapper *mapper, const QString &table, const QString &keyColumn)
    : QObject(mapper)
    , m_mapper(mapper)
    , m_table(table)
    , m_keyColumn(keyColumn)
{
    if (mapper)
        mapper->addSideRow(this);
}

void SideRow::setPresence(QGroupBox *box)
{
    m_presence = box;
    if (box)
        DataMapper::watch(this, box, [this] { fieldChanged(); });
}

void SideRow::addField(QWidget *widget, const QString &column)
{
    if (!widget)
        return;
    // The two functions hold the bare widget pointer, so they may be called only after the field's
    // QPointer has been found non-null, as show(), clear(), noteShown() and editedColumns() do.
    addField(column.isEmpty() ? widget->objectName() : column, widget,
             [widget] { return DataMapper::value(widget); },
             [widget](const QVariant &value) {
                 const QSignalBlocker blocker(widget);
                 DataMapper::setValue(widget, value);
             });
    DataMapper::watch(this, widget, [this] { fieldChanged(); });
}

void SideRow::addChoice(const QString &column, const QList<QAbstractButton *> &buttons)
{
    if (buttons.isEmpty())
        return;
    // The code is the button's place in the list: the third button checked reads as 2.
    const Read read = [buttons]() -> QVariant {
        for (int code = 0; code < buttons.size(); ++code) {
            if (buttons.at(code)->isChecked())
                return code;
        }
        return QVariant();
    };
    const Show show = [buttons](const QVariant &value) {
        bool number = false;
        // The number flag stays false for NULL and for text that is no number, which unchecks
        // every button. With three buttons, 2 checks the last and 7 checks none.
        const int code = Variants::isNull(value) ? -1 : value.toInt(&number);
        for (int i = 0; i < buttons.size(); ++i)
            setChecked(buttons.at(i), number && i == code);
    };
    addField(column, buttons.first(), read, show);
    for (QAbstractButton *button : buttons)
        connect(button, &QAbstractButton::toggled, this, [this] { fieldChanged(); });
}

void SideRow::addField(const QString &column, QWidget *widget, const Read &read, const Show &show)
{
    m_fields.append({ column, widget, read, show });
}

QStringList SideRow::columns() const
{
    QStringList names;
    for (const Field &field : m_fields)
        names.append(field.column);
    return names;
}

QWidget *SideRow::widget(const QString &column) const
{
    for (const Field &field : m_fields) {
        if (field.column == column)
            return field.widget;
    }
    return nullptr;
}

void SideRow::show(int recordId)
{
    // Holds back fieldChanged() while the fields are filled, for signals the blockers do not
    // cover.
    m_showing = true;
    m_recordId = recordId;
    m_wrote = false;
    QSqlQuery query;
    m_known = Sql::exec(query, QStringLiteral("SELECT * FROM `%1` WHERE `%2`=%3")
                                       .arg(m_table, m_keyColumn)
                                       .arg(recordId));
    // No row after a complete read leaves m_known true and m_heldPresent false, so a save may
    // insert one; a failed read leaves both false, and write() refuses edits.
    m_heldPresent = m_known && Sql::next(query);
    // A row that could not be read is not known to be missing.
    m_known = m_known && (m_heldPresent || Sql::readToEnd(query));
    // A record without the row holds a row of NULLs: what the user gives
    // it is all it gets.
    m_held = m_heldPresent ? query.record() : QSqlDatabase::database().record(m_table);
    // The field names survive clearValues(), so write() still has the table's columns to insert.
    if (!m_heldPresent)
        m_held.clearValues();
    if (m_presence) {
        const QSignalBlocker blocker(m_presence);
        m_presence->setChecked(m_heldPresent);
    }
    for (const Field &field : std::as_const(m_fields)) {
        if (field.widget)
            field.show(m_held.value(field.column));
    }
    m_showing = false;
}

void SideRow::clear()
{
    m_showing = true;
    m_recordId = 0;
    // With no record shown m_held has no columns either; m_known false keeps write() from building
    // a row out of it.
    m_known = false;
    m_heldPresent = false;
    m_wrote = false;
    m_held = QSqlRecord();
    if (m_presence) {
        const QSignalBlocker blocker(m_presence);
        m_presence->setChecked(false);
    }
    for (const Field &field : std::as_const(m_fields)) {
        if (field.widget)
            field.show(QVariant());
    }
    m_showing = false;
}

void SideRow::noteShown()
{
    m_shown.clear();
    for (const Field &field : std::as_const(m_fields)) {
        // The reading is kept, not the stored value: a NULL that a widget shows as something else
        // would otherwise count as an edit at once.
        if (field.widget)
            m_shown.insert(field.column, field.read());
    }
    m_shownPresent = m_presence ? m_presence->isChecked() : m_heldPresent;
}

QStringList SideRow::editedColumns() const
{
    QStringList edited;
    for (const Field &field : m_fields) {
        // A field whose widget is gone is never edited, so its column keeps the stored value.
        if (field.widget && !DataMapper::sameValue(field.widget, field.read(), m_shown.value(field.column)))
            edited.append(field.column);
    }
    return edited;
}

bool SideRow::wanted() const
{
    if (m_presence)
        return m_presence->isChecked();
    // Without a box, a stored row is kept even when its fields are emptied, and a missing one is
    // wanted from the first edited field on.
    return m_heldPresent || !editedColumns().isEmpty();
}

bool SideRow::edited() const
{
    const bool want = wanted();
    // Edits in the fields of a row that is not wanted count for nothing: with the box unticked
    // before and now, the result is false whatever the fields hold.
    return want != m_shownPresent || (want && !editedColumns().isEmpty());
}

void SideRow::fieldChanged()
{
    if (m_showing || !m_mapper || m_mapper->loading())
        return;
    m_mapper->sideRowChanged();
}

bool SideRow::run(const QString &statement, const QVariantList &values)
{
    QSqlQuery query;
    if (!query.prepare(statement)) {
        Sql::logFailure(query);
        return false;
    }
    // Values are bound by position, so their order must be that of the question marks in the
    // statement.
    for (const QVariant &value : values)
        query.addBindValue(value);
    return Sql::exec(query);
}

bool SideRow::write(int recordId)
{
    // Set again only at the very end, so after a failure takeWritten() has nothing to take.
    m_wrote = false;
    // Nothing the user changed, nothing written: the row stays as stored.
    if (recordId != m_recordId || !edited())
        return true;
    if (!m_known) {
        // What the row holds is not known: writing it would lose it.
        qCDebug(lcHelper).noquote() << "nieodczytany wiersz" << m_table << m_keyColumn << recordId;
        return false;
    }
    const bool want = wanted();
    // From here on a failure leaves the old row deleted within the transaction; the false result
    // has to lead to a rollback for the row to come back.
    if (m_heldPresent
        && !run(QStringLiteral("DELETE FROM `%1` WHERE `%2`=%3").arg(m_table, m_keyColumn).arg(recordId)))
        return false;
    // Changes go into a copy, so m_held still describes the stored row if the transaction is not
    // committed.
    m_written = m_held;
    if (want) {
        // The edited columns as the form holds them, every other as the row
        // held it.
        const QStringList edited = editedColumns();
        for (const Field &field : std::as_const(m_fields)) {
            if (edited.contains(field.column) && m_written.contains(field.column)) {
                const QVariant value = field.read();
                // Any kind of null the field gives becomes a plain QVariant, bound as NULL.
                m_written.setValue(field.column, Variants::isNull(value) ? QVariant() : value);
            }
        }
        // Set after the fields, so the row belongs to this record whatever a field gave, also
        // where the held row was all NULL.
        m_written.setValue(m_keyColumn, recordId);
        QStringList names;
        QVariantList values;
        for (int i = 0; i < m_written.count(); ++i) {
            // The key of the row is the database's to give.
            if (m_written.fieldName(i) == QLatin1String("id"))
                continue;
            names.append(QStringLiteral("`%1`").arg(m_written.fieldName(i)));
            values.append(m_written.value(i));
        }
        // For columns a and b the list of marks is made to match: INSERT INTO `t`(`a`,`b`)
        // VALUES(?,?).
        if (!run(QStringLiteral("INSERT INTO `%1`(%2) VALUES(%3)")
                         .arg(m_table, names.join(QLatin1Char(',')),
                              QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                 values))
            return false;
    }
    m_writtenPresent = want;
    m_wrote = true;
    return true;
}

void SideRow::takeWritten()
{
    if (!m_wrote)
        return;
    // Cleared so that a second call does nothing. The readings in m_shown are left alone: edited()
    // compares with the old ones until noteShown() runs again.
    m_wrote = false;
    m_heldPresent = m_writtenPresent;
    m_held = m_written;
}
