#pragma once

#include <wx/string.h>

#include <cstdint>
#include <initializer_list>

#include "codelists/Ciselnik.h"
#include "core/Dialog.h"
#include "platform/controls/WaitCursor.h"

class CQVEdit;
class Database;
class EditEnterEvent;
class wxSizer;

// The code list's selection dialog on its live rows; true with the chosen key text.
bool NalistovatCiselnik(const InfoRodiny& info, wxString& strVybrany);

// The two-column grid of a dialog's fields, labels on the left, the fields taking the spare width.
wxSizer* MrizkaPoli();
// A text field with its label, as one row of a two-column grid; a limit of 0 sets none.
CQVEdit* PridejPole(wxWindow* pRodic, wxSizer* pMrizka, int id, const wxString& strPopisek,
                    unsigned long nLimit, int nSirka = 200, long nStyl = 0);

// What the dialogs of the code lists share: the code list's icon, help and picker, Enter in the fields,
// errors shown with the focus put back on the field, and the layout.
class CDlgCiselnik : public CDialog {
public:
    // Enter in a single-line field: runs the field's own action and returns 1, or returns 0 for a field
    // without one, which makes it the dialog's OK command (OnOK).
    virtual int OnEditEnter(CQVEdit* pEdit) = 0;
    // Enter that reaches the dialog as its OK command.
    virtual void OnOK() = 0;

protected:
    CDlgCiselnik(wxWindow* pParent, int nIdd, const wxString& strTitulek, const InfoRodiny& info);

    // The register every recordset is built on.
    static Database* Databaze();
    // Runs a database action with the wait cursor shown.
    template <class Akce>
    static auto Proved(Akce akce) {
        return SCekanim(akce);
    }

    // Shows the error and then puts the focus on the field (when one is given).
    void UkazChybu(uint32_t nKod, wxWindow* pPole = nullptr);
    // The outcome of a check of typed fields: true when it passed, else its error is shown with the
    // focus on `pPole`.
    bool Platne(const VysledekAkce& kontrola, wxWindow* pPole);
    // The outcome of an action: true when the dialog is to end, having stored the key in `nId` (or -1
    // after a database error, which is shown); false after any other error, with the focus on `pPole`.
    bool Vyhodnot(const VysledekAkce& vysledek, int32_t& nId, wxWindow* pPole);
    // The code list's selection dialog; true with the chosen key text.
    bool Nalistovat(wxString& strVybrany) const { return NalistovatCiselnik(m_info, strVybrany); }

    // The dialog's layout: the icon on the left, the content, and the buttons in a row under it.
    void Rozvrhni(wxSizer* pObsah, std::initializer_list<wxWindow*> tlacitka);

    const InfoRodiny& m_info;

private:
    void OnEditEnterEvent(EditEnterEvent& event);
};
