/*
 * Removes a room by hiding its row; the texts and the key field come from the base dialog.
 */
#include "codelists/DlgOdstraneniMistnosti.h"

#include "codelists/Rodiny.h"

CDlgOdstraneniMistnosti::CDlgOdstraneniMistnosti(wxWindow* pParent)
    : CDlgOdstraneniZaznamu(pParent, 150, L"Odstraňte místnost z databáze", kMistnosti.info, IDC_KLIC,
                            L"&Odstranit z databáze místnost",
                            L"Pozor, skutečně si přejete odstranit tuto místnost?") {}

// Search and hiding are passed separately because Odstran asks its question between them.
bool CDlgOdstraneniMistnosti::RemoveMistnost() {
    return Odstran([](const wxString& strKlic) { return NajdiKOdstraneni(Databaze(), kMistnosti, strKlic); },
                   [](int32_t nKlic) { return SkryjZaznam(Databaze(), kMistnosti, nKlic); });
}
