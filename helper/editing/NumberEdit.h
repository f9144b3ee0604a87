#pragma once

#include "helper_global.h"

#include <QLineEdit>

class QLabel;

// The number field of the forms. It may be empty (no number given, stored as
// NULL); a filled field shows its number right-aligned with a decimal comma,
// with every digit the user typed (up to the fifteen a double holds) and
// never in exponent form, with an optional unit inside its right edge. A
// number set by the program is kept exactly, whatever the text shows, until
// the user edits the field, so that saving a form never rounds a stored
// number the user did not touch. Text that is no plain decimal number, or a
// number beyond what the forms print, stays as typed and reads as 0;
// problem() says why, and the record editor refuses to save it.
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

    // Why the text cannot be saved; empty when it can (empty, or a plain
    // number of the field's type within the limit).
    QString problem() const;
    // Why a text cannot be saved as a number of the type; empty when it can.
    static QString problem(const QString &text, NumberType type);

    // The largest size of a number the forms print: 999 999 999,9999.
    static constexpr double Limit = 999999999.9999;
    // The display text of a number: fixed notation with at most fifteen
    // significant digits and a decimal comma ("1234,5678", "12345678").
    static QString format(double value);
    // Reads a text as a number of the given type; text that is no plain
    // number reads as 0.
    static double read(const QString &text, NumberType type);
    // Reads a plain decimal number: an optional sign, digits and, for a real
    // number, one decimal comma or point; no exponent, no grouping. False for
    // any other text.
    static bool readPlain(const QString &text, NumberType type, double &value);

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
