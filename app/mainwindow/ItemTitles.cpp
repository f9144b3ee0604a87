/*
 * Measures how wide the item list must be for its titles, in the list's own font: listWidth takes
 * the widest row and calls twoLinesWidth for those over the share.
 */
#include "ItemTitles.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QtMath>

int ItemTitles::twoLinesWidth(const QListWidget *list, const QString &text)
{
    const QFontMetricsF metrics(list->font());
    qreal best = metrics.horizontalAdvance(text);
    // Tries a break at each space: at 10 pixels a character, "aaa bb cccc" takes 110 whole, then
    // 70 and 60, so 60 wins.
    for (qsizetype space = text.indexOf(QLatin1Char(' ')); space > 0; space = text.indexOf(QLatin1Char(' '), space + 1)) {
        const qreal longer = qMax(metrics.horizontalAdvance(text.left(space)),
                                  metrics.horizontalAdvance(text.mid(space + 1)));
        best = qMin(best, longer);
    }
    return qCeil(best);
}

int ItemTitles::listWidth(const QListWidget *list, int share)
{
    const QFontMetricsF metrics(list->font());
    const int frame = 2 * list->frameWidth();
    int widest = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        // The picture and the margins beside the title, and the title on one line.
        const int whole = list->sizeHintForIndex(index).width() + frame;
        if (whole <= share) {
            widest = qMax(widest, whole);
            continue;
        }
        const QString title = index.data().toString();
        // Swaps the title's one-line width for its two-line width: 300 - 220 + 130 gives 210.
        widest = qMax(widest, whole - qCeil(metrics.horizontalAdvance(title)) + twoLinesWidth(list, title));
    }
    return widest;
}
