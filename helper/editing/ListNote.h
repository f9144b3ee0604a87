#pragma once

#include "helper_global.h"

#include <QFrame>

class QLabel;
class QProgressBar;
class QToolButton;

// The note at the foot of a list, over its last rows: "Wczytywanie listy…"
// with a running bar and "Anuluj" while the list is read beside the window,
// why the list could not be read on, or that its rows do not answer its
// search box (its reading was cancelled) with "Wczytaj", which reads it for
// the box. It takes no focus: the keys go on to what the user types into.
class HELPER_EXPORT ListNote : public QFrame
{
    Q_OBJECT

public:
    explicit ListNote(QWidget *parent);

    // Shows that the list is read, with "Anuluj".
    void showReading();
    // Shows why the list could not be read on.
    void showFailure(const QString &text);
    // Shows that the rows do not answer the search box, with "Wczytaj".
    void showUnanswered(const QString &text);
    // Puts the note at the foot of the area (in its parent's coordinates).
    void place(const QRect &area);
    // The text shown.
    QString text() const;

signals:
    // "Anuluj".
    void cancelled();
    // "Wczytaj".
    void readAgain();

private:
    enum Kind { Reading, Failure, Unanswered };
    // Shows the text with what goes with its kind.
    void showText(const QString &text, Kind kind);

    QLabel *m_label;
    QProgressBar *m_bar;
    QToolButton *m_cancel;
    QToolButton *m_readAgain;
};
