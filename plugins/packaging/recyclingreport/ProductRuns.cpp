/*
 * Folds consecutive result rows into numbered report rows and turns their sums into printed
 * percentages. The loop keeps one open run and hands it to the callback when the key changes, so
 * the order of the statement's rows decides what is merged. The callback receives finished sums,
 * from which a caller can then ask for the levels.
 */
#include "ProductRuns.h"

#include "PrintedPercent.h"
#include "Sql.h"

#include <QSqlQuery>

#include <optional>
#include <tuple>

void ProductRuns::walk(const QString &statement, const std::function<void(int, const Run &)> &write)
{
    QSqlQuery query;
    if (!Sql::exec(query, statement))
        return;
    int number = 1;
    Run run;
    // What keeps a run together: the products' name, or the one product's
    // id when it has no name.
    std::optional<std::tuple<bool, QString, int>> runKey;
    while (Sql::next(query)) {
        const int id = query.value(QStringLiteral("packaging_id")).toInt();
        const QVariant name = query.value(QStringLiteral("name"));
        const auto key = name.isNull() ? std::tuple(false, QString(), id) : std::tuple(true, name.toString(), 0);
        // Only neighbours merge: the names A, A, B, A give run 1 (A, A), run 2 (B) and run 3 (A).
        // The unset key keeps the first row from writing an empty run.
        if (runKey && *runKey != key) {
            write(number++, run);
            run = Run();
        }
        runKey = key;
        run.name = name.isNull() ? QVariant(QString()) : QVariant(name.toString());
        run.pkwiu = query.value(QStringLiteral("pkwiu"));
        const Decimal weightA = Decimal::fromVariant(query.value(QStringLiteral("weightA")));
        switch (query.value(QStringLiteral("operation")).toInt()) {
        case 1:
            run.placed += weightA;
            run.placedMultiMaterial += Decimal::fromVariant(query.value(QStringLiteral("weightB")));
            break;
        case 2:
            run.recovery += weightA;
            run.recoveryInYear += Decimal::fromVariant(query.value(QStringLiteral("weightC")));
            break;
        case 3:
            run.recycling += weightA;
            run.recyclingInYear += Decimal::fromVariant(query.value(QStringLiteral("weightC")));
            break;
        default:
            break;
        }
    }
    // No later row closes the last run, so it is written here; an unset key means there were no
    // rows.
    if (runKey)
        write(number, run);
}

QVariant ProductRuns::level(const Decimal &mass, const Decimal &placed)
{
    const QVariant percent = PrintedPercent::of(mass, placed, 2, 2);
    if (percent.isNull() || placed.rounded(2).sign() < 0)
        return Decimal().variant();
    // The comparison is strict: exactly 100 stays a number, 100.01 becomes ">100".
    return Decimal::fromInteger(100) < Decimal::fromVariant(percent) ? QVariant(QStringLiteral(">100")) : percent;
}
