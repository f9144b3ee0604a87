/*
 * Tests the used-limits document from three sides: its place among the templates, the markup it
 * prepares, and the PDF it is exported to. Before a test, init() renews the database, empties the
 * limits and stores one waste record of 12.5, so a test adds just the limits it needs and derives
 * its figures from that mass. markup() reads the table back into cells and compares them with rows
 * built by row(), while printed() goes through the documents page and checks the text of the
 * exported file. The number of decimals comes from the user's settings, so setPrecision() has to
 * run before a document is prepared.
 */
#include "documents/Documents.h"
#include "register/Limit.h"

#include "ListedPages.h"
#include "Session.h"
#include "UserSettings.h"

#include "CellForms.h"
#include "MessageAnswers.h"
#include "ModuleDatabase.h"
#include "TestMain.h"
#include "ToolOutput.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// The head row as read back: each caption on the shade, of its column's width.
const QStringList Header = {
        QStringLiteral("head"),
        QStringLiteral("Nazwa|shade 58%"),
        QStringLiteral("Kod odpadu|shade 9%"),
        QStringLiteral("Kwota limitu [Mg]|shade 11%"),
        QString::fromUtf8("Masa odpadów zewidencjonowanych w ramach limitu [Mg]|shade 11%"),
        QStringLiteral("Wykorzystanie limitu [%]|shade 11%"),
};

// One data row of the table as read back: the name and the codes plain
// cells, the masses and the usage in per cent to the right.
QStringList row(const QString &name, const QString &code, const QString &limit, const QString &mass,
                const QString &usage)
{
    // The list is sized first and filled by column enumerator, so a reordering of the columns in
    // Limit carries over here, while Header has to be reordered by hand.
    QStringList cells(Limit::ColumnCount);
    cells[Limit::Name] = name;
    cells[Limit::Codes] = code;
    cells[Limit::Amount] = limit + QStringLiteral("|right");
    cells[Limit::Recorded] = mass + QStringLiteral("|right");
    cells[Limit::Usage] = usage + QStringLiteral("%|right");
    return cells;
}

// The setting is written before the session is initialised again, so init() runs with the new
// precision already stored.
void setPrecision(int precision)
{
    UserSettings(QStringLiteral("user_1")).setPrecision(precision);
    Session::instance().init();
}

} // namespace

// Qt Test runs init() and cleanup() around each data row as well as each plain test, so every row
// of markup() can insert a limit with id 1 without a clash.
class tst_LimitDocument : public QObject
{
    Q_OBJECT

private slots:
    // The user has to be set before the first init(), because setPrecision() writes the settings
    // of this same user_1.
    void initTestCase()
    {
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        // Emptying both tables leaves 12.5 on waste 9100 as the one recorded mass. Wastes 9101 and
        // 9102 have no records, which lets printed() link them to a limit without changing its
        // sum.
        QVERIFY(ModuleDatabase::run({
                "DELETE FROM industrial_wastes",
                "DELETE FROM limits",
                "INSERT INTO wastes(id, code, name) VALUES(9100, '990100', 'A'), (9101, '990101', 'B'), "
                "(9102, '990102', 'C')",
                "INSERT INTO industrial_wastes(id, waste_id, originWeight, originDate) VALUES"
                "(1, 9100, 12.5, '2024-01-10')",
        }));
        // Puts the decimals back to three whatever the preceding row chose; printed() relies on
        // texts such as 10,000.
        setPrecision(3);
    }

    void cleanup()
    {
        m_database.reset();
    }

    void inItsGroup()
    {
        Documents page;
        const QHash<QString, QList<Document *>> groups = page.templates();
        QStringList names;
        for (Document *document : groups.value(QStringLiteral("8. Statystyki - Pozostałe")))
            names.append(document->name());
        QVERIFY2(names.contains(QStringLiteral("Wykorzystane limity")), qPrintable(names.join(", ")));
        // The documents returned by templates() are deleted here by the caller, so their names
        // have to be collected before this loop.
        for (const QList<Document *> &documents : groups)
            qDeleteAll(documents);
        Limit limit;
        QVERIFY(!limit.formGroups());
        QCOMPARE(limit.orientation(), 0);
    }

    // The recorded 12.5 against an amount of 10 gives 12.5 / 10 * 100 = 125 per cent. An amount of
    // 0 can't be divided by, and the expected usage is then 0.
    void markup_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("precision 3") << 3 << "10" << row("Limit", "wszystkie", "10,000", "12,500", "125,000");
        QTest::newRow("precision 1") << 1 << "10" << row("Limit", "wszystkie", "10,0", "12,5", "125,0");
        QTest::newRow("amount 0") << 3 << "0" << row("Limit", "wszystkie", "0,000", "12,500", "0,000");
    }

    void markup()
    {
        QFETCH(int, precision);
        QFETCH(QString, weight);
        QFETCH(QStringList, cells);
        setPrecision(precision);
        // The weight is joined in unquoted, so SQL reads it as a number. The limit gets no linked
        // wastes, which is why its codes read "wszystkie" and the record of 9100 counts towards
        // it.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO limits(id, name, weight) VALUES(1, 'Limit', " + weight + ")" }));
        MessageAnswers answers;
        const Document::PageList pages = Limit().prepare({});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString markup = pages.first().second;
        // The title, then the table; the page is typed content.
        const qsizetype title = markup.indexOf(QStringLiteral(">WYKORZYSTANE LIMITY</p>"));
        // Matching from ">" to "</p>" makes the title the end of its paragraph. If there were no
        // table, indexOf() would give -1 and the comparison would fail too.
        QVERIFY2(title > 0 && title < markup.indexOf(QStringLiteral("<table")), qPrintable(markup));
        QVERIFY(Limit().entries({}).isTyped(0));
        QVERIFY(markup.endsWith(QStringLiteral("</table>")));
        const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
        QCOMPARE(tables.size(), 1);
        QCOMPARE(CellForms::rows(tables.first(), CellForms::HeadRows),
                 QList<QStringList>({Header, cells}));
        // Preparing marks an exceeded limit without a notice.
        QVERIFY(answers.asked().isEmpty());
        // With the amount 10, the 12.5 recorded exceed it and message turns 1. The amount 0 leaves
        // it at 0, in line with its usage of 0 per cent.
        QCOMPARE(ModuleDatabase::scalar("SELECT message FROM limits").toInt(), weight == "0" ? 0 : 1);
    }

    void noLimits()
    {
        QVERIFY(Limit().prepare({}).isEmpty());
        MessageAnswers answers;
        Documents page;
        page.show();
        auto *tree = page.findChild<QTreeView *>();
        // The search has to be recursive because the documents are children of their group rows.
        // It stops at the first hit, so a size of 1 proves that the document is there, not that it
        // is unique.
        const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole,
                                                           QStringLiteral("Wykorzystane limity"), 1,
                                                           Qt::MatchRecursive | Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().parent().data().toString(), QStringLiteral("8. Statystyki - Pozostałe"));
        tree->setCurrentIndex(found.first());
        page.findChild<QPushButton *>(QStringLiteral("next"))->click();
        QCOMPARE(answers.texts(), QStringList{ "Brak dokumentów spełniających kryteria filtrowania." });
    }

    void printed()
    {
        // Limit 1 covers the three wastes, limit 2 has no links and so covers all of them. The "<"
        // and "&" in the second name have to come out of the markup as plain text.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO limits(id, name, weight) VALUES(1, 'Zbiorczy', 100), (2, 'A<B & C', 10)",
                "INSERT INTO limit_wastes(limit_id, waste_id) VALUES(1, 9100), (1, 9101), (1, 9102)",
        }));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Documents page;
        MessageAnswers answers;
        page.showDocument(new Limit, {});
        // Both limits are rows of one table, so a single page is listed for the two of them.
        QCOMPARE(ListedPages(&page).count(), 1);
        ListedPages(&page).setCurrentRow(0);
        const QString file = folder.filePath(QStringLiteral("limity.pdf"));
        QVERIFY(page.exportTo(file, QString()));
        QVERIFY(answers.asked().isEmpty());
        // Against 100 the 12.5 make 12.5 per cent, against 10 they make 125. The limit inserted
        // second is expected first.
        const QString text = ToolOutput::pdfText(file);
        // The cells of a row stand centred on its height: the codes around the name.
        QVERIFY2(ToolOutput::inOrder(text, { "WYKORZYSTANE LIMITY", "Kod", "Kwota limitu", "Wykorzysta-",
                                             "Nazwa", "A<B & C", "wszystkie", "10,000", "12,500", "125,000%",
                                             "990100", "Zbiorczy", "990101", "100,000", "12,500", "12,500%",
                                             "990102" }),
                 qPrintable(text));
        // The three codes stand on three lines of their own.
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The three codes share the prefix 9901, so a line holding two of them would count it
        // twice.
        for (const char *code : { "990100", "990101", "990102" }) {
            const auto line = std::find_if(lines.cbegin(), lines.cend(), [code](const QString &line) {
                return line.contains(QLatin1String(code));
            });
            QVERIFY(line != lines.cend());
            QCOMPARE(line->count(QStringLiteral("9901")), 1);
        }
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
VESTRANO_TEST_MAIN(tst_LimitDocument)
#include "tst_limitdocument.moc"
