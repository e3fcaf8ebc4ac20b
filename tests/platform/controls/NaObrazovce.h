#pragma once

// What the display shows, read back as a user would see it: the caption the toolkit draws on a button,
// the pixels of a window, and keys pressed on the real keyboard of the virtual display.

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <thread>

#include "GuiTestApp.h"

namespace obrazovka {

// The text of the first label widget inside the button: for a stock button that is the toolkit's own
// translated caption, whatever the program gave.
inline wxString NakreslenyPopisek(wxWindow* button) {
    struct Hledani {
        wxString text;
        bool found = false;
        static void Visit(GtkWidget* widget, gpointer data) {
            auto* h = static_cast<Hledani*>(data);
            if (h->found) return;
            if (GTK_IS_LABEL(widget)) {
                h->text = wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(widget)));
                h->found = true;
            } else if (GTK_IS_CONTAINER(widget)) {
                gtk_container_forall(GTK_CONTAINER(widget), &Hledani::Visit, data);
            }
        }
    } hledani;
    Hledani::Visit(button->GetHandle(), &hledani);
    return hledani.found ? hledani.text : wxString("<no label>");
}

// Lets the toolkit draw what is pending: it draws on its frame clock, a timer of the main loop that
// pending events alone do not run.
inline void Vykresli(wxWindow* window) {
    window->Refresh();
    const auto konec = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < konec) {
        PumpEvents();
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->DispatchTimeout(10);
    }
}

// The window's pixels as the screen shows them.
inline wxImage Snimek(wxWindow* window) {
    Vykresli(window);
    const wxRect r = window->GetScreenRect();
    wxBitmap bitmap(r.width, r.height);
    wxMemoryDC mem(bitmap);
    wxScreenDC screen;
    mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
    mem.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Gives the window the keyboard focus of the display (there is no window manager to do it).
inline void Zamer(wxWindow* window) {
    wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window));
    if (top) top->Raise();
    window->SetFocus();
    wxUIActionSimulator sim;
    const wxRect r = window->GetScreenRect();
    sim.MouseMove(r.GetLeft() + r.width / 2, r.GetTop() + r.height / 2);
    PumpEvents();
}

// Runs until the condition holds or two seconds have passed; returns the condition.
inline bool Dockej(const std::function<bool()>& podminka) {
    const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!podminka()) {
        if (std::chrono::steady_clock::now() > konec) return false;
        PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace obrazovka
