#include "BenchShape.h"

#include "BenchDatabase.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

// A value in [0, n) of the row and the seed, spread evenly.
quint64 mix(quint64 value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

int pick(quint32 seed, int row, int salt, int n)
{
    return int(mix((quint64(seed) << 32) ^ (quint64(row) << 4) ^ quint64(salt)) % quint64(n));
}

double fraction(quint32 seed, int row, int salt)
{
    return double(mix((quint64(seed) << 32) ^ (quint64(row) << 4) ^ quint64(salt)) >> 11) / double(1ULL << 53);
}

// A whole number from `low` to `high`, as often below any power of ten as above it.
int spread(std::mt19937 &random, int low, int high)
{
    std::uniform_real_distribution<double> exponent(std::log(double(low)), std::log(double(high) + 1));
    return std::clamp(int(std::exp(exponent(random))), low, high);
}

// A text of at least 500 characters that starts with the mark and the id.
QString padded(const QString &mark, const QString &words)
{
    return QStringLiteral("%1 || ' ' || replace(hex(zeroblob(40)), '00', '%2')").arg(mark, words);
}

} // namespace

BenchShape BenchShape::fromSeed(quint32 seed)
{
    std::mt19937 random(seed);
    BenchShape shape;
    shape.seed = seed;
    shape.owners = spread(random, 100, 200000);
    shape.namedOwners = spread(random, 1, shape.owners);
    shape.parties = int(random() % 4);
    shape.days = spread(random, 1, 3650);
    shape.gathering = 1 + int(random() % 6);
    shape.inDateOrder = random() % 2 == 0;
    shape.wastes = spread(random, 5, 900);
    shape.communes = spread(random, 1, 2000);
    shape.nameLength = spread(random, 1, 500);
    shape.noteLength = spread(random, 1, 500);
    shape.noteEvery = spread(random, 1, 50);
    shape.invoiceItems = spread(random, 1, 40);
    return shape;
}

QString BenchShape::text() const
{
    return QStringLiteral("seed %1: %2 owners (%3 named), %4 parties, %5 days (gathering %6, %7), %8 wastes, "
                          "%9 communes, names up to %10, notes up to %11 on 1 in %12, invoices of %13 items")
            .arg(seed)
            .arg(owners)
            .arg(namedOwners)
            .arg(parties)
            .arg(days)
            .arg(gathering)
            .arg(inDateOrder ? QStringLiteral("in date order") : QStringLiteral("in any order"))
            .arg(wastes)
            .arg(communes)
            .arg(nameLength)
            .arg(noteLength)
            .arg(noteEvery)
            .arg(invoiceItems);
}

bool BenchShape::apply(int records, QString *error) const
{
    // The wastes: waste 1 (which the row checks look for) and codes of the
    // catalogue's leaves taken at even steps.
    QList<int> leaves;
    {
        QSqlQuery query;
        if (!query.exec(QStringLiteral("SELECT id FROM wastes WHERE id <> 1 AND id NOT IN "
                                       "(SELECT parent_id FROM wastes WHERE parent_id IS NOT NULL) ORDER BY id"))) {
            *error = query.lastError().text();
            return false;
        }
        while (query.next())
            leaves.append(query.value(0).toInt());
    }
    QList<int> chosen{1};
    const int others = std::min<int>(wastes - 1, int(leaves.size()));
    for (int i = 0; i < others; ++i)
        chosen.append(leaves.at(int(qint64(i) * leaves.size() / std::max(others, 1))));

    // The day of each record, counted back from the year's last day.
    std::vector<int> back(size_t(records) + 1);
    for (int i = 1; i <= records; ++i)
        back[size_t(i)] = std::min(days - 1, int(days * std::pow(fraction(seed, i, 1), gathering)));
    if (inDateOrder)
        std::sort(back.begin() + 1, back.end(), std::greater<int>());

    if (!BenchDatabase::run({QStringLiteral("CREATE TEMP TABLE shaped (i INTEGER PRIMARY KEY, day TEXT, "
                                            "later TEXT, waste INTEGER, a INTEGER, b INTEGER, c INTEGER)")},
                            error))
        return false;
    {
        const QDate last = BenchDatabase::lastDay();
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO shaped VALUES (?, ?, ?, ?, ?, ?, ?)"));
        const auto owner = [this](int row, int salt, int needed) {
            return parties >= needed ? QVariant(1 + pick(seed, row, salt, namedOwners)) : QVariant(QMetaType(QMetaType::Int));
        };
        for (int i = 1; i <= records; ++i) {
            const QDate day = last.addDays(-back[size_t(i)]);
            insert.bindValue(0, i);
            insert.bindValue(1, day.toString(Qt::ISODate));
            insert.bindValue(2, std::min(day.addDays(i % 20), last).toString(Qt::ISODate));
            insert.bindValue(3, chosen.at(pick(seed, i, 2, int(chosen.size()))));
            insert.bindValue(4, owner(i, 3, 1));
            insert.bindValue(5, owner(i, 4, 2));
            insert.bindValue(6, owner(i, 5, 3));
            if (!insert.exec()) {
                *error = insert.lastError().text() + QStringLiteral("\n") + insert.lastQuery();
                return false;
            }
        }
    }

    const QString salt = QString::number(seed % 100003);
    const int items = std::max(1, invoiceItems);
    const int invoices = std::max(1, records / std::max(2, items));
    const QStringList statements{
            // The owners past the forty of every register, then every name
            // up to its length, the mark "Firma <id>" kept whole.
            BenchDatabase::moreOwners(owners, QStringLiteral("'Firma ' || i")),
            QStringLiteral("UPDATE owners SET name = substr(%1, 1, max(length('Firma ' || id), "
                           "1 + (id * 7919 + %2) % %3))")
                    .arg(padded(QStringLiteral("'Firma ' || id"),
                                QStringLiteral("Przedsiębiorstwo Gospodarki Odpadami Spółka Akcyjna ")),
                         salt)
                    .arg(nameLength),
            // The records and their managements.
            QStringLiteral("UPDATE industrial_wastes AS x SET originDate = s.day, waste_id = s.waste, "
                           "ownerA_id = s.a, ownerB_id = s.b, originCommune = 'Gmina ' || (1 + (x.id * 7919 + %1) % %5), comment = CASE WHEN (x.id + %1) % %2 = 0 THEN "
                           "substr(%3, 1, 1 + (x.id * 104729 + %1) % %4) END FROM shaped s WHERE s.i = x.id")
                    .arg(salt)
                    .arg(noteEvery)
                    .arg(padded(QStringLiteral("'Uwagi ' || x.id"),
                                QStringLiteral("do wpisu w ewidencji odpadów; ")))
                    .arg(noteLength)
                    .arg(communes),
            QStringLiteral("UPDATE industrial_waste_managements AS x SET date = s.later, ownerA_id = s.a, "
                           "ownerB_id = s.b FROM shaped s WHERE s.i = x.industrialWaste_id"),
            QStringLiteral("UPDATE industrial_waste_management_transfers AS t SET owner = ifnull(s.c, s.b) "
                           "FROM industrial_waste_managements m, shaped s "
                           "WHERE m.id = t.industrialWasteManagement_id AND s.i = m.industrialWaste_id"),
            // Invoices of the shape's items, about as many items as records.
            QStringLiteral("DELETE FROM invoices WHERE id > %1").arg(invoices),
            QStringLiteral("DELETE FROM invoice_products"),
            QStringLiteral("UPDATE invoices SET ownerB_id = CASE WHEN %1 > 0 THEN 1 + (id * 7919 + %2) % %3 END, "
                           "buyerName = (SELECT name FROM owners WHERE owners.id = 1 + (invoices.id * 7919 + %2) % %3)")
                    .arg(parties)
                    .arg(salt)
                    .arg(namedOwners),
            BenchDatabase::invoiceItems(items),
            QStringLiteral("DROP TABLE shaped"),
    };
    return BenchDatabase::run(statements, error);
}
