/*
 * Edits one date as text or through a drop-down calendar, keeping the text and m_date in step.
 * Typing and stepping reach textChanged() through the line edit's signal, and it turns the text
 * into m_date and emits dateChanged(). setDate() and a calendar pick work the other way: they set
 * m_date first, then rewrite the text with the line edit's signals blocked. The input mask comes
 * with the focus and goes with it, when a readable date takes the plain format and other text
 * stays, marked with its problem().
 */
#include "DateEdit.h"

#include "Clock.h"
#include "DateButton.h"
#include "FieldRule.h"
#include "InlineButton.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

const QString Format = QStringLiteral("yyyy-MM-dd");
// Digits are optional in this mask, so a partly filled date can stand in the field, and text()
// still holds the fixed dashes.
const QString Mask = QStringLiteral("0000-00-00;");

// A date typed day first, as it is written by hand: "31.01.2026".
const QRegularExpression &dayFirst()
{
    static const QRegularExpression Pattern(QStringLiteral("^(\\d{1,2})[./](\\d{1,2})[./](\\d{4})$"));
    return Pattern;
}

// The date of a text in either form; null when it is no date.
QDate dateOf(const QString &text)
{
    const QDate date = QDate::fromString(text, Format);
    if (date.isValid())
        return date;
    const QRegularExpressionMatch match = dayFirst().match(text);
    if (!match.hasMatch())
        return QDate();
    // QDate makes an impossible combination an invalid date, so "31.02.2026" matches the pattern
    // yet yields no date.
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

} // namespace

DateEdit::DateEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_minimumDate(1900, 1, 1)
    , m_maximumDate(2100, 1, 1)
{
    QAbstractSpinBox::setButtonSymbols(QAbstractSpinBox::NoButtons);
    lineEdit()->setPlaceholderText(m_placeholderText);

    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize msz = minimumSizeHint();

    m_button = new DateButton(this);
    const int side = int(m_button->sizeHint().height() * 0.9);
    m_button->setIconSize(QSize(side, side));
    m_button->setStyleSheet(QStringLiteral(
            "QToolButton { border: none; padding: 0px; } QToolButton::menu-indicator {image: none;}"));
    m_button->setAutoRaise(true);

    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; selection-background-color: %2; "
                                 "selection-color: %3; }")
                          .arg(m_button->sizeHint().width() + frame + 1)
                          .arg(palette().color(QPalette::Base).name(),
                               palette().color(QPalette::Text).name()));
    setMinimumSize(qMax(msz.width(), m_button->sizeHint().height() + frame * 2 + 2),
                   qMax(msz.height(), m_button->sizeHint().height()));

    connect(m_button, &QToolButton::clicked, this, &DateEdit::popup);
    connect(lineEdit(), &QLineEdit::textChanged, this, &DateEdit::textChanged);
}

// Emits no dateChanged(): m_date is written directly and the blocked line edit does not reach
// textChanged(). The limits are not applied here, and an invalid date empties the text.
void DateEdit::setDate(const QDate &date)
{
    m_date = date;
    const QSignalBlocker blocker(lineEdit());
    lineEdit()->setText(date.isValid() ? date.toString(Format) : QString());
    FieldRule::mark(this, QString());
}

// The limit is stored even without a calendar, since the first popup() creates one and applies it.
// The date already in the field is not compared again.
void DateEdit::setMinimumDate(const QDate &date)
{
    m_minimumDate = date;
    if (m_calendar)
        m_calendar->setMinimumDate(date);
}

void DateEdit::setMaximumDate(const QDate &date)
{
    m_maximumDate = date;
    if (m_calendar)
        m_calendar->setMaximumDate(date);
}

void DateEdit::setPlaceholderText(const QString &text)
{
    m_placeholderText = text;
    lineEdit()->setPlaceholderText(text);
}

QString DateEdit::dateFormat() const
{
    return Format;
}

QString DateEdit::inputMask() const
{
    return Mask;
}

QAbstractSpinBox::ButtonSymbols DateEdit::buttonSymbols() const
{
    return QAbstractSpinBox::NoButtons;
}

void DateEdit::setCalendarPopup(const bool &)
{
}

// Accepting everything lets unfinished or day-first text be typed and stay; textChanged() and
// problem() decide whether it is a date.
QValidator::State DateEdit::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

void DateEdit::fixup(QString &input) const
{
    input.clear();
}

// Steps by days from a valid date. An empty field becomes today whatever the step, and text with a
// problem is left alone, so a step cannot overwrite it. One step up from 2100-01-01 under the
// default maximum stays there.
void DateEdit::stepBy(int steps)
{
    if (isReadOnly() || !(m_date.isValid() || problem().isEmpty()))
        return;
    const QDate date = m_date.isValid() ? m_date.addDays(steps) : Clock::today();
    const int cursor = lineEdit()->cursorPosition();
    // As typed: the text's date is the field's, and the form is told.
    lineEdit()->setText(qBound(m_minimumDate, date, m_maximumDate).toString(Format));
    lineEdit()->setCursorPosition(cursor);
}

QAbstractSpinBox::StepEnabled DateEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    if (!m_date.isValid())
        return problem().isEmpty() ? (StepUpEnabled | StepDownEnabled) : StepNone;
    StepEnabled steps = StepNone;
    if (m_date < m_maximumDate)
        steps |= StepUpEnabled;
    if (m_date > m_minimumDate)
        steps |= StepDownEnabled;
    return steps;
}

void DateEdit::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event goes on to the parent, so scrolling a form across the field does not
    // change its date.
    event->ignore();
}

QSize DateEdit::sizeHint() const
{
    // A whole date in digits beside the button: the frame on both sides, the
    // line edit's margins beside the text and the padding the button covers.
    const int height = lineEdit()->sizeHint().height();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    constexpr int besideText = 2;
    const int text = fontMetrics().horizontalAdvance(QDate(2000, 12, 28).toString(Format));
    const int width = text + 2 * frame + 2 * besideText + m_button->sizeHint().width() + frame + 1;
    return QSize(qMax(width, height + fontMetrics().horizontalAdvance(Format + QLatin1Char(' '))), height);
}

void DateEdit::textChanged(const QString &text)
{
    QDate date;
    if (!text.isEmpty()) {
        date = dateOf(text.trimmed());
        // A date beyond the limits counts as none, so m_date can be null while the text is not
        // empty.
        if (date.isValid() && (date < m_minimumDate || date > m_maximumDate))
            date = QDate();
    }
    if (date != m_date) {
        m_date = date;
        emit dateChanged();
    }
}

// Returns an empty string for an empty field or a usable date, otherwise the message. It reads the
// text because a null m_date cannot tell an empty field from a wrong entry.
QString DateEdit::problem() const
{
    // Without focus the text is plain; with it the mask's fixed dashes stay
    // in an empty field. Any letter or digit is something typed.
    const QString typed = lineEdit()->text().trimmed();
    if (!typed.contains(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]"))))
        return QString();
    const QDate date = dateOf(typed);
    if (date.isValid()) {
        if (date < m_minimumDate || date > m_maximumDate)
            return tr("data %1 jest poza zakresem od %2 do %3.")
                    .arg(typed, m_minimumDate.toString(Format), m_maximumDate.toString(Format));
        return QString();
    }
    // The right shape without such a day, as in "2026-02-30", gets its own message; "2026-02"
    // falls through to the last one.
    if (QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$")).match(typed).hasMatch()
        || dayFirst().match(typed).hasMatch())
        return tr("data %1 nie istnieje.").arg(typed);
    return tr("„%1” nie jest pełną datą w postaci rrrr-mm-dd.").arg(typed);
}

void DateEdit::selectFirst()
{
    if (m_date.isNull())
        lineEdit()->setCursorPosition(0);
}

void DateEdit::showDateText()
{
    const QSignalBlocker blocker(lineEdit());
    // The mask goes first: with it, an empty text would keep its dashes and hide the placeholder.
    // Callers must have m_date right beforehand, as the blocked signals keep textChanged() from
    // running.
    lineEdit()->setInputMask(QString());
    lineEdit()->setText(m_date.isValid() ? m_date.toString(Format) : QString());
    FieldRule::mark(this, QString());
}

void DateEdit::focusInEvent(QFocusEvent *event)
{
    // A text typed day first stays as it is: the mask would pour its digits
    // into another order.
    if (!lineEdit()->text().contains(QRegularExpression(QStringLiteral("[./]")))) {
        // Setting the mask turns an empty text into bare dashes, which must not be taken for
        // typing.
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setInputMask(Mask);
    }
    // Deferred to the event loop, so the cursor is placed after the mouse press or selection that
    // comes with the focus.
    QTimer::singleShot(0, this, &DateEdit::selectFirst);
    QAbstractSpinBox::focusInEvent(event);
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    if (InlineButton::pressedByKey(event)) {
        popup();
        return;
    }
    // A date typed day first ("31.01.2026") is taken as typed: at its first
    // dot the mask, which would pour the digits into "rrrr-mm-dd", goes,
    // and the day typed so far stays before the dot.
    const QString key = event->text();
    if (!lineEdit()->inputMask().isEmpty() && (key == QLatin1String(".") || key == QLatin1String("/"))) {
        QString day = lineEdit()->text().left(lineEdit()->cursorPosition());
        day.remove(QRegularExpression(QStringLiteral("\\D")));
        // With "31" typed, the masked text is "31--" and the cursor is at 2, so day is "31" and
        // the field becomes "31.". With no digit or more than two before the cursor, the key goes
        // to the base class.
        if (!day.isEmpty() && day.size() <= 2) {
            lineEdit()->setInputMask(QString());
            lineEdit()->setText(day + key);
            lineEdit()->setCursorPosition(int(lineEdit()->text().size()));
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    // A text that is no date stays as typed, without the mask, so that the
    // user sees it and the editor can name it; a date or an empty text shows
    // in the plain format.
    const QString typed = lineEdit()->text();
    if (problem().isEmpty()) {
        showDateText();
    } else {
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setInputMask(QString());
        // The text was read before the mask was removed, because removing a mask can empty the
        // line edit.
        lineEdit()->setText(typed);
        FieldRule::mark(this, problem());
    }
    QAbstractSpinBox::focusOutEvent(event);
}

void DateEdit::popup()
{
    if (!m_popup) {
        m_popup = new QFrame(this, Qt::Popup);
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setMinimumDate(m_minimumDate);
        m_calendar->setMaximumDate(m_maximumDate);
        // A click and an activation may both arrive for one pick; the second finds m_date already
        // equal and emits nothing more.
        connect(m_calendar, &QCalendarWidget::clicked, this,
                qOverload<const QDate &>(&DateEdit::dateChanged));
        connect(m_calendar, &QCalendarWidget::activated, this,
                qOverload<const QDate &>(&DateEdit::dateChanged));
        auto *layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_calendar);
        m_popup->resize(m_calendar->sizeHint());
    }
    m_calendar->setSelectedDate(m_date.isValid() ? m_date : Clock::today());
    if (m_popup->isVisible()) {
        m_popup->hide();
        return;
    }
    updatePopupPosition();
    m_popup->show();
    m_calendar->setFocus();
}

void DateEdit::updatePopupPosition()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPoint anchor = mapToGlobal(rtl ? rect().bottomRight() : rect().bottomLeft());
    QPoint above = mapToGlobal(rtl ? rect().topRight() : rect().topLeft());
    QScreen *screen = QWidget::screen();
    if (QScreen *at = QGuiApplication::screenAt(anchor))
        screen = at;
    const QRect available = screen ? screen->availableGeometry() : QRect(anchor, QSize(10000, 10000));
    const QSize size = m_popup->sizeHint();
    int x = anchor.x();
    int y = anchor.y();
    if (rtl) {
        x -= size.width();
        above.rx() -= size.width();
        if (x < available.left())
            x = available.left();
        else if (x + size.width() > available.right())
            x = qMax(x - size.width(), available.right() - size.width());
    } else {
        if (x + size.width() > available.right())
            x = available.right() - size.width();
        x = qMax(x, available.left());
    }
    // With the screen's bottom at 1079, a field from 980 to 1000 and a popup 200 high, 1200 is too
    // low, so it opens above, at 780.
    if (y + size.height() > available.bottom())
        y = above.y() - size.height();
    else if (y < available.top())
        y = available.top();
    y = qMax(y, available.top());
    if (y + size.height() > available.bottom())
        y = available.bottom() - size.height();
    m_popup->move(x, y);
}

// Takes a calendar pick. m_date is set before showDateText(), which writes the text from it with
// signals blocked, so dateChanged() has to be emitted here. The focus comes last: gaining it puts
// the mask on, which showDateText() would take off again.
void DateEdit::dateChanged(const QDate &date)
{
    m_popup->hide();
    if (date != m_date) {
        m_date = date;
        emit dateChanged();
    }
    showDateText();
    setFocus(Qt::PopupFocusReason);
}

void DateEdit::resizeEvent(QResizeEvent *event)
{
    const QSize hint = m_button->sizeHint();
    // The button is in no layout, so it is moved by hand: in a field of 120 by 24, a button of 20
    // by 18 goes to 99, 3.
    m_button->move((width() - 1) - hint.width(), (height() - hint.height()) / 2);
    QAbstractSpinBox::resizeEvent(event);
}
