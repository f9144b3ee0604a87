#include "FileCopy.h"

#include "FileSizeLimit.h"
#include "TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

// Bytes past the limit below, which ends inside a block of the system: the
// write that reaches it is cut short before one fails.
const QByteArray Bytes(3 * 64 * 1024 + 123, 'x');
constexpr qint64 Limit = 64 * 1024 + 100;

} // namespace

class tst_FileCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile source(m_dir.filePath(QStringLiteral("źródło")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        QCOMPARE(source.write(Bytes), Bytes.size());
    }

    // A write the system stops at the limit of a file's size is told by its
    // cause, whichever way the bytes go: a plain write cut short, the
    // system's own copy stopping and a plain write going on from there.
    // "Unknown error" told the user nothing.
    void aFileSizeLimitIsNamed_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"write", "copyRange", "duplicate", "appendRange", "replaceWhole",
                                "writeAll"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }

    void aFileSizeLimitIsNamed()
    {
        QFETCH(QString, way);
        const QString target = m_dir.filePath(way);
        QFile source(m_dir.filePath(QStringLiteral("źródło")));
        QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QFile opened(target);
        if (way == QLatin1String("appendRange") || way == QLatin1String("writeAll"))
            QVERIFY(opened.open(QIODevice::WriteOnly | QIODevice::Unbuffered));

        const FileSizeLimit limit(Limit);
        if (!limit.isSet())
            QSKIP("No file size limit can be set here.");
        bool written = false;
        SystemError error;
        if (way == QLatin1String("write")) {
            QBuffer buffer;
            buffer.setData(Bytes);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            const FileCopy::Result result = FileCopy::write(&buffer, Bytes.size(), target);
            written = result.written;
            error = result.error;
        } else if (way == QLatin1String("copyRange") || way == QLatin1String("duplicate")) {
            const FileCopy::Result result = way == QLatin1String("copyRange")
                    ? FileCopy::copyRange(source, 0, Bytes.size(), target)
                    : FileCopy::duplicate(source, target);
            written = result.written;
            error = result.error;
            QVERIFY(!QFile::exists(target));
        } else if (way == QLatin1String("appendRange")) {
            written = FileCopy::appendRange(source, 0, Bytes.size(), opened);
            error = SystemError::of(opened);
        } else if (way == QLatin1String("replaceWhole")) {
            written = FileCopy::replaceWhole(target, Bytes, &error);
        } else {
            written = FileCopy::writeAll(opened, Bytes);
            error = SystemError::of(opened);
        }
        QVERIFY(!written);
        QCOMPARE(error.code(), EFBIG);
    }

private:
    QTemporaryDir m_dir;
};

VESTRANO_TEST_MAIN(tst_FileCopy)
#include "tst_filecopy.moc"
