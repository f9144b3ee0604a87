#pragma once

#include "helper_global.h"

#include <QSplitter>

class TableView;

// The page of a stand-alone record editor: the record list on the left, the
// form panel on the right, with a handle between them. The form gets the
// width it asks for (up to its maximum) before the list; the list keeps a
// readable least width, and the width that shows its numbers, dates and
// identifiers whole beside the start of its texts, a code a text begins
// with whole (TableView::leastColumnsWidth): a page too narrow for that
// beside the form's least width shows the list above the form instead,
// both as wide as the page, the form scrolling down. The width is weighed
// again whenever the page changes its size (the window manager's
// maximising, a screen's scale) and whenever the list's rows or their
// natural widths change (TableView::valuesChanged). A page wide enough
// for a comfortable list beside
// a wider form widens the form up to its maximum, and the rest of a larger
// page goes to the list. The user may drag the list narrower or
// wider; the width the user chose is kept as the page changes its size.
class HELPER_EXPORT ListFormSplitter : public QSplitter
{
    Q_OBJECT

public:
    // The list's width unless the user narrows it.
    static constexpr int ListLeastWidth = 180;
    // The list's width (or the width its columns need at their least, if
    // more) beyond which the form takes the page's extra width.
    static constexpr int ListComfortableWidth = 420;
    // The least height of a list above its form: its head and a few rows.
    static constexpr int StackedListHeight = 150;

    // Splits the parent between the list and the form panel (both taken over).
    ListFormSplitter(QWidget *list, QWidget *form, QWidget *parent = nullptr);

    // The width the user dragged the list to, or 0 while the user set none.
    int userListWidth() const { return m_userListWidth; }

    // Shares the width between list and form as described above.
    void fit();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The width that shows the list's first count columns whole, with the
    // frame and a vertical scroll bar.
    static int firstColumnsWidth(const TableView *view, int count);

    QWidget *m_list;
    QWidget *m_form;
    int m_userListWidth = 0;
    bool m_fitting = false;
};
