#pragma once

#include <QString>
#include <QVariant>

// Text that goes into report markup written by hand in a test. Anything a
// user typed or a record holds passes through escape before it joins the
// markup; fragments that are markup by design do not.
class Markup
{
public:
    // The text with "<" and ">" written as "&lt;" and "&gt;", and an "&"
    // that would begin one of the entities the report reads back ("&lt;",
    // "&gt;", "&amp;", "&quot;") as "&amp;": the report prints the text
    // exactly as it was typed. Any other "&" stays bare, as the report takes
    // it literally. Escape a text once: escaped again, its entities print.
    // A character XML 1.0 does not allow (a control character other than tab
    // and line feed, U+FFFE, U+FFFF, half of a surrogate pair) becomes a
    // space, so that whatever a user stored never stops the report from
    // reading its markup.
    static QString escape(const QString &text);
    // A string value escaped as above; any other value (null, number, date)
    // unchanged, so that Document::valueText still formats it.
    static QVariant escape(const QVariant &value);
};
