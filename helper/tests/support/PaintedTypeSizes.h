#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QPrinter;

namespace Kestrion {
class Report;
}

// The type a report prints in, as a reader sees it on paper: the report is
// painted sheet by sheet on a device that draws nothing but notes, for every
// text it is given, the size of its type in points after every scaling of
// the painter (a cell shown smaller, a turned text).
class PaintedTypeSizes
{
public:
    // One text drawn on a sheet.
    struct Item
    {
        QString text;
        double points = 0;
    };
    // One sheet: its texts, and the smallest of them.
    struct Sheet
    {
        QList<Item> items;
        Item smallest() const;
    };

    // Lays the report out on sheets of the size (device units at 96 dots
    // an inch, the documents' resolution) and paints them all.
    static QList<Sheet> of(Kestrion::Report &report, const QSize &page);
    // Every text the report paints on sheets of the size, in the order it
    // paints them, one a line.
    static QString text(Kestrion::Report &report, const QSize &page);
    // Sets the printer up as the document page prints a document of the
    // orientation (QPageLayout::Orientation).
    static void setUpPrinter(QPrinter &printer, int orientation);
    // The sheets of a document's page printed to a PDF as the document page
    // prints it.
    static QList<Sheet> ofPrinted(const QString &markup, int orientation);
};
