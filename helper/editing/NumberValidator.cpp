/*
 * Turns the verdict of NumberEdit::problem() into a validator state, never Invalid, so Qt refuses
 * no key.
 */
#include "NumberValidator.h"

NumberValidator::NumberValidator(NumberEdit::NumberType type, QObject *parent)
    : QValidator(parent)
    , m_type(type)
{
}

QValidator::State NumberValidator::validate(QString &input, int &) const
{
    return NumberEdit::problem(input, m_type).isEmpty() ? Acceptable : Intermediate;
}
