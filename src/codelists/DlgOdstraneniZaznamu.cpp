/*
 * Runs the removal dialogs: one key field, a picker, a question and the hiding of the row. The key
 * text lives in the derived class and is reached through KlicText. Whether typed, picked or
 * entered with Enter, the key goes through OnButtonOK, which checks it and calls the derived
 * Remove. That calls back into Odstran with the code list's own search and hide steps.
 */
#include "codelists/DlgOdstraneniZaznamu.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "codelists/PoleCiselniku.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"

CDlgOdstraneniZaznamu::CDlgOdstraneniZaznamu(wxWindow* pParent, int nIdd, const wxString& strTitulek,
                                             const InfoRodiny& info, int nIdKlic, const wxString& strPopisek,
                                             const wxString& strOtazka)
    : CDlgCiselnik(pParent, nIdd, strTitulek, info), m_strOtazka(strOtazka) {
    auto* popisek = new wxStaticText(this, wxID_ANY, strPopisek);
    m_pKlic = new CQVEdit(this, nIdKlic, wxString(), wxDefaultPosition, wxSize(200, -1));
    m_pKlic->SetMaxLength(32);
    m_pNalistovat = new wxButton(this, IDC_NALISTOVAT, "Nalistovat...");
    m_pOK = NovyShadeButton(this, IDC_ODSTRANIT, "OK", CxShadeButton::kIconPotvrdit);
    m_pStorno = NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno);
    m_pOK->SetDefault();
    m_pOK->Bind(wxEVT_BUTTON, &CDlgOdstraneniZaznamu::OnButtonOK, this);
    m_pNalistovat->Bind(wxEVT_BUTTON, &CDlgOdstraneniZaznamu::OnNalistovat, this);

    auto* radek = new wxBoxSizer(wxHORIZONTAL);
    radek->Add(m_pKlic, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    radek->Add(m_pNalistovat, 0, wxALIGN_CENTER_VERTICAL);
    auto* obsah = new wxBoxSizer(wxVERTICAL);
    obsah->Add(popisek, 0, wxBOTTOM, 3);
    obsah->Add(radek, 0, wxEXPAND);
    Rozvrhni(obsah, {m_pOK, m_pStorno});
}

void CDlgOdstraneniZaznamu::OnButtonOK(wxCommandEvent&) {
    // The field keeps the text as typed; the removal takes it trimmed.
    wxString& strKlic = KlicText();
    strKlic = m_pKlic->GetValue();
    if (!Platne(ValidujKlic(strKlic, m_info.chyby.nOdstranitPrazdny), m_pKlic)) return;
    // Remove returns true after a database error too, and m_nId is then -1, which selects
    // IDCANCEL.
    if (Remove()) EndDialog(m_nId != -1 ? IDOK : IDCANCEL);
}

void CDlgOdstraneniZaznamu::OnNalistovat(wxCommandEvent&) {
    wxString strVybrany;
    if (!Nalistovat(strVybrany)) return;
    KlicText() = strVybrany;
    // OnButtonOK reads the key from the field again, so the choice must be in the control before
    // the call.
    m_pKlic->ChangeValue(strVybrany);
    wxCommandEvent event;
    OnButtonOK(event);
}

void CDlgOdstraneniZaznamu::OnOK() {
    wxCommandEvent event;
    OnButtonOK(event);
}

int CDlgOdstraneniZaznamu::OnEditEnter(CQVEdit* pEdit) {
    if (pEdit != m_pKlic) return 0;
    wxCommandEvent event;
    OnButtonOK(event);
    return 1;
}

bool CDlgOdstraneniZaznamu::ConfirmOdstraneni() {
    return QVMessageBox(nullptr, m_strOtazka, QVMB_QUESTION, QVMB_YESNO) == QVMB_IDYES;
}

bool CDlgOdstraneniZaznamu::Odstran(const std::function<VysledekAkce(const wxString& strKlic)>& najdi,
                                    const std::function<VysledekAkce(int32_t nKlic)>& skryj) {
    // Clears the key of an earlier attempt, as the dialog may have stayed open after an error or a
    // no.
    m_nId = -1;
    int32_t nKlic = -1;
    // The found key goes into a local, not into m_nId, which must stay -1 until the row is hidden.
    // If key 7 is found and hiding it then meets a database error, the dialog ends with IDCANCEL.
    if (!Vyhodnot(Proved([&] { return najdi(KlicText()); }), nKlic, m_pKlic)) return false;
    if (nKlic == -1) return true;  // a database error, shown
    if (!ConfirmOdstraneni()) {
        m_pKlic->SetFocus();
        return false;
    }
    return Vyhodnot(Proved([&] { return skryj(nKlic); }), m_nId, m_pKlic);
}
