#include "records/PageOpravy.h"

CPageOpravy::CPageOpravy(wxWindow* parent) : CPage(parent, wxString::FromUTF8("Opravy v datech")) {}
