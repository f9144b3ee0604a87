/*
 * Escapes text through Kestrion::markupText; the QVariant overload does so for strings that are
 * not null.
 */
#include "Markup.h"

#include "KestrionMarkupText.h"
#include "Variants.h"

QString Markup::escape(const QString &text)
{
    return Kestrion::markupText(text);
}

QVariant Markup::escape(const QVariant &value)
{
    if (Variants::isNull(value) || value.typeId() != QMetaType::QString)
        return value;
    return QVariant(escape(value.toString()));
}
