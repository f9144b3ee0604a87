/*
 * Checks the waste price browser: when it fills, which year it opens on, what rates and danger
 * flags it shows, and how search and year work together. Most cases first write their own rates by
 * SQL, then build a Browser, which runs the event loop until the tree is loaded and only then
 * looks up its parts. That order is needed, because the years and rates are read while loading.
 * Expected trees are given as flat lists of codes, in which a hit stands below the groups that
 * lead to it.
 */
#include "catalogues/WastePrices.h"

#include "Clock.h"
#include "Decimal.h"
#include "EditorActions.h"
#include "FixedToday.h"
#include "Filter.h"
#include "TemplateCopy.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QTreeWidget>

using namespace EditorActions;

namespace {

// The values are used as column numbers of the tree, so their order has to follow the tree's
// columns.
enum Column { CodeColumn, NameColumn, RateColumn, DangerousColumn, IndexColumn };

// Collects the debug lines of failed statements while it lives.
class FailedStatements
{
public:
    // Starts from an empty list and keeps the handler it replaces, which the destructor puts back.
    // Two of these alive at once would share and clear the same lines.
    FailedStatements() { s_lines.clear(); m_previous = qInstallMessageHandler(handler); }
    ~FailedStatements() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handler(QtMsgType, const QMessageLogContext &context, const QString &text)
    {
        // Only this logging category is collected; messages of others are dropped while the
        // collector lives, not passed on to the earlier handler.
        if (qstrcmp(context.category, "vestrano.helper") == 0)
            s_lines.append(text);
    }
    // Qt takes a plain function as message handler, with no object to go with it, so the lines
    // have to be static.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// A loaded browser with its parts.
struct Browser
{
    Browser()
    {
        // The tree is empty until the event loop has run, so without this a case would read a
        // browser that is not loaded.
        settle();
        tree = prices.findChild<QTreeWidget *>(QStringLiteral("wastes"));
        filter = prices.findChild<Filter *>(QStringLiteral("filter"));
        years = prices.findChild<QComboBox *>(QStringLiteral("years"));
    }
    QStringList yearTexts() const
    {
        QStringList texts;
        for (int i = 0; i < years->count(); ++i)
            texts.append(years->itemText(i));
        return texts;
    }
    QTreeWidgetItem *item(const QString &code) const { return treeItem(tree, CodeColumn, code); }

    // Owns the widgets that the three pointers below refer to; they are valid only as long as this
    // member.
    WastePrices prices;
    QTreeWidget *tree = nullptr;
    Filter *filter = nullptr;
    QComboBox *years = nullptr;
};

QString rateFor(const char *code, int year, double price)
{
    // The waste's id is found through its code. A code that is not in the table inserts nothing
    // and raises no error, so a misspelt one shows only as a missing rate. arg() writes the price
    // with a decimal point in every locale, as SQL needs it.
    return QStringLiteral("INSERT INTO waste_prices (waste_id, year, price) "
                          "SELECT id, %2, %3 FROM wastes WHERE code='%1'")
            .arg(QLatin1String(code))
            .arg(year)
            .arg(price);
}

} // namespace

class tst_WastePrices : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }
    void cleanup() { m_database.reset(); }

    void fillsOnTheFirstTurnOfTheEventLoop()
    {
        WastePrices prices;
        auto *tree = prices.findChild<QTreeWidget *>(QStringLiteral("wastes"));
        // The constructor must leave the tree empty; only settle() below lets it fill.
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(prices.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(tree->headerItem()->text(RateColumn), QStringLiteral("Stawka"));
        QVERIFY(tree->isColumnHidden(IndexColumn));
        settle();

        // The twenty chapters with every row below them, all expanded.
        QCOMPARE(tree->topLevelItemCount(), 20);
        // Rows of every level are counted against the table, so a waste that found no place in the
        // tree would be noticed.
        QCOMPARE(treeTexts(tree, CodeColumn).size(),
                 ModuleDatabase::column(QStringLiteral("SELECT COUNT(*) FROM wastes")).value(0).toInt());
        QCOMPARE(tree->topLevelItem(0)->text(CodeColumn), QStringLiteral("01"));
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(CodeColumn), QStringLiteral("0101"));
        QVERIFY(tree->topLevelItem(0)->child(0)->isExpanded());
        // The newest year of the rates up to this one is chosen.
        auto *years = prices.findChild<QComboBox *>(QStringLiteral("years"));
        QCOMPARE(years->currentText(),
                 ModuleDatabase::column(QStringLiteral("SELECT MAX(year) FROM waste_prices WHERE year <= %1")
                                                .arg(Clock::today().year()))
                         .value(0).toString());
    }

    // The catalogue opens on this year's rates, or on the latest year before
    // it that it has; rates of later years only when it has no other.
    void opensOnThisYearOrTheLatestBefore_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("this year among later ones") << QList<int>{ 2019, 2026, 2027 } << QStringLiteral("2026");
        QTest::newRow("the latest before this year") << QList<int>{ 2018, 2019, 2027 } << QStringLiteral("2019");
        QTest::newRow("this year the latest") << QList<int>{ 2003, 2026 } << QStringLiteral("2026");
        // With later years only, the one nearest to today is expected: 2027 and not 2028, though
        // 2028 is stored first.
        QTest::newRow("later years only") << QList<int>{ 2028, 2027 } << QStringLiteral("2027");
    }

    void opensOnThisYearOrTheLatestBefore()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QString, shown);
        QStringList fixture{ QStringLiteral("DELETE FROM waste_prices") };
        // The price is derived from the year, 2019 giving 20.19, so the rate in the tree tells
        // which year it was read for.
        for (int year : stored)
            fixture.append(rateFor("010101", year, year / 100.0));
        QVERIFY(TestDatabase::run(fixture));
        // The day has to be fixed before the browser is built, since the year is chosen while it
        // loads.
        const FixedToday today(QDate(2026, 5, 25));
        Browser browser;
        QCOMPARE(browser.years->currentText(), shown);
        QCOMPARE(browser.item("010101")->text(RateColumn), Decimal::fromDouble(shown.toInt() / 100.0).text(2));
    }

    void rates_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QStringList>("years");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("rates");

        const QStringList codes{"01", "0101", "010101", "010102", "010180", "010304"};
        QTest::newRow("rates of the newest year")
                << QStringList{"DELETE FROM waste_prices", rateFor("010101", 2021, 12.5),
                               rateFor("010102", 2021, 7), rateFor("010304", 2021, 1234.5),
                               rateFor("010180", 2019, 3), rateFor("010101", 2020, 1)}
                << QStringList{"2021", "2020", "2019"} << codes
                // No rate in 2021 for 010180: 0,00. No thousands separator.
                << QStringList{"", "", "12,50", "7,00", "0,00", "1234,50"};
        QTest::newRow("no rates at all")
                << QStringList{"DELETE FROM waste_prices"} << QStringList() << codes
                << QStringList{"", "", "0,00", "0,00", "0,00", "0,00"};
        // A year whose only rate is NULL is still offered in the list of years, and the rate reads
        // as 0,00, like a missing one.
        QTest::newRow("a rate stored as NULL")
                << QStringList{"DELETE FROM waste_prices",
                               "INSERT INTO waste_prices (waste_id, year, price) "
                               "SELECT id, 2004, NULL FROM wastes WHERE code='010101'"}
                << QStringList{"2004"} << codes
                << QStringList{"", "", "0,00", "0,00", "0,00", "0,00"};
    }

    void rates()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, years);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, rates);
        QVERIFY(TestDatabase::run(fixture));

        Browser browser;
        QCOMPARE(browser.yearTexts(), years);
        for (int i = 0; i < codes.size(); ++i) {
            QTreeWidgetItem *item = browser.item(codes.at(i));
            // Stops with the code's name before the item is used, as a missing row would give a
            // null pointer.
            QVERIFY2(item, qPrintable(codes.at(i)));
            QCOMPARE(item->text(RateColumn), rates.at(i));
            // Six characters mark a waste code; chapters have two and subchapters four, and their
            // rate is expected to be empty.
            const bool code = codes.at(i).size() == 6;
            // Groups show neither the danger flag nor the index.
            QCOMPARE(item->text(DangerousColumn).isEmpty(), !code);
            QCOMPARE(item->text(IndexColumn).isEmpty(), !code);
            if (code)
                QCOMPARE(item->textAlignment(RateColumn), int(Qt::AlignRight | Qt::AlignVCenter));
        }
        QCOMPARE(browser.item("010101")->text(DangerousColumn), QStringLiteral("nie"));
    }

    void dangerAndOwnCodes()
    {
        QVERIFY(TestDatabase::run(
                {"INSERT INTO wastes (code, name, dangerous) VALUES ('ex200399', 'Papa', 1)"}));
        Browser browser;
        QCOMPARE(browser.item("010304")->text(DangerousColumn), QStringLiteral("tak"));
        // An own code has no parent and more than six characters: a group at the top.
        QTreeWidgetItem *own = browser.item("ex200399");
        QVERIFY(own);
        QVERIFY(!own->parent());
        // The twenty chapters and the own code make 21.
        QCOMPARE(browser.tree->topLevelItemCount(), 21);
        QVERIFY(own->text(RateColumn).isEmpty());
        QVERIFY(own->text(DangerousColumn).isEmpty());
    }

    void search_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("codes");

        QTest::newRow("begins with a subchapter's code")
                << "Początek" << "" << "0101"
                << QStringList{"01", "0101", "010101", "010102", "010180"};
        // Filled in with the stored name of subchapter 0101.
        QTest::newRow("a group's whole name") << "Dokładny" << "" << "@0101" << QStringList{"01", "0101"};
        // A hit brings its groups along: 010101 is the only match, and 01 and 0101 are there to
        // lead to it.
        QTest::newRow("exact code") << "Dokładny" << "code" << "010101"
                                    << QStringList{"01", "0101", "010101"};
        // The blanks are not taken out of the search text, so an exact search finds nothing.
        QTest::newRow("exact code with blanks") << "Dokładny" << "code" << "01 01 01" << QStringList();
        QTest::newRow("an apostrophe") << "Zawiera" << "" << "d'Arc" << QStringList();
        QTest::newRow("a code in the name column") << "Początek" << "name" << "0101" << QStringList();
    }

    void search()
    {
        QFETCH(QString, type);
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QStringList, codes);
        // "@" marks a code whose stored name is to be searched for: "@0101" becomes the name of
        // 0101. It is resolved here because Qt Test calls the data function before init(), when
        // there is no database to read.
        if (text.startsWith(QLatin1Char('@'))) {
            text = ModuleDatabase::column(QStringLiteral("SELECT name FROM wastes WHERE code='%1'")
                                                  .arg(text.mid(1)))
                           .value(0).toString();
            QVERIFY(!text.isEmpty());
        }

        Browser browser;
        // Built after the browser, so that only statements run by the search are collected and not
        // those of loading.
        FailedStatements failed;
        QVERIFY(chooseMenuEntry(browser.filter->menu(), type));
        // An empty column leaves the filter on the column choice it opens with.
        if (!column.isEmpty())
            QVERIFY(chooseMenuEntry(browser.filter->menu(), column));
        browser.filter->setText(text);
        QCOMPARE(treeTexts(browser.tree, CodeColumn), codes);
        // An empty tree alone cannot tell "nothing found" from a statement that failed, for
        // instance on the apostrophe in d'Arc; the collected lines can.
        QVERIFY2(failed.lines().isEmpty(), qPrintable(failed.lines().join('\n')));
        if (!codes.isEmpty())
            QVERIFY(browser.tree->topLevelItem(0)->isExpanded());

        browser.filter->clear();
        // Clearing the text has to bring back the whole catalogue, not just the last hits.
        QCOMPARE(browser.tree->topLevelItemCount(), 20);
    }

    void anotherYearKeepsTheSearch()
    {
        QVERIFY(TestDatabase::run({"DELETE FROM waste_prices", rateFor("010101", 2021, 12.5),
                                   rateFor("010101", 2020, 11)}));
        Browser browser;
        browser.filter->setText(QStringLiteral("010101"));
        QCOMPARE(treeTexts(browser.tree, CodeColumn), (QStringList{"01", "0101", "010101"}));
        QCOMPARE(browser.item("010101")->text(RateColumn), QStringLiteral("12,50"));
        // Taken before the year changes, as the measure for the width after the reload.
        const int width = browser.tree->columnWidth(CodeColumn);

        // The years run from the newest down, so index 1 is 2020 and the rate goes from 12,50 to
        // 11,00 while the search text stays.
        browser.years->setCurrentIndex(1);
        QCOMPARE(treeTexts(browser.tree, CodeColumn), (QStringList{"01", "0101", "010101"}));
        QCOMPARE(browser.item("010101")->text(RateColumn), QStringLiteral("11,00"));
        // Widths are fitted once, at the first load.
        QCOMPARE(browser.tree->columnWidth(CodeColumn), width);
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_WastePrices)
#include "tst_wasteprices.moc"
