#include "backup/DlgZalohy.h"

#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "backup/ZahlaviZalohy.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Stavarn2Doc.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace zaloha {

wxString VAdresari(const wxString& strJmeno) {
    return wxFileName(wxGetApp().m_strAdresar, strJmeno).GetFullPath();
}

wxString Podadresar(const wxString& strJmeno) {
    const wxString cesta = VAdresari(strJmeno);
    if (!wxFileName::DirExists(cesta)) wxFileName::Mkdir(cesta, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return cesta;
}

bool OtevriRegistr() {
    CStavarn2App& app = wxGetApp();
    return app.m_pDoc && app.m_pDoc->Otevri();
}

void ZavriRegistr() {
    CStavarn2App& app = wxGetApp();
    if (app.m_pDoc) app.m_pDoc->Zavri();
}

void Odpovez(ZalohaEvent& event) {
    std::shared_ptr<DotazVlakna> dotaz = std::move(event.m_pDotaz);
    if (!dotaz) return;
    dotaz->odpoved.set_value(QVMessageBox(nullptr, dotaz->text, dotaz->kind, dotaz->flags));
}

}  // namespace zaloha

CDlgZalohy::CDlgZalohy(wxWindow* parent, int nIdd, const wxString& strTitulek)
    : CDialog(parent, nIdd, strTitulek, HELP_ZALOHOVANI),
      m_pSchranka(std::make_shared<CSchrankaZalohy>(this)) {
    // The handlers are called only once the dialog is whole.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnZmenit(); }, IDC_ZMENIT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDOK);
    // Storno, Esc and the window's close button.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, IDCANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    Bind(EVT_ZALOHA_HOTOVO, [this](ZalohaEvent& event) { OnZalohaHotovo(event); });
    Bind(EVT_ZALOHA_PRERUSENA, [this](ZalohaEvent& event) { OnZalohaPrerusena(event); });
    Bind(EVT_ZALOHA_CHYBA, &CDlgZalohy::OnZalohaChyba, this);
    Bind(EVT_ZALOHA_POKROK, &CDlgZalohy::OnZalohaPokrok, this);
    Bind(EVT_ZALOHA_DOTAZ, &CDlgZalohy::OnZalohaDotaz, this);
}

CDlgZalohy::~CDlgZalohy() {
    // Done already by the dialog's own destructor; this finds nothing left to stop.
    ZastavVlakno();
}

void CDlgZalohy::ZastavVlakno() {
    // A worker still running hears nothing more of this window and is told to stop.
    m_bPrerusit = true;
    m_pSchranka->Odpoj();
    DeletePendingEvents();
    UkonciVlakno();
    // Nobody else would open the register again.
    if (m_bBezi) {
        m_bBezi = false;
        zaloha::OtevriRegistr();
    }
}

int CDlgZalohy::ShowModal() {
    const int vysledek = CDialog::ShowModal();
    if (m_bKonecProgramu) wxGetApp().UkoncitProgram();
    return vysledek;
}

wxSizer* CDlgZalohy::NovyPokrok(wxWindow* box) {
    auto* pokrok = new wxStaticBoxSizer(wxHORIZONTAL, box, "Pokrok procesu");
    m_pPokrok = new wxGauge(pokrok->GetStaticBox(), IDC_POKROK, 100);
    pokrok->Add(m_pPokrok, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_pTextPokroku = new wxStaticText(pokrok->GetStaticBox(), IDC_TEXT_POKROKU, wxEmptyString,
                                      wxDefaultPosition, wxSize(90, -1), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    pokrok->Add(m_pTextPokroku, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    return pokrok;
}

wxSizer* CDlgZalohy::NovaTlacitka(const wxString& strStorno) {
    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    auto* start = NovyShadeButton(this, IDOK, "Start", CxShadeButton::kIconPotvrdit);
    start->SetDefault();
    tlacitka->Add(start, 0, wxRIGHT, 6);
    tlacitka->Add(NovyShadeButton(this, IDCANCEL, strStorno, CxShadeButton::kIconStorno));
    return tlacitka;
}

void CDlgZalohy::ZacniPokrok() {
    m_pPokrok->SetRange(100);
    ZobrazPokrok(0, TextPokroku(0));
}

void CDlgZalohy::ZobrazPokrok(int nProcent, const wxString& strText) {
    m_pPokrok->SetValue(nProcent);
    m_strPokrok = strText;
    m_pTextPokroku->SetLabel(m_strPokrok);
}

void CDlgZalohy::OnCancel() {
    if (m_bBezi) {
        m_bPrerusit = true;
        return;
    }
    EndDialog(IDCANCEL);
}

void CDlgZalohy::UkonciVlakno() {
    if (m_pVlakno.joinable()) m_pVlakno.join();
}

void CDlgZalohy::Fatalni() {
    m_bBezi = false;
    CChyba chyba;
    chyba.SetKod(2);
    chyba.Zobraz();
    m_bKonecProgramu = true;
    EndDialog(IDCANCEL);
}

bool CDlgZalohy::ZnovuOtevri() {
    bool ok;
    {
        CWaitCursor wait;
        ok = zaloha::OtevriRegistr();
    }
    if (!ok) Fatalni();
    return ok;
}

void CDlgZalohy::NelzeSpustit(uint32_t nChyba) {
    if (!ZnovuOtevri()) return;
    CChyba chyba;
    chyba.SetKod(nChyba);
    chyba.Zobraz();
    EndDialog(IDCANCEL);
}

bool CDlgZalohy::PoPreruseni(const wxString& strZprava) {
    UkonciVlakno();
    if (!ZnovuOtevri()) return false;
    QVMessageBox(nullptr, strZprava, QVMB_INFORMATION, QVMB_OK);
    m_bBezi = false;
    m_bPrerusit = false;
    ZobrazPokrok(0, "0% hotovo");
    return true;
}

void CDlgZalohy::OnZalohaChyba(ZalohaEvent& event) {
    UkonciVlakno();
    if (!ZnovuOtevri()) return;
    m_bBezi = false;
    m_bPrerusit = false;
    CChyba chyba;
    chyba.SetKod(event.m_wParam);
    chyba.Zobraz();
    EndDialog(IDCANCEL);
}

void CDlgZalohy::OnZalohaPokrok(ZalohaEvent& event) {
    const int procent = ProcentaPokroku(event.m_wParam, event.m_lParam);
    ZobrazPokrok(procent, TextPokroku(procent));
}

void CDlgZalohy::OnZalohaDotaz(ZalohaEvent& event) {
    zaloha::Odpovez(event);
}
