#pragma once

#include "NumberEdit.h"

#include <QValidator>

// The keystroke filter of a number field. It refuses no key, so that what
// the user typed (a letter too) stays in the field until the record editor
// says what is wrong with it; only a plain number of the field's type within
// the limit is acceptable.
class NumberValidator : public QValidator
{
    Q_OBJECT

public:
    // A filter for numbers of the type.
    NumberValidator(NumberEdit::NumberType type, QObject *parent);

    // Acceptable: empty or a plain number within the limit; Intermediate:
    // any other text.
    State validate(QString &input, int &position) const override;

private:
    NumberEdit::NumberType m_type;
};
