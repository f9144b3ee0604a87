/*
 * Checks StoredDate::read() on valid, impossible and malformed texts, once against a written-out
 * date and once against QDate::fromString() with the same format.
 */
#include "StoredDate.h"

#include "TestMain.h"

// A stored day reads as the "yyyy-MM-dd" format reads it, the odd texts too.
class tst_StoredDate : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // A default QDate is invalid, and two invalid dates compare equal, so QDate() serves below
        // as the expected result of a refused text.
        QTest::newRow("day") << "2025-03-07" << QDate(2025, 3, 7);
        QTest::newRow("leap day") << "2024-02-29" << QDate(2024, 2, 29);
        QTest::newRow("no leap day") << "2025-02-29" << QDate();
        QTest::newRow("month 13") << "2025-13-01" << QDate();
        QTest::newRow("month 0") << "2025-00-10" << QDate();
        QTest::newRow("day 0") << "2025-01-00" << QDate();
        QTest::newRow("letters") << "2025-0a-10" << QDate();
        // Text after a valid day makes the whole text invalid; the leading date is not cut out.
        QTest::newRow("with a time") << "2025-03-07 10:00" << QDate();
        QTest::newRow("slashes") << "2025/03/07" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("null") << QString() << QDate();
    }

    void readsAsTheFormat()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(StoredDate::read(text), date);
        // Keeps both readings in step even where the table's own expectation might be mistaken.
        QCOMPARE(StoredDate::read(text), QDate::fromString(text, QStringLiteral("yyyy-MM-dd")));
    }
};

VESTRANO_TEST_MAIN(tst_StoredDate)
#include "tst_storeddate.moc"
