/*
 * Builds the shared part of the two print content dialogs and drives their showing. Construction
 * has two halves: the constructor makes the upper rows, then the derived constructor adds what it
 * has and calls DokonciRozvrzeni, which adds the bottom row, sets the sizer and binds the buttons.
 * The first showing runs the derived OnInitDialog. Column values pass between the boxes and the
 * derived members through Sloupec(i), with i the index in the derived dialog's table.
 */
#include "reports/DlgObsahTisku.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "reports/VolbaObsahuTisku.h"
#include "reports/VolbaPisma.h"

namespace {

// The Czech texts are UTF-8 literals; wxString's implicit conversion from char* would read them in
// the current locale's encoding instead.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

}  // namespace

// `poradi` must name each index of `zaskrtnuti` exactly once: m_pSloupce starts as null pointers,
// and an index left out would leave one for VymenTitulekASloupce to dereference. Each nSloupec
// must be 0 or 1, as it indexes the two sizers.
CDlgObsahTisku::CDlgObsahTisku(wxWindow* parent, int nIdd, int nHelpContext,
                               std::span<const ZaskrtnutiObsahu> zaskrtnuti, std::span<const int> poradi)
    : CDialog(parent, nIdd, U("Určete obsah tiskové sestavy"), nHelpContext), m_pSloupce(zaskrtnuti.size()) {
    m_pHlavni = new wxBoxSizer(wxVERTICAL);

    auto* zahlavi = new wxBoxSizer(wxHORIZONTAL);
    zahlavi->Add(Ikona(this, 196), 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    auto* vyzva = new wxStaticBoxSizer(wxHORIZONTAL, this);
    vyzva->Add(
        new wxStaticText(vyzva->GetStaticBox(), wxID_ANY, U("Určete obsah a rozvržení tiskové sestavy")), 1,
        wxALL, 4);
    zahlavi->Add(vyzva, 1, wxEXPAND | wxALL, 4);
    m_pHlavni->Add(zahlavi, 0, wxEXPAND);

    auto* radek = new wxStaticBoxSizer(wxHORIZONTAL, this, U("Tisknout v každém řádku"));
    wxWindow* box = radek->GetStaticBox();
    wxBoxSizer* sloupce[2] = {new wxBoxSizer(wxVERTICAL), new wxBoxSizer(wxVERTICAL)};
    for (int i : poradi) {
        const ZaskrtnutiObsahu& z = zaskrtnuti[static_cast<size_t>(i)];
        // Stored under the table index, not the order of making. With the order {0, 1, 3, 2, 4, 5}
        // the third box made is table entry 3 and goes to m_pSloupce[3], so it still pairs with
        // Sloupec(3).
        m_pSloupce[static_cast<size_t>(i)] = new wxCheckBox(box, z.nId, U(z.popisek));
        sloupce[z.nSloupec]->Add(m_pSloupce[static_cast<size_t>(i)], 0, wxALL, 3);
    }
    radek->Add(sloupce[0], 1, wxALL, 3);
    radek->Add(sloupce[1], 1, wxALL, 3);
    m_pHlavni->Add(radek, 0, wxEXPAND | wxALL, 4);

    auto* titulek = new wxBoxSizer(wxHORIZONTAL);
    titulek->Add(new wxStaticText(this, wxID_ANY, "Titulek sestavy"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                 6);
    m_pTitulek = new CQVEdit(this, IDC_TITULEK);
    m_pTitulek->SetMaxLength(kMaxTitulek);
    titulek->Add(m_pTitulek, 1);
    m_pHlavni->Add(titulek, 0, wxEXPAND | wxALL, 6);
}

// To be called once, at the end of the derived constructor: the sizer is attached to the dialog
// only here, and controls added later would not be counted in the fitted size.
void CDlgObsahTisku::DokonciRozvrzeni(wxSizer* pVlevo) {
    auto* spodek = new wxBoxSizer(wxHORIZONTAL);
    if (pVlevo) spodek->Add(pVlevo, 0, wxALL, 4);
    auto* pisma = new wxBoxSizer(wxVERTICAL);
    pisma->Add(new wxButton(this, IDC_PISMO_ZAHLAVI, U("Písmo záhlaví")), 0, wxEXPAND | wxALL, 2);
    pisma->Add(new wxButton(this, IDC_PISMO_RADKU, U("Písmo běžných řádků")), 0, wxEXPAND | wxALL, 2);
    spodek->Add(pisma, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    spodek->AddStretchSpacer();
    auto* tlacitka = new wxBoxSizer(wxVERTICAL);
    auto* ok = NovyShadeButton(this, IDOK, "Tisk", CxShadeButton::kIconPotvrdit);
    ok->SetDefault();
    tlacitka->Add(ok, 0, wxEXPAND | wxALL, 2);
    tlacitka->Add(NovyShadeButton(this, IDCANCEL, "  Storno", CxShadeButton::kIconStorno), 0,
                  wxEXPAND | wxALL, 2);
    spodek->Add(tlacitka, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    m_pHlavni->Add(spodek, 0, wxEXPAND);

    SetSizerAndFit(m_pHlavni);
    Centre();

    // OnOK is pure virtual here, so the call lands in the derived dialog's override.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { OnOK(event); }, IDOK);
    Bind(wxEVT_BUTTON, &CDlgObsahTisku::OnCancel, this, IDCANCEL);
    Bind(wxEVT_BUTTON, &CDlgObsahTisku::OnPismoZahlavi, this, IDC_PISMO_ZAHLAVI);
    Bind(wxEVT_BUTTON, &CDlgObsahTisku::OnPismoRadku, this, IDC_PISMO_RADKU);
}

int CDlgObsahTisku::ShowModal() {
    if (!m_bInicializovan) {
        // Set before the set-up runs, so a Show made during the modal showing finds it done and
        // does not fill the controls again.
        m_bInicializovan = true;
        if (!OnInitDialog()) return IDCANCEL;
    }
    return CDialog::ShowModal();
}

bool CDlgObsahTisku::Show(bool bShow) {
    if (bShow && !m_bInicializovan) {
        m_bInicializovan = true;
        if (!OnInitDialog()) return false;
    }
    return CDialog::Show(bShow);
}

void CDlgObsahTisku::VymenTitulekASloupce(bool bSaveAndValidate) {
    if (bSaveAndValidate) {
        m_strTitulek = m_pTitulek->GetValue();
        for (size_t i = 0; i < m_pSloupce.size(); ++i)
            *Sloupec(static_cast<int>(i)) = m_pSloupce[i]->GetValue();
    } else {
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        m_pTitulek->ChangeValue(m_strTitulek);
        for (size_t i = 0; i < m_pSloupce.size(); ++i) m_pSloupce[i]->SetValue(*Sloupec(static_cast<int>(i)));
    }
}

// Reads the members, not the controls, so the caller must first run the exchange with true.
// `abSloupce` may not be longer than the derived table, since its size sets how far Sloupec is
// asked.
bool CDlgObsahTisku::PotvrdTitulekASloupce(std::span<bool> abSloupce) {
    for (size_t i = 0; i < abSloupce.size(); ++i) abSloupce[i] = *Sloupec(static_cast<int>(i));
    return PotvrdObsahTisku(m_strTitulek, abSloupce, m_pTitulek);
}

// Closes without reading the controls, so nothing typed or ticked gets beyond them.
void CDlgObsahTisku::OnCancel(wxCommandEvent&) {
    EndDialog(IDCANCEL);
}

// Works on the dialog's own font; the print settings get it only from the derived OnOK, so Storno
// drops the choice.
void CDlgObsahTisku::OnPismoZahlavi(wxCommandEvent&) {
    VyberPismo(this, m_lfZahlavi);
}

void CDlgObsahTisku::OnPismoRadku(wxCommandEvent&) {
    VyberPismo(this, m_lfRadky);
}
