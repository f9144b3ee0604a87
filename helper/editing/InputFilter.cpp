#include "InputFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace {

QPointer<InputFilter> &theFilter()
{
    static QPointer<InputFilter> filter;
    return filter;
}

// The line edit that takes the keys of a field: the field itself, or the
// one inside a spin box; null for a field that refuses no key.
QLineEdit *filteredEdit(QWidget *field)
{
    QLineEdit *edit = qobject_cast<QLineEdit *>(field);
    if (auto *box = qobject_cast<QAbstractSpinBox *>(field))
        edit = box->findChild<QLineEdit *>();
    else if (edit && qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
        return nullptr; // the spin box is watched
    if (!edit || edit->isReadOnly())
        return nullptr;
    const bool mayRefuse = !edit->inputMask().isEmpty() || edit->validator()
            || qobject_cast<QAbstractSpinBox *>(field);
    return mayRefuse ? edit : nullptr;
}

} // namespace

InputFilter::InputFilter(QObject *parent)
    : QObject(parent)
{
}

void InputFilter::install()
{
    if (theFilter() || !qApp)
        return;
    theFilter() = new InputFilter(qApp);
    qApp->installEventFilter(theFilter());
}

bool InputFilter::installed()
{
    return !theFilter().isNull();
}

bool InputFilter::stepsOnWheel(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object);
}

QString InputFilter::refusedKeyText(const QString &character)
{
    return tr("Pole nie przyjmuje znaku „%1”.").arg(character);
}

void InputFilter::watchKey(QWidget *field, const QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.at(0).isPrint()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return;
    QLineEdit *edit = filteredEdit(field);
    if (!edit)
        return;
    // Refused: after the field has handled the key, neither its text nor
    // its cursor moved. A mask's separator typed at its place moves the
    // cursor, or was passed over already.
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const QChar key = typed.at(0);
    if (!key.isLetterOrNumber() && cursor > 0 && cursor <= text.size() && text.at(cursor - 1) == key)
        return;
    const QPointer<QWidget> watched(field);
    const QPointer<QLineEdit> line(edit);
    QTimer::singleShot(0, this, [watched, line, text, cursor, typed] {
        if (!watched || !line || !watched->isVisible())
            return;
        if (line->text() == text && line->cursorPosition() == cursor)
            QToolTip::showText(watched->mapToGlobal(QPoint(0, watched->height())),
                               refusedKeyText(typed), watched);
    });
}

bool InputFilter::emptyMaskedField(const QObject *object)
{
    const auto *edit = qobject_cast<const QLineEdit *>(object);
    if (!edit || edit->inputMask().isEmpty())
        return false;
    // The text of a masked field keeps the mask's separators ("-" of "00-00")
    // and drops its blanks: a field holds something once a letter or digit
    // stands in it.
    const QString text = edit->text();
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool InputFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // The wheel would otherwise focus the widget first and then step it.
        if (stepsOnWheel(watched)) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->focusPolicy() == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
        }
        break;
    case QEvent::Wheel:
        if (stepsOnWheel(watched) && !static_cast<QWidget *>(watched)->hasFocus()) {
            // Left unaccepted, the application hands the wheel on to the
            // widget's parents: the form's scroll area scrolls.
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (watched->isWidgetType())
            watchKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
            && emptyMaskedField(watched))
            static_cast<QLineEdit *>(watched)->home(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
