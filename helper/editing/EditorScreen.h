#pragma once

#include "helper_global.h"

#include "FormTabOrder.h"

#include <QCoreApplication>

class Filter;
class FormScrollArea;
class QAbstractButton;
class QDialog;
class QDialogButtonBox;
class QToolButton;
class QWidget;
class RecordDialog;
class TableView;

// The screen of a record editor: where its list, its search box, its form and
// its record buttons stand, and the modes it shows them in.
//
// A stand-alone editor shows the list with the search box under it and the
// form on a panel beside it (ListFormSplitter puts the list above the form
// where the two do not fit side by side), the record buttons under the form.
// A detail editor shows the list above its search box and picture buttons,
// and the form in a modal dialog. List (picker) mode hides the form beside
// the list and shows OK and Cancel under it.
//
// The screen makes and lays out the widgets; the editor connects them to what
// they do.
class HELPER_EXPORT EditorScreen
{
    Q_DECLARE_TR_FUNCTIONS(EditorScreen)

public:
    // The form beside the list, or in a dialog of its own.
    enum Layout { FormBeside, FormInDialog };

    // Lays the list and the form out in the editor; an edit-only screen has
    // no New and no Remove.
    EditorScreen(QWidget *editor, TableView *list, QWidget *form, Layout layout, bool editOnly);

    Layout layout() const { return m_layout; }
    bool editOnly() const { return m_editOnly; }

    // The search box.
    Filter *filter() const { return m_filter; }
    // The bar under the list that holds the search box (form beside the list only).
    QWidget *listBar() const { return m_listBar; }
    // The panel with the form and the record buttons (form beside the list only).
    QWidget *formPanel() const { return m_formPanel; }
    // The scroll area the form sits in (on the panel or in the dialog).
    FormScrollArea *formArea() const { return m_formArea; }
    // The form's dialog (form in a dialog only).
    RecordDialog *dialog() const { return m_dialog; }
    // OK and Cancel of the form's dialog.
    QDialogButtonBox *dialogButtons() const { return m_dialogButtons; }
    // New, Remove, Save and Edit (null where the screen has none).
    QAbstractButton *newButton() const { return m_newButton; }
    QAbstractButton *removeButton() const { return m_removeButton; }
    QAbstractButton *saveButton() const { return m_saveButton; }
    QToolButton *editButton() const { return m_editButton; }
    // The button that shows the form in list mode, and OK and Cancel of the choice.
    QToolButton *editModeButton() const { return m_editModeButton; }
    QDialogButtonBox *listModeButtons() const { return m_listModeButtons; }

    // The dialog takes the form's title, wide enough to show it whole, and
    // the form's size up to 500 pixels high.
    void fitDialogToForm();
    // Names what a screen reader reads of the screen: the picture buttons by
    // what they do to which list, the list and its search box by the title,
    // every other control by its label (AccessibleNames).
    void nameControls(const QString &title);

    // List (picker) mode: the form hidden, OK and Cancel shown (form beside the list only).
    void setListMode(bool on);
    bool listMode() const { return m_listMode; }
    // Shows or hides the form beside the list.
    void showForm(bool shown);

    // The widgets Tab goes round: the form's fields, then the record buttons,
    // the list and the bar under it; the form and the dialog's buttons in a dialog.
    FormTabOrder tabOrder() const;
    // Moves the focus along tabOrder() beside the list; false in a dialog
    // or where the focus stands outside it.
    bool moveFocus(bool next) const;
    // Gives the form's first field the focus, so that typing starts there.
    void focusFirstField() const;
    // Scrolls the form, and every scroll area in it, to its top.
    void scrollFormToTop() const;

private:
    void buildFormBeside();
    void buildFormInDialog();

    QWidget *m_editor;
    TableView *m_list;
    QWidget *m_form;
    Layout m_layout;
    bool m_editOnly;
    bool m_listMode = false;
    Filter *m_filter = nullptr;
    QWidget *m_listBar = nullptr;
    QToolButton *m_editModeButton = nullptr;
    QDialogButtonBox *m_listModeButtons = nullptr;
    QWidget *m_formPanel = nullptr;
    FormScrollArea *m_formArea = nullptr;
    RecordDialog *m_dialog = nullptr;
    QDialogButtonBox *m_dialogButtons = nullptr;
    QAbstractButton *m_newButton = nullptr;
    QAbstractButton *m_removeButton = nullptr;
    QAbstractButton *m_saveButton = nullptr;
    QToolButton *m_editButton = nullptr;
};
