#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>

// What every document is checked against: the statement whose rows belong
// on the first page of the list (run on the benchmark's database after the
// document) and the text that marks one printed row in the PDF's text.
// `extra` is what the mark counts besides the rows (a heading that shows
// the same text, say). A document without rows of its own (a blank form)
// has an empty statement: its PDF pages are reported only.
class RowChecks
{
public:
    struct Check
    {
        QString statement;
        QRegularExpression mark;
        int extra = 0;
        // False for a document the table does not know.
        bool known = false;
    };

    // The check of the document with the key ("module/group/title").
    static Check check(const QString &key);
    // The number of times the mark stands in the text.
    static int count(const Check &check, const QString &text);

private:
    static const QHash<QString, Check> &checks();
};
