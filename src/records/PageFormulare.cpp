/*
 * Runs the form's group, room and employee lists through one set of reactions. kDialogy ties each
 * novy::CiselnikFormulare to its dialogs and page buttons, and PripojCiselniky binds the buttons
 * and menu commands a page asks for. A dialog reaction reads the controls into m_hodnoty unless
 * the form is read-only, shows the dialog, applies its result through novy:: or a virtual Pouzij
 * method, and writes the controls again. m_hodnoty is only a reference, so the values must live as
 * long as the page uses them.
 */
#include "records/PageFormulare.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "codelists/DlgNahradaOdpovednosti.h"
#include "codelists/DlgNovaMistnost.h"
#include "codelists/DlgNovaSkupina.h"
#include "codelists/DlgNovyZamestnanec.h"
#include "codelists/DlgOdpovednostMistnosti.h"
#include "codelists/DlgOdstraneniMistnosti.h"
#include "codelists/DlgOdstraneniSkupiny.h"
#include "codelists/DlgOdstraneniZamestnance.h"
#include "codelists/DlgVyberMistnosti.h"
#include "codelists/DlgVyberSkupiny.h"
#include "codelists/DlgVyberZamestnance.h"
#include "codelists/DlgZmenaMistnosti.h"
#include "codelists/DlgZmenaSkupiny.h"
#include "codelists/DlgZmenaZamestnance.h"
#include "codelists/Rodiny.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Zpravy.h"
#include "platform/controls/DialogIds.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

// The row a code list's dialog ended on, as the form takes it.
template <class Dialog>
novy::RadekCiselniku Radek(const Dialog& dlg) {
    // Chosen at compile time by whether the dialog has m_strKod; first name and surname then
    // become one text. A dialog with neither set of fields does not compile.
    if constexpr (requires { dlg.m_strKod; })
        return {dlg.m_strKod, dlg.m_strJmeno + " " + dlg.m_strPrijmeni, dlg.m_nId};
    else
        return {dlg.m_strNazev, dlg.m_strPopis, dlg.m_nId};
}

template <class Dialog>
bool Vyber(const InfoRodiny& info, novy::RadekCiselniku& r) {
    Dialog dlg(nullptr);
    // The list's query is handed over before the dialog opens; cancelling leaves r untouched.
    dlg.m_strSql = DotazSeznamu(info);
    if (dlg.ShowModal() != IDOK) return false;
    r = Radek(dlg);
    return true;
}

template <class Dialog>
bool Spust(novy::RadekCiselniku& r) {
    Dialog dlg(nullptr);
    if (dlg.ShowModal() != IDOK) return false;
    r = Radek(dlg);
    return true;
}

template <class Dialog>
bool Odstran(int32_t& nId) {
    Dialog dlg(nullptr);
    if (dlg.ShowModal() != IDOK) return false;
    nId = dlg.m_nId;
    return true;
}

// The dialogs of each code list of the form, its page buttons and the text of its new-entry button.
struct DialogyCiselniku {
    const novy::CiselnikFormulare* c;
    // Pointers to members, because the table is shared while each page has buttons of its own.
    wxButton* CPageFormulare::*tlacitkoNacist;
    wxButton* CPageFormulare::*tlacitkoNalistovat;
    bool (*nalistovat)(const InfoRodiny& info, novy::RadekCiselniku& r);
    bool (*novy)(novy::RadekCiselniku& r);
    bool (*zmena)(novy::RadekCiselniku& r);
    bool (*odstraneni)(int32_t& nId);
    const char* szNovy;  // UTF-8
};

// The novy and zmena entries have the same type, as do the two button pointers, so the compiler
// does not notice if two such entries are swapped.
const DialogyCiselniku kDialogy[] = {
    {&novy::kSkupina, &CPageFormulare::m_pNacistSkupinu, &CPageFormulare::m_pNalistovatSkupinu,
     &Vyber<CDlgVyberSkupiny>, &Spust<CDlgNovaSkupina>, &Spust<CDlgZmenaSkupiny>,
     &Odstran<CDlgOdstraneniSkupiny>, "  Nová skupina..."},
    {&novy::kMistnost, &CPageFormulare::m_pNacistMistnost, &CPageFormulare::m_pNalistovatMistnost,
     &Vyber<CDlgVyberMistnosti>, &Spust<CDlgNovaMistnost>, &Spust<CDlgZmenaMistnosti>,
     &Odstran<CDlgOdstraneniMistnosti>, "  Nová místnost..."},
    {&novy::kZamestnanec, &CPageFormulare::m_pNacistZamestnance, &CPageFormulare::m_pNalistovatZamestnance,
     &Vyber<CDlgVyberZamestnance>, &Spust<CDlgNovyZamestnanec>, &Spust<CDlgZmenaZamestnance>,
     &Odstran<CDlgOdstraneniZamestnance>, "  Nový zaměst. ..."},
};

// Looks the list up by address. A list without a row here would get the group's dialogs, so a list
// added to novy::kCiselniky needs its row too.
const DialogyCiselniku& Dialogy(const novy::CiselnikFormulare& c) {
    for (const DialogyCiselniku& d : kDialogy)
        if (d.c == &c) return d;
    return kDialogy[0];
}

}  // namespace

bool NalistovatRadek(const novy::CiselnikFormulare& c, novy::RadekCiselniku& r) {
    return Dialogy(c).nalistovat(*c.info, r);
}

bool NovyRadek(const novy::CiselnikFormulare& c, novy::RadekCiselniku& r) {
    return Dialogy(c).novy(r);
}

bool ZmenenyRadek(const novy::CiselnikFormulare& c, novy::RadekCiselniku& r) {
    return Dialogy(c).zmena(r);
}

bool OdstranenyRadek(const novy::CiselnikFormulare& c, int32_t& nId) {
    return Dialogy(c).odstraneni(nId);
}

CxShadeButton* TlacitkoNovy(const novy::CiselnikFormulare& c, wxWindow* pRodic) {
    return NovyShadeButton(pRodic, c.nIdNovy, wxString::FromUTF8(Dialogy(c).szNovy), c.info->nIkona);
}

// Only binds the reference: when a page passes a member of its own, that member is not constructed
// yet, so its values must not be read here.
CPageFormulare::CPageFormulare(wxWindow* parent, const wxString& strNazev, HodnotyMajetku& hodnoty)
    : CPage(parent, strNazev), m_hodnoty(hodnoty) {}

void CPageFormulare::VytvorFormular(bool bJenProCteni, const CFormularMajetku::Tlacitka& tlacitka) {
    m_bJenProCteni = bJenProCteni;
    m_formular.Vytvor(this, m_hodnoty, bJenProCteni, tlacitka);
}

// The reactions combine as bits: kNacist | kNovy, for example, binds the look-up and the new-entry
// reactions and leaves the others out.
void CPageFormulare::PripojCiselniky(unsigned nReakce) {
    auto tlacitko = [this](int id, auto reakce) {
        Bind(
            wxEVT_BUTTON, [reakce](wxCommandEvent&) { reakce(); }, id);
    };
    auto prikaz = [this](int id, auto reakce) {
        Bind(
            wxEVT_MENU, [reakce](wxCommandEvent&) { reakce(); }, id);
    };
    for (const novy::CiselnikFormulare* pc : novy::kCiselniky) {
        // The handlers outlive this loop. They capture c, a reference to the list's own object,
        // and so stay valid; capturing pc by reference would leave them with a dead variable.
        const novy::CiselnikFormulare& c = *pc;
        if (nReakce & kNacist) tlacitko(c.nIdNacist, [this, &c] { Nacist(c); });
        if (nReakce & kNalistovat) tlacitko(c.nIdNalistovat, [this, &c] { Nalistovat(c); });
        // The new-entry buttons carry the ids of the menu commands, so both reach the same reaction.
        if (nReakce & kNovy) {
            tlacitko(c.nIdNovy, [this, &c] { Novy(c); });
            prikaz(c.nIdNovy, [this, &c] { Novy(c); });
        }
        if (nReakce & kZmena) prikaz(c.nIdZmena, [this, &c] { Zmena(c); });
        if (nReakce & kOdstraneni) prikaz(c.nIdOdstraneni, [this, &c] { Odstraneni(c); });
    }
    if (nReakce & kZmena) {
        prikaz(ID_ODPOVEDNOST_MISTNOSTI, [this] { OnOdpovednostMistnosti(); });
        prikaz(ID_NAHRADA_ODPOVEDNOSTI, [this] { OnNahradaOdpovednosti(); });
    }
    if (nReakce & kNacist) Bind(QVEVT_EDIT_ENTER, &CPageFormulare::OnEditEnter, this);
    if (nReakce & kPresun) Bind(EVT_MAJETEK_PRESUNUT, &CPageFormulare::OnMajetekPresunut, this);
}

void CPageFormulare::TlacitkaCiselniku(const novy::CiselnikFormulare& c, wxWindow* pRodic,
                                       wxBoxSizer* pRadek) {
    wxButton*& pNacist = this->*Dialogy(c).tlacitkoNacist;
    wxButton*& pNalistovat = this->*Dialogy(c).tlacitkoNalistovat;
    pNacist = new wxButton(pRodic, c.nIdNacist, "OK", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    pNalistovat = new wxButton(pRodic, c.nIdNalistovat, "Nalistovat...");
    pRadek->Add(pNacist, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    pRadek->Add(pNalistovat, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
}

const novy::CiselnikFormulare* CPageFormulare::CiselnikPole(const wxWindow* pPole) const {
    // Without this test a null window would match a field for which Pole gives null.
    if (!pPole) return nullptr;
    for (const novy::CiselnikFormulare* c : novy::kCiselniky)
        if (m_formular.Pole(c->nIdPole) == pPole) return c;
    return nullptr;
}

void CPageFormulare::Nacist(const novy::CiselnikFormulare& c) {
    // The look-up works on what is typed, so the controls are read first; Proved then shows the
    // values, the error and the focus.
    UpdateData(true);
    Proved(SCekanim([this, &c] { return novy::Nacist(wxGetApp().m_pDB, m_hodnoty, c, Pravidla()); }));
}

void CPageFormulare::Nalistovat(const novy::CiselnikFormulare& c) {
    // Keeps what is typed in the other fields, which UpdateData(false) would otherwise overwrite
    // with older values.
    UpdateData(true);
    novy::RadekCiselniku r;
    if (!NalistovatRadek(c, r)) return;
    const novy::PravidlaFormulare p = Pravidla();
    if (c.bVyberNacita || p.bVyberNacita) {
        // The picked text alone: the look-up brings the rest.
        m_hodnoty.*c.kod = r.strKod;
        // The picked code has to reach the control first: Nacist begins with UpdateData(true) and
        // would otherwise read the old text back over it.
        UpdateData(false);
        Nacist(c);
        return;
    }
    novy::Vezmi(m_hodnoty, c, r);
    UpdateData(false);
    Fokus(novy::FokusDal(c, p));
}

void CPageFormulare::Novy(const novy::CiselnikFormulare& c) {
    UpdateData(true);
    novy::RadekCiselniku r;
    // Cancelling puts the focus back in the list's field, whereas Nalistovat leaves it where it
    // is.
    if (!NovyRadek(c, r)) return Fokus(c.nIdPole);
    // A new room has no responsible employee to offer.
    novy::Vezmi(m_hodnoty, c, r);
    UpdateData(false);
    Fokus(novy::FokusDal(c, Pravidla()));
}

void CPageFormulare::Zmena(const novy::CiselnikFormulare& c) {
    // A read-only form has nothing typed to keep, so its values stay as they are.
    if (!m_bJenProCteni) UpdateData(true);
    novy::RadekCiselniku r;
    if (!ZmenenyRadek(c, r)) return;
    // PouzijZmenu may also change values that are not shown, so it runs in any case, and the
    // controls are rewritten only when it reports a change.
    if (PouzijZmenu(c, r)) UpdateData(false);
}

void CPageFormulare::Odstraneni(const novy::CiselnikFormulare& c) {
    if (!m_bJenProCteni) UpdateData(true);
    int32_t nId = -1;
    if (!OdstranenyRadek(c, nId)) return;
    // There is no virtual step here, unlike for a change, so only m_hodnoty is handed over.
    if (novy::Odstraneni(m_hodnoty, c, nId)) UpdateData(false);
}

void CPageFormulare::OnOdpovednostMistnosti() {
    if (!m_bJenProCteni) UpdateData(true);
    CDlgOdpovednostMistnosti dlg(nullptr);
    if (dlg.ShowModal() != IDOK) return;
    if (PouzijOdpovednost(dlg.m_nIdMistnosti,
                          {dlg.m_strKodZamestnance, dlg.m_strJmenoZamestnance, dlg.m_nIdZamestnance}))
        UpdateData(false);
}

void CPageFormulare::OnNahradaOdpovednosti() {
    if (!m_bJenProCteni) UpdateData(true);
    CDlgNahradaOdpovednosti dlg(nullptr);
    if (dlg.ShowModal() != IDOK) return;
    if (PouzijNahradu(dlg.m_nIdPrvniho, {dlg.m_strKodDruheho, dlg.m_strJmenoDruheho, dlg.m_nIdDruheho}))
        UpdateData(false);
}

void CPageFormulare::OnEditEnter(EditEnterEvent& event) {
    const novy::CiselnikFormulare* c = CiselnikPole(event.GetEdit());
    // The result tells the sender whether Enter was used: 0 for a field that has no code list, 1
    // once the look-up has run, even if it failed.
    if (!c) {
        event.SetResult(0);
        return;
    }
    Nacist(*c);
    event.SetResult(1);
}

void CPageFormulare::OnMajetekPresunut(MajetekPresunutEvent& event) {
    // The values go to the controls as they are: what was typed since the last read gives way.
    bool bZmena = false;
    {
        // The inner block ends the wait cursor before the controls are rewritten.
        CWaitCursor wait;
        bZmena = PouzijPresun(event.m_nDruh);
    }
    if (bZmena) UpdateData(false);
    event.m_lVysledek = 0;
}

bool CPageFormulare::PouzijZmenu(const novy::CiselnikFormulare& c, const novy::RadekCiselniku& r) {
    return novy::Zmena(m_hodnoty, c, r);
}

bool CPageFormulare::PouzijOdpovednost(int32_t nIdMistnosti, const novy::RadekCiselniku& zamestnanec) {
    // The row's members are code, name, key, while this call takes the key first.
    return novy::OdpovednostMistnosti(m_hodnoty, nIdMistnosti, zamestnanec.nId, zamestnanec.strKod,
                                      zamestnanec.strPopis);
}

bool CPageFormulare::PouzijNahradu(int32_t nIdPrvniho, const novy::RadekCiselniku& druhy) {
    return novy::NahradaOdpovednosti(m_hodnoty, nIdPrvniho, druhy.nId, druhy.strKod, druhy.strPopis);
}

bool CPageFormulare::PouzijPresun(int nDruh) {
    return novy::MajetekPresunut(wxGetApp().m_pDB, m_hodnoty, nDruh);
}
