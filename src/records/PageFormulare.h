#pragma once

#include <cstdint>

#include "records/FormularMajetku.h"
#include "records/NovyMajetek.h"
#include "records/Page.h"

class CxShadeButton;
class EditEnterEvent;
class MajetekPresunutEvent;
class wxBoxSizer;
class wxButton;
class wxWindow;

// The dialogs of the form's code lists: the picker, the new-entry and the change dialog give the row they
// ended on, the hide dialog the hidden row's key; false when the user cancelled.
bool NalistovatRadek(const novy::CiselnikFormulare& c, novy::RadekCiselniku& r);
bool NovyRadek(const novy::CiselnikFormulare& c, novy::RadekCiselniku& r);
bool ZmenenyRadek(const novy::CiselnikFormulare& c, novy::RadekCiselniku& r);
bool OdstranenyRadek(const novy::CiselnikFormulare& c, int32_t& nId);
// The new-entry button of a code list, with its text and the list's icon.
CxShadeButton* TlacitkoNovy(const novy::CiselnikFormulare& c, wxWindow* pRodic);

// A page that shows the asset form (new asset, corrections, browsing): the form's controls over the
// page's values, and the reactions of the form's three code lists, each written once and driven by the
// table of novy::. A page says which reactions it has and what its rules are, and adds what is its own.
class CPageFormulare : public CPage {
public:
    enum : int {
        IDC_NACIST_SKUPINU = IdyFormulare::IDC_NACIST_SKUPINU,
        IDC_NALISTOVAT_SKUPINU = IdyFormulare::IDC_NALISTOVAT_SKUPINU,
        IDC_NALISTOVAT_MISTNOST = IdyFormulare::IDC_NALISTOVAT_MISTNOST,
        IDC_NACIST_MISTNOST = IdyFormulare::IDC_NACIST_MISTNOST,
        IDC_NACIST_ZAMESTNANCE = IdyFormulare::IDC_NACIST_ZAMESTNANCE,
        IDC_NALISTOVAT_ZAMESTNANCE = IdyFormulare::IDC_NALISTOVAT_ZAMESTNANCE,
    };

    CFormularMajetku m_formular;

    // The reactions by the controls and commands that run them.
    void OnNacistSkupinu() { Nacist(novy::kSkupina); }                  // 1006, Enter in 1005
    void OnNacistMistnost() { Nacist(novy::kMistnost); }                // 1015, Enter in 1010
    void OnNacistZamestnance() { Nacist(novy::kZamestnanec); }          // 1019, Enter in 1017
    void OnNalistovatSkupinu() { Nalistovat(novy::kSkupina); }          // 1007
    void OnNalistovatMistnost() { Nalistovat(novy::kMistnost); }        // 1011
    void OnNalistovatZamestnance() { Nalistovat(novy::kZamestnanec); }  // 1020
    void OnNovaSkupina() { Novy(novy::kSkupina); }                      // 32792
    void OnNovaMistnost() { Novy(novy::kMistnost); }                    // 32801
    void OnNovyZamestnanec() { Novy(novy::kZamestnanec); }              // 32796
    void OnZmenaSkupiny() { Zmena(novy::kSkupina); }                    // 32793
    void OnZmenaMistnosti() { Zmena(novy::kMistnost); }                 // 32802
    void OnZmenaZamestnance() { Zmena(novy::kZamestnanec); }            // 32797
    void OnOdstraneniSkupiny() { Odstraneni(novy::kSkupina); }          // 32794
    void OnOdstraneniMistnosti() { Odstraneni(novy::kMistnost); }       // 32803
    void OnOdstraneniZamestnance() { Odstraneni(novy::kZamestnanec); }  // 32798
    void OnOdpovednostMistnosti();                                      // 32805
    void OnNahradaOdpovednosti();                                       // 32800
    virtual void OnEditEnter(EditEnterEvent& event);
    void OnMajetekPresunut(MajetekPresunutEvent& event);

    // "OK" and "Nalistovat..." beside each code list's field, on the pages that look up.
    wxButton* m_pNacistSkupinu = nullptr;
    wxButton* m_pNalistovatSkupinu = nullptr;
    wxButton* m_pNacistMistnost = nullptr;
    wxButton* m_pNalistovatMistnost = nullptr;
    wxButton* m_pNacistZamestnance = nullptr;
    wxButton* m_pNalistovatZamestnance = nullptr;

protected:
    // The reactions a page binds, for every code list of the form.
    enum : unsigned {
        kNacist = 1,       // Enter in the field and its "OK"
        kNalistovat = 2,   // "Nalistovat..."
        kNovy = 4,         // the new-entry buttons and commands
        kZmena = 8,        // the change commands, the room's responsible employee and its replacement
        kOdstraneni = 16,  // the hide commands
        kPresun = 32,      // the re-read after a move
    };

    CPageFormulare(wxWindow* parent, const wxString& strNazev, HodnotyMajetku& hodnoty);

    // Builds the form over the page's values; a read-only form (browsing) reads nothing back from its
    // fields before a code-list dialog.
    void VytvorFormular(bool bJenProCteni, const CFormularMajetku::Tlacitka& tlacitka);
    void PripojCiselniky(unsigned nReakce);
    // Creates the "OK" and "Nalistovat..." buttons of a code list in its field's row.
    void TlacitkaCiselniku(const novy::CiselnikFormulare& c, wxWindow* pRodic, wxBoxSizer* pRadek);
    // The code list whose field that is; null for any other window.
    const novy::CiselnikFormulare* CiselnikPole(const wxWindow* pPole) const;

    void Nacist(const novy::CiselnikFormulare& c);
    void Nalistovat(const novy::CiselnikFormulare& c);
    void Novy(const novy::CiselnikFormulare& c);
    void Zmena(const novy::CiselnikFormulare& c);
    void Odstraneni(const novy::CiselnikFormulare& c);

    // What the page decides about its code lists.
    virtual novy::PravidlaFormulare Pravidla() const { return {}; }
    // How a code-list command's result changes the values; a page that keeps more than the form's values
    // (the loaded asset of the corrections page) changes those as well. Each returns whether they changed.
    virtual bool PouzijZmenu(const novy::CiselnikFormulare& c, const novy::RadekCiselniku& r);
    virtual bool PouzijOdpovednost(int32_t nIdMistnosti, const novy::RadekCiselniku& zamestnanec);
    virtual bool PouzijNahradu(int32_t nIdPrvniho, const novy::RadekCiselniku& druhy);
    virtual bool PouzijPresun(int nDruh);

    void UpdateData(bool bSaveAndValidate) override { m_formular.UpdateData(bSaveAndValidate); }

private:
    HodnotyMajetku& m_hodnoty;
    bool m_bJenProCteni = false;
};
