/*
 * Overwrites the real columns of the current database with figures derived from a seed, and
 * remembers the exact decimal behind each, so that a printed figure can be traced back to what was
 * stored. write resets the state and runs writeAll in a transaction; writeAll takes each figure's
 * text from next, stores its double and keeps the text as an ExactFigure. Sums of paired rows and
 * thousandths are added, then the sources are sorted, which near depends on. A test therefore
 * calls write first, then near, and compares texts with Source::printed.
 */
#include "StoredFigures.h"

#include "FullFixture.h"

#include <QDebug>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <charconv>

namespace {

// The largest value a number field takes (NumberEdit), as typed, and the
// ties just under it at three and at two decimals.
const char *const Largest[] = {"999999999.9999", "999999999.9995", "999999999.995", "999999999.9985"};

} // namespace

// Compares the two magnitudes as text, which works because both have the same digits before the
// point and are padded to one length. 1.005 is held as 1.00499..., giving -1; 0.125 is held
// exactly, giving 0. The sign is dropped, so "under" means nearer to zero.
int StoredFigures::side(const QString &decimal)
{
    // The real's exact value, written out with more decimals than it needs.
    const double real = decimal.toDouble();
    char buffer[96];
    const std::to_chars_result written =
            std::to_chars(buffer, buffer + sizeof buffer, real < 0 ? -real : real, std::chars_format::fixed, 40);
    QString exact = QString::fromLatin1(buffer, int(written.ptr - buffer));
    QString typed = decimal;
    typed.remove(QLatin1Char('-'));
    if (!typed.contains(QLatin1Char('.')))
        typed += QLatin1Char('.');
    typed = typed.leftJustified(exact.size(), QLatin1Char('0'));
    const int compared = QString::compare(exact, typed);
    return compared == 0 ? 0 : (compared < 0 ? -1 : 1);
}

// Seeds a generator from the seed and n alone, so a figure does not depend on those drawn before
// it. Within a figure the order of the draws matters: a new draw shifts the ones after it.
QString StoredFigures::next(int n)
{
    QRandomGenerator random(m_seed + quint32(n) * 2654435761u);
    const bool negative = random.bounded(16) == 0;
    // True for n = 13, 110, 207 and so on. These values repeat, so they have no whole part of
    // their own.
    if (n % 97 == 13) {
        const QString largest = QString::fromLatin1(Largest[random.bounded(4)]);
        ++m_counts.largest;
        return negative ? QLatin1Char('-') + largest : largest;
    }
    // Each figure's own whole part: thousands of its number and a few more.
    const qint64 whole = qint64(n) * 1000 + random.bounded(1000);
    QString fraction;
    if (m_typed == Typed::FourDecimals) {
        // The zero padding keeps the places: 7 becomes "007", and with a 5 after it the fraction
        // is .0075.
        fraction = QStringLiteral("%1").arg(random.bounded(1000), 3, 10, QLatin1Char('0'))
                + QLatin1Char(char('0' + (random.bounded(2) == 0 ? 5 : random.bounded(10))));
        const QString text = QString::number(whole) + QLatin1Char('.') + fraction;
        return negative ? QLatin1Char('-') + text : text;
    }
    switch (random.bounded(6)) {
    case 0:
        // A tie at three decimals.
        fraction = QStringLiteral("%1").arg(random.bounded(1000), 3, 10, QLatin1Char('0')) + QLatin1Char('5');
        break;
    case 1:
        // A tie at two decimals.
        fraction = QStringLiteral("%1").arg(random.bounded(100), 2, 10, QLatin1Char('0')) + QLatin1Char('5');
        break;
    default: {
        // Zero decimals leave the fraction empty, and the figure is then written without a point.
        const int decimals = random.bounded(5);
        for (int i = 0; i < decimals; ++i)
            fraction += QLatin1Char(char('0' + random.bounded(10)));
        break;
    }
    }
    QString text = QString::number(whole);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return negative ? QLatin1Char('-') + text : text;
}

bool StoredFigures::write(quint32 seed, Typed typed)
{
    m_seed = seed;
    m_typed = typed;
    m_counts = Counts();
    m_sources.clear();
    QSqlDatabase database = QSqlDatabase::database();
    // One transaction, not one a figure.
    if (!database.transaction())
        return false;
    const bool written = writeAll();
    // The commit comes first in the condition, so the transaction is ended even when writeAll
    // failed; what was written before the failure is then kept.
    return database.commit() && written;
}

bool StoredFigures::writeAll()
{
    QSqlDatabase database = QSqlDatabase::database();
    int n = 0;
    QStringList tables = database.tables();
    // Sorted tables and rowids give a cell the same n on every run over the same data, and so the
    // same figure for a seed.
    tables.sort();
    for (const QString &table : std::as_const(tables)) {
        if (table.startsWith(QLatin1String("sqlite_")))
            continue;
        QSqlQuery columns;
        if (!columns.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
            return false;
        QStringList reals;
        while (columns.next()) {
            const QString type = columns.value(2).toString().toUpper();
            // The parts of a declared type by which SQLite gives a column REAL affinity.
            if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
                || type.contains(QLatin1String("DOUB")))
                reals.append(columns.value(1).toString());
        }
        if (reals.isEmpty())
            continue;
        QSqlQuery rows;
        if (!rows.exec(QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY rowid").arg(table)))
            return false;
        QList<qint64> ids;
        while (rows.next())
            ids.append(rows.value(0).toLongLong());
        for (const QString &column : std::as_const(reals)) {
            QHash<qint64, ExactFigure> written;
            QSqlQuery update;
            update.prepare(QStringLiteral("UPDATE \"%1\" SET \"%2\"=? WHERE rowid=? AND \"%2\" IS NOT NULL")
                                   .arg(table, column));
            for (const qint64 id : std::as_const(ids)) {
                // n moves on for a NULL cell too, so which cells are NULL does not change the
                // figures of the others.
                const QString typed = next(n++);
                update.bindValue(0, typed.toDouble());
                update.bindValue(1, id);
                if (!update.exec()) {
                    qWarning().noquote() << table << column << update.lastError().text();
                    return false;
                }
                // No row changed means the cell is NULL: it stays so and gets no source.
                if (update.numRowsAffected() == 0)
                    continue;
                ExactFigure figure;
                ExactFigure::read(typed, figure);
                written.insert(id, figure);
                m_sources.append({figure, {figure}, typed});
                ++m_counts.figures;
                m_counts.negative += figure.negative() ? 1 : 0;
                const qsizetype point = typed.indexOf(QLatin1Char('.'));
                // Three or more decimals ending in 5: 12.345 counts, 12.25 does not. A tie whose
                // real is exact, such as one ending in .125, is counted neither under nor over.
                const bool tie = point >= 0 && typed.endsWith(QLatin1Char('5')) && typed.size() - point - 1 >= 3;
                if (tie) {
                    const int lies = side(typed);
                    m_counts.tiesUnder += lies < 0 ? 1 : 0;
                    m_counts.tiesOver += lies > 0 ? 1 : 0;
                }
            }
            // The two copies of a row, as a document's sum adds them.
            for (auto first = written.cbegin(); first != written.cend(); ++first) {
                // A row whose partner is NULL or absent gives no sum.
                const auto second = written.constFind(first.key() + FullFixture::Rows);
                if (second == written.cend())
                    continue;
                m_sources.append({first.value() + second.value(), {first.value(), second.value()},
                                  first.value().text() + QStringLiteral(" + ") + second.value().text()});
            }
        }
    }
    // The size is taken before the loop appends, so a thousandth is not divided again.
    const qsizetype stored = m_sources.size();
    for (qsizetype i = 0; i < stored; ++i) {
        const Source &source = m_sources.at(i);
        Source thousandth{source.exact.thousandth(), {}, QStringLiteral("(%1) / 1000").arg(source.text)};
        for (const ExactFigure &term : source.terms)
            thousandth.terms.append(term.thousandth());
        // The append may move the list's storage, so source must not be used after it.
        m_sources.append(thousandth);
    }
    std::sort(m_sources.begin(), m_sources.end(),
              [](const Source &a, const Source &b) { return a.exact < b.exact; });
    return true;
}

QStringList StoredFigures::Source::printed(int decimals) const
{
    QStringList texts{exact.printed(decimals)};
    // Rounding first can change a sum: 1.004 + 2.004 is 3.008 and prints as 3.01 at two decimals,
    // while the rounded terms add up to 3.00. Both texts are given, and they may be equal.
    if (terms.size() > 1) {
        ExactFigure sum;
        for (const ExactFigure &term : terms)
            sum += term.rounded(decimals);
        texts.append(sum.printed(decimals));
    }
    return texts;
}

QList<StoredFigures::Source> StoredFigures::near(const ExactFigure &printed, int decimals) const
{
    const ExactFigure unit = ExactFigure::unit(decimals);
    QList<Source> found;
    // Starts at the first source not below the window, found by binary search, and stops at the
    // first one above it. For 3.01 at two decimals that is 3.00 to 3.02.
    auto it = std::lower_bound(m_sources.begin(), m_sources.end(), printed - unit,
                               [](const Source &source, const ExactFigure &figure) { return source.exact < figure; });
    for (; it != m_sources.end() && !(printed + unit < it->exact); ++it) {
        // Strictly less: a source exactly one unit away is passed over.
        if (it->exact.distance(printed) < unit)
            found.append(*it);
    }
    return found;
}
