#include "ExactSum.h"

void ExactSum::add(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return;
    ++m_count;
    m_exact += Decimal::fromVariant(value);
    m_approximate += value.toDouble();
    const int type = value.typeId();
    if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::ULongLong
        || type == QMetaType::UInt) {
        m_overflow = __builtin_add_overflow(m_integers, value.toLongLong(), &m_integers) || m_overflow;
    } else {
        m_real = true;
    }
}

QVariant ExactSum::value() const
{
    if (m_count == 0)
        return QVariant();
    if (!m_real)
        return m_overflow ? QVariant() : QVariant(m_integers);
    return QVariant(m_exact.outOfRange() ? m_approximate : m_exact.toDouble());
}
