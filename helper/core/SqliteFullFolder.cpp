#include "SqliteFullFolder.h"

#include "Logging.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <mutex>

namespace {

// A file of the layer: SQLite's file of the layer below follows it in the
// same allocation.
struct WatchedFile
{
    sqlite3_file base;
    sqlite3_file *real;
    // The file's path as SQLite gave it, valid until the file is closed; null
    // for a temporary file, which the layer below names in its temporary
    // folder.
    const char *name;
};

sqlite3_vfs *below = nullptr;
sqlite3_vfs layer;

thread_local SqliteFullFolder::Folder lastFull;

sqlite3_file *real(sqlite3_file *file)
{
    return reinterpret_cast<WatchedFile *>(file)->real;
}

// Notes the folder of the file when the result is a full disk; passes the
// result on.
int noted(sqlite3_file *file, int result)
{
    if ((result & 0xff) != SQLITE_FULL)
        return result;
    const auto *watched = reinterpret_cast<WatchedFile *>(file);
    SqliteFullFolder::Folder folder;
    if (watched->name) {
        folder.path = QFileInfo(QFile::decodeName(watched->name)).absolutePath();
    } else {
        // The layer below names a temporary file in its temporary folder.
        folder.temporary = true;
        char *sibling = nullptr;
        if (watched->real->pMethods->xFileControl(watched->real, SQLITE_FCNTL_TEMPFILENAME, &sibling)
                    == SQLITE_OK
            && sibling) {
            if (sibling[0] != '\0')
                folder.path = QFileInfo(QFile::decodeName(sibling)).absolutePath();
            sqlite3_free(sibling);
        }
    }
    qCDebug(lcHelper).noquote() << "no room for SQLite's file in" << folder.path
                                << (folder.temporary ? "(temporary)" : "");
    lastFull = folder;
    return result;
}

int fileClose(sqlite3_file *file)
{
    return real(file)->pMethods->xClose(real(file));
}

int fileRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}

int fileWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    return noted(file, real(file)->pMethods->xWrite(real(file), buffer, amount, offset));
}

int fileTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    return noted(file, real(file)->pMethods->xTruncate(real(file), size));
}

int fileSync(sqlite3_file *file, int flags)
{
    return noted(file, real(file)->pMethods->xSync(real(file), flags));
}

int fileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}

int fileLock(sqlite3_file *file, int level)
{
    return real(file)->pMethods->xLock(real(file), level);
}

int fileUnlock(sqlite3_file *file, int level)
{
    return real(file)->pMethods->xUnlock(real(file), level);
}

int fileCheckReservedLock(sqlite3_file *file, int *reserved)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}

int fileControl(sqlite3_file *file, int operation, void *argument)
{
    // A size hint grows the file ahead of its writes.
    return noted(file, real(file)->pMethods->xFileControl(real(file), operation, argument));
}

int fileSectorSize(sqlite3_file *file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}

int fileDeviceCharacteristics(sqlite3_file *file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

int fileShmMap(sqlite3_file *file, int region, int size, int extend, void volatile **memory)
{
    return noted(file, real(file)->pMethods->xShmMap(real(file), region, size, extend, memory));
}

int fileShmLock(sqlite3_file *file, int offset, int count, int flags)
{
    return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
}

void fileShmBarrier(sqlite3_file *file)
{
    real(file)->pMethods->xShmBarrier(real(file));
}

int fileShmUnmap(sqlite3_file *file, int deleteFlag)
{
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}

int fileFetch(sqlite3_file *file, sqlite3_int64 offset, int amount, void **pointer)
{
    if (real(file)->pMethods->iVersion < 3) {
        *pointer = nullptr;
        return SQLITE_OK;
    }
    return real(file)->pMethods->xFetch(real(file), offset, amount, pointer);
}

int fileUnfetch(sqlite3_file *file, sqlite3_int64 offset, void *pointer)
{
    if (real(file)->pMethods->iVersion < 3)
        return SQLITE_OK;
    return real(file)->pMethods->xUnfetch(real(file), offset, pointer);
}

// The methods of a file whose layer below shares memory for a write-ahead
// log, and of one that does not: SQLite asks a file's methods whether it can.
const sqlite3_io_methods sharingMethods = {
    3, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock,
    fileCheckReservedLock, fileControl, fileSectorSize, fileDeviceCharacteristics,
    fileShmMap, fileShmLock, fileShmBarrier, fileShmUnmap, fileFetch, fileUnfetch,
};
const sqlite3_io_methods plainMethods = {
    3, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock,
    fileCheckReservedLock, fileControl, fileSectorSize, fileDeviceCharacteristics,
    nullptr, nullptr, nullptr, nullptr, fileFetch, fileUnfetch,
};

int open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *watched = reinterpret_cast<WatchedFile *>(file);
    watched->real = reinterpret_cast<sqlite3_file *>(watched + 1);
    watched->name = name;
    watched->base.pMethods = nullptr;
    const int result = below->xOpen(below, name, watched->real, flags, outFlags);
    // Where the layer below has methods, SQLite closes the file even when
    // the open failed.
    const sqlite3_io_methods *methods = watched->real->pMethods;
    if (methods) {
        const bool sharing = methods->iVersion >= 2 && methods->xShmMap;
        watched->base.pMethods = sharing ? &sharingMethods : &plainMethods;
    }
    return result;
}

} // namespace

bool SqliteFullFolder::install()
{
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] {
        below = sqlite3_vfs_find(nullptr);
        if (!below) {
            qCDebug(lcHelper) << "SQLite has no file system layer";
            return;
        }
        layer = *below;
        layer.zName = "vestrano";
        layer.pNext = nullptr;
        layer.szOsFile = int(sizeof(WatchedFile)) + below->szOsFile;
        layer.xOpen = open;
        const int result = sqlite3_vfs_register(&layer, 1);
        installed = result == SQLITE_OK;
        if (!installed)
            qCDebug(lcHelper) << "SQLite's file system layer not taken" << result;
    });
    return installed;
}

SqliteFullFolder::Folder SqliteFullFolder::last()
{
    return lastFull;
}

void SqliteFullFolder::forget()
{
    lastFull = Folder();
}
