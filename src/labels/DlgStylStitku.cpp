/*
 * Edits one label style, with a picture and two font samples painted straight onto the dialog. The
 * dialog is itself the StylStitku that the styly:: functions read and change, so the members hold
 * the truth and the controls mirror them. A handler therefore reads the controls with
 * UpdateData(true), applies a rule, writes back with UpdateData(false) and calls Povol. Fonts have
 * no control: they live in the m_lf members, and VytvorVzorky turns them into what Kresli draws.
 * OK checks the values first and saves them only when they pass.
 */
#include "labels/DlgStylStitku.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/Resource.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"
#include "reports/VolbaPisma.h"

namespace {

// The captions are UTF-8 literals; a plain wxString built from char would read them in the current
// locale's encoding and could spoil the accents.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

}  // namespace

CDlgStylStitku::CDlgStylStitku(wxWindow* parent)
    : CDlgStitky(parent, IDD, U("Zadejte nové parametry stylu štítků"), HELP_STYLY_STITKU) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);

    // The picture and the samples are drawn by OnPaint at their fixed places; the frame keeps the room.
    auto* priklad = new wxStaticBoxSizer(wxVERTICAL, this, U("Příklad vzhledu štítku"));
    // A first estimate of the room, 465 + 105 - 25 = 545 wide and 244 + 35 - 38 = 241 high.
    // OnInitDialog replaces it through VyhradMisto once the size of the picture is known, which is
    // why the item is kept.
    m_pMistoObrazku = priklad->Add(kVzorekX + kVzorekSirka - kObrazekX,
                                   kVzorekStitkuY + kVzorekVyska - kObrazekY, 0, wxLEFT | wxRIGHT, 5);
    hlavni->Add(priklad, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    auto* stred = new wxBoxSizer(wxHORIZONTAL);

    const wxString strPasy = U("Vzhled záhlaví a zápatí");
    auto* pasy = new wxStaticBoxSizer(wxVERTICAL, this, strPasy);
    // GTK sizes a frame by its children alone, which would cut its caption.
    pasy->SetMinSize(wxSize(GetTextExtent(strPasy).x + 24, -1));
    // The controls are children of the static box, not of the dialog. Their command events still
    // reach the handlers bound on the dialog, because they propagate upwards.
    wxWindow* pb = pasy->GetStaticBox();
    m_pTiskZahlavi = new wxCheckBox(pb, styly::IDC_TISK_ZAHLAVI, U("Tisk záhlaví"));
    m_pTiskZapati = new wxCheckBox(pb, styly::IDC_TISK_ZAPATI, U("Tisk zápatí"));
    m_pStinovat = new wxCheckBox(pb, styly::IDC_STINOVAT, U("Stínovat"));
    m_pVnitrniRam = new wxCheckBox(pb, styly::IDC_VNITRNI_RAM, U("Vnitřní rám"));
    for (wxCheckBox* b : {m_pTiskZahlavi, m_pTiskZapati, m_pStinovat, m_pVnitrniRam})
        pasy->Add(b, 0, wxALL, 3);
    auto* pismoPasu = new wxBoxSizer(wxHORIZONTAL);
    pismoPasu->Add(new wxStaticText(pb, wxID_ANY, U("Písmo")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pPismoZahlavi = new wxButton(pb, styly::IDC_PISMO_ZAHLAVI, U("Změnit..."));
    pismoPasu->Add(m_pPismoZahlavi, 0);
    pasy->Add(pismoPasu, 0, wxALL, 3);
    stred->Add(pasy, 0, wxEXPAND | wxRIGHT, 10);

    auto* pravy = new wxBoxSizer(wxVERTICAL);
    auto* stitek = new wxStaticBoxSizer(wxVERTICAL, this, U("Vzhled štítku"));
    wxWindow* sb = stitek->GetStaticBox();
    m_pVnejsiRam = new wxCheckBox(sb, styly::IDC_VNEJSI_RAM, U("Vnější rám"));
    stitek->Add(m_pVnejsiRam, 0, wxALL, 3);
    auto* pismoStitku = new wxBoxSizer(wxHORIZONTAL);
    pismoStitku->Add(new wxStaticText(sb, wxID_ANY, U("Písmo")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pPismoStitku = new wxButton(sb, styly::IDC_PISMO_STITKU, U("Změnit..."));
    pismoStitku->Add(m_pPismoStitku, 0);
    stitek->Add(pismoStitku, 0, wxALL, 3);
    pravy->Add(stitek, 0, wxEXPAND | wxBOTTOM, 6);

    auto* ram = new wxStaticBoxSizer(wxVERTICAL, this, U("Souřadnice rámu"));
    wxWindow* rb = ram->GetStaticBox();
    auto* mrizka = new wxFlexGridSizer(3, 4, 6);
    // Adds one row to the three-column grid, a caption, a field and the unit, and returns the
    // field. The three Add calls have to stay together, since the grid places items purely by
    // their order.
    auto rozmer = [rb, mrizka](int id, const char* popisek) {
        mrizka->Add(new wxStaticText(rb, wxID_ANY, U(popisek)), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        auto* e = new CQVEdit(rb, id, wxEmptyString, wxDefaultPosition, wxSize(90, -1));
        e->SetMaxLength(styly::kMaxCislo);
        mrizka->Add(e, 0, wxALIGN_CENTER_VERTICAL);
        mrizka->Add(new wxStaticText(rb, wxID_ANY, "mm"), 0, wxALIGN_CENTER_VERTICAL);
        return e;
    };
    m_pA = rozmer(styly::IDC_A, "A =");
    m_pB = rozmer(styly::IDC_B, "B =");
    ram->Add(mrizka, 0, wxALL, 3);
    pravy->Add(ram, 0, wxEXPAND);
    stred->Add(pravy, 0, wxEXPAND | wxRIGHT, 10);

    auto* texty = new wxFlexGridSizer(2, 6, 6);
    texty->AddGrowableCol(1);
    // Fills one row of the two-column grid in the same way; the second column takes the spare
    // width.
    auto text = [this, texty](int id, const char* popisek) {
        texty->Add(new wxStaticText(this, wxID_ANY, U(popisek)), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
        auto* e = new CQVEdit(this, id, wxEmptyString, wxDefaultPosition, wxSize(220, -1));
        e->SetMaxLength(styly::kMaxText);
        texty->Add(e, 1, wxEXPAND);
        return e;
    };
    m_pNazev = text(styly::IDC_NAZEV, "Název");
    m_pZahlavi = text(styly::IDC_ZAHLAVI, "Text záhlaví");
    m_pZapati = text(styly::IDC_ZAPATI, "Text zápatí");
    auto* vpravo = new wxBoxSizer(wxVERTICAL);
    vpravo->Add(texty, 0, wxEXPAND);
    vpravo->AddStretchSpacer();
    auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
    tlacitka->Add(NovyShadeButton(this, IDOK, "OK", CxShadeButton::kIconPotvrdit), 0, wxRIGHT, 5);
    tlacitka->Add(NovyShadeButton(this, IDCANCEL, "Storno", CxShadeButton::kIconStorno), 0);
    vpravo->Add(tlacitka, 0, wxALIGN_RIGHT | wxTOP, 10);
    stred->Add(vpravo, 1, wxEXPAND);
    hlavni->Add(stred, 0, wxEXPAND | wxALL, 10);

    SetSizerAndFit(hlavni);
    Centre();

    Bind(wxEVT_PAINT, &CDlgStylStitku::OnPaint, this);
    // Binds a check box to a parameterless member. The click event carries nothing the handlers
    // need, as they read the state of the boxes through UpdateData.
    auto box = [this](int id, void (CDlgStylStitku::*handler)()) {
        Bind(
            wxEVT_CHECKBOX, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    box(styly::IDC_TISK_ZAHLAVI, &CDlgStylStitku::OnTiskZahlavi);
    box(styly::IDC_TISK_ZAPATI, &CDlgStylStitku::OnTiskZapati);
    box(styly::IDC_STINOVAT, &CDlgStylStitku::OnRam);
    box(styly::IDC_VNITRNI_RAM, &CDlgStylStitku::OnRam);
    box(styly::IDC_VNEJSI_RAM, &CDlgStylStitku::OnRam);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnPismoZahlavi(); }, styly::IDC_PISMO_ZAHLAVI);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnPismoStitku(); }, styly::IDC_PISMO_STITKU);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDOK);
    // Leaves without a check or a save; the members may already differ from the stored style by
    // then.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); }, IDCANCEL);
    Bind(QVEVT_EDIT_ENTER, &CDlgStylStitku::OnEditEnter, this);
}

int CDlgStylStitku::ShowModal() {
    return CDlgStitky::ShowModal();
}

// The picture comes first because its size decides how much room to reserve. If the picture or the
// style cannot be read, the base ends the dialog before it appears.
bool CDlgStylStitku::OnInitDialog() {
    // The example label.
    if (!NactiPriklad("Label2.dat")) return false;
    // The picture and the samples to its right.
    const wxRect obrazek(wxPoint(kObrazekX, kObrazekY), m_bmpPriklad.GetSize());
    const wxRect vzorky(kVzorekX, kVzorekZahlaviY, kVzorekSirka,
                        kVzorekStitkuY + kVzorekVyska - kVzorekZahlaviY);
    // The union covers both drawings. A picture of 430 by 240 would reach x 454 and y 277, the
    // samples reach 569 and 278, so the reserved area would start at (25, 38) and measure 545 by
    // 241.
    VyhradMisto(m_pMistoObrazku, obrazek.Union(vzorky));
    if (!NactiStyl()) return false;
    m_pA->SetResType(QVE_RESTYPE_DOUBLE);
    m_pB->SetResType(QVE_RESTYPE_DOUBLE);
    m_pNazev->SetFocus();
    return true;
}

// Loads the style into the members and then brings everything derived from them up to date: sample
// fonts, controls, enabling and the painted area. On failure the controls are left as they were.
bool CDlgStylStitku::NactiStyl() {
    // Key -1 means a new style and goes without the wait cursor.
    const VysledekAkce v = m_nKlic == -1
                               ? styly::NactiStyl(m_pDb, m_nKlic, *this)
                               : SCekanim([this] { return styly::NactiStyl(m_pDb, m_nKlic, *this); });
    ZobrazChybu(v);
    if (!v.Ok()) return false;
    VytvorVzorky();
    UpdateData(false);
    Povol();
    Refresh();
    return true;
}

// Has to follow each change of m_lfZahlavi or m_lfStitek, since Kresli looks at the derived fonts
// and would go on showing the old ones.
void CDlgStylStitku::VytvorVzorky() {
    m_fntZahlavi = PismoObrazovky(m_lfZahlavi);
    m_fntStitek = PismoObrazovky(m_lfStitek);
}

// Moves the values between controls and members, in the direction of the flag. The fonts are not
// part of it. Writing raises no change events, as neither ChangeValue nor wxCheckBox::SetValue
// sends one, so the handlers cannot call themselves in a circle.
void CDlgStylStitku::UpdateData(bool bSaveAndValidate) {
    const struct {
        wxCheckBox* box;
        bool* hodnota;
    } boxy[] = {{m_pTiskZahlavi, &m_bTiskZahlavi},
                {m_pTiskZapati, &m_bTiskZapati},
                {m_pStinovat, &m_bStinovat},
                {m_pVnitrniRam, &m_bVnitrniRam},
                {m_pVnejsiRam, &m_bVnejsiRam}};
    VymenTexty(bSaveAndValidate, {{m_pNazev, &m_strNazev},
                                  {m_pZahlavi, &m_strZahlavi},
                                  {m_pZapati, &m_strZapati},
                                  {m_pA, &m_strA},
                                  {m_pB, &m_strB}});
    for (const auto& b : boxy) {
        if (bSaveAndValidate)
            *b.hodnota = b.box->GetValue();
        else
            b.box->SetValue(*b.hodnota);
    }
}

// Decides from the members, not from the controls, so after a click UpdateData(true) has to run
// before it. Shading and the inner frame share one condition with the header font button, and both
// dimensions share another.
void CDlgStylStitku::Povol() {
    const styly::Povoleni p = styly::Povolene(*this);
    m_pPismoZahlavi->Enable(p.bPismoZahlavi);
    m_pStinovat->Enable(p.bPismoZahlavi);
    m_pVnitrniRam->Enable(p.bPismoZahlavi);
    m_pZahlavi->Enable(p.bZahlavi);
    m_pZapati->Enable(p.bZapati);
    m_pA->Enable(p.bRozmery);
    m_pB->Enable(p.bRozmery);
}

// Reads what the user has entered before the rule runs, otherwise the write-back would overwrite
// unsaved typing with old values. The rule receives the whole style, fonts included, so the
// samples are rebuilt and repainted too.
void CDlgStylStitku::PoZmenePasu(bool bZahlavi) {
    UpdateData(true);
    styly::PoZmenePasu(*this, bZahlavi);
    VytvorVzorky();
    UpdateData(false);
    Povol();
    Refresh();
}

void CDlgStylStitku::OnTiskZahlavi() {
    PoZmenePasu(true);
}

void CDlgStylStitku::OnTiskZapati() {
    PoZmenePasu(false);
}

// Shared by shading and both frames. Unlike PoZmenePasu it leaves the samples alone and so needs
// no repaint.
void CDlgStylStitku::OnRam() {
    UpdateData(true);
    styly::PoZmeneRamu(*this);
    UpdateData(false);
    Povol();
}

void CDlgStylStitku::OnPismoZahlavi() {
    // A cancelled font choice leaves the style and its sample untouched.
    if (!VyberPismo(this, m_lfZahlavi)) return;
    // The name is adjusted before the sample is made, so that the sample shows the font under the
    // name that will be saved.
    m_lfZahlavi.lfFaceName = styly::JmenoPisma(m_lfZahlavi.lfFaceName);
    VytvorVzorky();
    Refresh();
}

void CDlgStylStitku::OnPismoStitku() {
    if (!VyberPismo(this, m_lfStitek)) return;
    m_lfStitek.lfFaceName = styly::JmenoPisma(m_lfStitek.lfFaceName);
    VytvorVzorky();
    Refresh();
}

bool CDlgStylStitku::Zkontroluj() {
    UpdateData(true);
    const VysledekAkce v = styly::Zkontroluj(m_pDb, m_nKlic, *this);
    // The trimmed texts go back to the fields.
    if (!v.bKonec) UpdateData(false);
    return Proved(v);
}

// On success takes over the key from the result, which is how the caller learns the key of a new
// style. After a failure m_nKlic stays as it was.
bool CDlgStylStitku::Uloz() {
    const VysledekAkce v = SCekanim([this] { return styly::Uloz(m_pDb, m_nKlic, *this); });
    ZobrazChybu(v);
    if (!v.Ok()) return false;
    m_nKlic = v.nId;
    return true;
}

void CDlgStylStitku::OnOK() {
    // A rejected value keeps the dialog open for correction, unless Proved has already ended it.
    if (!Zkontroluj()) return;
    // A failed save has shown its error by now and closes the dialog as Storno, so the caller does
    // not reload its list.
    EndDialog(Uloz() ? IDOK : IDCANCEL);
}

// Enter in the name field acts as OK. In A or B it rewrites the number by PrepisCislo and the
// dialog stays open; in the header and footer texts it changes nothing.
void CDlgStylStitku::OnEditEnter(EditEnterEvent& event) {
    CQVEdit* edit = event.GetEdit();
    if (edit == m_pNazev) {
        OnOK();
        event.SetResult(1);
        return;
    }
    if (edit == m_pA || edit == m_pB) {
        const wxString strText = edit->GetValue();
        const wxString strNovy = styly::PrepisCislo(strText);
        // The field is touched only if the text differs.
        if (strNovy != strText) edit->ChangeValue(strNovy);
    }
    event.SetResult(0);
}

void CDlgStylStitku::Kresli(wxDC& dc) {
    if (m_bmpPriklad.IsOk()) dc.DrawBitmap(m_bmpPriklad, kObrazekX, kObrazekY);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    const struct {
        int y;
        const wxFont* pismo;
    } vzorky[] = {{kVzorekZahlaviY, &m_fntZahlavi}, {kVzorekStitkuY, &m_fntStitek}};
    for (const auto& v : vzorky) {
        const wxRect r(kVzorekX, v.y, kVzorekSirka, kVzorekVyska);
        dc.DrawRectangle(r);
        // Without a usable font the sample remains an empty white box.
        if (!v.pismo->IsOk()) continue;
        // Keeps a large font inside its box. The clipper lives for one pass of the loop, so the
        // next box is drawn without this restriction.
        wxDCClipper orez(dc, r);
        dc.SetFont(*v.pismo);
        const wxString strVzorek = "aAbBcC";
        const wxSize velikost = dc.GetTextExtent(strVzorek);
        // Centres the text: 60 by 16 pixels in the upper box starts at 465 + (105 - 60) / 2 = 487
        // and 60 + (35 - 16) / 2 = 69. A text wider than the box gets a negative offset and is cut
        // on both sides.
        dc.DrawText(strVzorek, r.x + (r.width - velikost.x) / 2, r.y + (r.height - velikost.y) / 2);
    }
}

void CDlgStylStitku::OnPaint(wxPaintEvent&) {
    // A paint handler has to create a wxPaintDC, even if it draws nothing, or the area stays
    // marked for repainting on some platforms.
    wxPaintDC dc(this);
    Kresli(dc);
}
