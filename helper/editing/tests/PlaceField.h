#pragma once

#include "SpecialField.h"

// A picker field as the modules derive them: it shows "place <id>".
class PlaceField : public SpecialField
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    using SpecialField::SpecialField;
    int value() const { return m_id; }
    void setValue(const int &id) override
    {
        m_id = id;
        setText(id ? QStringLiteral("place %1").arg(id) : QString());
    }

protected:
    QWidget *createPicker(QWidget *parent) override { return new QWidget(parent); }

private:
    int m_id = 0;
};
