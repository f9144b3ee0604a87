#include "ProductRuns.h"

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
        if (runKey && *runKey != key) {
            write(number++, run);
            run = Run();
        }
        runKey = key;
        run.name = name.isNull() ? QVariant(QString()) : QVariant(name.toString());
        run.pkwiu = query.value(QStringLiteral("pkwiu"));
        const double weightA = query.value(QStringLiteral("weightA")).toDouble();
        switch (query.value(QStringLiteral("operation")).toInt()) {
        case 1:
            run.placed += weightA;
            run.placedMultiMaterial += query.value(QStringLiteral("weightB")).toDouble();
            break;
        case 2:
            run.recovery += weightA;
            run.recoveryInYear += query.value(QStringLiteral("weightC")).toDouble();
            break;
        case 3:
            run.recycling += weightA;
            run.recyclingInYear += query.value(QStringLiteral("weightC")).toDouble();
            break;
        default:
            break;
        }
        if (run.placed > 0) {
            run.recoveryLevel = run.recovery / run.placed * 100;
            run.recyclingLevel = run.recycling / run.placed * 100;
        }
    }
    if (runKey)
        write(number, run);
}

QVariant ProductRuns::level(const double &percent)
{
    return percent > 100 ? QVariant(QStringLiteral(">100")) : QVariant(percent);
}
