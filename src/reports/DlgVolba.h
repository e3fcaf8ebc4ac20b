#pragma once

#include <wx/string.h>

#include <cstdint>
#include <initializer_list>

#include "core/Dialog.h"
#include "core/VysledekAkce.h"
#include "platform/controls/QVEdit.h"
#include "reports/VolbaParametru.h"

class CxShadeButton;
class EditEnterEvent;
class wxButton;
class wxSizer;

// What the report parameter dialogs share: the icon, a frame with the prompts and fields, OK and
// "  Storno", F1 on the reports' help, Enter in a field and an error shown with the focus on its field.
// The dialogs run modally with no parent; after IDOK the caller reads the results.
class CDlgVolba : public CDialog {
public:
    // Checks the fields and ends with IDOK when they are valid.
    virtual void OnOK() = 0;
    // Enter in a field: 1 when the dialog acted on it, 0 for Enter to take its usual way.
    virtual int OnEditEnter(CQVEdit* pEdit) = 0;

    CxShadeButton* m_pOK = nullptr;
    CxShadeButton* m_pStorno = nullptr;

protected:
    CDlgVolba(wxWindow* pParent, int nIdd, const wxString& strTitulek, unsigned nIkona);

    // A field of the frame, limited to nLimit characters.
    CQVEdit* NovePole(int nId, unsigned long nLimit, QVE_RESTYPE typ = QVE_RESTYPE_TEXT);
    // A prompt of the frame.
    wxWindow* NovyPopisek(const wxString& strText);
    // The frame the fields and prompts are made in.
    wxWindow* Ramec() const { return m_pRamec; }
    // Lays the dialog out: the icon, the frame holding `obsah`, the buttons; the focus on the first field.
    void Rozvrhni(wxSizer* pObsah, CQVEdit* pPrvni, const wxSize& velikost);

    // True when the action passed; otherwise its error is shown and the focus put on its field.
    bool Platne(const VysledekAkce& vysledek);
    // Enter in one of the fields, in their order: the focus goes on to the next, the last runs OnOK;
    // 0 for an edit that is not among them.
    int EnterVPoradi(CQVEdit* pEdit, std::initializer_list<CQVEdit*> pole);

private:
    void OnEditEnterEvent(EditEnterEvent& event);

    unsigned m_nIkona;
    wxWindow* m_pRamec = nullptr;
    class wxStaticBoxSizer* m_pRamecSizer = nullptr;
};

// Dialogs 188, 189 and 190: one name or code looked up among live rows, with "Nalistovat..." to pick it
// from the code list; the pick is looked up again at once.
class CDlgVolbaZaznamu : public CDlgVolba {
public:
    void OnOK() override;
    int OnEditEnter(CQVEdit* pEdit) override;
    void OnNalistovat(wxCommandEvent& event);

    int32_t m_nId = -1;

    CQVEdit* m_pNazev = nullptr;
    wxButton* m_pNalistovat = nullptr;

protected:
    CDlgVolbaZaznamu(wxWindow* pParent, int nIdd, const wxString& strTitulek, unsigned nIkona, DruhVolby druh,
                     const wxString& strVyzva, const wxSize& velikost);

    // The member the field is read into: m_strNazev, or m_strKod of the employee dialog.
    virtual wxString& Text() = 0;
    // Takes the employee's names; the others have none.
    virtual void Prevezmi(const NalezenyZaznam&) {}

private:
    DruhVolby m_druh;
};

// Dialogs 191 and 192: a date range.
class CDlgVolbaObdobi : public CDlgVolba {
public:
    void OnOK() override;
    int OnEditEnter(CQVEdit* pEdit) override;

    wxString m_strOd;
    wxString m_strDo;
    int32_t m_nOd = -1;
    int32_t m_nDo = -1;

    CQVEdit* m_pOd = nullptr;
    CQVEdit* m_pDo = nullptr;

protected:
    CDlgVolbaObdobi(wxWindow* pParent, int nIdd, const wxString& strTitulek, const wxString& strVyzva,
                    unsigned long nLimit);
};
