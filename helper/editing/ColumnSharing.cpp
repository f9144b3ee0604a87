#include "ColumnSharing.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

namespace {

// The rows looked at to tell a date or identifier column from a text column.
constexpr int SampledRows = 200;

// A value shown whole: a date, a code or an identifier (a NIP, a REGON, an
// account or postal number, a waste code): digits with their separators,
// two or three letters before them at most.
bool looksWhole(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[A-Za-z]{0,3}[ -]?\\d[\\d \\-./,:]*$"));
    return whole.match(text).hasMatch();
}

} // namespace

bool ColumnSharing::keepsWidth(const QTableView *view, int column)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return false;
    const int rows = qMin(model->rowCount(), SampledRows);
    bool whole = false;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, column);
        const auto alignment = Qt::Alignment(model->data(index, Qt::TextAlignmentRole).toInt());
        if (alignment & Qt::AlignRight)
            return true;
        const QString text = model->data(index).toString().trimmed();
        if (text.isEmpty())
            continue;
        if (!looksWhole(text))
            return false;
        whole = true;
    }
    return whole;
}

int ColumnSharing::valuesWidth(const QTableView *view, int column)
{
    // The view's own measure of the rows it shows (as resizing to contents
    // does), without the caption.
    return static_cast<const QAbstractItemView *>(view)->sizeHintForColumn(column);
}

int ColumnSharing::leastWidth(const QTableView *view, int column, int natural)
{
    // Values shown whole as they are now, whatever the list held when its
    // natural widths were measured (a detail list is often empty then).
    if (keepsWidth(view, column))
        return qMax(valuesWidth(view, column), qMin(natural, LeastTextWidth / 2));
    return qMin(natural, LeastTextWidth);
}

QList<int> ColumnSharing::fill(const QList<int> &wanted, const QList<int> &least, int budget)
{
    int leastSum = 0;
    int wantedSum = 0;
    int widest = 0;
    for (int i = 0; i < wanted.size(); ++i) {
        leastSum += least.at(i);
        wantedSum += wanted.at(i);
        widest = qMax(widest, wanted.at(i));
    }
    if (wantedSum <= budget)
        return wanted;
    if (leastSum >= budget)
        return least;
    // The largest common bound that keeps the sum within the budget.
    const auto widths = [&](int bound) {
        QList<int> result;
        for (int i = 0; i < wanted.size(); ++i)
            result.append(qMax(least.at(i), qMin(wanted.at(i), bound)));
        return result;
    };
    const auto sum = [](const QList<int> &list) {
        int total = 0;
        for (int width : list)
            total += width;
        return total;
    };
    int low = 0;
    int high = widest;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (sum(widths(middle)) <= budget)
            low = middle;
        else
            high = middle - 1;
    }
    return widths(low);
}

void ColumnSharing::share(QTableView *view, const QList<int> &natural)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    QList<int> fixed;
    QList<int> text;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        (keepsWidth(view, column) ? fixed : text).append(column);
    }
    const auto wantedOf = [&](int column) {
        const int measured = natural.value(column, -1);
        if (measured >= 0)
            return measured;
        return qMax(valuesWidth(view, column), view->horizontalHeader()->sectionSizeHint(column));
    };
    const auto fixedWantedOf = [&](int column) { return qMax(wantedOf(column), valuesWidth(view, column)); };
    QList<int> fixedWanted, fixedLeast, textWanted, textLeast;
    int fixedSum = 0;
    int textLeastSum = 0;
    for (int column : std::as_const(fixed)) {
        fixedWanted.append(fixedWantedOf(column));
        fixedLeast.append(leastWidth(view, column, fixedWanted.constLast()));
        fixedSum += fixedWanted.constLast();
    }
    for (int column : std::as_const(text)) {
        textWanted.append(wantedOf(column));
        textLeast.append(leastWidth(view, column, textWanted.constLast()));
        textLeastSum += textLeast.constLast();
    }
    const int room = view->viewport()->width();
    QList<int> fixedWidths = fixedWanted;
    QList<int> textWidths;
    if (room - fixedSum >= textLeastSum) {
        // Text columns give way first.
        textWidths = fill(textWanted, textLeast, room - fixedSum);
    } else {
        // Then the captions of number and date columns.
        textWidths = textLeast;
        fixedWidths = fill(fixedWanted, fixedLeast, room - textLeastSum);
    }
    for (int i = 0; i < fixed.size(); ++i)
        view->setColumnWidth(fixed.at(i), fixedWidths.at(i));
    for (int i = 0; i < text.size(); ++i)
        view->setColumnWidth(text.at(i), textWidths.at(i));
}
