#pragma once

#include <QSqlRecord>
#include <QString>

// The company that keeps the records, as the statistics and lists print it
// when no register record names one: the "users" row of the highest id.
class CompanyHolder
{
public:
    // The holder's row; an empty record when there is none.
    static QSqlRecord record();
    // The seat address of the holder's row: street, house and flat number
    // on the first line, postcode and city on the second.
    static QString address(const QSqlRecord &holder);
};
