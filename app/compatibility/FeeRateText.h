#pragma once

#include <QChar>
#include <QList>
#include <QString>

// A landfill fee-rate text loaded by an upgrade step: one rate per line, a key
// (a waste id or a waste code) and the rate in złoty per megagram, separated by
// ";" or "|". Reading only; the steps write the rates into the database.
class FeeRateText
{
public:
    // One line of the text.
    struct Line
    {
        QString key;
        double rate = 0.0;
    };

    // Reads the text at the path (a file or a resource) as UTF-8. Returns
    // false when it cannot be opened or read; the lines are then empty.
    bool read(const QString &path, QChar separator);
    // The lines read, in the order of the text; empty lines are left out.
    const QList<Line> &lines() const { return m_lines; }

    // Splits one line at the separator into key and rate. Returns false for
    // an empty line and for a line without a second field.
    static bool parseLine(const QString &line, QChar separator, Line *result);
    // The rate of a field: a decimal comma or point, blanks and no-break
    // spaces around it allowed; a field that is no such number gives 0.
    static double rate(const QString &field);
    // The key read as a decimal waste id; 0 when it is none.
    static int wasteId(const QString &key);

private:
    QList<Line> m_lines;
};
