#pragma once

#include "RecordField.h"

// A reference to a kind of packaging or product: shows "[index] name" and
// picks from the packaging product tree, optionally batteries only.
class PackagingProductField : public RecordField
{
    Q_OBJECT

public:
    // An empty field (value 0) offering the whole catalogue.
    explicit PackagingProductField(QWidget *parent = nullptr);

    // Offers only batteries and accumulators from the next opening of the picker.
    void setBatteriesOnly(const bool &batteriesOnly) { m_batteriesOnly = batteriesOnly; }
    // True while the picker offers only batteries and accumulators.
    bool batteriesOnly() const { return m_batteriesOnly; }

protected:
    // Shows "[index] name" and the tool tip.
    void showRecord(const QSqlRecord &record) override;
    // A new packaging product picker connected to the field.
    QWidget *createPicker(QWidget *parent) override;

private:
    bool m_batteriesOnly = false;
};
