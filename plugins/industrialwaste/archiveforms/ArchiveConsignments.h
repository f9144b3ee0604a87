#pragma once

#include "Document.h"

#include <QDate>

// The consignments of the archive transfer cards: the period as these cards
// settle it from the form's two dates.
class ArchiveConsignments
{
public:
    // The form's two dates, ordered, or completed from 1 January and today
    // (Document::dateYear); the archive forms offer no quick choice.
    static void period(const Document::Values &values, QDate &from, QDate &to);
};
