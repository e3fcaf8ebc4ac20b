/*
 * Imports a file of selected data into the register, with both the reading and the merge running
 * inside the Start handler OnOK. CtiSoubor fills the inherited containers, and ZapisDoDatabaze
 * passes them to the merge. Both let window events through as they go, so OnCancel can run in the
 * middle of OnOK; it then only sets m_bPrerusit, which the hooks hand back as the request to stop.
 * m_bBezi marks that nested state and keeps out a second Start or a change of file. From the
 * result OnOK decides whether the dialog closes or waits for another Start.
 */
#include "backup/DlgImportVybranychDat.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "backup/DlgDuplicitaInvc.h"
#include "backup/DlgZalohy.h"
#include "backup/ImportVyberu.h"
#include "backup/ZpracujZpravy.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"

namespace {

constexpr unsigned kIkonaImportu = 211;

const char* const kPreruseno = "Import dat byl přerušen uživatelem!";

// The doubled percent sign prints as one, so 42 gives "42 % hotovo".
wxString TextProcent(int nProcent) {
    return wxString::Format("%d %% hotovo", nProcent);
}

}  // namespace

CDlgImportVybranychDat::CDlgImportVybranychDat(wxWindow* parent)
    : CDialog(parent, IDD, wxString::FromUTF8("Proveďte import vybraných dat"), HELP_ZALOHOVANI) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    horni->Add(Ikona(this, kIkonaImportu), 0, wxALL, 6);
    auto* ramec = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Import vybraných dat"));
    wxWindow* box = ramec->GetStaticBox();
    ramec->Add(new wxStaticText(box, wxID_ANY, wxString::FromUTF8("Záložní soubor")), 0, wxALL, 4);
    auto* zdroj = new wxBoxSizer(wxHORIZONTAL);
    zaloha::PridejSoubor(box, zdroj, 400, IDC_SOUBOR, IDC_ZMENIT, m_pSoubor);
    ramec->Add(zdroj, 0, wxEXPAND | wxALL, 4);

    auto* duplicity =
        new wxStaticBoxSizer(wxHORIZONTAL, box, wxString::FromUTF8("Duplicity inventárních čísel"));
    const struct {
        int nId;
        const char* szText;
    } volby[] = {{IDC_PRESKOCIT, "Přeskočit"}, {IDC_VAROVANI, "Zobrazit varování"}, {IDC_PREPSAT, "Přepsat"}};
    // Only the first button carries wxRB_GROUP; the two after it join its group, so choosing one
    // clears the others.
    for (const auto& v : volby)
        duplicity->Add(
            new wxRadioButton(duplicity->GetStaticBox(), v.nId, wxString::FromUTF8(v.szText),
                              wxDefaultPosition, wxDefaultSize, v.nId == IDC_PRESKOCIT ? wxRB_GROUP : 0),
            0, wxALL, 6);
    ramec->Add(duplicity, 0, wxEXPAND | wxALL, 4);
    ramec->Add(zaloha::NovyPruh(box, wxString::FromUTF8("Čtení souboru"), IDC_CTENI, IDC_TEXT_CTENI, m_pCteni,
                                m_pTextCteni),
               0, wxEXPAND | wxALL, 4);
    ramec->Add(zaloha::NovyPruh(box, "Aktualizace", IDC_AKTUALIZACE, IDC_TEXT_AKTUALIZACE, m_pAktualizace,
                                m_pTextAktualizace),
               0, wxEXPAND | wxALL, 4);
    horni->Add(ramec, 1, wxEXPAND | wxALL, 6);
    hlavni->Add(horni, 1, wxEXPAND);

    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    zaloha::PridejStartAStorno(this, tlacitka, "  Storno");
    hlavni->Add(tlacitka, 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(hlavni);
    Centre();

    zaloha::NavazTlacitka(
        this, IDC_ZMENIT, [this] { OnZmenit(); }, [this] { OnOK(); }, [this] { OnCancel(); });
    // Must come after the layout: it writes to the file row, both bars and the radio buttons,
    // which have to exist by now.
    OnInitDialog();
}

bool CDlgImportVybranychDat::OnInitDialog() {
    // Only a proposed path: nothing here checks that the file exists, which comes out when OnOK
    // opens it.
    m_strSoubor = wxFileName(zaloha::VAdresari("Export"), "Zaloha.sts").GetFullPath();
    m_pSoubor->ChangeValue(m_strSoubor);
    ZacniPokrok();
    m_nRezim = kPreskocit;
    ZobrazRezim();
    zaloha::Podadresar("Temp");
    return true;
}

void CDlgImportVybranychDat::OnZmenit() {
    if (m_bBezi) return;
    zaloha::ZmenSouborVyberu(this, m_strSoubor, m_pSoubor, true);
}

// If no button is checked, m_nRezim keeps the value it had.
void CDlgImportVybranychDat::NactiRezim() {
    for (int nRezim : {kPreskocit, kZobrazitVarovani, kPrepsat}) {
        const int nId = nRezim == kPreskocit          ? IDC_PRESKOCIT
                        : nRezim == kZobrazitVarovani ? IDC_VAROVANI
                                                      : IDC_PREPSAT;
        if (static_cast<wxRadioButton*>(FindWindow(nId))->GetValue()) m_nRezim = nRezim;
    }
}

// Any value but ask or overwrite selects "Přeskočit", the initial -1 included.
void CDlgImportVybranychDat::ZobrazRezim() {
    const int nId = m_nRezim == kZobrazitVarovani ? IDC_VAROVANI
                    : m_nRezim == kPrepsat        ? IDC_PREPSAT
                                                  : IDC_PRESKOCIT;
    static_cast<wxRadioButton*>(FindWindow(nId))->SetValue(true);
}

// The range of 100 stands only until CtiSoubor replaces it with the number of assets. After a
// failed or cancelled run this also undoes that range.
void CDlgImportVybranychDat::ZacniPokrok() {
    for (wxGauge* pBar : {m_pCteni, m_pAktualizace}) {
        pBar->SetRange(100);
        pBar->SetValue(0);
    }
    m_strPokrok = m_strPokrokAktualizace = TextProcent(0);
    m_pTextCteni->SetLabel(m_strPokrok);
    m_pTextAktualizace->SetLabel(m_strPokrokAktualizace);
}

// Serves both bars; strPokrok is the member holding that bar's text. The bar is held at its range,
// so with 40 assets a position of 41 still sets 40.
void CDlgImportVybranychDat::Posun(wxGauge* pBar, wxStaticText* pText, wxString& strPokrok, int32_t nPozice) {
    pBar->SetValue(std::min(nPozice, pBar->GetRange()));
    strPokrok = TextProcent(ProcentaVyberu(nPozice, m_zahlavi.pocetMajetku));
    pText->SetLabel(strPokrok);
}

void CDlgImportVybranychDat::Povol(bool bPovolit) {
    for (int nId : {static_cast<int>(IDOK), IDC_ZMENIT, IDC_SOUBOR, IDC_PRESKOCIT, IDC_VAROVANI, IDC_PREPSAT})
        FindWindow(nId)->Enable(bPovolit);
}

VysledekVyberu CDlgImportVybranychDat::CtiSoubor(CVstupVyberu& f) {
    // The header comes first because its counts tell the following readers how many records to
    // take and give the bars their range.
    VysledekVyberu v = CtiHlavicku(f, m_zahlavi);
    if (!v.Ok()) return v;
    // The bars count the assets.
    for (wxGauge* pBar : {m_pCteni, m_pAktualizace}) pBar->SetRange(m_zahlavi.pocetMajetku);
    v = CtiSkupiny(f, m_zahlavi.pocetSkupin, m_mapSkupiny);
    if (v.Ok()) v = CtiMistnosti(f, m_zahlavi.pocetMistnosti, m_mapMistnosti);
    if (v.Ok()) v = CtiZamestnance(f, m_zahlavi.pocetZamestnancu, m_mapZamestnanci);
    if (v.Ok())
        v = CtiMajetek(f, *this, [this](int32_t nPozice) {
            Posun(m_pCteni, m_pTextCteni, m_strPokrok, nPozice);
            // Events go through before the flag is read: a click on "Storno" runs OnCancel inside
            // this call, and the return below already reports it for the same record.
            ZpracujZpravy();
            return m_bPrerusit;
        });
    if (v.Ok()) v = CtiKonec(f);
    return v;
}

// Wires the merge's hooks to this dialog. Assets let events through in pokrok, while added groups,
// rooms and employees have no bar to move and use zpracujZpravy.
VysledekVyberu CDlgImportVybranychDat::ZapisDoDatabaze() {
    PrubehImportu prubeh;
    prubeh.pokrok = [this](int32_t nPozice) {
        Posun(m_pAktualizace, m_pTextAktualizace, m_strPokrokAktualizace, nPozice);
        ZpracujZpravy();
    };
    prubeh.zpracujZpravy = [] { ZpracujZpravy(); };
    prubeh.prerusit = [this] { return m_bPrerusit; };
    prubeh.duplicita = [this](const CRecMajetek& importovany, const CRecMajetek& stavajici) {
        CDlgDuplicitaInvc dlg(importovany, stavajici, nullptr);
        const int nVysledek = dlg.ShowModal();
        // Tested before the result code, since a cancel of the whole import must not be taken for
        // "keep". Without it, IDOK overwrites the existing asset and any other result keeps it.
        if (dlg.m_bStornovat) {
            m_bPrerusit = true;
            return OdpovedDuplicity::stornovat;
        }
        return nVysledek == IDOK ? OdpovedDuplicity::prepsat : OdpovedDuplicity::zachovat;
    };
    // The leading :: reaches the free function, which this method's own name hides. Database
    // errors and lack of memory come back as error codes, with the transaction rolled back.
    return ::ZapisDoDatabaze(wxGetApp().m_pDB, *this, m_nRezim, prubeh);
}

void CDlgImportVybranychDat::OnOK() {
    if (m_bBezi) return;
    NactiRezim();
    Vyprazdni();
    CVstupVyberu f;
    // Fails before m_bBezi is set and the controls are disabled, so there is no state to restore.
    if (!f.Otevri(m_strSoubor)) {
        CChyba::Zobraz(113);
        EndDialog(IDCANCEL);
        return;
    }
    // Both flags are set before the first events are let through; a cancel left from an earlier
    // run would otherwise stop this one at once.
    m_bBezi = true;
    m_bPrerusit = false;
    Povol(false);
    VysledekVyberu v = CtiSoubor(f);
    if (v.Ok()) {
        // The whole file is in memory before the register is touched.
        f.Zavri();
        v = ZapisDoDatabaze();
    }
    if (v.Ok()) {
        Vyprazdni();
        // The merge is committed by now, so a "Storno" that came after its last check is dropped
        // here.
        m_bBezi = m_bPrerusit = false;
        QVMessageBox(nullptr, wxString::FromUTF8("Import dat byl úspěšně dokončen!"), QVMB_INFORMATION,
                     QVMB_OK);
        EndDialog(IDOK);
        return;
    }
    // After a failed read the file is still open here; after a failed merge it was closed above
    // already.
    f.Zavri();
    Vyprazdni();
    ZacniPokrok();
    m_bBezi = false;
    Povol(true);
    // The chosen file and mode are kept, so the user can press Start again at once.
    if (v.bPreruseno) {
        QVMessageBox(nullptr, wxString::FromUTF8(kPreruseno), QVMB_INFORMATION, QVMB_OK);
        m_bPrerusit = false;
        return;
    }
    m_bPrerusit = false;
    CChyba::Zobraz(v.nChyba);
    EndDialog(IDCANCEL);
}

// During a run the dialog must not end here: OnOK is still on the stack below this call and goes
// on using the members.
void CDlgImportVybranychDat::OnCancel() {
    if (m_bBezi) {
        m_bPrerusit = true;
        return;
    }
    EndDialog(IDCANCEL);
}
