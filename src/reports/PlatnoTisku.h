#pragma once

#include <wx/font.h>
#include <wx/string.h>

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

// What a report page is drawn on: one line of text in a box (aligned in it, cut at its edges, from its
// top), and horizontal one-pixel lines. Paper, preview and memory bitmaps draw through PlatnoDC; tests
// may record the calls instead.
class PlatnoTisku {
public:
    virtual ~PlatnoTisku() = default;
    virtual void VyberPismo(PismoTisku nPismo) = 0;
    virtual void Text(const wxString& strText, const RamecTisku& ramec, ZarovnaniTisku zarovnani) = 0;
    // A line from (x1, y) to (x2, y), x2 excluded.
    virtual void Cara(int x1, int x2, int y) = 0;
};

// Draws on a device context whose logical unit is one printer pixel, with fonts made for it.
class PlatnoDC : public PlatnoTisku {
public:
    PlatnoDC(wxDC& dc, const wxFont (&pisma)[POCET_PISEM]);
    ~PlatnoDC() override;
    PlatnoDC(const PlatnoDC&) = delete;
    PlatnoDC& operator=(const PlatnoDC&) = delete;

    void VyberPismo(PismoTisku nPismo) override;
    void Text(const wxString& strText, const RamecTisku& ramec, ZarovnaniTisku zarovnani) override;
    void Cara(int x1, int x2, int y) override;

private:
    wxDC& m_dc;
    const wxFont (&m_pisma)[POCET_PISEM];
    wxFont m_puvodniPismo;
};
