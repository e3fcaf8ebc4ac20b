/*
 * Gathers assets into a list and retires them together under one date. An asset is loaded into the
 * upper fields by number, OnPridat passes it to the list, and OnVyradit checks the rows and the
 * date, asks for confirmation and runs the retirement. The fields are tied to the members by
 * UpdateData, while changes to the rows go through the list control, mostly inside Uprav. Changes
 * and moves reported by other parts of the program are applied to both the loaded asset and the
 * waiting rows.
 */
#include "records/PageVyrazeni.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "codelists/DlgVyberMajetku.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Zpravy.h"
#include "platform/controls/DialogIds.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "records/FormularMajetku.h"
#include "records/NovyMajetek.h"
#include "records/PageFormulare.h"

namespace {

constexpr unsigned kIconOdebrat = 141;
constexpr unsigned kIconPridat = 142;

// The icon's side is a parameter because the two buttons carry it on opposite sides.
CxShadeButton* Tlacitko(wxWindow* rodic, int id, const char* text, unsigned ikona, unsigned zarovnani) {
    auto* b = new CxShadeButton(rodic, id, wxString::FromUTF8(text));
    b->SetIcon(ikona, zarovnani, 0, 0);
    b->SetShade(1, 8, 10, 0, 0);
    return b;
}

}  // namespace

CPageVyrazeni::CPageVyrazeni(wxWindow* parent) : CPage(parent, wxString::FromUTF8("Vyřazování")) {
    // A height of -1 leaves the control its default height; the limit caps how many characters can
    // be typed.
    auto edit = [](wxWindow* rodic, int id, unsigned limit, int sirka, bool bJenProCteni) {
        auto* e = new CQVEdit(rodic, id, wxEmptyString, wxDefaultPosition, wxSize(sirka, -1),
                              bJenProCteni ? wxTE_READONLY : 0);
        e->SetMaxLength(limit);
        return e;
    };
    auto popisek = [](wxWindow* rodic, const char* text) {
        return new wxStaticText(rodic, wxID_ANY, wxString::FromUTF8(text));
    };

    // The caption is a label of its own, so that its colour stays off the labels inside.
    m_pTitulekMajetek = new wxStaticText(this, wxID_ANY, "Majetek");
    m_pTitulekMajetek->SetForegroundColour(CFormularMajetku::kBarvaTitulku);
    // The label is created before the box, whose constructor takes it as its label window.
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, IDC_MAJETEK, m_pTitulekMajetek), wxVERTICAL);
    // The fields and labels inside become children of the box itself, not of the page.
    wxWindow* b = box->GetStaticBox();
    auto* g = new wxFlexGridSizer(2, 6, 8);
    g->AddGrowableCol(1);
    g->Add(popisek(b, "&Inventární číslo"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    // Of the four fields in the box this is the only one that can be typed in; the rest are
    // read-only and show what was loaded.
    m_pInvc = edit(b, IDC_INVC, 32, 160, false);
    m_pNacist = new wxButton(b, IDC_NACIST, "OK", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_pNalistovat = new wxButton(b, IDC_NALISTOVAT, "Nalistovat...");
    radek->Add(m_pInvc, 0, wxALIGN_CENTER_VERTICAL);
    radek->Add(m_pNacist, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    radek->Add(m_pNalistovat, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    g->Add(radek, 0, wxEXPAND);
    g->Add(popisek(b, "&Název zboží"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    m_pNazev = edit(b, IDC_NAZEV, 128, 360, true);
    g->Add(m_pNazev, 0, wxALIGN_CENTER_VERTICAL);
    g->Add(popisek(b, "Mís&tnost"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    m_pMistnost = edit(b, IDC_MISTNOST, 32, 160, true);
    g->Add(m_pMistnost, 0, wxALIGN_CENTER_VERTICAL);
    g->Add(popisek(b, "&Skupina majetku"), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    m_pSkupina = edit(b, IDC_SKUPINA, 32, 160, true);
    g->Add(m_pSkupina, 0, wxALIGN_CENTER_VERTICAL);
    box->Add(g, 0, wxEXPAND | wxALL, 4);

    m_pPridat = Tlacitko(this, IDC_PRIDAT, "Přidat", kIconPridat, CxShadeButton::kIconVlevo);
    m_pOdebrat = Tlacitko(this, IDC_ODEBRAT, "Odebrat", kIconOdebrat, CxShadeButton::kIconVpravo);
    auto* pridatOdebrat = new wxBoxSizer(wxHORIZONTAL);
    pridatOdebrat->Add(m_pPridat, 0, wxRIGHT, 8);
    pridatOdebrat->Add(m_pOdebrat);

    m_pPopisekSeznamu =
        new wxStaticText(this, IDC_POPISEK_SEZNAMU, wxString::FromUTF8("&Majetek připravený k vyřazení"));
    m_pPopisekSeznamu->SetForegroundColour(CFormularMajetku::kBarvaTitulku);
    m_seznam = new CSeznamPolozek<PolozkaVyrazeni>(this, IDC_SEZNAM, wxSize(500, 170), true);
    m_seznam->AppendColumn(wxString::FromUTF8("Inv. číslo"), wxLIST_FORMAT_LEFT, 80);
    m_seznam->AppendColumn(wxString::FromUTF8("Název"), wxLIST_FORMAT_LEFT, 198);
    m_seznam->AppendColumn("Skupina", wxLIST_FORMAT_LEFT, 100);
    m_seznam->AppendColumn(wxString::FromUTF8("Místnost"), wxLIST_FORMAT_LEFT, 100);

    auto* dole = new wxBoxSizer(wxHORIZONTAL);
    dole->Add(popisek(this, "&Vyřadit dne"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pDatumVyrazeni = edit(this, IDC_DATUM_VYRAZENI, 20, 110, false);
    m_pDatumVyrazeni->SetResType(QVE_RESTYPE_DATE);
    dole->Add(m_pDatumVyrazeni, 0, wxALIGN_CENTER_VERTICAL);
    dole->AddStretchSpacer();
    m_pVyradit =
        NovyShadeButton(this, IDC_VYRADIT, wxString::FromUTF8("  Vyřadit"), CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDC_STORNO, "  Storno", CxShadeButton::kIconStorno);
    dole->Add(m_pVyradit, 0, wxRIGHT, 6);
    dole->Add(m_pStorno);

    auto* celek = new wxBoxSizer(wxVERTICAL);
    celek->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    celek->Add(pridatOdebrat, 0, wxALIGN_RIGHT | wxALL, 6);
    celek->Add(m_pPopisekSeznamu, 0, wxLEFT | wxRIGHT, 6);
    // Proportion 1 gives the list all the extra height when the page grows.
    celek->Add(m_seznam, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    celek->Add(dole, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(celek);
    m_pVyradit->SetDefault();

    auto tlacitko = [this](int id, void (CPageVyrazeni::*handler)()) {
        Bind(
            wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    tlacitko(IDC_NACIST, &CPageVyrazeni::OnNacistMajetek);
    tlacitko(IDC_NALISTOVAT, &CPageVyrazeni::OnNalistovatMajetek);
    tlacitko(IDC_PRIDAT, &CPageVyrazeni::OnPridat);
    tlacitko(IDC_ODEBRAT, &CPageVyrazeni::OnOdebrat);
    tlacitko(IDC_VYRADIT, &CPageVyrazeni::OnVyradit);
    tlacitko(IDC_STORNO, &CPageVyrazeni::OnStorno);
    // The pointer c is captured by value, so each menu command keeps its own code list after the
    // loop has moved on.
    for (const novy::CiselnikFormulare* c : vyrazeni::kCiselniky)
        Bind(
            wxEVT_MENU, [this, c](wxCommandEvent&) { Zmena(*c); }, c->nIdZmena);
    Bind(EVT_MAJETEK_PRESUNUT, &CPageVyrazeni::OnMajetekPresunut, this);
    Bind(QVEVT_EDIT_ENTER, &CPageVyrazeni::OnEditEnter, this);
    // Bound on the list itself, unlike the two events above, which are bound on the page.
    m_seznam->Bind(wxEVT_LIST_COL_CLICK, &CPageVyrazeni::OnColumnClick, this);

    // Needs both the list and the fields, so it comes after they have been created.
    VymazatFormular(true);
}

bool CPageVyrazeni::OnSetActive() {
    if (!CPage::OnSetActive()) return false;
    m_pVyradit->SetDefault();
    VymazatFormular(true);
    return true;
}

bool CPageVyrazeni::OnKillActive() {
    // With true the prepared rows are cleared along with the fields, so a list that was not
    // retired does not survive a change of page.
    VymazatFormular(true);
    return CPage::OnKillActive();
}

void CPageVyrazeni::FocusPrvniPole() {
    m_pInvc->SetFocus();
}

// The flag just picks the direction: true copies the five controls into the members as they are,
// false copies the members back. Nothing is validated here.
void CPageVyrazeni::UpdateData(bool bSaveAndValidate) {
    // The name is qualified so that it surely means the asset's own member.
    const struct {
        CQVEdit* edit;
        wxString* text;
    } vazby[] = {{m_pInvc, &m_strInvc},
                 {m_pNazev, &this->VyrazovanyMajetek::m_strNazev},
                 {m_pMistnost, &m_strMistnost},
                 {m_pSkupina, &m_strSkupina},
                 {m_pDatumVyrazeni, &m_strDatumVyrazeni}};
    // On the way out a control whose text already matches is skipped, which leaves its caret and
    // selection alone. ChangeValue sends no text-changed event, so a refresh does not look like
    // typing.
    for (const auto& v : vazby) {
        if (bSaveAndValidate)
            *v.text = v.edit->GetValue();
        else if (v.edit->GetValue() != *v.text)
            v.edit->ChangeValue(*v.text);
    }
}

// With false just the loaded asset is cleared and the list is left out of it. The clearing of
// everything gets the current time as well. The focus is not moved here, so OnStorno does that
// itself.
void CPageVyrazeni::VymazatFormular(bool bVse) {
    if (bVse)
        m_seznam->Uprav([this](std::vector<PolozkaVyrazeni>& seznam) {
            vyrazeni::VymazatVse(*this, seznam, wxDateTime::Now());
        });
    else
        vyrazeni::VymazatMajetek(*this);
    UpdateData(false);
}

void CPageVyrazeni::OnStorno() {
    VymazatFormular(true);
    Fokus(IDC_INVC);
}

void CPageVyrazeni::OnNacistMajetek() {
    // Reads the date too, so a date typed before the load is already in its member.
    UpdateData(true);
    Proved(SCekanim([this] { return vyrazeni::NacistMajetek(wxGetApp().m_pDB, *this); }));
}

void CPageVyrazeni::OnNalistovatMajetek() {
    // Saves what was typed, above all the date; otherwise the write-back after the dialog would
    // replace it with the old member value.
    UpdateData(true);
    CDlgVyberMajetku dlg(nullptr);
    // Ascending: the picker puts each row on top, so it lists the numbers descending.
    dlg.m_strSql = "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC";
    if (dlg.ShowModal() != IDOK) return;
    m_strInvc = dlg.m_strInvc;
    // The picked number must reach the control before the load, because OnNacistMajetek reads the
    // controls again and would otherwise bring back the old number.
    UpdateData(false);
    OnNacistMajetek();
}

void CPageVyrazeni::OnEditEnter(EditEnterEvent& event) {
    if (event.GetEdit() != m_pInvc) {
        // Result 0 goes with Enter in a field that has no action of its own here; the number field
        // answers 1 whether or not the load succeeded.
        event.SetResult(0);
        return;
    }
    OnNacistMajetek();
    event.SetResult(1);
}

void CPageVyrazeni::OnPridat() {
    // Works from the members without reading the controls, so a number typed but not loaded is not
    // picked up here. The result of Pridat comes back through Uprav to Proved.
    Proved(m_seznam->Uprav(
        [this](std::vector<PolozkaVyrazeni>& seznam) { return vyrazeni::Pridat(*this, seznam); }));
}

void CPageVyrazeni::OnOdebrat() {
    if (m_seznam->Vybrane().empty()) {
        // The result is put together by hand, so that an empty selection is reported the same way
        // as a failure in the other steps.
        Proved({54, IDC_INVC});
        return;
    }
    m_seznam->OdeberVybrane();
}

void CPageVyrazeni::OnColumnClick(wxListEvent& event) {
    CWaitCursor wait;
    m_seznam->Serad(event.GetColumn());
}

void CPageVyrazeni::OnVyradit() {
    UpdateData(true);
    // Filled in by the check below, which takes it by reference; the retirement then uses this
    // number and not the typed text.
    int32_t nDatum = -1;
    // The check comes before the question, so the user is not asked to confirm something that
    // would be turned down.
    if (!Proved(vyrazeni::ZkontrolujVyrazeni(*this, m_seznam->Polozky(), nDatum))) return;
    if (QVMessageBox(nullptr, wxString::FromUTF8("Pozor, skutečně si přejete vyřadit uvedený majetek?"), 2,
                     3) != QVMB_IDYES)
        return;
    // The retirement runs inside Uprav because it gets the rows themselves and may change them.
    const VysledekAkce v = SCekanim([this, nDatum] {
        return m_seznam->Uprav([this, nDatum](std::vector<PolozkaVyrazeni>& seznam) {
            return vyrazeni::Vyradit(wxGetApp().m_pDB, seznam, nDatum);
        });
    });
    // Code 58 is told apart from other failures: it clears the loaded asset in the members before
    // reporting. With any other error this handler clears nothing, and on success everything goes.
    if (v.nChyba == 58) {
        // The later-acquired rows and the date stay for a second attempt.
        vyrazeni::VymazatMajetek(*this);
        Proved(v);
        return;
    }
    Proved(v);
    if (v.Ok()) VymazatFormular(true);
}

void CPageVyrazeni::Zmena(const novy::CiselnikFormulare& c) {
    novy::RadekCiselniku r;
    // Without a row to apply, neither the members nor the list are touched.
    if (!ZmenenyRadek(c, r)) return;
    CWaitCursor wait;
    const bool bZmena = m_seznam->Uprav([&](std::vector<PolozkaVyrazeni>& seznam) {
        return vyrazeni::Zmena(*this, seznam, c, r.nId, r.strKod);
    });
    // Refreshing writes the members over the controls, so it is left out when nothing changed and
    // text typed but not yet read stays.
    if (bZmena) UpdateData(false);
}

void CPageVyrazeni::OnMajetekPresunut(MajetekPresunutEvent& event) {
    // Set first, so that the sender finds a defined answer whatever happens below.
    event.m_lVysledek = 0;
    // The members go to the controls as they are: what was typed since is not read.
    const bool bZmena = SCekanim([&] {
        return m_seznam->Uprav([&](std::vector<PolozkaVyrazeni>& seznam) {
            return vyrazeni::MajetekPresunut(wxGetApp().m_pDB, *this, seznam, event.m_nDruh);
        });
    });
    if (bZmena) UpdateData(false);
}
