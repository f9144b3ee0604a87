#pragma once

#include "helper_global.h"

#include <QObject>

class QWidget;

// Keeps control characters out of every text field of every form: in
// whatever is typed or pasted into a line edit or a text edit, a character a
// stored text may not hold (every control character, C0, DEL and C1 alike,
// other than tab and line feed; U+FFFE and U+FFFF) becomes a space as it
// arrives, so that no record stores one and words it separated stay apart,
// as the printed documents show them. A one-line field also takes a tab, a
// line end and the line and paragraph separators (U+2028, U+2029) as a
// space (a pasted CR LF as one); a multi-line field keeps tabs and line
// feeds, and takes those separators as the line breaks they are.
// Watched once for the whole application: each text field is taken in when
// it is first polished.
class HELPER_EXPORT ControlCharacterFilter : public QObject
{
    Q_OBJECT

public:
    // Installs the one filter on the application; later calls do nothing.
    static void install();
    // Takes in one field (a line edit, a plain-text or a rich-text edit);
    // anything else, or a field taken in before, is left as it is.
    static void watch(QWidget *field);
    // A field of one line or of many.
    enum Lines { OneLine, MultiLine };

    // True for a character no text field keeps: a control character but tab
    // and line feed, U+FFFE and U+FFFF (the markup of the documents refuses
    // the same, and half a surrogate pair).
    static bool refused(QChar character);
    // The text as a field of the kind keeps it: each character it does not
    // keep a space.
    static QString cleaned(const QString &text, Lines lines = MultiLine);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlCharacterFilter(QObject *parent);
};
