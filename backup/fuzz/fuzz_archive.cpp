// Feeds arbitrary bytes to the archive reader, as the preview (the lists),
// the import (lists and the place of every record, whose bytes it then
// streams from the file) and a whole reading take them. Built only with
// -DBACKUP_BUILD_FUZZER=ON and clang (libFuzzer).
#include "BackupArchive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    QList<BackupArchive::Entry> entries;
    const BackupArchive::Status lists =
            BackupArchive::read(bytes, BackupArchive::Scope::Lists, &entries);
    const qsizetype listed = entries.size();
    QList<BackupArchive::Entry> layout;
    const BackupArchive::Status placed =
            BackupArchive::read(bytes, BackupArchive::Scope::Layout, &layout);
    BackupArchive::Version version = BackupArchive::Version::First;
    const BackupArchive::Status whole =
            BackupArchive::read(bytes, BackupArchive::Scope::Records, &entries, &version);
    // The lists and the layout are accepted exactly when the whole reading
    // is (the seal follows the records), and the layout places every record
    // where the whole reading found its bytes.
    if (placed != whole || lists != whole)
        __builtin_trap();
    if (whole != BackupArchive::Status::Read)
        return 0;
    if (layout.size() != entries.size() || entries.size() != listed)
        __builtin_trap();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const BackupArchive::Entry &record = entries.at(i);
        const BackupArchive::Entry &place = layout.at(i);
        if (place.contents.isNull() != true || place.offset != record.offset
                || place.length != record.length
                || (record.contents.isNull() ? record.length != -1
                                             : bytes.mid(place.offset, place.length)
                                                       != record.contents))
            __builtin_trap();
    }
    // Whatever reads whole must write back, in its version, to the very same
    // bytes; only the bare length field of an empty archive is written in
    // full.
    if (size > 8 && BackupArchive::toBytes(entries, version) != bytes)
        __builtin_trap();
    return 0;
}
