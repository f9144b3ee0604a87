/*
 * Keeps three sums side by side, an exact decimal, a plain double and a 64-bit integer, and
 * value() picks among them by what was added.
 */
#include "ExactSum.h"

void ExactSum::add(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return;
    const int type = value.typeId();
    const bool integer = type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::ULongLong
            || type == QMetaType::UInt;
    add(Decimal::fromVariant(value), value.toDouble(), integer, integer ? value.toLongLong() : 0);
}

void ExactSum::add(const Decimal &figure, double plain, bool integer, qint64 whole, int direction)
{
    m_count += direction;
    m_exact += direction > 0 ? figure : -figure;
    m_approximate += direction * plain;
    if (!integer) {
        m_real = true;
        return;
    }
    // The flag stays set once raised, even when a later value brings the integers' sum back into
    // range.
    const bool overflow = direction > 0 ? __builtin_add_overflow(m_integers, whole, &m_integers)
                                        : __builtin_sub_overflow(m_integers, whole, &m_integers);
    m_overflow = m_overflow || overflow;
}

double ExactSum::mean() const
{
    const Decimal mean = m_exact.dividedBy(Decimal::fromInteger(m_count), 20);
    return mean.outOfRange() ? m_approximate / double(m_count) : mean.toDouble();
}

QVariant ExactSum::value() const
{
    if (m_count == 0)
        return QVariant();
    // One real is enough for a real result: 1 and 2 give the integer 3, 1 and 2.5 give 3.5.
    if (!m_real)
        return m_overflow ? QVariant() : QVariant(m_integers);
    return QVariant(real());
}
