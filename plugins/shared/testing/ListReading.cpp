/*
 * Finds the record lists and picker fields of a widget, fills tables with many rows, and checks
 * that a list reads its rows in batches instead of all at once. grow supplies the rows that
 * problems depends on, since a list of no more than Batch rows is reported as too short to check.
 * problems works on the live list: it looks at the freshly opened state, jumps to the end and
 * back, reads everything to learn the true last row, and then searches for a late row. Each step
 * changes what the model holds, so their order matters.
 */
#include "ListReading.h"

#include "EditorActions.h"
#include "FieldPicker.h"

#include "Filter.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlRelation>
#include <QTest>

namespace {

QString listName(const TableEditor *editor)
{
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(editor->metaObject()->className()),
                                         editor->tableName());
}

// Triggers the entry of the search box's menu with the object name.
bool triggerFilterEntry(Filter *filter, const QString &name)
{
    // The name must match exactly, and entries that can't be checked are ignored. problems passes
    // both the modes of the search and the expressions of search columns through here.
    for (QAction *action : filter->menu()->findChildren<QAction *>()) {
        if (action->objectName() == name && action->isCheckable()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// The rows the list's statement gives, all of them; -1 when it failed.
int rowsUnderFilter(const TableEditor *editor)
{
    QSqlQuery query;
    // Wraps the model's own statement in a count, so the result doesn't depend on how many rows
    // the model has read so far: a list of 5000 rows counts as 5000 while only its first batch is
    // held.
    const QString statement = editor->model()->query().lastQuery();
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(statement)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// A search column of the list and the text of the row in it, chosen so that
// an exact search lists as few rows as it can; an empty column for none.
struct SearchText
{
    QString column;
    QString caption;
    QString text;
};

// Tries the searchable fields in turn and keeps the one whose text occurs in the fewest rows. If a
// town stands in 40 rows and a number in 1, the number is chosen; on a tie the earlier field
// stays. Only rows the model holds are counted, so problems reads them all before it calls this.
SearchText searchText(const TableEditor *editor, int row)
{
    const TableModel *model = editor->model();
    const QList<QPair<QString, QString>> columns = editor->filter()->columns();
    SearchText best;
    int fewest = -1;
    for (const TableEditorField &field : editor->fieldList()) {
        if (!field.searchable || field.modelColumn < 0)
            continue;
        QString expression;
        // The caption links a field to the filter's entry; the expression found there is also the
        // name of the menu entry that problems triggers.
        for (const auto &pair : columns) {
            if (pair.second == field.caption)
                expression = pair.first;
        }
        const QString text = model->index(row, field.modelColumn).data().toString();
        // A field the filter doesn't offer, or one that is blank in this row, gives nothing to
        // search for.
        if (expression.isEmpty() || text.trimmed().isEmpty())
            continue;
        int same = 0;
        for (int other = 0; other < model->rowCount(); ++other) {
            if (model->index(other, field.modelColumn).data().toString() == text)
                ++same;
        }
        if (fewest < 0 || same < fewest) {
            fewest = same;
            best = {expression, field.caption, text};
        }
    }
    return best;
}

// What a grown row holds in a shown column, by the column's declared type.
enum ValueKind { TextValue, DateValue, NumberValue, OtherValue };

// Goes by parts of the declared type, in any case: VARCHAR(20) is text, DATETIME a date,
// NUMERIC(10,2) a number and BLOB none of them. The first test that fits decides, so a type that
// names both text and a date counts as text.
ValueKind valueKind(const QString &declared)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("TEXT")) || type.contains(QLatin1String("CHAR")))
        return TextValue;
    if (type.contains(QLatin1String("DATE")))
        return DateValue;
    if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL"))
        || type.contains(QLatin1String("NUM")) || type.contains(QLatin1String("DOUBLE")))
        return NumberValue;
    return OtherValue;
}

// A value of its own for row n: "name 00017", a day counted from 2000-01-01,
// or a number.
QVariant valueOf(ValueKind kind, const QString &column, int n)
{
    // Row 17 of a column "name" gets "name 00017", 2000-01-18 or 100017. The leading zeros, and
    // the numbers starting at six digits, keep the order as text the same as the order as numbers
    // for every n up to 99999.
    switch (kind) {
    case TextValue:
        return QStringLiteral("%1 %2").arg(column).arg(n, 5, 10, QLatin1Char('0'));
    case DateValue:
        return QDate(2000, 1, 1).addDays(n).toString(Qt::ISODate);
    default:
        return 100000 + n;
    }
}

} // namespace

QList<TableEditor *> ListReading::lists(QWidget *widget)
{
    QList<TableEditor *> editors = widget->findChildren<TableEditor *>();
    // A page may be a record editor itself.
    if (auto *page = qobject_cast<TableEditor *>(widget))
        editors.prepend(page);
    QList<TableEditor *> found;
    for (TableEditor *editor : std::as_const(editors)) {
        if (editor->screenKind() == TableEditor::ComplexScreen && !editor->listMode())
            found.append(editor);
    }
    return found;
}

QList<SpecialField *> ListReading::fields(QWidget *widget)
{
    return widget->findChildren<SpecialField *>();
}

// Gives null both when the click made no dialog and when the dialog has no direct child widget.
QWidget *ListReading::openPicker(SpecialField *field)
{
    // As the button does, whether or not the form lets it be pressed now.
    QMetaObject::invokeMethod(field, "clicked");
    EditorActions::settle();
    if (!field->dialog())
        return nullptr;
    // The dialog's layout holds the picker alone.
    return field->dialog()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).value(0);
}

QStringList ListReading::shownColumns(const TableEditor *editor)
{
    QStringList columns;
    for (const TableEditorField &field : editor->fieldList()) {
        if (field.relationTable.isEmpty() && field.modelColumn >= 0)
            columns.append(field.column);
    }
    return columns;
}

// Adds GrownRows rows to each table named, all in one transaction: a failure in one table also
// takes back the rows of the tables done before it. The key of the hash is the table, its set the
// columns that get values of their own.
bool ListReading::grow(const QHash<QString, QSet<QString>> &columns)
{
    QSqlDatabase database = QSqlDatabase::database();
    database.transaction();
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        const QString &table = it.key();
        QSqlQuery query;
        if (!query.exec(QStringLiteral("PRAGMA table_info(`%1`)").arg(table))) {
            database.rollback();
            return false;
        }
        // The shown columns by their kind of value; a column that may not be
        // NULL and has no default gets 0.
        QList<QPair<QString, ValueKind>> filled;
        QStringList zeros;
        while (query.next()) {
            const QString column = query.value(1).toString();
            const ValueKind kind = valueKind(query.value(2).toString());
            if (it.value().contains(column) && kind != OtherValue)
                filled.append({column, kind});
            else if (query.value(3).toInt() == 1 && query.value(4).isNull() && query.value(5).toInt() == 0)
                zeros.append(column);
        }
        // Bound columns come before the zeros, so the placeholders stand in the order of filled.
        // With name and born filled and flag set to zero, the statement reads INSERT INTO `t`
        // (`name`, `born`, `flag`) VALUES (?, ?, 0).
        QStringList names;
        QStringList places;
        for (const auto &column : std::as_const(filled)) {
            names.append(QStringLiteral("`%1`").arg(column.first));
            places.append(QStringLiteral("?"));
        }
        for (const QString &column : std::as_const(zeros)) {
            names.append(QStringLiteral("`%1`").arg(column));
            places.append(QStringLiteral("0"));
        }
        const QString statement = names.isEmpty()
                ? QStringLiteral("INSERT INTO `%1` DEFAULT VALUES").arg(table)
                : QStringLiteral("INSERT INTO `%1` (%2) VALUES (%3)")
                          .arg(table, names.join(QStringLiteral(", ")), places.join(QStringLiteral(", ")));
        QSqlQuery insert;
        if (!insert.prepare(statement)) {
            qWarning().noquote() << statement << insert.lastError().text();
            database.rollback();
            return false;
        }
        // The statement is prepared once and run for each n. Executing it starts the positions of
        // addBindValue over, so every round binds all of filled again, in the same order.
        for (int n = 0; n < GrownRows; ++n) {
            for (const auto &column : std::as_const(filled))
                insert.addBindValue(valueOf(column.second, column.first, n));
            if (!insert.exec()) {
                qWarning().noquote() << statement << insert.lastError().text();
                database.rollback();
                return false;
            }
        }
    }
    return database.commit();
}

// Collects findings instead of stopping at the first; it returns early only when the list is too
// short or holds no text to search for, both before the filter is touched. With a field, it also
// tests that the picker hands over the row found. Afterwards the list's current row may be another
// one.
QStringList ListReading::problems(TableEditor *editor, SpecialField *field)
{
    QStringList found;
    const QString name = listName(editor);
    TableModel *model = editor->model();
    EditorActions::settle();

    // The mark of a list sorted by its header says how its rows are ordered.
    const QHeaderView *header = editor->table()->horizontalHeader();
    if (header->isSortIndicatorShown()
        && (header->sortIndicatorSection() != model->sortColumn()
            || header->sortIndicatorOrder() != model->sortOrder()))
        found.append(QStringLiteral("%1: the sort mark stands over column %2 (%3), the rows are ordered by column "
                                    "%4 (%5)")
                             .arg(name)
                             .arg(header->sortIndicatorSection())
                             .arg(header->sortIndicatorOrder() == Qt::AscendingOrder ? "ascending" : "descending")
                             .arg(model->sortColumn())
                             .arg(model->sortOrder() == Qt::AscendingOrder ? "ascending" : "descending"));

    // A count that failed is -1, so it ends the check here too.
    const int listed = rowsUnderFilter(editor);
    if (listed <= Batch) {
        found.append(QStringLiteral("%1: lists %2 rows, not more than one batch to check").arg(name).arg(listed));
        return found;
    }
    // This has to be asked before any key press or fetchMore, which may read further rows and hide
    // what opening alone had read.
    if (model->rowCount() > Batch)
        found.append(QStringLiteral("%1: read %2 of %3 rows at opening").arg(name).arg(model->rowCount()).arg(listed));
    if (!model->canFetchMore())
        found.append(QStringLiteral("%1: reads no more rows on demand").arg(name));
    for (int column = 0; column < model->columnCount(); ++column) {
        if (!model->relation(column).isValid())
            continue;
        // The model of a related table is held to the same limit, so a long related table must not
        // be read whole just to show its texts.
        QSqlTableModel *related = model->relationModel(column);
        if (related && related->rowCount() > Batch)
            found.append(QStringLiteral("%1: read %2 rows of the related table %3")
                                 .arg(name)
                                 .arg(related->rowCount())
                                 .arg(model->relation(column).tableName()));
    }

    // Ctrl+End reaches the list's true last row, reading its end alone;
    // Ctrl+Home its first again.
    TableView *view = editor->table();
    // Starts at the first row, so that Ctrl+End has to travel the whole list.
    view->selectRow(0);
    EditorActions::settle();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EditorActions::settle();
    // The count and the id are noted before Ctrl+Home moves the list again. The id in column 0 is
    // kept and not the row number, because a model holding just the end of the list numbers its
    // rows differently from one holding them all. Without a current row the id is 0.
    const int heldAtEnd = model->rowCount();
    const int endId = view->currentIndex().isValid() ? model->index(view->currentIndex().row(), 0).data().toInt() : 0;
    if (heldAtEnd > Batch)
        found.append(QStringLiteral("%1: Ctrl+End read %2 of %3 rows").arg(name).arg(heldAtEnd).arg(listed));
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EditorActions::settle();
    if (view->currentIndex().row() != 0)
        found.append(QStringLiteral("%1: Ctrl+Home went to row %2").arg(name).arg(view->currentIndex().row()));

    // The last row of the list with a text to search for: beyond the first
    // batch.
    while (model->canFetchMore())
        model->fetchMore();
    // Now that everything is read, the last row of the model is the last of the list, and its id
    // can be compared with the one Ctrl+End reached.
    const int lastId = model->index(model->rowCount() - 1, 0).data().toInt();
    if (endId != lastId)
        found.append(QStringLiteral("%1: Ctrl+End went to row %2, the last row is %3").arg(name).arg(endId).arg(lastId));
    SearchText search;
    int target = -1;
    // Walks back from the last row to row Batch, the first one beyond the first batch: with a
    // Batch of 100, rows 0 to 99 belong to it and row 100 is the last one tried. Finding such a
    // row later shows that the search covers the whole list and not just the rows read at opening.
    for (int row = model->rowCount() - 1; row >= Batch && target < 0; --row) {
        search = searchText(editor, row);
        if (!search.column.isEmpty())
            target = row;
    }
    if (target < 0) {
        found.append(QStringLiteral("%1: no row beyond the first batch has a text to search for").arg(name));
        return found;
    }
    // Taken before the filter is set, since the search gives the row another number.
    const int id = model->index(target, 0).data().toInt();

    Filter *filter = editor->filter();
    // Mode and column are chosen before the text is entered, and events are settled once after all
    // three.
    triggerFilterEntry(filter, QStringLiteral("exactly"));
    triggerFilterEntry(filter, search.column);
    filter->setText(search.text);
    EditorActions::settle();
    const QString what = QStringLiteral("%1: \"%2\" in \"%3\"").arg(name, search.text, search.caption);
    if (model->rowCount() > Batch)
        found.append(QStringLiteral("%1 read %2 rows").arg(what).arg(model->rowCount()));
    if (!EditorActions::selectId(editor, id)) {
        found.append(QStringLiteral("%1 does not list row %2 or it cannot be made current").arg(what).arg(id));
    } else if (field) {
        // OK must hand over the id of the row made current by selectId, so this comes only after
        // that has succeeded.
        if (!FieldPicker::press(field, QDialogButtonBox::Ok))
            found.append(QStringLiteral("%1: no OK for row %2").arg(name).arg(id));
        else if (field->property("value").toInt() != id)
            found.append(QStringLiteral("%1: OK handed %2 for row %3")
                                 .arg(name)
                                 .arg(field->property("value").toInt())
                                 .arg(id));
    }
    // Empties the search box and sets the mode "begin" for whoever uses the list next; these are
    // fixed settings, not the ones found at the start.
    filter->clear();
    triggerFilterEntry(filter, QString());
    triggerFilterEntry(filter, QStringLiteral("begin"));
    EditorActions::settle();
    return found;
}
