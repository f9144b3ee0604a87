#pragma once

#include "helper_global.h"

#include "EditorScreen.h"
#include "FormTabOrder.h"
#include "TableEditorField.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QSqlRecord>
#include <QVariant>
#include <QWidget>

#include <memory>

class DataMapper;
class Filter;
class FormScrollArea;
class QAbstractButton;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QSqlTableModel;
class QToolButton;
class RecordKeys;
class RecordLife;
class TableModel;
class TableView;

// The base of every record editor: one table of the current user's database,
// shown as a list with a search box, a form bound to the current row and the
// record actions New, Edit, Save, Remove, Discard and Resize.
//
// A derived editor reads as a declaration. Its constructor calls init() with
// the table (and, for a detail editor, the column holding the master's id);
// it describes its columns in fields(), builds its form into centralWidget()
// in setupUi() (widgets named like columns are bound to them), and overrides
// what is particular to its table: defaultValues(), validation(), save(),
// baseFilter(), prepareTables() for its detail editors.
//
// Life of an editor: init() builds the screen, calls setupUi() and then
// prepareModel(), which reads the rows and schedules load() on the next turn
// of the event loop; load() binds the form (prepareFields()) and creates the
// detail editors (prepareTables()). A stand-alone editor shows the list beside
// its form; a detail editor shows the list and its form in a modal dialog and
// follows its master through updateParentId(), connected by the master to its
// currentIdChanged(). Only a user's edit marks unsaved changes.
class HELPER_EXPORT TableEditor : public QWidget
{
    Q_OBJECT

public:
    // The list beside the form (stand-alone) or the list with a form dialog (detail).
    enum ScreenKind { ComplexScreen, SimpleScreen };

    // An editor still to be built: the derived constructor calls init().
    explicit TableEditor(QWidget *parent = nullptr);
    ~TableEditor() override;

    // Builds the editor over the table; a parent column makes it a detail editor.
    void init(const QString &table, QString parentField = QString(),
              const bool &sortingEnabled = true, const int &sortColumn = 0);

    // The list's model.
    TableModel *model() const { return m_model; }
    // The list.
    TableView *table() const { return m_view; }
    // The form binding.
    DataMapper *dataMapper() const { return m_dataMapper; }
    // The search box.
    Filter *filter() const { return m_screen ? m_screen->filter() : nullptr; }
    // The container the derived editor builds its form into.
    QWidget *centralWidget() const { return m_centralWidget; }
    // The bar under the list that holds the search box (stand-alone editor only).
    QWidget *leftToolbarWidget() const { return m_screen ? m_screen->listBar() : nullptr; }
    // The form dialog of a detail editor, or null.
    QDialog *dialog() const;
    // The right-hand panel with the form and the record buttons, or null.
    QWidget *formPanel() const { return m_screen ? m_screen->formPanel() : nullptr; }
    // The scroll area the form sits in (on the panel or in the dialog).
    FormScrollArea *formArea() const { return m_screen ? m_screen->formArea() : nullptr; }
    // The New, Remove, Save and Edit buttons (null where the screen has none).
    QAbstractButton *newButton() const { return m_screen ? m_screen->newButton() : nullptr; }
    QAbstractButton *removeButton() const { return m_screen ? m_screen->removeButton() : nullptr; }
    QAbstractButton *saveButton() const { return m_screen ? m_screen->saveButton() : nullptr; }
    QToolButton *editButton() const { return m_screen ? m_screen->editButton() : nullptr; }
    // The life of the record the form shows (its state, the save mark).
    const RecordLife *recordLife() const { return m_life.get(); }
    // The screen this editor shows.
    ScreenKind screenKind() const { return m_screenKind; }
    // The edited table.
    QString tableName() const { return m_tableName; }

    // The id of the row the form shows; 0 when the form shows none.
    int currentId() const;
    // The current row's record (the table's columns until a row is chosen).
    QSqlRecord currentRecord() const { return m_currentRecord; }
    // The id of the master record of a detail editor.
    int parentId() const { return m_parentId; }
    // The column holding the master record's id; empty for a stand-alone editor.
    QString parentField() const { return m_parentField; }
    // The number of rows the list has read.
    int rowCount() const;
    // The columns as prepareModel() completed them (model column, model field).
    QList<TableEditorField> fieldList() const { return m_fields; }
    // Does nothing; kept for derived editors that call it.
    void select(const int &id);

    // Prepares a widget that edits the foreign-key column field of the related table.
    void relation(QWidget *widget, const QString &field, const QString &table,
                  const QString &display, const QString &key);
    // The same with names derived from the widget's object name ("owner": owner_id, owners, id).
    void relation(QWidget *widget);
    // The model column of the foreign-key widget bound to field, or -1.
    int section(const QString &field) const;
    // Refills a combo box from a statement: value 1 as text, value 0 as id;
    // a list that could not be read whole is left empty and says so
    // (ListFailure).
    static void updateComboBoxItems(QComboBox *box, const QString &statement);

    // The widgets Tab goes round beside the form, in order: the form's
    // fields as it is read, the record buttons, the list and the bar under
    // it, its search box first (FormTabOrder); those of the form alone on a
    // detail screen.
    QList<QWidget *> tabStops() const;

    // List (picker) mode: the form is hidden, OK and Cancel show (stand-alone editor only).
    void setListMode(const bool &on);
    // True while list mode is on.
    bool listMode() const { return m_screen && m_screen->listMode(); }

signals:
    // The user refused to leave a row with unsaved edits: the row to return to.
    void restore(const QModelIndex &index);
    // The current row changed (its number, -1 for none).
    void currentRowChanged(const int &row);
    // The current row changed (its id, 0 for none).
    void currentIdChanged(const int &id);
    // OK in list mode.
    void accepted();
    // Cancel in list mode.
    void rejected();

    // Virtual operations, in the order the framework declares them.
public:
    // The columns of the edited table the editor shows, searches and relates.
    virtual QList<TableEditorField> fields() const;

public slots:
    // Follows the master editor: lists the rows of the new master record.
    virtual void updateParentId(const int &parentId);

protected slots:
    // Binds the form and creates the detail editors; runs once the editor is built.
    virtual void load();
    // Fills a row about to be inserted with the default values and the master's id.
    virtual void beforeRecordInsert(QSqlRecord &record);

protected:
    // Sets up the model: columns, captions, relations, order, filter; reads the rows.
    virtual void prepareModel();
    // Binds every form widget named like a column and gives the search box its columns.
    virtual void prepareFields();
    // Creates the detail editors and connects them (nothing by default).
    virtual void prepareTables();
    // Checks the form before Save; false stops the save (show your own message).
    virtual bool validation();
    // Writes what the form holds beyond its mapped columns; runs during Save,
    // in the transaction that writes the row. False (a statement failed)
    // undoes the whole save: the form keeps what the user typed.
    virtual bool save();
    // Runs once a save is written (notices about the saved row).
    virtual void saved();
    // Values of a new row by column name.
    virtual QHash<QString, QVariant> defaultValues() const;
    // Builds the form into centralWidget(); by default there is no form.
    virtual void setupUi();
    // The fixed part of the list's WHERE text ("parent_column=id" for a detail editor).
    virtual QString baseFilter() const;
    // The record inserted by New: the model's columns without values.
    virtual QSqlRecord defaultRecord() const;
    // True to keep only the rows of the advanced filter table.
    virtual bool advancedFilter() const;
    // Keeps the row that New added and the form shows, as a save would,
    // though no save filled it (the editor wrote rows that hang on it).
    void keepCurrentRecord();
    // Removes the rows of other tables that hang on the row about to be
    // removed; runs in the removal's transaction, and false undoes the removal.
    virtual bool removeDependents(const int &id);
    // How the delete question names the row the form shows: the texts of
    // the list's first two shown columns, its date, and further columns
    // until no other listed row reads the same ("„Transport Nowak, Łódź”",
    // "„Osad płynny, gleba ciężka, 2024-03-01”").
    virtual QString recordName() const;
    // What would still use the row after its removal (RecordUses::text),
    // found by a removal that is undone; empty when nothing would. False
    // when the uses could not be read (Sql::lastError() tells why).
    bool usesAfterRemoval(int id, QString *uses);
    // Tells the user that the row stays because of its uses.
    void refuseRemoval(const QString &uses);
    // True when the form holds no unsaved edits, or the user agreed to drop
    // them ("Nie" keeps them): asked before a record is added.
    bool mayDropEdits();
    // Makes the record just added current, as New does: the whole list in
    // its order, the record's row current and shown, the form at its top
    // and the focus in its first field (in its dialog on a detail screen).
    void showAddedRecord(int id);

    // What a variant of the editor offers: every record action, or editing only.
    enum RecordActions { AllActions, EditOnly };
    // An editor offering only the given record actions (for variants).
    TableEditor(QWidget *parent, RecordActions actions);

protected slots:
    // Makes the index current again without handling a row change.
    void restoreSlot(const QModelIndex &index);
    // Adds a row with the default values and selects it.
    void actionNewRecord();
    // Shows the form dialog of a detail editor.
    void actionEditRecord();
    // Checks the number and date fields (FormCheck), validates and writes the
    // form; on failure tells the user and keeps the edits.
    void actionSaveRecord();
    // Fits the list's columns to their contents.
    void actionResize();
    // Deletes the row the form shows, after asking; a row that other
    // records use (RecordUses) stays, and the user is told by which.
    void actionRemoveRecord();
    // "Anuluj" of the form dialog (or its closing by any other means than
    // OK): with edits, asks whether to drop them and keeps the dialog open
    // on a No; otherwise hides it, shows the row as it is stored, drops a
    // row that New added and no save filled, and leaves the program's
    // unsaved state as it was before the dialog opened.
    void actionDiscardChanges();
    // Shows or hides the form while list mode is on.
    void actionEditor(bool shown);
    // OK in list mode: unsaved edits are saved or dropped first, as the user
    // answers; a row that New added and nobody saved goes with dropped edits
    // and stays when it is chosen.
    void actionAccept();
    // Rebuilds the list's WHERE text from the search box and the fixed filter.
    void filterChanged();
    // filterChanged(), and the form follows the list: it keeps its row
    // while the list has it, shows the first listed row otherwise, and none
    // (empty and read-only) when nothing is listed.
    void applyFilter();
    // Handles a change of the list's current row (asks about unsaved edits).
    void currentIndexChanged(const QModelIndex &current, const QModelIndex &previous);
    // Marks unsaved edits after a user's edit in the form.
    void dataChanged();
    // The user took back every edit of the form: nothing is left to save.
    void editsUndone();
    // Tab and Shift+Tab beside the form go through its fields as the form is
    // read, then the record buttons and the list (FormTabOrder).
    bool focusNextPrevChild(bool next) override;

private:
    // The steps of the record's life read and change the editor's list and form.
    friend class RecordLife;

    // Reads the list anew, in the order it is sorted by.
    void reselect();
    // The list's row of the id, reading on as far as it takes; -1 where the
    // list lacks it.
    int listedRowOf(int id);
    // The row of the id among the rows the list holds now, reading none;
    // -1 where they lack it.
    int heldRowOf(int id) const;
    // The text the list shows of the current row in the column it is
    // sorted by.
    QVariant sortedValue() const;
    // Makes the list's row of the id current without loading it again;
    // where the list lacks it, the first row, or none.
    void followList(int shown);
    // The list's note tells whether its rows answer the search box: not
    // once the reading of its text was cancelled, until it is read.
    void noteUnanswered();
    void fitColumns();
    void showCurrentRow(const QModelIndex &current);
    // Connects the screen's buttons, list and search box to what they do.
    void connectScreen();
    // Insert, Delete, Enter and Esc over the stand-alone screen (RecordKeys).
    void addRecordKeys();
    // Names what a screen reader reads of the screen: the list, the picture
    // buttons under it, the form's fields (AccessibleNames).
    void nameButtons();

    QString m_tableName;
    bool m_sortingEnabled = true;
    int m_parentId = 0;
    int m_sortColumn = 0;
    QString m_parentField;
    ScreenKind m_screenKind = ComplexScreen;
    DataMapper *m_dataMapper = nullptr;
    TableModel *m_model = nullptr;
    TableView *m_view = nullptr;
    QWidget *m_centralWidget = nullptr;
    QSqlRecord m_currentRecord;
    QList<TableEditorField> m_fields;
    RecordActions m_actions = AllActions;
    // The list, the form, their buttons and the modes they show in.
    std::unique_ptr<EditorScreen> m_screen;
    // New, Save, Remove, the undoing of edits and the unsaved state.
    std::unique_ptr<RecordLife> m_life;
    // Insert, Delete, Enter and Esc over the editor.
    RecordKeys *m_keys = nullptr;
    // The editor and its details are loaded: what the user asks of the
    // list is read beside the window.
    bool m_ready = false;
    // The record added last takes the focus to the form once it shows; 0
    // once it has.
    int m_focusOnShowId = 0;
    // The id of the row the form shows, to tell when another one shows.
    int m_shownId = 0;
};
