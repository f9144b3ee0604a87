#pragma once

#include "helper_global.h"

#include <QLineEdit>
#include <QPointer>

#include <QDialog>
class QKeyEvent;
class QToolButton;

// The base of every record-picker field: a read-only line edit that shows the
// chosen record as text and carries its id, with a button inside its right
// edge that opens a modal dialog holding a picker (normally a record editor in
// list mode). The field takes the focus for its button: F4, Alt+Down,
// Alt+Up or Space in it opens the picker. "Anuluj" of the picker leaves the
// field as it was; Delete (or Backspace) in the field empties it; a
// character typed into it opens the picker with the character in the
// picker's search box, as the start of its search. A derived
// field supplies the picker in createPicker(), turns an id into its text in
// its setValue() and connects valueChanged(int) to it.
class HELPER_EXPORT SpecialField : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    // An empty read-only field showing "brak", with the picker button.
    explicit SpecialField(QWidget *parent = nullptr);

    // The id of the record last current in the picker.
    int value() const { return m_value; }
    // Stores a widget for the derived field; the base does not use it.
    void setWidget(QWidget *widget) { m_widget = widget; }
    // The widget stored by setWidget().
    QWidget *widget() const { return m_widget; }
    // The picker dialog of the last click, or null.
    QDialog *dialog() const { return m_dialog; }
    // The picker button inside the right edge.
    QToolButton *button() const { return m_button; }

signals:
    // The user confirmed a record in the picker (its id) or emptied the
    // field (0: Delete or Backspace in it, clearValue()). "Anuluj" of the
    // picker, or OK with no record chosen, emits nothing.
    void valueChanged(int value);

public slots:
    // Shows the record with the given id; the base does nothing.
    virtual void setValue(const int &value);
    // Empties the field as the user's own action (valueChanged(0)); a
    // disabled field stays as it is.
    void clearValue();

protected:
    // Shows the text, lines kept, as the tool tip: a stored name in it is
    // never read as markup.
    void setPlainToolTip(const QString &text);

    // Returns a new picker widget, created with the given parent, for the dialog.
    virtual QWidget *createPicker(QWidget *parent) = 0;

    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

protected slots:
    // Keeps the beginning of a long text visible.
    void moveCursorToStart();
    // Opens a new picker dialog.
    void clicked();
    // Hides the dialog and hands back the id of the record current in the picker.
    void accepted();
    // Hides the dialog; the field keeps its value.
    void rejected();
    // Follows the record current in the picker.
    void recordChanged(int id);

private:
    void connectPicker(QWidget *picker);
    // Types the key into the search box of the picker open now, once it
    // has its rows.
    void searchFor(const QKeyEvent &typed);

    int m_value = 0;
    QToolButton *m_button = nullptr;
    QPointer<QDialog> m_dialog;
    QWidget *m_widget = nullptr;
};
