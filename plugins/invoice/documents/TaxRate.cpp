#include "TaxRate.h"

#include "SimpleInvoice.h"

#include <QRegularExpression>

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
    const QRegularExpressionMatch match = percentText().match(tax.toString().trimmed());
    if (match.hasMatch())
        return Decimal::fromVariant(match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')));
    // What an older invoice stored in another way of writing a number.
    return Decimal::fromVariant(tax);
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
