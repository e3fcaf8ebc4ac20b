#include "labels/TiskStitku.h"

#include <wx/dc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "core/TiskoveUlohy.h"
#include "core/View.h"
#include "labels/RozvrzeniStitku.h"
#include "labels/TiskKalibrace.h"
#include "reports/TiskSestavy.h"

namespace {

// The shading of the header and footer bands.
const wxColour kStin(216, 216, 216);

// The font record as the job keeps it: the face name as long as the record's field allows.
LogFont OrizniJmeno(LogFont lf) {
    if (lf.lfFaceName.length() > kDelkaJmenaPisma) lf.lfFaceName.Truncate(kDelkaJmenaPisma);
    return lf;
}

}  // namespace

// Null parameters leave the job with an empty list, which comes to 0 sheets in OnBeginPrinting.
CTiskStitku::CTiskStitku(CView* pView, const ParametryTiskuStitku* pParametry) : m_pView(pView) {
    if (!pParametry) return;
    m_parametry = *pParametry;
    // The list belongs to the caller and may change or vanish before printing, so the pointer is
    // dropped and the numbers are copied below.
    m_parametry.pSeznam = nullptr;
    m_parametry.lfZahlavi = OrizniJmeno(m_parametry.lfZahlavi);
    m_parametry.lfStitek = OrizniJmeno(m_parametry.lfStitek);
    if (pParametry->pSeznam) {
        m_inventarni.reserve(pParametry->pSeznam->size());
        for (const PolozkaTisku& polozka : *pParametry->pSeznam) m_inventarni.push_back(polozka.strInvc);
    }
}

CTiskStitku::~CTiskStitku() {
    UvolniPisma();
}

bool CTiskStitku::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->m_nFlags |= PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON;
    // A sheet's labels and the calibration are measured from the paper's corner.
    pInfo->m_bOdRohuPapiru = true;
    return m_pView ? m_pView->DoPreparePrinting(pInfo) : false;
}

void CTiskStitku::OnBeginPrinting(wxDC*, CPrintInfo* pInfo) {
    // Drops fonts of an earlier run, which were made for that run's resolution.
    UvolniPisma();
    m_nPolozek = int64_t(m_inventarni.size());
    m_nRozliseniX = pInfo->m_ppi.GetWidth();
    m_nRozliseniY = pInfo->m_ppi.GetHeight();
    m_nNaArch = StitkuNaArch(m_parametry.N, m_parametry.M);
    // For example 25 labels on a 3 × 8 sheet need 2 sheets.
    int64_t nArchu = PocetArchu(m_nPolozek, m_parametry.N, m_parametry.M);

    m_pismoStitku = PismoTiskarny(m_parametry.lfStitek, m_nRozliseniY);
    if (m_parametry.bTiskZahlavi || m_parametry.bTiskZapati)
        m_pismoZahlavi = PismoTiskarny(m_parametry.lfZahlavi, m_nRozliseniY);
    // The header font counts as missing just when a band is on; a style without bands never makes
    // it and prints without it.
    const bool bPisma = m_pismoStitku.IsOk() &&
                        (m_pismoZahlavi.IsOk() || !(m_parametry.bTiskZahlavi || m_parametry.bTiskZapati));
    // A missing font or a resolution of 0 or less turns into no pages, so KresliArch refuses every
    // sheet number.
    if (!bPisma || m_nRozliseniX <= 0 || m_nRozliseniY <= 0) nArchu = 0;
    // The toolkit numbers pages with an int; no list comes near it.
    m_nStran = unsigned(std::min<int64_t>(nArchu, INT32_MAX));
    pInfo->SetMaxPage(m_nStran);
}

void CTiskStitku::OnPrint(wxDC* pDC, CPrintInfo* pInfo) {
    if (!pDC) return;
    PlatnoDC platno(*pDC, m_pismaKontextu);
    KresliArch(platno, pInfo->m_nCurPage);
}

void CTiskStitku::OnEndPrinting(wxDC*, CPrintInfo*) {
    UvolniPisma();
}

void CTiskStitku::UvolniPisma() {
    m_pismoZahlavi = wxNullFont;
    m_pismoStitku = wxNullFont;
    m_pismaKontextu.Uvolni();
}

bool CTiskStitku::SpocitejObdelniky(int64_t k, RamecTisku& stitek, RamecTisku& vnitrni, RamecTisku& text,
                                    RamecTisku& zahlavi, RamecTisku& zapati) const {
    ObdelnikyStitku o;
    const bool bVejde = SpocitejObdelnikyStitku(m_parametry, wxSize(m_nRozliseniX, m_nRozliseniY), k, o);
    stitek = o.stitek;
    vnitrni = o.vnitrni;
    text = o.text;
    zahlavi = o.zahlavi;
    zapati = o.zapati;
    return bVejde;
}

// Draws in layers: shading first, then frames, then text, since a fill drawn later would cover the
// lines and the text.
void CTiskStitku::KresliArch(PlatnoTisku& platno, unsigned nArch) const {
    // Sheets count from 1. The upper bound also keeps the indexes into m_inventarni inside the
    // list.
    if (nArch == 0 || nArch > m_nStran) return;
    const ParametryTiskuStitku& p = m_parametry;
    // k below is the place on the sheet, nPrvni + k the place in the list. With 25 labels at 24 a
    // sheet, sheet 2 has nPrvni = 24 and nPocet = 1.
    const PolozkyArchu archu = PolozkyNaArchu(nArch, m_nPolozek, p.N, p.M);
    // The resolutions may differ by axis: tx is the width of vertical lines, ty the height of
    // horizontal ones.
    const int tx = TloustkaCary(m_nRozliseniX);
    const int ty = TloustkaCary(m_nRozliseniY);
    const bool bPasy = p.bTiskZahlavi || p.bTiskZapati;
    for (int64_t k = 0; k < archu.nPocet; ++k) {
        RamecTisku stitek, vnitrni, text, zahlavi, zapati;
        // A label outside the device's coordinates is left out and its place stays empty; the
        // others keep their positions.
        if (!SpocitejObdelniky(k, stitek, vnitrni, text, zahlavi, zapati)) continue;
        if (p.bStinovat) {
            if (p.bTiskZahlavi) platno.Vypln(zahlavi, kStin);
            if (p.bTiskZapati) platno.Vypln(zapati, kStin);
        }
        // The outer frame runs along the edge of the inset box, not of the label, and thickens
        // inwards.
        if (p.bVnejsiRam) {
            for (int i = 0; i < tx; ++i) {
                platno.SvislaCara(vnitrni.left + i, vnitrni.top, vnitrni.bottom);
                platno.SvislaCara(vnitrni.right - i, vnitrni.top, vnitrni.bottom);
            }
            for (int i = 0; i < ty; ++i) {
                platno.Cara(vnitrni.left, vnitrni.right, vnitrni.top + i);
                platno.Cara(vnitrni.left, vnitrni.right, vnitrni.bottom - i);
            }
        }
        // The dividing line is centred on the band's edge: at 600 dpi ty = 2, so the header's line
        // covers bottom - 1 and bottom.
        if (p.bVnitrniRam) {
            for (int i = 0; i < ty; ++i) {
                if (p.bTiskZahlavi) platno.Cara(zahlavi.left, zahlavi.right, zahlavi.bottom - ty / 2 + i);
                if (p.bTiskZapati) platno.Cara(zapati.left, zapati.right, zapati.top - ty / 2 + i);
            }
        }
        // Set again for each label, because the bands of the previous one may have left the header
        // font selected.
        platno.NastavPismo(m_pismoStitku);
        platno.TextNaStred(m_inventarni[size_t(archu.nPrvni + k)], text);
        if (bPasy) {
            platno.NastavPismo(m_pismoZahlavi);
            if (p.bTiskZahlavi) platno.TextNaStred(p.strZahlavi, zahlavi);
            if (p.bTiskZapati) platno.TextNaStred(p.strZapati, zapati);
        }
    }
}

void RegistrujTiskoveUlohyStitku() {
    Registr().TiskovaUloha<ParametryTiskuStitku>(
        TISK_ZNACKY, [](CView* pView, const ParametryTiskuStitku* p, int32_t) -> std::unique_ptr<KrokyTisku> {
            return std::make_unique<CTiskStitku>(pView, p);
        });
    Registr().TiskovaUloha<ParametryKalibrace>(
        TISK_KALIBRACE,
        [](CView* pView, const ParametryKalibrace* p, int32_t) -> std::unique_ptr<KrokyTisku> {
            // The pair is read now: its owner may be gone by the time the job prints.
            return std::make_unique<CTiskKalibrace>(pView, p ? (*p)[0] : 20, p ? (*p)[1] : 20);
        });
}
