#pragma once

#include "SpecialField.h"

// A reference to a waste of the catalogue: shows "[code] name" and picks
// from the waste catalogue tree.
class WasteField : public SpecialField
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    // An empty field (value 0).
    explicit WasteField(QWidget *parent = nullptr);

    // The id of the shown waste; 0 for none.
    int value() const { return m_value; }
    // Shows the waste with the id; 0 or a missing waste shows nothing.
    void setValue(const int &value) override;

protected:
    // A new waste catalogue picker connected to the field.
    QWidget *createPicker(QWidget *parent) override;

protected slots:
    // Shows the id the picker handed back.
    void aaa(int a);

private:
    int m_value = 0;
};
