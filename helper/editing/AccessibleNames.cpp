#include "AccessibleNames.h"

#include "GroupBoxTitle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocumentFragment>

#include <functional>

#include <algorithm>

namespace {

// Marks a name this class gave, which it may give anew as the form changes;
// a name the form set itself stays.
const char *const GivenProperty = "accessibleNameGiven";

QPointer<AccessibleNames> &namesInstalled()
{
    static QPointer<AccessibleNames> instance;
    return instance;
}

// A part of another widget that answers for it (the text of a spin box or a
// combo box, a line edit's inside button, the inside of a list).
bool insideAnother(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<const QLineEdit *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractItemView *>(up))
            return true;
    }
    return false;
}

// A control the user reaches and a screen reader names: what takes the
// focus from Tab, but containers, scroll bars and tab bars (named by their
// tabs).
bool isControl(const QWidget *widget)
{
    if (widget->isWindow() || !(widget->focusPolicy() & Qt::TabFocus) || insideAnother(widget))
        return false;
    return !qobject_cast<const QScrollBar *>(widget) && !qobject_cast<const QTabBar *>(widget)
            && !qobject_cast<const QScrollArea *>(widget) && !qobject_cast<const QStackedWidget *>(widget)
            && !qobject_cast<const QLabel *>(widget);
}

// The layout that holds the widget as one of its items, at any depth of
// the layouts of its parent, and the item's index in it.
QLayout *holderIn(QLayout *layout, const QWidget *widget, int *index)
{
    for (int at = 0; at < layout->count(); ++at) {
        QLayoutItem *item = layout->itemAt(at);
        if (item->widget() == widget) {
            *index = at;
            return layout;
        }
        if (QLayout *inner = item->layout()) {
            if (QLayout *found = holderIn(inner, widget, index))
                return found;
        }
    }
    return nullptr;
}

const QLabel *labelAt(const QLayoutItem *item)
{
    const auto *label = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
    return label && !label->text().trimmed().isEmpty() ? label : nullptr;
}

// The label the layout places beside the widget: its row's label in a form
// layout; the cell left of it in a grid, or the one above it; the item
// before it in a row or column of widgets.
const QLabel *labelBeside(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    int index = -1;
    QLayout *layout = parent && parent->layout() ? holderIn(parent->layout(), widget, &index) : nullptr;
    if (!layout)
        return nullptr;
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(index, &row, &role);
        return role == QFormLayout::FieldRole ? labelAt(form->itemAt(row, QFormLayout::LabelRole)) : nullptr;
    }
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row, column, rows, columns;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // Left along the row over empty cells, up to another widget.
        for (int left = column - 1; left >= 0; --left) {
            const QLayoutItem *item = grid->itemAtPosition(row, left);
            if (!item || item->isEmpty())
                continue;
            if (const QLabel *label = labelAt(item))
                return label;
            break;
        }
        return row > 0 ? labelAt(grid->itemAtPosition(row - 1, column)) : nullptr;
    }
    return index > 0 ? labelAt(layout->itemAt(index - 1)) : nullptr;
}

using Buddies = QHash<const QWidget *, const QLabel *>;

// The labels of the window by the widgets whose buddies they are.
Buddies buddiesOf(const QWidget *window)
{
    Buddies buddies;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() && !label->text().trimmed().isEmpty())
            buddies.insert(label->buddy(), label);
    }
    return buddies;
}

// The label nearest before the widget in the layout that holds it (the
// label of the row above a box spanning a form's width), or null.
const QLabel *labelBefore(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    int index = -1;
    QLayout *layout = parent && parent->layout() ? holderIn(parent->layout(), widget, &index) : nullptr;
    for (int at = index - 1; layout && at >= 0; --at) {
        if (const QLabel *label = labelAt(layout->itemAt(at)))
            return label;
    }
    return nullptr;
}

// The box's title as a screen reader hears it, where it tells the box
// apart: a title two boxes of the window share ("Reprezentowany przez")
// goes after the label before the box ("Zleceniodawca – Reprezentowany
// przez").
QString boxName(const QGroupBox *box, const QHash<QString, int> &titles)
{
    const QString title = AccessibleNames::plain(GroupBoxTitle::text(box));
    if (titles.value(title) < 2)
        return title;
    const QLabel *before = labelBefore(box);
    return before ? QStringLiteral("%1 – %2").arg(AccessibleNames::plain(before->text()), title) : title;
}

// The name of the box around the widget, or empty.
QString nameOfBoxAround(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (const auto *box = qobject_cast<const QGroupBox *>(up); box && !GroupBoxTitle::text(box).isEmpty())
            return box->accessibleName().isEmpty() ? AccessibleNames::plain(GroupBoxTitle::text(box))
                                                   : box->accessibleName();
    }
    return QString();
}

// A label of a number alone ("1.", "2.") numbers the fields of its box: it
// is no name by itself.
QString labelName(const QLabel *label, const QWidget *control)
{
    const QString text = AccessibleNames::plain(label->text());
    const bool letters = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
    const QString box = letters ? QString() : nameOfBoxAround(control);
    return box.isEmpty() ? text : QStringLiteral("%1 %2").arg(box, text);
}

// A widget given a title of its own: not the one Designer gives every form.
bool titled(const QWidget *widget)
{
    return !widget->windowTitle().isEmpty() && widget->windowTitle() != QLatin1String("Form");
}

// The label nearest before the widget in the layouts around it, inside
// out, up to the box it is in: the heading of its part of the form; null
// where there is none.
const QLabel *headingOf(const QWidget *widget, const QLabel *own)
{
    for (const QWidget *part = widget; part && !part->isWindow(); part = part->parentWidget()) {
        const QWidget *parent = part->parentWidget();
        if (!parent || !parent->layout())
            break;
        // The layouts from the parent's down to the one that holds the part.
        QList<QPair<QLayout *, int>> path;
        const std::function<bool(QLayout *)> find = [&](QLayout *layout) {
            for (int at = 0; at < layout->count(); ++at) {
                QLayoutItem *item = layout->itemAt(at);
                path.append({ layout, at });
                if (item->widget() == part || (item->layout() && find(item->layout())))
                    return true;
                path.removeLast();
            }
            return false;
        };
        if (find(parent->layout())) {
            for (int level = int(path.size()) - 1; level >= 0; --level) {
                for (int at = path.at(level).second - 1; at >= 0; --at) {
                    const QLabel *label = labelAt(path.at(level).first->itemAt(at));
                    if (label && label != own)
                        return label;
                }
            }
        }
        if (qobject_cast<const QGroupBox *>(parent))
            break;
    }
    return nullptr;
}

// The first sentence of a tool tip: what a button does.
QString firstSentence(const QString &tip)
{
    const QString text = AccessibleNames::plain(tip);
    const qsizetype end = text.indexOf(QLatin1String(". "));
    QString sentence = end > 0 ? text.left(end) : text;
    while (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    return sentence.trimmed();
}

// The name found for a control the form named not.
QString foundName(const QWidget *control, const Buddies &buddies)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (!button->text().trimmed().isEmpty())
            return AccessibleNames::plain(button->text());
        return firstSentence(button->toolTip());
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->accessibleName().isEmpty() ? AccessibleNames::plain(GroupBoxTitle::text(box))
                                               : box->accessibleName();
    if (const QLabel *label = buddies.value(control))
        return labelName(label, control);
    if (const QLabel *label = labelBeside(control))
        return labelName(label, control);
    if (const auto *edit = qobject_cast<const QLineEdit *>(control); edit && !edit->placeholderText().isEmpty())
        return AccessibleNames::plain(edit->placeholderText());
    if (!control->toolTip().isEmpty())
        return firstSentence(control->toolTip());
    // A list: the title of what it lists (its editor's), or of its box.
    const auto *view = qobject_cast<const QAbstractItemView *>(control);
    for (const QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        if (const auto *box = qobject_cast<const QGroupBox *>(up); box && !GroupBoxTitle::text(box).isEmpty())
            return AccessibleNames::plain(GroupBoxTitle::text(box));
        if (view && titled(up))
            return AccessibleNames::plain(up->windowTitle());
        if (up->isWindow())
            break;
    }
    // Else a list by the heads of its first columns.
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    QStringList heads;
    for (int column = 0; model && column < model->columnCount() && heads.size() < 3; ++column) {
        const QString head = AccessibleNames::plain(model->headerData(column, Qt::Horizontal).toString());
        if (!head.isEmpty())
            heads.append(head);
    }
    return heads.isEmpty() ? QString() : QObject::tr("Lista: %1").arg(heads.join(QStringLiteral(", ")));
}

} // namespace

void AccessibleNames::installEverywhere()
{
    if (namesInstalled() || !qApp)
        return;
    namesInstalled() = new AccessibleNames(qApp);
    qApp->installEventFilter(namesInstalled());
}

QString AccessibleNames::plain(const QString &text)
{
    QString name = text;
    if (Qt::mightBeRichText(name)) {
        // A raised index reads as a word of its own: "Współspalanie 1".
        name.replace(QLatin1String("<sup>"), QLatin1String(" "), Qt::CaseInsensitive);
        name = QTextDocumentFragment::fromHtml(name).toPlainText();
    }
    // The mnemonic's marks, a doubled one being an ampersand.
    static const QRegularExpression Mnemonic(QStringLiteral("&(.)"));
    name.replace(Mnemonic, QStringLiteral("\\1"));
    name = name.simplified();
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    return name;
}

QString AccessibleNames::nameOf(const QWidget *control)
{
    if (!control->accessibleName().isEmpty() && !control->property(GivenProperty).toBool())
        return control->accessibleName();
    return foundName(control, buddiesOf(control->window()));
}

void AccessibleNames::apply(QWidget *widget)
{
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    const Buddies buddies = buddiesOf(widget->window());
    // The boxes first: a field's name may say which box it is in.
    QHash<QString, int> titles;
    const QList<QGroupBox *> boxes = widget->window()->findChildren<QGroupBox *>();
    for (const QGroupBox *box : boxes)
        ++titles[plain(GroupBoxTitle::text(box))];
    for (QGroupBox *box : boxes) {
        if (!widget->isAncestorOf(box) || (!box->accessibleName().isEmpty() && !box->property(GivenProperty).toBool()))
            continue;
        // A title the box took over to wrap it is no longer its own title.
        const QString name = boxName(box, titles);
        if (name != plain(box->title()) || box->property(GivenProperty).toBool()) {
            box->setAccessibleName(name);
            box->setProperty(GivenProperty, true);
        }
    }
    for (QWidget *control : std::as_const(widgets)) {
        if (!isControl(control))
            continue;
        const bool given = control->property(GivenProperty).toBool();
        if (!control->accessibleName().isEmpty() && !given)
            continue;
        const QString name = foundName(control, buddies);
        if (name == control->accessibleName())
            continue;
        control->setAccessibleName(name);
        control->setProperty(GivenProperty, !name.isEmpty());
    }
    // Two fields of one box named alike ("Ogółem:" under two headings) are
    // told apart by the heading of each one's part of the form.
    QHash<QString, QList<QWidget *>> alike;
    for (QWidget *control : std::as_const(widgets)) {
        if (isControl(control) && control->property(GivenProperty).toBool())
            alike[control->accessibleName() + QLatin1Char('|') + nameOfBoxAround(control)].append(control);
    }
    for (const QList<QWidget *> &same : std::as_const(alike)) {
        for (QWidget *control : same) {
            if (same.size() < 2)
                break;
            const QLabel *own = buddies.value(control) ? buddies.value(control) : labelBeside(control);
            const QLabel *heading = headingOf(own ? static_cast<const QWidget *>(own) : control, own);
            const QString text = heading ? plain(heading->text()) : QString();
            if (!text.isEmpty() && text != control->accessibleName())
                control->setAccessibleName(QStringLiteral("%1 – %2").arg(control->accessibleName(), text));
        }
    }
}

bool AccessibleNames::eventFilter(QObject *watched, QEvent *event)
{
    // A window as it shows, and a page shown in it since (a tab's page, a
    // page put alone into the window's place for pages), which may have
    // been made after the window showed.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const QWidget *parent = widget->parentWidget();
        const QLayout *place = parent && parent->isVisible() ? parent->layout() : nullptr;
        const bool page = qobject_cast<const QStackedWidget *>(parent)
                || (place && place->count() == 1 && place->itemAt(0)->widget() == widget);
        if (widget->isWindow() || page)
            apply(widget);
    }
    return false;
}
