#pragma once

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>

#include "core/HistorieZaznamu.h"
#include "core/Nastaveni.h"
#include "core/ParametryTisku.h"
#include "platform/print/Tisk.h"

class Database;
class CStavarn2Doc;
struct PismaOProgramu;

// The one application object: it owns the settings, the entry history, the print state, the program
// directory and the document with the register.
class CStavarn2App : public wxApp {
public:
    CStavarn2App();
    ~CStavarn2App() override;

    // Runs the start-up; when it ends early a quit request is posted and the program ends with code 0.
    bool OnInit() override;
    int OnExit() override;

    // The start-up; false ends the program without a main window.
    bool InitInstance();

    void SetTiskNaSirku();
    void SetTiskNaVysku();

    // Ends the program as the lock's confirmed "Storno" does: the message loop stops at once.
    void UkoncitProgram();
    bool m_bUkoncit = false;

    Database* m_pDB = nullptr;
    CNastaveni m_nastaveni;
    int32_t m_nDruhTisku = 0;
    ParametryTisku m_pParametryTisku;
    CHistorieZaznamu m_historie;
    wxString m_strAdresar;

    // The printer settings of the run, changed by the print setup and the inventory cards. Made on first
    // use after the toolkit has started: data made with the application object would carry the kind of
    // native data that wx uses before its GTK printing is installed, which GTK's dialogs cannot read.
    wxPrintData& GetPrintData();
    std::unique_ptr<CStavarn2Doc> m_pDoc;
    // The about box's fonts, made by its first drawing; freed in OnExit, while the toolkit still runs.
    std::unique_ptr<PismaOProgramu> m_pPismaOProgramu;

private:
    void OnPrintSetup(wxCommandEvent& event);

    std::unique_ptr<wxPrintData> m_pPrintData;
};

wxDECLARE_APP(CStavarn2App);
