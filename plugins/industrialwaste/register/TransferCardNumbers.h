#pragma once

#include <QString>
#include <QVariant>

class QLineEdit;
class QWidget;

// The transfer-card numbers kept in one table: a running number column and a
// series column (the year by default). A row is numbered when both hold a
// non-empty value; the next number continues the series of the numbered row
// added last. Series are compared as exact texts and always bound.
class TransferCardNumbers
{
public:
    // The numbers of the table; the date column only orders rows of equal id.
    TransferCardNumbers(const QString &table, const QString &numberColumn, const QString &seriesColumn,
                        const QString &dateColumn);

    // The series of the numbered row added last, empty when no row is
    // numbered; false when it could not be read (Sql::lastError() tells why).
    bool lastSeries(QString *series) const;
    // The highest running number of the series (NULL when it has none);
    // false when it could not be read.
    bool highest(const QString &series, QVariant *number) const;
    // Puts the number proposed for a new card into the fields: the highest
    // of the last series plus one, in that series; 1 of the current year
    // when no row is numbered. Numbers that could not be read are told to
    // the user (a number made of them could be one given before) and the
    // fields are left as they are; false then.
    bool propose(QWidget *parent, QLineEdit *numberField, QLineEdit *seriesField) const;

private:
    QString m_table;
    QString m_number;
    QString m_series;
    QString m_date;
};
