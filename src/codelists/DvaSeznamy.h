#pragma once

#include <wx/button.h>
#include <wx/sizer.h>

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "codelists/PolozkaSeznamu.h"
#include "codelists/PridaniBezOpakovani.h"
#include "codelists/SeznamPolozek.h"
#include "core/Chyba.h"
#include "core/VysledekAkce.h"
#include "platform/controls/DialogIds.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

// The two lists of the card and marks dialogs: assets loaded into the data list on the right are copied
// into the print list on the left, each asset once by its ID_VECI_VECI, with buttons to select all, to
// invert the selection and the arrows between. `Dlg`, the dialog deriving from this, gives
// OnGetDispInfo (a column's text), PorovnejPolozky (a column's order), m_nazvy (the names the texts come
// from, emptied with the lists), OnOK and OnCancel.
template <class Dlg, class Polozka>
class CDvaSeznamy {
public:
    static constexpr int IDC_TISK_SEZNAM = 1061;
    static constexpr int IDC_DATA_SEZNAM = 1067;
    static constexpr int IDC_TISK_VSE = 1062;
    static constexpr int IDC_TISK_INVERTOVAT = 1063;
    static constexpr int IDC_DATA_VSE = 1068;
    static constexpr int IDC_DATA_INVERTOVAT = 1069;
    static constexpr int IDC_ODEBRAT = 1065;
    static constexpr int IDC_PRIDAT = 1158;

    using Seznam = CSeznamPolozek<Polozka>;

    void OnPridat(wxCommandEvent&) {
        const VysledekAkce v = SCekanim([&] {
            const std::vector<long> vybrane = m_pData->Vybrane();
            return m_pTisk->Uprav([&](std::vector<Polozka>& tisk) {
                return PridejBezOpakovani(m_pData->Polozky(), vybrane, tisk, m_klicTisku, KlicVeci);
            });
        });
        if (!v.Ok()) CChyba::Zobraz(v.nChyba);
        AktualizujTlacitka();
        OnItemChanged1();
    }
    void OnOdebrat(wxCommandEvent&) {
        SCekanim([&] {
            m_pTisk->OdeberVybrane();
            m_klicTisku = KliceSeznamu(m_pTisk->Polozky(), KlicVeci);
        });
        AktualizujTlacitka();
        OnItemChanged1();
    }
    void OnColumnClick1(wxListEvent& event) { Serad(m_pTisk, event.GetColumn()); }
    void OnColumnClick2(wxListEvent& event) { Serad(m_pData, event.GetColumn()); }
    void OnItemChanged1() { m_pOdebrat->Enable(m_pTisk->GetSelectedItemCount() > 0); }
    void OnItemChanged2() { m_pPridat->Enable(m_pData->GetSelectedItemCount() > 0); }

    // Both lists and the names emptied.
    void VyprazdniSeznamy() {
        if (m_pTisk) m_pTisk->Nastav({});
        if (m_pData) m_pData->Nastav({});
        m_klicTisku.clear();
        Ja().m_nazvy.Vymaz();
    }
    void OznacVse(Seznam* pSeznam) {
        SCekanim([&] { pSeznam->VyberVse(); });
        PoZmeneVyberu(pSeznam);
    }
    void InvertujVyber(Seznam* pSeznam) {
        SCekanim([&] { pSeznam->InvertujVyber(); });
        PoZmeneVyberu(pSeznam);
    }
    bool JeVTisku(int32_t nIdVeci) const { return m_klicTisku.count(nIdVeci) != 0; }
    // "Vybrat vše" and "Invertovat výběr" of a list only while it has rows.
    void AktualizujTlacitka() {
        const bool bTisk = m_pTisk->GetItemCount() > 0;
        const bool bData = m_pData->GetItemCount() > 0;
        m_pTiskVse->Enable(bTisk);
        m_pTiskInvertovat->Enable(bTisk);
        m_pDataVse->Enable(bData);
        m_pDataInvertovat->Enable(bData);
    }

    Seznam* m_pTisk = nullptr;  // 1061
    Seznam* m_pData = nullptr;  // 1067
    wxButton* m_pOdebrat = nullptr;
    wxButton* m_pPridat = nullptr;
    wxButton* m_pTiskVse = nullptr;
    wxButton* m_pTiskInvertovat = nullptr;
    wxButton* m_pDataVse = nullptr;
    wxButton* m_pDataInvertovat = nullptr;

protected:
    // A multi-selection list of the five asset columns, its texts from the dialog.
    Seznam* VytvorSeznam(wxWindow* parent, int nId, int nVyska) {
        auto* seznam = new Seznam(parent, nId, wxSize(470, nVyska), true);
        seznam->AppendColumn(L"Inv. č.", wxLIST_FORMAT_LEFT, 80);
        seznam->AppendColumn(L"Název", wxLIST_FORMAT_LEFT, 140);
        seznam->AppendColumn(L"Skupina", wxLIST_FORMAT_LEFT, 80);
        seznam->AppendColumn(L"Místnost", wxLIST_FORMAT_LEFT, 80);
        seznam->AppendColumn(L"Odpovídá", wxLIST_FORMAT_LEFT, 80);
        seznam->NastavText(
            [this](const Polozka& p, long nSloupec) { return Ja().OnGetDispInfo(p, nSloupec); });
        return seznam;
    }
    // One side: its heading (a window or a sizer, added with `nZahlavi`), the list, and below it "Vybrat
    // vše" and "Invertovat výběr".
    template <class Zahlavi>
    wxSizer* VytvorStranu(wxWindow* parent, Zahlavi* pZahlavi, int nZahlavi, Seznam* pSeznam, int nIdVse,
                          wxButton*& pVse, int nIdInvertovat, wxButton*& pInvertovat) {
        auto* sloupec = new wxBoxSizer(wxVERTICAL);
        sloupec->Add(pZahlavi, 0, nZahlavi, 3);
        sloupec->Add(pSeznam, 1, wxEXPAND);
        auto* vyber = new wxBoxSizer(wxHORIZONTAL);
        pVse = new wxButton(parent, nIdVse, L"Vybrat vše");
        pInvertovat = new wxButton(parent, nIdInvertovat, L"Invertovat výběr");
        vyber->Add(pVse, 0, wxRIGHT, 5);
        vyber->Add(pInvertovat);
        sloupec->Add(vyber, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 5);
        return sloupec;
    }
    // The add and remove arrows, one above the other in the middle of the height.
    wxSizer* VytvorSipky(wxWindow* parent) {
        auto* sipky = new wxBoxSizer(wxVERTICAL);
        auto* pridat = new CxShadeButton(parent, IDC_PRIDAT, wxString());
        pridat->SetIcon(157);
        pridat->SetShade(0, 0, 10, 0, 0);
        auto* odebrat = new CxShadeButton(parent, IDC_ODEBRAT, wxString());
        odebrat->SetIcon(158);
        odebrat->SetShade(0, 0, 10, 0, 0);
        m_pPridat = pridat;
        m_pOdebrat = odebrat;
        sipky->AddStretchSpacer();
        sipky->Add(m_pPridat, 0, wxBOTTOM, 10);
        sipky->Add(m_pOdebrat);
        sipky->AddStretchSpacer();
        return sipky;
    }
    // The lists' buttons, column clicks and selections, "Storno", the close box, and Enter and Esc: Enter
    // on the dialog, wherever it comes from, is the dialog's OK, which does nothing.
    void PropojSeznamy() {
        Dlg& dlg = Ja();
        dlg.Bind(
            wxEVT_BUTTON, [this](wxCommandEvent& event) { OnPridat(event); }, IDC_PRIDAT);
        dlg.Bind(
            wxEVT_BUTTON, [this](wxCommandEvent& event) { OnOdebrat(event); }, IDC_ODEBRAT);
        dlg.Bind(
            wxEVT_BUTTON, [this](wxCommandEvent&) { Ja().OnCancel(); }, IDCANCEL);
        dlg.Bind(
            wxEVT_BUTTON, [this](wxCommandEvent&) { OznacVse(m_pTisk); }, IDC_TISK_VSE);
        dlg.Bind(
            wxEVT_BUTTON, [this](wxCommandEvent&) { InvertujVyber(m_pTisk); }, IDC_TISK_INVERTOVAT);
        dlg.Bind(
            wxEVT_BUTTON, [this](wxCommandEvent&) { OznacVse(m_pData); }, IDC_DATA_VSE);
        dlg.Bind(
            wxEVT_BUTTON, [this](wxCommandEvent&) { InvertujVyber(m_pData); }, IDC_DATA_INVERTOVAT);
        dlg.Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Ja().OnCancel(); });
        dlg.Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            const int nKlavesa = event.GetKeyCode();
            if ((nKlavesa == WXK_RETURN || nKlavesa == WXK_NUMPAD_ENTER) &&
                event.GetModifiers() == wxMOD_NONE && !dynamic_cast<wxButton*>(wxWindow::FindFocus()))
                Ja().OnOK();
            else if (nKlavesa == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
                Ja().OnCancel();
            else
                event.Skip();
        });
        m_pTisk->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClick1(event); });
        m_pData->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClick2(event); });
        m_pTisk->SledujVyber([this] { OnItemChanged1(); });
        m_pData->SledujVyber([this] { OnItemChanged2(); });
    }

    // The data list refilled by `napln(polozky, prekresli)`, which calls `prekresli` now and then to
    // repaint the dialog during a long fill. A failure is shown and empties both lists; false then.
    template <class Napln>
    bool NaplnData(Napln napln) {
        m_pData->Nastav({});
        std::vector<Polozka> polozky;
        const VysledekAkce v = SCekanim([&] {
            return napln(polozky, [this] {
                Ja().Refresh();
                Ja().Update();
            });
        });
        if (!v.Ok()) {
            CChyba::Zobraz(v.nChyba);
            VyprazdniSeznamy();
            return false;
        }
        m_pData->Nastav(std::move(polozky));
        return true;
    }
    // After a load: the focus in a data list with rows, the buttons as the lists now are.
    void PoNacteni() {
        if (m_pData->GetItemCount() > 0) m_pData->SetFocus();
        AktualizujTlacitka();
        m_pPridat->Enable(m_pData->GetSelectedItemCount() > 0);
    }
    // Sorts a list by a column; its selection is cleared.
    void Serad(Seznam* pSeznam, int nSloupec) {
        SCekanim([&] {
            pSeznam->Uprav([&](std::vector<Polozka>& polozky) {
                long nVybrana = -1;
                SeradPodleSloupce(polozky, nSloupec, nVybrana,
                                  [this](const Polozka& a, const Polozka& b, int n) {
                                      return Ja().PorovnejPolozky(a, b, n);
                                  });
            });
        });
        OnItemChanged1();
        OnItemChanged2();
    }

    std::unordered_set<int32_t> m_klicTisku;  // the print list's ID_VECI_VECI

private:
    static int32_t KlicVeci(const Polozka& p) { return p.nIdVeci; }
    Dlg& Ja() { return static_cast<Dlg&>(*this); }
    const Dlg& Ja() const { return static_cast<const Dlg&>(*this); }
    void PoZmeneVyberu(Seznam* pSeznam) {
        pSeznam->SetFocus();
        OnItemChanged1();
        OnItemChanged2();
    }
};
