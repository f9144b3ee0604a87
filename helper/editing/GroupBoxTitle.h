#pragma once

#include "helper_global.h"

#include <QObject>
#include <QString>

class QGroupBox;

// The title of a group box wraps onto further lines where the box is
// narrower than its title. A group box draws its title, and the tick of a
// tickable box, on one line and asks for the width of the whole title, so
// that a long title holds the form wider than a small page. The box takes
// the title over: the box's own title is emptied (the box asks for the width
// of its content only), the title is drawn beside the tick on as many lines
// as the box's width needs, and the content moves down below the lines. A
// click on the title ticks the box as a click on its own title does.
class HELPER_EXPORT GroupBoxTitle : public QObject
{
    Q_OBJECT

public:
    // Takes the box's title over when it is longer than LongCharacters
    // average characters; returns whether the box's title is taken over
    // (also by an earlier call).
    static bool wrapLong(QGroupBox *box);

    // The title the box shows: its own, or the one taken over.
    static QString text(const QGroupBox *box);

    // The lines the title takes at the box's present width.
    static int lineCount(const QGroupBox *box);

    // A title longer than this many average characters wraps.
    static constexpr int LongCharacters = 40;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GroupBoxTitle(QGroupBox *box, const QString &text);

    // Where the title's lines go at the box's present width.
    QRect textRect() const;
    // Gives the content room below the title's lines.
    void makeRoom();
    void paint();
    static GroupBoxTitle *of(const QGroupBox *box);

    QGroupBox *m_box;
    QString m_text;
    // The layout's own top margin, before the room for further lines.
    int m_layoutTop = -1;
    int m_room = 0;
};
