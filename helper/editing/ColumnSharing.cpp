#include "ColumnSharing.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtMath>

namespace {

// The rows looked at to tell a date or identifier column from a text
// column, and measured for the width of its values.
constexpr int SampledRows = 500;

} // namespace

QString ColumnSharing::shownText(const QTableView *view, const QModelIndex &index)
{
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view->itemDelegateForIndex(index));
    const QVariant value = index.data();
    return delegate ? delegate->displayText(value, view->locale()) : value.toString();
}

int ColumnSharing::textWidth(const QTableView *view, const QString &text)
{
    // The cells lay their text out at fractions of a pixel, and elide a
    // text that passes its room by any of them.
    return qCeil(QFontMetricsF(view->font()).horizontalAdvance(text));
}

QString ColumnSharing::leadingValue(const QString &text)
{
    static const QRegularExpression leading(
            QStringLiteral("^([A-Za-z]{0,3}[ /-]?\\d[\\d\\-./,:]*(?: \\d[\\d\\-./,:]*)*\\*?) +\\S"));
    if (wholeValue(text))
        return QString();
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

int ColumnSharing::cellMargins(const QTableView *view)
{
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1)
            + (view->showGrid() ? 1 : 0);
}

bool ColumnSharing::wholeValue(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[A-Za-z]{0,3}[ /-]?\\d[\\d \\-./,:]*$"));
    return whole.match(text).hasMatch();
}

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
        const QString text = shownText(view, index).trimmed();
        if (text.isEmpty())
            continue;
        if (!wholeValue(text))
            return false;
        whole = true;
    }
    return whole;
}

int ColumnSharing::widestWidth(const QTableView *view, int column, QString (*part)(const QString &))
{
    // The text of every row read (up to the sample), as the cells paint it;
    // not only of the rows in view, as the view's own measure would.
    const QAbstractItemModel *model = view->model();
    if (!model)
        return 0;
    const int rows = qMin(model->rowCount(), SampledRows);
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        const QString text = part(shownText(view, model->index(row, column)));
        if (!text.isEmpty())
            widest = qMax(widest, textWidth(view, text));
    }
    return widest > 0 ? widest + cellMargins(view) : 0;
}

int ColumnSharing::valuesWidth(const QTableView *view, int column)
{
    return widestWidth(view, column, [](const QString &text) { return text; });
}

int ColumnSharing::leadingWidth(const QTableView *view, int column)
{
    return widestWidth(view, column, [](const QString &text) {
        const QString leading = leadingValue(text.trimmed());
        return leading.isEmpty() ? leading : leading + QChar(0x2026);
    });
}

ColumnSharing::Measure ColumnSharing::measure(const QTableView *view, int column)
{
    Measure measured;
    measured.whole = keepsWidth(view, column);
    if (measured.whole)
        measured.values = valuesWidth(view, column);
    else
        measured.leading = leadingWidth(view, column);
    return measured;
}

int ColumnSharing::leastWidth(const QTableView *view, int column, int natural)
{
    return leastWidth(measure(view, column), natural);
}

int ColumnSharing::leastWidth(const Measure &measure, int natural)
{
    // Values shown whole as they are now, whatever the list held when its
    // natural widths were measured (a detail list is often empty then).
    if (measure.whole)
        return qMax(measure.values, qMin(natural, LeastTextWidth / 2));
    return qMin(natural, qMax(LeastTextWidth, measure.leading));
}

int ColumnSharing::narrowestWidth(const QTableView *view, int column, int natural)
{
    return narrowestWidth(view, measure(view, column), natural);
}

int ColumnSharing::narrowestWidth(const QTableView *view, const Measure &measure, int natural)
{
    if (measure.whole)
        return leastWidth(measure, natural);
    // The first letters of the text and the ellipsis after them, or the
    // code the text begins with.
    const int letters = textWidth(view, QStringLiteral("Mmm\u2026")) + cellMargins(view);
    return qMin(natural, qMax(letters, measure.leading));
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
    // Each shown column's values are measured once.
    QList<int> fixed;
    QList<int> text;
    QList<Measure> measures(model->columnCount());
    for (int column = 0; column < model->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        measures[column] = measure(view, column);
        (measures.at(column).whole ? fixed : text).append(column);
    }
    const auto wantedOf = [&](int column) {
        const int measured = natural.value(column, -1);
        if (measured >= 0)
            return measured;
        const int values = measures.at(column).whole ? measures.at(column).values : valuesWidth(view, column);
        return qMax(values, view->horizontalHeader()->sectionSizeHint(column));
    };
    QList<int> fixedWanted, fixedLeast, textWanted, textLeast, textNarrowest;
    int fixedSum = 0;
    int fixedLeastSum = 0;
    int textLeastSum = 0;
    for (int column : std::as_const(fixed)) {
        const Measure &measured = measures.at(column);
        fixedWanted.append(qMax(wantedOf(column), measured.values));
        fixedLeast.append(leastWidth(measured, fixedWanted.constLast()));
        fixedSum += fixedWanted.constLast();
        fixedLeastSum += fixedLeast.constLast();
    }
    for (int column : std::as_const(text)) {
        const Measure &measured = measures.at(column);
        textWanted.append(wantedOf(column));
        textLeast.append(leastWidth(measured, textWanted.constLast()));
        textNarrowest.append(narrowestWidth(view, measured, textWanted.constLast()));
        textLeastSum += textLeast.constLast();
    }
    const int room = view->viewport()->width();
    QList<int> fixedWidths = fixedLeast;
    QList<int> textWidths;
    if (room - fixedSum >= textLeastSum) {
        // Text columns give way first, down to their start.
        fixedWidths = fixedWanted;
        textWidths = fill(textWanted, textLeast, room - fixedSum);
    } else if (room - fixedLeastSum >= textLeastSum) {
        // Then the captions of number and date columns.
        textWidths = textLeast;
        fixedWidths = fill(fixedWanted, fixedLeast, room - textLeastSum);
    } else if (!fixed.isEmpty()) {
        // Then text columns, down to their first letters, for the values.
        textWidths = fill(textLeast, textNarrowest, room - fixedLeastSum);
    } else {
        textWidths = textLeast;
    }
    for (int i = 0; i < fixed.size(); ++i)
        view->setColumnWidth(fixed.at(i), fixedWidths.at(i));
    for (int i = 0; i < text.size(); ++i)
        view->setColumnWidth(text.at(i), textWidths.at(i));
}
