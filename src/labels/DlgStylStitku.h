#pragma once

#include <wx/font.h>

#include <cstdint>

#include "labels/DlgStitky.h"
#include "labels/StylyStitku.h"

class CQVEdit;
class EditEnterEvent;
class wxButton;
class wxCheckBox;
class wxDC;
class wxPaintEvent;
class wxSizerItem;

// A label style (206): a new style with key -1, or the style of the key. The values are the members of
// StylStitku; the decisions and the enabling rules are the styly:: functions.
class CDlgStylStitku : public CDlgStitky, public StylStitku {
public:
    static constexpr int IDD = 206;
    // Where the example picture is drawn, and the two samples of the fonts, in client coordinates.
    static constexpr int kObrazekX = 25;
    static constexpr int kObrazekY = 38;
    static constexpr int kVzorekX = 465;
    static constexpr int kVzorekSirka = 105;
    static constexpr int kVzorekVyska = 35;
    static constexpr int kVzorekZahlaviY = 60;
    static constexpr int kVzorekStitkuY = 244;

    explicit CDlgStylStitku(wxWindow* parent = nullptr);

    int ShowModal() override;

    // The style edited, -1 for a new one; after a new style is saved, its key.
    int32_t m_nKlic = -1;
    // The screen fonts of the two samples.
    wxFont m_fntZahlavi;
    wxFont m_fntStitek;

    bool NactiStyl();
    bool Zkontroluj();
    bool Uloz();
    void OnTiskZahlavi();
    void OnTiskZapati();
    void OnRam();
    void OnPismoZahlavi();
    void OnPismoStitku();
    void OnOK();
    void OnEditEnter(EditEnterEvent& event);
    // What OnPaint draws: the picture and the two samples.
    void Kresli(wxDC& dc);

protected:
    bool OnInitDialog() override;

private:
    void UpdateData(bool bSaveAndValidate);
    // Enables the controls as the check boxes say.
    void Povol();
    void VytvorVzorky();
    void OnPaint(wxPaintEvent& event);
    void PoZmenePasu(bool bZahlavi);

    CQVEdit* m_pNazev = nullptr;
    CQVEdit* m_pZahlavi = nullptr;
    CQVEdit* m_pZapati = nullptr;
    CQVEdit* m_pA = nullptr;
    CQVEdit* m_pB = nullptr;
    wxCheckBox* m_pTiskZahlavi = nullptr;
    wxCheckBox* m_pTiskZapati = nullptr;
    wxCheckBox* m_pStinovat = nullptr;
    wxCheckBox* m_pVnitrniRam = nullptr;
    wxCheckBox* m_pVnejsiRam = nullptr;
    wxButton* m_pPismoZahlavi = nullptr;
    wxButton* m_pPismoStitku = nullptr;
    wxSizerItem* m_pMistoObrazku = nullptr;
};
