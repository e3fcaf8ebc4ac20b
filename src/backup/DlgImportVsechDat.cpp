/*
 * Restores both databases in two stages: a worker reads the backup into working copies, and the
 * dialog then checks them and puts them in place of the live files. Until the worker reports
 * success the live files are not replaced, so a cancelled or failed reading costs only the copies,
 * which Import deletes. OnOK closes the register and creates the copies, and OnZalohaHotovo does
 * the check and the exchange on the dialog's thread.
 */
#include "backup/DlgImportVsechDat.h"

#include <unistd.h>
#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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

// The first medium is opened before the user confirms anything, because the question is made from
// its header. It has no earlier header to be held against, hence the null pointer.
std::pair<int, uint32_t> CtiZalohu(ParametryImportu& p, const SpojeniVlakna& spojeni) {
    CSouborZalohy medium;
    ZahlaviZalohy prvni, z;
    bool bPreruseno = false;
    if (!OpenMedium(JmenoMedia(p.base, 0), 0, spojeni, nullptr, prvni, medium, bPreruseno))
        return {bPreruseno ? WM_ZALOHA_PRERUSENA : WM_ZALOHA_CHYBA, 104};
    // Any answer but yes counts as a cancellation, and nothing has been written to the working
    // copies by then.
    if (spojeni.Dotaz(TextPotvrzeniImportu(prvni), QVMB_INFORMATION, QVMB_YESNO) != QVMB_IDYES)
        return {WM_ZALOHA_PRERUSENA, 0};
    // z changes with each medium, while prvni stays as read: it gives the count for the loop and
    // goes to OpenMedium with each later medium.
    z = prvni;
    for (uint32_t i = 0; i < prvni.pocetMedii; ++i) {
        if (!ReadMedium(z, *p.tmpMain, *p.tmpLabels, medium, spojeni, bPreruseno))
            return {bPreruseno ? WM_ZALOHA_PRERUSENA : WM_ZALOHA_CHYBA, 104};
        // Closed before the question, so that the disk is not in use when the user changes it, and
        // so that the same object can open the next one.
        if (!medium.Zavri()) return {WM_ZALOHA_CHYBA, 104};
        if (i + 1 == prvni.pocetMedii) break;
        // With three media the question is asked twice, with 1 and then 2, and the same numbers
        // pick the next file. The break above keeps it from being asked after the last one.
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

// Wraps the reading so that all its early returns share one clean-up. After a success the closed
// copies stay where they are for OnZalohaHotovo.
std::pair<int, uint32_t> Import(ParametryImportu& p, const SpojeniVlakna& spojeni) {
    const std::pair<int, uint32_t> vysledek = CtiZalohu(p, spojeni);
    // A cancelled or failed restore leaves no working copy behind.
    if (vysledek.first != WM_ZALOHA_HOTOVO) {
        for (CSouborZalohy* f : {p.tmpMain.get(), p.tmpLabels.get()}) {
            // Closing comes before deleting, and its result is ignored because the contents are
            // being thrown away. Jmeno still has to give the path after the close.
            f->Zavri();
            ::unlink(f->Jmeno().utf8_str());
        }
    }
    return vysledek;
}

}  // namespace

unsigned ImportVsechDatProc(ParametryImportu* pParametry) {
    return BehVlakna(pParametry, Import);
}

CDlgImportVsechDat::CDlgImportVsechDat(wxWindow* parent)
    : CDlgZalohy(parent, IDD, wxString::FromUTF8("Proveďte import všech dat")) {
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
    zaloha::PridejSoubor(box, zdroj, 400, IDC_SOUBOR, IDC_ZMENIT, m_pSoubor);
    ramec->Add(zdroj, 0, wxEXPAND | wxALL, 4);
    ramec->Add(NovyPokrok(box), 0, wxEXPAND | wxALL, 4);
    horni->Add(ramec, 1, wxEXPAND | wxALL, 6);
    hlavni->Add(horni, 1, wxEXPAND);
    hlavni->Add(NovaTlacitka("  Storno"), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(hlavni);
    Centre();
    // Comes after the controls are built, since it fills in the file name and resets the progress.
    OnInitDialog();
}

CDlgImportVsechDat::~CDlgImportVsechDat() {
    // Stops the worker before this class's handlers cease to exist.
    ZastavVlakno();
}

bool CDlgImportVsechDat::OnInitDialog() {
    // The default source is the default target of the full export, so a backup made without
    // changing the name is offered at once.
    m_strSoubor = CDlgExportVsechDat::VychoziSoubor();
    m_pSoubor->ChangeValue(m_strSoubor);
    ZacniPokrok();
    zaloha::Podadresar("Temp");
    return true;
}

void CDlgImportVsechDat::OnZmenit() {
    const wxString adresar = zaloha::Podadresar("Export");
    wxFileDialog dlg(this, wxString::FromUTF8("Zadejte jméno záložního souboru"), adresar, "Zaloha.stm",
                     wxString::FromUTF8("Záložní soubory (*.stm)|*.stm|Všechny soubory (*.*)|*.*"),
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dlg.ShowModal() != wxID_OK) return;
    m_strSoubor = dlg.GetPath();
    m_pSoubor->ChangeValue(m_strSoubor);
}

// The register is closed before the working copies are created, and it stays closed while the
// worker reads.
void CDlgImportVsechDat::OnOK() {
    if (m_bBezi) return;
    FindWindow(IDOK)->Disable();
    FindWindow(IDC_ZMENIT)->Disable();
    const wxString adresar = wxGetApp().m_strAdresar;
    bool vytvoreno = ZavriRegistr();

    auto p = std::make_unique<ParametryImportu>();
    p->tmpMain = std::make_unique<CSouborZalohy>();
    p->tmpLabels = std::make_unique<CSouborZalohy>();
    if (vytvoreno) {
        CWaitCursor wait;
        // The second argument picks the database: true for the main one, false for the labels.
        vytvoreno = p->tmpMain->Vytvor(CestaPracovni(adresar, true)) &&
                    p->tmpLabels->Vytvor(CestaPracovni(adresar, false));
        // The first copy may exist when the second could not be created, so both names are cleared
        // here.
        if (!vytvoreno) SmazPracovniKopie(adresar);
    }
    p->base = ZakladJmena(m_strSoubor);
    // Called after a failure too, with the outcome and error code 103; nothing is reported in this
    // method.
    Spust(ImportVsechDatProc, std::move(p), vytvoreno, 103);
}

void CDlgImportVsechDat::OnZalohaHotovo(ZalohaEvent&) {
    UkonciVlakno();
    // From here on the user must not be able to cancel, as the live files are about to be
    // exchanged.
    FindWindow(IDCANCEL)->Disable();
    const wxString adresar = wxGetApp().m_strAdresar;
    bool zdrave;
    VysledekVymeny vysledek = VysledekVymeny::hotovo;
    {
        CWaitCursor wait;
        // Both copies must be the program's sound databases before a live file is touched.
        zdrave = PracovniKopieJsouDatabaze(adresar);
        if (zdrave) {
            // The callback tries out the exchanged files and its result tells VymenDatabaze
            // whether they open. On success the register stays open and the label database is
            // closed again as its object goes out of scope. If the labels fail, the register is
            // closed too, so that neither file is left open.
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
    // The live files are untouched in this case: the copies are deleted, the register is opened
    // again, and the user gets the same error 104 as for a backup that could not be read.
    if (!zdrave) {
        SmazPracovniKopie(adresar);
        FindWindow(IDCANCEL)->Enable();
        if (!ZnovuOtevri()) return;
        CChyba::Zobraz(104);
        EndDialog(IDCANCEL);
        return;
    }
    // Fatalni takes over completely, with no further message and no reopening from here.
    if (vysledek == VysledekVymeny::fatalni) {
        Fatalni();
        return;
    }
    // ZnovuOtevri is not called on this path; after a finished exchange the register is already
    // open from the callback.
    m_pZamek.reset();
    // The dialog ends with IDOK whether the exchange succeeded or not; only the message tells the
    // two apart.
    EndDialog(IDOK);
    QVMessageBox(nullptr,
                 vysledek == VysledekVymeny::hotovo
                     ? wxString::FromUTF8("Import dat byl úspěšně dokončen !")
                     : wxString::FromUTF8("Import dat nebyl úspěšně dokončen, neboť se vyskytla souborová "
                                          "chyba.\nPřekontrolujte místo na disku, import dat je prostorově "
                                          "náročný!"),
                 QVMB_INFORMATION, QVMB_OK);
}

// Import has deleted the working copies by now, and OnOK creates them anew on the next start. When
// PoPreruseni returns false, the buttons stay disabled.
void CDlgImportVsechDat::OnZalohaPrerusena(ZalohaEvent&) {
    if (!PoPreruseni(wxString::FromUTF8("Import dat byl přerušen, obnova dat nebyla provedena!"))) return;
    FindWindow(IDOK)->Enable();
    FindWindow(IDC_ZMENIT)->Enable();
}
