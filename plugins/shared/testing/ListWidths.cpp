/*
 * Measures the cells of record lists against the room their columns give them and reports each
 * shortfall as a line of text. The window check brings each list forward, lets the layout settle
 * and hands the list to the single-list check, which loads all its rows, scrolls to the left edge
 * and walks the columns in screen order. Each column is first classed by its schema type,
 * alignment and texts, as one that must show whole or one that may be shortened, and then held to
 * the rule of its class.
 */
#include "ListWidths.h"

#include "ColumnSharing.h"
#include "EditorActions.h"
#include "ListFormSplitter.h"
#include "ListHeader.h"
#include "TableEditor.h"
#include "TableView.h"
#include "WidgetFit.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>
#include <QToolTip>

namespace {

// The type the schema declares for the list's column (upper case), or
// empty for a related column, whose cells show another table's names, and
// for a list of no table.
QString declaredType(const QAbstractItemModel *model, int column)
{
    const auto *table = qobject_cast<const QSqlRelationalTableModel *>(model);
    // The check for a relation comes before the lookup by name, so a name shown through a foreign
    // key is never judged by the type of the key column beneath it.
    if (!table || table->tableName().isEmpty() || table->relation(column).isValid())
        return QString();
    const QString name = table->record().fieldName(column);
    QSqlQuery columns;
    if (!columns.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table->tableName())))
        return QString();
    // SQLite answers with one row per column of the table: the name stands in field 1 and the
    // declared type in field 2.
    while (columns.next()) {
        if (columns.value(1).toString() == name)
            return columns.value(2).toString().toUpper();
    }
    return QString();
}

// Whether the list stands beside its editor's form (not a picker's list
// alone), where the page could have placed it above the form instead.
bool besideForm(const TableView *view)
{
    // The nearest splitter above the list decides, even when its answer is no; a list with none
    // above it counts as standing alone.
    for (const QObject *up = view; up; up = up->parent()) {
        if (const auto *splitter = qobject_cast<const ListFormSplitter *>(up))
            return splitter->orientation() == Qt::Horizontal && splitter->userListWidth() == 0
                    && splitter->count() == 2 && splitter->widget(1)->isVisibleTo(splitter);
    }
    return false;
}

bool fractionType(const QString &type)
{
    // Whole names are compared, so a declaration with a size, such as "DECIMAL(10,2)", is not
    // taken for a fraction. The caller passes the type in upper case.
    return type == QLatin1String("REAL") || type == QLatin1String("DOUBLE") || type == QLatin1String("FLOAT");
}

// The tool tip the list's head shows over the column's caption.
QString headTip(QHeaderView *header, int column)
{
    // The middle is in viewport coordinates: a section at 100 that is 80 wide is asked at 140. The
    // event is sent, not posted, so the header has handled it before the tip is read.
    const int middle = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    const QPoint at(middle, header->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(header->viewport(), &help);
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    return tip;
}

} // namespace

QString ListWidths::listName(const TableView *view)
{
    for (const QObject *up = view; up; up = up->parent()) {
        if (const auto *editor = qobject_cast<const TableEditor *>(up))
            return QStringLiteral("list %1 (%2)").arg(QString::fromLatin1(editor->metaObject()->className()),
                                                      editor->tableName());
    }
    return QStringLiteral("list %1").arg(view->objectName());
}

QStringList ListWidths::problems(QWidget *window, int precision)
{
    QStringList found;
    const QList<TableView *> views = window->findChildren<TableView *>();
    for (TableView *view : views) {
        // The search for children also returns the lists of dialogs owned by the window; those
        // belong to another window and are left out.
        if (view->window() != window)
            continue;
        WidgetFit::bringForward(view);
        EditorActions::settle();
        if (!view->isVisibleTo(window))
            continue;
        found += problems(view, precision);
    }
    return found;
}

QStringList ListWidths::problems(TableView *view, int precision)
{
    // The decimal mark expected is a comma: "1,5E+08" and "1E+08" match here. With a precision of
    // 3 the next pattern accepts "12,500" and refuses "12,5" and "12.500".
    static const QRegularExpression exponent(QStringLiteral("^-?\\d+(,\\d+)?E[+-]\\d+$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression decimals(QStringLiteral("^-?\\d+,\\d{%1}$").arg(precision));
    QStringList found;
    QAbstractItemModel *model = view->model();
    if (!model)
        return found;
    // SQL models hand out rows in batches, so without this loop a long value in a later batch
    // would go unmeasured.
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    EditorActions::settle();
    view->horizontalScrollBar()->setValue(0);
    // Read after the rows are loaded and settled, as they can bring a vertical scroll bar that
    // narrows the viewport. Scrolling to 0 first makes the column positions below count from the
    // list's left edge.
    const int room = view->viewport()->width();
    const int margins = ColumnSharing::cellMargins(view);
    // The cells lay their texts out at fractions of a pixel and elide one
    // that passes its room by a fraction.
    const QFontMetricsF metrics(view->font());
    const QString ellipsis(QChar(0x2026));
    const bool beside = besideForm(view);
    QHeaderView *header = view->horizontalHeader();
    const auto *heads = qobject_cast<const ListHeader *>(header);
    int shown = 0;
    // Going by visual position makes the count of shown columns follow the screen, also where
    // columns were moved; hidden ones do not count towards the first two.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (view->isColumnHidden(column))
            continue;
        ++shown;
        const QString caption = model->headerData(column, Qt::Horizontal).toString();
        const QString name = QStringLiteral("%1 column \"%2\"").arg(listName(view), caption);
        const QString type = declaredType(model, column);
        const bool fraction = fractionType(type);
        bool right = false;
        bool texts = false;
        qreal widest = 0;
        QString longest;
        // The widest code a text of the column begins with.
        qreal widestLeading = 0;
        QString leading;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = ColumnSharing::shownText(view, index);
            if (text.isEmpty())
                continue;
            // One right-aligned cell is enough to class the column as right-aligned, and one cell
            // that is no whole value marks it as holding texts. Empty cells were skipped and sway
            // neither.
            right = right || (Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);
            texts = texts || !ColumnSharing::wholeValue(text.trimmed());
            if (metrics.horizontalAdvance(text) > widest) {
                widest = metrics.horizontalAdvance(text);
                longest = text;
            }
            const QString code = ColumnSharing::leadingValue(text.trimmed());
            // The ellipsis is measured with the code because a shortened text is drawn with it:
            // the code stays readable only if both fit.
            if (!code.isEmpty() && metrics.horizontalAdvance(code + ellipsis) > widestLeading) {
                widestLeading = metrics.horizontalAdvance(code + ellipsis);
                leading = code;
            }
            // A cell in exponent form also fails the pattern for decimals, so the order here keeps
            // it to one line in the report.
            if (exponent.match(text).hasMatch())
                found.append(QStringLiteral("%1: \"%2\" in exponent form").arg(name, text));
            else if (fraction && !decimals.match(text).hasMatch())
                found.append(QStringLiteral("%1: \"%2\" is no fraction of %3 decimals").arg(name, text).arg(precision));
        }
        // A column without a single text leaves the texts flag false, so the widest text must be
        // above zero before that flag counts as proof of whole values.
        const bool whole = right || fraction || type == QLatin1String("DATE") || (widest > 0 && !texts);
        const int left = view->columnViewportPosition(column);
        const int width = view->columnWidth(column);
        const bool inView = left >= 0 && left + width <= room;
        // Only the first rule broken is reported for a column, from the strictest down. In a room
        // of 790, a column at 700 that is 120 wide ends at 820 and is out of view; in view, a
        // widest value of 100 with margins of 8 needs 108. Beside a form, a text needs its own
        // width or the least text width, whichever is smaller.
        if (whole && widest > 0 && !inView)
            found.append(QStringLiteral("%1: %2 to %3 of %4, beyond the list's visible width (\"%5\")")
                                 .arg(name).arg(left).arg(left + width).arg(room).arg(longest));
        else if (whole && width < widest + margins)
            found.append(QStringLiteral("%1: %2 wide, \"%3\" needs %4").arg(name).arg(width).arg(longest).arg(widest + margins));
        else if (shown <= 2 && !inView)
            found.append(QStringLiteral("%1: %2 to %3 of %4, one of the first two columns out of view")
                                 .arg(name).arg(left).arg(left + width).arg(room));
        else if (!whole && widestLeading > 0 && width < widestLeading + margins)
            found.append(QStringLiteral("%1: %2 wide, the code \"%3\" its text begins with needs %4")
                                 .arg(name).arg(width).arg(leading).arg(widestLeading + margins));
        else if (!whole && beside && widest > 0 && width < qMin(widest + margins, qreal(ColumnSharing::LeastTextWidth)))
            found.append(QStringLiteral("%1: %2 wide beside the form, its texts cut to their first letters (\"%3\")")
                                 .arg(name).arg(width).arg(longest));
        // A caption shortened in its room gives itself whole in its tool tip.
        if (heads && inView && !caption.isEmpty() && heads->captionShortened(column)
            && headTip(header, column) != caption)
            found.append(QStringLiteral("%1: its head shortened without a tool tip").arg(name));
    }
    return found;
}
