#pragma once

#include "helper_global.h"

#include "TableEditorField.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QComboBox;
class QModelIndex;
class QWidget;
class SideRow;
class TableEditor;

// Binds the input widgets of a record form to the columns of one table row by
// name, loads a row by id with its own SELECT and writes the form back with
// its own INSERT or UPDATE (bound values). It knows how to read, fill and
// clear every input widget of the system. Only a user's edit counts as a
// change: while it fills or clears widgets, its own and the widgets' signals
// are blocked; while a row loads (beginLoad() to endLoad()), what the form
// does to its widgets as a result counts as no edit; and a widget that
// reports a change but holds the value it held once the row was shown (or
// saved) has not been edited: a form whose every field is back at what it
// showed holds no edit, and a text field that shows a stored control
// character (a line feed) as the space it takes is no edit either. What a
// field holds unedited is written, if at all, as the row stored it. The
// side rows of the row (SideRow) follow it: shown with it, noted with it
// and written by its save.
class HELPER_EXPORT DataMapper : public QObject
{
    Q_OBJECT

public:
    // An empty mapper; a record editor as parent becomes its owning editor.
    explicit DataMapper(QObject *parent = nullptr);

    // Binds the widget to the column (the widget's object name when empty).
    void addMapping(QWidget *widget, const QString &column = QString());
    // The mapped widgets, in the mapping's order.
    QList<QWidget *> widgets() const;
    // The mapped column names, in the mapping's order.
    QStringList columns() const { return m_mapping.keys(); }
    // The widget mapped to the column, or null.
    QWidget *widget(const QString &column) const { return m_mapping.value(column); }
    // The "relation_field" property of each mapped widget, one per addMapping call.
    QStringList relationships() const { return m_relationships; }

    // The value a widget holds; an invalid value for an empty one (NULL).
    static QVariant value(QWidget *widget);
    // Puts a value into a widget; a null value gives the widget's empty state.
    static void setValue(QWidget *widget, QVariant value);
    // Calls changed whenever the widget reports a change of what it holds,
    // for as long as the receiver lives.
    static void watch(QObject *receiver, QWidget *widget, const std::function<void()> &changed);
    // True when two values of the widget read the same to the user: both
    // nothing, or equal, a text as the field keeps it (ControlCharacterFilter).
    static bool sameValue(const QWidget *widget, const QVariant &one, const QVariant &other);

    // Makes the side row follow the row the form shows (the side row's
    // constructor does it); the mapper does not own it.
    void addSideRow(SideRow *side);
    // The side rows of the row, in the order they were added.
    QList<SideRow *> sideRows() const;

    // Sets the model whose rows are mapped (not owned).
    void setModel(QAbstractItemModel *model) { m_model = model; }
    // The model whose rows are mapped.
    QAbstractItemModel *model() const { return m_model; }
    // Stores a delegate for the caller; the mapper does not use it.
    void setItemDelegate(QAbstractItemDelegate *delegate) { m_delegate = delegate; }
    // The stored delegate.
    QAbstractItemDelegate *itemDelegate() const { return m_delegate; }
    // The owning record editor, or null.
    TableEditor *editor() const { return m_editor; }

    // True after a user edited a mapped widget since the last load or submit.
    bool unsavedData() const { return m_unsaved; }
    // Forgets the unsaved state; the widgets keep what they show, which
    // becomes what later edits are compared with.
    void revert();
    // A row is being shown: until the matching endLoad(), nothing done to
    // the widgets (by the mapper, the form or its editor) marks an edit.
    void beginLoad();
    // The row is shown: what the widgets hold now is the row as shown.
    void endLoad();
    // True between beginLoad() and its endLoad().
    bool loading() const { return m_loads > 0; }
    // The row last loaded into the form; empty while no row is shown.
    QSqlRecord record() const { return m_record; }
    // The model row last made current (-1 for none).
    int currentRow() const { return m_currentRow; }

    // Makes the model's last row current.
    void toLast();
    // Enables every mapped widget.
    void widgetsEnabled();
    // Disables and empties every mapped widget.
    void widgetsDisabled();

    // Inserts a new row from the widgets: each field the user edited gives
    // what it holds, every other the value of the row shown (NULL where
    // none was); false (with lastError()) when it failed.
    bool insert();
    // What save() writes: the edited columns, or a new record's given ones.
    enum Scope { Edited, NewRecord };
    // Updates the current row with what the user edited since it was shown
    // (editedColumns()), every other column staying as stored; or, for a
    // record's first save, with what its form gave it (givenColumns());
    // then writes its side rows (SideRow::write). Runs in the save's
    // transaction. False (with lastError()) when a statement failed or the
    // row is gone.
    bool save(Scope scope = Edited);
    // The columns whose widgets hold other than they held when the row was
    // shown (or last saved).
    QStringList editedColumns() const;
    // The columns whose widgets hold other than the row's stored values
    // gave them: the user's edits and the form's own choices as the row was
    // shown (a radio button checked where nothing is stored among them),
    // never the empty text or 0 a field shows for NULL.
    QStringList givenColumns() const;
    // Copies the widget values into the model's current row and into the
    // row last loaded (record()) where the last save() wrote them, and
    // clears the unsaved state; the side rows take what the save wrote as
    // stored.
    void submit();
    // Why the last insert() or save() failed.
    QString lastError() const { return m_lastError; }

signals:
    // A mapped widget reported a change (or change() was called).
    void dataChanged();
    // Every field is back at what it held when the row was shown, and
    // nothing else marked an edit: the form holds no unsaved edit.
    void editsUndone();

public slots:
    // Loads the model's row into the form.
    void setCurrentIndex(int row);
    // Loads the index's row into the form; an invalid index empties and disables it.
    void setCurrentModelIndex(const QModelIndex &index);
    // Loads the row with the id into the form; 0 or a missing row empties and disables it.
    void setCurrentId(const int &id);
    // Marks unsaved edits that no field holds (a row saved under the form's
    // record); they stay until the row is saved or left.
    void valuesChanged();
    // Reports a change as a mapped widget would, and marks it as
    // valuesChanged() does.
    void change();
    // A side row's field reported a change (SideRow): an edit while a side
    // row holds one; back at what they showed, with no field edited and
    // nothing else marked, the form holds none again (editsUndone()).
    void sideRowChanged();

private:
    QString tableName() const;
    bool editorFields(QList<TableEditorField> &fields) const;
    int rowOfRecord() const;
    void connectChangeSignal(QWidget *widget);
    // A mapped widget reported a change: an edit unless a row is loading or
    // the widget holds what it held when the row was shown.
    void widgetChanged(QWidget *widget);
    // A field or a side row that changed holds an edit, or none (so that
    // the form may be back at what it showed).
    void followEdits(bool edited);
    // True when a field or a side row holds other than it showed.
    bool holdsEdits() const;
    // Notes what every mapped widget holds as the row as shown.
    void noteShownValues();
    void fillComboBox(QComboBox *box, const QString &column);
    void clearForm();
    // True when the widget holds what it held when the row was shown.
    bool holdsShownValue(QWidget *widget) const;
    // True when the widget holds what the stored row gave it (what it held
    // when shown, for a widget the row gave nothing).
    bool holdsLoadedValue(QWidget *widget) const;
    // True when the widget is a group of radio buttons that shows a choice
    // (one checked) where the row stores none.
    bool showsUnstoredChoice(QWidget *widget, const QString &column) const;
    // The value the column is written with: the field's; with keepShown,
    // for a field that holds what the row showed, the row's stored value.
    QVariant writtenValue(const QString &column, bool keepShown) const;
    bool rowExists(const QString &table, int id);
    // Writes the side rows of the row with the id; false at the first that failed.
    bool writeSideRows(int id);
    // Runs the statement with the values of the columns bound in order
    // (writtenValue()).
    bool execWrite(const QString &statement, const QString &table, const QStringList &columns,
                   bool keepShown);

    int m_currentRow = -1;
    QMap<QString, QWidget *> m_mapping;
    QStringList m_relationships;
    QAbstractItemModel *m_model = nullptr;
    QAbstractItemDelegate *m_delegate = nullptr;
    bool m_unsaved = false;
    // An edit marked by valuesChanged() or change(), not by a field.
    bool m_marked = false;
    QSqlRecord m_record;
    TableEditor *m_editor = nullptr;
    QString m_lastError;
    int m_loads = 0;
    QHash<QWidget *, QVariant> m_shownValues;
    QList<QPointer<SideRow>> m_sideRows;
    // What each widget held once the stored row was put into it.
    QHash<QWidget *, QVariant> m_loadedValues;
    // The columns the last save() wrote, for submit() to note in the row.
    QStringList m_written;
};
