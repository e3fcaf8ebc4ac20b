#pragma once

// A canvas that keeps what a page draws, so that tests can look for texts and where they are.

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <optional>
#include <vector>

#include "reports/PlatnoTisku.h"

struct TextNaStrane {
    wxString text;
    RamecTisku ramec;
    ZarovnaniTisku zarovnani;
    PismoTisku pismo;
    bool bNaStred = false;  // centred both ways (TextNaStred)
    wxFont vlastni;         // the job's own font set last (NastavPismo)
};

class ZaznamPlatna : public PlatnoTisku {
public:
    void VyberPismo(PismoTisku nPismo) override { m_pismo = nPismo; }
    void Text(const wxString& strText, const RamecTisku& ramec, ZarovnaniTisku zarovnani) override {
        m_texty.push_back({strText, ramec, zarovnani, m_pismo, false, wxFont()});
    }
    void Cara(int x1, int x2, int y) override { m_cary.push_back({x1, x2, y}); }
    void NastavPismo(const wxFont& pismo) override { m_vlastni = pismo; }
    void TextNaStred(const wxString& strText, const RamecTisku& ramec) override {
        m_texty.push_back({strText, ramec, ZarovnaniTisku::Stred, m_pismo, true, m_vlastni});
    }
    void SvislaCara(int x, int y1, int y2) override { m_svisle.push_back({x, y1, y2}); }
    void Vypln(const RamecTisku& ramec, const wxColour& barva) override {
        m_vyplne.push_back({ramec, barva});
    }

    struct CaraNaStrane {
        int x1, x2, y;
    };
    struct SvislaNaStrane {
        int x, y1, y2;
    };
    struct VyplnNaStrane {
        RamecTisku ramec;
        wxColour barva;
    };

    const std::vector<TextNaStrane>& Texty() const { return m_texty; }
    const std::vector<CaraNaStrane>& Cary() const { return m_cary; }
    const std::vector<SvislaNaStrane>& SvisleCary() const { return m_svisle; }
    const std::vector<VyplnNaStrane>& Vyplne() const { return m_vyplne; }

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
    wxFont m_vlastni;
    std::vector<SvislaNaStrane> m_svisle;
    std::vector<VyplnNaStrane> m_vyplne;
};
