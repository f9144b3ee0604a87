#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

// The lowest waste of the lines a few statements read, each along the index
// of the wastes from the lowest up to its first line, so that the look-up
// costs no more than the lines of the wastes below it (the period's lines
// of every waste, along the type or the date, would be read whole); and
// whether they hold a line at all. The cards listed in the order of their
// wastes (record cards, transfer cards, collective cards) list their first
// waste's cards so, before the rest of the period is read.
class LowestWaste
{
public:
    // A statement of the lines: it selects `column` of the lines that pass
    // the further conditions ("AND … ", empty for none) and ends with `end`
    // (an ORDER BY and a LIMIT, or empty).
    using Statement = std::function<QString(const QString &column, const QString &conditions, const QString &end)>;

    // How a line of no waste counts: left out of the look-up, or ending it
    // where it comes first (the cards of no waste then come first).
    enum class NoWaste { LeftOut, ComesFirst };
    // What a lowest waste that is no integer gives: itself, or null.
    enum class Ids { AsStored, IntegersOnly };

    // The lowest waste of the statements' lines, each statement bound to
    // `bound` in order and asked in turn below the lowest found so far
    // (where no waste is left out); null where there is none. With
    // NoWaste::ComesFirst, each statement is asked whole, and where the
    // first line of one is of no waste, `noneFirst` is set and `waste` is
    // null. False where a statement failed (logged).
    static bool find(const QList<Statement> &statements, const QVariantList &bound, NoWaste noWaste, Ids ids,
                     QVariant &waste, bool &noneFirst);
    // Whether a statement, bound to `bound`, reads a line; false where a
    // statement failed (logged).
    static bool holdsAny(const QList<Statement> &statements, const QVariantList &bound, bool &any);
};
