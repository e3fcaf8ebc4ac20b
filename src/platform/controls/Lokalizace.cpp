/*
 * Sets two C locale categories, then hands a Czech catalog to wxWidgets, which owns it from then
 * on.
 */
#include "platform/controls/Lokalizace.h"

#include <wx/translation.h>

#include <clocale>

void NastavLokalizaci() {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    std::setlocale(LC_MESSAGES, "cs_CZ.UTF-8");
    auto* preklady = new wxTranslations;
    preklady->SetLanguage(wxLANGUAGE_CZECH);
    preklady->AddStdCatalog();
    wxTranslations::Set(preklady);
}
