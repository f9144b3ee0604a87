#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QThread;

// SQLite's quick check of a database file (QuickCheck) in a thread of its
// own on a read-only connection of its own, so that a large file does not
// hold up the start.
class DatabaseCheck : public QObject
{
    Q_OBJECT

public:
    // A check of the file at the path, to be started with start().
    explicit DatabaseCheck(const QString &path, QObject *parent = nullptr);
    // Waits until a running check has ended.
    ~DatabaseCheck() override;

    // Starts the check in its own thread; finished() follows in this
    // object's thread.
    void start();
    // True once finished() has been emitted.
    bool isFinished() const { return m_finished; }
    // True when another program held the file for longer than the check
    // waits: the check did not read it and finds no problems.
    bool wasHeld() const { return m_held; }

signals:
    // The check has ended; `problems` as QuickCheck::problems() gives them,
    // none where the file was held (wasHeld()).
    void finished(const QString &problems);

private:
    Q_DISABLE_COPY(DatabaseCheck)
    QString m_path;
    QString m_problems;
    bool m_finished = false;
    bool m_held = false;
    std::unique_ptr<QThread> m_thread;
};
