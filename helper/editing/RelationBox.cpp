#include "RelationBox.h"

#include "ListFailure.h"
#include "Sql.h"

#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>

void RelationBox::offer(QComboBox *box, QSqlTableModel *related, const QString &display)
{
    while (related->canFetchMore())
        related->fetchMore();
    // A read that stopped ends the model's rows as their end would: the box
    // then offers none of them, and says why.
    const QSqlQuery read = related->query();
    if (read.lastError().isValid()) {
        Sql::logFailure(read);
        ListFailure::show(box, Sql::lastError());
    } else {
        box->setModel(related);
        box->setModelColumn(related->fieldIndex(display));
    }
}

void RelationBox::fill(QComboBox *box, const QString &statement)
{
    box->clear();
    QSqlQuery query;
    const bool ran = Sql::exec(query, statement);
    while (ran && Sql::next(query))
        box->addItem(query.value(1).toString(), query.value(0).toInt());
    if (Sql::readToEnd(query))
        ListFailure::clear(box);
    else
        ListFailure::show(box, Sql::lastError());
}
