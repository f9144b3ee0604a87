#pragma once

#include "SpecialField.h"

// A reference to a kind of packaging or product: shows "[index] name" and
// picks from the packaging product tree, optionally batteries only.
class PackagingProductField : public SpecialField
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    // An empty field (value 0) offering the whole catalogue.
    explicit PackagingProductField(QWidget *parent = nullptr);

    // The id of the shown row; 0 for none.
    int value() const { return m_value; }
    // Shows the row with the id; 0 or a missing row shows nothing.
    void setValue(const int &value) override;
    // Offers only batteries and accumulators from the next opening of the picker.
    void setBatteriesOnly(const bool &batteriesOnly) { m_batteriesOnly = batteriesOnly; }
    // True while the picker offers only batteries and accumulators.
    bool batteriesOnly() const { return m_batteriesOnly; }

protected:
    // A new packaging product picker connected to the field.
    QWidget *createPicker(QWidget *parent) override;

protected slots:
    // Shows the id the picker handed back.
    void aaa(int a);

private:
    int m_value = 0;
    bool m_batteriesOnly = false;
};
