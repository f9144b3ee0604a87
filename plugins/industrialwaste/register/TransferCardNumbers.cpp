/*
 * Works out the number for a new transfer card from the rows of one table. The series is taken
 * from the newest numbered row, the number from the highest one within that series, and both go
 * into two line edits. Reads come before any write to the fields, so a failed read returns with
 * them untouched. Nothing is reserved in the table: a proposal made twice without saving gives the
 * same number.
 */
#include "TransferCardNumbers.h"

#include "Clock.h"
#include "Message.h"
#include "Sql.h"

#include <QLineEdit>
#include <QObject>
#include <QSqlQuery>

TransferCardNumbers::TransferCardNumbers(const QString &table, const QString &numberColumn,
                                         const QString &seriesColumn, const QString &dateColumn)
    : m_table(table)
    , m_number(numberColumn)
    , m_series(seriesColumn)
    , m_date(dateColumn)
{
}

bool TransferCardNumbers::lastSeries(QString *series) const
{
    QSqlQuery query;
    // Table and column names cannot be bound, so they become part of the text.
    const QString statement = QStringLiteral("SELECT %2 FROM %1 WHERE %2 is not null and %3 is not null "
                                             "AND %3!='' AND %2!='' ORDER BY id DESC, `%4` DESC LIMIT 1")
                                      .arg(m_table, m_series, m_number, m_date);
    series->clear();
    if (!Sql::exec(query, statement))
        return false;
    if (Sql::next(query)) {
        *series = query.value(0).toString();
        return true;
    }
    // Without a row, this tells an empty result (true, series left empty) from a failed read.
    return Sql::readToEnd(query);
}

bool TransferCardNumbers::highest(const QString &series, QVariant *number) const
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT MAX(%2) as %2 FROM %1 WHERE %3=?").arg(m_table, m_number, m_series));
    query.addBindValue(series);
    // An aggregate without GROUP BY yields a row even when nothing matches, so a missing row means
    // failure.
    if (!Sql::exec(query) || !Sql::next(query))
        return false;
    *number = query.value(0);
    return true;
}

bool TransferCardNumbers::propose(QWidget *parent, QLineEdit *numberField, QLineEdit *seriesField) const
{
    QString series;
    QVariant number;
    if (!lastSeries(&series) || (!series.isEmpty() && !highest(series, &number))) {
        Message::warning(parent, QObject::tr("Nie nadano numeru karty: nie udało się odczytać numerów nadanych "
                                             "wcześniej.\n%1")
                                         .arg(Sql::lastError()));
        return false;
    }
    if (series.isEmpty()) {
        numberField->setText(QStringLiteral("1"));
        seriesField->setText(QString::number(Clock::today().year()));
    } else {
        numberField->setText(QString::number(number.toInt() + 1));
        seriesField->setText(series);
    }
    return true;
}
