/*
 * Compares what the accessibility interface of a record list reports with what the list shows, and
 * gathers one line for each difference. The check of a window runs the check of a single list on
 * its lists in turn. That one first compares columns, heads and cells without touching the list,
 * then moves focus and current row to see how the current row is read. It therefore leaves the
 * list with another current cell than it found.
 */
#include "ListReaderCheck.h"

#include "ColumnSharing.h"
#include "EditorActions.h"
#include "ListAccessible.h"
#include "ListWidths.h"
#include "TableView.h"

#include <QAccessible>
#include <QHeaderView>


QStringList ListReaderCheck::problems(QWidget *window, const QString &prefix)
{
    QStringList found;
    const QList<TableView *> views = window->findChildren<TableView *>();
    for (TableView *view : views) {
        // findChildren also reaches lists in dialogs owned by the window; these have another
        // window() and are left out, as are lists without a model.
        if (view->window() == window && view->model())
            found += problems(view, prefix);
    }
    return found;
}

QStringList ListReaderCheck::problems(TableView *view, const QString &prefix)
{
    QStringList found;
    const QString name = prefix + ListWidths::listName(view);
    const auto problem = [&](const QString &what) { found.append(name + QStringLiteral(": ") + what); };
    QAbstractItemModel *model = view->model();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    if (!table) {
        problem(QStringLiteral("no table for a screen reader"));
        return found;
    }
    const QHeaderView *header = view->horizontalHeader();
    QList<int> shown;
    QList<int> hiddenColumns;
    QStringList hidden;
    // Goes by visual position, so columns the user has moved come in the order they are seen. From
    // here on shown.at(i) is the model column behind the i-th column read: with column 0 hidden
    // and columns 1, 2 in place, i = 0 stands for column 1.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (view->isColumnHidden(column)) {
            hiddenColumns.append(column);
            hidden.append(model->headerData(column, Qt::Horizontal).toString());
        } else {
            shown.append(column);
        }
    }
    if (table->columnCount() != shown.size())
        problem(QStringLiteral("%1 columns read, %2 shown (hidden: %3)")
                        .arg(table->columnCount()).arg(shown.size()).arg(hidden.join(QStringLiteral(", "))));
    // The heads first, then the cells row by row, of the shown columns only.
    const int heads = header->isHidden() ? 0 : 1;
    // With 12 rows, 4 shown columns and a visible header, (12 + 1) * 4 = 52 children are expected;
    // with the header hidden, 48.
    if (list->childCount() != (table->rowCount() + heads) * int(shown.size()))
        problem(QStringLiteral("%1 children, %2 rows of %3 shown columns").arg(list->childCount())
                        .arg(table->rowCount()).arg(shown.size()));
    for (int i = 0; i < shown.size(); ++i) {
        const QString caption = model->headerData(shown.at(i), Qt::Horizontal).toString();
        QAccessibleInterface *head = heads ? list->child(i) : nullptr;
        if (heads && (!head || head->role() != QAccessible::ColumnHeader || head->text(QAccessible::Name) != caption))
            problem(QStringLiteral("head %1 read as \"%2\", shown \"%3\"")
                            .arg(i).arg(head ? head->text(QAccessible::Name) : QString(), caption));
        if (table->columnDescription(i) != caption)
            problem(QStringLiteral("column %1 described as \"%2\", shown \"%3\"").arg(i).arg(table->columnDescription(i), caption));
    }
    // The first three rows stand for the list, which keeps the check short on long lists.
    const int rows = qMin(model->rowCount(), 3);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < shown.size(); ++i) {
            QAccessibleInterface *cell = table->cellAt(row, i);
            const QString text = ColumnSharing::shownText(view, model->index(row, shown.at(i)));
            if (!cell || cell->text(QAccessible::Name) != text) {
                problem(QStringLiteral("row %1 column %2 read as \"%3\", shown \"%4\"")
                                .arg(row).arg(i).arg(cell ? cell->text(QAccessible::Name) : QString(), text));
                // A cell with the wrong text is reported once; its place among the children is not
                // looked at as well.
                continue;
            }
            // The heads take the first places when the header shows. Row 2, column 1 of 4 shown
            // columns is child (2 + 1) * 4 + 1 = 13. Both directions are checked, from place to
            // cell and from cell to place.
            QAccessibleInterface *child = list->child((row + heads) * int(shown.size()) + i);
            if (child != cell || list->indexOfChild(cell) != (row + heads) * int(shown.size()) + i)
                problem(QStringLiteral("row %1 column %2 at another place among the children").arg(row).arg(i));
        }
    }
    // What follows makes a row current and gives the list the focus, so it needs a row, a shown
    // column and a list that is visible and enabled.
    if (model->rowCount() == 0 || shown.isEmpty() || !view->isVisible() || !view->isEnabled())
        return found;

    // The row made current by its id (a hidden column, as the editor makes
    // its rows current) is read, and told to the accessibility bridge, by
    // its first cell shown.
    view->window()->activateWindow();
    // Focus reaches a widget only in the active window, so the window is activated first and the
    // events of both are settled before the row changes.
    view->setFocus(Qt::OtherFocusReason);
    EditorActions::settle();
    // Picks a row other than the current one where there is one, so that the current row really
    // changes: row 1 when row 0 is current, otherwise row 0.
    const int wanted = model->rowCount() > 1 && view->currentIndex().row() == 0 ? 1 : 0;
    view->setCurrentIndex(model->index(wanted, hiddenColumns.isEmpty() ? shown.first() : hiddenColumns.first()));
    // The row the editor made current of it.
    const int row = view->currentIndex().row();
    // The list may end on another row than the wanted one, so the rest goes by the row it reports;
    // without a current row there is nothing to compare.
    if (row < 0)
        return found;
    const QString expected = ColumnSharing::shownText(view, model->index(row, shown.first()));
    // The cell with the focus, where the list can take it (not one of a
    // page in the background).
    QAccessibleInterface *focus = list->focusChild();
    if (view->hasFocus()
        && (!focus || focus->text(QAccessible::Name) != expected || focus->tableCellInterface() == nullptr
            || focus->tableCellInterface()->rowIndex() != row || focus->tableCellInterface()->columnIndex() != 0))
        problem(QStringLiteral("the current row %1 read as \"%2\", its first cell shows \"%3\"")
                        .arg(row).arg(focus ? focus->text(QAccessible::Name) : QString(), expected));
    // Checked without regard to focus, so a list that could not take it is still tested here.
    const int told = ListAccessible::childIndex(view, view->currentIndex());
    QAccessibleInterface *cell = list->child(told);
    if (!cell || cell->text(QAccessible::Name) != expected)
        problem(QStringLiteral("tells the current row %1 by child %2, read as \"%3\", not its first cell \"%4\"")
                        .arg(row).arg(told).arg(cell ? cell->text(QAccessible::Name) : QString(), expected));
    return found;
}
