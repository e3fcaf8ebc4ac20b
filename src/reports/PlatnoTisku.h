#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include "platform/print/MeridloTisku.h"

class wxDC;

// A box on a printed page in printer pixels, right and bottom excluded.
struct RamecTisku {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Prazdny() const { return right <= left || bottom <= top; }
    bool operator==(const RamecTisku&) const = default;
};

enum class ZarovnaniTisku { Vlevo, Stred, Vpravo };

// The four fonts of a printed report.
enum PismoTisku { PISMO_ZAHLAVI, PISMO_RADKY, PISMO_TITULEK, PISMO_PATICKA, POCET_PISEM };

// What a page is drawn on: one line of text in a box (aligned in it, from its top, drawn whole: the job
// has fitted it to the box, and a letter cut by a box's edge would be misread), and horizontal
// one-pixel lines. Paper, preview and memory bitmaps draw through PlatnoDC; tests may
// record the calls instead. Texts are drawn as they are: an '&' is a character like any other.
class PlatnoTisku {
public:
    virtual ~PlatnoTisku() = default;
    virtual void VyberPismo(PismoTisku nPismo) = 0;
    virtual void Text(const wxString& strText, const RamecTisku& ramec, ZarovnaniTisku zarovnani) = 0;
    // A line from (x1, y) to (x2, y), x2 excluded.
    virtual void Cara(int x1, int x2, int y) = 0;

    // What the label sheets and the calibration pattern draw besides: a font of the job's own (in
    // place of the report's four), a line of text centred both ways in its box, a vertical line from
    // (x, y1) to (x, y2), y2 excluded, and a box filled with a colour, without an outline.
    virtual void NastavPismo(const wxFont& pismo) = 0;
    virtual void TextNaStred(const wxString& strText, const RamecTisku& ramec) = 0;
    virtual void SvislaCara(int x, int y1, int y2) = 0;
    virtual void Vypln(const RamecTisku& ramec, const wxColour& barva) = 0;
};

// Draws on a device context whose logical unit is one printer pixel, with fonts made for it. A job
// draws each page on a canvas of its own and hands every one the job's `PismaKontextu`, so that the
// fonts are fitted to the context once for the whole print; a canvas made without one fits its own.
class PlatnoDC : public PlatnoTisku {
public:
    PlatnoDC(wxDC& dc, const wxFont (&pisma)[POCET_PISEM], PismaKontextu& zmensena);
    PlatnoDC(wxDC& dc, const wxFont (&pisma)[POCET_PISEM]);
    // For a job that sets its own fonts only.
    PlatnoDC(wxDC& dc, PismaKontextu& zmensena);
    explicit PlatnoDC(wxDC& dc);
    ~PlatnoDC() override;
    PlatnoDC(const PlatnoDC&) = delete;
    PlatnoDC& operator=(const PlatnoDC&) = delete;

    void VyberPismo(PismoTisku nPismo) override;
    void Text(const wxString& strText, const RamecTisku& ramec, ZarovnaniTisku zarovnani) override;
    void Cara(int x1, int x2, int y) override;
    void NastavPismo(const wxFont& pismo) override;
    void TextNaStred(const wxString& strText, const RamecTisku& ramec) override;
    void SvislaCara(int x, int y1, int y2) override;
    void Vypln(const RamecTisku& ramec, const wxColour& barva) override;

private:
    // Sets `pismo` on the context, made smaller where the context enlarges fonts (paper), so that the
    // page comes out as measured.
    void Nastav(const wxFont& pismo);

    wxDC& m_dc;
    const wxFont (&m_pisma)[POCET_PISEM];
    wxFont m_puvodniPismo;
    PismaKontextu m_vlastni;
    PismaKontextu& m_zmensena;
};
