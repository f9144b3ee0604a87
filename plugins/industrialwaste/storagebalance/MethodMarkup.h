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
    // production, collection, transport, recovery and neutralisation; each
    // flag is written into its box's "checked" attribute (1 ticks it).
    static QString activityTicksTable(const int &production, const int &picking,
                                      const int &transport, const int &recycling,
                                      const int &disposal);
    // Opens the table of masses by method with its head row (number, method,
    // description, mass), repeated on every page; the caller closes it.
    static QString methodTableHead();
    // One data row of that table: number, code, description and mass (the
    // columns of Column), each escaped and written as Document::valueText writes
    // it (nothing for null).
    static QString wasteWeightRow(const QVariant &number, const QVariant &code,
                                  const QVariant &description, const QVariant &mass);
    // The same row written into a typed page.
    static void wasteWeightRow(PageContent &page, const QVariant &number, const QVariant &code,
                               const QVariant &description, const QVariant &mass);
};
