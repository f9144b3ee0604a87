#pragma once

#include <QDialog>
#include <QLayout>

// The modal dialog in which a form picks a record: it holds one picker widget
// (a record editor in list mode or a catalogue tree), closes as accepted or
// rejected with the picker's own accepted() and rejected(), and bears the
// picker's window title.
class PickerDialog : public QDialog
{
    Q_OBJECT

public:
    // An empty dialog without the context-help button.
    explicit PickerDialog(QWidget *parent);

    // Places the picker, built with this dialog as its parent, and returns it.
    template <class Picker>
    Picker *place(Picker *picker)
    {
        layout()->addWidget(picker);
        connect(picker, &Picker::accepted, this, &QDialog::accept);
        connect(picker, &Picker::rejected, this, &QDialog::reject);
        setWindowTitle(picker->windowTitle());
        return picker;
    }
};
