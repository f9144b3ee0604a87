#include "NumberSpinBox.h"

#include "NumberEdit.h"
#include "NumberReading.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

NumberSpinBox::NumberSpinBox(QWidget *parent) : QSpinBox(parent)
{
}

QString NumberSpinBox::problem() const
{
    const QString typed = text().trimmed();
    const QString reading = NumberEdit::problem(typed, NumberEdit::IntegerNumber);
    if (!reading.isEmpty())
        return reading;
    if (typed.isEmpty() || !hasAcceptableInput())
        return tr("„%1” nie jest liczbą od %2 do %3.").arg(typed).arg(minimum()).arg(maximum());
    return QString();
}

QValidator::State NumberSpinBox::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    // Every key stays: a text that is no whole number of the range is
    // one the user is still writing, or one the form's check names.
    const NumberReading reading(input);
    if (reading.state() != NumberReading::Number || reading.plain().contains(QLatin1Char('.')))
        return QValidator::Intermediate;
    const double number = reading.value();
    return number >= minimum() && number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

int NumberSpinBox::valueFromText(const QString &text) const
{
    const NumberReading reading(text);
    return reading.state() == NumberReading::Number ? int(reading.value()) : value();
}

QString NumberSpinBox::textFromValue(int value) const
{
    return QString::number(value);
}

void NumberSpinBox::fixup(QString &input) const
{
    // Nothing is put right behind the user's back.
    Q_UNUSED(input)
}

void NumberSpinBox::focusOutEvent(QFocusEvent *event)
{
    // A text that cannot be taken stays as typed, for the form to name it;
    // the spin box would put its last number back.
    if (!hasAcceptableInput()) {
        lineEdit()->event(event);
        QWidget::focusOutEvent(event);
        return;
    }
    QSpinBox::focusOutEvent(event);
}

void NumberSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Enter goes to the dialog's default button with the text as typed,
    // for the form's check to name it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !hasAcceptableInput()) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}
