#pragma once

#include "EditorActions.h"

#include <QLineEdit>
#include <QTest>

// Working a register page as a user does: typing into its fields and
// choosing its records in the list.
namespace RegisterForm {

using EditorActions::selectId;
using EditorActions::settle;

// Replaces a field's text by typing.
inline void type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace RegisterForm
