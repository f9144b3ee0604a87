#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What every document is checked against (checks.txt, a resource of the
// program): the statement whose rows belong on the first page of its list,
// run on the benchmark's database after the document, or a fixed count; and
// the text that marks one printed row in the PDF's text. A document without
// rows of its own (a blank form) has neither: its PDF must have the same
// pages over every register (ResultTable).
class RowChecks
{
public:
    struct Check
    {
        // Empty for a blank form.
        QString statement;
        // A form of this many rows whatever the records; -1 when the
        // statement gives them.
        int fixed = -1;
        QRegularExpression mark;
        // Counted only in the text after the first occurrence of this.
        QString after;
        // What the mark finds besides the rows.
        int extra = 0;
        // False for a document the table does not know.
        bool known = false;

        bool countsRows() const { return fixed >= 0 || !statement.isEmpty(); }
    };

    // The check of the document with the key ("module/group/title").
    static Check check(const QString &key);
    // The keys of every check, sorted.
    static QStringList keys();
    // The rows the mark finds in the text.
    static int count(const Check &check, const QString &text);
    // Every check by its key, read from the text of checks.txt.
    static QHash<QString, Check> parse(const QString &text);

private:
    static const QHash<QString, Check> &checks();
};
