#include "platform/controls/ShadeButton.h"

wxArtID ShadeButtonArtId(unsigned iconId) {
    switch (iconId) {
        case CxShadeButton::kIconPotvrdit:
            return wxART_TICK_MARK;
        case CxShadeButton::kIconStorno:
            return wxART_CROSS_MARK;
        case CxShadeButton::kIconPuvodni:
            return wxART_UNDO;
        case CxShadeButton::kIconTisk:
            return wxART_PRINT;
        case CxShadeButton::kIconNahled:
            return wxART_FIND;
        case 136:  // groups
            return wxART_FOLDER;
        case 137:  // rooms
            return wxART_GO_HOME;
        case 138:  // employees
            return wxART_HELP_BOOK;
        case 141:  // taking rows out of a list
            return wxART_MINUS;
        case 142:  // putting a row into a list
            return wxART_PLUS;
        case 157:  // the move dialogs' arrows: to the left, to the right
            return wxART_GO_BACK;
        case 158:
            return wxART_GO_FORWARD;
        case 160:  // settings
            return wxART_EXECUTABLE_FILE;
        case 162:  // the identity check and the lock
        case 173:
            return wxART_WARNING;
        case 169:  // the inventory marks
            return wxART_PRINT;
        case 195:  // date ranges
            return wxART_LIST_VIEW;
        case 196:  // what a printed report or summary holds
            return wxART_REPORT_VIEW;
        case 211:  // the selected-data import
            return wxART_FILE_OPEN;
        case 222:  // an inventory number met twice
            return wxART_QUESTION;
        case 212:  // the selected-data export
            return wxART_FLOPPY;
        case 217:  // "Odebrat" of the export: back up into the source list
            return wxART_GO_UP;
        case 218:  // "Přidat" of the export: down into the export list
            return wxART_GO_DOWN;
        case 205:  // the printer calibration
            return wxART_PRINT;
        case 226:  // the snake game's music
            return wxART_CDROM;
        case 227:  // the snake game's record
            return wxART_TIP;
        case 233:  // "Vymazat" of the corrections page
            return wxART_DELETE;
        default:
            return wxArtID();
    }
}

CxShadeButton* NovyShadeButton(wxWindow* parent, wxWindowID id, const wxString& label, unsigned iconId) {
    auto* button = new CxShadeButton(parent, id, label);
    button->SetIcon(iconId, CxShadeButton::kIconVlevo, 0, 0);
    button->SetShade(0, 0, 10, 0, 0);
    return button;
}

CxShadeButton::CxShadeButton() = default;

CxShadeButton::CxShadeButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                             const wxSize& size, long style, const wxValidator& validator,
                             const wxString& name)
    : wxButton(parent, id, label, pos, size, style, validator, name) {}

CxShadeButton::~CxShadeButton() = default;

void CxShadeButton::SetIcon(unsigned id, unsigned a, unsigned b, unsigned c) {
    m_nIcon = id;
    m_nIconAlign = a;
    m_nIconDown = b;
    m_nIconHighlight = c;
    const wxArtID art = ShadeButtonArtId(id);
    if (art.empty()) return;
    SetBitmap(wxArtProvider::GetBitmapBundle(art, wxART_BUTTON));
    SetBitmapPosition(a == kIconVpravo ? wxRIGHT : wxLEFT);
}

void CxShadeButton::SetShade(unsigned shadeId, uint8_t granularity, uint8_t highlight, uint8_t coloring,
                             uint32_t color) {
    m_shade = Shade{shadeId, granularity, highlight, coloring, color};
}
