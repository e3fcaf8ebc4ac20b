#pragma once

#include "core/View.h"
#include "reports/Vyhledavani.h"

class CQVEdit;
class CxShadeButton;
class wxCheckBox;
class wxPanel;
class wxRadioButton;
class wxStaticBox;
struct InfoRodiny;

// The search view: form 199, on which the user describes the assets he looks for. "Vyhledat" checks the
// form, builds one query over VECI and shows its result in the report view as "Inventární soupis"; the
// view writes nothing and has no list of its own. Every switch to it starts from a reset form. The form
// is a fixed panel that the view centres as a whole (UmisteniRamceHledani).
class CVyhledavaniView : public CView, public ClenoveVyhledavani {
public:
    CVyhledavaniView(wxWindow* parent, wxWindowID id);
    ~CVyhledavaniView() override;

    int32_t GetKind() const override { return VIEW_VYHLEDAVANI; }
    // ResetForm, then the members shown in the form.
    void Reinitialize(const ViewSwitchRequest& request) override;
    void FocusAfterSwitch() override;
    // The view shows no report of its own (ZobrazenyDruh 0) and has no list to empty.

    // Takes the form into the members (true) or shows the members in the form (false).
    void UpdateData(bool bSaveAndValidate);
    // The members as VychoziHledani leaves them, both radio buttons enabled, the discard dates disabled
    // and the focus on the inventory number; the caller shows the members.
    void ResetForm();
    // Takes the form and checks it; a failure is shown with the focus on its field.
    bool ValidateInput();
    // The query of the checked members into m_strSql.
    void BuildSql();

    void OnVyhledat(wxCommandEvent& event);
    void OnStorno(wxCommandEvent& event);
    void OnNalistovatSkupinu(wxCommandEvent& event);
    void OnNalistovatMistnost(wxCommandEvent& event);
    void OnNalistovatZamestnance(wxCommandEvent& event);
    void OnStavVyrazeni(wxCommandEvent& event);
    void OnVyrazeno(wxCommandEvent& event);
    void OnNevyrazeno(wxCommandEvent& event);

    // The form's fixed panel and the frame around its fields.
    wxPanel* m_pFormular = nullptr;
    wxStaticBox* m_pRamec = nullptr;

    CQVEdit* m_pInvc = nullptr;
    wxCheckBox* m_pPresneInvc = nullptr;
    CQVEdit* m_pNazev = nullptr;
    wxCheckBox* m_pPresneNazev = nullptr;
    CQVEdit* m_pNabyti = nullptr;
    wxCheckBox* m_pPresneNabyti = nullptr;
    CQVEdit* m_pPoznamka = nullptr;
    wxCheckBox* m_pPresnePoznamka = nullptr;
    CQVEdit* m_pCenaOd = nullptr;
    CQVEdit* m_pCenaDo = nullptr;
    CQVEdit* m_pPorizenoOd = nullptr;
    CQVEdit* m_pPorizenoDo = nullptr;
    CQVEdit* m_pSkupina = nullptr;
    CQVEdit* m_pMistnost = nullptr;
    CQVEdit* m_pKodZamestnance = nullptr;
    wxCheckBox* m_pStavVyrazeni = nullptr;
    wxRadioButton* m_pVyrazeno = nullptr;
    wxRadioButton* m_pNevyrazeno = nullptr;
    CQVEdit* m_pVyrazenoOd = nullptr;
    CQVEdit* m_pVyrazenoDo = nullptr;
    CxShadeButton* m_pVyhledat = nullptr;
    CxShadeButton* m_pStorno = nullptr;

private:
    void VytvorFormular();
    // Runs a code list's picker; on OK the chosen name or code goes into the member and the form.
    void Nalistovat(const InfoRodiny& info, wxString& strClen);
    // The discard dates typed only while "Vyřazeno" counts.
    void PovolDatumyVyrazeni(bool bPovolit);
    void OnSize(wxSizeEvent& event);
};
