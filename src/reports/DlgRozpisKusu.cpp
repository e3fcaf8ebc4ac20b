/*
 * Shows the pieces behind one summary row, under read-only fields describing the row. The caller's
 * inputs must be set before OnInitDialog runs: it formats price and date, fills the fields, adds
 * the list's columns and then has NaplnSeznam run the query in m_strDotaz. After that the only
 * interaction besides closing is sorting by a click on a column heading.
 */
#include "reports/DlgRozpisKusu.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/Chyba.h"
#include "core/Datum.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "data/Cena.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/ShadeButton.h"
#include "platform/controls/WaitCursor.h"

namespace {

// The headings are wide strings and go to the list as they are, while the char texts of the
// constructor need FromUTF8.
struct Sloupec {
    const wxChar* szNadpis;
    wxListColumnFormat zarovnani;
    int nSirka;
};

// An entry's position is the column's index in the list and the number OnColumnClick passes to
// Serad, so a change of order here also changes what a click sorts by.
const Sloupec kSloupce[] = {
    {L"Inv. č.", wxLIST_FORMAT_LEFT, 100},
    {L"Umístění", wxLIST_FORMAT_LEFT, 100},
    {L"Odpovídá", wxLIST_FORMAT_LEFT, 180},
    {L"Vyřazeno dne", wxLIST_FORMAT_RIGHT, 100},
};

}  // namespace

CDlgRozpisKusu::CDlgRozpisKusu(wxWindow* pParent)
    : CDialogSPripravou(pParent, IDD, wxString::FromUTF8("Podrobnosti o majetku"), HELP_HLAVNI) {
    auto* hlavni = new wxBoxSizer(wxVERTICAL);

    auto* ramec = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Všeobecné údaje"));
    wxWindow* box = ramec->GetStaticBox();
    auto pole = [box](int id, int nSirka) {
        return new CQVEdit(box, id, wxEmptyString, wxDefaultPosition, wxSize(nSirka, -1), wxTE_READONLY);
    };
    auto popisek = [box](const char* szText) {
        return new wxStaticText(box, wxID_ANY, wxString::FromUTF8(szText));
    };
    auto* radekNazvu = new wxBoxSizer(wxHORIZONTAL);
    radekNazvu->Add(popisek("&Název zboží"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_pNazev = pole(IDC_NAZEV, 400);
    radekNazvu->Add(m_pNazev, 1, wxALIGN_CENTER_VERTICAL);
    ramec->Add(radekNazvu, 0, wxEXPAND | wxALL, 5);
    auto* radekUdaju = new wxBoxSizer(wxHORIZONTAL);
    radekUdaju->Add(popisek("&Cena za kus"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_pCena = pole(IDC_CENA, 100);
    radekUdaju->Add(m_pCena, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    radekUdaju->Add(popisek("&Skupina"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_pSkupina = pole(IDC_SKUPINA, 140);
    radekUdaju->Add(m_pSkupina, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    radekUdaju->Add(popisek("&Pořízeno dne"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_pDatum = pole(IDC_DATUM, 90);
    radekUdaju->Add(m_pDatum, 0, wxALIGN_CENTER_VERTICAL);
    ramec->Add(radekUdaju, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    hlavni->Add(ramec, 0, wxEXPAND | wxALL, 10);

    hlavni->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("&Rozpis jednotlivých kusů")), 0,
                wxLEFT | wxRIGHT, 10);
    // The size is given in dialog units and converted, so the list grows with the dialog's font.
    m_pSeznam = new CSeznamPolozek<PolozkaRozpisu>(this, IDC_SEZNAM, ConvertDialogToPixels(wxSize(329, 120)));
    hlavni->Add(m_pSeznam, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    m_pOK = NovyJedinyOK(this);
    hlavni->Add(m_pOK, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    SetSizerAndFit(hlavni);
    m_pSeznam->Bind(wxEVT_LIST_COL_CLICK, &CDlgRozpisKusu::OnColumnClick, this);
}

bool CDlgRozpisKusu::OnInitDialog() {
    // Price and date arrive as numbers and must become texts first, because DoDataExchange copies
    // only strings.
    TextCeny(m_strCena, m_dCena);
    FormatDatum(m_strDatum, m_nDatum);
    DoDataExchange();
    // The columns are added before the rows, since a report list shows item texts only in columns
    // that exist.
    for (const Sloupec& s : kSloupce) m_pSeznam->AppendColumn(s.szNadpis, s.zarovnani, s.nSirka);
    if (!NaplnSeznam()) {
        EndDialog(IDCANCEL);
        return false;
    }
    m_pOK->SetFocus();
    return true;
}

void CDlgRozpisKusu::DoDataExchange() {
    m_pCena->ChangeValue(m_strCena);
    m_pDatum->ChangeValue(m_strDatum);
    m_pNazev->ChangeValue(m_strNazev);
    m_pSkupina->ChangeValue(m_strSkupina);
}

// Reads into a local vector, so the list gets either the complete result or nothing: on an error
// it is emptied before the message appears, and rows read up to then are dropped.
bool CDlgRozpisKusu::NaplnSeznam() {
    std::vector<PolozkaRozpisu> polozky;
    const VysledekAkce v = SCekanim([&] { return NaplnRozpis(wxGetApp().m_pDB, m_strDotaz, polozky); });
    if (!v.Ok()) {
        m_pSeznam->Nastav({});
        CChyba::Zobraz(v.nChyba);
        return false;
    }
    // The rows are moved, not copied; polozky must not be used after this.
    m_pSeznam->Nastav(std::move(polozky));
    return true;
}

void CDlgRozpisKusu::OnColumnClick(wxListEvent& event) {
    const int nSloupec = event.GetColumn();
    // A click on the heading outside any column reports -1, which must not reach Serad. With the
    // four columns above, 0 to 3 pass.
    if (nSloupec >= 0 && nSloupec < static_cast<int>(std::size(kSloupce))) m_pSeznam->Serad(nSloupec);
}
