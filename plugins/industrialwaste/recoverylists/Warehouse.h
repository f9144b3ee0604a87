#pragma once

#include "Document.h"

// The stock of every stored waste on a day.
class Warehouse : public Document
{
public:
    QString name() const override;
    int formGroups() const override;
    PageList prepare(const Values &values) override;

    // The heading naming the day.
    static QString stockHeading(const QDate &day);
    // Opens the table with its head row, repeated on every page; its rows
    // are MethodMarkup::wasteWeightRow's.
    static QString stockTableHead();
};
