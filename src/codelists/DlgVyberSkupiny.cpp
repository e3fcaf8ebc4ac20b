/*
 * Lists asset groups by name and description; the row's first and second text go into m_strNazev
 * and m_strPopis, matching the column order.
 */
#include "codelists/DlgVyberSkupiny.h"

#include "codelists/NaplnSeznam.h"

CDlgVyberSkupiny::CDlgVyberSkupiny(wxWindow* pParent)
    : CDlgVyber(pParent, 174, L"Výběr skupiny majetku", L"Vyberte skupinu majetku ze seznamu", 136,
                {{L"Název", 120}, {L"Popis", 294}}, &NaplnSeznamSkupin) {}

void CDlgVyberSkupiny::Prevezmi(const PolozkaSeznamu& polozka) {
    m_nId = polozka.m_nId;
    m_strNazev = polozka.m_strPrvni;
    m_strPopis = polozka.m_strDruhy;
}
