#pragma once

#include "helper_global.h"

#include <QHash>
#include <QWidget>

class QAbstractButton;

// Turns a set of buttons of a form into one integer value: each button carries
// an id, the value is the id of the button last clicked or set, and setting
// the value checks the matching button.
class HELPER_EXPORT ButtonGroup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    // A plain widget without buttons, value 0.
    explicit ButtonGroup(QWidget *parent = nullptr);

    // Adds a button with its id (a button added again takes the new id).
    void addButton(QAbstractButton *button, int id);
    // The current value.
    int value() const { return m_value; }
    // Sets the value, checks the matching checkable buttons, unchecks the others
    // and emits valueChanged(), also when the value did not change.
    void setValue(const int &value);
    // Enables or disables every added button; the group widget itself stays as it is.
    void setEnabled(const bool &enabled);
    // True when a button of the value's id is checked: the form shows the
    // value as a choice.
    bool showsChoice() const;

signals:
    // The value was set or a button clicked.
    void valueChanged();

protected slots:
    // Takes the id of the clicked button as the value (0 for a button never added).
    void buttonClicked(QAbstractButton *button);

private:
    int m_value = 0;
    QHash<QAbstractButton *, int> m_buttons;
};
