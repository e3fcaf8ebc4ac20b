/*
 * Removes an asset group by hiding its row, using the base dialog's key field and question.
 */
#include "codelists/DlgOdstraneniSkupiny.h"

#include "codelists/Rodiny.h"

CDlgOdstraneniSkupiny::CDlgOdstraneniSkupiny(wxWindow* pParent)
    : CDlgOdstraneniZaznamu(pParent, 155, L"Odstraňte skupinu majetku z databáze", kSkupiny.info, IDC_KLIC,
                            L"&Odstranit z databáze skupinu majetku",
                            L"Pozor, skutečně si přejete odstranit tuto skupinu majetku?") {}

// The two steps stay separate so that Odstran can ask before the row is hidden.
bool CDlgOdstraneniSkupiny::RemoveSkupina() {
    return Odstran([](const wxString& strKlic) { return NajdiKOdstraneni(Databaze(), kSkupiny, strKlic); },
                   [](int32_t nKlic) { return SkryjZaznam(Databaze(), kSkupiny, nKlic); });
}
