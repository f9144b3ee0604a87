#pragma once

#include "summarytables/WasteSumsDocument.h"

// The stock of every stored waste on a day.
class Warehouse : public WasteSumsDocument
{
public:
    QString name() const override;
    FormGroups formGroups() const override;

    // The heading naming the day.
    static QString stockHeading(const QDate &day);
    // Opens the table with its head row, repeated on every page; its rows
    // are MethodMarkup::wasteWeightRow's.
    static QString stockTableHead();

private:
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
