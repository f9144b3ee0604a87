#pragma once

#include "ExactFigure.h"

#include <QList>
#include <QString>

// Seeded figures written over every real number of every row of the
// current database (the full fixture's masses, quantities, amounts, fees,
// rates and levels): as a user types them, with 0 to 4 decimals, a third
// and more of them ties at the precision documents print them with (x,xx5
// for two decimals, x,xxx5 for three), their reals lying just under the
// typed decimal or just over it; the largest value a field takes either
// way; a few negative ones. Each figure's whole part is its own, so that a
// printed figure names the stored figure it prints.
class StoredFigures
{
public:
    struct Counts
    {
        int figures = 0;
        // Ties at three or at two decimals whose real lies under the decimal, and over it.
        int tiesUnder = 0;
        int tiesOver = 0;
        int largest = 0;
        int negative = 0;
    };

    // How the figures are typed: with 0 to 4 decimals, or every one with
    // four (as the record card keeps a mass), half of them ties at three
    // decimals (x,xxx5): what a document that adds them rounds once, or
    // adds as printed at the default three decimals.
    enum class Typed { AnyDecimals, FourDecimals };

    // Writes the figures of the seed over every real value that is not
    // NULL; false (with a warning) when one could not be written.
    bool write(quint32 seed, Typed typed = Typed::AnyDecimals);

    // What a printed figure may be of: a stored figure, or the sum of the
    // two of the fixture's copies of a row (FullFixture: rows k and
    // k + Rows name the same rows of other tables, so a document's sum per
    // waste or product adds both), and the thousandth of either (a mass in
    // kg printed in Mg).
    struct Source
    {
        ExactFigure exact;
        // The figures added, two for a sum.
        QList<ExactFigure> terms;
        // The text of the stored figures, for a message.
        QString text;

        // The texts the figure may print with that many decimals: the
        // exact figure rounded half away from zero, and for a sum the sum
        // of its terms so rounded (a document that adds printed figures).
        QStringList printed(int decimals) const;
    };

    // The sources that lie within one unit of the printed figure's last
    // decimal: those it may print.
    QList<Source> near(const ExactFigure &printed, int decimals) const;
    Counts counts() const { return m_counts; }

    // Where the real nearest the decimal text lies: -1 under it, 0 on it, 1 over it.
    static int side(const QString &decimal);

private:
    bool writeAll();
    // The next figure of the seed's series, the n-th.
    QString next(int n);

    quint32 m_seed = 0;
    Typed m_typed = Typed::AnyDecimals;
    // Every source, in the order of its exact figure.
    QList<Source> m_sources;
    Counts m_counts;
};
