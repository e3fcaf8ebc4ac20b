/*
 * Builds the search form in code and carries its contents between the controls and the inherited
 * ClenoveVyhledavani members, which the functions of Vyhledavani check and turn into a query. The
 * handlers that change a few members take the form first with UpdateData(true), alter them and
 * show them with UpdateData(false), so what was typed elsewhere survives. A search runs through
 * ValidateInput, BuildSql and PopisHledani, resets the form and then hands the report and the
 * query to the main frame. The controls must exist before ResetForm or UpdateData runs, since both
 * use them without a null test.
 */
#include "reports/VyhledavaniView.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "codelists/DlgCiselnik.h"
#include "codelists/Rodiny.h"
#include "core/Chyba.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "platform/help/Help.h"

namespace {

CQVEdit* Pole(wxWindow* pRodic, int nId, unsigned long nLimit, int nSirka,
              QVE_RESTYPE typ = QVE_RESTYPE_TEXT) {
    auto* edit = new CQVEdit(pRodic, nId, wxString(), wxDefaultPosition, wxSize(nSirka, -1));
    edit->SetMaxLength(nLimit);
    edit->SetResType(typ);
    return edit;
}

wxStaticText* Popisek(wxWindow* pRodic, const wxString& strText) {
    return new wxStaticText(pRodic, wxID_ANY, strText);
}

// ChangeValue raises no text event, unlike SetValue. A text that is already shown is not written
// again, so the caret and selection of that field stay put.
void Zobraz(CQVEdit* edit, const wxString& text) {
    if (edit->GetValue() != text) edit->ChangeValue(text);
}

}  // namespace

CVyhledavaniView::CVyhledavaniView(wxWindow* parent, wxWindowID id)
    : CView(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxHSCROLL | wxVSCROLL) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    VytvorFormular();
    // Like a form, the view scrolls when it is smaller than its form.
    SetVirtualSize(kSirkaFormulareHledani, kVyskaFormulareHledani);
    SetScrollRate(10, 10);

    // The buttons sit deep in the panel and its boxes; their command events travel up through the
    // parents, so binding by id on the view is enough.
    Bind(wxEVT_BUTTON, &CVyhledavaniView::OnVyhledat, this, IDC_HLEDANI_VYHLEDAT);
    Bind(wxEVT_BUTTON, &CVyhledavaniView::OnStorno, this, IDC_HLEDANI_STORNO);
    Bind(wxEVT_BUTTON, &CVyhledavaniView::OnNalistovatSkupinu, this, IDC_HLEDANI_NALISTOVAT_SKUPINU);
    Bind(wxEVT_BUTTON, &CVyhledavaniView::OnNalistovatMistnost, this, IDC_HLEDANI_NALISTOVAT_MISTNOST);
    Bind(wxEVT_BUTTON, &CVyhledavaniView::OnNalistovatZamestnance, this, IDC_HLEDANI_NALISTOVAT_ZAMESTNANCE);
    Bind(wxEVT_CHECKBOX, &CVyhledavaniView::OnStavVyrazeni, this, IDC_HLEDANI_STAV_VYRAZENI);
    Bind(wxEVT_RADIOBUTTON, &CVyhledavaniView::OnVyrazeno, this, IDC_HLEDANI_VYRAZENO);
    Bind(wxEVT_RADIOBUTTON, &CVyhledavaniView::OnNevyrazeno, this, IDC_HLEDANI_NEVYRAZENO);
    Bind(wxEVT_SIZE, &CVyhledavaniView::OnSize, this);
    BindHelpContext(this, HELP_VYHLEDAVANI);

    // Needs VytvorFormular to have run. ResetForm sets only the members and the enabled states, so
    // UpdateData must follow to show the texts and choices.
    ResetForm();
    UpdateData(false);
}

CVyhledavaniView::~CVyhledavaniView() = default;

void CVyhledavaniView::VytvorFormular() {
    m_pFormular = new wxPanel(this, wxID_ANY, wxDefaultPosition,
                              wxSize(kSirkaFormulareHledani, kVyskaFormulareHledani));
    auto* ramec =
        new wxStaticBoxSizer(new wxStaticBox(m_pFormular, IDC_HLEDANI_RAMEC, wxString()), wxVERTICAL);
    m_pRamec = ramec->GetStaticBox();
    // The fields are children of the static box rather than of the panel, as wxStaticBoxSizer
    // expects of the controls it lays out.
    wxWindow* r = m_pRamec;

    // The texts, each with its exact-match box, then the price and acquisition ranges.
    auto* texty = new wxFlexGridSizer(3, 4, 8);
    // One call fills one row of three cells and stores the new controls through the pointer
    // references. Creation order is also the tab order among siblings, so moving a call changes
    // both.
    auto pridejText = [&](const wxString& strPopisek, int nId, unsigned long nLimit, int nSirka,
                          int nIdPresne, CQVEdit*& pPole, wxCheckBox*& pPresne) {
        texty->Add(Popisek(r, strPopisek), 0, wxALIGN_CENTER_VERTICAL);
        pPole = Pole(r, nId, nLimit, nSirka);
        texty->Add(pPole, 0, wxALIGN_CENTER_VERTICAL);
        pPresne = new wxCheckBox(r, nIdPresne, L"Přesná shoda");
        texty->Add(pPresne, 0, wxALIGN_CENTER_VERTICAL);
    };
    pridejText(L"&Inv. číslo", IDC_HLEDANI_INVC, 32, 150, IDC_HLEDANI_PRESNE_INVC, m_pInvc, m_pPresneInvc);
    pridejText(L"&Název", IDC_HLEDANI_NAZEV, 128, 250, IDC_HLEDANI_PRESNE_NAZEV, m_pNazev, m_pPresneNazev);
    pridejText(L"&Způsob nabytí", IDC_HLEDANI_NABYTI, 64, 250, IDC_HLEDANI_PRESNE_NABYTI, m_pNabyti,
               m_pPresneNabyti);
    pridejText(L"&Poznámka", IDC_HLEDANI_POZNAMKA, 128, 250, IDC_HLEDANI_PRESNE_POZNAMKA, m_pPoznamka,
               m_pPresnePoznamka);

    // Lays windows in a row with 6 pixels between them. The first gets no wxLEFT flag, so the
    // border of 6 has no side to apply to and the row starts flush with the column.
    auto rozsah = [&](std::initializer_list<wxWindow*> okna) {
        auto* radek = new wxBoxSizer(wxHORIZONTAL);
        bool bPrvni = true;
        for (wxWindow* w : okna) {
            radek->Add(w, 0, wxALIGN_CENTER_VERTICAL | (bPrvni ? 0 : wxLEFT), 6);
            bPrvni = false;
        }
        return radek;
    };
    texty->Add(Popisek(r, L"&Cena od"), 0, wxALIGN_CENTER_VERTICAL);
    m_pCenaOd = Pole(r, IDC_HLEDANI_CENA_OD, 10, 90, QVE_RESTYPE_DOUBLE);
    m_pCenaDo = Pole(r, IDC_HLEDANI_CENA_DO, 10, 90, QVE_RESTYPE_DOUBLE);
    texty->Add(rozsah({m_pCenaOd, Popisek(r, L"Kč"), Popisek(r, L"&do"), m_pCenaDo, Popisek(r, L"Kč")}), 0,
               wxALIGN_CENTER_VERTICAL);
    // The third column belongs to the exact-match boxes. A range has none, and without this empty
    // cell the next label would slide into column three and shift the rows after it.
    texty->AddSpacer(0);
    texty->Add(Popisek(r, L"D&atum pořízení od"), 0, wxALIGN_CENTER_VERTICAL);
    m_pPorizenoOd = Pole(r, IDC_HLEDANI_PORIZENO_OD, 20, 100, QVE_RESTYPE_DATE);
    m_pPorizenoDo = Pole(r, IDC_HLEDANI_PORIZENO_DO, 20, 100, QVE_RESTYPE_DATE);
    texty->Add(rozsah({m_pPorizenoOd, Popisek(r, L"d&o"), m_pPorizenoDo}), 0, wxALIGN_CENTER_VERTICAL);
    texty->AddSpacer(0);

    // The group, room and employee, each with its code list's picker.
    auto* zarazeni = new wxStaticBoxSizer(wxVERTICAL, r, L"Zařazení ");
    wxWindow* z = zarazeni->GetStaticBox();
    auto* mrizka = new wxFlexGridSizer(3, 4, 6);
    // The picker button is not kept in a member: it is reached only through its id, which the
    // constructor binds to a handler.
    auto pridejCiselnik = [&](const wxString& strPopisek, int nId, int nIdNalistovat, CQVEdit*& pPole) {
        mrizka->Add(Popisek(z, strPopisek), 0, wxALIGN_CENTER_VERTICAL);
        pPole = Pole(z, nId, 32, 120);
        mrizka->Add(pPole, 0, wxALIGN_CENTER_VERTICAL);
        mrizka->Add(new wxButton(z, nIdNalistovat, L"Nalistovat..."), 0, wxALIGN_CENTER_VERTICAL);
    };
    pridejCiselnik(L"Skupina majetku", IDC_HLEDANI_SKUPINA, IDC_HLEDANI_NALISTOVAT_SKUPINU, m_pSkupina);
    pridejCiselnik(L"Název místnosti", IDC_HLEDANI_MISTNOST, IDC_HLEDANI_NALISTOVAT_MISTNOST, m_pMistnost);
    pridejCiselnik(L"Kód zaměstnance", IDC_HLEDANI_ZAMESTNANEC, IDC_HLEDANI_NALISTOVAT_ZAMESTNANCE,
                   m_pKodZamestnance);
    zarazeni->Add(mrizka, 0, wxALL, 4);

    // The discard state: dates only while "Vyřazeno" counts.
    auto* vyrazeni = new wxStaticBoxSizer(wxVERTICAL, r, L"Vyřazení");
    wxWindow* v = vyrazeni->GetStaticBox();
    m_pStavVyrazeni = new wxCheckBox(v, IDC_HLEDANI_STAV_VYRAZENI, L"Zohledňovat stav vyřazení");
    // wxRB_GROUP opens the group and the next radio button, created without the flag, joins it.
    // Keep the two in this order with no other radio button between them.
    m_pVyrazeno =
        new wxRadioButton(v, IDC_HLEDANI_VYRAZENO, L"Vyřazeno", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pNevyrazeno = new wxRadioButton(v, IDC_HLEDANI_NEVYRAZENO, L"Nevyřazeno");
    m_pVyrazenoOd = Pole(v, IDC_HLEDANI_VYRAZENO_OD, 20, 90, QVE_RESTYPE_DATE);
    m_pVyrazenoDo = Pole(v, IDC_HLEDANI_VYRAZENO_DO, 20, 90, QVE_RESTYPE_DATE);
    auto* volby = new wxBoxSizer(wxHORIZONTAL);
    volby->Add(m_pVyrazeno, 0, wxRIGHT, 12);
    volby->Add(m_pNevyrazeno);
    auto* datumy = new wxBoxSizer(wxHORIZONTAL);
    datumy->Add(Popisek(v, L"od"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    datumy->Add(m_pVyrazenoOd, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    datumy->Add(Popisek(v, L"do"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    datumy->Add(m_pVyrazenoDo, 0, wxALIGN_CENTER_VERTICAL);
    vyrazeni->Add(m_pStavVyrazeni, 0, wxALL, 4);
    vyrazeni->Add(volby, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
    vyrazeni->Add(datumy, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);

    auto* dolni = new wxBoxSizer(wxHORIZONTAL);
    dolni->Add(zarazeni, 0, wxEXPAND | wxRIGHT, 8);
    dolni->Add(vyrazeni, 1, wxEXPAND);

    m_pVyhledat = NovyShadeButton(r, IDC_HLEDANI_VYHLEDAT, L"    Vyhledat", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(r, IDC_HLEDANI_STORNO, L"Storno", CxShadeButton::kIconStorno);
    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    tlacitka->Add(m_pVyhledat, 0, wxRIGHT, 16);
    tlacitka->Add(m_pStorno);

    ramec->Add(texty, 0, wxEXPAND | wxALL, 6);
    ramec->Add(dolni, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    // Takes up the spare height of the fixed panel, which pushes the buttons to its bottom edge.
    ramec->AddStretchSpacer();
    ramec->Add(tlacitka, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 8);

    auto* formular = new wxBoxSizer(wxVERTICAL);
    // This border puts the frame 10 pixels inside the panel, the same offset that OnSize subtracts
    // when it places the panel.
    formular->Add(ramec, 1, wxEXPAND | wxALL, kOkrajFormulareHledani);
    m_pFormular->SetSizer(formular);
    m_pFormular->Layout();
}

void CVyhledavaniView::Reinitialize(const ViewSwitchRequest&) {
    ResetForm();
    UpdateData(false);
}

void CVyhledavaniView::FocusAfterSwitch() {
    m_pInvc->SetFocus();
}

// Both directions walk the same two tables, so a new text or check box needs one row here. The
// tables are const, yet the members can be written, because a const struct does not make the
// target of its reference const. The prices, dates and keys that the check resolves have no
// control and are not carried.
void CVyhledavaniView::UpdateData(bool bSaveAndValidate) {
    const struct {
        CQVEdit* edit;
        wxString& text;
    } texty[] = {{m_pInvc, m_strInvc},
                 {m_pNazev, m_strNazev},
                 {m_pNabyti, m_strNabyti},
                 {m_pPoznamka, m_strPoznamka},
                 {m_pCenaOd, m_strCenaOd},
                 {m_pCenaDo, m_strCenaDo},
                 {m_pPorizenoOd, m_strPorizenoOd},
                 {m_pPorizenoDo, m_strPorizenoDo},
                 {m_pSkupina, m_strSkupina},
                 {m_pMistnost, m_strMistnost},
                 {m_pKodZamestnance, m_strKodZamestnance},
                 {m_pVyrazenoOd, m_strVyrazenoOd},
                 {m_pVyrazenoDo, m_strVyrazenoDo}};
    const struct {
        wxCheckBox* box;
        bool& b;
    } volby[] = {{m_pPresneInvc, m_bPresneInvc},
                 {m_pPresneNazev, m_bPresneNazev},
                 {m_pPresneNabyti, m_bPresneNabyti},
                 {m_pPresnePoznamka, m_bPresnePoznamka},
                 {m_pStavVyrazeni, m_bStavVyrazeni}};
    if (bSaveAndValidate) {
        for (const auto& t : texty) t.text = t.edit->GetValue();
        for (const auto& v : volby) v.b = v.box->GetValue();
        // The radio buttons are read even while they are disabled, so m_nVyrazeno can be 0 or 1
        // with the discard state off. "Vyřazeno" gives 0, "Nevyřazeno" 1, neither -1.
        m_nVyrazeno = m_pVyrazeno->GetValue() ? 0 : m_pNevyrazeno->GetValue() ? 1 : -1;
        return;
    }
    for (const auto& t : texty) Zobraz(t.edit, t.text);
    // SetValue on a check box or radio button raises no event, so showing the members does not run
    // OnStavVyrazeni or the radio handlers again.
    for (const auto& v : volby) v.box->SetValue(v.b);
    // A radio group always shows one choice; -1 (neither) is never left by a reset.
    if (m_nVyrazeno == 0)
        m_pVyrazeno->SetValue(true);
    else if (m_nVyrazeno == 1)
        m_pNevyrazeno->SetValue(true);
}

// The disabled dates match the default choice "Nevyřazeno". The controls keep their old contents
// until the caller runs UpdateData(false).
void CVyhledavaniView::ResetForm() {
    VychoziHledani(*this);
    m_pVyrazeno->Enable();
    m_pNevyrazeno->Enable();
    PovolDatumyVyrazeni(false);
    // The view being shown takes the focus after the switch (FocusAfterSwitch).
    if (m_pInvc->IsShownOnScreen()) m_pInvc->SetFocus();
}

// The members are refreshed from the form first, as the check works on them alone. It trims the
// members, but the fields go on showing the text as typed. The boxes open after SCekanim has
// returned. A failed group register gives two of them: 11 for the database, then 13 for the group
// not found.
bool CVyhledavaniView::ValidateInput() {
    UpdateData(true);
    const KontrolaHledani k = SCekanim([this] { return ZkontrolujHledani(wxGetApp().m_pDB, *this); });
    if (k.Ok()) return true;
    if (k.nChybaDatabaze) CChyba::Zobraz(k.nChybaDatabaze);
    CChyba::Zobraz(k.vysledek.nChyba);
    // nPole is a control id. FindWindow searches the descendants too, so it reaches fields nested
    // in the panel and the static boxes.
    if (wxWindow* pole = FindWindow(k.vysledek.nPole)) pole->SetFocus();
    return false;
}

void CVyhledavaniView::BuildSql() {
    m_strSql = DotazHledani(*this);
}

void CVyhledavaniView::OnVyhledat(wxCommandEvent&) {
    if (!ValidateInput()) return;
    BuildSql();
    // The report must be taken before ResetForm wipes the members it is made from. The query needs
    // no copy, because a reset keeps m_strSql.
    const PopisSestavy popis = PopisHledani(*this);
    ResetForm();
    UpdateData(false);
    ViewSwitchRequest request;
    request.newKind = VIEW_SESTAVA;
    request.oldKind = VIEW_VYHLEDAVANI;
    // The request carries bare pointers. popis lives only until this handler returns, so nothing
    // may hold on to its address after SwitchView.
    request.pPopis = &popis;
    request.pSql = &m_strSql;
    if (CMainFrame* frame = GetMainFrame()) frame->SwitchView(request);
}

// Empties the form back to its defaults and stays in the view.
void CVyhledavaniView::OnStorno(wxCommandEvent&) {
    ResetForm();
    UpdateData(false);
}

// strClen refers to a member of this same view. The form is taken before the picker opens,
// otherwise the final UpdateData(false) would overwrite fresh typing in the other fields with old
// members. A cancelled picker leaves the controls untouched, and the separate strVybrany keeps the
// member at its typed text.
void CVyhledavaniView::Nalistovat(const InfoRodiny& info, wxString& strClen) {
    UpdateData(true);
    wxString strVybrany;
    if (!NalistovatCiselnik(info, strVybrany)) return;
    // Only the name or code is kept: the search looks it up again.
    strClen = strVybrany;
    UpdateData(false);
}

void CVyhledavaniView::OnNalistovatSkupinu(wxCommandEvent&) {
    Nalistovat(kSkupiny.info, m_strSkupina);
}

void CVyhledavaniView::OnNalistovatMistnost(wxCommandEvent&) {
    Nalistovat(kMistnosti.info, m_strMistnost);
}

void CVyhledavaniView::OnNalistovatZamestnance(wxCommandEvent&) {
    Nalistovat(kZamestnanci.info, m_strKodZamestnance);
}

void CVyhledavaniView::PovolDatumyVyrazeni(bool bPovolit) {
    m_pVyrazenoOd->Enable(bPovolit);
    m_pVyrazenoDo->Enable(bPovolit);
}

// Either way the dates are emptied and locked. Switching on selects "Nevyřazeno", so the dates
// open only once "Vyřazeno" is clicked. Switching off keeps the choice but greys it: with
// "Vyřazeno" chosen, unticking leaves m_nVyrazeno at 0, and ticking again sets it to 1.
void CVyhledavaniView::OnStavVyrazeni(wxCommandEvent&) {
    UpdateData(true);
    m_strVyrazenoOd.clear();
    m_strVyrazenoDo.clear();
    PovolDatumyVyrazeni(false);
    if (m_bStavVyrazeni) m_nVyrazeno = 1;
    m_pVyrazeno->Enable(m_bStavVyrazeni);
    m_pNevyrazeno->Enable(m_bStavVyrazeni);
    UpdateData(false);
}

void CVyhledavaniView::OnVyrazeno(wxCommandEvent&) {
    // Enabled first, since a disabled field cannot take the focus set next.
    PovolDatumyVyrazeni(true);
    m_pVyrazenoOd->SetFocus();
}

void CVyhledavaniView::OnNevyrazeno(wxCommandEvent&) {
    // What else was typed stays: the form is taken before the dates are emptied.
    UpdateData(true);
    m_strVyrazenoOd.clear();
    m_strVyrazenoDo.clear();
    PovolDatumyVyrazeni(false);
    UpdateData(false);
}

void CVyhledavaniView::OnSize(wxSizeEvent& event) {
    // Lets the scrolled window's own size handling run as well, which keeps the scrollbars right.
    event.Skip();
    if (!m_pFormular) return;
    const wxPoint ramec = UmisteniRamceHledani(GetClientSize());
    // The panel's corner lies 10 pixels up and left of the frame's: a frame due at (110, 110) puts
    // the panel at (100, 100). Move wants window coordinates, so the scroll offset is taken off: a
    // panel due at (0, 0) in a view scrolled down by 30 pixels goes to (0, -30).
    m_pFormular->Move(CalcScrolledPosition(ramec - wxPoint(kOkrajFormulareHledani, kOkrajFormulareHledani)));
    Refresh();
}
