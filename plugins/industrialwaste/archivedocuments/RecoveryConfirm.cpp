/*
 * Hands ConfirmationDocument the words, table name, operation types and section 2 layout from
 * which it builds the recovery form.
 */
#include "RecoveryConfirm.h"

// Wording is filled by position, so the values must keep the struct's order; two swapped strings
// would still compile. The 7 masses run from MaterialRecycling to TotalRecovery without Accepted,
// so 12 percent for the packaging leaves 88 for eight columns.
RecoveryConfirm::RecoveryConfirm(const bool &blank)
    : ConfirmationDocument(
              blank,
              Wording{"Dokument potwierdzający odzysk", "t__recovery_confirm", "9,10",
                      "DOKUMENT POTWIERDZAJĄCY ODZYSK", "Prowadzący odzysk",
                      "Potwierdzam przyjęcie odpadu, zobowiązując się jednocześnie do jego odzysku.",
                      "Dział 1. Rodzaj oraz masa lub ilość odpadów opakowaniowych lub poużytkowych przyjętych "
                      "do odzysku",
                      "Dział 2. Rodzaj oraz masa odpadów opakowaniowych poddanych odzyskowi, w tym termicznemu "
                      "przekształceniu w spalarniach i współspalarniach odpadów z odzyskiem energii",
                      "Odpady poddane odzyskowi, w tym termicznemu przekształceniu z odzyskiem energii, w wyniku",
                      12, 7, "przeznaczony dla przekazującego odpad do odzysku",
                      "przeznaczony dla prowadzącego odzysk"})
{
}
