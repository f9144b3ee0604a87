#pragma once

#include "DocumentRun.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QTextStream;

// The figures of every document measured, by register shape, document and
// size, kept as lines of a results file so that a later run of a few
// documents replaces their figures; and the tables made of them: how each
// time grows from the smallest size to the largest, and, for each shape, a
// summary of every document against the limits the document page must keep.
class ResultTable
{
public:
    // The limits a document must keep at every size; above LargeRegister
    // records the first page may take LargeFirstPageSeconds of processor
    // time and the process LargePeakKiB.
    static constexpr double FirstPageSeconds = 5.0;
    static constexpr int LargeRegister = 200000;
    static constexpr double LargeFirstPageSeconds = 10.0;
    static constexpr double LongestGapSeconds = 0.2;
    static constexpr double ProgressSeconds = 0.5;
    static constexpr double CancelSeconds = 0.5;
    static constexpr double FirstPageGrowth = 3.0;
    // A first page of at least LinearFromSeconds of processor time at the
    // largest size grows at most LinearGrowth times as the register does.
    static constexpr double LinearFromSeconds = 1.0;
    static constexpr double LinearGrowth = 1.1;
    // 1 GB.
    static constexpr qint64 PeakKiB = 1000LL * 1000 * 1000 / 1024;
    static constexpr qint64 LargePeakKiB = 2 * PeakKiB;

    // "1.23", "–" for a figure not reached.
    static QString seconds(double value);
    // "12.34 (10.20)": the time on the wall and, in brackets, the processor's.
    static QString withProcessor(double wall, double processor);

    void add(const QString &shape, int size, const QString &key, const DocumentRun::Result &result);
    // The line of the results file that holds one result.
    static QString line(const QString &shape, int size, const QString &key, const DocumentRun::Result &result);
    // Adds every result of a results file; false when it cannot be read.
    bool load(const QString &file);

    bool isEmpty() const { return m_results.isEmpty(); }
    // False when a document failed or printed other rows than expected.
    bool rowsAllPrinted() const;

    // The growth from the smallest size to the largest.
    void printGrowth(QTextStream &out) const;
    // For each shape, every document at the smallest and the largest size
    // and the limits it misses; then the documents that miss one. Returns
    // how many documents (of a shape) miss a limit.
    int printSummary(QTextStream &out) const;
    // For every size and document: the seed or named shape whose register
    // gave the slowest first page (processor time) beside the fixed shapes.
    void printWorstSeeds(QTextStream &out) const;

private:
    using BySize = QMap<int, DocumentRun::Result>;

    // What the document misses over its sizes; empty when it keeps them all.
    QStringList missed(const QString &key, const BySize &sizes) const;
    QList<int> sizes() const;
    static bool blank(const QString &key);
    static QString cell(const QString &key, const DocumentRun::Result &result);

    // By shape, then by the key, in the order first measured.
    QMap<QString, QMap<QString, BySize>> m_results;
    QStringList m_keys;
};
