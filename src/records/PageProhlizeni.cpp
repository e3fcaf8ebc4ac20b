#include "records/PageProhlizeni.h"

CPageProhlizeni::CPageProhlizeni(wxWindow* parent) : CPage(parent, wxString::FromUTF8("Prohlížení")) {}
