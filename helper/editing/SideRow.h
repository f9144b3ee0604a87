#pragma once

#include "helper_global.h"

#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <functional>

class DataMapper;
class QAbstractButton;

// A row of another table that a record keeps beside its own row, at most
// one, found by the record's id in its key column (a management's transfer
// row, a packaging waste's income row). The form shows it in fields of its
// own, and a checkable group box, where one is given, says whether the
// record has it. It follows the rule of the record's own columns: it is
// shown with the row the data mapper shows, noted with it, and written by
// the mapper's save, in the save's transaction, only where the user changed
// something of it:
// - a row nobody touched is not written: it stays as stored, byte for byte,
//   NULL included, however its fields show it (an empty number field, a
//   picker showing none, a row of radio buttons with none chosen);
// - a row with edited fields is deleted and inserted anew, the edited
//   columns as the form holds them and every other column, those the form
//   does not show included, as the row held them;
// - a row the user unticked is deleted; one ticked gets the columns the
//   user gave, the others NULL.
// What a record keeps in several rows beside it (an equipment record's
// kinds) derives from it and follows the same rule.
class HELPER_EXPORT SideRow : public QObject
{
    Q_OBJECT

public:
    // How a field's value is read from the form, as stored (a null value
    // for nothing), and how a stored value is shown in it.
    using Read = std::function<QVariant()>;
    using Show = std::function<void(const QVariant &value)>;

    // The rows of the table whose key column holds the id of the row the
    // mapper shows; the mapper shows, notes and writes it from now on.
    SideRow(DataMapper *mapper, const QString &table, const QString &keyColumn);
    ~SideRow() override = default;

    // The group box whose tick says whether the record has the row.
    void setPresence(QGroupBox *box);
    // A field bound to the column (its object name when empty), read and
    // filled as the data mapper reads and fills its widgets.
    void addField(QWidget *widget, const QString &column = QString());
    // A row of buttons standing for the values 0, 1, 2, … in their order:
    // none chosen is NULL, and a stored value no button stands for shows
    // none chosen.
    void addChoice(const QString &column, const QList<QAbstractButton *> &buttons);

    // The table and its key column.
    QString table() const { return m_table; }
    QString keyColumn() const { return m_keyColumn; }
    // The columns the form shows, in the order they were added.
    QStringList columns() const;
    // The widget that shows the column: the field, or the first button of
    // a choice; null for a column the form does not show.
    QWidget *widget(const QString &column) const;
    // The group box that says whether the record has the row, or null.
    QGroupBox *presence() const { return m_presence; }

    // Shows the record's row (none: empty fields, the box unticked).
    virtual void show(int recordId);
    // Shows no row: the form shows no record.
    virtual void clear();
    // What the form holds now is the row as shown: later edits are
    // compared with it.
    virtual void noteShown();
    // The columns whose fields hold other than they held when the row was
    // shown.
    QStringList editedColumns() const;
    // True when the user changed something of the row: a field, or the tick.
    virtual bool edited() const;
    // Writes what the user changed of the record's row (see the class);
    // runs in the save's transaction. False when a statement failed, or
    // when the row could not be read and was edited.
    virtual bool write(int recordId);
    // The save's transaction was committed: what write() wrote is the row
    // as stored.
    virtual void takeWritten();

protected:
    // Tells the mapper the user changed something of the row: an edit while
    // edited(), none once it holds what it showed; nothing while a row is
    // being shown.
    void fieldChanged();
    // Runs a statement of write() with its bound values.
    static bool run(const QString &statement, const QVariantList &values = QVariantList());

private:
    struct Field
    {
        QString column;
        QPointer<QWidget> widget;
        Read read;
        Show show;
    };

    void addField(const QString &column, QWidget *widget, const Read &read, const Show &show);
    bool wanted() const;

    QPointer<DataMapper> m_mapper;
    QString m_table;
    QString m_keyColumn;
    QPointer<QGroupBox> m_presence;
    QList<Field> m_fields;
    // The row as stored when it was shown, empty when the record had none.
    QSqlRecord m_held;
    bool m_heldPresent = false;
    // The row could be read: a save may write it.
    bool m_known = false;
    int m_recordId = 0;
    // What the fields and the box held when the row was shown.
    QHash<QString, QVariant> m_shown;
    bool m_shownPresent = false;
    // What write() wrote, until the transaction is committed.
    QSqlRecord m_written;
    bool m_writtenPresent = false;
    bool m_wrote = false;
    // While the row is being shown, nothing is an edit.
    bool m_showing = false;
};
