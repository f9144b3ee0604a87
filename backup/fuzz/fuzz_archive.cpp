// Feeds arbitrary bytes to the archive reader, as the preview (lists only)
// and as the import (lists and records) read them. Built only with
// -DBACKUP_BUILD_FUZZER=ON and clang (libFuzzer).
#include "BackupArchive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    QList<BackupArchive::Entry> entries;
    BackupArchive::read(bytes, BackupArchive::Scope::Lists, &entries);
    const qsizetype listed = entries.size();
    // Whatever reads whole must read the same lists and write back to the
    // very same bytes; only the bare length field of an empty archive is
    // written in full.
    if (BackupArchive::read(bytes, BackupArchive::Scope::Records, &entries)
                == BackupArchive::Status::Read
            && size > 8) {
        if (entries.size() != listed || BackupArchive::toBytes(entries) != bytes)
            __builtin_trap();
    }
    return 0;
}
