/*
 * Checks how FeeRateText turns lines of a key and a rate into values, first with single lines,
 * then with small files and last with the texts built into the program. The made-up lines settle
 * the rules for separators, decimal commas, blanks and rates that are no numbers. The built-in
 * texts are compared by size, line count and selected rates, and partly byte by byte with each
 * other, so a changed character or line end in them shows up here.
 */
#include "compatibility/FeeRateText.h"

#include "TestMain.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QChar Bar = QLatin1Char('|');
// Used by the built-in text of 2012 only; the later ones have Bar.
const QChar Semicolon = QLatin1Char(';');

} // namespace

class tst_FeeRates : public QObject
{
    Q_OBJECT

private slots:
    // `key` and `rate` count only where `parsed` is true; the rows that are refused fill them with
    // placeholders.
    void parseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("rate");

        QTest::newRow("id, whole number, empty last field")
                << "1;18;" << Semicolon << true << "1" << 18.0;
        // The comma is the decimal sign: "11,61" gives 11.61. The separator at the end opens an
        // empty third field, which is ignored.
        QTest::newRow("id, decimal comma") << "2;11,61;" << Semicolon << true << "2" << 11.61;
        QTest::newRow("id, decimal point, code field not read")
                << "1|18.77|010101" << Bar << true << "1" << 18.77;
        QTest::newRow("code, decimal comma") << "010101|19,46" << Bar << true << "010101" << 19.46;
        // The no-break space U+00A0 has to be removed like an ordinary blank; left in place it
        // would keep "140,00" from being read as a number.
        QTest::newRow("trailing no-break space")
                << QStringLiteral("200301|140,00\u00a0") << Bar << true << "200301" << 140.0;
        QTest::newRow("blanks around the rate") << "200301| 120,7 " << Bar << true << "200301" << 120.7;
        // The notice's "0 (rate)" of exempt wastes is no number: it stores 0.
        QTest::newRow("exempt rate in brackets") << "170605|0(119,68)" << Bar << true << "170605" << 0.0;
        // A second field that is no number still makes a valid line with rate 0. Only a line
        // without a second field is refused, as further below.
        QTest::newRow("not a number") << "010101|brak" << Bar << true << "010101" << 0.0;
        QTest::newRow("empty rate") << "010101|" << Bar << true << "010101" << 0.0;
        // Blanks are removed around the rate but not around the key, so a key with a leading blank
        // stays a different key.
        QTest::newRow("key kept as it stands") << " 010101|1" << Bar << true << " 010101" << 1.0;
        QTest::newRow("empty line") << "" << Bar << false << "" << 0.0;
        QTest::newRow("no second field") << "010101" << Bar << false << "" << 0.0;
        // With the wrong separator "1;18;" is one single field and so has no rate.
        QTest::newRow("other separator") << "1;18;" << Bar << false << "" << 0.0;
    }

    void parseLine()
    {
        QFETCH(QString, line);
        QFETCH(QChar, separator);
        QFETCH(bool, parsed);
        QFETCH(QString, key);
        QFETCH(double, rate);

        FeeRateText::Line result;
        QCOMPARE(FeeRateText::parseLine(line, separator, &result), parsed);
        if (parsed) {
            QCOMPARE(result.key, key);
            QCOMPARE(result.rate, rate);
        }
    }

    // A key that is no number gives id 0 and no error.
    void wasteId_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("id");
        QTest::newRow("number") << "920" << 920;
        QTest::newRow("not a number") << "x1" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void wasteId()
    {
        QFETCH(QString, key);
        QFETCH(int, id);
        QCOMPARE(FeeRateText::wasteId(key), id);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<double>>("rates");

        // The carriage return ends up behind the last semicolon here, in a field that is not read.
        // The row "CR LF on a code line" has it directly behind the rate instead.
        QTest::newRow("CR LF") << QByteArray("1;18;\r\n2;11,61;\r\n")
                               << QStringList{"1", "2"} << QList<double>{18.0, 11.61};
        QTest::newRow("no final line end") << QByteArray("010101|19,64\n160307|235,17")
                                           << QStringList{"010101", "160307"}
                                           << QList<double>{19.64, 235.17};
        QTest::newRow("empty lines skipped") << QByteArray("\n010101|1\n\n\n010102|2\n")
                                             << QStringList{"010101", "010102"}
                                             << QList<double>{1.0, 2.0};
        // The bytes C2 A0 are U+00A0 in UTF-8, so the file has to be decoded as UTF-8 before the
        // rate is trimmed.
        QTest::newRow("UTF-8 no-break space")
                << QByteArray("200301|140,00\xc2\xa0\n") << QStringList{"200301"}
                << QList<double>{140.0};
        QTest::newRow("CR LF on a code line") << QByteArray("010101|19,46\r\n")
                                              << QStringList{"010101"} << QList<double>{19.46};
    }

    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, keys);
        QFETCH(QList<double>, rates);

        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("rates.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes the buffered bytes to disk; read() opens the file again by its name.
        file.close();

        FeeRateText text;
        // Derived from the content: of the rows above only "CR LF" contains a semicolon.
        const QChar separator = bytes.contains(';') ? Semicolon : Bar;
        QVERIFY(text.read(file.fileName(), separator));
        // Keys and rates are collected in file order, so the comparison also covers the order of
        // the lines.
        QStringList readKeys;
        QList<double> readRates;
        for (const FeeRateText::Line &line : text.lines()) {
            readKeys << line.key;
            readRates << line.rate;
        }
        QCOMPARE(readKeys, keys);
        QCOMPARE(readRates, rates);
    }

    // A line without a separator is logged and left out, while read() still succeeds: of the two
    // lines only "010102" remains.
    void aLineWithoutRateIsLogged()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("rates.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("010101\n010102|1\n");
        file.close();
        QTest::ignoreMessage(QtDebugMsg, "brak stawki \"010101\"");
        FeeRateText text;
        QVERIFY(text.read(file.fileName(), Bar));
        QCOMPARE(text.lines().size(), 1);
    }

    // There is no resource of that name, so read() returns false and leaves no lines behind.
    void aMissingTextIsNotRead()
    {
        FeeRateText text;
        QVERIFY(!text.read(QStringLiteral(":/compatibility/5.99.9.txt"), Bar));
        QVERIFY(text.lines().isEmpty());
    }

    // The texts built into the program, as the upgrade steps read them.
    void builtInTexts_data()
    {
        // The version is the name of the resource, and `size` is its length in bytes, which also
        // catches changes that parsing would hide, such as other line ends.
        QTest::addColumn<QString>("version");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("firstLine");
        // waste id or code -> rate, for the rows that tell the years apart
        QTest::addColumn<QStringList>("telling");

        // The first line keeps its "\r" because the test cuts at "\n" only. The keys of 2012 and
        // 2013 are ids such as "1"; from 2014 on they are codes such as "010101".
        QTest::newRow("2012") << "5.0.4" << Semicolon << 919 << qint64(10520) << "1;18;\r"
                              << QStringList{"1=18", "914=110.65", "757=0"};
        QTest::newRow("2013") << "5.2.0" << Bar << 919 << qint64(15774) << "1|18.77|010101"
                              << QStringList{"1=18.77", "914=115.41", "757=0"};
        // The rate of "170605" is 0 in this year and 120.76 in the next, so a mix-up of the two
        // texts would be noticed.
        QTest::newRow("2014") << "5.4.0" << Bar << 919 << qint64(12238) << "010101|19,46"
                              << QStringList{"010101=19.46", "200301=119.68", "170605=0",
                                             "168201=0", "168202=0", "170601=0"};
        QTest::newRow("2015") << "5.6.0" << Bar << 919 << qint64(12226) << "200303|92,84"
                              << QStringList{"010101=19.64", "200301=120.76", "170605=120.76",
                                             "191212=74.26"};
        QTest::newRow("2016") << "5.8.3" << Bar << 922 << qint64(12266) << "200303|92,84"
                              << QStringList{"010101=19.64", "200301=120.76", "170605=120.76",
                                             "160307=235.17", "190308=235.17", "010310=63.03"};
        // Size, line count and first line equal those of 2016; the two texts are the same byte for
        // byte, as the last test checks.
        QTest::newRow("2017") << "5.10.3" << Bar << 922 << qint64(12266) << "200303|92,84"
                              << QStringList{"010101=19.64", "200301=120.76", "170605=120.76",
                                             "160307=235.17"};
        QTest::newRow("2018") << "5.12.4" << Bar << 922 << qint64(12686) << "200303|92,84"
                              << QStringList{"010101=19.64", "200301=140", "170605=120.7",
                                             "160307=235.17"};
        QTest::newRow("2019") << "5.14.5" << Bar << 922 << qint64(12265) << "200303|94,70"
                              << QStringList{"010101=20.03", "200301=170", "170605=0",
                                             "160307=239.87"};
    }

    void builtInTexts()
    {
        QFETCH(QString, version);
        QFETCH(QChar, separator);
        QFETCH(int, lineCount);
        QFETCH(qint64, size);
        QFETCH(QString, firstLine);
        QFETCH(QStringList, telling);

        const QString path = QStringLiteral(":/compatibility/%1.txt").arg(version);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), size);
        // Cuts at the first "\n", so a carriage return before it stays part of the line.
        QCOMPARE(QString::fromUtf8(bytes.left(bytes.indexOf('\n'))), firstLine);

        FeeRateText text;
        QVERIFY(text.read(path, separator));
        QCOMPARE(text.lines().size(), lineCount);

        QHash<QString, double> rates;
        QSet<QString> keys;
        for (const FeeRateText::Line &line : text.lines()) {
            // Checked before the insert, because QHash::insert() would silently replace an earlier
            // rate of the same key.
            QVERIFY2(!keys.contains(line.key), qPrintable(line.key));
            keys.insert(line.key);
            rates.insert(line.key, line.rate);
        }
        for (const QString &pair : telling) {
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            QVERIFY2(rates.contains(key), qPrintable(key));
            QCOMPARE(rates.value(key), pair.section(QLatin1Char('='), 1).toDouble());
        }
        // "168002" (id 717) has no rate in any year.
        QVERIFY(!keys.contains(QStringLiteral("168002")));
        // Looked for both as code and as id, since the kind of key depends on the year.
        QVERIFY(!keys.contains(QStringLiteral("717")));
    }

    // Compares the raw bytes, as parsing would hide line ends, no-break spaces and brackets.
    void theTextsAreWrittenAsTheirYearsWereDelivered()
    {
        const auto bytesOf = [](const QString &version) {
            QFile file(QStringLiteral(":/compatibility/%1.txt").arg(version));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Only 2012 has CR LF; 2016 and 2017 end without a line end.
        QCOMPARE(bytesOf(QStringLiteral("5.0.4")).count("\r\n"), 919);
        QVERIFY(!bytesOf(QStringLiteral("5.2.0")).contains('\r'));
        QVERIFY(!bytesOf(QStringLiteral("5.8.3")).endsWith('\n'));
        QVERIFY(bytesOf(QStringLiteral("5.6.0")).endsWith('\n'));
        QCOMPARE(bytesOf(QStringLiteral("5.10.3")), bytesOf(QStringLiteral("5.8.3")));
        // 2016 is 2015 with "010310" as sixth line and two codes at the end.
        QList<QByteArray> lines2016 = bytesOf(QStringLiteral("5.8.3")).split('\n');
        // Index 5 is the sixth line. It is only checked here and removed further down, after the
        // two lines at the end.
        QCOMPARE(lines2016.at(5), QByteArray("010310|63,03"));
        // 2016 has no final line end, so the last element of the split is a real line and not an
        // empty one. takeLast() returns the lines from the end, hence "190308" before "160307".
        QCOMPARE(lines2016.takeLast(), QByteArray("190308|235,17"));
        QCOMPARE(lines2016.takeLast(), QByteArray("160307|235,17"));
        lines2016.removeAt(5);
        QCOMPARE(lines2016.join('\n') + '\n', bytesOf(QStringLiteral("5.6.0")));
        // The no-break spaces of 2018 and the bracketed exempt rates of 2014.
        QCOMPARE(bytesOf(QStringLiteral("5.12.4")).count("\xc2\xa0\n"), 208);
        QVERIFY(bytesOf(QStringLiteral("5.12.4")).contains("200301|140,00\xc2\xa0\n"));
        // parseLine() reads such a bracketed rate as 0.
        QCOMPARE(bytesOf(QStringLiteral("5.4.0")).count("|0(119,68)\n"), 4);
    }
};

VESTRANO_TEST_MAIN(tst_FeeRates)
#include "tst_feerates.moc"
