#pragma once

#include "SpecialField.h"

// A record-picker field over a catalogue table of the module: holds the id
// of the chosen row and shows one column of it.
class CatalogueField : public SpecialField
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    // The id of the shown row; 0 for none.
    int value() const { return m_value; }
    // Shows the row with the id; 0 or a missing row shows nothing.
    void setValue(const int &id) override;

protected:
    // An empty field over the table, showing the column of the chosen row.
    CatalogueField(const QString &table, const QString &column, QWidget *parent);

protected slots:
    // Shows the id the picker handed back.
    void aaa(int a);

private:
    QString m_table;
    QString m_column;
    int m_value = 0;
};
