#pragma once

#include "helper_global.h"

#include <functional>
#include <memory>

class QObject;
class QWidget;

// A reading of a record editor's list (a sort, a search, the list's end, a
// batch of rows) run beside the window: the work
// reads through the default connection, lent to a thread of its own
// (ConnectionRunner), and the window's thread takes no part in it and goes on
// with the window's events, the user's input included. What asked for the
// reading learns of its end on the window's thread, once the connection is
// back; its list shows the progress with "Anuluj" itself (TableView).
//
// A reading asked for while the connection is lent waits for it, after what
// asked before; one cancelled (by its list, which asks for another, by
// "Anuluj", by its page going) stops its statement (SQLite asks every few
// thousand steps) or never begins.
//
// While a reading holds the connection, the user's input goes on where it
// reads nothing: a search box's text, the moves of a list and its scroll
// bars, its column headers (TableView::goesOnWhileRead). Other input in the
// place of the reading (a button, a form's field, a double click on a row)
// is held for the connection (ConnectionRunner::holdInput, kept in
// WindowEvents) and delivered once it is back, the window's events going on
// meanwhile; input that comes while some is held waits behind it. Input
// elsewhere (the menu bar, a menu, a dialog, another item of the module
// list) interrupts the reading: its statement stops, the input goes on at
// once, and the reading begins again once its place shows with no menu or
// dialog of another window over it. An interrupted reading has not ended:
// its list goes on reading, and what asked for it learns of its end as of
// any other's.
class HELPER_EXPORT ListWork
{
public:
    struct Reading;
    using Handle = std::shared_ptr<Reading>;
    // Runs on the window's thread as the reading begins, with the
    // connection still there: what asks the database to make the statement.
    using Prepare = std::function<void()>;
    // Runs on the work's thread while the connection is lent to it.
    using Work = std::function<void()>;
    // Runs on the window's thread once the connection is back; cancelled
    // when the reading was stopped or never began. Not once the context is
    // gone.
    using Done = std::function<void(bool cancelled)>;

    // How a reading begins: at once (when the connection is free), or after
    // a pause (a search typed: the next key cancels it first).
    enum Start { AtOnce, AfterPause };
    // Asks for a reading of the place's list (the place null for none): it
    // begins at once when the connection is free, else once it is. Without
    // a default connection of the calling thread the work runs here.
    static Handle read(QObject *context, QWidget *place, const Work &work, const Done &done, Start start = AtOnce);
    // The same, made ready on the window's thread as it begins.
    static Handle read(QObject *context, QWidget *place, const Prepare &prepare, const Work &work, const Done &done,
                       Start start = AtOnce);

    // The pause after a key typed in a search before the search is read,
    // in milliseconds.
    static constexpr int TypingPause = 30;
    // Stops the reading (its done is told cancelled); nothing once it ended.
    static void cancel(const Handle &reading);
    // True until the reading has ended (its done ran or will not run).
    static bool isRunning(const Handle &reading);
    // The widget goes (a page left): the readings of its lists are
    // cancelled, and the connection is waited for (ConnectionRunner::await).
    static void leave(const QWidget *widget);
    // True while no reading is asked for and not ended.
    static bool isIdle();

    // How long a list reads before it shows its progress, in milliseconds.
    static constexpr int Delay = 300;
};
