#include "ListColumns.h"

#include "TableModel.h"
#include "TableView.h"

#include <QHeaderView>
#include <QSet>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlRelation>

QHash<QString, int> ListColumns::describe(TableModel *model, const QSqlRecord &table,
                                          const QList<TableEditorField> &fields)
{
    QStringList fieldColumns;
    for (const TableEditorField &field : fields)
        fieldColumns.append(field.column);

    // Remove the columns the editor does not describe; head and relate the others.
    QHash<QString, int> positions;
    int removed = 0;
    for (int i = 0; i < table.count(); ++i) {
        const QString name = table.fieldName(i);
        const int position = i - removed;
        if (!fieldColumns.contains(name) && name != QLatin1String("id")) {
            model->removeColumns(position, 1);
            ++removed;
            continue;
        }
        positions.insert(name, position);
        QString header;
        for (const TableEditorField &field : fields) {
            if (field.column != name)
                continue;
            header = field.caption;
            // The list's SELECT joins the related table for the names it
            // shows; the related table itself is read only by a widget that
            // offers its rows (TableEditor::relation()).
            model->setRelation(position, QSqlRelation(field.relationTable, field.relationKey,
                                                      field.relationDisplay));
        }
        if (!header.isEmpty())
            model->setHeaderData(position, Qt::Horizontal, header, Qt::EditRole);
    }
    return positions;
}

void ListColumns::place(TableModel *model, TableView *view, const QHash<QString, int> &positions,
                        QList<TableEditorField> &fields)
{
    QStringList fieldColumns;
    for (const TableEditorField &field : std::as_const(fields))
        fieldColumns.append(field.column);

    // The list follows the order of the field list, "id" first.
    QHeaderView *header = view->horizontalHeader();
    int target = 0;
    for (const QString &name : QStringList{QStringLiteral("id")} + fieldColumns) {
        const int logical = positions.value(name, -1);
        if (logical < 0 || header->visualIndex(logical) < target)
            continue;
        header->moveSection(header->visualIndex(logical), target++);
    }

    const QSqlRecord modelRecord = model->record();
    QList<int> numbers;
    QSet<QString> placed;
    for (TableEditorField &field : fields) {
        // A column the table lacks has no model column.
        field.modelColumn = -1;
        if (placed.contains(field.column) || !positions.contains(field.column))
            continue;
        placed.insert(field.column);
        field.modelColumn = positions.value(field.column);
        field.modelField = modelRecord.fieldName(field.modelColumn);
        // A fraction the table holds (a mass, an amount, a rate) is a
        // number of the list too: right-aligned, at the user's precision.
        const bool fraction = field.relationTable.isEmpty()
                && modelRecord.field(field.modelColumn).metaType().id() == QMetaType::Double;
        if (field.numeric || fraction)
            numbers.append(field.modelColumn);
    }
    model->setNumbers(numbers);
    for (const TableEditorField &field : std::as_const(fields)) {
        if (!field.visible && field.modelColumn >= 0)
            view->hideColumn(field.modelColumn);
    }
}
