#pragma once

#include "SpecialField.h"

#include <QSqlRecord>

// A record-picker field over one catalogue table: holds the id of the chosen
// row and shows that row; a row that no longer exists shows nothing, one
// that could not be read says so.
class RecordField : public SpecialField
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    // The id of the shown row; 0 for none.
    int value() const { return m_value; }
    // Shows the row with the id; 0 or a missing row shows nothing.
    void setValue(const int &value) override;

protected:
    // An empty field (value 0) over the table.
    RecordField(const QString &table, QWidget *parent);

    // Fills the text and tool tip from the row of the current value.
    virtual void showRecord(const QSqlRecord &record) = 0;

protected slots:
    // Shows the id the picker handed back.
    void aaa(int a);

private:
    QString m_table;
    // What the empty field showed before a row could not be read.
    QString m_placeholder;
    bool m_unread = false;
    int m_value = 0;
};
