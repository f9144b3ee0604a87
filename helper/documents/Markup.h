#pragma once

#include "helper_global.h"

#include <QString>
#include <QVariant>

// Text that goes into report markup. Anything a user typed or a record holds
// passes through escape before it joins a markup template; fragments that
// are markup by design do not.
class HELPER_EXPORT Markup
{
public:
    // The text with "<" and ">" written as "&lt;" and "&gt;", which the
    // report's text lines turn back. "&" stays bare: the report takes every
    // ampersand literally. Escaping twice changes nothing more.
    static QString escape(const QString &text);
    // A string value escaped as above; any other value (null, number, date)
    // unchanged, so that Document::v still formats it.
    static QVariant escape(const QVariant &value);
};
