#pragma once

#include "helper_global.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The panes of a window and the keys between them, as desktop programs
// have them: F6 moves the focus to the next pane, Shift+F6 to the previous
// one, round the window. The panes are the window's areas in order, read as
// a form is (FormTabOrder): each record editor beside its form is a pane of
// its own, and the widgets between them that take the focus (the list of a
// module's items, a page's choice of catalogue, a page of documents) one
// pane for each run of them. A pane is entered where its focus was last, or
// at its start (an editor's first field). Tab from a widget outside every
// record editor goes on in that order, into the next pane, whose own order
// (an editor's round) takes over from there.
class HELPER_EXPORT FocusPanes : public QObject
{
    Q_OBJECT

public:
    // The keys over the window and its areas (widgets of the window).
    FocusPanes(QWidget *window, const QList<QWidget *> &areas);

    // The panes now: each the widgets Tab reaches in it, in its order.
    QList<QList<QWidget *>> panes() const;
    // Moves the focus to the next (or previous) pane; false when the window
    // has no other pane.
    bool movePane(bool next);
    // Tab (or Shift+Tab) from a widget outside every record editor: to the
    // next widget of its pane, or into the next pane at its start (going
    // back, at its end). False when the focus is elsewhere.
    bool moveTab(bool next);

private:
    struct Pane
    {
        QWidget *key = nullptr;
        bool editor = false;
        QList<QWidget *> stops;
    };
    QList<Pane> currentPanes() const;
    // The pane that holds the focused widget, or -1.
    static int focusedPane(const QList<Pane> &panes, int *stop = nullptr);
    void enter(const Pane &pane, bool atStart, Qt::FocusReason reason);
    void noteFocus(QWidget *now);

    QWidget *m_window;
    QList<QPointer<QWidget>> m_areas;
    // The widget focused last in each pane, by the pane's key.
    QHash<QWidget *, QPointer<QWidget>> m_last;
};
