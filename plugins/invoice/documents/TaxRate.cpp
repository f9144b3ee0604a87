#include "TaxRate.h"

#include "SimpleInvoice.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <type_traits>

namespace {

// A number of per cent as the user writes it: digits with a decimal comma
// or point, a per-cent sign after it or not.
const QRegularExpression &percentText()
{
    static const QRegularExpression text(QStringLiteral("^(\\d+(?:[.,]\\d+)?)\\s*%?$"));
    return text;
}

// The texts that mean no tax: exempt, not subject to tax, reverse charge.
bool meansNoTax(const QString &text)
{
    static const QStringList words = { QStringLiteral("zw"), QStringLiteral("np"),
                                       QStringLiteral("oo") };
    return words.contains(text.trimmed().toLower());
}

} // namespace

Decimal TaxRate::percent(const QVariant &tax)
{
    if (tax.typeId() != QMetaType::QString)
        return Decimal::fromVariant(tax);
    // The register reads the rate of every item of a year, and users write
    // a handful of rates: the rates of the last few short texts are kept.
    // The places are plain data, so that a thread's copy has nothing to
    // destroy when the thread ends: the thread the document page works on
    // ends with its page, and the C library hands a plug-in's thread-local
    // block on to a new thread under a lock of its own, which
    // ThreadSanitizer does not see; a destructor run there shows as a race.
    struct Known
    {
        std::array<char16_t, 15> text;
        int length;
        bool isNull;
        Decimal rate;

        bool holds(const QString &other) const
        {
            return length == other.size() && isNull == other.isNull()
                    && std::equal(text.begin(), text.begin() + length, other.utf16());
        }
    };
    static_assert(std::is_trivially_destructible_v<Known>, "a thread's places need no destructor");
    static thread_local std::array<Known, 16> known;
    static thread_local int knownCount = 0;
    static thread_local int nextKnown = 0;
    const QString text = tax.toString();
    for (int i = 0; i < knownCount; ++i) {
        if (known[i].holds(text))
            return known[i].rate;
    }
    const QRegularExpressionMatch match = percentText().match(text.trimmed());
    // What an older invoice stored in another way of writing a number is read as it is.
    const Decimal rate = match.hasMatch()
            ? Decimal::fromText(match.captured(1))
            : Decimal::fromVariant(tax);
    // The oldest text makes room once all places are taken; a text longer
    // than a place is read each time.
    Known &place = known[nextKnown];
    if (text.size() <= qsizetype(place.text.size())) {
        std::copy(text.utf16(), text.utf16() + text.size(), place.text.begin());
        place.length = int(text.size());
        place.isNull = text.isNull();
        place.rate = rate;
        nextKnown = (nextKnown + 1) % int(known.size());
        knownCount = qMin(knownCount + 1, int(known.size()));
    }
    return rate;
}

QString TaxRate::printed(const QVariant &tax)
{
    const Decimal rate = percent(tax);
    if (rate.isZero())
        return tax.toString();
    QString text;
    SimpleInvoice::decimalText(rate.toDouble(), text);
    return text;
}

QString TaxRate::stored(const QString &text)
{
    const QString typed = text.trimmed();
    if (meansNoTax(typed))
        return typed.toLower();
    const QRegularExpressionMatch match = percentText().match(typed);
    if (!match.hasMatch())
        return text;
    return Decimal::fromText(match.captured(1)).toString().replace(QLatin1Char('.'), QLatin1Char(','));
}

QString TaxRate::problem(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty() || meansNoTax(typed))
        return QString();
    const QList<int> rates = knownRates();
    const double rate = percentText().match(typed).hasMatch() ? percent(typed).toDouble() : -1;
    if (std::any_of(rates.cbegin(), rates.cend(), [rate](int known) { return rate == known; }))
        return QString();
    QStringList listed;
    for (int known : rates)
        listed.append(QString::number(known));
    return QObject::tr("„%1” nie jest stawką podatku VAT: wpisz %2 (dawniej %3) albo zw, np, oo.")
            .arg(typed, listed.mid(0, 4).join(QStringLiteral(", ")), listed.mid(4).join(QStringLiteral(", ")));
}

QList<int> TaxRate::knownRates()
{
    return { 23, 8, 5, 0, 22, 7, 3 };
}
