#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "labels/ParametryTiskuStitku.h"
#include "platform/print/Tisk.h"
#include "reports/PlatnoTisku.h"

class CView;

// The print job of inventory marks (print kind 8): one label per asset of the print list on sheets of
// the chosen type, in the chosen style, shifted by the calibration. It is made with the view that prints
// and copies the whole block, the inventory numbers included, so the marks dialog may change its list
// or close while a preview of the job is open. A type with N or M below 1 gives no pages.
class CTiskStitku : public KrokyTisku {
public:
    CTiskStitku(CView* pView, const ParametryTiskuStitku* pParametry);
    ~CTiskStitku() override;
    CTiskStitku(const CTiskStitku&) = delete;
    CTiskStitku& operator=(const CTiskStitku&) = delete;

    // Adds the print-dialog flags and runs the view's print dialog.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    // The count, the printer's resolutions, the labels per sheet, the page count and the two fonts; no
    // pages when a font the style needs cannot be made.
    void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) override;
    // Draws sheet pInfo->m_nCurPage.
    void OnPrint(wxDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) override;

    // The five boxes of the label with index k on its sheet; false when it does not fit the device's
    // coordinates and is not drawn. Valid after the begin step.
    bool SpocitejObdelniky(int64_t k, RamecTisku& stitek, RamecTisku& vnitrni, RamecTisku& text,
                           RamecTisku& zahlavi, RamecTisku& zapati) const;

    // The same sheet on any canvas (tests record it); after the begin step.
    void KresliArch(PlatnoTisku& platno, unsigned nArch) const;

    const ParametryTiskuStitku& Parametry() const { return m_parametry; }
    const std::vector<wxString>& Inventarni() const { return m_inventarni; }
    const wxFont& PismoZahlavi() const { return m_pismoZahlavi; }
    const wxFont& PismoStitku() const { return m_pismoStitku; }
    unsigned PocetStran() const { return m_nStran; }

private:
    void UvolniPisma();

    CView* m_pView;
    ParametryTiskuStitku m_parametry;  // its list pointer is not kept: the numbers are below
    std::vector<wxString> m_inventarni;
    int64_t m_nPolozek = 0;
    int64_t m_nNaArch = 0;
    int m_nRozliseniX = 0;
    int m_nRozliseniY = 0;
    wxFont m_pismoZahlavi;
    wxFont m_pismoStitku;
    // The fonts as the page contexts draw them, fitted once for the whole print.
    PismaKontextu m_pismaKontextu;
    unsigned m_nStran = 0;
};

// The longest typeface name a font record holds; a longer stored name is cut.
constexpr size_t kDelkaJmenaPisma = 31;

// Registers the makers of print kinds 7 (the calibration pattern) and 8 (inventory marks).
void RegistrujTiskoveUlohyStitku();
