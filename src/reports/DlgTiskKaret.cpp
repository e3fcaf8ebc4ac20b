#include "reports/DlgTiskKaret.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/Chyba.h"
#include "core/Datum.h"
#include "core/Dialog.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "platform/help/Help.h"
#include "reports/DlgVolbaMistnosti.h"
#include "reports/DlgVolbaObdobiPorizeni.h"
#include "reports/DlgVolbaSkupiny.h"
#include "reports/DlgVolbaZamestnance.h"

namespace {

const wxColour kModra(0, 0, 192);

wxStaticText* ModryText(wxWindow* parent, int nId, const wxString& strText) {
    auto* text = new wxStaticText(parent, nId, strText);
    text->SetForegroundColour(kModra);
    return text;
}

}  // namespace

CDlgTiskKaret::~CDlgTiskKaret() {
    m_nazvy.Vymaz();
}

CDlgTiskKaret* CDlgTiskKaret::Otevri(bool bNahled) {
    auto* pDlg = new CDlgTiskKaret;
    if (!pDlg->Vytvor()) return nullptr;
    pDlg->m_bNahled = bNahled ? 1 : 0;
    SpustitNemodalni(pDlg);
    return pDlg;
}

bool CDlgTiskKaret::Vytvor() {
    if (!Create(nullptr, IDD, L"Proveďte tisk inventárních karet", wxDefaultPosition, wxDefaultSize,
                wxDEFAULT_DIALOG_STYLE)) {
        delete this;
        return false;
    }
    // Enter presses nothing; Esc is "Storno".
    SetAffirmativeId(wxID_NONE);
    SetEscapeId(IDCANCEL);
    BindHelpContext(this, HELP_KARTY);
    VytvorOvladace();

    m_nRezim = RezimKaret::Zadny;
    LoadMajetek();
    m_pOdebrat->Enable(false);
    m_pPridat->Enable(false);
    AktualizujTlacitka();
    return true;
}

CDlgTiskKaret::Seznam* CDlgTiskKaret::NovySeznam(wxWindow* parent, int nId) {
    auto* seznam = new Seznam(parent, nId, wxSize(470, 260), true);
    seznam->AppendColumn(L"Inv. č.", wxLIST_FORMAT_LEFT, 80);
    seznam->AppendColumn(L"Název", wxLIST_FORMAT_LEFT, 140);
    seznam->AppendColumn(L"Skupina", wxLIST_FORMAT_LEFT, 80);
    seznam->AppendColumn(L"Místnost", wxLIST_FORMAT_LEFT, 80);
    seznam->AppendColumn(L"Odpovídá", wxLIST_FORMAT_LEFT, 80);
    seznam->NastavText([this](const PolozkaKarty& p, long nSloupec) { return OnGetDispInfo(p, nSloupec); });
    return seznam;
}

void CDlgTiskKaret::VytvorOvladace() {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);
    auto* ramec = new wxStaticBoxSizer(wxVERTICAL, this, L"Tisk inventárních karet");
    ramec->GetStaticBox()->SetForegroundColour(kModra);
    wxWindow* box = ramec->GetStaticBox();

    // What is loaded and the four loads.
    auto* horni = new wxBoxSizer(wxHORIZONTAL);
    const wxArtID art = ShadeButtonArtId(kIkona);
    horni->Add(
        new wxStaticBitmap(box, CDialog::IDC_IKONA,
                           wxArtProvider::GetBitmap(art.empty() ? wxART_PRINT : art, wxART_MESSAGE_BOX)),
        0, wxALIGN_TOP | wxRIGHT, 10);
    auto* nacteni = new wxStaticBoxSizer(wxVERTICAL, box, L"Načíst majetek");
    nacteni->GetStaticBox()->SetForegroundColour(kModra);
    wxWindow* nbox = nacteni->GetStaticBox();
    auto* nacist = new wxBoxSizer(wxHORIZONTAL);
    for (auto [nId, szText] :
         {std::pair{IDC_ZA_OBDOBI, L"Za období..."}, std::pair{IDC_VE_SKUPINE, L"Ve skupině..."},
          std::pair{IDC_V_MISTNOSTI, L"V místnosti..."}, std::pair{IDC_ZAMESTNANCE, L"Zaměstnance..."}})
        nacist->Add(new wxButton(nbox, nId, szText), 0, wxRIGHT, 5);
    nacteni->Add(nacist, 0, wxALL, 5);
    horni->Add(nacteni, 1, wxEXPAND);
    ramec->Add(horni, 0, wxEXPAND | wxALL, 5);

    // The print list on the left, the data list on the right, the arrows between.
    auto* seznamy = new wxBoxSizer(wxHORIZONTAL);
    auto strana = [this, box](wxSizer* pZahlavi, int nIdSeznam, Seznam*& pSeznam, int nIdVse, wxButton*& pVse,
                              int nIdInvertovat, wxButton*& pInvertovat) {
        auto* sloupec = new wxBoxSizer(wxVERTICAL);
        sloupec->Add(pZahlavi, 0, wxBOTTOM | wxEXPAND, 3);
        pSeznam = NovySeznam(box, nIdSeznam);
        sloupec->Add(pSeznam, 1, wxEXPAND);
        auto* vyber = new wxBoxSizer(wxHORIZONTAL);
        pVse = new wxButton(box, nIdVse, L"Vybrat vše");
        pInvertovat = new wxButton(box, nIdInvertovat, L"Invertovat výběr");
        vyber->Add(pVse, 0, wxRIGHT, 5);
        vyber->Add(pInvertovat);
        sloupec->Add(vyber, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 5);
        return sloupec;
    };
    auto* tiskZahlavi = new wxBoxSizer(wxHORIZONTAL);
    tiskZahlavi->Add(ModryText(box, wxID_ANY, L"&Tištěný majetek"));
    seznamy->Add(strana(tiskZahlavi, IDC_TISK_SEZNAM, m_pTisk, IDC_TISK_VSE, m_pTiskVse, IDC_TISK_INVERTOVAT,
                        m_pTiskInvertovat),
                 1, wxEXPAND);
    auto* sipky = new wxBoxSizer(wxVERTICAL);
    auto* pridat = new CxShadeButton(box, IDC_PRIDAT, wxString());
    pridat->SetIcon(157);
    pridat->SetShade(0, 0, 10, 0, 0);
    auto* odebrat = new CxShadeButton(box, IDC_ODEBRAT, wxString());
    odebrat->SetIcon(158);
    odebrat->SetShade(0, 0, 10, 0, 0);
    m_pPridat = pridat;
    m_pOdebrat = odebrat;
    sipky->AddStretchSpacer();
    sipky->Add(m_pPridat, 0, wxBOTTOM, 10);
    sipky->Add(m_pOdebrat);
    sipky->AddStretchSpacer();
    seznamy->Add(sipky, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    // "Data: " and what was loaded, in the list's heading.
    auto* popisek = new wxBoxSizer(wxHORIZONTAL);
    popisek->Add(ModryText(box, wxID_ANY, L"&Data: "), 0);
    m_pPopis = ModryText(box, IDC_POPIS, wxString());
    popisek->Add(m_pPopis, 1);
    seznamy->Add(strana(popisek, IDC_DATA_SEZNAM, m_pData, IDC_DATA_VSE, m_pDataVse, IDC_DATA_INVERTOVAT,
                        m_pDataInvertovat),
                 1, wxEXPAND);
    ramec->Add(seznamy, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    hlavni->Add(ramec, 1, wxEXPAND | wxALL, 10);

    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    m_pTiskTlacitko = NovyShadeButton(this, IDC_TISK, "Tisk", CxShadeButton::kIconTisk);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    tlacitka->AddStretchSpacer();
    tlacitka->Add(m_pTiskTlacitko, 0, wxRIGHT, 10);
    tlacitka->Add(m_pStorno);
    hlavni->Add(tlacitka, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(hlavni);

    Bind(wxEVT_BUTTON, &CDlgTiskKaret::OnZaObdobi, this, IDC_ZA_OBDOBI);
    Bind(wxEVT_BUTTON, &CDlgTiskKaret::OnVeSkupine, this, IDC_VE_SKUPINE);
    Bind(wxEVT_BUTTON, &CDlgTiskKaret::OnVMistnosti, this, IDC_V_MISTNOSTI);
    Bind(wxEVT_BUTTON, &CDlgTiskKaret::OnZamestnance, this, IDC_ZAMESTNANCE);
    Bind(wxEVT_BUTTON, &CDlgTiskKaret::OnPridat, this, IDC_PRIDAT);
    Bind(wxEVT_BUTTON, &CDlgTiskKaret::OnOdebrat, this, IDC_ODEBRAT);
    Bind(wxEVT_BUTTON, &CDlgTiskKaret::OnTisk, this, IDC_TISK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, IDCANCEL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OznacVse(m_pTisk); }, IDC_TISK_VSE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { InvertujVyber(m_pTisk); }, IDC_TISK_INVERTOVAT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OznacVse(m_pData); }, IDC_DATA_VSE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { InvertujVyber(m_pData); }, IDC_DATA_INVERTOVAT);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    // Enter on the dialog, wherever it comes from, is the dialog's OK, which does nothing.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int nKlavesa = event.GetKeyCode();
        if ((nKlavesa == WXK_RETURN || nKlavesa == WXK_NUMPAD_ENTER) && event.GetModifiers() == wxMOD_NONE &&
            !dynamic_cast<wxButton*>(wxWindow::FindFocus()))
            OnOK();
        else if (nKlavesa == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
            OnCancel();
        else
            event.Skip();
    });

    m_pTisk->Bind(wxEVT_LIST_COL_CLICK, &CDlgTiskKaret::OnColumnClick1, this);
    m_pData->Bind(wxEVT_LIST_COL_CLICK, &CDlgTiskKaret::OnColumnClick2, this);
    m_pTisk->SledujVyber([this] { OnItemChanged1(); });
    m_pData->SledujVyber([this] { OnItemChanged2(); });
}

void CDlgTiskKaret::UkazChybu(uint32_t nKod) {
    CChyba chyba;
    chyba.SetKod(nKod);
    chyba.Zobraz();
}

void CDlgTiskKaret::OnOK() {}

void CDlgTiskKaret::OnCancel() {
    VyprazdniSeznamy();
    Zavrit();
}

void CDlgTiskKaret::VyprazdniSeznamy() {
    if (m_pTisk) m_pTisk->Nastav({});
    if (m_pData) m_pData->Nastav({});
    m_klicTisku.clear();
    m_nazvy.Vymaz();
}

bool CDlgTiskKaret::LoadMajetek() {
    wxString strDotaz, strPopis;
    switch (m_nRezim) {
        case RezimKaret::Zadny:
            m_strData = L"Žádná zatím nezvolena";
            m_pPopis->SetLabel(m_strData);
            return true;
        case RezimKaret::Obdobi: {
            CDlgVolbaObdobiPorizeni dlg(this);
            if (dlg.ShowModal() != IDOK) return true;
            strDotaz = DotazKaret(m_nRezim, dlg.m_nOd, dlg.m_nDo);
            wxString strOd, strDo;
            FormatDatum(strOd, dlg.m_nOd);
            FormatDatum(strDo, dlg.m_nDo);
            strPopis = wxString::Format(L"Majetek od: %s do %s", strOd, strDo);
            break;
        }
        case RezimKaret::Skupina: {
            CDlgVolbaSkupiny dlg(this);
            if (dlg.ShowModal() != IDOK) return true;
            strDotaz = DotazKaret(m_nRezim, dlg.m_nId);
            strPopis = wxString::Format(L"Majetek ve skupině: %s", dlg.m_strNazev);
            break;
        }
        case RezimKaret::Mistnost: {
            CDlgVolbaMistnosti dlg(this);
            if (dlg.ShowModal() != IDOK) return true;
            strDotaz = DotazKaret(m_nRezim, dlg.m_nId);
            strPopis = wxString::Format(L"Majetek v místnosti: %s", dlg.m_strNazev);
            break;
        }
        case RezimKaret::Zamestnanec: {
            CDlgVolbaZamestnance dlg(this);
            if (dlg.ShowModal() != IDOK) return true;
            strDotaz = DotazKaret(m_nRezim, dlg.m_nId);
            strPopis = wxString::Format(L"Majetek zaměstnance: %s", dlg.m_strKod);
            break;
        }
        default:
            return true;
    }
    if (!FillMajetek(strDotaz)) return false;
    m_strData = strPopis;
    m_pPopis->SetLabel(m_strData);
    Layout();
    Refresh();
    Update();
    return true;
}

bool CDlgTiskKaret::FillMajetek(const wxString& strDotaz) {
    m_pData->Nastav({});
    std::vector<PolozkaKarty> polozky;
    const VysledekAkce v = SCekanim([&] {
        return NaplnKarty(wxGetApp().m_pDB, strDotaz, m_nazvy, polozky, [this] {
            Refresh();
            Update();
        });
    });
    if (!v.Ok()) {
        UkazChybu(v.nChyba);
        VyprazdniSeznamy();
        return false;
    }
    m_pData->Nastav(std::move(polozky));
    return true;
}

void CDlgTiskKaret::Nacti(int nRezim) {
    m_nRezim = nRezim;
    if (!LoadMajetek()) {
        OnCancel();
        return;
    }
    if (m_pData->GetItemCount() > 0) m_pData->SetFocus();
    AktualizujTlacitka();
    m_pPridat->Enable(m_pData->GetSelectedItemCount() > 0);
}

void CDlgTiskKaret::OnZaObdobi(wxCommandEvent&) {
    Nacti(RezimKaret::Obdobi);
}
void CDlgTiskKaret::OnVeSkupine(wxCommandEvent&) {
    Nacti(RezimKaret::Skupina);
}
void CDlgTiskKaret::OnVMistnosti(wxCommandEvent&) {
    Nacti(RezimKaret::Mistnost);
}
void CDlgTiskKaret::OnZamestnance(wxCommandEvent&) {
    Nacti(RezimKaret::Zamestnanec);
}

void CDlgTiskKaret::Serad(Seznam* pSeznam, int nSloupec) {
    SCekanim([&] {
        pSeznam->Uprav([&](std::vector<PolozkaKarty>& polozky) {
            long nVybrana = -1;
            SeradPodleSloupce(polozky, nSloupec, nVybrana,
                              [this](const PolozkaKarty& a, const PolozkaKarty& b, int n) {
                                  return PorovnejPolozky(a, b, n);
                              });
        });
    });
    OnItemChanged1();
    OnItemChanged2();
}

void CDlgTiskKaret::OnColumnClick1(wxListEvent& event) {
    Serad(m_pTisk, event.GetColumn());
}
void CDlgTiskKaret::OnColumnClick2(wxListEvent& event) {
    Serad(m_pData, event.GetColumn());
}

void CDlgTiskKaret::OnItemChanged1() {
    m_pOdebrat->Enable(m_pTisk->GetSelectedItemCount() > 0);
}
void CDlgTiskKaret::OnItemChanged2() {
    m_pPridat->Enable(m_pData->GetSelectedItemCount() > 0);
}

void CDlgTiskKaret::OznacVse(Seznam* pSeznam) {
    SCekanim([&] { pSeznam->VyberVse(); });
    pSeznam->SetFocus();
    OnItemChanged1();
    OnItemChanged2();
}

void CDlgTiskKaret::InvertujVyber(Seznam* pSeznam) {
    SCekanim([&] { pSeznam->InvertujVyber(); });
    pSeznam->SetFocus();
    OnItemChanged1();
    OnItemChanged2();
}

void CDlgTiskKaret::AktualizujTlacitka() {
    const bool bTisk = m_pTisk->GetItemCount() > 0;
    const bool bData = m_pData->GetItemCount() > 0;
    m_pTiskVse->Enable(bTisk);
    m_pTiskInvertovat->Enable(bTisk);
    m_pDataVse->Enable(bData);
    m_pDataInvertovat->Enable(bData);
}

void CDlgTiskKaret::OnPridat(wxCommandEvent&) {
    const VysledekAkce v = SCekanim([&] {
        const std::vector<long> vybrane = m_pData->Vybrane();
        return m_pTisk->Uprav([&](std::vector<PolozkaKarty>& tisk) {
            return PridejKarty(m_pData->Polozky(), vybrane, tisk, m_klicTisku);
        });
    });
    if (!v.Ok()) UkazChybu(v.nChyba);
    AktualizujTlacitka();
    OnItemChanged1();
}

void CDlgTiskKaret::OnOdebrat(wxCommandEvent&) {
    SCekanim([&] {
        m_pTisk->OdeberVybrane();
        m_klicTisku = KliceKaret(m_pTisk->Polozky());
    });
    AktualizujTlacitka();
    OnItemChanged1();
}

void CDlgTiskKaret::OnTisk(wxCommandEvent&) {
    if (m_pTisk->GetItemCount() == 0) {
        UkazChybu(118);
        return;
    }
    // The job copies the list and the names as it is made.
    m_parametry.pSeznam = &m_pTisk->Polozky();
    m_parametry.pNazvy = &m_nazvy;
    PozadejTisk(TISK_KARTY, &m_parametry, m_bNahled != 0);
}
