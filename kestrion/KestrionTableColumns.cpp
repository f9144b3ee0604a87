#include "KestrionTableColumns_p.h"

#include <QtGlobal>

#include <climits>

#include <cmath>

namespace Kestrion {

void TableColumns::reset(int columnCount)
{
    m_percent.fill(-1, columnCount);
    m_sum.fill(0.0f, columnCount);
    m_maximum.fill(0.0f, columnCount);
    m_least.fill(0, columnCount);
}

void TableColumns::fix(int column, int percent)
{
    m_percent[column] = percent;
}

void TableColumns::add(int column, int natural, int columnSpan)
{
    // Summed in the order of the rows, as single precision always was.
    const float width = float(natural);
    m_sum[column] += width / columnSpan;
    m_maximum[column] = qMax(m_maximum.at(column), width);
}

void TableColumns::addLeast(int column, int least, int columnSpan)
{
    if (least <= 0)
        return;
    // A cell over several columns asks each of them for its share.
    const int span = qMax(1, qMin(columnSpan, int(m_least.size()) - column));
    const int share = (least + span - 1) / span;
    for (int each = column; each < column + span; ++each)
        m_least[each] = qMax(m_least.at(each), share);
}

int TableColumns::leastTotal() const
{
    qint64 total = 0;
    for (int least : m_least)
        total += least;
    return int(qMin<qint64>(total, INT_MAX));
}

int TableColumns::fixedWidth(int column, int width) const
{
    return int(std::ceil(double(width) * m_percent.at(column) / 100.0));
}

QVector<float> TableColumns::widths(int width, int naturalWidth, int rowCount) const
{
    const int columnCount = int(m_percent.size());
    QVector<float> widths(columnCount);
    float sum = 0;
    for (int column = 0; column < columnCount; ++column) {
        if (isFixed(column))
            widths[column] = float(fixedWidth(column, width));
        else if (width > naturalWidth)
            widths[column] = m_maximum.at(column);
        else
            widths[column] = m_sum.at(column) / rowCount;
        sum += widths.at(column);
    }

    if (sum > width || naturalWidth > width) {
        float fixedTotal = 0;
        int firstFree = -1;
        for (int column = 0; column < columnCount; ++column) {
            if (isFixed(column))
                fixedTotal += float(fixedWidth(column, width));
            else if (firstFree < 0)
                firstFree = column;
        }
        // Free columns of no width at all, or fixed columns wider than the
        // table, leave nothing to share out: the free columns get nothing.
        const float freeTotal = sum - fixedTotal;
        const float factor = freeTotal > 0 ? qMax(0.0f, (width - fixedTotal) / freeTotal) : 0.0f;
        int total = 0;
        for (int column = 0; column < columnCount; ++column) {
            if (!isFixed(column))
                widths[column] *= factor;
            widths[column] = std::ceil(widths.at(column));
            total = int(total + widths.at(column));
        }
        if (total > width) {
            const int target = firstFree >= 0 ? firstFree : 0;
            widths[target] = qMax(0.0f, widths.at(target) - (total - width));
        }
    }
    giveLeast(widths, width);
    return widths;
}

void TableColumns::giveLeast(QVector<float> &widths, int width) const
{
    // What the columns narrower than their need lack, and what the others
    // have beyond theirs, with the room the table leaves free.
    float lacking = 0;
    float spare = 0;
    float sum = 0;
    for (int column = 0; column < widths.size(); ++column) {
        const float least = float(m_least.at(column));
        lacking += qMax(0.0f, least - widths.at(column));
        spare += qMax(0.0f, widths.at(column) - least);
        sum += widths.at(column);
    }
    if (lacking <= 0)
        return;
    const float room = qMax(0.0f, float(width) - sum);
    // Each lacking column gets the same part of what it lacks; the others give
    // the same part of what they spare, once the free room is used.
    const float given = qMin(lacking, room + spare);
    const float part = given / lacking;
    const float taken = spare > 0 ? qMax(0.0f, given - room) / spare : 0.0f;
    for (int column = 0; column < widths.size(); ++column) {
        const float least = float(m_least.at(column));
        const float each = widths.at(column);
        if (each < least)
            widths[column] = std::ceil(each + (least - each) * part);
        else
            widths[column] = std::floor(each - (each - least) * taken);
    }
    // What rounding up gave beyond the table comes from the column with most to spare.
    float total = 0;
    int richest = 0;
    for (int column = 0; column < widths.size(); ++column) {
        total += widths.at(column);
        if (widths.at(column) - float(m_least.at(column)) > widths.at(richest) - float(m_least.at(richest)))
            richest = column;
    }
    const float beyond = total - qMax(float(width), sum);
    if (beyond > 0)
        widths[richest] = qMax(0.0f, widths.at(richest) - beyond);
}

} // namespace Kestrion
