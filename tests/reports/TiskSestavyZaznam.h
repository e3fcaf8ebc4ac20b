#pragma once

// A canvas that keeps what a report page draws, so that tests can look for texts and where they are.

#include <wx/string.h>

#include <optional>
#include <vector>

#include "reports/PlatnoTisku.h"

struct TextNaStrane {
    wxString text;
    RamecTisku ramec;
    ZarovnaniTisku zarovnani;
    PismoTisku pismo;
};

class ZaznamPlatna : public PlatnoTisku {
public:
    void VyberPismo(PismoTisku nPismo) override { m_pismo = nPismo; }
    void Text(const wxString& strText, const RamecTisku& ramec, ZarovnaniTisku zarovnani) override {
        m_texty.push_back({strText, ramec, zarovnani, m_pismo});
    }
    void Cara(int x1, int x2, int y) override { m_cary.push_back({x1, x2, y}); }

    struct CaraNaStrane {
        int x1, x2, y;
    };

    const std::vector<TextNaStrane>& Texty() const { return m_texty; }
    const std::vector<CaraNaStrane>& Cary() const { return m_cary; }

    // The first text drawn with these words.
    std::optional<TextNaStrane> Najdi(const wxString& text) const {
        for (const TextNaStrane& t : m_texty)
            if (t.text == text) return t;
        return std::nullopt;
    }
    // The texts drawn in the rows area, top to bottom as drawn.
    std::vector<TextNaStrane> Mezi(int yOd, int yDo) const {
        std::vector<TextNaStrane> v;
        for (const TextNaStrane& t : m_texty)
            if (t.ramec.top >= yOd && t.ramec.top < yDo) v.push_back(t);
        return v;
    }

private:
    PismoTisku m_pismo = PISMO_RADKY;
    std::vector<TextNaStrane> m_texty;
    std::vector<CaraNaStrane> m_cary;
};
