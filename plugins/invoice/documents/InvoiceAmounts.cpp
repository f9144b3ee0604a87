#include "InvoiceAmounts.h"

#include "invoices/InvoiceLogging.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

InvoiceAmounts InvoiceAmounts::ofInvoice(int id)
{
    InvoiceAmounts amounts;
    QSqlQuery items;
    items.prepare(QStringLiteral("SELECT count, price, tax FROM invoice_products WHERE invoice_id=? "
                                 "ORDER BY id"));
    items.addBindValue(id);
    if (!items.exec()) {
        qCDebug(lcInvoice).noquote() << "execute error" << items.lastError().text()
                                     << items.lastQuery();
        return amounts;
    }
    while (items.next())
        amounts.add(items.value(0), items.value(1), items.value(2));
    return amounts;
}

void InvoiceAmounts::add(const QVariant &count, const QVariant &price, const QVariant &rate)
{
    const Decimal net = Decimal::fromVariant(count) * Decimal::fromVariant(price);
    const auto sameRate = [&rate](const Group &group) {
        return group.rate.isNull() == rate.isNull() && group.rate.toString() == rate.toString();
    };
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), sameRate);
    if (found != m_groups.end()) {
        found->exactNet = found->exactNet + net;
        return;
    }
    const auto place = std::find_if(m_groups.begin(), m_groups.end(), [&rate](const Group &other) {
        if (rate.isNull() || other.rate.isNull())
            return rate.isNull() && !other.rate.isNull();
        return rate.toString() < other.rate.toString();
    });
    m_groups.insert(place, Group{ rate, net });
}

qint64 InvoiceAmounts::net() const
{
    qint64 sum = 0;
    for (const Group &group : m_groups)
        sum += group.net();
    return sum;
}

qint64 InvoiceAmounts::tax() const
{
    qint64 sum = 0;
    for (const Group &group : m_groups)
        sum += group.tax();
    return sum;
}
