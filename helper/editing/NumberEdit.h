#pragma once

#include "helper_global.h"

#include <QLineEdit>

class QLabel;

// The number field of the forms. It may be empty (no number given, stored as
// NULL); a filled field shows its number right-aligned with a decimal comma
// and at most six significant digits, with an optional unit inside its right
// edge. A number set by the program is kept exactly, whatever the text shows,
// until the user edits the field, so that saving a form never rounds a
// stored number the user did not touch.
class HELPER_EXPORT NumberEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue USER true)

public:
    enum NumberType { RealNumber = 0, IntegerNumber = 1 };
    Q_ENUM(NumberType)

    // An empty real-number field showing "nie podano".
    explicit NumberEdit(QWidget *parent = nullptr);

    // Switches between real numbers and integers (validator and reading).
    void setType(const NumberType &type);
    // The kind of numbers the field takes.
    NumberType type() const { return m_type; }
    // The unit shown inside the right edge while the field is filled or focused.
    void setSuffix(const QString &suffix);
    // The unit text as shown (the suffix and one blank), empty without a unit.
    QString suffix() const;
    // Empties the field (true) or shows the value (false).
    void setEmpty(const bool &empty);
    // True when no number is given.
    bool empty() const { return m_empty; }
    // Sets the number; the text shows it unless the field is empty.
    void setValue(const double &value);
    // The number: exactly as set, or as read from the text the user typed.
    double value() const { return m_value; }

    // The display text of a number: six significant digits, decimal comma.
    static QString format(double value);
    // Reads a text as a number of the given type; text that is no number reads as 0.
    static double read(const QString &text, NumberType type);

public slots:
    // Follows every change of the text.
    void tChanged(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showText(const QString &text);
    void placeSuffix();

    NumberType m_type = RealNumber;
    QLabel *m_suffix = nullptr;
    bool m_empty = true;
    double m_value = 0;
    bool m_userEdited = false;
};
