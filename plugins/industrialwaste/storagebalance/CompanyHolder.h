#pragma once

#include <QSqlRecord>
#include <QString>

// The company that keeps the records (Document::company()), as the
// statistics and lists print its seat.
class CompanyHolder
{
public:
    // The seat address of the holder's row: street, house and flat number
    // on the first line, postcode and city on the second.
    static QString address(const QSqlRecord &holder);
};
