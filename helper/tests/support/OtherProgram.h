#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Another program on the same data directory: a process of its own, with a
// temporary folder of its own, holding the directory's lock (InstanceLock)
// as the main program or an importing backup program does, until it is
// destroyed or killed.
class OtherProgram
{
public:
    // Starts the holder on the data directory as "main", "import" or
    // "export".
    OtherProgram(const QString &dataDirectory, const QString &role);
    // Lets the holder end as a program ends.
    ~OtherProgram();

    // True when it holds the lock; false when it found the directory held.
    bool holds() const { return m_answer == "held"; }
    // Ends it as a crash or a kill does: its lock file stays behind.
    void kill();

private:
    QTemporaryDir m_temp;
    QProcess m_process;
    QByteArray m_answer;
};
