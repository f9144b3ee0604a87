/*
 * Keeps an integer and the checked states of a set of buttons in step: a click is turned into the
 * button's id and takes the same path as a value set from code.
 */
#include "ButtonGroup.h"

#include <QAbstractButton>

ButtonGroup::ButtonGroup(QWidget *parent)
    : QWidget(parent)
{
}

void ButtonGroup::addButton(QAbstractButton *button, int id)
{
    // A button added again only changes its id; a second connection would handle each click twice.
    if (!m_buttons.contains(button))
        connect(button, &QAbstractButton::clicked, this, [this, button] { buttonClicked(button); });
    m_buttons.insert(button, id);
}

void ButtonGroup::setValue(const int &value)
{
    m_value = value;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        QAbstractButton *button = it.key();
        if (!button->isCheckable())
            continue;
        const bool checked = it.value() == value;
        // Qt keeps the last checked radio button of a group checked; an id
        // that no button has must uncheck them all.
        const bool exclusive = button->autoExclusive();
        if (!checked && exclusive)
            button->setAutoExclusive(false);
        // setChecked() emits toggled() but not clicked(), so buttonClicked() is not run again from
        // here.
        button->setChecked(checked);
        button->setAutoExclusive(exclusive);
    }
    emit valueChanged();
}

bool ButtonGroup::showsChoice() const
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (it.value() == m_value && it.key()->isCheckable() && it.key()->isChecked())
            return true;
    }
    return false;
}

void ButtonGroup::setEnabled(const bool &enabled)
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.key()->setEnabled(enabled);
}

void ButtonGroup::buttonClicked(QAbstractButton *button)
{
    setFocus(Qt::OtherFocusReason);
    // Clicking a checked, non-exclusive button of id 2 unchecks it first; setValue(2) then checks
    // it again.
    setValue(m_buttons.value(button, 0));
}
