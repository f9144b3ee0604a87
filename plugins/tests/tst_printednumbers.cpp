#include "AllDocuments.h"
#include "ExactFigure.h"
#include "FixtureDocuments.h"
#include "StoredFigures.h"

#include "FixedToday.h"

#include "MarkupCells.h"
#include "MessageAnswers.h"

#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

// The seed of the stored figures; others found nothing more.
constexpr quint32 Seed = 113;

// A number a page prints with a decimal comma, not a part of a longer one.
const QRegularExpression PrintedNumber(QStringLiteral("(?<![\\w,.])-?\\d+,\\d+(?![\\w,])"),
                                       QRegularExpression::UseUnicodePropertiesOption);
// A cell that holds one number and nothing else.
const QRegularExpression NumberCell(QStringLiteral("^-?\\d+(,\\d+)?$"));
// The label of a total row.
const QRegularExpression TotalLabel(QStringLiteral("^(razem|suma|ogółem|łącznie):?$"),
                                    QRegularExpression::CaseInsensitiveOption);

// A cell of a table laid out on its grid: the columns it takes.
struct GridCell
{
    int column = 0;
    int span = 1;
    // The rows it runs down, counted from its own.
    int rows = 1;
    QString text;
};

struct GridRow
{
    bool head = false;
    QList<GridCell> cells;
};

// The rows of a table with each cell at its column, the columns that cells
// of rows above run down into left to them.
QList<GridRow> grid(const MarkupCells::Table &table)
{
    QList<GridRow> rows;
    // Per column, how many rows further down a cell above still takes it.
    QList<int> taken;
    for (const MarkupCells::Row &row : table) {
        GridRow laid;
        laid.head = row.head;
        int column = 0;
        for (const MarkupCells::Cell &cell : row.cells) {
            while (column < taken.size() && taken.at(column) > 0)
                ++column;
            laid.cells.append({column, cell.colSpan, cell.rowSpan, cell.text.trimmed()});
            for (int i = column; i < column + cell.colSpan; ++i) {
                if (i >= taken.size())
                    taken.resize(i + 1);
                taken[i] = cell.rowSpan;
            }
            column += cell.colSpan;
        }
        for (int &left : taken)
            left = qMax(0, left - 1);
        rows.append(laid);
    }
    return rows;
}

// The text of the cell that starts at the column of a row, or null for none.
QString at(const GridRow &row, int column)
{
    for (const GridCell &cell : row.cells) {
        if (cell.column == column)
            return cell.text;
    }
    return QString();
}

// A printed number of a cell: an empty cell counts as 0; false for a cell
// of anything else.
bool figureOf(const QString &text, ExactFigure &figure)
{
    if (text.isEmpty()) {
        figure = ExactFigure();
        return true;
    }
    return NumberCell.match(text).hasMatch() && ExactFigure::read(text, figure);
}

// What the checks of one document found and counted.
struct Findings
{
    QStringList faults;
    int numbers = 0;
    // Total rows, storage balance rows and figures of the product fee report recomputed.
    int rows = 0;
    int balances = 0;
    int fees = 0;

    void fault(const QString &text)
    {
        if (faults.size() < 6)
            faults.append(text);
    }
};

// Every number the page prints that lies within a unit of its last decimal
// of a stored figure prints that figure's decimal rounded half away from zero.
void checkStoredFigures(const StoredFigures &stored, const QString &printedText, int page, Findings &found)
{
    for (auto match = PrintedNumber.globalMatch(printedText); match.hasNext();) {
        const QString printed = match.next().captured();
        ExactFigure figure;
        const int decimals = ExactFigure::decimalsOf(printed);
        if (!ExactFigure::read(printed, figure))
            continue;
        const QList<StoredFigures::Source> near = stored.near(figure, decimals);
        if (near.isEmpty())
            continue;
        ++found.numbers;
        bool matched = false;
        for (const StoredFigures::Source &source : near)
            matched = matched || source.printed(decimals).contains(printed);
        if (!matched)
            found.fault(QStringLiteral("page %1: printed %2 where the stored %3 prints %4")
                                .arg(page)
                                .arg(printed, near.first().text,
                                     near.first().printed(decimals).join(QStringLiteral(" or "))));
    }
}

// The rows of the table whose figures a total row adds: those since the
// previous total row, all rows of the body, or those beside a cell that
// runs down to it (a group's label).
QList<QList<int>> addedRows(const QList<GridRow> &rows, int total, const QList<int> &totals)
{
    QList<QList<int>> groups;
    QList<int> sincePrevious;
    QList<int> body;
    for (int row = 0; row < total; ++row) {
        if (rows.at(row).head)
            continue;
        if (totals.contains(row)) {
            sincePrevious.clear();
            continue;
        }
        sincePrevious.append(row);
        body.append(row);
    }
    groups << sincePrevious << body;
    for (int row = 0; row < total; ++row) {
        for (const GridCell &cell : rows.at(row).cells) {
            if (cell.rows > 1 && row + cell.rows - 1 == total) {
                QList<int> group;
                for (int member = row; member < total; ++member)
                    group.append(member);
                groups << group;
            }
        }
    }
    return groups;
}

// Every figure of a total row ("Razem", "SUMA", …) is the sum of the
// printed figures in its column of the rows it adds.
void checkTotals(const QString &markup, int page, Findings &found)
{
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        const QList<GridRow> rows = grid(table);
        QList<int> totals;
        for (int row = 0; row < rows.size(); ++row) {
            const GridRow &laid = rows.at(row);
            if (!laid.head && !laid.cells.isEmpty()) {
                for (const GridCell &cell : laid.cells) {
                    if (cell.text.isEmpty())
                        continue;
                    if (TotalLabel.match(cell.text).hasMatch())
                        totals.append(row);
                    break;
                }
            }
        }
        for (const int total : std::as_const(totals)) {
            const QList<QList<int>> groups = addedRows(rows, total, totals);
            for (const GridCell &cell : rows.at(total).cells) {
                ExactFigure printed;
                if (cell.text.isEmpty() || !figureOf(cell.text, printed))
                    continue;
                bool compared = false;
                bool adds = false;
                QString sums;
                for (const QList<int> &group : groups) {
                    ExactFigure sum;
                    int added = 0;
                    bool readable = true;
                    for (const int row : group) {
                        for (const GridCell &other : rows.at(row).cells) {
                            if (other.column != cell.column || other.span != cell.span)
                                continue;
                            ExactFigure figure;
                            readable = readable && figureOf(other.text, figure);
                            sum += figure;
                            ++added;
                        }
                    }
                    if (!readable || added == 0)
                        continue;
                    compared = true;
                    adds = adds || sum == printed;
                    sums += QLatin1Char(' ') + sum.printed(ExactFigure::decimalsOf(cell.text));
                }
                if (!compared)
                    continue;
                ++found.rows;
                if (!adds)
                    found.fault(QStringLiteral("page %1: total %2 \"%3\" in column %4 under rows adding up to%5")
                                        .arg(page)
                                        .arg(rows.at(total).cells.first().text, cell.text)
                                        .arg(cell.column + 1)
                                        .arg(sums));
            }
        }
    }
}

// The column of a table whose head holds the caption, or -1.
int columnOf(const QList<GridRow> &rows, const QString &caption)
{
    for (const GridRow &row : rows) {
        if (!row.head)
            continue;
        for (const GridCell &cell : row.cells) {
            if (cell.text.contains(caption, Qt::CaseInsensitive))
                return cell.column;
        }
    }
    return -1;
}

// A storage balance's rows: the stock after is the stock before, plus the
// intake, less the release, as they print; in the table of the earlier
// periods the stock before is their intake less their release.
void checkBalances(const QString &markup, int page, Findings &found)
{
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        const QList<GridRow> rows = grid(table);
        const bool earlier = columnOf(rows, QStringLiteral("Poprzedni stan")) >= 0;
        const int before = earlier ? columnOf(rows, QStringLiteral("Poprzedni stan"))
                                   : columnOf(rows, QStringLiteral("przed operacją"));
        const int after = earlier ? columnOf(rows, QStringLiteral("Obecny Stan"))
                                  : columnOf(rows, QStringLiteral("po operacji"));
        const int intake = columnOf(rows, QStringLiteral("przyjętych"));
        const int release = columnOf(rows, QStringLiteral("wydanych"));
        if (before < 0 || after < 0 || intake < 0 || release < 0)
            continue;
        for (const GridRow &row : rows) {
            ExactFigure in, out, stockBefore, stockAfter;
            if (row.head || !figureOf(at(row, intake), in) || !figureOf(at(row, release), out)
                || !figureOf(at(row, before), stockBefore) || !figureOf(at(row, after), stockAfter))
                continue;
            ++found.rows;
            ++found.balances;
            if (!earlier && stockAfter != stockBefore + in - out)
                found.fault(QStringLiteral("page %1: stock %2 after %3 + %4 - %5")
                                    .arg(page)
                                    .arg(at(row, after), at(row, before), at(row, intake), at(row, release)));
            if (earlier && stockBefore != in - out)
                found.fault(QStringLiteral("page %1: earlier stock %2 of %3 - %4")
                                    .arg(page)
                                    .arg(at(row, before), at(row, intake), at(row, release)));
        }
    }
}

// The figure of a row at a column, or false where it holds none.
bool figureAt(const GridRow &row, int column, ExactFigure &figure)
{
    const QString text = at(row, column);
    return !text.isNull() && figureOf(text, figure);
}

// The product fee report's Tables 1 and 3: the levels achieved are the
// printed masses recovered and recycled over the printed duties, the
// surpluses the printed masses less the printed levels of the printed
// duties; Table 2: the whole recycling and recovery are the sums of the
// printed figures they add.
void checkFeeReport(const QString &markup, int page, Findings &found)
{
    ExactFigure hundred;
    ExactFigure hundredth;
    ExactFigure::read(QStringLiteral("100"), hundred);
    ExactFigure::read(QStringLiteral("0.01"), hundredth);
    // The grid's columns are the form's: C2 of Table 1 and C3 of Table 3 at column 2 and 3.
    for (const QString &heading : {QStringLiteral("Tabela 1 - Opakowania"), QStringLiteral("Tabela 3 - Produkty")}) {
        const qsizetype from = markup.indexOf(heading);
        if (from < 0)
            continue;
        const QList<GridRow> rows = grid(MarkupCells::tables(markup.mid(from)).value(0));
        // The figures spanning all rows stand in the first row.
        QHash<int, ExactFigure> spanning;
        for (const GridRow &row : rows) {
            if (row.head)
                continue;
            const auto figure = [&](int c, ExactFigure &value) {
                if (figureAt(row, c, value)) {
                    spanning.insert(c, value);
                    return true;
                }
                value = spanning.value(c);
                return spanning.contains(c);
            };
            ExactFigure c4, c5, c6, c8, c10, c11, c12, c13, c14, c15;
            if (!figure(4, c4) || !figure(5, c5) || !figure(6, c6) || !figure(8, c8) || !figure(10, c10)
                || !figure(11, c11) || !figure(12, c12) || !figure(13, c13) || !figure(14, c14)
                || !figure(15, c15))
                continue;
            const auto level = [&](const ExactFigure &mass, const ExactFigure &duty) {
                return duty.isZero() ? ExactFigure() : mass.times(hundred).over(duty, 2);
            };
            const auto surplus = [&](const ExactFigure &mass, const ExactFigure &duty, const ExactFigure &given) {
                return (mass - duty.times(given).times(hundredth)).rounded(2);
            };
            found.rows += 4;
            found.fees += 4;
            const QList<std::tuple<const char *, ExactFigure, ExactFigure>> checks{
                    {"C12", c12, level(c6, c4)},
                    {"C13", c13, level(c8, c5)},
                    {"C14", c14, surplus(c6, c4, c10)},
                    {"C15", c15, surplus(c8, c5, c11)}};
            for (const auto &[name, printed, expected] : checks) {
                if (printed != expected)
                    found.fault(QStringLiteral("page %1: %2 %3 %4 where the printed figures give %5")
                                        .arg(page)
                                        .arg(heading, QLatin1String(name), printed.printed(2), expected.printed(2)));
            }
        }
    }
    const qsizetype two = markup.indexOf(QStringLiteral("<h2>Tabela 2"));
    if (two < 0)
        return;
    for (const GridRow &row : grid(MarkupCells::tables(markup.mid(two)).value(0))) {
        ExactFigure c[10];
        bool all = !row.head;
        for (int figure = 2; figure <= 9 && all; ++figure)
            all = figureAt(row, figure, c[figure]);
        if (!all)
            continue;
        found.rows += 3;
        found.fees += 3;
        if (c[5] != c[3] + c[4] || c[9] != c[5] + c[6] + c[7] + c[8] || c[2] != c[9])
            found.fault(QStringLiteral("page %1: Tabela 2 row %2 of figures that do not add up")
                                .arg(page)
                                .arg(row.cells.value(0).text));
    }
}

// The stock of every waste a page prints under the caption of its column,
// by the waste's code (the column of "Kod").
void stocksOf(const QString &markup, const QString &caption, QHash<QString, QString> &stocks)
{
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        const QList<GridRow> rows = grid(table);
        const int code = columnOf(rows, QStringLiteral("Kod odpad"));
        const int stock = columnOf(rows, caption);
        if (code < 0 || stock < 0)
            continue;
        for (const GridRow &row : rows) {
            if (!row.head && !at(row, code).isEmpty())
                stocks.insert(at(row, code), at(row, stock));
        }
    }
}

// Where a number might be printed other than through Decimal: a real
// formatted by Qt or by SQL, each with the places that may do so.
struct NumberFormat
{
    QRegularExpression pattern;
    // The files, relative to the sources, whose lines of the pattern write no printed figure.
    QStringList allowed;
};

const QList<NumberFormat> &numberFormats()
{
    static const QList<NumberFormat> formats{
            // The editors' typed numbers, shown as typed; a card's key of its PCB content.
            {QRegularExpression(QStringLiteral("QString::number\\([^;]*'[fgeFGE]'")),
             {"helper/editing/NumberEdit.cpp", "helper/editing/TableModel.cpp",
              "plugins/industrialwaste/wastecards/CardLines.cpp"}},
            {QRegularExpression(QStringLiteral("\\.arg\\([^;]*,\\s*'[fgeFGE]'")), {}},
            {QRegularExpression(QStringLiteral("toString\\([^;)]*(double|\\.toDouble\\(\\)|'[fgeFGE]')")), {}},
            {QRegularExpression(QStringLiteral("\\b(round|printf)\\s*\\([^)]*%\\.?\\d*[fgeFGE]"),
                                QRegularExpression::CaseInsensitiveOption),
             {}},
            {QRegularExpression(QStringLiteral("[\"' ](ROUND|round)\\(")), {}},
    };
    return formats;
}

} // namespace

// Every document of every module on the full fixture with seeded figures
// over every real number (StoredFigures): every number a page prints of a
// stored figure is the decimal typed rounded half away from zero at the
// decimals it prints with, reckoned here apart from the program's own
// arithmetic; every total row is the sum of the printed figures it adds;
// every storage balance adds up on paper; the product fee report's derived
// figures follow from the printed ones beside them.
class tst_PrintedNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER), [this]() { return m_figures.write(Seed); }));
        const StoredFigures::Counts counts = m_figures.counts();
        qInfo().noquote() << QStringLiteral("%1 stored figures: %2 ties whose real lies under the decimal, %3 over "
                                            "it, %4 of the largest value, %5 negative")
                                     .arg(counts.figures)
                                     .arg(counts.tiesUnder)
                                     .arg(counts.tiesOver)
                                     .arg(counts.largest)
                                     .arg(counts.negative);
        QVERIFY(3 * (counts.tiesUnder + counts.tiesOver) >= counts.figures);
        QVERIFY(counts.tiesUnder > 0 && counts.tiesOver > 0 && counts.largest > 0 && counts.negative > 0);
    }

    void cleanupTestCase()
    {
        qInfo().noquote() << QStringLiteral("%1 documents printed numbers; %2 numbers of stored figures compared, "
                                            "%3 rows recomputed from their printed figures (%4 storage balance "
                                            "rows, %5 derived figures of the product fee reports)")
                                     .arg(m_documents)
                                     .arg(m_numbers)
                                     .arg(m_rows)
                                     .arg(m_balances)
                                     .arg(m_fees);
        m_fixture.close();
    }

    void everyPrintedNumber_data()
    {
        m_fixture.documents().addEntryRows();
    }

    void everyPrintedNumber()
    {
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        Findings found;
        // The pages' markup where asked for, NNN-P.xml for page P of document NNN.
        const QString markupFolder = qEnvironmentVariable("VESTRANO_MARKUP_FOLDER");
        for (int row = 0; row < pages.size(); ++row) {
            const QString markup = list.content(row);
            if (!markupFolder.isEmpty()) {
                QFile file(QDir(markupFolder).filePath(QStringLiteral("%1-%2.xml").arg(index, 3, 10, QLatin1Char('0')).arg(row)));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(markup.toUtf8());
            }
            checkStoredFigures(m_figures, AllDocuments::printedText(markup), row + 1, found);
            checkTotals(markup, row + 1, found);
            checkBalances(markup, row + 1, found);
            checkFeeReport(markup, row + 1, found);
        }
        m_numbers += found.numbers;
        m_rows += found.rows;
        m_balances += found.balances;
        m_fees += found.fees;
        m_documents += found.numbers + found.rows > 0 ? 1 : 0;
        QVERIFY2(found.faults.isEmpty(), qPrintable(entry.module + QStringLiteral(" – ") + entry.title
                                                    + QStringLiteral(": ") + found.faults.join(QStringLiteral("; "))));
    }

    // Every figure a module prints goes through Decimal (Document's value
    // texts, MassTexts, PrintedSum, PrintedPercent): no source of the
    // program formats a real with Qt's number texts or rounds one in SQL.
    void numbersOnlyThroughDecimal()
    {
        QStringList found;
        int files = 0;
        for (const char *folder : {"helper", "plugins", "app"}) {
            QDirIterator it(QStringLiteral(VESTRANO_SOURCE_DIR "/") + QLatin1String(folder),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString relative = path.mid(int(qstrlen(VESTRANO_SOURCE_DIR)) + 1);
                // Tests and their support format what they compare as they like.
                if (relative.contains(QLatin1String("/tests/")) || relative.contains(QLatin1String("/testing/"))
                    || relative.endsWith(QLatin1String("/Decimal.cpp")))
                    continue;
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                    continue;
                ++files;
                const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
                for (int line = 0; line < lines.size(); ++line) {
                    for (const NumberFormat &format : numberFormats()) {
                        if (format.pattern.match(lines.at(line)).hasMatch() && !format.allowed.contains(relative))
                            found.append(QStringLiteral("%1:%2: %3").arg(relative).arg(line + 1).arg(lines.at(line).trimmed()));
                    }
                }
            }
        }
        QVERIFY(files > 100);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The stock of a waste on the fixture's last day prints alike in the
    // storage balance (the stock after the year, and in the table of the
    // earlier periods), in "Stan magazynu" and in the list of the stored
    // wastes' masses.
    void stocksPrintAlike()
    {
        const QList<std::pair<QString, QString>> sources{
                {QStringLiteral("Bilans odpadów magazynowych"), QStringLiteral("po operacji")},
                {QStringLiteral("Bilans odpadów magazynowych"), QStringLiteral("Obecny Stan")},
                {QStringLiteral("Stan magazynu"), QStringLiteral("Stan magazynu [Mg]")},
                {QStringLiteral("Informacja o masie i rodzajach odpadów magazynowanych"),
                 QStringLiteral("Masa odpadów [Mg]")}};
        QList<QHash<QString, QString>> stocks(sources.size());
        const FixedToday today(FixtureDocuments::today());
        for (const AllDocuments::Entry &entry : m_fixture.documents().entries()) {
            for (qsizetype source = 0; source < sources.size(); ++source) {
                if (entry.title != sources.at(source).first)
                    continue;
                for (const Document::Page &page : AllDocuments::fixtureYearPages(entry))
                    stocksOf(page.second, sources.at(source).second, stocks[source]);
            }
        }
        int compared = 0;
        QStringList differing;
        for (qsizetype source = 1; source < sources.size(); ++source) {
            // The fixture moves nothing before its year: no earlier periods.
            QVERIFY2(source == 1 || !stocks.at(source).isEmpty(), qPrintable(sources.at(source).first));
            for (auto stock = stocks.at(source).cbegin(); stock != stocks.at(source).cend(); ++stock) {
                const auto first = stocks.first().constFind(stock.key());
                if (first == stocks.first().cend())
                    continue;
                ++compared;
                if (first.value() != stock.value())
                    differing.append(QStringLiteral("%1: %2 in the balance, %3 in \"%4\"")
                                             .arg(stock.key(), first.value(), stock.value(),
                                                  sources.at(source).first));
            }
        }
        qInfo().noquote() << QStringLiteral("%1 stocks compared").arg(compared);
        QVERIFY(compared > 0);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
        m_numbers += compared;
    }

private:
    MessageAnswers m_answers;
    StoredFigures m_figures;
    FixtureDocuments m_fixture;
    int m_documents = 0;
    int m_numbers = 0;
    int m_rows = 0;
    int m_balances = 0;
    int m_fees = 0;
};

VESTRANO_TEST_MAIN(tst_PrintedNumbers)
#include "tst_printednumbers.moc"
