#pragma once

#include "codelists/DlgCiselnik.h"
#include "codelists/Presun.h"
#include "codelists/SeznamPolozek.h"

class CQVEdit;
class CxShadeButton;
class wxButton;

// The move dialog of a code list: two entries side by side, each with the assets that are not discarded,
// and the chosen assets carried across as often as wanted. "Použít" and OK write the moves together in one
// transaction and tell the shown view; "Povolit" drops them and empties both sides.
class CDlgPresun : public CDlgCiselnik {
public:
    static constexpr int IDC_NACIST1 = 1059;
    static constexpr int IDC_NACIST2 = 1071;
    static constexpr int IDC_NALISTOVAT1 = 1060;
    static constexpr int IDC_NALISTOVAT2 = 1072;
    static constexpr int IDC_SEZNAM1 = 1061;
    static constexpr int IDC_SEZNAM2 = 1067;
    static constexpr int IDC_DOPRAVA = 1064;
    static constexpr int IDC_DOLEVA = 1073;
    static constexpr int IDC_VYBRAT1 = 1062;
    static constexpr int IDC_VYBRAT2 = 1068;
    static constexpr int IDC_INVERTOVAT1 = 1063;
    static constexpr int IDC_INVERTOVAT2 = 1069;
    static constexpr int IDC_OK = 1000;
    static constexpr int IDC_POUZIT = 1066;
    static constexpr int IDC_POVOLIT = 1095;
    static constexpr unsigned kIkonaDoleva = 157;
    static constexpr unsigned kIkonaDoprava = 158;

    using Seznam = CSeznamPolozek<PolozkaPresunu>;

    void OnNacist1(wxCommandEvent& event);
    void OnNacist2(wxCommandEvent& event);
    void OnNalistovat1(wxCommandEvent& event);
    void OnNalistovat2(wxCommandEvent& event);
    void OnPresunDoprava(wxCommandEvent& event);
    void OnPresunDoleva(wxCommandEvent& event);
    void OnPouzit(wxCommandEvent& event);
    void OnPovolit(wxCommandEvent& event);
    void OnButtonOK(wxCommandEvent& event);
    void OnOK() override;
    int OnEditEnter(CQVEdit* pEdit) override;

    void VymazatLevou();
    void VymazatPravou();
    // Locks the sides while moves wait to be written.
    void SetPending(bool bPending);
    bool Pending() const { return m_bPending; }

    wxString m_strLevy, m_strPravy;
    int32_t m_nIdLevy = -1, m_nIdPravy = -1;

    CQVEdit* m_pLevy = nullptr;
    CQVEdit* m_pPravy = nullptr;
    Seznam* m_pSeznam1 = nullptr;
    Seznam* m_pSeznam2 = nullptr;

protected:
    CDlgPresun(wxWindow* pParent, const RodinaPresunu& rodina);

private:
    struct Strana {
        wxString* pText;
        int32_t* pId;
        CQVEdit* pEdit;
        Seznam* pSeznam;
    };
    Strana Leva() { return {&m_strLevy, &m_nIdLevy, m_pLevy, m_pSeznam1}; }
    Strana Prava() { return {&m_strPravy, &m_nIdPravy, m_pPravy, m_pSeznam2}; }

    wxSizer* NovaStrana(const wchar_t* szPopisek, int nIdEdit, CQVEdit*& pEdit, int nIdNacist,
                        int nIdNalistovat, int nIdSeznam, Seznam*& pSeznam, int nIdVybrat, int nIdInvertovat);
    void Nacist(bool bLeva);
    void Nalistovat(bool bLeva);
    void Vymazat(Strana strana);
    void Presun(bool bDoprava);
    // Writes the pending moves; true when they were written.
    bool Pouzit();
    // Drops everything: both sides empty, nothing pending.
    void Zahodit();
    void VybratVse(Seznam* pSeznam);
    void Invertovat(Seznam* pSeznam);
    // Each arrow is enabled exactly while its list has a selected row.
    void Sipky();

    const RodinaPresunu& m_rodina;
    bool m_bPending = false;
    wxButton* m_pNacist1 = nullptr;
    wxButton* m_pNacist2 = nullptr;
    wxButton* m_pNalistovat1 = nullptr;
    wxButton* m_pNalistovat2 = nullptr;
    CxShadeButton* m_pDoprava = nullptr;
    CxShadeButton* m_pDoleva = nullptr;
    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pPouzit = nullptr;
    CxShadeButton* m_pPovolit = nullptr;
    CxShadeButton* m_pStorno = nullptr;
};

// Dialog 156: assets between two groups.
class CDlgPresunSkupiny : public CDlgPresun {
public:
    explicit CDlgPresunSkupiny(wxWindow* pParent = nullptr) : CDlgPresun(pParent, kPresunSkupin) {}
};

// Dialog 152: assets between two rooms.
class CDlgPresunMistnosti : public CDlgPresun {
public:
    explicit CDlgPresunMistnosti(wxWindow* pParent = nullptr) : CDlgPresun(pParent, kPresunMistnosti) {}
};

// Dialog 147: the responsibility for assets between two employees.
class CDlgPresunOdpovednosti : public CDlgPresun {
public:
    explicit CDlgPresunOdpovednosti(wxWindow* pParent = nullptr) : CDlgPresun(pParent, kPresunOdpovednosti) {}
};
