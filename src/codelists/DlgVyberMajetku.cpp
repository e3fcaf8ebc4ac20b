/*
 * Lists assets by inventory number and name; the row's first and second text go into m_strInvc and
 * m_strNazev, matching the column order.
 */
#include "codelists/DlgVyberMajetku.h"

#include "codelists/NaplnSeznam.h"

CDlgVyberMajetku::CDlgVyberMajetku(wxWindow* pParent)
    : CDlgVyber(pParent, 177, L"Výběr majetku", L"Vyberte majetek ze seznamu", 169,
                {{L"Inv. číslo", 120}, {L"Název", 294}}, &NaplnSeznamMajetku) {}

void CDlgVyberMajetku::Prevezmi(const PolozkaSeznamu& polozka) {
    m_nId = polozka.m_nId;
    m_strInvc = polozka.m_strPrvni;
    m_strNazev = polozka.m_strDruhy;
}
