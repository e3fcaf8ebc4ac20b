#pragma once

#include <wx/colour.h>

#include <functional>

#include "records/TextyMajetku.h"

class CQVEdit;
class wxBoxSizer;
class wxSizer;
class wxStaticBox;
class wxStaticBoxSizer;
class wxStaticText;
class wxWindow;

// The field controls of the asset form, shared by the three asset pages: the two group boxes "Majetek"
// and "Zařazení" with the twelve fields, their labels and limits. A page owns one, binds it to its own
// texts and adds its buttons beside the fields while the form is built, so that the tab order runs
// field, its buttons, next field.
class CFormularMajetku : public IdyFormulare {
public:
    // The captions of the asset pages' group boxes.
    static const wxColour kBarvaTitulku;

    // Called once for each of the fields IDC_INVC, IDC_SKUPINA, IDC_MISTNOST and IDC_KOD_ODPOVEDNEHO right
    // after it is created: the page creates its buttons for that field as children of `pRodic` and adds
    // them to `pRadek`, the row that holds the field.
    using Tlacitka = std::function<void(int nIdPole, wxWindow* pRodic, wxBoxSizer* pRadek)>;

    // Builds the form on `pRodic` over `texty`, which must outlive it; the page places the two boxes'
    // sizers (m_pSizerMajetek, m_pSizerZarazeni) in its own layout. With `bJenProCteni` every field is
    // read-only (the browse page); otherwise only the two descriptions and the employee's name are.
    void Vytvor(wxWindow* pRodic, TextyMajetku& texty, bool bJenProCteni, const Tlacitka& tlacitka);

    // true: the controls into the texts; false: the texts into the controls.
    void UpdateData(bool bSaveAndValidate);

    // The field with that control id, or null.
    CQVEdit* Pole(int nId) const;

    CQVEdit* m_pInvc = nullptr;
    CQVEdit* m_pNazev = nullptr;
    CQVEdit* m_pNabyti = nullptr;
    CQVEdit* m_pCena = nullptr;
    CQVEdit* m_pPoznamka = nullptr;
    CQVEdit* m_pDatum = nullptr;
    CQVEdit* m_pSkupina = nullptr;
    CQVEdit* m_pPopisSkupiny = nullptr;
    CQVEdit* m_pMistnost = nullptr;
    CQVEdit* m_pPopisMistnosti = nullptr;
    CQVEdit* m_pKodOdpovedneho = nullptr;
    CQVEdit* m_pJmenoOdpovedneho = nullptr;
    wxStaticBox* m_pMajetek = nullptr;          // 1026 "Majetek"
    wxStaticBox* m_pZarazeni = nullptr;         // 1027 "Zařazení"
    wxStaticText* m_pTitulekMajetek = nullptr;  // the boxes' captions, in kBarvaTitulku
    wxStaticText* m_pTitulekZarazeni = nullptr;
    wxStaticBoxSizer* m_pSizerMajetek = nullptr;
    wxStaticBoxSizer* m_pSizerZarazeni = nullptr;

private:
    struct Vazba {
        CQVEdit* CFormularMajetku::*pole;
        wxString TextyMajetku::*text;
    };
    static const Vazba kVazby[12];

    TextyMajetku* m_pTexty = nullptr;
};
