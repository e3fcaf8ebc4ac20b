#pragma once

#include "core/View.h"

class CSheet;
class CPage;
class CPageNovy;
class CPageOpravy;
class CPageVyrazeni;
class CPageProhlizeni;
class MajetekPresunutEvent;

// The entry view: the property sheet with the four asset pages.
class CViewZadavani : public CView {
public:
    CViewZadavani(wxWindow* parent, wxWindowID id);
    ~CViewZadavani() override;

    int32_t GetKind() const override { return VIEW_ZADAVANI; }
    void Reinitialize(const ViewSwitchRequest& request) override;
    void FocusAfterSwitch() override;

    // Where the sheet goes in a view of the given size: centred, never closer than 5 pixels to the
    // top and left edges.
    static wxPoint UmisteniListu(const wxSize& pohled, const wxSize& list);

    CSheet* m_pSheet = nullptr;
    CPageNovy* m_pPageNovy = nullptr;
    CPageOpravy* m_pPageOpravy = nullptr;
    CPageVyrazeni* m_pPageVyrazeni = nullptr;
    CPageProhlizeni* m_pPageProhlizeni = nullptr;

private:
    CPage* ActivePage() const;
    void OnCiselnik(wxCommandEvent& event);
    void OnUpdateCiselnik(wxUpdateUIEvent& event);
    void OnNavigace(wxCommandEvent& event);
    void OnUpdateNavigace(wxUpdateUIEvent& event);
    void OnHistorie(wxCommandEvent& event);
    void OnUpdateHistorieZaznamu(wxUpdateUIEvent& event);
    void OnUpdateHistoriePole(wxUpdateUIEvent& event);
    void OnMajetekPresunut(MajetekPresunutEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
};
