#pragma once

#include "transfercards/Consignments.h"

#include "Document.h"

#include <QDate>
#include <QString>

#include <functional>

// The consignments of the archive transfer cards: the period as these cards
// settle it from the form's two dates, and their first card made without
// listing the others.
class ArchiveConsignments
{
public:
    // The form's two dates, ordered, or completed from 1 January and today
    // (Document::dateYear); the archive forms offer no quick choice.
    static void period(const Document::Values &values, QDate &from, QDate &to);

    // The first card of that period among the picked wastes and owners:
    // where records of the condition `withoutWaste` (on industrial_wastes)
    // exist, whose cards come before every waste's, `fill` fills the working
    // table with their consignments ("AND condition " added to the waste
    // filter); where they make no card, with one waste at a time
    // (Consignments::firstCard). `first` makes the card of the first page
    // from the table.
    static QString firstCard(const Document::Values &values, const QString &withoutWaste,
                             const Consignments::Fill &fill,
                             const std::function<QString(const QDate &from, const QDate &to)> &first);
};
