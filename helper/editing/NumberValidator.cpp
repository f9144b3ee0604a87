#include "NumberValidator.h"

NumberValidator::NumberValidator(NumberEdit::NumberType type, QObject *parent)
    : QValidator(parent)
    , m_type(type)
{
}

QValidator::State NumberValidator::validate(QString &input, int &) const
{
    if (NumberEdit::problem(input, m_type).isEmpty())
        return Acceptable;
    static const QString NumberCharacters = QStringLiteral("0123456789,.-+eE \u00a0");
    for (const QChar c : input) {
        if (!NumberCharacters.contains(c))
            return Invalid;
    }
    return Intermediate;
}
