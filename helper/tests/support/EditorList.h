#pragma once

#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include <QHeaderView>
#include <QStringList>
#include <QTest>
#include <QVariantList>

// What a record editor's list shows, as a user reads it.
class EditorList
{
public:
    // The captions of the shown columns, left to right.
    static QStringList shownCaptions(const TableEditor &editor)
    {
        const QHeaderView *header = editor.table()->horizontalHeader();
        QStringList captions;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                captions.append(editor.model()->headerData(logical, Qt::Horizontal).toString());
        }
        return captions;
    }

    // The texts of the column with the caption, top to bottom.
    static QStringList columnTexts(const TableEditor &editor, const QString &caption)
    {
        QStringList texts;
        for (int column = 0; column < editor.model()->columnCount(); ++column) {
            if (editor.model()->headerData(column, Qt::Horizontal).toString() != caption)
                continue;
            for (int row = 0; row < editor.rowCount(); ++row)
                texts.append(editor.model()->index(row, column).data().toString());
        }
        return texts;
    }

    // The texts of one list row in the shown columns, left to right.
    static QStringList shownRow(const TableEditor &editor, int row)
    {
        const QHeaderView *header = editor.table()->horizontalHeader();
        QStringList texts;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                texts.append(editor.model()->index(row, logical).data().toString());
        }
        return texts;
    }

    // Adds to the running test's data table a column "typed" and a row for
    // each way of writing one word with Polish letters: small, capital
    // first, all capitals; a list's search finds them all alike.
    static void addPolishCaseRows()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("łódź") << "łódź";
        QTest::newRow("Łódź") << "Łódź";
        QTest::newRow("ŁÓDŹ") << "ŁÓDŹ";
    }

    // The values of a model column for every row, the model read to the end.
    static QVariantList modelColumn(TableEditor &editor, int column)
    {
        while (editor.model()->canFetchMore())
            editor.model()->fetchMore();
        QVariantList values;
        for (int row = 0; row < editor.model()->rowCount(); ++row)
            values.append(editor.model()->index(row, column).data());
        return values;
    }
};
