#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "codelists/ParametryTiskuCiselniku.h"
#include "platform/print/MeridloTisku.h"
#include "platform/print/Tisk.h"
#include "reports/PlatnoTisku.h"
#include "reports/RozvrzeniCiselniku.h"

class CView;

// The print job of a code list: groups (print kind 4), rooms (5) or employees (6), as the code-list
// window showed them when the job was made: a title, the column headings between two rules, the rows,
// and a footer with today's date and the page number. The job copies the rows' texts when it is made,
// so the window may sort, close or go while a preview of the job is open. Pages are laid out inside the
// printable area; a text too long for its column ends in "…".
class CTiskCiselniku : public KrokyTisku {
public:
    CTiskCiselniku(CView* pView, const ParametryTiskuCiselniku* pParametry, int32_t nDruh);
    ~CTiskCiselniku() override;
    CTiskCiselniku(const CTiskCiselniku&) = delete;
    CTiskCiselniku& operator=(const CTiskCiselniku&) = delete;

    // Adds the print-dialog flags and runs the view's print dialog.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    // Makes the fonts at the printer's resolution, measures them and the page, and sets the page
    // count; no pages when a font cannot be made or the kind is not a code list.
    void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) override;
    // Draws page pInfo->m_nCurPage.
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override;
    // Frees the fonts.
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    // Page nStrana on any canvas (tests record it); after the begin step, nothing outside the count.
    void KresliStranu(PlatnoTisku& platno, unsigned nStrana);

    int32_t Druh() const { return m_nDruh; }
    // The rows as copied, each its texts column by column.
    const std::vector<std::vector<wxString>>& Radky() const { return m_radky; }
    const RozvrzeniCiselniku& Rozvrzeni() const { return m_rozvrzeni; }
    unsigned PocetStran() const { return m_nStran; }

private:
    void UvolniPisma();

    CView* m_pView;
    int32_t m_nDruh;
    std::vector<std::vector<wxString>> m_radky;
    RozvrzeniCiselniku m_rozvrzeni;
    std::vector<SloupecTisku> m_sloupce;
    // Title, heading and row fonts in the places of the report's four; the footer is in the heading
    // font.
    wxFont m_pisma[POCET_PISEM];
    std::unique_ptr<MeridloTisku> m_pMeridlo;
    // The fonts as the page contexts draw them, fitted once for the whole print.
    PismaKontextu m_pismaKontextu;
    unsigned m_nStran = 0;
    int m_yRadek = 0;
};

// Registers the maker of print kinds 4 to 6.
void RegistrujTiskCiselniku();
