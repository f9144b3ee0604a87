#pragma once

#include "ConfirmationDocument.h"

// "Dokument potwierdzający odzysk": the confirmations of waste accepted for
// recovery or for recycling (operation types 9 and 10) in a period.
class RecoveryConfirm : public ConfirmationDocument
{
public:
    explicit RecoveryConfirm(const bool &blank);
};
