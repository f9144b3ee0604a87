#include "ReportEnvelope.h"
#include "ReportSpill.h"

#include "TestMain.h"

// A long page written row by row: the rows go into its report in pieces
// once the text holds ReportSpill::SpilledChars characters, and the report
// is the one the page written whole makes.
class tst_ReportSpill : public QObject
{
    Q_OBJECT

private:
    // A table row of exactly `chars` characters (UTF-16), its text of the
    // filler repeated: plain, two-byte or a pair of surrogates.
    static QString row(int chars, const QString &filler)
    {
        const QString open = QStringLiteral("<tr><td>");
        const QString close = QStringLiteral("</td></tr>");
        QString text = filler.repeated((chars - open.size() - close.size()) / filler.size() + 1);
        text.truncate(chars - open.size() - close.size());
        if (text.endsWith(QChar(0xd83d)))
            text.back() = QLatin1Char('x');
        return open + text + close;
    }

private slots:
    void piecesGoOverAtTheSize_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("filler");
        QTest::addColumn<bool>("toReport");
        // The rows after which the text went into the report.
        QTest::addColumn<QList<int>>("piecesAfter");

        const int size = int(ReportSpill::SpilledChars);
        const QString plain = QStringLiteral("a");
        const QString polish = QStringLiteral("żółć ");
        const QString pair = QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("one character short: kept")
                << QList<int>{size - 1} << plain << true << QList<int>{};
        QTest::newRow("exactly the size: moved")
                << QList<int>{size} << plain << true << QList<int>{0};
        QTest::newRow("one character over: moved")
                << QList<int>{size + 1} << plain << true << QList<int>{0};
        QTest::newRow("rows one short together: kept until the next row")
                << QList<int>{size / 2, size / 2 - 20, 19, 30} << plain << true << QList<int>{3};
        QTest::newRow("each piece counted anew after a move")
                << QList<int>{size - 10, 20, size - 20, 20, size / 2} << plain << true << QList<int>{1, 3};
        // Counted in characters of text, not in UTF-8 bytes (about twice as
        // many).
        QTest::newRow("two-byte letters one short: kept")
                << QList<int>{size - 1} << polish << true << QList<int>{};
        QTest::newRow("two-byte letters at the size: moved")
                << QList<int>{size, 20} << polish << true << QList<int>{0};
        QTest::newRow("surrogate pairs over: moved whole")
                << QList<int>{size + 1, 100} << pair << true << QList<int>{0};
        QTest::newRow("no report: all kept in the text")
                << QList<int>{size + 1, size} << plain << false << QList<int>{};
    }

    void piecesGoOverAtTheSize()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, filler);
        QFETCH(bool, toReport);
        QFETCH(QList<int>, piecesAfter);

        QByteArray report;
        ReportEnvelope::open(report);
        const QByteArray opened = report;
        const ReportSpill spill = toReport ? ReportSpill(&report) : ReportSpill();
        QString whole;
        QString markup;
        QList<int> moved;
        // The text written since the last piece went over.
        QString pending;
        for (int at = 0; at < rows.size(); ++at) {
            const QString written = row(rows.at(at), filler);
            QCOMPARE(written.size(), rows.at(at));
            whole += written;
            markup += written;
            pending += written;
            const qsizetype before = report.size();
            const bool went = spill(markup);
            QCOMPARE(went, markup.isEmpty());
            if (went) {
                moved.append(at);
                // The piece is the text held until then, whole, as UTF-8.
                QCOMPARE(report.size() - before, pending.toUtf8().size());
                QVERIFY(report.endsWith(pending.toUtf8()));
                pending.clear();
            } else {
                QCOMPARE(report.size(), before);
                QCOMPARE(markup, pending);
            }
        }
        QCOMPARE(moved, piecesAfter);
        if (!toReport) {
            QCOMPARE(report, opened);
            QCOMPARE(markup, whole);
        }
        ReportEnvelope::appendUtf8(report, markup);
        ReportEnvelope::close(report);
        QCOMPARE(report, ReportEnvelope::wrapUtf8(whole));
    }
};

VESTRANO_TEST_MAIN(tst_ReportSpill)
#include "tst_reportspill.moc"
