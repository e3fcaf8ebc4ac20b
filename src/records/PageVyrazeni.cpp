#include "records/PageVyrazeni.h"

CPageVyrazeni::CPageVyrazeni(wxWindow* parent) : CPage(parent, wxString::FromUTF8("Vyřazování")) {}
