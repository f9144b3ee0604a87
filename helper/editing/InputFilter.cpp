#include "InputFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>

namespace {

QPointer<InputFilter> &theFilter()
{
    static QPointer<InputFilter> filter;
    return filter;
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
