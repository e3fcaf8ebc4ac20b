/*
 * Describes the rooms window to the shared base, value by value in the member order of Popis; with
 * IDOK as its button, plain Enter closes it.
 */
#include "codelists/DlgSeznamMistnosti.h"

#include "codelists/NaplnSeznam.h"
#include "core/TiskoveUlohy.h"

CDlgSeznamMistnosti::CDlgSeznamMistnosti()
    : CDlgSeznam({179,
                  L"Místnosti",
                  L"Seznam místností",
                  137,
                  {{L"Název", 120}, {L"Popis", 294}},
                  "SELECT * FROM MISTO WHERE MISTO.UKAZOVAT ORDER BY MISTO.NAZEV DESC",
                  &NaplnSeznamMistnosti,
                  TISK_MISTNOSTI,
                  IDOK,
                  nullptr}) {}
