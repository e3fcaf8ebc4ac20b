#include "records/PageNovy.h"

CPageNovy::CPageNovy(wxWindow* parent) : CPage(parent, wxString::FromUTF8("Nový majetek")) {}
