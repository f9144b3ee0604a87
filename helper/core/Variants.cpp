/*
 * Tests variants for null and, with that test, folds a list of bound values into one text key that
 * keeps their types apart.
 */
#include "Variants.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QDateTime>
#include <QTime>

bool Variants::isNull(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    // In Qt 6 a variant holding a null string or date is not itself null, so the held value is
    // asked.
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QDate:
        return value.toDate().isNull();
    case QMetaType::QDateTime:
        return value.toDateTime().isNull();
    case QMetaType::QTime:
        return value.toTime().isNull();
    default:
        return false;
    }
}

QString Variants::boundKey(const QVariantList &values)
{
    QStringList key;
    key.reserve(values.size());
    for (const QVariant &value : values) {
        // The integer 5 gives "2:5", the string "5" gives "10:5".
        const int type = value.typeId();
        if (isNull(value) || (type == QMetaType::QByteArray && value.toByteArray().isNull()))
            key.append(QStringLiteral("null"));
        else
            key.append(QString::number(type) + QLatin1Char(':') + value.toString());
    }
    return key.join(QChar(0));
}
