/*
 * Lists rooms by name and description; the row's first and second text go into m_strNazev and
 * m_strPopis, matching the column order.
 */
#include "codelists/DlgVyberMistnosti.h"

#include "codelists/NaplnSeznam.h"

CDlgVyberMistnosti::CDlgVyberMistnosti(wxWindow* pParent)
    : CDlgVyber(pParent, 175, L"Výběr místnosti", L"Vyberte místnost ze seznamu", 137,
                {{L"Název", 120}, {L"Popis", 294}}, &NaplnSeznamMistnosti) {}

void CDlgVyberMistnosti::Prevezmi(const PolozkaSeznamu& polozka) {
    m_nId = polozka.m_nId;
    m_strNazev = polozka.m_strPrvni;
    m_strPopis = polozka.m_strDruhy;
}
