#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include <memory>
#include <vector>

#include "platform/print/Tisk.h"
#include "reports/KartyLogika.h"
#include "reports/PlatnoTisku.h"

class CView;
class MeridloTisku;

// What the card dialog hands to print kind 9: its print list and its names. The job copies both.
struct ParametryTiskuKaret {
    const std::vector<PolozkaKarty>* pSeznam = nullptr;
    const NazvyKaret* pNazvy = nullptr;
};

// The print job of inventory cards (print kind 9): one card per asset of the dialog's print list, two
// cards side by side on a landscape page, in the list's order. A card is a framed form headed
// "INVENTÁRNÍ KARTA" with the user name, five labelled fields and a hand-over table whose first row
// names the room and the responsible employee. It copies at creation the cards, their room and employee
// names and the user name, so the dialog may change its lists or close while a preview is open. The
// application's printer is landscape from the prepare step until the job is deleted, portrait again
// then, whether it printed, previewed or was refused.
class CTiskKaret : public KrokyTisku {
public:
    // A card as the job prints it.
    struct Karta {
        PolozkaKarty polozka;
        wxString strMistnost;
        wxString strZamestnanec;
    };

    CTiskKaret(CView* pView, const ParametryTiskuKaret* pParametry);
    ~CTiskKaret() override;
    CTiskKaret(const CTiskKaret&) = delete;
    CTiskKaret& operator=(const CTiskKaret&) = delete;

    // The print-dialog flags, landscape, ⌈n/2⌉ pages, then the view's print dialog.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    // Measures the page, makes the three fonts; no pages when a font cannot be made or a card does not
    // fit the page.
    void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    // Page nStrana on any canvas (tests record it); after the begin step.
    void KresliStranu(PlatnoTisku& platno, unsigned nStrana);
    void KresliKartu(PlatnoTisku& platno, const Karta& karta, const GeometrieKarty& g);

    const std::vector<Karta>& Karty() const { return m_karty; }
    const MiryKaret& Miry() const { return m_miry; }
    unsigned PocetStran() const { return m_nStran; }

private:
    void UvolniPisma();
    // One line of text in its box, left-aligned or centred, shortened with "…" to the box's width.
    void Text(PlatnoTisku& platno, const wxFont& pismo, const wxString& strText, RamecTisku ramec,
              ZarovnaniTisku zarovnani = ZarovnaniTisku::Vlevo);

    CView* m_pView;
    std::vector<Karta> m_karty;
    wxString m_strJmeno;
    MiryKaret m_miry;
    std::unique_ptr<MeridloTisku> m_pMeridlo;  // from the begin step to the end step
    wxFont m_pismoTitulku;
    wxFont m_pismoNadpisu;
    wxFont m_pismoTextu;
    // The fonts as the page contexts draw them, fitted once for the whole print.
    PismaKontextu m_pismaKontextu;
    unsigned m_nStran = 0;
};

// Registers the maker of print kind 9.
void RegistrujTiskKaret();
