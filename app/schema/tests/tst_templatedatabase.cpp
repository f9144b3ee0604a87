#include "SchemaManifest.h"
#include "TemplateDatabase.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

class tst_TemplateDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_copy = m_dir.filePath(QStringLiteral("template.db"));
        QVERIFY(QFile::copy(TemplateDatabase::resourcePath(), m_copy));
        QFile::setPermissions(m_copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(m_copy);
        QVERIFY(db.open());
    }

    void cleanupTestCase() { QSqlDatabase::database().close(); }

    void theResourceIsTheBuiltFile()
    {
        QFile resource(TemplateDatabase::resourcePath());
        QFile built(TemplateDatabase::builtFile());
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QCOMPARE(resource.readAll(), built.readAll());
    }

    void theSchemaIsTheManifest()
    {
        const SchemaManifest manifest =
                SchemaManifest::load(QStringLiteral(":/schema/manifest-5.0.3.txt"));
        QVERIFY(manifest.isValid());
        QCOMPARE(manifest.version(), TemplateDatabase::version());
        QCOMPARE(manifest.tables().size(), 78);
        QCOMPARE(manifest.indexes().size(), 34);
        QCOMPARE(manifest.triggers().size(), 12);
        QCOMPARE(manifest.compare(QSqlDatabase::database()), QStringList());
        QCOMPARE(text(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

private:
    static QString text(const QString &sql)
    {
        QSqlQuery query;
        if (!query.exec(sql))
            return QStringLiteral("error: ") + query.lastError().text();
        return query.next() ? query.value(0).toString() : QString();
    }

    QTemporaryDir m_dir;
    QString m_copy;
};

VESTRANO_TEST_MAIN(tst_TemplateDatabase)
#include "tst_templatedatabase.moc"
