#pragma once

#include <QDate>
#include <QString>

// A day as the database stores it, "yyyy-MM-dd", read back: the same date
// as QDate::fromString(text, "yyyy-MM-dd"), without parsing the format
// again for each of a list's rows.
class StoredDate
{
public:
    static QDate read(const QString &text);
};
