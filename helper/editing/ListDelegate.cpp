/*
 * Sends double and float values through NumberEdit::format, which ignores the view's locale here;
 * other types, integers included, keep the base delegate's text.
 */
#include "ListDelegate.h"

#include "NumberEdit.h"

ListDelegate::ListDelegate(QObject *parent)
    : QSqlRelationalDelegate(parent)
{
}

QString ListDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return NumberEdit::format(value.toDouble());
    return QSqlRelationalDelegate::displayText(value, locale);
}
