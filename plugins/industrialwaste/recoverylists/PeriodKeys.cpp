/*
 * Moves the caller's two dates in place by the period buttons, tested one after another and not as
 * alternatives, so several can apply.
 */
#include "PeriodKeys.h"

void PeriodKeys::settle(const Document::Values &values, QDate &from, QDate &to)
{
    if (values.value(QStringLiteral("dsel1")).toBool())
        Document::dateLastYear(from, to);
    if (values.value(QStringLiteral("dsel3")).toBool())
        Document::dateMonth(from, to);
    if (values.value(QStringLiteral("dsel4")).toBool())
        Document::dateLastMonth(from, to);
    if (values.value(QStringLiteral("dsel2")).toBool())
        Document::dateYear(from, to);
}
