#pragma once

#include "helper_global.h"

#include <QObject>

class QWidget;

// Keeps control characters out of every text field of every form: whatever
// is typed or pasted into a line edit or a text edit loses the characters a
// stored text may not hold (control characters other than tab and line
// feed, U+FFFE and U+FFFF) as it arrives, so that no record stores one.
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
    // True for a character no text field keeps.
    static bool refused(QChar character);
    // The text without the characters no text field keeps.
    static QString cleaned(const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlCharacterFilter(QObject *parent);
};
