/*
 * Looks up the row for an id whenever the value is set, with three outcomes: a found row goes to
 * the derived field's showRecord(), a missing one clears the field, and a failed read clears it
 * but says so in the placeholder and tool tip.
 */
#include "RecordField.h"

#include "CatalogueRecord.h"
#include "Sql.h"

RecordField::RecordField(const QString &table, QWidget *parent)
    : SpecialField(parent)
    , m_table(table)
{
    connect(this, &SpecialField::valueChanged, this, &RecordField::aaa);
}

void RecordField::aaa(int a)
{
    setValue(a);
}

void RecordField::setValue(const int &value)
{
    m_value = value;
    bool read = true;
    // For 0 no lookup is made and read stays true, so choosing nothing also ends an earlier
    // failure state.
    const QSqlRecord record = value != 0 ? CatalogueRecord::byId(m_table, value, &read) : QSqlRecord();
    // A row that could not be read is not shown as none.
    if (!read && !m_unread) {
        // Saved on the first failure only; a second one in a row would otherwise store the failure
        // text as the normal placeholder.
        m_placeholder = placeholderText();
        m_unread = true;
        setPlaceholderText(tr("nie udało się odczytać"));
    } else if (read && m_unread) {
        m_unread = false;
        setPlaceholderText(m_placeholder);
    }
    if (record.isEmpty()) {
        clear();
        if (read)
            setToolTip(QString());
        else
            setPlainToolTip(tr("Nie udało się odczytać wybranego wpisu z bazy danych. %1").arg(Sql::lastError()));
        return;
    }
    showRecord(record);
}
