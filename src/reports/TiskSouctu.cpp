#include "reports/TiskSouctu.h"

#include <array>
#include <utility>

#include "reports/PasyStrany.h"

namespace {

// The headings of the six list columns on paper (the list's date column is "Pořízeno dne") and how
// they and the columns' texts are aligned.
const char* const kZahlavi[6] = {"Název", "Cena [Kč]", "Počet", "Celkem [Kč]", "Skupina", "Pořízeno"};
constexpr ZarovnaniTisku kZarovnani[6] = {ZarovnaniTisku::Vlevo,  ZarovnaniTisku::Vpravo,
                                          ZarovnaniTisku::Vpravo, ZarovnaniTisku::Vpravo,
                                          ZarovnaniTisku::Vlevo,  ZarovnaniTisku::Vpravo};

const std::array<wxString, 6>& Nadpisy() {
    static const std::array<wxString, 6> nadpisy = [] {
        std::array<wxString, 6> a;
        for (size_t i = 0; i < a.size(); ++i) a[i] = wxString::FromUTF8(kZahlavi[i]);
        return a;
    }();
    return nadpisy;
}

}  // namespace

CTiskSouctu::CTiskSouctu(CView* pView, ObsahTiskuSouctu obsah)
    : CTiskTabulky(pView), m_obsah(std::move(obsah)) {}

CTiskSouctu::~CTiskSouctu() {
    FreePrintLayout();
}

void CTiskSouctu::OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) {
    m_nStran = InitPrintLayout(pDC, pInfo) ? CalcPageCount() : 0;
    pInfo->SetMaxPage(m_nStran);
}

void CTiskSouctu::OnEndPrinting(wxDC*, CPrintInfo*) {
    FreePrintLayout();
}

bool CTiskSouctu::InitPrintLayout(wxDC* pDC, const CPrintInfo* pInfo) {
    FreePrintLayout();
    if (!pDC || !pInfo) return false;
    const NastaveniTiskuSouctu& n = m_obsah.nastaveni;
    MiryTisku m;
    SazbaTisku sazba = Sazba();
    if (!PripravPismaTisku(sazba.meridlo, *pInfo, n.lfZahlavi, n.lfRadky, n.lfTitulek, n.lfPaticka, m_pisma,
                           m))
        return false;
    m_anNejsirsi =
        NejsirsiCisla(sazba, Nadpisy(), kZarovnani, m_obsah.radky.size(),
                      [this](size_t i, size_t j) -> const wxString& { return m_obsah.radky[i].texty[j]; });
    // A summary closes like a plain report: the result band, one footer line high.
    m_bRozvrzeno = SpocitejRozvrzeni(m, false, m_rozvrzeni);
    // Every page has the same columns, so they are fitted once for the print.
    if (m_bRozvrzeno) CalcColumnPositions();
    return m_bRozvrzeno;
}

unsigned CTiskSouctu::CalcPageCount() {
    const StrankyProste s = CountPagesPlain(m_rozvrzeni, m_obsah.radky.size());
    m_N = s.N;
    m_y = 0;
    return s.nStran;
}

void CTiskSouctu::CalcColumnPositions() {
    m_sloupce = ::CalcColumnPositions(m_rozvrzeni.m.W, m_rozvrzeni.m.ar, m_obsah.nastaveni.abSloupce,
                                      m_obsah.anSirky, m_obsah.anZakladniSirky);
    if (m_anNejsirsi.size() == m_sloupce.size()) PrizpusobSloupce(m_sloupce, m_anNejsirsi, kZarovnani);
}

void CTiskSouctu::FreePrintLayout() {
    for (wxFont& pismo : m_pisma) pismo = wxNullFont;
    m_pismaKontextu.Uvolni();
    m_anNejsirsi.clear();
    m_bRozvrzeno = false;
    m_rozvrzeni = RozvrzeniSestavy{};
    m_sloupce = {};
    m_N = 0;
    m_y = 0;
}

void CTiskSouctu::KresliStranu(PlatnoTisku& platno, unsigned nStrana) {
    if (!m_bRozvrzeno || nStrana == 0 || nStrana > m_nStran) return;
    KresliRamecStrany(platno, Sazba(), m_rozvrzeni, m_obsah.strJmeno, m_obsah.nastaveni.strTitulek, m_sloupce,
                      Nadpisy(), kZarovnani, nStrana, m_nStran);

    platno.VyberPismo(PISMO_RADKY);
    m_y = m_rozvrzeni.y0;
    const ObsahStranyProste o = StranaProsta(nStrana, m_N, m_obsah.radky.size());
    for (size_t i = o.nPrvni; i < o.nPrvni + o.nPocet; ++i) {
        KresliRadekTabulky(platno, Sazba(), PISMO_RADKY, m_sloupce, m_obsah.radky[i].texty, kZarovnani, m_y,
                           m_rozvrzeni.m.Lr);
        m_y += m_rozvrzeni.m.Lr;
    }
    // Under the last row, or at the top of the page the count added for it.
    if (o.bVysledek && m_rozvrzeni.FooterFits(m_y))
        KresliVysledek(platno, Sazba(), m_rozvrzeni, m_obsah.strVysledek, m_y, m_rozvrzeni.m.Lu);
}
