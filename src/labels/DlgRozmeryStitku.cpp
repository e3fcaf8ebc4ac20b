/*
 * Edits one label type: its name, six dimensions and the counts M and N, beside an example
 * picture. The dialog is itself a TypStitku, so the values travel between the controls and its own
 * base part through UpdateData, and the typy functions load, check and save that part directly.
 * Initialisation loads the picture first and the type second; confirming checks first and saves
 * second. The key m_nKlic decides between a new type and a stored one, and takes over the key
 * returned by the save.
 */
#include "labels/DlgRozmeryStitku.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/Resource.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

}  // namespace

CDlgRozmeryStitku::CDlgRozmeryStitku(wxWindow* parent)
    : CDlgStitky(parent, IDD, U("Zadejte nové rozměry štítků"), HELP_TYPY_STITKU) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);

    // The picture is drawn by OnPaint at its fixed place; the frame keeps the room for it.
    auto* priklad = new wxStaticBoxSizer(wxVERTICAL, this, U("Příklad stránky se štítky"));
    // A spacer, not a control. The item is kept because the size of the picture is known only
    // after loading, when OnInitDialog has the room adjusted.
    m_pMistoObrazku = priklad->Add(400, 230, 0, wxLEFT | wxRIGHT, 5);
    hlavni->Add(priklad, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    hlavni->Add(
        new wxStaticText(this, wxID_ANY,
                         U("Zadejte rozměry štítků podle uvedeného příkladu, jejich počet na stránce a  "
                           "název,")),
        0, wxLEFT | wxRIGHT | wxTOP, 10);
    hlavni->Add(new wxStaticText(this, wxID_ANY, U("pod kterým bude tento typ štítků uložen.")), 0,
                wxLEFT | wxRIGHT, 10);

    // Adds one row of three cells, label, field and unit, so each call fills exactly one row of
    // the three-column grids below. The returned field is kept by the caller.
    auto pole = [this](wxWindow* rodic, wxFlexGridSizer* mrizka, int id, const char* popisek,
                       const char* jednotka) {
        mrizka->Add(new wxStaticText(rodic, wxID_ANY, U(popisek)), 0,
                    wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        auto* e = new CQVEdit(rodic, id, wxEmptyString, wxDefaultPosition, wxSize(90, -1));
        e->SetMaxLength(typy::kMaxCislo);
        mrizka->Add(e, 0, wxALIGN_CENTER_VERTICAL);
        mrizka->Add(new wxStaticText(rodic, wxID_ANY, U(jednotka)), 0, wxALIGN_CENTER_VERTICAL);
        return e;
    };
    auto* skupiny = new wxBoxSizer(wxHORIZONTAL);
    auto* horizontalni = new wxStaticBoxSizer(wxVERTICAL, this, U("Horizontální rozměry"));
    auto* h = new wxFlexGridSizer(3, 4, 6);
    wxWindow* hb = horizontalni->GetStaticBox();
    m_pA = pole(hb, h, typy::IDC_A, "A =", "mm");
    m_pB = pole(hb, h, typy::IDC_B, "B =", "mm");
    m_pC = pole(hb, h, typy::IDC_C, "C =", "mm");
    m_pN = pole(hb, h, typy::IDC_N, "N =", "ks.");
    horizontalni->Add(h, 0, wxALL, 6);
    auto* vertikalni = new wxStaticBoxSizer(wxVERTICAL, this, U("Vertikální rozměry"));
    auto* v = new wxFlexGridSizer(3, 4, 6);
    wxWindow* vb = vertikalni->GetStaticBox();
    m_pD = pole(vb, v, typy::IDC_D, "D =", "mm");
    m_pE = pole(vb, v, typy::IDC_E, "E =", "mm");
    m_pF = pole(vb, v, typy::IDC_F, "F =", "mm");
    m_pM = pole(vb, v, typy::IDC_M, "M =", "ks.");
    vertikalni->Add(v, 0, wxALL, 6);
    skupiny->Add(horizontalni, 1, wxEXPAND | wxRIGHT, 10);
    skupiny->Add(vertikalni, 1, wxEXPAND);
    hlavni->Add(skupiny, 0, wxEXPAND | wxALL, 10);

    auto* dole = new wxBoxSizer(wxHORIZONTAL);
    dole->Add(new wxStaticText(this, wxID_ANY, U("Název")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pNazev = new CQVEdit(this, typy::IDC_NAZEV);
    m_pNazev->SetMaxLength(typy::kMaxNazev);
    dole->Add(m_pNazev, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    dole->Add(NovyShadeButton(this, IDOK, "OK", CxShadeButton::kIconPotvrdit), 0, wxRIGHT, 5);
    dole->Add(NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno), 0);
    hlavni->Add(dole, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    SetSizerAndFit(hlavni);
    Centre();

    Bind(wxEVT_PAINT, &CDlgRozmeryStitku::OnPaint, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDOK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); }, IDCANCEL);
    Bind(QVEVT_EDIT_ENTER, &CDlgRozmeryStitku::OnEditEnter, this);
}

int CDlgRozmeryStitku::ShowModal() {
    return CDlgStitky::ShowModal();
}

// Any step that fails returns false at once. The picture comes before VyhradMisto because its size
// is needed: a picture of 300 x 200 would need the rectangle from (25, 30) with that size, the
// same place where Kresli draws it. The type is loaded before the result types are set and the
// name gets the focus.
bool CDlgRozmeryStitku::OnInitDialog() {
    // The example sheet.
    if (!NactiPriklad("Label.dat")) return false;
    // The frame grows to the picture drawn inside it.
    VyhradMisto(m_pMistoObrazku, wxRect(wxPoint(kObrazekX, kObrazekY), m_bmpPriklad.GetSize()));
    if (!NactiTyp()) return false;
    for (CQVEdit* e : {m_pA, m_pB, m_pC, m_pD, m_pE, m_pF}) e->SetResType(QVE_RESTYPE_DOUBLE);
    for (CQVEdit* e : {m_pM, m_pN}) e->SetResType(QVE_RESTYPE_LONG);
    m_pNazev->SetFocus();
    return true;
}

// Fills the members first and the controls after them. With key -1 the database is not touched and
// the values come from typy::NovyTyp; after a failed load the controls keep their old content.
bool CDlgRozmeryStitku::NactiTyp() {
    if (m_nKlic == -1) {
        // The cast assigns just the TypStitku part of this object; the window and the key stay as
        // they are.
        static_cast<TypStitku&>(*this) = typy::NovyTyp();
        UpdateData(false);
        return true;
    }
    const VysledekAkce v = SCekanim([this] { return typy::NactiTyp(m_pDb, m_nKlic, *this); });
    ZobrazChybu(v);
    if (!v.Ok()) return false;
    UpdateData(false);
    return true;
}

// True takes the texts from the controls into the members, false puts the members into the
// controls. A new field needs a pair in this list, or it would be neither shown nor saved.
void CDlgRozmeryStitku::UpdateData(bool bSaveAndValidate) {
    VymenTexty(bSaveAndValidate, {{m_pNazev, &m_strNazev},
                                  {m_pA, &m_strA},
                                  {m_pB, &m_strB},
                                  {m_pC, &m_strC},
                                  {m_pD, &m_strD},
                                  {m_pE, &m_strE},
                                  {m_pF, &m_strF},
                                  {m_pM, &m_strM},
                                  {m_pN, &m_strN}});
}

// The texts must be taken over first, because the check reads the members and not the controls.
// The result tells OnOK whether it may go on to save.
bool CDlgRozmeryStitku::Zkontroluj() {
    UpdateData(true);
    return Proved(typy::Zkontroluj(m_pDb, m_nKlic, *this));
}

bool CDlgRozmeryStitku::Uloz() {
    const VysledekAkce v = SCekanim([this] { return typy::Uloz(m_pDb, m_nKlic, *this); });
    ZobrazChybu(v);
    if (!v.Ok()) return false;
    // For a new type this replaces -1 by the key of the written row, so the caller can find it and
    // a further save would be for that row.
    m_nKlic = v.nId;
    return true;
}

// A refused check leaves the dialog open for correction. A failed save has already shown its error
// in Uloz, so the dialog only ends, with IDCANCEL.
void CDlgRozmeryStitku::OnOK() {
    if (!Zkontroluj()) return;
    EndDialog(Uloz() ? IDOK : IDCANCEL);
}

// Enter in the name confirms the whole dialog and reports 1. In a number field it only has the
// text rewritten by typy::PrepisCislo, which gets the control's id to know which field it is, and
// reports 0.
void CDlgRozmeryStitku::OnEditEnter(EditEnterEvent& event) {
    CQVEdit* edit = event.GetEdit();
    if (edit == m_pNazev) {
        OnOK();
        event.SetResult(1);
        return;
    }
    const wxString strText = edit->GetValue();
    const wxString strNovy = typy::PrepisCislo(edit->GetId(), strText);
    // An unchanged text is not written back, which spares the field a needless reset of its
    // content and caret.
    if (strNovy != strText) edit->ChangeValue(strNovy);
    event.SetResult(0);
}

// Takes any device context, so the drawing does not depend on a paint event. Without a loaded
// picture nothing is drawn.
void CDlgRozmeryStitku::Kresli(wxDC& dc) {
    if (m_bmpPriklad.IsOk()) dc.DrawBitmap(m_bmpPriklad, kObrazekX, kObrazekY);
}

void CDlgRozmeryStitku::OnPaint(wxPaintEvent&) {
    // A paint handler must create a wxPaintDC even if nothing is drawn; on Windows the area would
    // otherwise stay invalid and paint events would keep coming.
    wxPaintDC dc(this);
    Kresli(dc);
}
