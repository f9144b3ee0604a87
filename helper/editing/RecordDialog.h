#pragma once

#include "helper_global.h"

#include <QDialog>

// The modal dialog a detail record editor shows its form in. Closing it by
// any means but its OK (its close button, Esc, the window manager, "Anuluj")
// is a request the editor answers: it closes the dialog itself, once the
// user agreed to drop what was typed.
class HELPER_EXPORT RecordDialog : public QDialog
{
    Q_OBJECT

public:
    // A modal dialog without the context help button.
    explicit RecordDialog(QWidget *parent = nullptr);

    // Asks to close the dialog (closeRequested()); it stays open until the
    // editor hides it.
    void reject() override;

protected:
    // Tab goes round the form as it is read, then the buttons, and back
    // to the first field (FormTabOrder).
    bool focusNextPrevChild(bool next) override;

signals:
    // The user closed the dialog other than by OK.
    void closeRequested();
};
