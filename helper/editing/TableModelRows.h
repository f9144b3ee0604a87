#pragma once

#include "helper_global.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QString>
#include <QVariant>

class QSqlDatabase;

// The rows of a list's SELECT as the list's model reads them: each batch is
// a statement of its own, bounded by LIMIT and OFFSET, read to its end and
// finished, so that between batches the list holds no statement open and
// no lock on the database file (another program may write it). The rows
// read are kept; a row beyond them reads the next batches. The statement's
// order must be whole (ending with the row's id), so that a batch goes on
// where the last one ended. The rows may begin anywhere in the order (an
// offset): the list then holds a part of its middle, read without the rows
// before it.
//
// A batch whose statement fails, on its way as well as at its start, is a
// failure (lastError()), never the end of the rows: no row of it is kept
// and no further batch is read. A statement that reads a table the check
// found on damaged pages (DamagedTables), which SQLite may read short
// without an error, fails the same way before any row is read.
class HELPER_EXPORT TableModelRows : public QSqlResult
{
public:
    // The SELECT (with its ORDER BY) and the values bound to its
    // placeholders, on the connection, from the row of the order at the
    // offset on; nothing is read yet.
    TableModelRows(const QSqlDatabase &database, const QString &statement, const QVariantList &values,
                   int offset = 0);

    // Reads at least the first `rows` rows (fewer when the list has
    // fewer); false when the statement failed (lastError()).
    bool start(int rows);

    // A batch read on the thread that holds the connection while the
    // window's thread lets its events through: the rows a view reads
    // meanwhile are the ones held, untouched, and the batch joins them on
    // the window's thread (take()).
    struct Batch
    {
        QList<QVariantList> rows;
        QSqlRecord record;
        QSqlError error;
        // The rows asked of the statement: fewer came at the list's end.
        // None when the batch was refused (another thread holds the
        // connection): it may be read once the connection is back.
        int asked = 0;
    };
    // The rows held.
    int held() const { return int(m_rows.size()); }
    // Why a batch failed; no error while none did.
    QSqlError error() const { return lastError(); }
    // True while rows beyond those held may be read (no batch has reached
    // the end, none failed).
    bool readsOn() const { return !m_whole && !lastError().isValid(); }
    // Reads the batch after the first `held` rows, `rows` of them at least,
    // on the thread that holds the connection (refused on any other); it
    // touches only the batch's own statement.
    Batch readAfter(int held, int rows);
    // Takes a batch read after the rows held, on the thread the rows are
    // read by (a list's first rows on its reading's, a batch read beside the
    // window on the window's thread); false when it brought no row.
    bool take(Batch batch);

protected:
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool reset(const QString &statement) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override { return -1; }
    int numRowsAffected() override { return -1; }
    QSqlRecord record() const override { return m_record; }

private:
    // Reads the next batch, of at least `rows` rows; false when none came.
    bool readBatch(int rows);

    QSqlQuery m_batch;
    QVariantList m_values;
    int m_offset = 0;
    QSqlRecord m_record;
    // The rows read, one list of column values each.
    QList<QVariantList> m_rows;
    // Every row of the SELECT is read (or a batch failed).
    bool m_whole = false;
};
