#pragma once

class QListWidget;
class QModelIndex;
class QString;

// The titles of the main window's item list (a module's pages), beside
// their pictures: a title that fits its share of the window shows on one
// line, a longer one breaks between its words onto a second line, as the
// list wraps its titles; never cut within a word.
class ItemTitles
{
public:
    // The width that shows every title of the list whole: on one line up to
    // the share given, else on two lines broken at the word that makes the
    // longer line shortest.
    static int listWidth(const QListWidget *list, int share);
    // The width of the longer line of the text broken between two of its
    // words where that line is shortest; the whole text where it has one word.
    static int twoLinesWidth(const QListWidget *list, const QString &text);
};
