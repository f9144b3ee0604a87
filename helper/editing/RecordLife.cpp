#include "RecordLife.h"

#include "DataMapper.h"
#include "DatabaseErrors.h"
#include "EditorScreen.h"
#include "EditorWrite.h"
#include "Filter.h"
#include "FormCheck.h"
#include "Logging.h"
#include "Message.h"
#include "RecordDialog.h"
#include "RecordKeys.h"
#include "RecordUses.h"
#include "Session.h"
#include "Sql.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"
#include "UnconfirmedRows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const char *const UnsavedQuestion =
        "Dokonano zmian, które nie zostały zapisane. Kontynuować operację i odrzucić wprowadzone dane?";
const char *const UnsavedOnChoiceQuestion =
        "Dokonano zmian, które nie zostały zapisane. Zapisać wprowadzone dane?";

} // namespace

class RecordLife::Step
{
public:
    explicit Step(RecordLife &life)
        : m_life(life)
    {
        // New, Save, Remove and the undoing of a record follow one another:
        // none begins while another one of the same record runs.
        Q_ASSERT_X(!life.m_stepping, "RecordLife", "a step of a record began inside another");
        m_life.m_stepping = true;
    }
    ~Step() { m_life.m_stepping = false; }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

private:
    RecordLife &m_life;
};

RecordLife::RecordLife(TableEditor &editor)
    : m_editor(editor)
{
}

RecordLife::~RecordLife()
{
    // A row New added stays only when a save filled it: leaving the editor
    // (a page changed, a picker closed, the program ended) drops it. Its
    // database must still be the one it went into.
    if (m_addedId != 0 && QSqlDatabase::database().databaseName() == m_addedDatabase)
        deleteAdded(m_addedId);
}

RecordLife::State RecordLife::state() const
{
    const bool unsaved = m_editor.m_dataMapper && m_editor.m_dataMapper->unsavedData();
    if (showsAdded())
        return unsaved ? AddedEdited : Added;
    if (m_editor.currentId() == 0)
        return NoRecord;
    return unsaved ? Edited : Stored;
}

// ---------------------------------------------------------------------------
// New

void RecordLife::addNew()
{
    const Step step(*this);
    if (!mayDropEdits())
        return;
    DataMapper *mapper = m_editor.m_dataMapper;
    TableModel *model = m_editor.m_model;
    mapper->revert();
    model->revertAll();
    if (!m_editor.m_parentField.isEmpty() && m_editor.m_parentId == 0) {
        qCDebug(lcHelper) << "brak rodzica";
        return;
    }
    EditorWrite write(&m_editor);
    // Where the user was, to return to when the new record goes unsaved;
    // a row New added before and left unsaved goes first.
    if (showsAdded()) {
        dropAdded();
    } else {
        m_idBeforeNew = m_editor.currentId();
        m_focusBeforeNew = QApplication::focusWidget();
    }
    // A record that cannot be written (a read-only database) is reported
    // like a failed save, and the list stays as it was.
    if (!model->insertRecord(-1, m_editor.defaultRecord()) || !model->submitAll()) {
        qCDebug(lcHelper).noquote() << model->lastError().text();
        const QString error = DatabaseErrors::sentence(model->lastError());
        model->revertAll();
        write.end();
        reportUnwritten(error);
        return;
    }
    QSqlQuery query;
    const int newId = Sql::exec(query, QStringLiteral("SELECT last_insert_rowid()")) && Sql::next(query)
            ? query.value(0).toInt()
            : 0;
    if (!m_defaultsFailure.isEmpty()) {
        const QString reason = m_defaultsFailure;
        m_defaultsFailure.clear();
        deleteRecord(newId);
        m_editor.reselect();
        write.end();
        Message::warning(&m_editor, tr("Nie dodano wpisu: nie udało się odczytać jego wartości początkowych.\n%1")
                                            .arg(reason));
        return;
    }
    setAddedId(newId);
    showAdded(newId);
}

void RecordLife::fillAdded(QSqlRecord &record)
{
    // A first value whose read failed is no value: New does not keep the row.
    const DatabaseErrors::Watch reads;
    const QHash<QString, QVariant> defaults = m_editor.defaultValues();
    m_defaultsFailure = reads.failed() ? DatabaseErrors::sentence(reads.code(), reads.text()) : QString();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        if (!record.contains(it.key())) {
            QSqlField field(it.key(), it.value().metaType());
            record.append(field);
        }
        record.setValue(it.key(), it.value());
        record.setGenerated(it.key(), true);
    }
    const QString parentField = m_editor.m_parentField;
    if (!parentField.isEmpty()) {
        if (!record.contains(parentField))
            record.append(QSqlField(parentField, QMetaType(QMetaType::Int)));
        record.setValue(parentField, m_editor.m_parentId);
        record.setGenerated(parentField, true);
    }
}

bool RecordLife::mayDropEdits()
{
    return !m_editor.m_dataMapper->unsavedData() || askToDiscard();
}

void RecordLife::showAdded(int id)
{
    TableView *view = m_editor.m_view;
    Filter *filter = m_editor.m_screen->filter();
    // The edits the user agreed to drop go, and so does a row New added
    // before and left unsaved.
    m_editor.m_dataMapper->revert();
    if (showsAdded())
        dropAdded();
    // The list shows every row again, in the order it was sorted by, and
    // the new row is found wherever that order puts it.
    if (!filter->text().isEmpty()) {
        const QSignalBlocker blocker(filter);
        filter->clear();
        m_editor.filterChanged();
    }
    m_editor.reselect();
    const int row = qMax(0, m_editor.listedRowOf(id));
    // Typing starts in the new record's form once its row shows (a dialog
    // focuses its own first field as it opens, on the page that holds it).
    RecordDialog *dialog = m_editor.m_screen->dialog();
    m_editor.m_focusOnShowId = dialog ? 0 : id;
    view->selectRow(row);
    // The list read anew lays out its rows before it scrolls to the new
    // one: its scroll bar spans the rows it holds only then.
    view->doItemsLayout();
    view->scrollTo(view->currentIndex());
    if (dialog)
        m_editor.m_screen->tabOrder().first();
    showDialog();
}

void RecordLife::keep()
{
    if (showsAdded())
        setAddedId(0);
}

bool RecordLife::showsAdded() const
{
    return m_addedId != 0 && m_editor.currentId() == m_addedId;
}

void RecordLife::setAddedId(int id)
{
    // One row at a time waits for its confirmation: a new one comes only
    // once the one before is confirmed or gone.
    Q_ASSERT(id >= 0);
    Q_ASSERT_X(id == 0 || m_addedId == 0, "RecordLife", "a second unconfirmed row");
    if (m_addedId != 0)
        UnconfirmedRows::forget(m_addedDatabase, m_editor.m_tableName, m_addedId);
    m_addedId = id;
    if (m_editor.m_keys)
        m_editor.m_keys->followActions();
    if (id == 0)
        return;
    // Noted until it is saved or dropped: a stop meanwhile leaves the note,
    // and the next opening of the database removes the row.
    m_addedDatabase = QSqlDatabase::database().databaseName();
    UnconfirmedRows::note(m_addedDatabase, m_editor.m_tableName, id);
}

void RecordLife::dropAdded()
{
    if (m_addedId == 0)
        return;
    const int id = m_addedId;
    m_addedId = 0;
    if (m_editor.m_keys)
        m_editor.m_keys->followActions();
    m_editor.m_dataMapper->revert();
    setSaveState(false);
    deleteAdded(id);
    m_editor.reselect();
    {
        const QSignalBlocker blocker(m_editor.m_view->selectionModel());
        m_editor.m_view->selectionModel()->clear();
    }
    m_editor.showCurrentRow(QModelIndex());
}

void RecordLife::returnFromAdded()
{
    const int before = m_idBeforeNew;
    dropAdded();
    // The row current before New, where the list still has it, shows in
    // the form again; the focus goes back where it was, or to the list.
    const int row = m_editor.listedRowOf(before);
    if (row >= 0)
        m_editor.m_view->selectRow(row);
    QWidget *focus = m_focusBeforeNew;
    if (!focus || !focus->isEnabled() || !focus->isVisible() || focus->window() != m_editor.window())
        focus = m_editor.m_model->rowCount() > 0 ? static_cast<QWidget *>(m_editor.m_view)
                                                 : m_editor.m_screen->newButton();
    if (focus && focus->isEnabled() && focus->isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

TableEditor *RecordLife::masterEditor() const
{
    if (m_editor.m_parentField.isEmpty())
        return nullptr;
    for (QWidget *up = m_editor.parentWidget(); up; up = up->parentWidget()) {
        if (auto *master = qobject_cast<TableEditor *>(up))
            return master;
    }
    return nullptr;
}

void RecordLife::holdUnderMaster()
{
    // The outermost master whose row New added and no save confirmed yet.
    RecordLife *owner = nullptr;
    for (const RecordLife *detail = this; TableEditor *master = detail->masterEditor();
         detail = master->m_life.get()) {
        if (master->m_life->m_addedId != 0 && master->m_life->m_addedId == detail->m_editor.m_parentId)
            owner = master->m_life.get();
    }
    const int id = m_editor.currentId();
    if (!owner || id == 0)
        return;
    // The row goes with its master, unless the master is saved; the master
    // holds an edit until then, so that leaving it asks first.
    UnconfirmedRows::note(owner->m_addedDatabase, m_editor.m_tableName, id, owner->m_editor.m_tableName,
                          owner->m_addedId);
    UnconfirmedRows::renew(owner->m_addedDatabase, owner->m_editor.m_tableName, owner->m_addedId);
    owner->m_editor.m_dataMapper->valuesChanged();
    owner->edited();
}

void RecordLife::deleteAdded(int id)
{
    // What was written under it in the detail lists goes first.
    if (UnconfirmedRows::removeUnder(m_addedDatabase, m_editor.m_tableName, id) && deleteRecord(id))
        UnconfirmedRows::forget(m_addedDatabase, m_editor.m_tableName, id);
}

// ---------------------------------------------------------------------------
// Save

void RecordLife::save()
{
    if (!FormCheck::fieldsAcceptable(&m_editor) || !m_editor.validation())
        return;
    const Step step(*this);
    DataMapper *mapper = m_editor.m_dataMapper;
    RecordDialog *dialog = m_editor.m_screen->dialog();
    EditorWrite write(&m_editor);
    // The row and what the editor writes beside it are written whole or not
    // at all.
    // A record's first save writes what its form gave it; later ones what
    // was edited.
    const DataMapper::Scope scope = showsAdded() ? DataMapper::NewRecord : DataMapper::Edited;
    const bool written = Sql::transaction([this, mapper, scope] { return mapper->save(scope) && m_editor.save(); });
    if (!written) {
        // Nothing was written: the form keeps what was typed, the edits stay
        // unsaved and the user is told why.
        QString error = mapper->lastError();
        if (error.isEmpty())
            error = Sql::lastError();
        edited();
        write.end();
        reportUnwritten(error);
        return;
    }
    m_editor.m_screen->saveButton()->setEnabled(false);
    markSaveButton(SavedMark);
    // A record dialog's save leaves the program as unsaved as it was before
    // the dialog opened (its master may hold edits of its own).
    Session::instance().setUnsavedChanges(dialog ? m_unsavedBeforeDialog : false);
    keep();
    // A saved record is a confirmed one.
    Q_ASSERT(!showsAdded());
    holdUnderMaster();
    const QVariant sortedBefore = m_editor.sortedValue();
    mapper->submit();
    if (dialog)
        dialog->hide();
    // A saved row whose text in the sorted column changed takes its place
    // in that order, and stays current there.
    if (m_editor.sortedValue() != sortedBefore) {
        const int id = m_editor.currentId();
        m_editor.reselect();
        const int row = m_editor.listedRowOf(id);
        if (row >= 0)
            m_editor.m_view->selectRow(row);
        else
            m_editor.followList(id);
    }
    m_editor.fitColumns();
    m_editor.saved();
}

void RecordLife::reportUnwritten(const QString &error)
{
    Message::warning(&m_editor, tr("Nie udało się zapisać zmian.\n%1").arg(error));
}

// ---------------------------------------------------------------------------
// Remove

void RecordLife::remove()
{
    const int id = m_editor.currentId();
    if (id == 0) {
        qCDebug(lcHelper) << "brak rekordu do usuniecia";
        return;
    }
    const Step step(*this);
    // A row that other records use stays: they would name nothing. That is
    // told at once, before any question.
    QString uses;
    if (!usesAfterRemoval(id, &uses)) {
        Message::warning(&m_editor, tr("Nie usunięto wpisu: nie udało się sprawdzić, czy używają go inne "
                                       "wpisy.\n%1")
                                            .arg(Sql::lastError()));
        return;
    }
    if (!uses.isEmpty()) {
        refuseRemoval(uses);
        return;
    }
    Message::Request request;
    request.icon = QMessageBox::Question;
    request.text = tr("Usunąć wpis %1?").arg(m_editor.recordName());
    request.textFormat = Qt::PlainText;
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    if (Message::show(&m_editor, request) != QMessageBox::Yes)
        return;

    EditorWrite write(&m_editor);
    const bool deleted = Sql::transaction([this, id, &uses] {
        if (!m_editor.removeDependents(id))
            return false;
        RecordUses::Rows referring;
        QList<QPair<QString, int>> remaining;
        if (!RecordUses::referring(m_editor.m_tableName, id, &referring) || !deleteRow(id)
            || !RecordUses::remaining(referring, &remaining))
            return false;
        uses = RecordUses::text(remaining);
        return uses.isEmpty();
    });
    if (!uses.isEmpty()) {
        // Another program gave the row a use meanwhile.
        write.end();
        refuseRemoval(uses);
        return;
    }
    // The model's cached values are dropped, never written back.
    if (!deleted) {
        write.end();
        reportUnwritten(Sql::lastError());
        return;
    }
    if (!m_editor.m_screen->dialog())
        Session::instance().setUnsavedChanges(false);
    if (id == m_addedId)
        setAddedId(0);
    m_editor.m_dataMapper->revert();
    TableView *view = m_editor.m_view;
    TableModel *model = m_editor.m_model;
    const int row = view->currentIndex().row();
    m_editor.reselect();
    // The neighbour of the deleted row: the one that took its place, or
    // the one above it at the list's end.
    if (model->rowCount() > 0)
        view->selectRow(qBound(0, row, model->rowCount() - 1));
    else
        m_editor.showCurrentRow(QModelIndex());
    view->setFocus();
}

bool RecordLife::usesAfterRemoval(int id, QString *uses)
{
    // The removal tried and always undone: what removeDependents() and the
    // schema's triggers release is released first, as the real one does.
    uses->clear();
    bool read = true;
    Sql::transaction([this, id, uses, &read] {
        if (m_editor.removeDependents(id)) {
            RecordUses::Rows referring;
            QList<QPair<QString, int>> remaining;
            read = RecordUses::referring(m_editor.m_tableName, id, &referring);
            if (read && deleteRow(id)) {
                read = RecordUses::remaining(referring, &remaining);
                *uses = RecordUses::text(remaining);
            }
        }
        return false;
    });
    return read;
}

void RecordLife::refuseRemoval(const QString &uses)
{
    Message::warning(&m_editor, tr("Tego wpisu nie można usunąć: jest używany w %1. Najpierw zmień "
                                   "lub usuń wpisy, które go używają.")
                                        .arg(uses));
}

bool RecordLife::deleteRecord(int id)
{
    // The row is deleted by its id, together with what hangs on it, all or
    // nothing.
    return Sql::transaction([this, id] { return m_editor.removeDependents(id) && deleteRow(id); });
}

bool RecordLife::deleteRow(int id)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("DELETE FROM `%1` WHERE id=?").arg(m_editor.m_tableName));
    query.addBindValue(id);
    return Sql::exec(query);
}

// ---------------------------------------------------------------------------
// Undoing

bool RecordLife::askToDiscard()
{
    return Message::question(&m_editor, tr(UnsavedQuestion)) != QMessageBox::No;
}

void RecordLife::dropEdits()
{
    m_editor.m_dataMapper->revert();
    setSaveState(false);
    if (!showsAdded()) {
        // The form shows the row as it is stored.
        m_editor.m_dataMapper->setCurrentModelIndex(m_editor.m_view->currentIndex());
        return;
    }
    // The row New added was never filled: it goes, and nothing is chosen.
    dropAdded();
}

void RecordLife::discard()
{
    // "Anuluj" is the record dialog's.
    RecordDialog *dialog = m_editor.m_screen->dialog();
    Q_ASSERT_X(dialog, "RecordLife", "Anuluj without a record dialog");
    const Step step(*this);
    // What was typed goes only with the user's consent.
    if (m_editor.m_dataMapper->unsavedData() && !askToDiscard())
        return;
    // Closed as a dialog closes on its own Cancel, so that it opens on its
    // first field again.
    if (dialog)
        dialog->done(QDialog::Rejected);
    if (showsAdded()) {
        // Cancel after New: the row New added goes with the dialog, and the
        // row current before it is current again.
        returnFromAdded();
    } else if (m_editor.m_dataMapper->unsavedData()) {
        // The form shows the row as it is stored again.
        m_editor.m_dataMapper->revert();
        m_editor.showCurrentRow(m_editor.m_view->currentIndex());
    }
    if (dialog)
        Session::instance().setUnsavedChanges(m_unsavedBeforeDialog);
}

void RecordLife::undo()
{
    if (m_editor.m_screen->listMode())
        return;
    const Step step(*this);
    DataMapper *mapper = m_editor.m_dataMapper;
    // A record not saved yet goes, and with it what was typed into it:
    // only once the user agreed, as when its dialog is closed. The row
    // current before it is current again.
    if (showsAdded()) {
        if (mapper->unsavedData() && !askToDiscard())
            return;
        returnFromAdded();
        return;
    }
    if (mapper->unsavedData())
        dropEdits();
}

bool RecordLife::undoable() const
{
    return !m_editor.m_screen->listMode() && showsAdded();
}

void RecordLife::choose()
{
    // OK is list mode's.
    Q_ASSERT(m_editor.m_screen->listMode());
    if (m_editor.m_dataMapper->unsavedData()) {
        switch (Message::question(&m_editor, tr(UnsavedOnChoiceQuestion),
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
        case QMessageBox::Save:
            save();
            // A save that failed has told the user why; the choice waits.
            if (m_editor.m_dataMapper->unsavedData())
                return;
            break;
        case QMessageBox::Discard:
            dropEdits();
            break;
        default:
            return;
        }
    }
    // The row the user chose stays, filled or not.
    keep();
    emit m_editor.accepted();
}

// ---------------------------------------------------------------------------
// The unsaved state

void RecordLife::showDialog()
{
    RecordDialog *dialog = m_editor.m_screen->dialog();
    if (!dialog)
        return;
    if (!dialog->isVisible())
        m_unsavedBeforeDialog = Session::instance().unsavedChanges();
    dialog->show();
}

void RecordLife::setSaveState(bool unsaved)
{
    // A detail list's row holds no edits outside its dialog; its master's
    // edits stay marked.
    if (unsaved || !m_editor.m_screen->dialog())
        Session::instance().setUnsavedChanges(unsaved);
    QAbstractButton *button = m_editor.m_screen->saveButton();
    if (!button)
        return;
    // The mark of unsaved edits goes with them.
    if (!unsaved && button->isEnabled())
        markSaveButton(m_saveMarkBeforeEdits);
    button->setEnabled(unsaved);
}

void RecordLife::edited()
{
    QAbstractButton *button = m_editor.m_screen->saveButton();
    if (!button->isEnabled())
        m_saveMarkBeforeEdits = m_saveMark;
    button->setEnabled(true);
    markSaveButton(UnsavedMark);
    Session::instance().setUnsavedChanges(true);
}

void RecordLife::editsUndone()
{
    // As before the first edit: a record dialog leaves the program's flag
    // as it found it (its master may hold edits of its own).
    QAbstractButton *button = m_editor.m_screen->saveButton();
    if (!button->isEnabled())
        return;
    button->setEnabled(false);
    markSaveButton(m_saveMarkBeforeEdits);
    Session::instance().setUnsavedChanges(m_editor.m_screen->dialog() ? m_unsavedBeforeDialog : false);
}

void RecordLife::markSaveButton(SaveMark mark)
{
    if (m_editor.m_screen->editOnly())
        return;
    m_saveMark = mark;
    QAbstractButton *button = m_editor.m_screen->saveButton();
    static const QString Icons[] = { QString(), QStringLiteral(":/images/attention.png"),
                                     QStringLiteral(":/images/accept_button.png") };
    button->setIcon(mark == NoMark ? QIcon() : QIcon(Icons[mark]));
    // A screen reader hears the mark its icon shows, before the button's tip.
    const QString tip = button->toolTip();
    switch (mark) {
    case NoMark:
        button->setAccessibleDescription(QString());
        break;
    case UnsavedMark:
        button->setAccessibleDescription(tr("Niezapisane zmiany. %1").arg(tip));
        break;
    case SavedMark:
        button->setAccessibleDescription(tr("Zapisano. %1").arg(tip));
        break;
    }
}
