#pragma once

#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStringList>
#include <QtTest>

// What the module's editor tests read off a record editor as the user sees it.
namespace EditorChecks {

// Lets the editors finish what they schedule (the first load, queued row changes).
inline void settle()
{
    QTest::qWait(5);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The list's captions, left to right, hidden columns left out.
inline QStringList shownCaptions(const TableEditor &editor)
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

// The shown texts of one list row, left to right.
inline QStringList shownRow(const TableEditor &editor, int row)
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

} // namespace EditorChecks
