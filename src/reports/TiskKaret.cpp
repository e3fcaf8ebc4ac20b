/*
 * Prints inventory cards in pairs on landscape pages, as forms drawn from lines and short texts.
 * The constructor copies the cards and resolves their room and employee names, the prepare step
 * turns the printer to landscape, and the begin step measures the page and fonts and decides
 * whether a card fits. KresliStranu then picks the cards of a page, computes the geometry of each
 * and passes it to KresliKartu, whose texts go through the Text helper. The destructor gives the
 * printer back in portrait, so the job's lifetime bounds the landscape setting.
 */
#include "reports/TiskKaret.h"

#include <wx/dc.h>

#include <algorithm>
#include <memory>

#include "core/Registr.h"
#include "core/Stavarn2App.h"
#include "core/TiskoveUlohy.h"
#include "core/View.h"
#include "platform/print/MeridloTisku.h"
#include "reports/LogFont.h"
#include "reports/PasyStrany.h"

namespace {

// Background of the table's heading row.
const wxColour kSeda(220, 220, 220);

// Indexed by table cell from left to right, in step with the cell edges in KresliKartu.
const wchar_t* const kNadpisyTabulky[6] = {L"Místnost", L"Převzal", L"Převzato",
                                           L"Vráceno",  L"Podpis",  L"Poznámka"};

}  // namespace

CTiskKaret::CTiskKaret(CView* pView, const ParametryTiskuKaret* pParametry) : m_pView(pView) {
    m_strJmeno = wxGetApp().m_nastaveni.m_strJmeno;
    if (!pParametry || !pParametry->pSeznam) return;
    m_karty.reserve(pParametry->pSeznam->size());
    for (const PolozkaKarty& p : *pParametry->pSeznam) {
        Karta karta{p, wxString(), wxString()};
        // Without the name lists the cards still print, with the room and employee cells blank.
        if (pParametry->pNazvy) {
            // An id of -1 means none is assigned; the name stays empty and Text draws nothing for
            // it.
            if (p.nIdMisto != -1)
                karta.strMistnost = NazvyKaret::Nazev(pParametry->pNazvy->mistnosti, p.nIdMisto);
            if (p.nIdLide != -1)
                karta.strZamestnanec = NazvyKaret::Nazev(pParametry->pNazvy->zamestnanci, p.nIdLide);
        }
        m_karty.push_back(std::move(karta));
    }
}

// Portrait is restored here and not in the end step, because a job refused in the prepare step is
// also destroyed and has already switched the printer to landscape.
CTiskKaret::~CTiskKaret() {
    UvolniPisma();
    wxGetApp().SetTiskNaVysku();
}

bool CTiskKaret::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->m_nFlags |= PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON;
    // Before the print dialog or the preview takes the settings: both open in landscape.
    wxGetApp().SetTiskNaSirku();
    // A first count from the number of cards alone, so five cards give three pages. The begin step
    // replaces it, with 0 if the cards cannot be drawn.
    pInfo->SetMaxPage(PocetStranKaret(m_karty.size()));
    return m_pView ? m_pView->DoPreparePrinting(pInfo) : false;
}

// Fonts come first, then their sizes, then the test whether a card fits, since each step uses the
// one before. The page count stays 0 unless all of them succeed.
void CTiskKaret::OnBeginPrinting(wxDC*, CPrintInfo* pInfo) {
    UvolniPisma();
    m_miry = MiryKaret{};
    m_miry.W = pInfo->m_velikostStrany.GetWidth();
    m_miry.H = pInfo->m_velikostStrany.GetHeight();
    m_miry.nPpiX = pInfo->m_ppi.GetWidth();
    m_miry.nPpiY = pInfo->m_ppi.GetHeight();
    m_pismoTitulku = PismoTiskarny(VychoziPismo("Times New Roman", 140, 700), m_miry.nPpiY);
    m_pismoNadpisu = PismoTiskarny(VychoziPismo("Arial", 110, 700), m_miry.nPpiY);
    m_pismoTextu = PismoTiskarny(VychoziPismo("Times New Roman", 110, 400), m_miry.nPpiY);
    m_nStran = 0;
    if (m_pismoTitulku.IsOk() && m_pismoNadpisu.IsOk() && m_pismoTextu.IsOk() && m_miry.nPpiX > 0) {
        m_pMeridlo = std::make_unique<MeridloTisku>();
        MeridloTisku& meridlo = *m_pMeridlo;
        m_miry.wA = meridlo.PrumernyZnak(m_pismoTitulku);
        m_miry.hA = meridlo.Radek(m_pismoTitulku);
        m_miry.wB = meridlo.PrumernyZnak(m_pismoNadpisu);
        m_miry.hB = meridlo.Radek(m_pismoNadpisu);
        m_miry.wC = meridlo.PrumernyZnak(m_pismoTextu);
        m_miry.hC = meridlo.Radek(m_pismoTextu);
        // Both cards are the same but for their place, so one that fits says the other does.
        if (SpocitejKartu(m_miry, true).Vejde() && SpocitejKartu(m_miry, false).Vejde())
            m_nStran = PocetStranKaret(m_karty.size());
    }
    pInfo->SetMaxPage(m_nStran);
}

// Needs no page check of its own: KresliStranu ignores numbers outside the count.
void CTiskKaret::OnPrint(wxDC* pDC, CPrintInfo* pInfo) {
    if (!pDC) return;
    PlatnoDC platno(*pDC, m_pismaKontextu);
    KresliStranu(platno, pInfo->m_nCurPage);
}

void CTiskKaret::OnEndPrinting(wxDC*, CPrintInfo*) {
    UvolniPisma();
}

// Dropping the measurer also silences Text, which draws nothing without one.
void CTiskKaret::UvolniPisma() {
    m_pismoTitulku = wxNullFont;
    m_pismoNadpisu = wxNullFont;
    m_pismoTextu = wxNullFont;
    m_pMeridlo.reset();
    m_pismaKontextu.Uvolni();
}

void CTiskKaret::KresliStranu(PlatnoTisku& platno, unsigned nStrana) {
    if (nStrana == 0 || nStrana > m_nStran) return;
    const KartyStrany strana = KartyNaStrane(nStrana, m_karty.size());
    // The flag selects the second place on the page. With five cards, page 3 holds only the card
    // at index 4, in the first place.
    for (size_t i = 0; i < strana.nPocet; ++i)
        KresliKartu(platno, m_karty[strana.nPrvni + i], SpocitejKartu(m_miry, i == 1));
}

void CTiskKaret::Text(PlatnoTisku& platno, const wxFont& pismo, const wxString& strText, RamecTisku ramec,
                      ZarovnaniTisku zarovnani) {
    // Empty values and boxes without room are skipped here, so callers pass optional texts and
    // computed boxes unchecked.
    if (strText.empty() || ramec.Prazdny() || !m_pMeridlo) return;
    platno.NastavPismo(pismo);
    platno.Text(m_pMeridlo->Zkrat(pismo, strText, ramec.right - ramec.left), ramec, zarovnani);
}

// Draws the frame, then the table, the labels and last the values. All positions come from g, and
// the text heights from m_miry, so both must stem from the same begin step.
void CTiskKaret::KresliKartu(PlatnoTisku& platno, const Karta& karta, const GeometrieKarty& g) {
    const MiryKaret& m = m_miry;
    // Right and bottom edges are excluded from their boxes: their lines run inwards from the pixel
    // before them, so the whole frame stays on the page.
    for (int i = 0; i < g.nPulMmY; ++i) {
        platno.Cara(g.nLeva, g.nPrava, g.nHorni + i);
        // With nDolni 1000 and nPulMmY 3 these are rows 999, 998 and 997.
        platno.Cara(g.nLeva, g.nPrava, g.nDolni - 1 - i);
        platno.Cara(g.nLeva, g.nPrava, g.nCaraTitulku + i);
    }
    for (int i = 0; i < g.nPulMmX; ++i) {
        platno.SvislaCara(g.nLeva + i, g.nHorni, g.nDolni);
        platno.SvislaCara(g.nPrava - 1 - i, g.nHorni, g.nDolni);
    }

    // The grey must be filled before the table's lines, because it starts on the pixels of the top
    // line and would paint over it.
    platno.Vypln({g.nVnitrniLeva, g.nHorniTabulky, g.nVnitrniPrava, g.nHlavickaDole}, kSeda);
    for (int i = 0; i < g.nCtvrtMmY; ++i) {
        platno.Cara(g.nVnitrniLeva, g.nVnitrniPrava, g.nHorniTabulky + i);
        platno.Cara(g.nVnitrniLeva, g.nVnitrniPrava, g.nDolniTabulky - 1 - i);
        platno.Cara(g.nVnitrniLeva, g.nVnitrniPrava, g.nHlavickaDole + i);
    }
    for (int i = 0; i < g.nCtvrtMmX; ++i) {
        platno.SvislaCara(g.nVnitrniLeva + i, g.nHorniTabulky, g.nDolniTabulky);
        platno.SvislaCara(g.nVnitrniPrava - 1 - i, g.nHorniTabulky, g.nDolniTabulky);
        // Column lines thicken to the right from their x.
        for (int x : g.anSloupce) platno.SvislaCara(x + i, g.nHorniTabulky, g.nDolniTabulky);
    }

    // Texts stay inside the frame.
    const int nPravyOkraj = g.nPrava - g.nPulMmX;
    const int nLevyOkraj = g.nLeva + g.nPulMmX;
    // Heading positions are fractions of the font heights. With hA 100 and hB 70 the title starts
    // at 30 and its box ends at max(130, 120) = 130, so it never gets less than one title line of
    // height; the name below starts at 145.
    const int yTitulek = static_cast<int>(0.3 * m.hA);
    Text(platno, m_pismoTitulku, L"INVENTÁRNÍ KARTA",
         {nLevyOkraj, yTitulek, nPravyOkraj, std::max(yTitulek + m.hA, static_cast<int>(0.5 * m.hA + m.hB))},
         ZarovnaniTisku::Stred);
    const int yJmeno = static_cast<int>(0.3 * m.hA + 1.65 * m.hB);
    Text(platno, m_pismoNadpisu, m_strJmeno, {nLevyOkraj, yJmeno, nPravyOkraj, yJmeno + m.hB},
         ZarovnaniTisku::Stred);

    // The order is shared with g.anRadky and with the values further down; a field moved in one
    // must move in the others.
    const wchar_t* const popisky[5] = {L"Inv. číslo", L"Název", L"Cena [Kč]", L"Datum pořízení", L"Poznámka"};
    for (int k = 0; k < 5; ++k) {
        const int y = g.anRadky[k];
        Text(platno, m_pismoTextu, popisky[k], {g.xPopisek, y, g.xDvojtecka, y + m.hC});
        Text(platno, m_pismoTextu, ":", {g.xDvojtecka, y, nPravyOkraj, y + m.hC});
    }
    // The discard date is a label only, on the row of the acquisition date; no value is drawn
    // beside it.
    const int y4 = g.anRadky[3];
    Text(platno, m_pismoTextu, L"Datum vyřazení", {g.xStred, y4, g.xDruhaDvojtecka, y4 + m.hC});
    Text(platno, m_pismoTextu, ":", {g.xDruhaDvojtecka, y4, nPravyOkraj, y4 + m.hC});

    // The table's cells: from the inner left to the first column, between the columns, from the last
    // column to the inner right; a text keeps wC from both sides.
    const int anHrany[7] = {g.nVnitrniLeva, g.anSloupce[0], g.anSloupce[1], g.anSloupce[2],
                            g.anSloupce[3], g.anSloupce[4], g.nVnitrniPrava};
    // Centres one text line vertically in a cell: between 200 and 260 with hC 40 it starts at 210
    // and ends at 250. Horizontally, edges 100 and 400 with wC 10 leave 110 to 390.
    auto bunka = [&](int nBunka, int yHorni, int yDolni) {
        const int y = yHorni + (yDolni - yHorni - m.hC) / 2;
        return RamecTisku{anHrany[nBunka] + m.wC, y, anHrany[nBunka + 1] - m.wC, y + m.hC};
    };
    for (int i = 0; i < 6; ++i)
        Text(platno, m_pismoTextu, kNadpisyTabulky[i], bunka(i, g.nHorniTabulky, g.nHlavickaDole));

    // Starts at 1 because the line under the heading is already drawn. With nHlavickaDole 300 and
    // nVyskaRadku 50 the first separator is at 350.
    for (int k = 1; k < kRadkuTabulky; ++k)
        for (int i = 0; i < g.nCtvrtMmY; ++i)
            platno.Cara(g.nVnitrniLeva, g.nVnitrniPrava, g.nHlavickaDole + k * g.nVyskaRadku + i);

    const PolozkaKarty& p = karta.polozka;
    const wxString hodnoty[5] = {p.strInvc, p.strNazev, CenaKarty(p.dCena), DatumKarty(p.nDatumPorizeni),
                                 p.strPoznamka};
    // Values use the heading font and its height hB, while their labels on the same y use the text
    // font.
    for (int k = 0; k < 5; ++k) {
        const int y = g.anRadky[k];
        // The date shares its row with the discard date's label.
        const int nPrava = k == 3 ? g.xStred : nPravyOkraj;
        Text(platno, m_pismoNadpisu, hodnoty[k], {g.xHodnota, y, nPrava, y + m.hB});
    }

    // Only the first row's room and employee are filled in; the other cells of the table stay
    // blank.
    const int yRadek = g.nHlavickaDole + g.nVyskaRadku;
    Text(platno, m_pismoTextu, karta.strMistnost, bunka(0, g.nHlavickaDole, yRadek));
    Text(platno, m_pismoTextu, karta.strZamestnanec, bunka(1, g.nHlavickaDole, yRadek));
}

// The maker ignores the kind it is given, since this job serves just one.
void RegistrujTiskKaret() {
    Registr().TiskovaUloha<ParametryTiskuKaret>(
        TISK_KARTY, [](CView* pView, const ParametryTiskuKaret* p, int32_t) -> std::unique_ptr<KrokyTisku> {
            return std::make_unique<CTiskKaret>(pView, p);
        });
}
