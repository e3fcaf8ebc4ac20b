/*
 * Removes an employee, given by code, by hiding the row; the base dialog runs the flow.
 */
#include "codelists/DlgOdstraneniZamestnance.h"

#include "codelists/Rodiny.h"

CDlgOdstraneniZamestnance::CDlgOdstraneniZamestnance(wxWindow* pParent)
    : CDlgOdstraneniZaznamu(pParent, 145, L"Odstraňte zaměstnance z databáze", kZamestnanci.info, IDC_KLIC,
                            L"&Odstranit z databáze zaměstnance s kódem",
                            L"Pozor, skutečně si přejete odstranit tohoto zaměstnance?") {}

// The first step yields the key that the second receives, once the question is answered yes.
bool CDlgOdstraneniZamestnance::RemoveZamestnanec() {
    return Odstran(
        [](const wxString& strKlic) { return NajdiKOdstraneni(Databaze(), kZamestnanci, strKlic); },
        [](int32_t nKlic) { return SkryjZaznam(Databaze(), kZamestnanci, nKlic); });
}
