/*
 * Moves assets between two entries of one code list, first only between the two lists on screen
 * and later in the database. Nacist loads a side from its typed or picked key; Presun shifts the
 * selected rows and sets the pending state, which locks loading and unlocks the buttons that write
 * or discard. Pouzit writes both lists in one call, and Zahodit drops the moves and empties both
 * sides. The keys m_nIdLevy and m_nIdPravy have to match the rows beside them, since the write
 * takes keys and rows together.
 */
#include "codelists/DlgPresun.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/MainFrame.h"
#include "core/View.h"
#include "core/Zpravy.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"

CDlgPresun::CDlgPresun(wxWindow* pParent, const RodinaPresunu& rodina)
    : CDlgCiselnik(pParent, rodina.nIdd, rodina.szTitulek, *rodina.pCiselnik), m_rodina(rodina) {
    auto* strany = new wxBoxSizer(wxHORIZONTAL);
    // NovaStrana fills the edit and list members through its reference parameters, so both sides
    // must be built before the handlers and the loop below use those pointers.
    strany->Add(NovaStrana(rodina.szStrana1, rodina.nIdLevy, m_pLevy, IDC_NACIST1, IDC_NALISTOVAT1,
                           IDC_SEZNAM1, m_pSeznam1, IDC_VYBRAT1, IDC_INVERTOVAT1),
                1, wxEXPAND);
    m_pDoprava = new CxShadeButton(this, IDC_DOPRAVA, wxString());
    m_pDoprava->SetIcon(kIkonaDoprava);
    m_pDoprava->SetShade(0, 0, 10, 0, 0);
    m_pDoleva = new CxShadeButton(this, IDC_DOLEVA, wxString());
    m_pDoleva->SetIcon(kIkonaDoleva);
    m_pDoleva->SetShade(0, 0, 10, 0, 0);
    auto* sipky = new wxBoxSizer(wxVERTICAL);
    sipky->AddStretchSpacer();
    sipky->Add(m_pDoprava, 0, wxBOTTOM, 10);
    sipky->Add(m_pDoleva);
    sipky->AddStretchSpacer();
    strany->Add(sipky, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    strany->Add(NovaStrana(rodina.szStrana2, rodina.nIdPravy, m_pPravy, IDC_NACIST2, IDC_NALISTOVAT2,
                           IDC_SEZNAM2, m_pSeznam2, IDC_VYBRAT2, IDC_INVERTOVAT2),
                1, wxEXPAND);

    m_pOK = NovyShadeButton(this, IDC_OK, "OK", CxShadeButton::kIconPotvrdit);
    m_pPouzit = NovyShadeButton(this, IDC_POUZIT, L" Použít", CxShadeButton::kIconPotvrdit);
    m_pPovolit = NovyShadeButton(this, IDC_POVOLIT, "  Povolit", CxShadeButton::kIconPuvodni);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    Rozvrhni(strany, {m_pOK, m_pPouzit, m_pPovolit, m_pStorno});

    // The side buttons are children of the static boxes, but button events travel up the parent
    // chain, so binding by id on the dialog catches them.
    Bind(wxEVT_BUTTON, &CDlgPresun::OnNacist1, this, IDC_NACIST1);
    Bind(wxEVT_BUTTON, &CDlgPresun::OnNacist2, this, IDC_NACIST2);
    Bind(wxEVT_BUTTON, &CDlgPresun::OnNalistovat1, this, IDC_NALISTOVAT1);
    Bind(wxEVT_BUTTON, &CDlgPresun::OnNalistovat2, this, IDC_NALISTOVAT2);
    Bind(wxEVT_BUTTON, &CDlgPresun::OnPresunDoprava, this, IDC_DOPRAVA);
    Bind(wxEVT_BUTTON, &CDlgPresun::OnPresunDoleva, this, IDC_DOLEVA);
    Bind(wxEVT_BUTTON, &CDlgPresun::OnPouzit, this, IDC_POUZIT);
    Bind(wxEVT_BUTTON, &CDlgPresun::OnPovolit, this, IDC_POVOLIT);
    Bind(wxEVT_BUTTON, &CDlgPresun::OnButtonOK, this, IDC_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { VybratVse(m_pSeznam1); }, IDC_VYBRAT1);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { VybratVse(m_pSeznam2); }, IDC_VYBRAT2);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Invertovat(m_pSeznam1); }, IDC_INVERTOVAT1);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Invertovat(m_pSeznam2); }, IDC_INVERTOVAT2);

    for (Seznam* seznam : {m_pSeznam1, m_pSeznam2}) {
        seznam->SledujVyber([this] { Sipky(); });
        // The list pointer is captured by value because the loop variable changes. The arrows are
        // set again after sorting, as they depend on the selection.
        seznam->Bind(wxEVT_LIST_COL_CLICK, [this, seznam](wxListEvent& event) {
            SCekanim([&] { seznam->Serad(event.GetColumn()); });
            Sipky();
        });
        // Enter on a list is the dialog's OK.
        seznam->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            const int nKlavesa = event.GetKeyCode();
            if ((nKlavesa == WXK_RETURN || nKlavesa == WXK_NUMPAD_ENTER) &&
                event.GetModifiers() == wxMOD_NONE)
                OnOK();
            else
                event.Skip();
        });
    }

    // Starts with loading open and the write buttons disabled. This needs all the controls it
    // switches to exist already.
    SetPending(false);
    Sipky();
}

// Builds one side: key field, load and pick buttons, asset list and selection buttons. The two
// buttons that SetPending later locks are stored in the left or right member according to the id
// passed in.
wxSizer* CDlgPresun::NovaStrana(const wchar_t* szPopisek, int nIdEdit, CQVEdit*& pEdit, int nIdNacist,
                                int nIdNalistovat, int nIdSeznam, Seznam*& pSeznam, int nIdVybrat,
                                int nIdInvertovat) {
    auto* ramec = new wxStaticBoxSizer(wxVERTICAL, this, szPopisek);
    wxWindow* box = ramec->GetStaticBox();
    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    radek->Add(new wxStaticText(box, wxID_ANY, m_rodina.szPole), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    pEdit = new CQVEdit(box, nIdEdit, wxString(), wxDefaultPosition, wxSize(130, -1));
    pEdit->SetMaxLength(32);
    radek->Add(pEdit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    auto* nacist = new wxButton(box, nIdNacist, "OK", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    radek->Add(nacist, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    auto* nalistovat = new wxButton(box, nIdNalistovat, "Nalistovat...");
    radek->Add(nalistovat, 0, wxALIGN_CENTER_VERTICAL);
    (nIdNacist == IDC_NACIST1 ? m_pNacist1 : m_pNacist2) = nacist;
    (nIdNalistovat == IDC_NALISTOVAT1 ? m_pNalistovat1 : m_pNalistovat2) = nalistovat;
    ramec->Add(radek, 0, wxEXPAND | wxALL, 5);

    ramec->Add(new wxStaticText(box, wxID_ANY, m_rodina.szSeznam), 0, wxLEFT | wxTOP, 5);
    pSeznam = new Seznam(box, nIdSeznam, wxSize(230, 260), true);
    pSeznam->AppendColumn(L"Inv. č.", wxLIST_FORMAT_LEFT, 70);
    pSeznam->AppendColumn(L"Název", wxLIST_FORMAT_LEFT, 138);
    ramec->Add(pSeznam, 1, wxEXPAND | wxALL, 5);

    auto* vyber = new wxBoxSizer(wxHORIZONTAL);
    vyber->Add(new wxButton(box, nIdVybrat, L"Vybrat vše"), 0, wxRIGHT, 5);
    vyber->Add(new wxButton(box, nIdInvertovat, L"Invertovat výběr"));
    ramec->Add(vyber, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    return ramec;
}

void CDlgPresun::OnNacist1(wxCommandEvent&) {
    Nacist(true);
}
void CDlgPresun::OnNacist2(wxCommandEvent&) {
    Nacist(false);
}
void CDlgPresun::OnNalistovat1(wxCommandEvent&) {
    Nalistovat(true);
}
void CDlgPresun::OnNalistovat2(wxCommandEvent&) {
    Nalistovat(false);
}
void CDlgPresun::OnPresunDoprava(wxCommandEvent&) {
    Presun(true);
}
void CDlgPresun::OnPresunDoleva(wxCommandEvent&) {
    Presun(false);
}

// Reads the field, loads that entry's assets and, on success, replaces the side's key and rows
// together. The focus then follows the working order: from the left side to the right field, from
// the right side to the left list.
void CDlgPresun::Nacist(bool bLeva) {
    Strana s = bLeva ? Leva() : Prava();
    *s.pText = s.pEdit->GetValue();
    std::vector<PolozkaPresunu> polozky;
    const VysledekAkce v = Proved([&] { return NactiStranu(Databaze(), m_rodina, *s.pText, polozky); });
    if (!v.Ok()) {
        // Not found keeps what the side showed; a database error leaves it empty.
        if (v.bKonec) Vymazat(s);
        UkazChybu(v.nChyba, s.pEdit);
        return;
    }
    *s.pId = v.nId;
    s.pSeznam->Nastav(std::move(polozky));
    Sipky();
    if (bLeva)
        m_pPravy->SetFocus();
    else
        m_pSeznam1->SetFocus();
}

// A choice is loaded just like typed text. It has to be in the field before Nacist runs, because
// Nacist reads the key text from there. Cancelling changes nothing.
void CDlgPresun::Nalistovat(bool bLeva) {
    Strana s = bLeva ? Leva() : Prava();
    wxString strVybrany;
    if (!NalistovatCiselnik(*m_rodina.pCiselnik, strVybrany)) return;
    *s.pText = strVybrany;
    s.pEdit->ChangeValue(strVybrany);
    Nacist(bLeva);
}

// Strana is passed by value but holds pointers, so this clears the dialog's own members. The key
// goes back to -1 along with the rows.
void CDlgPresun::Vymazat(Strana s) {
    s.pText->clear();
    s.pEdit->ChangeValue(wxString());
    s.pSeznam->Nastav({});
    *s.pId = -1;
    Sipky();
}

void CDlgPresun::VymazatLevou() {
    Vymazat(Leva());
}
void CDlgPresun::VymazatPravou() {
    Vymazat(Prava());
}

// Moves rows in memory only; the database is untouched until Pouzit. The check gets the source's
// selection and both keys, and its nPole picks the field that receives the focus after the error,
// or none.
void CDlgPresun::Presun(bool bDoprava) {
    Seznam* zdroj = bDoprava ? m_pSeznam1 : m_pSeznam2;
    Seznam* cil = bDoprava ? m_pSeznam2 : m_pSeznam1;
    const VysledekAkce kontrola =
        KontrolaPresunu(m_rodina, zdroj->GetSelectedItemCount() > 0, m_nIdLevy, m_nIdPravy);
    if (!kontrola.Ok()) {
        wxWindow* pole = kontrola.nPole == StranaPresunu::Leva    ? static_cast<wxWindow*>(m_pLevy)
                         : kontrola.nPole == StranaPresunu::Prava ? static_cast<wxWindow*>(m_pPravy)
                                                                  : nullptr;
        UkazChybu(kontrola.nChyba, pole);
        return;
    }
    SCekanim([&] {
        // The selected indexes are taken before either list is edited, since they refer to the
        // source's order before the move. The nested Uprav calls give access to both row vectors
        // at once.
        const std::vector<long> vybrane = zdroj->Vybrane();
        zdroj->Uprav([&](std::vector<PolozkaPresunu>& z) {
            cil->Uprav([&](std::vector<PolozkaPresunu>& c) { PresunPolozky(z, vybrane, c); });
        });
    });
    // From here on a new load would overwrite moves that are not written yet, so the fields and
    // their buttons stay locked until Pouzit or Zahodit.
    SetPending(true);
    Sipky();
    // The arrow pressed is disabled now that its list has no selection; left on it, the focus would
    // take Enter and Esc nowhere.
    cil->SetFocus();
}

// The two groups are always opposite: with bPending true, OK, Použít and Povolit are enabled and
// both key fields with their four buttons disabled; with false it is the reverse.
void CDlgPresun::SetPending(bool bPending) {
    m_bPending = bPending;
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_pLevy, m_pPravy, m_pNacist1, m_pNacist2,
                                                        m_pNalistovat1, m_pNalistovat2})
        w->Enable(!bPending);
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_pOK, m_pPouzit, m_pPovolit}) w->Enable(bPending);
}

// Writes both lists with their keys; the result of ZapisPresun comes back out through both Uprav
// calls. After a failure the error is shown and both sides are emptied, so the screen does not
// keep moves that were not stored. After success the rows stay, and further moves can follow.
bool CDlgPresun::Pouzit() {
    const VysledekAkce v = Proved([&] {
        return m_pSeznam1->Uprav([&](std::vector<PolozkaPresunu>& levy) {
            return m_pSeznam2->Uprav([&](std::vector<PolozkaPresunu>& pravy) {
                return ZapisPresun(Databaze(), m_rodina, levy, m_nIdLevy, pravy, m_nIdPravy);
            });
        });
    });
    if (!v.Ok()) {
        UkazChybu(v.nChyba);
        Zahodit();
        return false;
    }
    // The left field has to be enabled again before it can take the focus.
    SetPending(false);
    Sipky();
    m_pLevy->SetFocus();
    // The active view is told which kind of move was made; without a frame or a view the message
    // is skipped.
    CMainFrame* frame = GetMainFrame();
    if (CView* view = frame ? frame->GetActiveView() : nullptr) PosliMajetekPresunut(view, m_rodina.nDruh);
    return true;
}

// Drops the moves without writing. Both sides must be loaded again, as their keys are -1 now.
void CDlgPresun::Zahodit() {
    VymazatLevou();
    VymazatPravou();
    SetPending(false);
    m_pLevy->SetFocus();
    Sipky();
}

void CDlgPresun::OnPouzit(wxCommandEvent&) {
    Pouzit();
}

void CDlgPresun::OnPovolit(wxCommandEvent&) {
    Zahodit();
}

void CDlgPresun::OnButtonOK(wxCommandEvent&) {
    Pouzit();
    EndDialog(IDOK);
}

// The handler does not use its event, so an empty one will do.
void CDlgPresun::OnOK() {
    wxCommandEvent event;
    OnButtonOK(event);
}

// Enter in a key field loads that side and counts as handled, so it does not go on to OK.
int CDlgPresun::OnEditEnter(CQVEdit* pEdit) {
    if (pEdit == m_pLevy) {
        Nacist(true);
        return 1;
    }
    if (pEdit == m_pPravy) {
        Nacist(false);
        return 1;
    }
    return 0;
}

// The focus returns to the list from the button, so Enter then reaches the list's key hook.
void CDlgPresun::VybratVse(Seznam* pSeznam) {
    SCekanim([&] { pSeznam->VyberVse(); });
    pSeznam->SetFocus();
    Sipky();
}

void CDlgPresun::Invertovat(Seznam* pSeznam) {
    SCekanim([&] { pSeznam->InvertujVyber(); });
    pSeznam->SetFocus();
    Sipky();
}

// Each arrow follows the selection of the list it takes rows from: with three rows selected on the
// left and none on the right, only the right-pointing arrow is enabled.
void CDlgPresun::Sipky() {
    m_pDoprava->Enable(m_pSeznam1->GetSelectedItemCount() > 0);
    m_pDoleva->Enable(m_pSeznam2->GetSelectedItemCount() > 0);
}
