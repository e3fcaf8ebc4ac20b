/*
 * Copies both databases into one file or onto a series of diskettes, with the dialog on the main
 * thread and the copying on a worker. OnOK closes the register, opens the two source files and
 * hands them over in a ParametryExportu block; Export then works from that block alone and puts
 * its questions to the user through SpojeniVlakna. The result returns as an event, and the
 * handlers here reopen the register or make the controls usable again. From OnInitDialog on,
 * exactly one of m_bNaDisk and m_bNaDiskety is true, and OnOK picks the target by m_bNaDisk.
 */
#include "backup/DlgExportVsechDat.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <ctime>
#include <random>
#include <vector>

#include "backup/ZahlaviZalohy.h"
#include "backup/ZapisZalohy.h"
#include "core/Datum.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

// Both bounds are included, so the result is 0 to 32767. The seed is the clock in whole seconds,
// so two calls within one second return the same number.
uint32_t IdZalohy() {
    std::minstd_rand generator(static_cast<unsigned>(std::time(nullptr)));
    return std::uniform_int_distribution<uint32_t>(0, 32767)(generator);
}

uint32_t Dnes() {
    return static_cast<uint32_t>(DatumFromOleDate(wxDateTime::Now()));
}

// The whole run of the worker; the result message and its code.
std::pair<int, uint32_t> Export(ParametryExportu& p, const SpojeniVlakna& spojeni) {
    // The lengths are read before anything is written, because the headers, the diskette plan and
    // the total all follow from them.
    uint64_t delkaMain = 0, delkaLabels = 0;
    if (!p.main->Delka(delkaMain) || !p.labels->Delka(delkaLabels)) return {WM_ZALOHA_CHYBA, 102};
    // Both lengths and their sum go into 32-bit words; a file past that cannot be backed up.
    if (!DelkyZalohyVeSlovech(delkaMain, delkaLabels)) return {WM_ZALOHA_CHYBA, 102};
    // The write functions return false both for a failure and for a cancelled run; this flag tells
    // the two apart when the result is chosen.
    bool bPreruseno = false;

    if (p.toDisk) {
        ZahlaviZalohy z;
        z.lenMain = static_cast<uint32_t>(delkaMain);
        z.lenLabels = static_cast<uint32_t>(delkaLabels);
        // The 32-bit sum cannot wrap here, since lengths whose sum needs more than 32 bits were
        // turned away above.
        z.celkem = z.lenMain + z.lenLabels;
        z.pocetMedii = 1;
        z.datum = Dnes();
        z.magic = kMagicZalohy;
        z.id = IdZalohy();
        if (WriteZaloha(JmenoMedia(p.base, 0), *p.main, *p.labels, z, kKonecZalohy, spojeni, bPreruseno))
            return {WM_ZALOHA_HOTOVO, 0};
        // The 102 is carried in both cases, but OnZalohaPrerusena does not read its event, so the
        // code has a meaning only with WM_ZALOHA_CHYBA.
        return {bPreruseno ? WM_ZALOHA_PRERUSENA : WM_ZALOHA_CHYBA, 102};
    }

    // The whole split is worked out before the first write, so the user learns the number of
    // diskettes while it is still possible to cancel with nothing written.
    std::vector<UsekMedia> plan;
    uint32_t celkem = 0;
    if (!PlanMedia(delkaMain, delkaLabels, plan, celkem)) return {WM_ZALOHA_CHYBA, 102};
    const wxString uvod = wxString::Format(
        wxString::FromUTF8("Celkový počet disket potřebných pro provedení exportu je: %d\n\nVložte první "
                           "disketu do počítače a stiskněte 'OK'."),
        static_cast<int>(plan.size()));
    if (spojeni.Dotaz(uvod, QVMB_QUESTION, QVMB_OKCANCEL) == QVMB_IDCANCEL) return {WM_ZALOHA_PRERUSENA, 0};

    ZahlaviZalohy z;
    z.celkem = celkem;
    z.pocetMedii = static_cast<uint32_t>(plan.size());
    // Date and id are taken once, before the loop, so every diskette of a set carries the same
    // pair even when the writing runs past midnight.
    z.datum = Dnes();
    z.magic = kMagicZalohy;
    z.id = IdZalohy();
    // One header object serves the whole set: the loop changes only the offsets, the lengths and
    // the order number, and the total, count, date and id stay as set above.
    for (uint32_t k = 0; k < plan.size(); ++k) {
        z.offMain = plan[k].offMain;
        z.lenMain = plan[k].lenMain;
        z.offLabels = plan[k].offLabels;
        z.lenLabels = plan[k].lenLabels;
        z.poradi = k;
        // The product is the capacity of the diskettes already written: 0 for the first, one full
        // capacity for the second. It goes in beside the total of the whole set.
        if (!WriteMedium(JmenoMedia(p.base, k), *p.main, *p.labels, z, kKonecZalohy, spojeni,
                         k * kKapacitaDiskety, celkem, bPreruseno))
            return {bPreruseno ? WM_ZALOHA_PRERUSENA : WM_ZALOHA_CHYBA, 102};
        // There is no question after the last diskette. The order number counts from 0 and the
        // text from 1, so with three diskettes the questions after k = 0 and k = 1 ask for numbers
        // 2 and 3.
        if (k + 1 < plan.size()) {
            const wxString dalsi =
                wxString::Format(wxString::FromUTF8("Vložte, prosím, disketu s pořadovým číslem: %d"),
                                 static_cast<int>(k + 2));
            if (spojeni.Dotaz(dalsi, QVMB_QUESTION, QVMB_OKCANCEL) == QVMB_IDCANCEL)
                return {WM_ZALOHA_PRERUSENA, 0};
        }
    }
    return {WM_ZALOHA_HOTOVO, 0};
}

}  // namespace

// The block belongs to the worker from this call on; the dialog has given it up in OnOK and must
// not touch it again.
unsigned ExportVsechDatProc(ParametryExportu* pParametry) {
    return BehVlakna(pParametry, Export);
}

CDlgExportVsechDat::CDlgExportVsechDat(wxWindow* parent)
    : CDlgZalohy(parent, IDD, wxString::FromUTF8("Proveďte export všech dat")) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* ramec =
        new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Export všech dat - kompletní záloha"));
    wxWindow* box = ramec->GetStaticBox();

    m_pNaDisk = new wxCheckBox(box, IDC_NA_DISK, wxString::FromUTF8("Export na &pevný disk"));
    ramec->Add(m_pNaDisk, 0, wxALL, 4);
    auto* cil = new wxBoxSizer(wxHORIZONTAL);
    cil->Add(new wxStaticText(box, wxID_ANY, wxString::FromUTF8("&Cílový soubor")), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    zaloha::PridejSoubor(box, cil, 380, IDC_SOUBOR, IDC_ZMENIT, m_pSoubor);
    ramec->Add(cil, 0, wxEXPAND | wxALL, 4);

    // Builds one framed panel with an icon and a text for each string, so the line breaks are
    // those of the list. It captures the constructor's locals by reference and must not outlive
    // it.
    auto panel = [&](int nIdIkony, const wxArtID& art, std::initializer_list<const char*> radky) {
        auto* p = new wxStaticBoxSizer(wxHORIZONTAL, box, wxEmptyString);
        p->Add(
            new wxStaticBitmap(p->GetStaticBox(), nIdIkony, wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX)),
            0, wxALL, 4);
        auto* texty = new wxBoxSizer(wxVERTICAL);
        for (const char* r : radky)
            texty->Add(new wxStaticText(p->GetStaticBox(), wxID_ANY, wxString::FromUTF8(r)));
        p->Add(texty, 1, wxALL, 4);
        ramec->Add(p, 0, wxEXPAND | wxALL, 4);
    };
    panel(IDC_IKONA_DISK, wxART_HARDDISK,
          {"Export dat na disk provede uložení celé databáze (majetku, číselníků, rozměrů a stylů",
           "štítků) do jediného souboru. Tento soubor může být v některých případech tak veliký,",
           "že jej není možné přenášet na disketě (např. na jiný počítač)  jako jeden celek. Proto je",
           "tento způsob zálohy vhodný pro ukládání dat na tomto počítači nebo pro jejich další ",
           "zpracování (zabalení na více disket a následný přenos, vypálení  apod.)."});
    m_pNaDiskety = new wxCheckBox(box, IDC_NA_DISKETY, wxString::FromUTF8("Export na &diskety"));
    ramec->Add(m_pNaDiskety, 0, wxALL, 4);
    panel(IDC_IKONA_DISKETY, wxART_FLOPPY,
          {"Export dat na diskety provede uložení celé databáze na jednotlivé diskety, takže bude",
           "možné snadno zálohovat i rozsáhlé databáze a následně je ukládat mimo tento počítač",
           "i bez použití vypalovačky, ZIP apod. V průběhu procesu zálohování budete vyzváni k",
           "výměně disket, pokud to bude nutné."});

    ramec->Add(NovyPokrok(box), 0, wxEXPAND | wxALL, 4);
    hlavni->Add(ramec, 1, wxEXPAND | wxALL, 6);
    hlavni->Add(NovaTlacitka("Storno"), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(hlavni);
    Centre();

    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnNaDisk(); }, IDC_NA_DISK);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnNaDiskety(); }, IDC_NA_DISKETY);
    // Has to come last, as it writes into the controls created above.
    OnInitDialog();
}

// The worker is stopped while this class's part of the object still exists; once the base
// destructor runs, the overrides declared here can no longer be reached.
CDlgExportVsechDat::~CDlgExportVsechDat() {
    ZastavVlakno();
}

// The name is built first and the directory put in after it: with m_strAdresar "/a" the path goes
// from "/a/Zaloha.stm" to "/a/Export/Zaloha.stm".
wxString CDlgExportVsechDat::VychoziSoubor() {
    wxFileName f(wxGetApp().m_strAdresar, "Zaloha.stm");
    f.AppendDir("Export");
    return f.GetFullPath();
}

bool CDlgExportVsechDat::OnInitDialog() {
    m_bNaDisk = true;
    m_bNaDiskety = false;
    m_strSoubor = VychoziSoubor();
    ZacniPokrok();
    Zobraz();
    zaloha::Podadresar("Export");
    return true;
}

void CDlgExportVsechDat::Zobraz() {
    m_pNaDisk->SetValue(m_bNaDisk);
    m_pNaDiskety->SetValue(m_bNaDiskety);
    m_pSoubor->ChangeValue(m_strSoubor);
    m_pTextPokroku->SetLabel(m_strPokrok);
}

// The two check boxes act as a pair of which one is always on. Choosing the disk puts the default
// path back, so a name picked earlier with OnZmenit is lost after a visit to the diskettes.
void CDlgExportVsechDat::OnNaDisk() {
    if (!m_pNaDisk->GetValue()) {
        // A click on the chosen box chooses the other target.
        m_pNaDiskety->SetValue(true);
        // SetValue raises no check box event, so the other handler is called by hand. It finds its
        // box already ticked and does not call back.
        OnNaDiskety();
        return;
    }
    m_bNaDisk = true;
    m_bNaDiskety = false;
    m_pSoubor->Enable();
    FindWindow(IDC_ZMENIT)->Enable();
    m_strSoubor = VychoziSoubor();
    Zobraz();
}

void CDlgExportVsechDat::OnNaDiskety() {
    if (!m_pNaDiskety->GetValue()) {
        m_pNaDisk->SetValue(true);
        OnNaDisk();
        return;
    }
    m_bNaDisk = false;
    m_bNaDiskety = true;
    // A diskette set has no path of its own to show or change; OnOK takes its base name from
    // ZakladDiskety instead.
    m_strSoubor.clear();
    m_pSoubor->Disable();
    FindWindow(IDC_ZMENIT)->Disable();
    Zobraz();
}

void CDlgExportVsechDat::OnZmenit() {
    const wxString adresar = zaloha::Podadresar("Export");
    wxFileDialog dlg(this, wxString::FromUTF8("Zadejte jméno záložního souboru"), adresar, "Zaloha.stm",
                     wxString::FromUTF8("Záložní soubory (*.stm)|*.stm"), wxFD_SAVE);
    if (dlg.ShowModal() != wxID_OK) return;
    wxFileName f(dlg.GetPath());
    // Only a name without an extension gets one: "Rok" becomes "Rok.stm", while "Rok.bak" stays as
    // typed.
    if (!f.HasExt()) f.SetExt("stm");
    m_strSoubor = f.GetFullPath();
    m_pSoubor->ChangeValue(m_strSoubor);
}

// The order matters: the controls are disabled first, then the register is closed, and only then
// are the database files opened for copying.
void CDlgExportVsechDat::OnOK() {
    if (m_bBezi) return;
    for (int id : {IDOK, IDC_ZMENIT, IDC_NA_DISK, IDC_NA_DISKETY}) FindWindow(id)->Disable();
    bool otevreno = ZavriRegistr();

    auto p = std::make_unique<ParametryExportu>();
    p->main = std::make_unique<CSouborZalohy>();
    p->labels = std::make_unique<CSouborZalohy>();
    if (otevreno) {
        CWaitCursor wait;
        otevreno = p->main->OtevriProCteni(zaloha::VAdresari("stavarn.mdb")) &&
                   p->labels->OtevriProCteni(zaloha::VAdresari("Labels.mdb"));
    }
    p->base = m_bNaDisk ? ZakladJmena(m_strSoubor) : ZakladDiskety();
    p->toDisk = m_bNaDisk;
    // A failed preparation is not handled here. Spust is called either way and gets the outcome in
    // otevreno together with error code 101, and it takes over the block.
    Spust(ExportVsechDatProc, std::move(p), otevreno, 101);
}

// The worker is finished off before the register is opened again. If that reopening fails, the
// handler stops there and no success is reported. The message comes after EndDialog and therefore
// has no parent.
void CDlgExportVsechDat::OnZalohaHotovo(ZalohaEvent&) {
    UkonciVlakno();
    if (!ZnovuOtevri()) return;
    m_bBezi = false;
    m_bPrerusit = false;
    EndDialog(IDOK);
    QVMessageBox(nullptr, wxString::FromUTF8("Export dat byl úspěšně dokončen !"), QVMB_INFORMATION, QVMB_OK);
}

// When PoPreruseni returns false the controls stay disabled. Otherwise those disabled by OnOK come
// back, except that the button for changing the file stays off for diskettes, as OnNaDiskety left
// it.
void CDlgExportVsechDat::OnZalohaPrerusena(ZalohaEvent&) {
    if (!PoPreruseni(wxString::FromUTF8("Export dat byl přerušen, záloha není kompletní!"))) return;
    for (int id : {IDOK, IDC_NA_DISK, IDC_NA_DISKETY}) FindWindow(id)->Enable();
    FindWindow(IDC_ZMENIT)->Enable(m_bNaDisk);
}
