/*
 * Describes the employee window to the shared base and opens a detail dialog for a row. Its OK
 * button has an id of its own and closes the window, while Enter arrives in OnOK and a
 * double-click in OnDblClk; both end in Podrobnosti.
 */
#include "codelists/DlgSeznamZamestnancu.h"

#include "codelists/DlgPodrobnostiZamestnance.h"
#include "codelists/NaplnSeznam.h"
#include "core/TiskoveUlohy.h"

CDlgSeznamZamestnancu::CDlgSeznamZamestnancu()
    : CDlgSeznam({180,
                  L"Zaměstnanci",
                  L"Seznam zaměstnanců",
                  138,
                  {{L"Kód", 120}, {L"Jméno", 147}, {L"Příjmemí", 147}},
                  "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.KOD DESC",
                  &NaplnSeznamZamestnancu,
                  TISK_ZAMESTNANCI,
                  IDC_OK,
                  L"( dvojklikem na položce můžete zobrazit podrobnosti )"}) {}

void CDlgSeznamZamestnancu::OnOK() {
    Podrobnosti(m_pSeznam->Vybrana());
}

void CDlgSeznamZamestnancu::OnDblClk(wxListEvent& event) {
    Podrobnosti(event.GetIndex());
}

void CDlgSeznamZamestnancu::Podrobnosti(long nPolozka) {
    const std::vector<PolozkaZamestnance>& polozky = m_pSeznam->Polozky();
    // Without a selected row the index is negative and nothing opens; with three rows, 2 is the
    // last index accepted.
    if (nPolozka < 0 || static_cast<size_t>(nPolozka) >= polozky.size()) return;
    CDlgPodrobnostiZamestnance dlg(nullptr);
    dlg.m_nIdLide = polozky[static_cast<size_t>(nPolozka)].m_ID_LIDE_LIDE;
    dlg.ShowModal();
}
