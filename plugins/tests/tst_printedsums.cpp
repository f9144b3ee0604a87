#include "AllDocuments.h"
#include "ExactFigure.h"
#include "FixtureDocuments.h"
#include "FullFixture.h"
#include "ModuleDatabase.h"
#include "PrintedTables.h"
#include "StoredFigures.h"

#include "FixedToday.h"
#include "MarkupCells.h"
#include "MessageAnswers.h"

#include "Session.h"
#include "UserSettings.h"

#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// The seed of the stored figures.
constexpr quint32 Seed = 123;
// The decimals a user prints masses and quantities with unless set otherwise.
constexpr int UsersDecimals = 3;
// Decimals enough to print every figure of the fixture whole: a mass of four
// decimals in kilograms is one of seven in megagrams.
constexpr int WholeDecimals = 9;

// A number of a printed text, whole or with a decimal comma, not part of a longer one.
const QRegularExpression Number(QStringLiteral("(?<![\\w,.])-?\\d+(,\\d+)?(?![\\w,])"),
                                QRegularExpression::UseUnicodePropertiesOption);

// The text split into its numbers and the texts between them: text, number,
// text, …, text.
QStringList pieces(const QString &text)
{
    QStringList split;
    qsizetype from = 0;
    for (auto match = Number.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch number = match.next();
        split.append(text.mid(from, number.capturedStart() - from));
        split.append(number.captured());
        from = number.capturedEnd();
    }
    split.append(text.mid(from));
    return split;
}

// The markup without its tables: what a page prints around them.
QString outsideTables(const QString &markup)
{
    QString outside;
    int depth = 0;
    qsizetype from = 0;
    static const QRegularExpression Tag(QStringLiteral("<(/?)table\\b[^>]*>"));
    for (auto match = Tag.globalMatch(markup); match.hasNext();) {
        const QRegularExpressionMatch tag = match.next();
        if (depth == 0)
            outside += markup.mid(from, tag.capturedStart() - from);
        depth = qMax(0, depth + (tag.captured(1).isEmpty() ? 1 : -1));
        from = tag.capturedEnd();
    }
    if (depth == 0)
        outside += markup.mid(from);
    return outside;
}

// What one document's pages printed and how they compared.
struct Findings : PrintedTables::Findings
{
    // Numbers compared, those the users' decimals rounded, and those of
    // them made of printed figures.
    int numbers = 0;
    int rounded = 0;
    int derivedRounded = 0;
};

// The text of a row that names it: its first cells that are no figure.
QString rowName(const PrintedTables::Row &row)
{
    QStringList names;
    for (const PrintedTables::Cell &cell : row.cells) {
        ExactFigure figure;
        if (cell.text.isEmpty() || PrintedTables::figureOf(cell.text, figure))
            continue;
        names.append(cell.text.left(40).simplified());
        if (names.size() == 2)
            break;
    }
    return names.join(QStringLiteral(" | "));
}

// Each number of the text printed with the user's decimals against the same
// number printed whole: the whole figure rounded once, half away from zero,
// to the decimals printed, unless the figure is one the checks found made of
// figures the page prints (derived). Where names the text for a message.
void compareTexts(const QString &users, const QString &whole, bool derived, const QString &where,
                  Findings &found)
{
    if (users == whole) {
        found.numbers += int(pieces(users).size() / 2);
        return;
    }
    const QStringList printed = pieces(users);
    const QStringList exact = pieces(whole);
    if (printed.size() != exact.size()) {
        found.fault(QStringLiteral("%1: \"%2\" where nine decimals print \"%3\"").arg(where, users, whole));
        return;
    }
    for (qsizetype i = 0; i < printed.size(); ++i) {
        if (i % 2 == 0) {
            if (printed.at(i) != exact.at(i))
                found.fault(QStringLiteral("%1: \"%2\" where nine decimals print \"%3\"").arg(where, users, whole));
            continue;
        }
        ++found.numbers;
        if (printed.at(i) == exact.at(i))
            continue;
        ++found.rounded;
        ExactFigure figure;
        const int decimals = ExactFigure::decimalsOf(printed.at(i));
        if (!ExactFigure::read(exact.at(i), figure)) {
            found.fault(QStringLiteral("%1: %2 of no exact figure (%3)").arg(where, printed.at(i), exact.at(i)));
            continue;
        }
        const QString once = figure.printed(decimals);
        if (printed.at(i) == once)
            continue;
        if (derived) {
            ++found.derivedRounded;
            continue;
        }
        found.fault(QStringLiteral("%1: %2 where the figure %3 rounded once prints %4")
                            .arg(where, printed.at(i), figure.text(), once));
    }
}

// Every figure of the page printed with the user's decimals against the
// page printed with nine: cell by cell in its tables, then around them.
void compareFigures(const QString &users, const QString &whole, int page, const QSet<PrintedTables::Place> &derived,
                    Findings &found)
{
    const QList<MarkupCells::Table> tables = MarkupCells::tables(users);
    const QList<MarkupCells::Table> wholeTables = MarkupCells::tables(whole);
    if (tables.size() != wholeTables.size()) {
        found.fault(QStringLiteral("page %1: %2 tables where nine decimals print %3")
                            .arg(page)
                            .arg(tables.size())
                            .arg(wholeTables.size()));
        return;
    }
    for (int table = 0; table < tables.size(); ++table) {
        const PrintedTables::Grid rows = PrintedTables::grid(tables.at(table));
        const PrintedTables::Grid wholeRows = PrintedTables::grid(wholeTables.at(table));
        if (rows.size() != wholeRows.size()) {
            found.fault(QStringLiteral("page %1, table %2: %3 rows where nine decimals print %4")
                                .arg(page)
                                .arg(table + 1)
                                .arg(rows.size())
                                .arg(wholeRows.size()));
            continue;
        }
        for (int row = 0; row < rows.size(); ++row) {
            const QList<PrintedTables::Cell> &cells = rows.at(row).cells;
            const QList<PrintedTables::Cell> &wholeCells = wholeRows.at(row).cells;
            if (cells.size() != wholeCells.size()) {
                found.fault(QStringLiteral("page %1, table %2, row %3: other cells where nine decimals print")
                                    .arg(page)
                                    .arg(table + 1)
                                    .arg(row + 1));
                continue;
            }
            for (qsizetype cell = 0; cell < cells.size(); ++cell) {
                const int column = cells.at(cell).column;
                const QString where = QStringLiteral("page %1, \"%2\", %3").arg(page).arg(
                        rowName(rows.at(row)), PrintedTables::captionOf(rows, column).left(60).simplified());
                compareTexts(cells.at(cell).text, wholeCells.at(cell).text,
                             derived.contains({table, row, column}), where, found);
            }
        }
    }
    compareTexts(AllDocuments::printedText(outsideTables(users)), AllDocuments::printedText(outsideTables(whole)),
                 false, QStringLiteral("page %1, outside the tables").arg(page), found);
}

// Invoice items of amounts an invoice reckons exactly (the figures written
// over every real are past them): item k of k,2345 at k,0055 zł, a price of
// a half grosz, k,0061 zł for every third.
bool invoiceItems()
{
    QStringList statements;
    for (const QVariant &id : ModuleDatabase::column(QStringLiteral("SELECT id FROM invoice_products"))) {
        const int k = id.toInt();
        statements.append(QStringLiteral("UPDATE invoice_products SET count=%1.2345, price=%1.%2 WHERE id=%1")
                                  .arg(k)
                                  .arg(k % 3 == 0 ? QStringLiteral("0061") : QStringLiteral("0055")));
    }
    return !statements.isEmpty() && ModuleDatabase::run(statements);
}

// Documents and masses printed with the decimals given, as the user sets them.
void printWith(int decimals)
{
    UserSettings(Session::instance().user()).setPrecision(decimals);
    Session::instance().init();
}

} // namespace

// Every document of every module on the full fixture with every real typed
// with four decimals, half of them ties at three (StoredFigures), printed
// with the user's default three decimals beside the same pages printed with
// nine, where no figure of the fixture is rounded: every figure the page
// prints is its exact figure rounded once, half away from zero, unless it is
// made of figures the page prints and follows from them as they print (a
// total of the rows above it, a storage balance's stocks, a level and a
// surplus of the product fee report: PrintedTables); every landfill fee
// and every invoice item's net is the product of its printed factors. A sum
// of stored values the page does not print is so their exact sum rounded
// once, not the sum of the values each rounded to three decimals.
class tst_PrintedSums : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER), [this]() {
            // Disposals and storage of the register on a landfill, of
            // entries that are no templates, and a rate of the fixture's
            // year for every waste of the register, so that the landfill
            // fee list prints its fees.
            return ModuleDatabase::run({QStringLiteral("UPDATE industrial_waste_managements SET "
                                                       "neutralizationMethod_id=(SELECT min(id) FROM "
                                                       "neutralization_methods WHERE dump=1) WHERE "
                                                       "industrialWasteManagementType_id IN (3, 7)"),
                                        QStringLiteral("UPDATE industrial_wastes SET template=0 WHERE id IN (SELECT "
                                                       "industrialWaste_id FROM industrial_waste_managements WHERE "
                                                       "industrialWasteManagementType_id IN (3, 7))"),
                                        QStringLiteral("INSERT INTO waste_prices (waste_id, year, price) SELECT "
                                                       "DISTINCT waste_id, %1, 1 FROM industrial_wastes WHERE waste_id "
                                                       "IS NOT NULL")
                                                .arg(FullFixture::Year)})
                    && m_figures.write(Seed, StoredFigures::Typed::FourDecimals) && invoiceItems();
        }));
        const StoredFigures::Counts counts = m_figures.counts();
        qInfo().noquote() << QStringLiteral("%1 stored figures of four decimals: %2 ties at three whose real lies "
                                            "under the decimal, %3 over it")
                                     .arg(counts.figures)
                                     .arg(counts.tiesUnder)
                                     .arg(counts.tiesOver);
        QVERIFY(3 * (counts.tiesUnder + counts.tiesOver) >= counts.figures);
        QCOMPARE(Session::instance().precision(), UsersDecimals);
    }

    void cleanupTestCase()
    {
        printWith(UsersDecimals);
        m_fixture.close();
        qInfo().noquote() << QStringLiteral("%1 documents: %2 printed numbers compared with the pages of nine "
                                            "decimals, %3 of them rounded, %4 of those made of printed figures; %5")
                                     .arg(m_documents)
                                     .arg(m_numbers)
                                     .arg(m_rounded)
                                     .arg(m_derivedRounded)
                                     .arg(m_counts.text());
    }

    void everyFigureRoundedOnce_data()
    {
        m_fixture.documents().addEntryRows();
    }

    void everyFigureRoundedOnce()
    {
        QFETCH(int, index);
        const AllDocuments::Entry entry = m_fixture.documents().entries().at(index);
        const FixedToday today(FixtureDocuments::today());
        printWith(WholeDecimals);
        const Document::PageList whole = AllDocuments::fixtureYearPages(entry);
        printWith(UsersDecimals);
        const Document::PageList pages = AllDocuments::fixtureYearPages(entry);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        QCOMPARE(pages.size(), whole.size());
        // The pages' markup where asked for, NNN-P.xml for page P of document NNN.
        const QString markupFolder = qEnvironmentVariable("VESTRANO_MARKUP_FOLDER");
        Findings found;
        for (int page = 0; page < pages.size(); ++page) {
            const QString &markup = pages.at(page).second;
            if (!markupFolder.isEmpty()) {
                QFile file(QDir(markupFolder).filePath(
                        QStringLiteral("%1-%2.xml").arg(index, 3, 10, QLatin1Char('0')).arg(page)));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(markup.toUtf8());
            }
            PrintedTables::checkAll(markup, page + 1, found);
            compareFigures(markup, whole.at(page).second, page + 1, found.derived.value(page + 1), found);
        }
        m_documents += found.rounded > 0 ? 1 : 0;
        m_numbers += found.numbers;
        m_rounded += found.rounded;
        m_derivedRounded += found.derivedRounded;
        m_counts += found;
        QVERIFY2(found.faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 – %2: %3 figures, the first: %4")
                                    .arg(entry.module, entry.title)
                                    .arg(found.faultCount)
                                    .arg(found.faults.join(QStringLiteral("; ")))));
    }

private:
    // What the documents printed: those that rounded a figure, the numbers
    // compared, those rounded and those of them made of printed figures.
    int m_documents = 0;
    int m_numbers = 0;
    int m_rounded = 0;
    int m_derivedRounded = 0;
    PrintedTables::Counts m_counts;
    MessageAnswers m_answers;
    StoredFigures m_figures;
    FixtureDocuments m_fixture;
};

VESTRANO_TEST_MAIN(tst_PrintedSums)
#include "tst_printedsums.moc"
