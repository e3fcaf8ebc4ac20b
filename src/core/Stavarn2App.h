#pragma once

#include <wx/app.h>
#include <wx/string.h>

class Database;

// The one application object: it owns the program directory and the pointer to the register.
class CStavarn2App : public wxApp {
public:
    CStavarn2App();

    bool OnInit() override;
    bool InitInstance();

    Database* m_pDB = nullptr;
    wxString m_strAdresar;
};

wxDECLARE_APP(CStavarn2App);
