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
    // The room is weighed now: call it once the unfinished file is gone.
    static QString reason(const QString &folder, const QString &error, qint64 needed);
    // The same with the room the folder had before the write began.
    static QString reason(const QString &error, qint64 needed, qint64 roomBefore);
    // The same when the folder is known to lack room before anything is
    // written: empty when it has room enough (or its room is unknown).
    static QString lackOfRoom(const QString &folder, qint64 needed);
    static QString lackOfRoom(qint64 needed, qint64 room);
    // The bytes free for this process in the folder's file system; -1 when
    // unknown.
    static qint64 room(const QString &folder);
    // The system's (English) text of a failed write in Polish, for the
    // causes it names most often (a full disk, a file size limit, missing
    // rights, a read-only disk, ...); any other text as it is.
    static QString polish(const QString &systemText);
    // The system's text of a file's last error; empty when it has none.
    static QString systemText(const QFileDevice &file);
    // A size as the messages give it ("1,5 GiB", "0 bajtów", "3 bajty").
    static QString size(qint64 bytes);
    // Two different sizes as the messages give them, with as many decimals
    // as it takes to tell them apart, at last in bytes ("228 792 525 bajtów").
    static QPair<QString, QString> sizes(qint64 first, qint64 second);
};
