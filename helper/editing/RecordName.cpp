#include "RecordName.h"

#include "ColumnSharing.h"

#include <QDate>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

QString RecordName::of(const QTableView *list, int row)
{
    const QAbstractItemModel *model = list->model();
    // The list's shown columns in the order it shows them.
    QList<int> columns;
    const QHeaderView *header = list->horizontalHeader();
    for (int visual = 0; row >= 0 && visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!list->isColumnHidden(column))
            columns.append(column);
    }
    // A cell's text as the list shows it.
    const auto text = [list, model](int at, int column) {
        return ColumnSharing::shownText(list, model->index(at, column)).simplified();
    };
    // Its first two texts, then its date, then its further texts until no
    // other listed row reads the same: the record is told apart as the user
    // finds it in the list (four invoices between the same two parties by
    // their dates).
    QList<int> chosen;
    for (int column : std::as_const(columns)) {
        if (chosen.size() < 2 && !text(row, column).isEmpty())
            chosen.append(column);
    }
    for (int column : std::as_const(columns)) {
        if (QDate::fromString(model->data(model->index(row, column)).toString(), Qt::ISODate).isValid()) {
            if (!chosen.contains(column))
                chosen.append(column);
            break;
        }
    }
    // How many other listed rows read as the row in these columns.
    const auto alike = [&](const QList<int> &these) {
        int count = 0;
        for (int other = 0; other < model->rowCount(); ++other) {
            if (other != row && std::all_of(these.cbegin(), these.cend(), [&](int column) {
                    return text(other, column) == text(row, column);
                }))
                ++count;
        }
        return count;
    };
    int others = chosen.isEmpty() ? 0 : alike(chosen);
    for (int column : std::as_const(columns)) {
        if (others == 0)
            break;
        if (chosen.contains(column) || text(row, column).isEmpty())
            continue;
        // A column that tells none of them apart would only lengthen it.
        const int fewer = alike(QList<int>(chosen) << column);
        if (fewer < others) {
            chosen.append(column);
            others = fewer;
        }
    }
    // Named as the list shows it, in its order; the row's number is the
    // program's own.
    QStringList texts;
    for (int column : std::as_const(columns)) {
        if (chosen.contains(column))
            texts.append(text(row, column));
    }
    if (texts.isEmpty())
        return tr("bez nazwy");
    return QStringLiteral("„%1”").arg(texts.join(QStringLiteral(", ")));
}
