/*
 * Sets up ConfirmationDocument for the recycling form, with a narrower choice of records and a
 * shorter section 2.
 */
#include "RecyclingConfirm.h"

// Operation type 10 is also in the recovery form's list, so one register record can count in both
// documents. The 3 masses end at TotalRecycling; with Accepted, four columns share the 44 percent
// left beside the packaging's 56.
RecyclingConfirm::RecyclingConfirm(const bool &blank)
    : ConfirmationDocument(
              blank,
              Wording{"Dokument potwierdzający recykling", "t__recycling_confirm", "10",
                      "DOKUMENT POTWIERDZAJĄCY RECYKLING", "Prowadzący recykling",
                      "Potwierdzam przyjęcie odpadu, zobowiązując się jednocześnie do jego recyklingu.",
                      "Dział 1. Rodzaj oraz masa lub ilość odpadów opakowaniowych i poużytkowych przyjętych "
                      "do recyklingu",
                      "Dział 2. Rodzaj oraz masa odpadów opakowaniowych poddanych recyklingowi",
                      "Odpady poddane recyklingowi w wyniku", 56, 3,
                      "przeznaczony dla przekazującego odpad do recyklingu",
                      "przeznaczony dla prowadzącego recykling"})
{
}
