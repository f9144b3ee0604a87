#pragma once

#include "helper_global.h"

#include "DatabaseErrors.h"

#include <QString>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QWidget;

// A list that a form, a picker or a catalogue offers from the database is
// shown whole or not at all. When its read failed (a statement or a read of
// its rows: Sql::readToEnd), it is emptied and says why where its items
// would be: a view over its empty area, a combo box in its placeholder and
// tool tip. Part of a list is never shown as if it were all of it.
class HELPER_EXPORT ListFailure
{
public:
    // "Listy nie udało się odczytać z bazy danych." and the reason.
    static QString text(const QString &reason);
    // Empties the widget and tells the reason on it (text()).
    static void show(QTreeWidget *tree, const QString &reason);
    static void show(QListWidget *list, const QString &reason);
    static void show(QComboBox *box, const QString &reason);
    // Takes away what show() told: the list has been read whole.
    static void clear(QWidget *widget);
    // After a list was read while the watch lived: shows the first failure
    // it saw (show()), or clears what was shown when it saw none; true when
    // the list was read whole. A list read in many statements (a tree, a
    // search and its rows) is told by one watch.
    static bool follow(QTreeWidget *tree, const DatabaseErrors::Watch &reads);
    static bool follow(QListWidget *list, const DatabaseErrors::Watch &reads);
    static bool follow(QComboBox *box, const DatabaseErrors::Watch &reads);
    // What show() tells on the widget now; empty when nothing.
    static QString shown(const QWidget *widget);
};
