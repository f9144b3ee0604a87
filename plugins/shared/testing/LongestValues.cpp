/*
 * Fills the fixture's rows with the longest value each kind of field takes and lists the forms in
 * which documents print those values. Writing goes through the fixture's overwrite, which asks for
 * a value column by column; an invalid answer keeps the column. The same constants serve the
 * writing and the list, so a changed identifier stays equal in both.
 */
#include "LongestValues.h"

#include "FullFixture.h"
#include "NumberEdit.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString Regon = QStringLiteral("12345678901234");
const QString Nip = QStringLiteral("123-456-78-90");
const QString Pesel = QStringLiteral("12345678901");
const QString Bdo = QStringLiteral("123456789");
const QString PostalCode = QStringLiteral("99-999");
const QString Account = QStringLiteral("12 3456 7890 1234 5678 9012 3456");
const QString Pkwiu = QStringLiteral("38.11.21.0");
// Two items of an invoice at the largest price, as many of them as keep the
// invoice's gross within its largest total at the fixture's rates.
constexpr double InvoiceCount = 400;

// The longest value of a column, by its name; invalid for a column kept.
QVariant longestValue(const QString &table, const QSqlField &field)
{
    const QString name = field.name();
    const QString lower = name.toLower();
    if (field.metaType().id() == QMetaType::Double) {
        // Two items of 400 at just under 1 000 000 000 each come to just under 800 000 000 000
        // net; the limit as a count would multiply that far beyond any total.
        if (table == QLatin1String("invoice_products") && name == QLatin1String("count"))
            return InvoiceCount;
        return NumberEdit::Limit;
    }
    // Whole numbers, dates and other types are kept; from here on only text columns are matched by
    // name.
    if (field.metaType().id() != QMetaType::QString)
        return QVariant();
    if (lower.contains(QLatin1String("regon")))
        return Regon;
    if (lower.endsWith(QLatin1String("nip")) || name == QLatin1String("taxpayerNumber"))
        return Nip;
    if (name == QLatin1String("personalNumber"))
        return Pesel;
    if (name == QLatin1String("ownerNumber") || name == QLatin1String("dealerNumber")
        || name == QLatin1String("buyerNumber"))
        return Bdo;
    // A plain "code" is a postal code in this one table only. Elsewhere it is kept, so the waste
    // codes that the printed list reads back are not overwritten here.
    if (lower.contains(QLatin1String("postal")) || name == QLatin1String("placeCode")
        || name == QLatin1String("baseCode") || name == QLatin1String("dealerCode")
        || name == QLatin1String("buyerCode") || (table == QLatin1String("hardware_places") && name == QLatin1String("code")))
        return PostalCode;
    if (name == QLatin1String("bankAccount") || name == QLatin1String("baseBankNumber"))
        return Account;
    if (name == QLatin1String("pkwiu"))
        return Pkwiu;
    return QVariant();
}

} // namespace

bool LongestValues::apply()
{
    return FullFixture::overwrite([](const QString &table, const QSqlField &field) {
        // Keys are kept before any rule on type or name is tried, so the rows go on pointing at
        // each other.
        if (field.name() == QLatin1String("id") || field.name().endsWith(QLatin1String("_id")))
            return QVariant();
        return longestValue(table, field);
    });
}

QStringList LongestValues::printed()
{
    QStringList values{ Regon, Nip, Pesel, Bdo, PostalCode, Account, Pkwiu,
                        QStringLiteral("dd-mm-rrrr"), QStringLiteral("rrrr-mm-dd") };
    // The largest number, with as many decimals as a document prints: four
    // keep it, fewer round it up.
    const QString largest = QString::number(NumberEdit::Limit, 'f', 4);
    // Replacing changes a string in place, so it works on a copy and the form with a point
    // survives for the next line.
    values.append(QString(largest).replace(QLatin1Char('.'), QLatin1Char(',')));
    values.append(largest);
    // With up to three decimals 999 999 999,9999 rounds up to 1000000000, which has one digit more
    // before the mark than the value stored.
    for (int decimals = 0; decimals < 4; ++decimals) {
        const QString rounded = QString::number(NumberEdit::Limit, 'f', decimals);
        values.append(QString(rounded).replace(QLatin1Char('.'), QLatin1Char(',')));
        // Without decimals there is no mark, and both forms would be the same text.
        if (decimals > 0)
            values.append(rounded);
    }
    for (const QDate &day : FullFixture::days()) {
        for (const char *format : { "dd-MM-yyyy", "yyyy-MM-dd", "dd.MM.yyyy" })
            values.append(day.toString(QLatin1String(format)));
    }
    QSqlQuery codes;
    if (codes.exec(QStringLiteral("SELECT code FROM wastes WHERE id BETWEEN 1 AND %1 AND length(code) > 5")
                           .arg(2 * FullFixture::Rows))) {
        while (codes.next())
            values.append(codes.value(0).toString());
    }
    values.removeDuplicates();
    return values;
}
