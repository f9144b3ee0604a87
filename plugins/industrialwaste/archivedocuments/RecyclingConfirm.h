#pragma once

#include "ConfirmationDocument.h"

// "Dokument potwierdzający recykling": the confirmations of waste accepted
// for recycling (operation type 10) in a period; section 2 shows the
// recycling columns only.
class RecyclingConfirm : public ConfirmationDocument
{
public:
    explicit RecyclingConfirm(const bool &blank);
};
