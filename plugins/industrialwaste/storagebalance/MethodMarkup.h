#pragma once

#include <QString>
#include <QVariant>

class PageContent;

// Table pieces of the statistics of waste a holder treats itself and of the
// lists of accepted waste: the box of the holder's kinds of activity, the
// table of masses by treatment method and its rows.
class MethodMarkup
{
public:
    // The columns of the table of masses by method, in their order.
    enum Column { Number, Method, Description, Mass, ColumnCount };

    // The box "Działalność w zakresie" with five check boxes, in the order
    // production, collection, transport, recovery and neutralisation; a flag
    // of 1 ticks its box.
    static void activityTicksTable(PageContent &page, int production, int picking, int transport,
                                   int recycling, int disposal);
    // Begins the table of masses by method with its head row (number,
    // method, description, mass), repeated on every sheet; the caller ends it.
    static void methodTableHead(PageContent &page);
    // One data row of that table: number, code, description and mass (the
    // columns of Column), each as Document::valueText prints it (nothing for
    // null).
    static void wasteWeightRow(PageContent &page, const QVariant &number, const QVariant &code,
                               const QVariant &description, const QVariant &mass);
};
