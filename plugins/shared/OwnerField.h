#pragma once

#include "SpecialField.h"

// A reference to an owner: shows the owner's name and address and picks from
// the owner catalogue.
class OwnerField : public SpecialField
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    // An empty field (value 0).
    explicit OwnerField(QWidget *parent = nullptr);

    // The id of the shown owner; 0 for none.
    int value() const { return m_value; }
    // Shows the owner with the id; 0 or a missing owner shows nothing.
    void setValue(const int &value) override;

protected:
    // A new owner catalogue, switched to list mode by the field's dialog.
    QWidget *createPicker(QWidget *parent) override;

protected slots:
    // Shows the id the picker handed back.
    void aaa(int a);

private:
    int m_value = 0;
};
