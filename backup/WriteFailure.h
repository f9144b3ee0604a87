#pragma once

#include <QFileDevice>
#include <QPair>
#include <QString>

// Why a file of the backup program could not be written, in the user's
// words: a disk without room for what was still to be written says so with
// both sizes; any other failure gives the system's own text.
class WriteFailure
{
public:
    // The reason for a write into the folder that failed with the system's
    // error text (empty when it gave none) while the given number of bytes
    // was still to be written.
    static QString reason(const QString &folder, const QString &error, qint64 needed);
    // The same when the folder is known to lack room before anything is
    // written: empty when it has room enough (or its room is unknown).
    static QString lackOfRoom(const QString &folder, qint64 needed);
    // The system's text of a file's last error; empty when it has none.
    static QString systemText(const QFileDevice &file);
    // A size as the messages give it ("1,5 GiB").
    static QString size(qint64 bytes);
    // Two different sizes as the messages give them, with as many decimals
    // as it takes to tell them apart, at last in bytes.
    static QPair<QString, QString> sizes(qint64 first, qint64 second);
};
