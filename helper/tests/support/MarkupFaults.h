#pragma once

#include <QString>
#include <QStringList>

// Faults of report markup that the renderer passes over in silence but that
// print other than the form means or read wrongly elsewhere (the OpenDocument
// export, any other reader of the markup):
// - a paragraph opened inside an open paragraph: the renderer prints the
//   texts of both as one paragraph of the outer one's look;
// - a marker "%1" to "%9" left unfilled, which stands for a value never
//   given.
class MarkupFaults
{
public:
    // A line for each fault of the markup, in order, naming the text round it.
    static QStringList found(const QString &markup);
};
