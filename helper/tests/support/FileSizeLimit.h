#pragma once

#include <QtGlobal>

// Makes the system refuse, while it lives, every write of this process that
// would make a file larger than the limit: a real write failure ("File too
// large") without a file system of its own. POSIX systems only; isSet()
// tells whether it worked.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    // Lifts the limit again.
    ~FileSizeLimit();

    bool isSet() const { return m_set; }

private:
    Q_DISABLE_COPY(FileSizeLimit)
    bool m_set = false;
#ifdef Q_OS_UNIX
    quint64 m_previous = 0;
    void (*m_previousHandler)(int) = nullptr;
#endif
};
