/*
 * Describes the asset group window to the shared base; the query lets through just rows with
 * UKAZOVAT set, and the null last value means no hint line.
 */
#include "codelists/DlgSeznamSkupin.h"

#include "codelists/NaplnSeznam.h"
#include "core/TiskoveUlohy.h"

CDlgSeznamSkupin::CDlgSeznamSkupin()
    : CDlgSeznam({178,
                  L"Skupiny majetku",
                  L"Seznam skupin majetku",
                  136,
                  {{L"Název", 120}, {L"Popis", 294}},
                  "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC",
                  &NaplnSeznamSkupin,
                  TISK_SKUPINY,
                  IDOK,
                  nullptr}) {}
