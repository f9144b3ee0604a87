#include "AllDocuments.h"
#include "DocumentList.h"
#include "FixtureDocuments.h"
#include "LongestValues.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "PaintedTypeSizes.h"

#include "TestMain.h"

#include <algorithm>

namespace {

// The smallest type a printed form may use, in points.
constexpr double SmallestType = 6.0;

// Where a value is cut between two lines: the first value of the list that
// runs over the end of one painted line into the next (the two lines joined
// as they are, and with a blank between them, so that a value cut at a
// space inside it is found too); empty when none is.
QString cutValue(const QString &line, const QString &next, const QStringList &values)
{
    QString first = line;
    first.replace(QChar::Nbsp, QLatin1Char(' '));
    first = first.trimmed();
    QString second = next;
    second.replace(QChar::Nbsp, QLatin1Char(' '));
    second = second.trimmed();
    if (first.isEmpty() || second.isEmpty())
        return QString();
    for (const QString &joiner : { QString(), QStringLiteral(" ") }) {
        const QString joined = first + joiner + second;
        const qsizetype junction = first.size();
        for (const QString &value : values) {
            // A value whole at either side of the junction leaves no room for a cut one
            // there but in a value that repeats itself ("010101" beside "010101").
            if (first.endsWith(value) || second.startsWith(value))
                continue;
            // Only where the value could reach over the junction.
            for (qsizetype from = qMax<qsizetype>(0, junction - value.size() + 1); from < junction;) {
                const qsizetype at = joined.indexOf(value, from);
                if (at < 0 || at >= junction)
                    break;
                // A line that ends with a whole shorter value the longer one starts with (a number
                // with fewer decimals) ends there, whatever the next line starts with.
                const bool shorterWhole = std::any_of(values.cbegin(), values.cend(), [&](const QString &other) {
                    return other.size() < value.size() && value.startsWith(other) && first.endsWith(other)
                           && at + other.size() == junction;
                });
                if (at + value.size() > junction + joiner.size() && !shorterWhole)
                    return value;
                from = at + 1;
            }
        }
    }
    return QString();
}

} // namespace

// Every document of every module printed from the full fixture holding the
// longest value of every field: every identifier, number, amount, date and
// code prints whole on one line of its sheet, and no type is smaller than
// 6 pt. The painted lines of every sheet are read in the order painted: the
// lines of one text follow one another.
class tst_LongestValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER), LongestValues::apply));
        m_values = LongestValues::printed();
        QVERIFY(m_values.contains(QStringLiteral("12345678901234")));
    }

    void cleanupTestCase()
    {
        m_fixture.close();
    }

    void valuesPrintWhole_data()
    {
        m_fixture.documents().addEntryRows();
    }

    void valuesPrintWhole()
    {
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        QStringList cut;
        int lines = 0;
        int whole = 0;
        for (int row = 0; row < pages.size(); ++row) {
            const QList<PaintedTypeSizes::Sheet> sheets =
                    PaintedTypeSizes::ofPrinted(list.content(row), entry.document->orientation());
            for (int sheet = 0; sheet < sheets.size(); ++sheet) {
                const QList<PaintedTypeSizes::Item> &items = sheets.at(sheet).items;
                for (int i = 0; i < items.size(); ++i) {
                    const PaintedTypeSizes::Item &item = items.at(i);
                    ++lines;
                    QVERIFY2(item.points >= SmallestType - 0.01,
                             qPrintable(QStringLiteral("page %1 sheet %2: \"%3\" at %4 pt")
                                                .arg(row + 1)
                                                .arg(sheet + 1)
                                                .arg(item.text)
                                                .arg(item.points, 0, 'f', 2)));
                    for (const QString &value : qAsConst(m_values))
                        whole += int(item.text.count(value));
                    if (i + 1 == items.size())
                        continue;
                    const QString value = cutValue(item.text, items.at(i + 1).text, m_values);
                    if (!value.isEmpty())
                        cut.append(QStringLiteral("page %1 sheet %2: \"%3\" / \"%4\"")
                                           .arg(row + 1)
                                           .arg(sheet + 1)
                                           .arg(item.text.trimmed(), items.at(i + 1).text.trimmed()));
                }
            }
        }
        qInfo().noquote() << QStringLiteral("%1 pages, %2 painted lines, %3 values whole, %4 cut")
                                     .arg(pages.size())
                                     .arg(lines)
                                     .arg(whole)
                                     .arg(cut.size());
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 values cut between lines, first: ").arg(cut.size())
                                           + cut.mid(0, 5).join(QStringLiteral("; "))));
    }

private:
    MessageAnswers m_answers;
    FixtureDocuments m_fixture;
    QStringList m_values;
};

VESTRANO_TEST_MAIN(tst_LongestValues)
#include "tst_longestvalues.moc"
