#pragma once

#include "Document.h"

// The stock of every stored waste on a day.
class Warehouse : public Document
{
public:
    QString name() const override;
    int editor() const override;
    PageList prepare(const Values &values) override;

    // The heading naming the day.
    static QString stockHeading(const QDate &day);
    // Opens the table with its head row, repeated on every page.
    static QString stockTableHead();
    // One row: number, code, kind and the ready stock text.
    static QString stockRow(const QVariant &number, const QVariant &code, const QVariant &kind,
                            const QVariant &stock);
};
