#pragma once

#include <cstdint>

#include "labels/DlgStitky.h"
#include "labels/TypyStitku.h"

class CQVEdit;
class CxShadeButton;
class EditEnterEvent;
class wxDC;
class wxPaintEvent;
class wxSizerItem;

// A label type's name and dimensions (201): a new type with key -1, or the type of the key. The values
// are the members of TypStitku; the decisions are the typy:: functions.
class CDlgRozmeryStitku : public CDlgStitky, public TypStitku {
public:
    static constexpr int IDD = 201;
    // Where the example picture is drawn, in client coordinates.
    static constexpr int kObrazekX = 25;
    static constexpr int kObrazekY = 30;

    explicit CDlgRozmeryStitku(wxWindow* parent = nullptr);

    int ShowModal() override;

    // The type edited, -1 for a new one; after a new type is saved, its key.
    int32_t m_nKlic = -1;

    bool NactiTyp();
    bool Zkontroluj();
    bool Uloz();
    void OnOK();
    void OnEditEnter(EditEnterEvent& event);
    // What OnPaint draws: the example picture.
    void Kresli(wxDC& dc);

protected:
    bool OnInitDialog() override;

private:
    void UpdateData(bool bSaveAndValidate);
    void OnPaint(wxPaintEvent& event);

    CQVEdit* m_pNazev = nullptr;
    CQVEdit* m_pA = nullptr;
    CQVEdit* m_pB = nullptr;
    CQVEdit* m_pC = nullptr;
    CQVEdit* m_pD = nullptr;
    CQVEdit* m_pE = nullptr;
    CQVEdit* m_pF = nullptr;
    CQVEdit* m_pM = nullptr;
    CQVEdit* m_pN = nullptr;
    wxSizerItem* m_pMistoObrazku = nullptr;
};
