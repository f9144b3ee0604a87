/*
 * Checks the archive format from both sides: byte strings put together by hand are compared with
 * what BackupArchive writes, and whole, cut, altered and mismatched ones are given to its reader.
 * The helpers build on each other, from numbers to strings, lists and records; archive() then puts
 * only a length field before them, while sealed() adds the seal as well. Many tests read the same
 * bytes in both scopes, since the verdict has to be the same whether the records are wanted or the
 * lists alone. The tests share no state, so they can run in any order.
 */
#include "BackupArchive.h"
#include "BackupFixture.h"

#include "TestFiles.h"
#include "TestMain.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

using Entry = BackupArchive::Entry;
using Status = BackupArchive::Status;
using Scope = BackupArchive::Scope;

// The encodings written out by hand, independently of QDataStream.
QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray i64(qint64 value)
{
    return BackupFixture::bigEndian64(value);
}

// The length counts bytes, two for each UTF-16 unit: "a" becomes 00 00 00 02 00 61. A null text is
// the length 0xffffffff with nothing after it, which keeps it apart from an empty text of length
// 0.
QByteArray string(const QString &text)
{
    if (text.isNull())
        return u32(0xffffffff);
    return u32(quint32(text.size() * 2)) + BackupFixture::utf16(text);
}

// The count comes first, so a list without texts still takes four bytes.
QByteArray list(const QStringList &texts)
{
    QByteArray bytes = u32(quint32(texts.size()));
    for (const QString &text : texts)
        bytes += string(text);
    return bytes;
}

// A record opens with 12 fixed bytes, the size in eight and the length of the contents in four.
// "first" gives 5, 5 and its five letters; an empty array gives 0 and 0, a null one 0 and
// 0xffffffff.
QByteArray record(const QByteArray &contents)
{
    return i64(contents.size())
            + (contents.isNull() ? u32(0xffffffff) : u32(quint32(contents.size())) + contents);
}

// A file whose length field agrees with what follows it.
QByteArray archive(const QByteArray &body)
{
    // The field leaves out its own eight bytes: a body of 16 bytes gives the value 16 and a file
    // of 24 bytes.
    return i64(body.size()) + body;
}

// The lists run by column, not user by user: the same index in all four belongs to one user. Their
// order is part of the format.
QByteArray lists(const QStringList &keys, const QStringList &names, const QStringList &paths,
                 const QStringList &checksums)
{
    return list(keys) + list(names) + list(paths) + list(checksums);
}

// An archive of the second version built by hand: the length field, the
// lists and the records, then the seal over the length field, the lists and
// the records' size and length fields.
QByteArray sealed(const QByteArray &lists, const QList<QByteArray> &records)
{
    QByteArray body = lists;
    QByteArray starts;
    for (const QByteArray &record : records) {
        body += record;
        // These 12 bytes are the record's size and length fields. The contents stay out of the
        // hash; only their checksums, which stand in the lists, tie them to the seal.
        starts += record.left(12);
    }
    // The length field counts the seal too, 40 bytes: eight of the mark and 32 of the SHA-256
    // digest. The field is hashed with this final value, so the whole body has to be gathered
    // first.
    const QByteArray head = i64(body.size() + 40) + lists;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(head);
    hash.addData(starts);
    return i64(body.size() + 40) + body + QByteArray("VBACKUP2") + hash.result();
}

// Sizes the tests below depend on: the lists end at byte 354, the records hold 15 and 10 bytes of
// contents after 12 bytes each, and with the seal the archive has 443 bytes. The "ł" lies beyond
// Latin-1, so both bytes of a UTF-16 unit are in use.
QList<Entry> twoUsers()
{
    return { BackupFixture::entry(QStringLiteral("user_1"), QStringLiteral("Administrator"),
                                  QStringLiteral("databases/user_1.db"), "SQLite format 3"),
             BackupFixture::entry(QStringLiteral("user_2"), QStringLiteral("Zakład"),
                                  QStringLiteral("databases/user_2.db"), "druga baza") };
}

// The bytes this process has read through system calls so far (Linux's
// count); -1 where the system keeps none.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // The "rchar" line counts what read calls returned, from the disk or from the cache, so a file
    // that is already cached cannot hide a read.
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

// Qt Test calls each private slot as a test; a slot whose name ends in "_data" only supplies the
// rows for the slot named without it, which then runs once for each row.
class tst_BackupArchive : public QObject
{
    Q_OBJECT

private slots:
    void noUsersIs64Bytes()
    {
        const QByteArray bytes = BackupArchive::toBytes({});
        // Eight bytes of length field, four list counts of four bytes and the 40 bytes of the seal
        // make 64; the field itself says 56.
        QCOMPARE(bytes.size(), 64);
        QCOMPARE(bytes, sealed(lists({}, {}, {}, {}), {}));
        QCOMPARE(bytes.left(8), i64(56));
        // The first version had no seal.
        QCOMPARE(BackupArchive::toBytes({}, BackupArchive::Version::First),
                 archive(lists({}, {}, {}, {})));

        // Both results start with wrong values, one entry and the first version, so the checks
        // below hold only if the reader replaces them.
        QList<Entry> entries{ Entry() };
        BackupArchive::Version version = BackupArchive::Version::First;
        QCOMPARE(BackupArchive::read(bytes, Scope::Records, &entries, &version), Status::Read);
        QVERIFY(entries.isEmpty());
        QCOMPARE(version, BackupArchive::Version::Sealed);
    }

    void oneUserAsBuiltByHand_data()
    {
        QTest::addColumn<int>("databaseSize");
        QTest::newRow("empty database") << 0;
        QTest::newRow("small database") << 1;
        QTest::newRow("4 KiB database") << 4096;
    }

    void oneUserAsBuiltByHand()
    {
        QFETCH(int, databaseSize);
        // Steps of 7 pass through all 256 byte values before they repeat, so the largest row also
        // holds zero bytes and bytes above 127 that a text conversion would spoil.
        QByteArray database(databaseSize, '\0');
        for (int i = 0; i < databaseSize; ++i)
            database[i] = char(i * 7);
        const Entry user = BackupFixture::entry(QStringLiteral("user_1"),
                                                QStringLiteral("Administrator"),
                                                QStringLiteral("databases/user_1.db"), database);
        QCOMPARE(user.checksum.size(), 40);
        const QByteArray userLists = lists({ user.key }, { user.name }, { user.path },
                                           { user.checksum });

        const QByteArray bytes = BackupArchive::toBytes({ user });
        // The key takes 16 bytes, the name 30, the path 42 and the checksum 84, each with its
        // length; with four counts (16), the length field (8), the record's 12 fixed bytes and the
        // seal (40) that is 248. Without the seal it is 208.
        QCOMPARE(bytes.size(), 248 + databaseSize);
        QCOMPARE(bytes.left(8), i64(240 + databaseSize));
        QCOMPARE(bytes, sealed(userLists, { record(database) }));
        QCOMPARE(BackupArchive::encodedSize({ user }), qint64(bytes.size()));

        const QByteArray first = BackupArchive::toBytes({ user }, BackupArchive::Version::First);
        QCOMPARE(first.size(), 208 + databaseSize);
        QCOMPARE(first, archive(userLists + record(database)));
        QCOMPARE(BackupArchive::encodedSize({ user }, BackupArchive::Version::First),
                 qint64(first.size()));
    }

    // Every bit of the lists, of the records' size and length fields and of
    // the seal is covered: a change to any is refused, never read as
    // another archive.
    void everyChangeOutsideTheDatabasesIsRefused()
    {
        const QList<Entry> written = twoUsers();
        const QByteArray bytes = BackupArchive::toBytes(written);
        const qint64 header = BackupArchive::headerSize(written);
        QList<qint64> covered;
        // The first eight bytes are left out: a change there makes the length field disagree with
        // the file, which is a matter of size and not of the seal.
        for (qint64 at = 8; at < header; ++at)
            covered.append(at);
        // Walks from record to record: the first starts at 354, and 12 fixed bytes and 15 of
        // contents later the second starts at 381. The contents in between are skipped, as the
        // seal does not cover them.
        qint64 record = header;
        for (const Entry &entry : written) {
            for (qint64 at = record; at < record + 12; ++at)
                covered.append(at);
            record += 12 + entry.contents.size();
        }
        for (qint64 at = bytes.size() - BackupArchive::SealSize; at < bytes.size(); ++at)
            covered.append(at);
        QList<Entry> entries;
        for (const qint64 at : std::as_const(covered)) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray changed = bytes;
                // Flips one bit of a fresh copy, so that no change can cancel an earlier one.
                changed[at] = char(changed.at(at) ^ (1 << bit));
                const Status status = BackupArchive::read(changed, Scope::Lists, &entries);
                QVERIFY2(status == Status::BadSeal || status == Status::Damaged,
                         qPrintable(QStringLiteral("byte %1, bit %2: %3").arg(at).arg(bit)
                                            .arg(int(status))));
                // Reading the records as well must not turn the refusal into another verdict.
                QCOMPARE(BackupArchive::read(changed, Scope::Records, &entries), status);
            }
        }
        QCOMPARE(BackupArchive::read(bytes, Scope::Lists, &entries), Status::Read);
    }

    void emptyArchiveOfEightBytes()
    {
        QList<Entry> entries;
        // Eight zero bytes are a length field that promises nothing after it. Even without the
        // four list counts this reads as an archive of no users, not as a damaged one.
        QCOMPARE(BackupArchive::read(i64(0), Scope::Records, &entries), Status::Read);
        QVERIFY(entries.isEmpty());
        QCOMPARE(BackupArchive::read(i64(0), Scope::Lists, &entries), Status::Read);
        QVERIFY(entries.isEmpty());
    }

    void entriesSurviveWriteAndRead()
    {
        Entry noName = BackupFixture::entry(QStringLiteral("user_2"), QString(),
                                            QStringLiteral("/srv/vestrano/zakład.db"), "abc");
        // This entry has a size of 1234 but null contents, so the size has to come back from the
        // archive's own field and cannot be taken from the contents.
        const Entry unreadable = BackupFixture::unreadableEntry(
                QStringLiteral("user_3"), QStringLiteral("Nieczytelna"),
                QStringLiteral("databases/user_3.db"), 1234);
        const QList<Entry> written{
            BackupFixture::entry(QStringLiteral("user_1"), QStringLiteral("Pusta"),
                                 QStringLiteral("databases/user_1.db"), QByteArray("")),
            noName, unreadable
        };

        QList<Entry> read;
        QCOMPARE(BackupArchive::read(BackupArchive::toBytes(written), Scope::Records, &read),
                 Status::Read);
        QCOMPARE(read.size(), written.size());
        for (int i = 0; i < written.size(); ++i) {
            QCOMPARE(read[i].key, written[i].key);
            QCOMPARE(read[i].name, written[i].name);
            // An empty and a null QString compare equal, so the null state needs a check of its
            // own; the same goes for the contents below.
            QCOMPARE(read[i].name.isNull(), written[i].name.isNull());
            QCOMPARE(read[i].path, written[i].path);
            QCOMPARE(read[i].checksum, written[i].checksum);
            QCOMPARE(read[i].size, written[i].size);
            QCOMPARE(read[i].contents, written[i].contents);
            QCOMPARE(read[i].contents.isNull(), written[i].contents.isNull());
        }
        // An empty database and one that could not be read must stay apart: the first comes back
        // empty but not null, the second null.
        QVERIFY(read[0].contents.isEmpty() && !read[0].contents.isNull());
        QVERIFY(read[2].contents.isNull());

        // The preview takes the lists alone.
        QCOMPARE(BackupArchive::read(BackupArchive::toBytes(written), Scope::Lists, &read),
                 Status::Read);
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[1].path, noName.path);
        QVERIFY(read[1].contents.isNull());
    }

    void everyTruncationFails()
    {
        const QByteArray bytes = BackupArchive::toBytes(twoUsers());
        QList<Entry> entries;
        for (int size = 0; size < bytes.size(); ++size) {
            const QByteArray cut = bytes.left(size);
            // Up to seven bytes the length field itself is incomplete. From eight on it can be
            // read, but it promises more than the file holds.
            const Status expected = size <= 7 ? Status::BadHeader : Status::BadSize;
            QCOMPARE(BackupArchive::read(cut, Scope::Records, &entries), expected);
            QCOMPARE(BackupArchive::read(cut, Scope::Lists, &entries), expected);
            QVERIFY(entries.isEmpty());

            // The same cut with a length field that agrees: only the
            // structure can tell. Without its whole seal the archive is one
            // of the first version, which says what that cannot detect.
            if (size >= 9) {
                const QByteArray patched = archive(cut.mid(8));
                BackupArchive::Version version = BackupArchive::Version::Sealed;
                // With 443 bytes this is the cut at 403, where the last record ends exactly. A cut
                // elsewhere leaves a list or a record incomplete, or part of the seal as trailing
                // bytes.
                const bool sealCut = size == bytes.size() - BackupArchive::SealSize;
                QCOMPARE(BackupArchive::read(patched, Scope::Records, &entries, &version),
                         sealCut ? Status::Read : Status::Damaged);
                QCOMPARE(entries.isEmpty(), !sealCut);
                if (sealCut)
                    QCOMPARE(version, BackupArchive::Version::First);
            }
        }
        // One byte too many breaks the agreement with the length field just as one too few does.
        QCOMPARE(BackupArchive::read(bytes + 'x', Scope::Records, &entries), Status::BadSize);
        QCOMPARE(BackupArchive::read(bytes, Scope::Records, &entries), Status::Read);
        QCOMPARE(entries.size(), 2);
    }

    void craftedArchives_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QStringList keys{ QStringLiteral("user_1"), QStringLiteral("user_2") };
        const QStringList two{ QStringLiteral("a"), QStringLiteral("b") };
        const QByteArray records = record("first") + record("second");

        QTest::newRow("name list shorter than the keys")
                << archive(lists(keys, { QStringLiteral("a") }, two, two) + records);
        QTest::newRow("checksum list longer than the keys")
                << archive(lists(keys, two, two, two + two) + records);
        // The file has 8 + 4 + 28 = 40 bytes. A reader that reserved room for the count before
        // comparing it with the bytes left would ask for billions of entries.
        QTest::newRow("key count 0xFFFFFFF0 in a 40-byte file")
                << archive(u32(0xfffffff0) + QByteArray(28, '\0'));
        QTest::newRow("string past the end")
                << archive(u32(1) + u32(1000) + QByteArray(10, 'x'));
        // Byte 7 is the last byte of the first key's length, after the four bytes of the count.
        // Its 6 for "abc" becomes 5, which is no whole number of UTF-16 units.
        QTest::newRow("string of an odd length")
                << archive(lists({ QStringLiteral("abc") }, { QStringLiteral("a") },
                                 { QStringLiteral("a") }, { QStringLiteral("a") }).replace(7, 1, "\x05")
                           + record("x"));
        QTest::newRow("lists cut short")
                << archive(list(keys) + list(two));
        QTest::newRow("missing record")
                << archive(lists(keys, two, two, two) + record("first"));
        // The size field says 6, which is true of "second", but the length field claims 600 bytes.
        QTest::newRow("record past the end")
                << archive(lists(keys, two, two, two) + record("first") + i64(6) + u32(600)
                           + "second");
        QTest::newRow("record size field cut")
                << archive(lists(keys, two, two, two) + record("first") + i64(6).left(5));
        QTest::newRow("trailing bytes")
                << archive(lists(keys, two, two, two) + records + "tail");
        // As long as a seal but without its mark, so the length alone must not make the reader
        // take the end for one.
        QTest::newRow("40 trailing bytes that are no seal")
                << archive(lists(keys, two, two, two) + records + QByteArray(40, 'x'));
    }

    void craftedArchives()
    {
        QFETCH(QByteArray, bytes);
        QList<Entry> entries;
        QCOMPARE(BackupArchive::read(bytes, Scope::Records, &entries), Status::Damaged);
        QVERIFY(entries.isEmpty());
        // The preview walks the records too: the seal follows them.
        QCOMPARE(BackupArchive::read(bytes, Scope::Lists, &entries), Status::Damaged);
    }

    void aSealOfOtherListsIsRefused()
    {
        const QByteArray first = BackupArchive::toBytes(twoUsers());
        QList<Entry> renamed = twoUsers();
        renamed[1].name = QStringLiteral("Zakład Północ");
        const QByteArray second = BackupArchive::toBytes(renamed);
        // The length field comes from the second archive and agrees with the file, and the seal is
        // well formed. Only the hash over the lists can show that the two do not belong together.
        const QByteArray mixed = second.chopped(BackupArchive::SealSize)
                + first.right(BackupArchive::SealSize);
        QList<Entry> entries;
        QCOMPARE(BackupArchive::read(mixed, Scope::Lists, &entries), Status::BadSeal);
        QVERIFY(entries.isEmpty());
        QCOMPARE(BackupArchive::read(second, Scope::Lists, &entries), Status::Read);
        QCOMPARE(entries.at(1).name, renamed.at(1).name);
    }

    void filesAreTestedBeforeTheyAreRead()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QList<Entry> entries;

        QCOMPARE(BackupArchive::readFile(folder.filePath(QStringLiteral("missing")), Scope::Lists,
                                         &entries),
                 Status::Unopenable);
        // A folder exists but cannot be read as a file, and gets the same answer as a missing
        // path.
        QCOMPARE(BackupArchive::readFile(folder.path(), Scope::Lists, &entries),
                 Status::Unopenable);

        const QString seven = folder.filePath(QStringLiteral("seven.backup"));
        QVERIFY(TestFiles::write(seven, "1234567"));
        QCOMPARE(BackupArchive::readFile(seven, Scope::Lists, &entries), Status::BadHeader);

        // A file beyond the format's limit whose length field agrees: the
        // size test refuses it without reading it (the file is sparse).
        const QString huge = folder.filePath(QStringLiteral("huge.backup"));
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const qint64 size = BackupArchive::MaximumSize + 1;
        QCOMPARE(file.write(i64(size - 8)), qint64(8));
        QVERIFY(file.resize(size));
        file.close();
        // The counter is compared before and after the call. Reading the counter adds a little
        // itself, so the bound is 1 MiB and not zero; where the system keeps no count, only the
        // status is checked.
        const qint64 readBefore = bytesRead();
        QCOMPARE(BackupArchive::readFile(huge, Scope::Records, &entries), Status::BadSize);
        if (readBefore >= 0)
            QVERIFY2(bytesRead() - readBefore < 1024 * 1024, qPrintable(QString::number(bytesRead() - readBefore)));

        const QString good = folder.filePath(QStringLiteral("good.backup"));
        QVERIFY(TestFiles::write(good, BackupArchive::toBytes(twoUsers())));
        QCOMPARE(BackupArchive::readFile(good, Scope::Records, &entries), Status::Read);
        QCOMPARE(entries.at(1).contents, QByteArray("druga baza"));
    }

    void writingBeyondTheLimitWritesNothing()
    {
        // A database as large as the format's limit leaves no room for the
        // rest. Its bytes are never touched: the array only claims the size.
        static const char byte = 0;
        QList<Entry> entries = twoUsers();
        QCOMPARE(BackupArchive::encodedSize(entries), qint64(BackupArchive::toBytes(entries).size()));
        // The array points at a single byte, so reading its contents would run past it. The
        // refusal has to come from the sizes alone, before a byte is copied or hashed.
        entries[0].contents = QByteArray::fromRawData(&byte, BackupArchive::MaximumSize);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(!BackupArchive::write(&buffer, entries));
        // An empty buffer shows that the total is tested before the length field goes out, so a
        // refused archive leaves no beginning behind.
        QCOMPARE(buffer.size(), qint64(0));
        QVERIFY(BackupArchive::toBytes(entries).isEmpty());
    }

    void fileChecksum()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("database.db"));
        // Longer than one 2048-byte read.
        const QByteArray contents = QByteArray(5000, 'v') + "end";
        QVERIFY(TestFiles::write(path, contents));
        QCOMPARE(BackupArchive::fileChecksum(path),
                 QCryptographicHash::hash(contents, QCryptographicHash::Sha1).toHex());
        QCOMPARE(BackupArchive::checksum(""), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
        // A file that cannot be opened gives "?", which no hexadecimal digest can equal.
        QCOMPARE(BackupArchive::fileChecksum(folder.filePath(QStringLiteral("none"))), QByteArray("?"));
    }
};

// The test class is declared in this source file, so the moc output has to be included here for
// its Q_OBJECT code to be compiled.
VESTRANO_TEST_MAIN(tst_BackupArchive)
#include "tst_backuparchive.moc"
