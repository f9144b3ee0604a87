#include "KestrionTableColumns.h"

#include <QtGlobal>

#include <cmath>

namespace Kestrion {

void TableColumns::reset(int columnCount)
{
    m_percent.fill(-1, columnCount);
    m_sum.fill(0.0f, columnCount);
    m_maximum.fill(0.0f, columnCount);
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
    return widths;
}

} // namespace Kestrion
