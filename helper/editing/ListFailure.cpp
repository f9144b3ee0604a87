/*
 * Turns the outcome of a watched read into what a tree, list or combo box shows. follow() either
 * clears an earlier failure, leaving the items alone, or empties the widget and tells the reason
 * on it. The text told is kept in a dynamic property of the widget itself, which shown() reads and
 * clear() resets, so no state lives here. A non-empty property is what marks a widget as failed.
 */
#include "ListFailure.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QVariant>

namespace {

const char *const FailureProperty = "listFailure";
// A combo box's own placeholder and tool tip, given back by clear().
const char *const PlaceholderProperty = "listFailurePlaceholder";
const char *const ToolTipProperty = "listFailureToolTip";
const char *const NoteName = "listFailureNote";

// The reason over a view's empty area, following the area's size.
class Note : public QLabel
{
public:
    // The first fit() is needed because an area that already has its size may send no resize
    // event. Plain text keeps a "<" in a reason from being read as markup, and the mouse goes
    // through to the area below.
    explicit Note(QWidget *area)
        : QLabel(area)
    {
        setObjectName(QLatin1String(NoteName));
        setWordWrap(true);
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        area->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            fit();
        return QLabel::eventFilter(watched, event);
    }

private:
    // Insets the note by one line's height: with a font 16 high, an area of 300 x 200 gives a note
    // of 268 x 168 at (16, 16).
    void fit()
    {
        const int margin = fontMetrics().height();
        setGeometry(parentWidget()->rect().adjusted(margin, margin, -margin, -margin));
    }
};

// A note already on the viewport is reused, so a second failure replaces the text instead of
// laying another label over it.
void showOn(QAbstractItemView *view, const QString &reason)
{
    QWidget *area = view->viewport();
    auto *note = area->findChild<QLabel *>(QLatin1String(NoteName), Qt::FindDirectChildrenOnly);
    if (!note)
        note = new Note(area);
    note->setText(ListFailure::text(reason));
    note->show();
    view->setProperty(FailureProperty, note->text());
}

// A template because show() is chosen by the widget's static type, while clear() takes a QWidget
// and finds its kind at run time.
template<class Widget>
bool followed(Widget *widget, const DatabaseErrors::Watch &reads)
{
    if (!reads.failed()) {
        ListFailure::clear(widget);
        return true;
    }
    ListFailure::show(widget, DatabaseErrors::sentence(reads.code(), reads.text()));
    return false;
}

} // namespace

bool ListFailure::follow(QTreeWidget *tree, const DatabaseErrors::Watch &reads)
{
    return followed(tree, reads);
}

bool ListFailure::follow(QListWidget *list, const DatabaseErrors::Watch &reads)
{
    return followed(list, reads);
}

bool ListFailure::follow(QComboBox *box, const DatabaseErrors::Watch &reads)
{
    return followed(box, reads);
}

QString ListFailure::text(const QString &reason)
{
    const QString failed = QCoreApplication::translate("ListFailure", "Listy nie udało się odczytać z bazy danych.");
    return reason.isEmpty() ? failed : failed + QLatin1Char(' ') + reason;
}

void ListFailure::show(QTreeWidget *tree, const QString &reason)
{
    tree->clear();
    showOn(tree, reason);
}

void ListFailure::show(QListWidget *list, const QString &reason)
{
    list->clear();
    showOn(list, reason);
}

void ListFailure::show(QComboBox *box, const QString &reason)
{
    box->clear();
    // Only the first failure saves the box's own texts; a second one in a row would save the
    // failure's texts, and clear() would then give those back.
    if (shown(box).isEmpty()) {
        box->setProperty(PlaceholderProperty, box->placeholderText());
        box->setProperty(ToolTipProperty, box->toolTip());
    }
    box->setPlaceholderText(QCoreApplication::translate("ListFailure", "Nie udało się odczytać listy"));
    box->setToolTip(text(reason));
    box->setProperty(FailureProperty, text(reason));
}

// Without a failure shown it returns early, or a box that never failed would lose its placeholder
// and tool tip to the empty saved values. A null widget ends here too, as shown() gives an empty
// text for it.
void ListFailure::clear(QWidget *widget)
{
    if (shown(widget).isEmpty())
        return;
    widget->setProperty(FailureProperty, QVariant());
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        box->setPlaceholderText(box->property(PlaceholderProperty).toString());
        box->setToolTip(box->property(ToolTipProperty).toString());
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        delete view->viewport()->findChild<QLabel *>(QLatin1String(NoteName), Qt::FindDirectChildrenOnly);
    }
}

QString ListFailure::shown(const QWidget *widget)
{
    return widget ? widget->property(FailureProperty).toString() : QString();
}
