#pragma once

#include <wx/artprov.h>
#include <wx/button.h>

#include <cstdint>

// The program's push button. It looks like a plain button with an image; the shade settings are kept
// for the dialogs that ask for them.
class CxShadeButton : public wxButton {
public:
    // The icon ids the dialogs use for the buttons' roles.
    static constexpr unsigned kIconPotvrdit = 134;  // confirming: "OK", "Start"
    static constexpr unsigned kIconStorno = 135;    // cancelling: "Storno"
    static constexpr unsigned kIconPuvodni = 139;   // restoring: "Původní", "Povolit"
    static constexpr unsigned kIconTisk = 182;      // "Tisk"
    static constexpr unsigned kIconNahled = 183;    // "Náhled"
    // Second value of SetIcon: the image on the left or on the right of the caption.
    static constexpr unsigned kIconVlevo = 256;
    static constexpr unsigned kIconVpravo = 512;

    struct Shade {
        unsigned shadeId = 0;
        uint8_t granularity = 8;
        uint8_t highlight = 10;
        uint8_t coloring = 0;
        uint32_t color = 0;
    };

    CxShadeButton();
    CxShadeButton(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                  const wxValidator& validator = wxDefaultValidator,
                  const wxString& name = wxASCII_STR(wxButtonNameStr));
    ~CxShadeButton() override;

    // Shows the image of the program's icon id; an id without an image adds none.
    // b and c (images for the pressed and highlighted states in the dialogs' calls, always 0) are kept.
    void SetIcon(unsigned id, unsigned a = kIconVlevo, unsigned b = 0, unsigned c = 0);
    void SetShade(unsigned shadeId, uint8_t granularity = 8, uint8_t highlight = 10, uint8_t coloring = 0,
                  uint32_t color = 0);

    unsigned GetIconId() const { return m_nIcon; }
    unsigned GetIconAlign() const { return m_nIconAlign; }
    const Shade& GetShade() const { return m_shade; }

private:
    unsigned m_nIcon = 0;
    unsigned m_nIconAlign = kIconVlevo;
    unsigned m_nIconDown = 0;
    unsigned m_nIconHighlight = 0;
    Shade m_shade;
};

// The image standing for a program icon id (buttons and dialogs); empty for an id without one.
wxArtID ShadeButtonArtId(unsigned iconId);

// A button as the program's dialogs and pages have them: the icon on the left of the caption and the
// one shade every button gets.
CxShadeButton* NovyShadeButton(wxWindow* parent, wxWindowID id, const wxString& label, unsigned iconId);
