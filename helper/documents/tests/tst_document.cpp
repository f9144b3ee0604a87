/*
 * Checks the texts Document makes of stored values, dates and quantities, how it fills templates,
 * what it does when nothing is overridden, and its deletion through a base pointer. The
 * conversions are static calls, so most tests compare one returned string with the row's expected
 * one and need no document object. Template rows go through fill(), which turns a list of any
 * length into the sixteen separate values filledIn() takes. The quantity test depends on shared
 * state: it stores a precision for a user and initialises the session singleton before it asks for
 * the text.
 */
#include "Document.h"
#include "Session.h"
#include "UserSettings.h"

#include "TestMain.h"

#include <QSqlField>
#include <memory>

namespace {

// A document that overrides nothing.
class PlainDocument : public Document
{
};

// A document that says when it is destroyed.
class CountedDocument : public Document
{
public:
    // The flag belongs to the caller and must outlive the document, since the destructor writes
    // through the pointer.
    explicit CountedDocument(bool *destroyed) : m_destroyed(destroyed) {}
    ~CountedDocument() override { *m_destroyed = true; }

private:
    bool *m_destroyed;
};

// Spreads a list over the sixteen value parameters of filledIn(). Places the list does not reach
// get an invalid QVariant, which fills its marker with nothing: "%1-%2-%3" with a and b gives
// "a-b-". Entries past the sixteenth would not be passed on.
QString fill(const QString &text, const QVariantList &values)
{
    QVariantList all = values;
    // The call below reads all[15] whatever the row holds, so a shorter list has to be padded
    // first.
    while (all.size() < 16)
        all.append(QVariant());
    return Document::filledIn(text, all[0], all[1], all[2], all[3], all[4], all[5], all[6], all[7],
                              all[8], all[9], all[10], all[11], all[12], all[13], all[14], all[15]);
}

// A null that still has a type: isValid() is true and isNull() is true, unlike a default
// QVariant(), which is not valid either. The tables use both, as code that checks only isValid()
// would take this one for the number 0.
QVariant sqlNull()
{
    return QVariant(QMetaType(QMetaType::Int));
}

} // namespace

// Qt Test runs a slot once for each row its "_data" partner adds. QFETCH finds a column by name
// and type, so a renamed or retyped column must be changed in both slots.
class tst_Document : public QObject
{
    Q_OBJECT

private slots:
    void aDocumentThatOverridesNothing()
    {
        // That this compiles is part of the test: Document can have no pure virtual method left.
        PlainDocument document;
        QCOMPARE(document.name(), QStringLiteral("Dokument"));
        QCOMPARE(document.orientation(), 0);
        QVERIFY(!document.formGroups());
        QVERIFY(document.prepare({{QStringLiteral("dateA"), QDate(2024, 1, 1)}}).isEmpty());
    }

    // The pointer's static type is Document, so the derived destructor, and with it the flag, is
    // reached only through a virtual destructor in the base.
    void aDerivedDocumentIsDeletedThroughTheBase()
    {
        bool destroyed = false;
        std::unique_ptr<Document> document(new CountedDocument(&destroyed));
        // Deleted by hand, because at the end of the scope it would be too late to look at the
        // flag.
        document.reset();
        QVERIFY(destroyed);
    }

    void valueTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("invalid") << QVariant() << "";
        QTest::newRow("SQL NULL") << sqlNull() << "";
        QTest::newRow("null string") << QVariant(QString()) << "";
        QTest::newRow("null date") << QVariant(QDate()) << "";
        QTest::newRow("empty string") << QVariant(QStringLiteral("")) << "";
        // The variant's type decides the form, not its size: an int prints bare digits, a double
        // gets two decimals even when they are zeros.
        QTest::newRow("int") << QVariant(42) << "42";
        QTest::newRow("negative int") << QVariant(-7) << "-7";
        QTest::newRow("double, two decimals and a comma") << QVariant(1234.5) << "1234,50";
        QTest::newRow("negative double") << QVariant(-0.5) << "-0,50";
        QTest::newRow("double without thousands separator") << QVariant(12345678.5) << "12345678,50";
        QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "05-03-2024";
        QTest::newRow("last day of a year") << QVariant(QDate(1999, 12, 31)) << "31-12-1999";
        // Years of other lengths as Qt writes them.
        QTest::newRow("year 1000") << QVariant(QDate(1000, 1, 1)) << "01-01-1000";
        QTest::newRow("year of three digits") << QVariant(QDate(999, 10, 1))
                                              << QDate(999, 10, 1).toString(QStringLiteral("dd-MM-yyyy"));
        QTest::newRow("year of five digits") << QVariant(QDate(12024, 3, 5))
                                             << QDate(12024, 3, 5).toString(QStringLiteral("dd-MM-yyyy"));
        // SQLite's integers arrive as 64-bit values and print as digits.
        QTest::newRow("64-bit integer") << QVariant(qlonglong(12)) << "12";
        QTest::newRow("boolean") << QVariant(true) << "true";
        // valueText() does not look for dates in text; dateText() below turns this same string
        // into 05-03-2024.
        QTest::newRow("date stored as text") << QVariant(QStringLiteral("2024-03-05")) << "2024-03-05";
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 30)))
                                       << "2024-03-05T10:30:00";
        QTest::newRow("text stays as written") << QVariant(QStringLiteral("A & <B>")) << "A & <B>";
    }

    void valueTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(Document::valueText(value), text);
    }

    void dateTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("SQL NULL") << sqlNull() << "";
        // Spaces alone count as no date and give an empty text, unlike other unreadable text,
        // which is kept.
        QTest::newRow("blank text") << QVariant(QStringLiteral("  ")) << "";
        QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "05-03-2024";
        QTest::newRow("date stored as text") << QVariant(QStringLiteral("2024-03-05")) << "05-03-2024";
        QTest::newRow("stored with a time") << QVariant(QStringLiteral("2024-03-05 10:30:00"))
                                            << "05-03-2024";
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 30)))
                                       << "05-03-2024";
        // Text that is no stored day is never taken for one, nor lost.
        QTest::newRow("impossible day") << QVariant(QStringLiteral("2019-02-30")) << "2019-02-30";
        // Reading just the first ten characters would make this 05-03-2024; a time may follow the
        // day, as in the row above, but not another digit.
        QTest::newRow("day with more digits") << QVariant(QStringLiteral("2024-03-051")) << "2024-03-051";
        QTest::newRow("typed in another form") << QVariant(QStringLiteral("5 marca 2024"))
                                               << "5 marca 2024";
    }

    void dateTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(Document::dateText(value), text);
    }

    void numbersWithTheUsersPrecision_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("emptyWhenNull");
        QTest::addColumn<QString>("text");

        QTest::newRow("2.5") << 3 << QVariant(2.5) << false << "2,500";
        QTest::newRow("negative") << 3 << QVariant(-1.25) << false << "-1,250";
        QTest::newRow("null, empty when null") << 3 << QVariant() << true << "";
        QTest::newRow("SQL NULL, empty when null") << 3 << sqlNull() << true << "";
        QTest::newRow("null written as zero") << 3 << QVariant() << false << "0,000";
        // emptyWhenNull concerns nulls only; a stored zero prints with its decimals either way.
        QTest::newRow("zero is not null") << 3 << QVariant(0.0) << true << "0,000";
        QTest::newRow("64-bit integer") << 3 << QVariant(qlonglong(1234567)) << true << "1234567,000";
        QTest::newRow("numeric text") << 3 << QVariant(QStringLiteral("12.5")) << false << "12,500";
        // Text that is no number counts as zero, whereas dateText() hands unreadable text back.
        QTest::newRow("text that is no number") << 3 << QVariant(QStringLiteral("abc")) << false << "0,000";
        QTest::newRow("precision 2") << 2 << QVariant(2.5) << false << "2,50";
        QTest::newRow("precision 5") << 5 << QVariant(0.123456) << false << "0,12346";
    }

    void numbersWithTheUsersPrecision()
    {
        QFETCH(int, precision);
        QFETCH(QVariant, value);
        QFETCH(bool, emptyWhenNull);
        QFETCH(QString, text);

        // quantityText() takes no precision, so it has to come from the state set here. The
        // setting is stored before init() runs, and each row stores its own, so rows do not depend
        // on their order.
        UserSettings(QStringLiteral("user_1")).setPrecision(precision);
        Session::instance().setUser(QStringLiteral("user_1"));
        Session::instance().init();
        QCOMPARE(Document::quantityText(value, emptyWhenNull), text);
    }

    void templateFilling_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("result");

        QTest::newRow("double") << "<p>%1</p>" << QVariantList{2.5} << "<p>2,50</p>";
        QTest::newRow("date") << "%1" << QVariantList{QDate(2024, 3, 5)} << "05-03-2024";
        QTest::newRow("null") << "[%1]" << QVariantList{QVariant()} << "[]";
        QTest::newRow("a marker twice") << "%1 i %1" << QVariantList{"a", "b"} << "a i a";
        // Without a %1 nothing is filled, even with values at hand for the other markers.
        QTest::newRow("no %1: unchanged") << "%2 %3" << QVariantList{"a", "b", "c"} << "%2 %3";
        QTest::newRow("value not passed is null") << "%1-%2-%3" << QVariantList{"a", "b"} << "a-b-";
        QTest::newRow("markers out of order") << "%3 %2 %1" << QVariantList{"a", "b", "c"} << "c b a";
        // Every value is inserted once: what it holds is never a marker.
        QTest::newRow("marker inside a value")
                << "%1/%2" << QVariantList{"x%2", "y"} << "x%2/y";
        QTest::newRow("markers inside every value")
                << "<p>%1</p><p>%2</p><p>%3</p>"
                << QVariantList{"Firma %1 %2 <b>x</b> &", "%L1%3", "%%9"}
                << "<p>Firma %1 %2 <b>x</b> &</p><p>%L1%3</p><p>%%9</p>";
        QTest::newRow("percent sign that is no marker")
                << "<td width=\"20%\">%1</td>" << QVariantList{7} << "<td width=\"20%\">7</td>";
        // "%10" must be read as one marker: taken as "%1" and a zero, it would end the text in
        // "a0".
        QTest::newRow("a two-digit marker counts its values")
                << "%1%2%3%4%5%6%7%8%9-%10"
                << QVariantList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}
                << "abcdefghi-j";
        // "%20" holds "%2", so two values are filled: the second fills "%20".
        QTest::newRow("a marker beyond sixteen holding a lower one")
                << "%1 %20" << QVariantList{"a", "b", "c"} << "a b";
        // QString::arg would fill "%03" with the third value and break the statement.
        QTest::newRow("a printf format past the markers stays")
                << "SELECT printf('%s %03d', a, b) FROM %1 GROUP BY %2" << QVariantList{"t", "w"}
                << "SELECT printf('%s %03d', a, b) FROM t GROUP BY w";
        QTest::newRow("values beyond the highest marker are ignored")
                << "%1%2" << QVariantList{"a", "b", "c"} << "ab";

        QString seventeen;
        QString filled;
        QVariantList sixteen;
        for (int i = 1; i <= 17; ++i) {
            // arg() replaces only the "%1" within "%%1", and the first percent sign stays: 12
            // gives "%12 ".
            seventeen += QStringLiteral("%%1 ").arg(i);
            if (i <= 16) {
                sixteen.append(QStringLiteral("v%1").arg(i));
                filled += QStringLiteral("v%1 ").arg(i);
            }
        }
        // "%17" must not be taken for "%1" followed by a 7, which would print "v17".
        QTest::newRow("markers beyond sixteen stay") << seventeen << sixteen << filled + "%17 ";
    }

    void templateFilling()
    {
        QFETCH(QString, text);
        QFETCH(QVariantList, values);
        QFETCH(QString, result);
        QCOMPARE(fill(text, values), result);
    }

    // Values go to the markers in rising order, not by number: a takes "%1", and b the next one
    // present, "%3".
    void aGapInTheMarkersDropsTheLastValue()
    {
        // "%3" sets three values; the second fills "%3" and the third finds
        // no marker left.
        QCOMPARE(Document::filledIn(QStringLiteral("%1 %3"), QStringLiteral("a"), QStringLiteral("b"),
                                    QStringLiteral("c")),
                 QStringLiteral("a b"));
    }

    void oldWasteName_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("name");

        QTest::newRow("2014 takes the old name") << 2014 << "stara nazwa";
        QTest::newRow("earlier years too") << 2001 << "stara nazwa";
        QTest::newRow("2015 takes the name") << 2015 << "nowa nazwa";
    }

    void oldWasteName()
    {
        QFETCH(int, year);
        QFETCH(QString, name);

        QSqlRecord record;
        // setValue() by name has no effect on a field the record lacks, so both are appended
        // first.
        record.append(QSqlField(QStringLiteral("name"), QMetaType(QMetaType::QString)));
        record.append(QSqlField(QStringLiteral("oldName"), QMetaType(QMetaType::QString)));
        record.setValue(QStringLiteral("name"), QStringLiteral("nowa nazwa"));
        record.setValue(QStringLiteral("oldName"), QStringLiteral("stara nazwa"));
        QCOMPARE(Document::oldWasteNameHelper(year, record), name);
        // A record without either field gives an empty text rather than failing.
        QCOMPARE(Document::oldWasteNameHelper(year, QSqlRecord()), QString());
    }
};

// The .moc include after it is needed because a Q_OBJECT class declared in a source file has its
// meta-object code compiled there.
VESTRANO_TEST_MAIN(tst_Document)
#include "tst_document.moc"
