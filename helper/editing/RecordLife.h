#pragma once

#include "helper_global.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class QSqlRecord;
class QWidget;
class TableEditor;

// The life of the record a record editor's form shows: New, Save, Remove and
// the undoing of edits (Esc, "Anuluj" of the record dialog, the choice of
// list mode), and what the program shows of its unsaved state (the mark
// beside "Zapisz zmiany", the program's flag of unsaved changes).
//
// A row New added stays only once the user confirmed it (a save filled it,
// it was chosen in list mode, or the editor kept it); until then it is noted
// on disk (UnconfirmedRows) and goes when the user leaves it, cancels it or
// the editor ends, with the rows saved under it in detail lists.
//
// Each step enters from the states it allows, asserted in builds with
// asserts: no step of a record begins while another one of the same record
// runs, and a row left unconfirmed belongs to the database it was added to.
class HELPER_EXPORT RecordLife
{
    Q_DECLARE_TR_FUNCTIONS(RecordLife)

public:
    // Where the record the form shows stands.
    enum State {
        NoRecord,   // the form shows no row
        Stored,     // a stored row as it is stored
        Edited,     // a stored row with edits not saved yet
        Added,      // the row New added, not confirmed yet
        AddedEdited // the same with edits
    };

    // The mark beside "Zapisz zmiany": none, unsaved edits, a record just saved.
    enum SaveMark { NoMark, UnsavedMark, SavedMark };

    // The life of the editor's record; the editor ends it first as it goes.
    explicit RecordLife(TableEditor &editor);
    // Drops the row New added that nobody confirmed, where its database is
    // still the one it went into.
    ~RecordLife();

    State state() const;
    SaveMark saveMark() const { return m_saveMark; }

    // New: adds a row with the editor's defaults and shows it.
    void addNew();
    // Save: checks the form, writes it with what the editor writes beside it.
    void save();
    // Remove: deletes the row the form shows, after asking.
    void remove();
    // "Anuluj" of the record dialog, or its closing other than by OK.
    void discard();
    // Esc: leaves the row New added, or takes the edits back.
    void undo();
    // True while Esc has a record to leave.
    bool undoable() const;
    // OK of list mode: edits saved or dropped as the user answers, the row kept.
    void choose();

    // The user edited the form.
    void edited();
    // The user took every edit back.
    void editsUndone();
    // The form now shows a row holding unsaved edits or none.
    void setSaveState(bool unsaved);
    // True unless the user answered "Nie" to dropping the form's edits.
    bool askToDiscard();
    // True when the form holds no edits, or the user agreed to drop them.
    bool mayDropEdits();
    // Makes the added record current, as New does.
    void showAdded(int id);
    // Keeps the row that New added, as a save would.
    void keep();
    // True while the form shows the row New added that is not confirmed.
    bool showsAdded() const;
    // Drops the row New added that is not confirmed, if any; the list is
    // read anew and shows none.
    void dropAdded();
    // Fills the row New inserts with the editor's defaults and the master's
    // id; notes why a default could not be read, so that New keeps no row.
    void fillAdded(QSqlRecord &record);
    // Shows the form's dialog, noting the program's unsaved state before it.
    void showDialog();

    // What would still use the row after its removal; false when it could not be read.
    bool usesAfterRemoval(int id, QString *uses);
    // Tells the user that the row stays because of its uses.
    void refuseRemoval(const QString &uses);

private:
    // A step of the record's life; none begins inside another.
    class Step;

    // Tells the user that a change was not written, with the driver's text.
    void reportUnwritten(const QString &error);
    // The form shows the row as stored again; a row New added goes.
    void dropEdits();
    // dropAdded(), and the row current before New is current again, the
    // focus back where it was (or on the list).
    void returnFromAdded();
    // The editor whose rows this detail editor's rows hang on, or null.
    TableEditor *masterEditor() const;
    // A row of this detail list was saved: while a master above it shows a
    // row New added and no save confirmed, the row is noted under that one
    // (it goes with it, at a drop or at the next opening after a stop) and
    // the master holds an unsaved edit.
    void holdUnderMaster();
    // Deletes the row New added with the rows noted under it, and forgets them.
    void deleteAdded(int id);
    // Makes the row New added the one left unconfirmed (0: none); the
    // previous one is no longer noted as unconfirmed, the new one is.
    void setAddedId(int id);
    // Deletes the row by its id with what removeDependents() deletes, in one
    // transaction; false when nothing was deleted.
    bool deleteRecord(int id);
    // Deletes the row by its id (the schema's triggers take what hangs on it).
    bool deleteRow(int id);
    void markSaveButton(SaveMark mark);

    TableEditor &m_editor;
    // The row that New added and no save has filled yet; 0 for none; and
    // the database file it was added to.
    int m_addedId = 0;
    QString m_addedDatabase;
    // The row current, and the widget focused, when New was asked for.
    int m_idBeforeNew = 0;
    QPointer<QWidget> m_focusBeforeNew;
    // Why the first values of the row New inserted last could not all be
    // read (defaultValues); empty when they were.
    QString m_defaultsFailure;
    // Whether the program held unsaved edits when the form dialog opened.
    bool m_unsavedBeforeDialog = false;
    // The mark beside "Zapisz zmiany", and the mark before the form was edited.
    SaveMark m_saveMark = NoMark;
    SaveMark m_saveMarkBeforeEdits = NoMark;
    // A step of the record's life runs.
    bool m_stepping = false;
};
