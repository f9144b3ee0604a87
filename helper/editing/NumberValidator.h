#pragma once

#include "NumberEdit.h"

#include <QValidator>

// The keystroke filter of a number field. It takes every text made of the
// characters a number could be written with (digits, signs, decimal comma or
// point, an exponent letter, blanks), so that what the user typed stays in
// the field until the record editor says what is wrong with it; only a plain
// number of the field's type within the limit is acceptable.
class NumberValidator : public QValidator
{
    Q_OBJECT

public:
    // A filter for numbers of the type.
    NumberValidator(NumberEdit::NumberType type, QObject *parent);

    // Acceptable: empty or a plain number within the limit; Intermediate:
    // other texts of number characters; Invalid: any other character.
    State validate(QString &input, int &position) const override;

private:
    NumberEdit::NumberType m_type;
};
