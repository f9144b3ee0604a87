#include "TaxRate.h"

#include "SimpleInvoice.h"

#include <QRegularExpression>

#include <array>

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
    // a handful of rates: the rates of the last few texts are kept.
    struct Known
    {
        QString text;
        Decimal rate;
    };
    static thread_local std::array<Known, 16> known;
    static thread_local int knownCount = 0;
    static thread_local int nextKnown = 0;
    const QString text = tax.toString();
    for (int i = 0; i < knownCount; ++i) {
        if (known[i].text == text && known[i].text.isNull() == text.isNull())
            return known[i].rate;
    }
    const QRegularExpressionMatch match = percentText().match(text.trimmed());
    // What an older invoice stored in another way of writing a number is read as it is.
    const Decimal rate = match.hasMatch()
            ? Decimal::fromVariant(match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')))
            : Decimal::fromVariant(tax);
    // The oldest text makes room once all places are taken.
    known[nextKnown] = Known{text, rate};
    nextKnown = (nextKnown + 1) % int(known.size());
    knownCount = qMin(knownCount + 1, int(known.size()));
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

QString TaxRate::problem(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty() || meansNoTax(typed))
        return QString();
    if (!percentText().match(typed).hasMatch())
        return QObject::tr("„%1” nie jest stawką podatku: wpisz liczbę procent (np. 23 lub 8,5) "
                           "albo zw, np, oo.").arg(typed);
    if (percent(typed).toDouble() > 100)
        return QObject::tr("stawka %1 przekracza 100%.").arg(typed);
    return QString();
}
