/*
 * Builds three head rows that have to cover the same columns: four for the masses, two for each
 * level and two for the surplus. Two levels thus give 4 + 2 * 2 + 2 = 10 columns.
 */
#include "RecoveryLevelHeads.h"

RecoveryLevelHeads RecoveryLevelHeads::of(const TableCell &tall, const TableCell &column, const QStringList &levels,
                                          const QString &surplus)
{
    const TableCell pair = TableCell().colSpan(2);
    RecoveryLevelHeads heads;
    heads.first.append({TableCell().colSpan(4), QStringLiteral("Masa odpadów poddanych w kg:")});
    for (const QString &level : levels)
        heads.first.append({pair, level});
    heads.first.append({pair, surplus});
    heads.second = {{pair, QStringLiteral("odzyskowi:")}, {pair, QStringLiteral("recyklingowi:")}};
    // One pair of tall cells stands under each level caption of the first row.
    for (qsizetype level = 0; level < levels.size(); ++level) {
        heads.second.append({tall, QStringLiteral("odzysku w %")});
        heads.second.append({tall, QStringLiteral("recyklingu w %")});
    }
    heads.second.append({tall, QStringLiteral("odzysku")});
    heads.second.append({tall, QStringLiteral("recyklingu")});
    // Two cells for each mass pair; the columns after them must be filled by the tall cells from
    // above.
    for (int kind = 0; kind < 2; ++kind) {
        heads.third.append({column, QStringLiteral("ogółem")});
        heads.third.append({column, QStringLiteral("faktycznie poddane w roku sprawozdawczym")});
    }
    return heads;
}
