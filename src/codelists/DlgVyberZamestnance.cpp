/*
 * Lists employees in three columns, code, first name and surname, so it uses the row record
 * PolozkaZamestnance with named fields instead of two general texts.
 */
#include "codelists/DlgVyberZamestnance.h"

#include "codelists/NaplnSeznam.h"

CDlgVyberZamestnance::CDlgVyberZamestnance(wxWindow* pParent)
    : CDlgVyber(pParent, 176, L"Výběr zaměstnance", L"Vyberte zaměstnance ze seznamu", 138,
                {{L"Kód", 120}, {L"Jméno", 147}, {L"Příjmení", 147}}, &NaplnSeznamZamestnancu) {}

void CDlgVyberZamestnance::Prevezmi(const PolozkaZamestnance& polozka) {
    m_nId = polozka.m_ID_LIDE_LIDE;
    m_strKod = polozka.m_KOD;
    m_strJmeno = polozka.m_JMENO;
    m_strPrijmeni = polozka.m_PRIJMENI;
}
