#pragma once

#include "helper_global.h"

#include <QLineEdit>

class QLabel;

// The number field of the forms. It may be empty (no number given, stored as
// NULL); a filled field shows its number right-aligned with a decimal comma,
// with every digit the user typed (up to the fifteen a double holds) and
// never in exponent form, with an optional unit inside its right edge. It
// reads what is typed as every number field does (NumberReading): a text
// that may mean two numbers ("1.500") is refused naming both. A
// number set by the program is kept exactly, whatever the text shows, until
// the user edits the field, so that saving a form never rounds a stored
// number the user did not touch; an edit typed back to the text shown holds
// that exact number again. Every key the user types stays in the
// field: text that is no plain decimal number, a number beyond what the
// forms print or outside the field's range, or with more decimals than the
// field takes, stays as typed (shown in red, the reason in its tool tip) and
// reads as 0; problem() says why, and the record editor refuses to save it.
class HELPER_EXPORT NumberEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue USER true)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)

public:
    enum NumberType { RealNumber = 0, IntegerNumber = 1 };
    Q_ENUM(NumberType)

    // An empty real-number field showing "nie podano".
    explicit NumberEdit(QWidget *parent = nullptr);

    // Switches between real numbers and integers (validator and reading).
    void setType(const NumberType &type);
    // The kind of numbers the field takes.
    NumberType type() const { return m_type; }
    // The unit shown inside the right edge while the field is filled or
    // focused. The unit says what the field takes: a field of per cent ("%",
    // "% s.m.") takes 0 to 100 (within a narrower range set before), a field
    // of złoty ("zł", "zł/Mg") at most the two decimals of the grosze that
    // documents print.
    void setSuffix(const QString &suffix);
    // The unit text as shown (the suffix and one blank), empty without a unit.
    QString suffix() const;
    // True for a field of per cent, of złoty: by its unit.
    bool isPercent() const;
    bool isMoney() const;
    // Empties the field (true) or shows the value (false).
    void setEmpty(const bool &empty);
    // True when no number is given.
    bool empty() const { return m_empty; }
    // Sets the number; the text shows it unless the field is empty.
    void setValue(const double &value);
    // The number: exactly as set, or as read from the text the user typed.
    double value() const { return m_value; }
    // The smallest number the field takes (0 for a mass or a count); by
    // default -999 999 999,9999.
    void setMinimum(double minimum);
    double minimum() const { return m_minimum; }
    // The largest number the field takes; by default 999 999 999,9999.
    void setMaximum(double maximum);
    double maximum() const { return m_maximum; }
    // The most digits after the decimal comma the field takes (a quantity
    // printed with two decimals); -1, the default, for as many as typed.
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }

    // Why the text cannot be saved; empty when it can (empty, or a plain
    // number of the field's type within the limit).
    QString problem() const;
    // Why a text cannot be saved as a number of the type; empty when it can.
    static QString problem(const QString &text, NumberType type);
    // The most significant digits a number keeps exactly: fifteen.
    static constexpr int SignificantDigits = 15;

    // The largest size of a number the forms print: 999 999 999,9999.
    static constexpr double Limit = 999999999.9999;
    // The display text of a number: fixed notation with at most fifteen
    // significant digits and a decimal comma ("1234,5678", "12345678").
    static QString format(double value);
    // Reads a text as a number of the given type; text that is no plain
    // number reads as 0.
    static double read(const QString &text, NumberType type);
    // Reads a plain decimal number as every number field does
    // (NumberReading): an optional sign, digits in groups of three or not,
    // and, for a real number, a decimal comma; no exponent. False for any
    // other text, and for one that may be two numbers ("1.500").
    static bool readPlain(const QString &text, NumberType type, double &value);
    // The digits of a plain number after its decimal comma or point, up to
    // the last that is no zero.
    static int decimalsOf(const QString &text);

    // Room for a number of nine characters ("12345,678") beside the unit: a
    // layout never makes the field too narrow to show such a value.
    QSize minimumSizeHint() const override;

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
    void markProblem();

    NumberType m_type = RealNumber;
    QLabel *m_suffix = nullptr;
    bool m_empty = true;
    double m_value = 0;
    double m_minimum = -Limit;
    double m_maximum = Limit;
    int m_decimals = -1;
    bool m_userEdited = false;
    // The text the program last showed and the exact number behind it.
    QString m_shownText;
    double m_shownValue = 0;
};
