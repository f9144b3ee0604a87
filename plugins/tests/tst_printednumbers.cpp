#include "AllDocuments.h"
#include "ExactFigure.h"
#include "FixtureDocuments.h"
#include "PrintedTables.h"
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

#include <tuple>

namespace {

// The seed of the stored figures; others found nothing more.
constexpr quint32 Seed = 113;

// A number a page prints with a decimal comma, not a part of a longer one.
const QRegularExpression PrintedNumber(QStringLiteral("(?<![\\w,.])-?\\d+,\\d+(?![\\w,])"),
                                       QRegularExpression::UseUnicodePropertiesOption);
// What the checks of one document found and counted.
struct Findings : PrintedTables::Findings
{
    int numbers = 0;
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

// The stock of every waste a page prints under the caption of its column,
// by the waste's code (the column of "Kod").
void stocksOf(const QString &markup, const QString &caption, QHash<QString, QString> &stocks)
{
    for (const MarkupCells::Table &table : MarkupCells::tables(markup)) {
        const PrintedTables::Grid rows = PrintedTables::grid(table);
        const int code = PrintedTables::columnOf(rows, QStringLiteral("Kod odpad"));
        const int stock = PrintedTables::columnOf(rows, caption);
        if (code < 0 || stock < 0)
            continue;
        for (const PrintedTables::Row &row : rows) {
            if (!row.head && !PrintedTables::at(row, code).isEmpty())
                stocks.insert(PrintedTables::at(row, code), PrintedTables::at(row, stock));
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
        qInfo().noquote() << QStringLiteral("%1 documents printed numbers; %2 numbers of stored figures compared, %3")
                                     .arg(m_documents)
                                     .arg(m_numbers)
                                     .arg(m_counts.text());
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
            PrintedTables::checkAll(markup, row + 1, found);
        }
        m_numbers += found.numbers;
        m_counts += found;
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
    // stock lists, "Stan magazynu" and the list of the stored wastes'
    // masses, which print no movement: each its exact stock rounded once.
    // The storage balance prints it alike in both its tables, made of the
    // intakes and releases it prints: at most a unit of the last decimal
    // off the lists' for each two of the four sums it is made of.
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
        // The fixture moves nothing before its year: no earlier periods.
        QVERIFY(!stocks.at(0).isEmpty() && !stocks.at(2).isEmpty() && !stocks.at(3).isEmpty());
        int compared = 0;
        QStringList differing;
        // Pairs of sources and how many units of the last decimal the second may lie off the first.
        for (const auto &[first, second, units] : {std::tuple{2, 3, 0}, std::tuple{0, 1, 0}, std::tuple{2, 0, 2}}) {
            for (auto stock = stocks.at(second).cbegin(); stock != stocks.at(second).cend(); ++stock) {
                const auto other = stocks.at(first).constFind(stock.key());
                if (other == stocks.at(first).cend())
                    continue;
                ++compared;
                ExactFigure a, b;
                ExactFigure allowed;
                for (int unit = 0; unit < units; ++unit)
                    allowed += ExactFigure::unit(ExactFigure::decimalsOf(other.value()));
                if (!ExactFigure::read(other.value(), a) || !ExactFigure::read(stock.value(), b)
                    || allowed < a.distance(b))
                    differing.append(QStringLiteral("%1: %2 in \"%3\", %4 in \"%5\"")
                                             .arg(stock.key(), other.value(), sources.at(first).first, stock.value(),
                                                  sources.at(second).first));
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
    PrintedTables::Counts m_counts;
};

VESTRANO_TEST_MAIN(tst_PrintedNumbers)
#include "tst_printednumbers.moc"
