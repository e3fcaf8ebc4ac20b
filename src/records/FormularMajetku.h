#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <functional>

class CQVEdit;
class wxBoxSizer;
class wxSizer;
class wxStaticBox;
class wxStaticBoxSizer;
class wxStaticText;
class wxWindow;

// The twelve texts of the asset form, as the new-asset, corrections and browse pages hold them.
struct TextyMajetku {
    wxString m_strInvc;
    wxString m_strNazev;
    wxString m_strNabyti;
    wxString m_strCena;
    wxString m_strPoznamka;
    wxString m_strDatum;
    wxString m_strSkupina;
    wxString m_strPopisSkupiny;
    wxString m_strMistnost;
    wxString m_strPopisMistnosti;
    wxString m_strKodOdpovedneho;
    wxString m_strJmenoOdpovedneho;

    void VymazTexty() { *this = TextyMajetku(); }
};

// The field controls of the asset form, shared by the three asset pages: the two group boxes "Majetek"
// and "Zařazení" with the twelve fields, their labels and limits. A page owns one, binds it to its own
// texts and adds its buttons beside the fields while the form is built, so that the tab order runs
// field, its buttons, next field.
class CFormularMajetku {
public:
    enum : int {
        IDC_INVC = 1002,
        IDC_DATUM = 1003,
        IDC_NAZEV = 1004,
        IDC_SKUPINA = 1005,
        IDC_POPIS_SKUPINY = 1009,
        IDC_MISTNOST = 1010,
        IDC_NABYTI = 1012,
        IDC_POZNAMKA = 1013,
        IDC_POPIS_MISTNOSTI = 1014,
        IDC_KOD_ODPOVEDNEHO = 1017,
        IDC_JMENO_ODPOVEDNEHO = 1018,
        IDC_CENA = 1024,
        IDC_MAJETEK = 1026,
        IDC_ZARAZENI = 1027,
    };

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
