#pragma once

#include <QByteArray>

// Runs what follows in the C library's locale of that name ("pl_PL.UTF-8",
// "C.UTF-8"): the language of the system's texts (strerror) as a user of
// that locale meets them. The locale before again once it ends.
class SystemLocale
{
public:
    explicit SystemLocale(const QByteArray &name);
    ~SystemLocale();

    // False where the locale is not installed (scripts/test.sh generates
    // pl_PL.UTF-8).
    bool isSet() const { return m_set; }

private:
    Q_DISABLE_COPY(SystemLocale)
    QByteArray m_previous;
    bool m_set = false;
};
