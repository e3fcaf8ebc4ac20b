/*
 * Prints a plain code list, taking its rows from the constructor through to the page. The
 * constructor copies the texts, and the begin step makes the fonts, measures them and turns those
 * sizes into a layout, columns and a page count. OnPrint wraps the device context in a canvas and
 * leaves the drawing to KresliStranu, which reads only what the earlier steps stored. A page count
 * of zero is the sign of a failed begin step, and nothing is drawn then.
 */
#include "reports/TiskCiselniku.h"

#include <array>

#include "core/Datum.h"
#include "core/Registr.h"
#include "core/TiskoveUlohy.h"
#include "core/View.h"
#include "reports/LogFont.h"
#include "reports/PasyStrany.h"

namespace {

// A kind outside the three gets an empty title.
wxString Titulek(int32_t nDruh) {
    switch (nDruh) {
        case TISK_SKUPINY:
            return wxString::FromUTF8("Seznam skupin majetku");
        case TISK_MISTNOSTI:
            return wxString::FromUTF8("Seznam místností");
        case TISK_ZAMESTNANCI:
            return wxString::FromUTF8("Seznam zaměstnanců");
    }
    return wxString();
}

// The order and number of headings must match the texts the constructor puts in a row: three for
// employees, two for the other kinds.
std::vector<wxString> Nadpisy(int32_t nDruh) {
    if (nDruh == TISK_ZAMESTNANCI)
        return {wxString::FromUTF8("Kód"), wxString::FromUTF8("Jméno"), wxString::FromUTF8("Příjmení")};
    return {wxString::FromUTF8("Název"), wxString::FromUTF8("Popis")};
}

}  // namespace

// Null parameters, or a null list for the kind, leave the job with no rows instead of failing. The
// two list types differ, so each is flattened to plain texts here and the drawing code needs no
// case for the kind.
CTiskCiselniku::CTiskCiselniku(CView* pView, const ParametryTiskuCiselniku* pParametry, int32_t nDruh)
    : m_pView(pView), m_nDruh(nDruh) {
    if (!pParametry) return;
    if ((nDruh == TISK_SKUPINY || nDruh == TISK_MISTNOSTI) && pParametry->pSeznam) {
        m_radky.reserve(pParametry->pSeznam->size());
        for (const PolozkaSeznamu& p : *pParametry->pSeznam) m_radky.push_back({p.m_strPrvni, p.m_strDruhy});
    } else if (nDruh == TISK_ZAMESTNANCI && pParametry->pZamestnanci) {
        m_radky.reserve(pParametry->pZamestnanci->size());
        for (const PolozkaZamestnance& p : *pParametry->pZamestnanci)
            m_radky.push_back({p.m_KOD, p.m_JMENO, p.m_PRIJMENI});
    }
}

CTiskCiselniku::~CTiskCiselniku() {
    UvolniPisma();
}

bool CTiskCiselniku::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->m_nFlags |= PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON;
    // Without a view there is no dialog to run, so the job is refused.
    return m_pView ? m_pView->DoPreparePrinting(pInfo) : false;
}

// Starts from released fonts and a page count of 0, so a repeated begin step keeps nothing of an
// earlier printer's resolution and a failure leaves no pages.
void CTiskCiselniku::OnBeginPrinting(wxDC*, CPrintInfo* pInfo) {
    UvolniPisma();
    m_nStran = 0;
    const int nPpiY = pInfo->m_ppi.GetHeight();
    m_pisma[PISMO_TITULEK] = PismoTiskarny(VychoziPismo("Times New Roman", 140, 700), nPpiY);
    m_pisma[PISMO_ZAHLAVI] = PismoTiskarny(VychoziPismo("Arial", 110, 700), nPpiY);
    m_pisma[PISMO_RADKY] = PismoTiskarny(VychoziPismo("Times New Roman", 110, 400), nPpiY);
    m_pisma[PISMO_PATICKA] = m_pisma[PISMO_ZAHLAVI];
    bool bPisma = true;
    for (const wxFont& pismo : m_pisma) bPisma = bPisma && pismo.IsOk();
    // This first call, with a character width of 0, only finds out whether the kind has columns at
    // all. The real columns need the measured row font and replace these below.
    m_sloupce = SloupceCiselniku(m_nDruh, pInfo->m_velikostStrany.GetWidth(), 0);
    if (bPisma && !m_sloupce.empty()) {
        // The measurer is kept between begin steps; UvolniPisma does not drop it.
        if (!m_pMeridlo) m_pMeridlo = std::make_unique<MeridloTisku>();
        MiryCiselniku m;
        m.W = pInfo->m_velikostStrany.GetWidth();
        m.P = pInfo->m_velikostStrany.GetHeight();
        m.T = m_pMeridlo->Radek(m_pisma[PISMO_TITULEK]);
        m.H = m_pMeridlo->Radek(m_pisma[PISMO_ZAHLAVI]);
        m.R = m_pMeridlo->Radek(m_pisma[PISMO_RADKY]);
        m.w = m_pMeridlo->PrumernyZnak(m_pisma[PISMO_RADKY]);
        m.nPpiY = nPpiY;
        // The layout must come before the page count, which depends on the rows per page it
        // yields.
        m_rozvrzeni = SpocitejRozvrzeniCiselniku(m);
        m_sloupce = SloupceCiselniku(m_nDruh, m.W, m.w);
        m_nStran = PocetStranCiselniku(m_radky.size(), m_rozvrzeni.nNaStranu);
    } else {
        UvolniPisma();
    }
    pInfo->SetMaxPage(m_nStran);
}

// The canvas borrows m_pismaKontextu from the job, so what is fitted for one page serves the next.
void CTiskCiselniku::OnPrint(wxDC* pDC, CPrintInfo* pInfo) {
    if (!pDC || m_nStran == 0) return;
    PlatnoDC platno(*pDC, m_pisma, m_pismaKontextu);
    KresliStranu(platno, pInfo->m_nCurPage);
}

void CTiskCiselniku::OnEndPrinting(wxDC*, CPrintInfo*) {
    UvolniPisma();
}

// Runs at the begin step, at the end step and on destruction, so it has to work on fonts already
// released.
void CTiskCiselniku::UvolniPisma() {
    for (wxFont& pismo : m_pisma) pismo = wxNullFont;
    m_pismaKontextu.Uvolni();
}

void CTiskCiselniku::KresliStranu(PlatnoTisku& platno, unsigned nStrana) {
    if (nStrana == 0 || nStrana > m_nStran || !m_pMeridlo) return;
    const RozvrzeniCiselniku& r = m_rozvrzeni;
    const MiryCiselniku& m = r.m;
    const SazbaTisku sazba{*m_pMeridlo, m_pisma};

    platno.VyberPismo(PISMO_TITULEK);
    // The title is shortened with the same font that was just selected; measuring with one font
    // and drawing with another would make the cut miss the page width.
    platno.Text(sazba.Zkrat(PISMO_TITULEK, Titulek(m_nDruh), m.W), {0, 0, m.W, m.T}, ZarovnaniTisku::Stred);

    // Both rules thicken downwards from their top pixel: with yHorni 100 and nTloustka 3 the upper
    // one covers rows 100, 101 and 102.
    for (int i = 0; i < r.nTloustka; ++i) {
        platno.Cara(0, m.W, r.yHorni + i);
        platno.Cara(0, m.W, r.yDolni + i);
    }

    platno.VyberPismo(PISMO_ZAHLAVI);
    wxString strDnes;
    // The date is read each time a page is drawn, not when the job is made.
    FormatOleDate(strDnes, wxDateTime::Today());
    const RamecTisku paticka{0, r.yPaticka, m.W, m.P};
    platno.Text(wxString::FromUTF8("Zpracováno dne ") + strDnes, paticka, ZarovnaniTisku::Vlevo);
    platno.Text(wxString::Format("strana %u / %u", nStrana, m_nStran), paticka, ZarovnaniTisku::Vpravo);

    const std::vector<wxString> nadpisy = Nadpisy(m_nDruh);
    const std::vector<ZarovnaniTisku> zarovnani(m_sloupce.size(), ZarovnaniTisku::Vlevo);
    KresliRadekTabulky(platno, sazba, PISMO_ZAHLAVI, m_sloupce, nadpisy, zarovnani, r.yNadpisy, m.H);

    platno.VyberPismo(PISMO_RADKY);
    m_yRadek = r.yPrvni;
    const RadkyStrany radky = RadkyStranyCiselniku(nStrana, r.nNaStranu, m_radky.size());
    // The range is half open: nPrvni 20 and nPocet 5 draw rows 20 to 24.
    for (size_t i = radky.nPrvni; i < radky.nPrvni + radky.nPocet; ++i) {
        KresliRadekTabulky(platno, sazba, PISMO_RADKY, m_sloupce, m_radky[i], zarovnani, m_yRadek, m.R);
        m_yRadek += m.R;
    }
}

void RegistrujTiskCiselniku() {
    // One maker serves the three kinds. The lambda captures nothing; its own nDruh parameter, not
    // the loop variable, tells the job which list it prints.
    for (int32_t nDruh : {TISK_SKUPINY, TISK_MISTNOSTI, TISK_ZAMESTNANCI})
        Registr().TiskovaUloha<ParametryTiskuCiselniku>(
            nDruh,
            [](CView* pView, const ParametryTiskuCiselniku* p, int32_t nDruh) -> std::unique_ptr<KrokyTisku> {
                return std::make_unique<CTiskCiselniku>(pView, p, nDruh);
            },
            TISK_SKUPINY);
}
