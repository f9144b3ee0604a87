#include "RowChecks.h"

namespace {

RowChecks::Check rows(const char *statement, const char *mark, int extra = 0)
{
    RowChecks::Check check;
    check.statement = QString::fromUtf8(statement);
    check.mark = QRegularExpression(QString::fromUtf8(mark), QRegularExpression::MultilineOption);
    check.extra = extra;
    check.known = true;
    return check;
}

// A document that prints no rows of the register (a blank form).
RowChecks::Check none()
{
    RowChecks::Check check;
    check.known = true;
    return check;
}

} // namespace

const QHash<QString, RowChecks::Check> &RowChecks::checks()
{
    static const QHash<QString, Check> table{
    };
    return table;
}

RowChecks::Check RowChecks::check(const QString &key)
{
    return checks().value(key);
}

int RowChecks::count(const Check &check, const QString &text)
{
    int found = 0;
    for (auto match = check.mark.globalMatch(text); match.hasNext(); match.next())
        ++found;
    return found - check.extra;
}
