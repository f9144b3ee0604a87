#pragma once

#include <QString>

#include <memory>

class QLocalServer;

// Makes sure only one main program runs per operating-system user. The first
// process that asks holds the guard (a local server named after the program
// and the user) until release() or its destruction; every other process asking
// meanwhile is told that the program is running.
class SingleInstanceGuard
{
public:
    // A guard under the given name; by default the program's for this user.
    explicit SingleInstanceGuard(const QString &key = defaultKey());
    // Releases the guard if held.
    ~SingleInstanceGuard();

    // True when another holder exists; otherwise takes the guard and returns false.
    bool isRunning();
    // Gives the guard up, so the next start-up pass can take it again.
    void release();

    // The program's guard name for the current operating-system user.
    static QString defaultKey();

private:
    Q_DISABLE_COPY(SingleInstanceGuard)
    QString m_key;
    std::unique_ptr<QLocalServer> m_server;
};
