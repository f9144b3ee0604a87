#pragma once

#include "helper_global.h"

#include "SystemError.h"

#include <QPair>
#include <QString>

// Why a file could not be written, in the user's words, for every file the
// programs write (the backup's archives and databases, the exported
// documents): a disk without room for what was still to be written says so
// with both sizes; any other failure names its cause by the system's error
// number, in Polish.
class HELPER_EXPORT WriteFailure
{
public:
    // The reason for a write into the folder that failed of the cause (none
    // when the system gave none) while the given number of bytes was still
    // to be written.
    // The room is weighed now: call it once the unfinished file is gone.
    static QString reason(const QString &folder, const SystemError &error, qint64 needed);
    // The same with the room the folder had before the write began.
    static QString reason(const SystemError &error, qint64 needed, qint64 roomBefore);
    // The same when the folder is known to lack room before anything is
    // written: empty when it has room enough (or its room is unknown).
    static QString lackOfRoom(const QString &folder, qint64 needed);
    // The same with the room known; an estimated need is told as such
    // ("potrzeba około 2,1 GiB").
    static QString lackOfRoom(qint64 needed, qint64 room, bool estimated = false);
    // The bytes free for this process in the folder's file system; -1 when
    // unknown.
    static qint64 room(const QString &folder);

    // Where a write of a file the user chose (an exported document) failed:
    // the folder it wrote into, whether that is the temporary folder, the
    // cause the failed call left (none when it gave none) and the bytes the whole
    // write needs there (-1 when unknown), and whether those are estimated.
    struct Place
    {
        QString folder;
        bool temporary = false;
        SystemError error;
        qint64 needed = -1;
        bool estimated = false;
    };
    // Why that write failed, as the sentences that follow the one naming the
    // file: the temporary folder by its path where the write failed there; a
    // disk without room with the room needed and free (weighed now: call it
    // once the unfinished file is gone), a file size limit with the limit, a
    // missing folder, missing rights or a read-only disk with the folder; any
    // other cause by its number.
    static QString fileReason(const Place &place);
    // The largest file this process may write (the file size limit), in
    // bytes; -1 where there is none.
    static qint64 fileSizeLimit();
    // A size as the messages give it ("1,5 GiB", "0 bajtów", "3 bajty").
    static QString size(qint64 bytes);
    // Two different sizes as the messages give them, with as many decimals
    // as it takes to tell them apart, at last in bytes ("228 792 525 bajtów").
    static QPair<QString, QString> sizes(qint64 first, qint64 second);
};
