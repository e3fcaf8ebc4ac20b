/*
 * Holds what the backup dialogs have in common: helpers that build control rows and reach the
 * register, and a base class that carries a worker thread through its life. A run begins with
 * ZavriRegistr and Spust; the worker then reports through m_pSchranka, and its events are handled
 * on the window thread. An error or a cancel is wound up in a fixed order: join the thread, open
 * the register, release the lock, clear m_bBezi. ZastavVlakno covers a dialog destroyed during a
 * run. If the register does not open for an end handler, Fatalni sets a flag on which ShowModal
 * ends the program.
 */
#include "backup/DlgZalohy.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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
    // Missing parent directories are made too. The path is returned whether or not the creation
    // succeeded.
    if (!wxFileName::DirExists(cesta)) wxFileName::Mkdir(cesta, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return cesta;
}

bool OtevriRegistr() {
    CStavarn2App& app = wxGetApp();
    // Without a document this is false, which the callers treat like a register that failed to
    // open.
    return app.m_pDoc && app.m_pDoc->Otevri();
}

void ZavriRegistr() {
    CStavarn2App& app = wxGetApp();
    if (app.m_pDoc) app.m_pDoc->Zavri();
}

void Odpovez(ZalohaEvent& event) {
    // Moving the question out empties the event, so a second call for it stops at the null check
    // instead of setting the same answer twice.
    std::shared_ptr<DotazVlakna> dotaz = std::move(event.m_pDotaz);
    if (!dotaz) return;
    dotaz->odpoved.set_value(QVMessageBox(nullptr, dotaz->text, dotaz->kind, dotaz->flags));
}

wxSizer* NovyPruh(wxWindow* parent, const wxString& strNadpis, int nIdBaru, int nIdTextu, wxGauge*& pBar,
                  wxStaticText*& pText) {
    auto* ramec = new wxStaticBoxSizer(wxHORIZONTAL, parent, strNadpis);
    pBar = new wxGauge(ramec->GetStaticBox(), nIdBaru, 100);
    ramec->Add(pBar, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    // The fixed width without autoresize keeps the bar beside it from changing size as the text
    // grows from one digit to three.
    pText = new wxStaticText(ramec->GetStaticBox(), nIdTextu, wxEmptyString, wxDefaultPosition,
                             wxSize(90, -1), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    ramec->Add(pText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    return ramec;
}

void PridejStartAStorno(wxWindow* dlg, wxSizer* radek, const wxString& strStorno) {
    PridejOKStorno(dlg, radek, "Start", strStorno);
}

void PridejSoubor(wxWindow* box, wxSizer* radek, int nSirka, int nIdSouboru, int nIdZmenit,
                  wxTextCtrl*& pSoubor) {
    pSoubor =
        new wxTextCtrl(box, nIdSouboru, wxEmptyString, wxDefaultPosition, wxSize(nSirka, -1), wxTE_READONLY);
    radek->Add(pSoubor, 1, wxRIGHT, 6);
    radek->Add(NovyShadeButton(box, nIdZmenit, wxString::FromUTF8("Změnit..."), 0));
}

void ZmenSouborVyberu(wxWindow* parent, wxString& strSoubor, wxTextCtrl* pSoubor, bool bOtevrit) {
    wxFileDialog dlg(parent, wxString::FromUTF8("Zadejte jméno záložního souboru"), Podadresar("Export"),
                     "Zaloha.sts", wxString::FromUTF8("Záložní soubory výběru (*.sts)|*.sts"),
                     bOtevrit ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE);
    // A dismissed dialog leaves both the path and the file row as they were.
    if (dlg.ShowModal() != wxID_OK) return;
    strSoubor = dlg.GetPath();
    pSoubor->ChangeValue(strSoubor);
}

void NavazTlacitka(wxWindow* dlg, int nIdZmenit, std::function<void()> zmenit, std::function<void()> ok,
                   std::function<void()> storno) {
    dlg->Bind(
        wxEVT_BUTTON, [zmenit](wxCommandEvent&) { zmenit(); }, nIdZmenit);
    dlg->Bind(
        wxEVT_BUTTON, [ok](wxCommandEvent&) { ok(); }, IDOK);
    dlg->Bind(
        wxEVT_BUTTON, [storno](wxCommandEvent&) { storno(); }, IDCANCEL);
    // The close event is not skipped, so the default handling does not run and storno alone
    // decides whether the window goes; during a run it stays.
    dlg->Bind(wxEVT_CLOSE_WINDOW, [storno](wxCloseEvent&) { storno(); });
}

}  // namespace zaloha

CDlgZalohy::CDlgZalohy(wxWindow* parent, int nIdd, const wxString& strTitulek)
    : CDialog(parent, nIdd, strTitulek, HELP_ZALOHOVANI),
      m_pSchranka(std::make_shared<CSchrankaZalohy>(this)) {
    // The handlers are called only once the dialog is whole.
    zaloha::NavazTlacitka(
        this, IDC_ZMENIT, [this] { OnZmenit(); }, [this] { OnOK(); }, [this] { OnCancel(); });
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
    // Detached before the queue is emptied, so that no new event follows the deleted ones. The
    // join comes after both, and the register is opened only once the worker has left its files.
    m_pSchranka->Odpoj();
    DeletePendingEvents();
    UkonciVlakno();
    // Nobody else would open the register again.
    if (m_bBezi) {
        m_bBezi = false;
        // The lock is released only if the register did open. With m_bBezi already cleared, a
        // second call of this method does not try again.
        if (zaloha::OtevriRegistr()) m_pZamek.reset();
    }
}

int CDlgZalohy::ShowModal() {
    const int vysledek = CDialog::ShowModal();
    // Done here and not in Fatalni, which runs inside a handler while the dialog's modal loop is
    // still active.
    if (m_bKonecProgramu) wxGetApp().UkoncitProgram();
    return vysledek;
}

wxSizer* CDlgZalohy::NovyPokrok(wxWindow* box) {
    return zaloha::NovyPruh(box, "Pokrok procesu", IDC_POKROK, IDC_TEXT_POKROKU, m_pPokrok, m_pTextPokroku);
}

wxSizer* CDlgZalohy::NovaTlacitka(const wxString& strStorno) {
    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    zaloha::PridejStartAStorno(this, tlacitka, strStorno);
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
        // The worker sees this through the pointer that Spust put in its start block; the dialog
        // stays until the worker's closing event arrives.
        m_bPrerusit = true;
        return;
    }
    EndDialog(IDCANCEL);
}

void CDlgZalohy::UkonciVlakno() {
    // Joining a thread that was never started, or was joined before, would throw. The join is also
    // needed before another Spust, because assigning to a std::thread that is still joinable
    // terminates the program.
    if (m_pVlakno.joinable()) m_pVlakno.join();
}

void CDlgZalohy::Fatalni() {
    // Cleared first, so that ZastavVlakno in the destructor does not try to open the register once
    // more.
    m_bBezi = false;
    CChyba::Zobraz(2);
    m_bKonecProgramu = true;
    EndDialog(IDCANCEL);
}

bool CDlgZalohy::ZavriRegistr() {
    // Taken while the register is still open: another copy that has it cannot be restoring.
    zaloha::Podadresar("Temp");
    // A true result obliges the caller to get back through ZnovuOtevri, which opens the register
    // and gives up this lock.
    m_pZamek = std::make_unique<ZamekVymeny>(wxGetApp().m_strAdresar);
    if (m_pZamek->Obsazeny()) {
        m_pZamek.reset();
        return false;
    }
    zaloha::ZavriRegistr();
    return true;
}

bool CDlgZalohy::ZnovuOtevri() {
    bool ok;
    {
        // The inner block ends the wait cursor before Fatalni can show its message.
        CWaitCursor wait;
        ok = zaloha::OtevriRegistr();
    }
    if (!ok) {
        Fatalni();
        return false;
    }
    m_pZamek.reset();
    return true;
}

void CDlgZalohy::NelzeSpustit(uint32_t nChyba) {
    // On failure Fatalni has already shown error 2 and ended the dialog, so nChyba is not shown on
    // top of it.
    if (!ZnovuOtevri()) return;
    CChyba::Zobraz(nChyba);
    EndDialog(IDCANCEL);
}

bool CDlgZalohy::PoPreruseni(const wxString& strZprava) {
    // BehVlakna posts its result as the last step, so this waits only for the thread to return.
    UkonciVlakno();
    if (!ZnovuOtevri()) return false;
    QVMessageBox(nullptr, strZprava, QVMB_INFORMATION, QVMB_OK);
    // Cleared after the message is closed; until then the run still counts as active, and OnCancel
    // would not end the dialog.
    m_bBezi = false;
    m_bPrerusit = false;
    ZobrazPokrok(0, "0% hotovo");
    return true;
}

// Unlike a cancel, an error ends the dialog; its code travels in m_wParam. The register is open
// again before the message appears.
void CDlgZalohy::OnZalohaChyba(ZalohaEvent& event) {
    UkonciVlakno();
    if (!ZnovuOtevri()) return;
    m_bBezi = false;
    m_bPrerusit = false;
    CChyba::Zobraz(event.m_wParam);
    EndDialog(IDCANCEL);
}

void CDlgZalohy::OnZalohaPokrok(ZalohaEvent& event) {
    const int procent = ProcentaPokroku(event.m_wParam, event.m_lParam);
    ZobrazPokrok(procent, TextPokroku(procent));
}

void CDlgZalohy::OnZalohaDotaz(ZalohaEvent& event) {
    zaloha::Odpovez(event);
}
