#pragma once

// The menus of a frame's bar that the toolkit shows, as the frame is told of them: a test presses keys on
// the display and waits for the menu it expects.

#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>
#include <vector>

class ShownMenus {
public:
    explicit ShownMenus(wxFrame* frame) : m_frame(frame) {
        m_frame->Bind(wxEVT_MENU_OPEN, &ShownMenus::Opened, this);
        m_frame->Bind(wxEVT_MENU_CLOSE, &ShownMenus::Closed, this);
    }
    ~ShownMenus() {
        m_frame->Unbind(wxEVT_MENU_OPEN, &ShownMenus::Opened, this);
        m_frame->Unbind(wxEVT_MENU_CLOSE, &ShownMenus::Closed, this);
    }
    ShownMenus(const ShownMenus&) = delete;
    ShownMenus& operator=(const ShownMenus&) = delete;

    bool Shown(wxMenu* menu) const {
        return std::find(m_shown.begin(), m_shown.end(), menu) != m_shown.end();
    }
    bool None() const { return m_shown.empty(); }
    // How many times a menu has opened.
    int Openings() const { return m_nOpenings; }

private:
    void Opened(wxMenuEvent& e) {
        m_shown.push_back(e.GetMenu());
        ++m_nOpenings;
        e.Skip();
    }
    void Closed(wxMenuEvent& e) {
        std::erase(m_shown, e.GetMenu());
        e.Skip();
    }
    wxFrame* m_frame;
    std::vector<wxMenu*> m_shown;
    int m_nOpenings = 0;
};
