#include "backup/DlgImportVsechDat.h"

#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <system_error>

#include "backup/CteniZalohy.h"
#include "backup/DlgExportVsechDat.h"
#include "backup/VymenaDatabazi.h"
#include "backup/ZahlaviZalohy.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "data/LabelSchema.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "platform/db/Database.h"

namespace {

std::pair<int, uint32_t> Import(ParametryImportu& p, const SpojeniVlakna& spojeni) {
    CSouborZalohy medium;
    ZahlaviZalohy prvni, z;
    bool bPreruseno = false;
    if (!OpenMedium(JmenoMedia(p.base, 0), 0, spojeni, nullptr, prvni, medium, bPreruseno))
        return {bPreruseno ? WM_ZALOHA_PRERUSENA : WM_ZALOHA_CHYBA, 104};
    if (spojeni.Dotaz(TextPotvrzeniImportu(prvni), QVMB_INFORMATION, QVMB_YESNO) != QVMB_IDYES)
        return {WM_ZALOHA_PRERUSENA, 0};
    z = prvni;
    for (uint32_t i = 0; i < prvni.pocetMedii; ++i) {
        if (!ReadMedium(z, *p.tmpMain, *p.tmpLabels, medium, spojeni, bPreruseno))
            return {bPreruseno ? WM_ZALOHA_PRERUSENA : WM_ZALOHA_CHYBA, 104};
        if (!medium.Zavri()) return {WM_ZALOHA_CHYBA, 104};
        if (i + 1 == prvni.pocetMedii) break;
        if (spojeni.Dotaz(TextVymenyDisku(i + 1), QVMB_INFORMATION, QVMB_OKCANCEL) == QVMB_IDCANCEL)
            return {WM_ZALOHA_PRERUSENA, 0};
        if (!OpenMedium(JmenoMedia(p.base, i + 1), i + 1, spojeni, &prvni, z, medium, bPreruseno))
            return {bPreruseno ? WM_ZALOHA_PRERUSENA : WM_ZALOHA_CHYBA, 104};
    }
    // The working copies are to replace the live files: they must be on the disk first.
    if (!p.tmpMain->Synchronizuj() || !p.tmpLabels->Synchronizuj() || !p.tmpMain->Zavri() ||
        !p.tmpLabels->Zavri())
        return {WM_ZALOHA_CHYBA, 104};
    return {WM_ZALOHA_HOTOVO, 0};
}

}  // namespace

unsigned ImportVsechDatProc(ParametryImportu* pParametry) {
    std::unique_ptr<ParametryImportu> p(pParametry);
    std::shared_ptr<CSchrankaZalohy> schranka = p->dialog;
    std::pair<int, uint32_t> vysledek;
    {
        const SpojeniVlakna spojeni = schranka->Spojeni(p->cancel);
        vysledek = Import(*p, spojeni);
    }
    p.reset();
    schranka->Vysledek(vysledek.first, vysledek.second);
    return 0;
}

CDlgImportVsechDat::CDlgImportVsechDat(wxWindow* parent)
    : CDialog(parent, IDD, wxString::FromUTF8("Proveďte import všech dat"), HELP_ZALOHOVANI),
      m_pSchranka(std::make_shared<CSchrankaZalohy>(this)) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(new wxStaticBitmap(this, IDC_IKONA_IMPORTU,
                                  wxArtProvider::GetBitmap(wxART_GO_DOWN, wxART_MESSAGE_BOX)),
               0, wxALL, 6);
    auto* ramec = new wxStaticBoxSizer(wxVERTICAL, this,
                                       wxString::FromUTF8("Import dat - kompletni obnovení dat ze zálohy"));
    wxWindow* box = ramec->GetStaticBox();
    ramec->Add(new wxStaticText(box, wxID_ANY, "Importovat ze souboru"), 0, wxALL, 4);
    auto* zdroj = new wxBoxSizer(wxHORIZONTAL);
    m_pSoubor =
        new wxTextCtrl(box, IDC_SOUBOR, wxEmptyString, wxDefaultPosition, wxSize(400, -1), wxTE_READONLY);
    zdroj->Add(m_pSoubor, 1, wxRIGHT, 6);
    zdroj->Add(NovyShadeButton(box, IDC_ZMENIT, wxString::FromUTF8("Změnit..."), 0));
    ramec->Add(zdroj, 0, wxEXPAND | wxALL, 4);
    auto* pokrok = new wxStaticBoxSizer(wxHORIZONTAL, box, "Pokrok procesu");
    m_pPokrok = new wxGauge(pokrok->GetStaticBox(), IDC_POKROK, 100);
    pokrok->Add(m_pPokrok, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_pTextPokroku = new wxStaticText(pokrok->GetStaticBox(), IDC_TEXT_POKROKU, wxEmptyString,
                                      wxDefaultPosition, wxSize(90, -1), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    pokrok->Add(m_pTextPokroku, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    ramec->Add(pokrok, 0, wxEXPAND | wxALL, 4);
    horni->Add(ramec, 1, wxEXPAND | wxALL, 6);
    hlavni->Add(horni, 1, wxEXPAND);

    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    auto* start = NovyShadeButton(this, IDOK, "Start", CxShadeButton::kIconPotvrdit);
    start->SetDefault();
    tlacitka->Add(start, 0, wxRIGHT, 6);
    tlacitka->Add(NovyShadeButton(this, IDCANCEL, "  Storno", CxShadeButton::kIconStorno));
    hlavni->Add(tlacitka, 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(hlavni);
    Centre();

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnZmenit(); }, IDC_ZMENIT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDOK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, IDCANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    Bind(EVT_ZALOHA_HOTOVO, &CDlgImportVsechDat::OnZalohaHotovo, this);
    Bind(EVT_ZALOHA_PRERUSENA, &CDlgImportVsechDat::OnZalohaPrerusena, this);
    Bind(EVT_ZALOHA_CHYBA, &CDlgImportVsechDat::OnZalohaChyba, this);
    Bind(EVT_ZALOHA_POKROK, &CDlgImportVsechDat::OnZalohaPokrok, this);
    Bind(EVT_ZALOHA_DOTAZ, &CDlgImportVsechDat::OnZalohaDotaz, this);
    OnInitDialog();
}

CDlgImportVsechDat::~CDlgImportVsechDat() {
    m_bPrerusit = true;
    m_pSchranka->Odpoj();
    DeletePendingEvents();
    UkonciVlakno();
    // Nobody else would open the register again.
    if (m_bBezi) zaloha::OtevriRegistr();
}

int CDlgImportVsechDat::ShowModal() {
    const int vysledek = CDialog::ShowModal();
    if (m_bKonecProgramu) wxGetApp().UkoncitProgram();
    return vysledek;
}

bool CDlgImportVsechDat::OnInitDialog() {
    m_strSoubor = CDlgExportVsechDat::VychoziSoubor();
    m_pSoubor->ChangeValue(m_strSoubor);
    m_pPokrok->SetRange(100);
    m_pPokrok->SetValue(0);
    m_strPokrok = TextPokroku(0);
    m_pTextPokroku->SetLabel(m_strPokrok);
    zaloha::Podadresar("Temp");
    return true;
}

void CDlgImportVsechDat::OnZmenit() {
    const wxString adresar = zaloha::Podadresar("Export");
    wxFileDialog dlg(this, wxString::FromUTF8("Zadejte jméno záložního souboru"), adresar, "Zaloha.stm",
                     wxString::FromUTF8("Záložní soubory (*.stm)|*.stm|Všechny soubory (*.*)|*.*"),
                     wxFD_SAVE);
    if (dlg.ShowModal() != wxID_OK) return;
    m_strSoubor = dlg.GetPath();
    m_pSoubor->ChangeValue(m_strSoubor);
}

void CDlgImportVsechDat::OnOK() {
    if (m_bBezi) return;
    zaloha::Podadresar("Temp");
    FindWindow(IDOK)->Disable();
    FindWindow(IDC_ZMENIT)->Disable();
    zaloha::ZavriRegistr();

    auto p = std::make_unique<ParametryImportu>();
    p->tmpMain = std::make_unique<CSouborZalohy>();
    p->tmpLabels = std::make_unique<CSouborZalohy>();
    const wxString adresar = wxGetApp().m_strAdresar;
    bool vytvoreno;
    {
        CWaitCursor wait;
        vytvoreno = p->tmpMain->Vytvor(CestaPracovni(adresar, true)) &&
                    p->tmpLabels->Vytvor(CestaPracovni(adresar, false));
    }
    p->dialog = m_pSchranka;
    p->cancel = &m_bPrerusit;
    p->base = ZakladJmena(m_strSoubor);
    m_bPrerusit = false;
    if (vytvoreno) {
        try {
            m_pVlakno = std::thread(ImportVsechDatProc, p.get());
            p.release();
            m_bBezi = true;
            return;
        } catch (const std::system_error&) {
        }
    }
    p.reset();
    if (!ZnovuOtevri()) return;
    CChyba chyba;
    chyba.SetKod(103);
    chyba.Zobraz();
    EndDialog(IDCANCEL);
}

void CDlgImportVsechDat::OnCancel() {
    if (m_bBezi) {
        m_bPrerusit = true;
        return;
    }
    EndDialog(IDCANCEL);
}

void CDlgImportVsechDat::UkonciVlakno() {
    if (m_pVlakno.joinable()) m_pVlakno.join();
}

void CDlgImportVsechDat::Fatalni() {
    m_bBezi = false;
    CChyba chyba;
    chyba.SetKod(2);
    chyba.Zobraz();
    m_bKonecProgramu = true;
    EndDialog(IDCANCEL);
}

bool CDlgImportVsechDat::ZnovuOtevri() {
    bool ok;
    {
        CWaitCursor wait;
        ok = zaloha::OtevriRegistr();
    }
    if (!ok) Fatalni();
    return ok;
}

void CDlgImportVsechDat::OnZalohaHotovo(ZalohaEvent&) {
    UkonciVlakno();
    FindWindow(IDCANCEL)->Disable();
    const wxString adresar = wxGetApp().m_strAdresar;
    bool zdrave;
    VysledekVymeny vysledek = VysledekVymeny::hotovo;
    {
        CWaitCursor wait;
        // Both copies must be sound databases before a live file is touched.
        zdrave = PracovniKopieJsouDatabaze(adresar);
        if (zdrave) {
            vysledek = VymenDatabaze(adresar, [&adresar] {
                if (!zaloha::OtevriRegistr()) return false;
                // The label database is opened once, alone, to prove it.
                try {
                    Database labels;
                    labels.Open(CestaZive(adresar, false), LabelTables());
                    return true;
                } catch (const DbException&) {
                    zaloha::ZavriRegistr();
                    return false;
                }
            });
        }
    }
    m_bBezi = false;
    m_bPrerusit = false;
    if (!zdrave) {
        FindWindow(IDCANCEL)->Enable();
        if (!ZnovuOtevri()) return;
        CChyba chyba;
        chyba.SetKod(104);
        chyba.Zobraz();
        EndDialog(IDCANCEL);
        return;
    }
    if (vysledek == VysledekVymeny::fatalni) {
        Fatalni();
        return;
    }
    EndDialog(IDOK);
    QVMessageBox(nullptr,
                 vysledek == VysledekVymeny::hotovo
                     ? wxString::FromUTF8("Import dat byl úspěšně dokončen !")
                     : wxString::FromUTF8("Import dat nebyl úspěšně dokončen, neboť se vyskytla souborová "
                                          "chyba.\nPřekontrolujte místo na disku, import dat je prostorově "
                                          "náročný!"),
                 QVMB_INFORMATION, QVMB_OK);
}

void CDlgImportVsechDat::OnZalohaPrerusena(ZalohaEvent&) {
    UkonciVlakno();
    if (!ZnovuOtevri()) return;
    QVMessageBox(nullptr, wxString::FromUTF8("Import dat byl přerušen, obnova dat nebyla provedena!"),
                 QVMB_INFORMATION, QVMB_OK);
    m_bBezi = false;
    m_bPrerusit = false;
    FindWindow(IDOK)->Enable();
    FindWindow(IDC_ZMENIT)->Enable();
    m_pPokrok->SetValue(0);
    m_strPokrok = "0% hotovo";
    m_pTextPokroku->SetLabel(m_strPokrok);
}

void CDlgImportVsechDat::OnZalohaChyba(ZalohaEvent& event) {
    UkonciVlakno();
    if (!ZnovuOtevri()) return;
    m_bBezi = false;
    m_bPrerusit = false;
    CChyba chyba;
    chyba.SetKod(event.m_wParam);
    chyba.Zobraz();
    EndDialog(IDCANCEL);
}

void CDlgImportVsechDat::OnZalohaPokrok(ZalohaEvent& event) {
    const int procent = ProcentaPokroku(event.m_wParam, event.m_lParam);
    m_pPokrok->SetValue(procent);
    m_strPokrok = TextPokroku(procent);
    m_pTextPokroku->SetLabel(m_strPokrok);
}

void CDlgImportVsechDat::OnZalohaDotaz(ZalohaEvent& event) {
    zaloha::Odpovez(event);
}
