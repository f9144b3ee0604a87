#include "Markup.h"

#include "Variants.h"

QString Markup::escape(const QString &text)
{
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('>')))
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

QVariant Markup::escape(const QVariant &value)
{
    if (Variants::isNull(value) || value.typeId() != QMetaType::QString)
        return value;
    return QVariant(escape(value.toString()));
}
