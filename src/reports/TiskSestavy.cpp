#include "reports/TiskSestavy.h"

#include <wx/dc.h>

#include "core/Datum.h"
#include "core/View.h"

namespace {

// The headings of the eight columns on paper and how they and the column's texts are aligned.
const char* const kZahlavi[8] = {"Inv. č.",  "Název",    "Cena",     "Skupina",
                                 "Umístění", "Odpovídá", "Pořízeno", "Vyřazeno"};
constexpr bool kVpravo[8] = {false, false, true, false, false, false, true, true};

ZarovnaniTisku ZarovnaniSloupce(int i) {
    return kVpravo[i] ? ZarovnaniTisku::Vpravo : ZarovnaniTisku::Vlevo;
}

// Line height (text height and external leading) and average character width of a font on the DC.
struct MiraPisma {
    int L = 0;
    int a = 0;
};

MiraPisma Zmer(wxDC& dc, const wxFont& pismo) {
    dc.SetFont(pismo);
    wxCoord w = 0;
    wxCoord h = 0;
    wxCoord descent = 0;
    wxCoord leading = 0;
    dc.GetTextExtent("Ag", &w, &h, &descent, &leading);
    return {h + leading, dc.GetCharWidth()};
}

}  // namespace

wxFont PismoTiskarny(const LogFont& lf, int nPpi) {
    // Tenths of a point to pixels of the character height, rounded as the page arithmetic rounds.
    const int64_t nPixelu = (static_cast<int64_t>(lf.lfHeight) * nPpi * 2 + 720) / 1440;
    if (lf.lfHeight <= 0 || nPpi <= 0 || nPixelu <= 0 || nPixelu > 1000000) return wxNullFont;
    wxFontInfo info(10);
    info.FaceName(NahradniPismo(lf.lfFaceName))
        .Weight(lf.lfWeight > 0 ? lf.lfWeight : wxFONTWEIGHT_NORMAL)
        .Italic(lf.lfItalic)
        .Underlined(lf.lfUnderline)
        .Strikethrough(lf.lfStrikeOut);
    const wxFont vzor(info);
    if (!vzor.IsOk()) return wxNullFont;
    // A size in points would be drawn by the resolution of whatever context draws it (the screen's
    // for a preview); an absolute size is in the context's own units, which the print machinery makes
    // printer pixels. The size is the description's last word.
    wxString strPopis = vzor.GetNativeFontInfoDesc();
    const int nMezera = strPopis.Find(' ', true);
    if (nMezera == wxNOT_FOUND) return wxNullFont;
    strPopis = strPopis.Left(nMezera + 1) + wxString::Format("%lldpx", static_cast<long long>(nPixelu));
    wxFont pismo;
    if (!pismo.SetNativeFontInfo(strPopis) || !pismo.IsOk()) return wxNullFont;
    return pismo;
}

CTiskSestavy::CTiskSestavy(CView* pView, ObsahTiskuSestavy obsah)
    : m_pView(pView), m_obsah(std::move(obsah)) {}

CTiskSestavy::~CTiskSestavy() {
    ReleasePrintLayout();
}

bool CTiskSestavy::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->m_nFlags |= PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON;
    return m_pView ? m_pView->DoPreparePrinting(pInfo) : false;
}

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

void CTiskSestavy::OnPrint(wxDC* pDC, CPrintInfo* pInfo) {
    if (!pDC || !m_bRozvrzeno) return;
    PlatnoDC platno(*pDC, m_pisma);
    KresliStranu(platno, pInfo->m_nCurPage);
}

void CTiskSestavy::OnEndPrinting(wxDC*, CPrintInfo*) {
    ReleasePrintLayout();
}

bool CTiskSestavy::PreparePrintLayout(wxDC* pDC, const CPrintInfo* pInfo) {
    ReleasePrintLayout();
    m_y = 0;
    if (!pDC) return false;
    const NastaveniTiskuSestavy& n = m_obsah.nastaveni;
    const int nPpiY = pInfo->m_ppi.GetHeight();
    m_pisma[PISMO_TITULEK] = PismoTiskarny(n.lfTitulek, nPpiY);
    m_pisma[PISMO_RADKY] = PismoTiskarny(n.lfRadky, nPpiY);
    m_pisma[PISMO_PATICKA] = PismoTiskarny(n.lfPaticka, nPpiY);
    m_pisma[PISMO_ZAHLAVI] = PismoTiskarny(n.lfZahlavi, nPpiY);
    for (const wxFont& pismo : m_pisma) {
        if (!pismo.IsOk()) {
            ReleasePrintLayout();
            return false;
        }
    }
    m_bPisma = true;

    const wxFont puvodni = pDC->GetFont();
    MiryTisku m;
    m.W = pInfo->m_velikostStrany.GetWidth();
    m.H = pInfo->m_velikostStrany.GetHeight();
    m.Lt = Zmer(*pDC, m_pisma[PISMO_TITULEK]).L;
    m.Lh = Zmer(*pDC, m_pisma[PISMO_ZAHLAVI]).L;
    m.Lu = Zmer(*pDC, m_pisma[PISMO_PATICKA]).L;
    const MiraPisma radky = Zmer(*pDC, m_pisma[PISMO_RADKY]);
    m.Lr = radky.L;
    m.ar = radky.a;
    pDC->SetFont(puvodni.IsOk() ? puvodni : wxNullFont);
    m.cm = ZaokrouhliNahoru(pInfo->m_ppi.GetWidth() / 2.54);

    m_bRozvrzeno = SpocitejRozvrzeni(m, n.bPodleZamestnance, m_rozvrzeni);
    return m_bRozvrzeno;
}

void CTiskSestavy::ReleasePrintLayout() {
    for (wxFont& pismo : m_pisma) pismo = wxNullFont;
    m_bPisma = false;
    m_bRozvrzeno = false;
    m_rozvrzeni = RozvrzeniSestavy{};
    m_strany.clear();
    m_N = 0;
    m_y = 0;
}

unsigned CTiskSestavy::CountPagesPlain() {
    const StrankyProste s = ::CountPagesPlain(m_rozvrzeni, m_obsah.radky.size());
    m_N = s.N;
    m_y = 0;
    return s.nStran;
}

unsigned CTiskSestavy::CountPagesGrouped() {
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
}

void CTiskSestavy::KresliStranu(PlatnoTisku& platno, unsigned nStrana) {
    if (!m_bRozvrzeno || nStrana == 0 || nStrana > m_nStran) return;
    const RozvrzeniSestavy& r = m_rozvrzeni;
    const int W = r.m.W;
    ComputeColumns();

    platno.VyberPismo(PISMO_PATICKA);
    platno.Text(m_obsah.strJmeno, {0, r.yu, W, r.yu + r.m.Lu}, ZarovnaniTisku::Stred);
    platno.VyberPismo(PISMO_TITULEK);
    platno.Text(m_obsah.nastaveni.strTitulek, {0, r.yt, W, r.yt + r.m.Lt}, ZarovnaniTisku::Stred);

    platno.VyberPismo(PISMO_ZAHLAVI);
    for (int i = 0; i < 8; ++i) {
        const SloupecTisku& s = m_sloupce[i];
        if (!s.bTisknout) continue;
        platno.Text(wxString::FromUTF8(kZahlavi[i]), {s.x, r.yh, s.xKonecTextu, r.yh + r.m.Lh},
                    ZarovnaniSloupce(i));
    }

    for (int i = 0; i < r.nTloustka; ++i) {
        platno.Cara(0, W, r.y1 + i);
        platno.Cara(0, W, r.y2 + i);
    }

    platno.VyberPismo(PISMO_PATICKA);
    wxString strDnes;
    FormatOleDate(strDnes, wxDateTime::Today());
    const RamecTisku paticka{0, r.yf, W, r.yf + r.m.Lu};
    platno.Text(wxString::Format(wxString::FromUTF8("Zpracováno dne %s"), strDnes), paticka,
                ZarovnaniTisku::Vlevo);
    platno.Text(wxString::Format("strana %u / %u", nStrana, m_nStran), paticka, ZarovnaniTisku::Vpravo);

    platno.VyberPismo(PISMO_RADKY);
    if (m_obsah.nastaveni.bPodleZamestnance)
        PrintPageGrouped(platno, nStrana);
    else
        PrintPagePlain(platno, nStrana);
}

void CTiskSestavy::Radek(PlatnoTisku& platno, const RadekTiskuSestavy& radek) {
    for (int i = 0; i < 8; ++i) {
        const SloupecTisku& s = m_sloupce[i];
        if (!s.bTisknout) continue;
        platno.Text(radek.texty[i], {s.x, m_y, s.xKonecTextu, m_y + m_rozvrzeni.m.Lr}, ZarovnaniSloupce(i));
    }
    m_y += m_rozvrzeni.m.Lr;
}

void CTiskSestavy::Vysledek(PlatnoTisku& platno, int nVyska) {
    platno.VyberPismo(PISMO_PATICKA);
    const RamecTisku ramec{0, m_y + m_rozvrzeni.g, m_rozvrzeni.m.W, m_y + m_rozvrzeni.g + nVyska};
    platno.Text(m_obsah.strVysledek, ramec, ZarovnaniTisku::Stred);
}

void CTiskSestavy::PrintPagePlain(PlatnoTisku& platno, unsigned nStrana) {
    m_y = m_rozvrzeni.y0;
    const ObsahStranyProste o = StranaProsta(nStrana, m_N, m_obsah.radky.size());
    for (size_t i = o.nPrvni; i < o.nPrvni + o.nPocet; ++i) Radek(platno, m_obsah.radky[i]);
    if (o.bVysledek && m_rozvrzeni.FooterFits(m_y)) Vysledek(platno, m_rozvrzeni.F);
}

void CTiskSestavy::PrintPageGrouped(PlatnoTisku& platno, unsigned nStrana) {
    m_y = m_rozvrzeni.y0;
    if (nStrana == 0 || nStrana > m_strany.size()) return;
    const StranaSestavy& s = m_strany[nStrana - 1];
    if (s.bRadky) {
        const int32_t nRadku = static_cast<int32_t>(m_obsah.radky.size());
        for (int32_t i = s.nPrvni; i <= s.nPosledni && i >= 0 && i < nRadku; ++i)
            Radek(platno, m_obsah.radky[i]);
        if (s.bZaver) Zaver(platno, s);
    } else if (s.nPrvni == -1 && s.nPosledni == -1) {
        Vysledek(platno, m_rozvrzeni.m.Lu);
    } else {
        Zaver(platno, s);
    }
}

void CTiskSestavy::Zaver(PlatnoTisku& platno, const StranaSestavy& s) {
    platno.VyberPismo(PISMO_PATICKA);
    const int Lu = m_rozvrzeni.m.Lu;
    m_y += m_rozvrzeni.g;
    platno.Text(
        wxString::Format(wxString::FromUTF8("Nalezeno %d kusů v hodnotě %.2f Kč"), s.nPocet, s.dHodnota),
        PresStranu(Lu), ZarovnaniTisku::Stred);
    m_y += Lu;
    wxString strKdo;
    if (s.nZamestnanec == -1) {
        strKdo = wxString::FromUTF8("Uvedený majetek je vyřazený");
    } else {
        ZamestnanecTisku z;
        auto it = m_obsah.zamestnanci.find(s.nZamestnanec);
        if (it != m_obsah.zamestnanci.end()) z = it->second;
        strKdo = wxString::Format(wxString::FromUTF8("Odpovědný zaměstnanec: %s %s (%s) :"), z.strJmeno,
                                  z.strPrijmeni, z.strKod);
    }
    platno.Text(strKdo, PresStranu(Lu), ZarovnaniTisku::Stred);
}
