/*
 * Prints the asset report as a table, either as one plain run of rows or grouped by responsible
 * employee. The begin step prepares fonts, layout and columns and then counts the pages in the
 * chosen mode, keeping the split it found: m_N for the plain mode, m_strany for the grouped one.
 * KresliStranu draws the common page frame and lets the mode's method fill it from that stored
 * split, so counting and drawing agree. While a page is drawn, m_y is the shared pen position that
 * rows and closing lines start from.
 */
#include "reports/TiskSestavy.h"

#include <wx/dc.h>

#include <array>
#include <utility>

namespace {

// The headings of the eight columns on paper and how they and the column's texts are aligned.
const char* const kZahlavi[8] = {"Inv. č.",  "Název",    "Cena",     "Skupina",
                                 "Umístění", "Odpovídá", "Pořízeno", "Vyřazeno"};
// Indexed like kZahlavi and the texts of a row. The same table goes into measuring and fitting the
// columns, so a change here can affect widths as well as drawing.
constexpr ZarovnaniTisku kZarovnani[8] = {
    ZarovnaniTisku::Vlevo, ZarovnaniTisku::Vlevo, ZarovnaniTisku::Vpravo, ZarovnaniTisku::Vlevo,
    ZarovnaniTisku::Vlevo, ZarovnaniTisku::Vlevo, ZarovnaniTisku::Vpravo, ZarovnaniTisku::Vpravo};

// Converted once, on the first call; the reference stays valid afterwards, so pages can share it.
const std::array<wxString, 8>& Nadpisy() {
    static const std::array<wxString, 8> nadpisy = [] {
        std::array<wxString, 8> a;
        for (size_t i = 0; i < a.size(); ++i) a[i] = wxString::FromUTF8(kZahlavi[i]);
        return a;
    }();
    return nadpisy;
}

}  // namespace

// The content is moved in, so the job owns its rows and does not depend on the window that
// supplied them.
CTiskSestavy::CTiskSestavy(CView* pView, ObsahTiskuSestavy obsah)
    : CTiskTabulky(pView), m_obsah(std::move(obsah)) {}

CTiskSestavy::~CTiskSestavy() {
    ReleasePrintLayout();
}

// Counting needs the finished layout, so it comes second. A failed layout gives 0 pages.
void CTiskSestavy::OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) {
    if (!PreparePrintLayout(pDC, pInfo)) {
        m_nStran = 0;
    } else if (m_obsah.nastaveni.bPodleZamestnance) {
        m_nStran = CountPagesGrouped();
    } else {
        m_nStran = CountPagesPlain();
    }
    pInfo->SetMaxPage(m_nStran);
    m_y = 0;
}

void CTiskSestavy::OnEndPrinting(wxDC*, CPrintInfo*) {
    ReleasePrintLayout();
}

// Returns true only when both the fonts and the layout succeeded. It begins with a full release,
// so nothing of an earlier run is left after a failure. The context is only tested for null.
bool CTiskSestavy::PreparePrintLayout(wxDC* pDC, const CPrintInfo* pInfo) {
    ReleasePrintLayout();
    m_y = 0;
    if (!pDC) return false;
    const NastaveniTiskuSestavy& n = m_obsah.nastaveni;
    MiryTisku m;
    SazbaTisku sazba = Sazba();
    if (!PripravPismaTisku(sazba.meridlo, *pInfo, n.lfZahlavi, n.lfRadky, n.lfTitulek, n.lfPaticka, m_pisma,
                           m))
        return false;
    m_bPisma = true;
    // Measured once the fonts exist. The callback takes row i and column j and hands out a
    // reference to the copied text, which saves copying every cell.
    m_anNejsirsi =
        NejsirsiCisla(sazba, Nadpisy(), kZarovnani, m_obsah.radky.size(),
                      [this](size_t i, size_t j) -> const wxString& { return m_obsah.radky[i].texty[j]; });
    m_bRozvrzeno = SpocitejRozvrzeni(m, n.bPodleZamestnance, m_rozvrzeni);
    // Every page has the same columns, so they are fitted once for the print.
    if (m_bRozvrzeno) ComputeColumns();
    return m_bRozvrzeno;
}

// Clearing m_bRozvrzeno is what stops KresliStranu after the end step; the page count itself is
// not reset here.
void CTiskSestavy::ReleasePrintLayout() {
    for (wxFont& pismo : m_pisma) pismo = wxNullFont;
    m_bPisma = false;
    m_pismaKontextu.Uvolni();
    m_anNejsirsi.clear();
    m_bRozvrzeno = false;
    m_rozvrzeni = RozvrzeniSestavy{};
    m_sloupce = {};
    m_strany.clear();
    m_N = 0;
    m_y = 0;
}

unsigned CTiskSestavy::CountPagesPlain() {
    // The leading :: is needed, as the member of the same name hides the free function.
    const StrankyProste s = ::CountPagesPlain(m_rozvrzeni, m_obsah.radky.size());
    // PrintPagePlain must split the rows by the same number, so it is kept.
    m_N = s.N;
    m_y = 0;
    return s.nStran;
}

unsigned CTiskSestavy::CountPagesGrouped() {
    // Keys and prices are filled in row order, so position i in both belongs to row i and the row
    // indexes in the resulting pages apply to m_obsah.radky.
    std::vector<int32_t> anKlice;
    std::vector<double> adCeny;
    anKlice.reserve(m_obsah.radky.size());
    adCeny.reserve(m_obsah.radky.size());
    for (const RadekTiskuSestavy& r : m_obsah.radky) {
        anKlice.push_back(r.nZamestnanec);
        adCeny.push_back(r.dCena);
    }
    m_strany = ::CountPagesGrouped(m_rozvrzeni, anKlice, adCeny);
    m_y = 0;
    return static_cast<unsigned>(m_strany.size());
}

void CTiskSestavy::ComputeColumns() {
    m_sloupce = ::ComputeColumns(m_rozvrzeni.m.W, m_rozvrzeni.m.ar, m_obsah.nastaveni.abSloupce,
                                 m_obsah.anSirky, m_obsah.anZakladniSirky);
    // The fitting pairs the two arrays by column, so it is skipped unless their sizes match.
    if (m_anNejsirsi.size() == m_sloupce.size()) PrizpusobSloupce(m_sloupce, m_anNejsirsi, kZarovnani);
}

void CTiskSestavy::KresliStranu(PlatnoTisku& platno, unsigned nStrana) {
    if (!m_bRozvrzeno || nStrana == 0 || nStrana > m_nStran) return;
    KresliRamecStrany(platno, Sazba(), m_rozvrzeni, m_obsah.strJmeno, m_obsah.nastaveni.strTitulek, m_sloupce,
                      Nadpisy(), kZarovnani, nStrana, m_nStran);

    // Selected after the frame, so that a font chosen for the heading or footer does not carry
    // over to the rows.
    platno.VyberPismo(PISMO_RADKY);
    if (m_obsah.nastaveni.bPodleZamestnance)
        PrintPageGrouped(platno, nStrana);
    else
        PrintPagePlain(platno, nStrana);
}

// Draws at m_y and then moves it down one row, so the caller must set the start of the page first.
void CTiskSestavy::Radek(PlatnoTisku& platno, const RadekTiskuSestavy& radek) {
    KresliRadekTabulky(platno, Sazba(), PISMO_RADKY, m_sloupce, radek.texty, kZarovnani, m_y,
                       m_rozvrzeni.m.Lr);
    m_y += m_rozvrzeni.m.Lr;
}

void CTiskSestavy::Vysledek(PlatnoTisku& platno, int nVyska) {
    KresliVysledek(platno, Sazba(), m_rozvrzeni, m_obsah.strVysledek, m_y, nVyska);
}

void CTiskSestavy::PrintPagePlain(PlatnoTisku& platno, unsigned nStrana) {
    m_y = m_rozvrzeni.y0;
    const ObsahStranyProste o = StranaProsta(nStrana, m_N, m_obsah.radky.size());
    for (size_t i = o.nPrvni; i < o.nPrvni + o.nPocet; ++i) Radek(platno, m_obsah.radky[i]);
    // Asked only after the rows, because the room left depends on them: with y0 100, Lr 20 and ten
    // rows, m_y is 300 here.
    if (o.bVysledek && m_rozvrzeni.FooterFits(m_y)) Vysledek(platno, m_rozvrzeni.F);
}

// A page is one of three kinds: rows with an optional closing, the overall result alone when both
// indexes are -1, or a closing that found no room under its rows.
void CTiskSestavy::PrintPageGrouped(PlatnoTisku& platno, unsigned nStrana) {
    m_y = m_rozvrzeni.y0;
    if (nStrana == 0 || nStrana > m_strany.size()) return;
    const StranaSestavy& s = m_strany[nStrana - 1];
    if (s.bRadky) {
        const int32_t nRadku = static_cast<int32_t>(m_obsah.radky.size());
        // Here nPosledni is included, unlike the count used in the plain mode: 4 and 6 draw three
        // rows. The extra bounds end the loop at the edge of the list.
        for (int32_t i = s.nPrvni; i <= s.nPosledni && i >= 0 && i < nRadku; ++i)
            Radek(platno, m_obsah.radky[i]);
        if (s.bZaver) Zaver(platno, s);
    } else if (s.nPrvni == -1 && s.nPosledni == -1) {
        Vysledek(platno, m_rozvrzeni.m.Lu);
    } else {
        Zaver(platno, s);
    }
}

// Two lines below a gap: with m_y 500, g 10 and Lu 20 they start at 510 and 530. m_y is not moved
// past the second, as nothing follows it on the page.
void CTiskSestavy::Zaver(PlatnoTisku& platno, const StranaSestavy& s) {
    const int Lu = m_rozvrzeni.m.Lu;
    m_y += m_rozvrzeni.g;
    KresliRadekPresStranu(
        platno, Sazba(), m_rozvrzeni,
        wxString::Format(wxString::FromUTF8("Nalezeno %d kusů v hodnotě %.2f Kč"), s.nPocet, s.dHodnota), m_y,
        Lu);
    m_y += Lu;
    wxString strKdo;
    // The key -1 marks the group of discarded assets, which has no responsible employee to name.
    if (s.nZamestnanec == -1) {
        strKdo = wxString::FromUTF8("Uvedený majetek je vyřazený");
    } else {
        ZamestnanecTisku z;
        auto it = m_obsah.zamestnanci.find(s.nZamestnanec);
        // An employee missing from the map prints with empty names and code; the line itself still
        // appears.
        if (it != m_obsah.zamestnanci.end()) z = it->second;
        strKdo = wxString::Format(wxString::FromUTF8("Odpovědný zaměstnanec: %s %s (%s) :"), z.strJmeno,
                                  z.strPrijmeni, z.strKod);
    }
    KresliRadekPresStranu(platno, Sazba(), m_rozvrzeni, strKdo, m_y, Lu);
}
