#pragma once

#include "helper_global.h"

#include <QSpinBox>

// The spin box of whole numbers of the forms (a year, a number of decimal
// places). It reads what is typed or pasted as every number field does
// (NumberReading): a whole number in the field's range is taken; any other
// text ("1,5", "1.500", "1e5") is kept as typed, never read with a key
// dropped ("1,5" as 15), and problem() says why, naming both numbers of a
// text that may mean two; the form's check refuses it (FormCheck).
class HELPER_EXPORT NumberSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit NumberSpinBox(QWidget *parent = nullptr);

    // Why the text cannot be taken; empty when it can.
    QString problem() const;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;
    void fixup(QString &input) const override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
