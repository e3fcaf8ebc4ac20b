/*
 * Cancels the discarding of an asset in two stages: first a discarded asset is chosen and loaded,
 * then its group, room and responsible person are set and confirmed. RezimVolby switches the
 * controls between the stages. Each action copies the edits into the string members with
 * UpdateData(true), lets a function of zruseni or novy work on the dialog's members, and hands the
 * result to Proved, which refreshes the edits, shows the error and moves the focus. Only OnOK asks
 * for the change to be made in the database, after two checks and a question.
 */
#include "records/DlgZruseniVyrazeni.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "codelists/DlgCiselnik.h"
#include "codelists/DlgVyberMajetku.h"
#include "codelists/Rodiny.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

constexpr unsigned kIkona = 169;

}  // namespace

CDlgZruseniVyrazeni::CDlgZruseniVyrazeni(wxWindow* pParent)
    : CDialog(pParent, IDD, wxString::FromUTF8("Zrušení vyřazení majetku"), HELP_ZADAVANI) {
    auto* mrizka = new wxFlexGridSizer(2, 5, 8);
    mrizka->AddGrowableCol(1);
    // Builds one row of the grid: a label, an edit and optional buttons. The two lists are matched
    // by position, so `tlacitka` needs at least as many entries as `popisy`. In the group's row
    // the first button, "OK", goes to m_pNacistSkupinu and the second, "Nalistovat...", to
    // m_pNalistovatSkupinu.
    auto pole = [this, mrizka](int id, const char* popisek, unsigned nLimit, int nSirka, bool bCteni,
                               std::initializer_list<wxButton**> tlacitka = {},
                               std::initializer_list<std::pair<int, const char*>> popisy = {}) {
        mrizka->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(popisek)), 0,
                    wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        auto* e = new CQVEdit(this, id, wxEmptyString, wxDefaultPosition, wxSize(nSirka, -1),
                              bCteni ? wxTE_READONLY : 0);
        // A limit of 0, as for the price, leaves the length of the edit unset.
        if (nLimit) e->SetMaxLength(nLimit);
        auto* radek = new wxBoxSizer(wxHORIZONTAL);
        radek->Add(e, 0, wxALIGN_CENTER_VERTICAL);
        auto t = tlacitka.begin();
        for (const auto& [nId, szText] : popisy) {
            **t = new wxButton(this, nId, wxString::FromUTF8(szText), wxDefaultPosition, wxDefaultSize,
                               wxBU_EXACTFIT);
            radek->Add(**t, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
            ++t;
        }
        mrizka->Add(radek, 0, wxEXPAND);
        return e;
    };
    m_pInvc = pole(IDC_INVC, "Inventární číslo vyřazeného majetku", 32, 160, false,
                   {&m_pNacist, &m_pNalistovat}, {{IDC_NACIST, "OK"}, {IDC_NALISTOVAT, "Nalistovat..."}});
    m_pNazev = pole(IDC_NAZEV, "Název", 128, 320, true);
    m_pNabyti = pole(IDC_NABYTI, "Způsob nabytí", 64, 320, true);
    m_pCena = pole(IDC_CENA, "Cena", 0, 120, true);
    m_pPoznamka = pole(IDC_POZNAMKA, "Poznámka", 128, 320, true);
    m_pDatum = pole(IDC_DATUM, "Pořízeno", 32, 120, true);
    m_pSkupina = pole(IDC_SKUPINA, "&Skupina", 32, 160, false, {&m_pNacistSkupinu, &m_pNalistovatSkupinu},
                      {{IDC_NACIST_SKUPINU, "OK"}, {IDC_NALISTOVAT_SKUPINU, "Nalistovat..."}});
    m_pPopisSkupiny = pole(IDC_POPIS_SKUPINY, "Popis", 128, 320, true);
    m_pMistnost =
        pole(IDC_MISTNOST, "&Místnost", 32, 160, false, {&m_pNacistMistnost, &m_pNalistovatMistnost},
             {{IDC_NACIST_MISTNOST, "OK"}, {IDC_NALISTOVAT_MISTNOST, "Nalistovat..."}});
    m_pPopisMistnosti = pole(IDC_POPIS_MISTNOSTI, "Popis", 128, 320, true);
    m_pKodOdpovedneho = pole(IDC_KOD_ODPOVEDNEHO, "Odpo&vídá", 32, 160, false,
                             {&m_pNacistZamestnance, &m_pNalistovatZamestnance},
                             {{IDC_NACIST_ZAMESTNANCE, "OK"}, {IDC_NALISTOVAT_ZAMESTNANCE, "Nalistovat..."}});
    m_pJmenoOdpovedneho = pole(IDC_JMENO_ODPOVEDNEHO, "Jméno", 180, 320, true);

    m_pOK = NovyShadeButton(this, IDOK, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    tlacitka->Add(m_pOK, 0, wxLEFT | wxRIGHT, 5);
    tlacitka->Add(m_pStorno, 0, wxLEFT | wxRIGHT, 5);

    auto* nadpis = new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Zrušení vyřazení majetku"));
    nadpis->SetFont(nadpis->GetFont().Bold());
    auto* pravy = new wxBoxSizer(wxVERTICAL);
    pravy->Add(nadpis, 0, wxBOTTOM, 10);
    pravy->Add(mrizka, 1, wxEXPAND);
    pravy->Add(tlacitka, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 15);
    auto* hlavni = new wxBoxSizer(wxHORIZONTAL);
    hlavni->Add(Ikona(this, kIkona), 0, wxALIGN_TOP | wxALL, 10);
    hlavni->Add(pravy, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(hlavni);

    // Ties a button's id to a handler without parameters, so the same handlers can also be called
    // directly, as the list and Enter handlers do.
    auto tlacitko = [this](int id, void (CDlgZruseniVyrazeni::*handler)()) {
        Bind(
            wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    tlacitko(IDC_NACIST, &CDlgZruseniVyrazeni::OnNacistMajetek);
    tlacitko(IDC_NALISTOVAT, &CDlgZruseniVyrazeni::OnNalistovatMajetek);
    tlacitko(IDC_NACIST_SKUPINU, &CDlgZruseniVyrazeni::OnNacistSkupinu);
    tlacitko(IDC_NALISTOVAT_SKUPINU, &CDlgZruseniVyrazeni::OnNalistovatSkupinu);
    tlacitko(IDC_NACIST_MISTNOST, &CDlgZruseniVyrazeni::OnNacistMistnost);
    tlacitko(IDC_NALISTOVAT_MISTNOST, &CDlgZruseniVyrazeni::OnNalistovatMistnost);
    tlacitko(IDC_NACIST_ZAMESTNANCE, &CDlgZruseniVyrazeni::OnNacistZamestnance);
    tlacitko(IDC_NALISTOVAT_ZAMESTNANCE, &CDlgZruseniVyrazeni::OnNalistovatZamestnance);
    tlacitko(IDOK, &CDlgZruseniVyrazeni::OnOK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); }, IDCANCEL);
    Bind(QVEVT_EDIT_ENTER, &CDlgZruseniVyrazeni::OnEditEnter, this);

    // The dialog starts in the first stage. This must come after the rows are built, because
    // RezimVolby uses their edits and buttons.
    RezimVolby(false);
    m_pInvc->SetFocus();
}

// False lets the user choose the asset and locks the three codes; true does the reverse, so the
// inventory number cannot be changed once its asset is loaded. The descriptive edits are created
// read-only and are not touched here.
void CDlgZruseniVyrazeni::RezimVolby(bool bVolba) {
    m_pInvc->SetEditable(!bVolba);
    m_pNacist->Enable(!bVolba);
    m_pNalistovat->Enable(!bVolba);
    for (CQVEdit* e : {m_pSkupina, m_pMistnost, m_pKodOdpovedneho}) e->SetEditable(bVolba);
    for (wxButton* b : {m_pNacistSkupinu, m_pNalistovatSkupinu, m_pNacistMistnost, m_pNalistovatMistnost,
                        m_pNacistZamestnance, m_pNalistovatZamestnance})
        b->Enable(bVolba);
}

// True copies every edit into its string, false every string into its edit. An edit whose string
// is missing from this table would take no part in either direction.
void CDlgZruseniVyrazeni::UpdateData(bool bSaveAndValidate) {
    const struct {
        CQVEdit* edit;
        wxString* text;
    } vazby[] = {{m_pInvc, &m_strInvc},
                 {m_pNazev, &m_strNazev},
                 {m_pNabyti, &m_strNabyti},
                 {m_pCena, &m_strCena},
                 {m_pPoznamka, &m_strPoznamka},
                 {m_pDatum, &m_strDatum},
                 {m_pSkupina, &m_strSkupina},
                 {m_pPopisSkupiny, &m_strPopisSkupiny},
                 {m_pMistnost, &m_strMistnost},
                 {m_pPopisMistnosti, &m_strPopisMistnosti},
                 {m_pKodOdpovedneho, &m_strKodOdpovedneho},
                 {m_pJmenoOdpovedneho, &m_strJmenoOdpovedneho}};
    for (const auto& v : vazby) {
        // On the way to the screen, an edit that already shows the right text is left alone.
        // ChangeValue, unlike SetValue, sends no text event.
        if (bSaveAndValidate)
            *v.text = v.edit->GetValue();
        else if (v.edit->GetValue() != *v.text)
            v.edit->ChangeValue(*v.text);
    }
}

// Carries out what an action's result asks for, in a fixed order: refresh the edits, show the
// error, close the dialog or move the focus. Returns true only when there was no error and the
// dialog stays open, so callers can use it as the condition for going on.
bool CDlgZruseniVyrazeni::Proved(const VysledekAkce& v) {
    if (v.bZobrazit) UpdateData(false);
    if (v.nChyba) {
        CChyba::Zobraz(v.nChyba);
    }
    // The dialog ends as cancelled here even when no error was reported, and false stops the
    // caller from taking another step.
    if (v.bKonec) {
        EndDialog(IDCANCEL);
        return false;
    }
    // The look-ups of the new-asset page name its "OK", which here is the dialog's.
    wxWindow* pPole = v.nPole == novy::IDC_ULOZIT ? static_cast<wxWindow*>(m_pOK) : FindWindow(v.nPole);
    // When no control has the id, the focus stays where it is. After an error the text of the edit
    // is also selected, so typing replaces the refused value.
    if (pPole) {
        pPole->SetFocus();
        if (v.nChyba)
            if (auto* edit = dynamic_cast<wxTextCtrl*>(pPole)) edit->SelectAll();
    }
    return v.nChyba == 0;
}

// Loads the asset by the typed number. Only success moves the dialog to the second stage; after a
// failure the number stays editable for another attempt.
void CDlgZruseniVyrazeni::OnNacistMajetek() {
    UpdateData(true);
    const VysledekAkce v = SCekanim([this] { return zruseni::NacistMajetek(wxGetApp().m_pDB, *this); });
    if (!v.Ok()) {
        // Shows what the look-up left in the strings even if the result does not ask for a
        // refresh.
        UpdateData(false);
        Proved(v);
        return;
    }
    // Switched before Proved, because Proved may put the focus on a control that is disabled until
    // then.
    RezimVolby(true);
    Proved(v);
}

void CDlgZruseniVyrazeni::OnNalistovatMajetek() {
    CDlgVyberMajetku dlg(nullptr);
    // Offers only assets marked as discarded, ordered by inventory number from the highest.
    dlg.m_strSql = "SELECT * FROM VECI WHERE VECI.VYRAZENO ORDER BY VECI.INVC DESC";
    if (dlg.ShowModal() != IDOK) return;
    // The chosen number goes through the edit and the same load as a typed one, since
    // OnNacistMajetek reads the edit first.
    m_pInvc->ChangeValue(dlg.m_strInvc);
    OnNacistMajetek();
}

// All edits are read, not only the group's, because Proved may write every string back and would
// otherwise undo text typed elsewhere.
void CDlgZruseniVyrazeni::OnNacistSkupinu() {
    UpdateData(true);
    Proved(SCekanim([this] { return novy::NacistSkupinu(wxGetApp().m_pDB, *this); }));
}

// Unlike the other two code look-ups, this one also passes the m_nOdpovedny setting.
void CDlgZruseniVyrazeni::OnNacistMistnost() {
    UpdateData(true);
    Proved(SCekanim([this] {
        return novy::NacistMistnost(wxGetApp().m_pDB, *this, wxGetApp().m_nastaveni.m_nOdpovedny);
    }));
}

void CDlgZruseniVyrazeni::OnNacistZamestnance() {
    UpdateData(true);
    Proved(SCekanim([this] { return novy::NacistZamestnance(wxGetApp().m_pDB, *this); }));
}

void CDlgZruseniVyrazeni::OnNalistovatSkupinu() {
    wxString strVybrany;
    // Leaving the list without a choice keeps the code and its description as they were.
    if (!NalistovatCiselnik(kSkupiny.info, strVybrany)) return;
    m_pSkupina->ChangeValue(strVybrany);
    OnNacistSkupinu();
}

void CDlgZruseniVyrazeni::OnNalistovatMistnost() {
    wxString strVybrany;
    if (!NalistovatCiselnik(kMistnosti.info, strVybrany)) return;
    m_pMistnost->ChangeValue(strVybrany);
    OnNacistMistnost();
}

// As with the group and the room, the selected code is put into the edit and then looked up like a
// typed one.
void CDlgZruseniVyrazeni::OnNalistovatZamestnance() {
    wxString strVybrany;
    if (!NalistovatCiselnik(kZamestnanci.info, strVybrany)) return;
    m_pKodOdpovedneho->ChangeValue(strVybrany);
    OnNacistZamestnance();
}

// Enter in one of the four edits that have a load button does what that button does.
void CDlgZruseniVyrazeni::OnEditEnter(EditEnterEvent& event) {
    CQVEdit* edit = event.GetEdit();
    void (CDlgZruseniVyrazeni::*nacist)() = nullptr;
    if (edit == m_pInvc)
        nacist = &CDlgZruseniVyrazeni::OnNacistMajetek;
    else if (edit == m_pSkupina)
        nacist = &CDlgZruseniVyrazeni::OnNacistSkupinu;
    else if (edit == m_pMistnost)
        nacist = &CDlgZruseniVyrazeni::OnNacistMistnost;
    else if (edit == m_pKodOdpovedneho)
        nacist = &CDlgZruseniVyrazeni::OnNacistZamestnance;
    // Result 0 is given for any other edit, where nothing was loaded.
    if (!nacist) {
        event.SetResult(0);
        return;
    }
    (this->*nacist)();
    // 1 means that a load was run, not that it succeeded; Proved has already reported an error.
    event.SetResult(1);
}

// Each step runs only if the one before it passed: the asset check, the user's confirmation, the
// check of the codes, then the change itself. Refusing the question or failing a check returns
// with nothing passed to ZrusitVyrazeni.
void CDlgZruseniVyrazeni::OnOK() {
    UpdateData(true);
    if (!Proved(zruseni::ZkontrolujMajetek(*this))) return;
    // "majeteku" is how the question has always read.
    if (QVMessageBox(nullptr,
                     wxString::FromUTF8("Pozor, skutečně si přejete zrušit vyřazení uvedeného majeteku?"), 2,
                     3) != QVMB_IDYES)
        return;
    if (!Proved(zruseni::ZkontrolujKlice(*this))) return;
    const VysledekAkce v = SCekanim([this] { return zruseni::ZrusitVyrazeni(wxGetApp().m_pDB, *this); });
    // IDOK is returned only after the change succeeded; after an error the dialog stays open
    // unless the result asked for its end.
    if (Proved(v)) EndDialog(IDOK);
}
