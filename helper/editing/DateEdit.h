#pragma once

#include "helper_global.h"

#include <QAbstractSpinBox>
#include <QDate>

class DateButton;
class QCalendarWidget;
class QFrame;

// The date field of the forms. It may be empty (a null date, stored as NULL);
// the user types "yyyy-MM-dd" through a mask that is on only while the field
// has focus (or, day first, "dd.MM.yyyy": the mask goes at the first dot and
// the date shows as "yyyy-MM-dd" once the field is left), or picks a date
// from a calendar. The date stays null until the
// text is a complete valid date within the bounds. A text that is no such
// date stays as typed when the field loses focus (the field never empties
// itself); problem() says why, and the record editor refuses to save it.
// Up and Down step the date by a day (Page Up and Page Down by ten, as a
// spin box does), within the bounds; in an empty field they give today. A
// text that is no date is never stepped over, and the wheel never steps: it
// scrolls the form. F4, Alt+Down and Alt+Up open the calendar.
class HELPER_EXPORT DateEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)

public:
    // An empty field with the bounds 1900-01-01 and 2100-01-01.
    explicit DateEdit(QWidget *parent = nullptr);

    // The entered date; null when the field is empty or holds no valid date.
    QDate date() const { return m_date; }
    // Shows the date (null: empty) without applying the bounds; emits nothing.
    void setDate(const QDate &date);
    // The lower bound, inclusive.
    QDate minimumDate() const { return m_minimumDate; }
    // Sets the lower bound; the current date is not tested against it.
    void setMinimumDate(const QDate &date);
    // The upper bound, inclusive.
    QDate maximumDate() const { return m_maximumDate; }
    // Sets the upper bound; the current date is not tested against it.
    void setMaximumDate(const QDate &date);
    // The text shown while the field is empty and not focused.
    QString placeholderText() const { return m_placeholderText; }
    // Sets the text shown while the field is empty and not focused.
    void setPlaceholderText(const QString &text);

    // Why the text cannot be saved; empty when it can (empty, or a valid date
    // within the bounds).
    QString problem() const;

    // The format of the text: "yyyy-MM-dd".
    QString dateFormat() const;
    // The input mask used while the field has focus.
    QString inputMask() const;
    // No spin buttons, ever.
    ButtonSymbols buttonSymbols() const;
    // Does nothing: the calendar is always offered (for designer forms).
    void setCalendarPopup(const bool &enable);

    // Every text is acceptable; the date follows it.
    QValidator::State validate(QString &input, int &pos) const override;
    // Empties the text.
    void fixup(QString &input) const override;
    // Moves the date by the days (an empty field to today), within the
    // bounds, as typed: the form takes it as the user's edit.
    void stepBy(int steps) override;
    // Room for the date text and the calendar button.
    QSize sizeHint() const override;

signals:
    // The date changed (also to null).
    void dateChanged();

public slots:
    // Opens or closes the calendar popup.
    void popup();
    // Takes a date picked in the calendar.
    void dateChanged(const QDate &date);
    // Follows the text that the user edits.
    void textChanged(const QString &text);
    // Puts the cursor at the first digit when the field is empty.
    void selectFirst();

protected:
    // Up and down while the date may move that way, both in an empty
    // field, none while the text is no date.
    StepEnabled stepEnabled() const override;
    // The wheel scrolls what holds the field, never the date.
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    // Takes a date typed day first as typed (see dayFirst in the source);
    // opens the calendar by key.
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updatePopupPosition();
    void showDateText();

    QDate m_date;
    QDate m_minimumDate;
    QDate m_maximumDate;
    DateButton *m_button = nullptr;
    QFrame *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QString m_placeholderText;
};
