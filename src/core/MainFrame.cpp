#include "core/MainFrame.h"

#include <gtk/gtk.h>
#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

#include "core/Chyba.h"
#include "core/DeklaracePrikazu.h"
#include "core/Dialog.h"
#include "core/DlgNastaveni.h"
#include "core/DlgOProgramu.h"
#include "core/DlgUzamceni.h"
#include "core/Registr.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/help/Help.h"

// Whether the window was maximised at the latest view switch.
bool g_bMaxNyni = false;
// The maximised state last seen while no report was shown; it is brought back on the return to the
// entry or search view.
bool g_bMaxZadavani = false;
// True from a switch to a kind other than entry or search until the switch back.
bool g_bSestavaZobrazena = false;

namespace {

// Set in Create and cleared in the destructor, so GetMainFrame returns null outside that span.
CMainFrame* g_pMainFrame = nullptr;

// The menu at a path of the bar ("&Soubor>&Tisk"), made where its first command is declared.
wxMenu* NabidkaNaMiste(wxMenuBar* bar, const wxString& misto) {
    const wxString horni = misto.BeforeFirst('>');
    const int i = bar->FindMenu(horni);
    wxMenu* menu = i == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(i));
    if (!menu) {
        menu = new wxMenu;
        bar->Append(menu, horni);
    }
    for (wxString zbytek = misto.AfterFirst('>'); !zbytek.empty(); zbytek = zbytek.AfterFirst('>')) {
        const wxString nazev = zbytek.BeforeFirst('>');
        wxMenu* sub = nullptr;
        for (wxMenuItem* item : menu->GetMenuItems())
            if (item->IsSubMenu() && item->GetItemLabel() == nazev) sub = item->GetSubMenu();
        if (!sub) {
            sub = new wxMenu;
            menu->AppendSubMenu(sub, nazev);
        }
        menu = sub;
    }
    return menu;
}

wxString Text(const char* sz) {
    return wxString::FromUTF8(sz ? sz : "");
}

}  // namespace

CMainFrame* GetMainFrame() {
    return g_pMainFrame;
}

// Records the window state at a switch and says what to do with the window. Example: the entry
// view is shown unmaximised and a report opens with nSestava 1. g_bMaxZadavani becomes false and
// the window is maximised. On the way back g_bSestavaZobrazena is still true, so the maximised
// state does not overwrite g_bMaxZadavani, and the answer is Obnovit.
StavZobrazeni ZaznamenejPrepnuti(int32_t newKind, bool bMaximalizovanoNyni, int32_t nSestava) {
    g_bMaxNyni = bMaximalizovanoNyni;
    // Has to come before g_bSestavaZobrazena changes below, as here the flag still describes the
    // view being left.
    if (!g_bSestavaZobrazena) g_bMaxZadavani = bMaximalizovanoNyni;
    if (newKind == VIEW_ZADAVANI || newKind == VIEW_VYHLEDAVANI) {
        g_bSestavaZobrazena = false;
        return g_bMaxZadavani ? StavZobrazeni::Maximalizovat : StavZobrazeni::Obnovit;
    }
    g_bSestavaZobrazena = true;
    // With another setting than 1 an unmaximised window keeps its size for the report.
    if (nSestava == 1 || g_bMaxNyni) return StavZobrazeni::Maximalizovat;
    return StavZobrazeni::Ponechat;
}

// Centres the frame when the screen holds its full size in both directions. If either one is too
// small, the frame goes to the top left corner and each side is cut to the screen separately.
wxRect UmisteniRamu(int w, int h) {
    const int sirka = CMainFrame::kSirka, vyska = CMainFrame::kVyska;
    if (w >= sirka && h >= vyska) return wxRect((w - sirka) / 2, (h - vyska) / 2, sirka, vyska);
    return wxRect(0, 0, std::min(w, sirka), std::min(h, vyska));
}

// A main window at x 100, 800 wide, with a dialog 300 wide gives 100 + (800 - 300) / 2 = 350. A
// dialog wider than the window starts left of it.
wxPoint StredNad(const wxRect& hlavni, const wxSize& dialog) {
    return wxPoint(hlavni.x + (hlavni.width - dialog.x) / 2, hlavni.y + (hlavni.height - dialog.y) / 2);
}

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() {
    // The comparison keeps one frame's end from clearing the pointer to another.
    if (g_pMainFrame == this) g_pMainFrame = nullptr;
}

bool CMainFrame::Create(const wxSize& obrazovka) {
    const wxRect r = UmisteniRamu(obrazovka.x, obrazovka.y);
    // Only the menus and the toolbar take command-state updates; the pages' own buttons carry command
    // ids too and must not be switched by them.
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    if (!wxFrame::Create(nullptr, wxID_ANY, "Stavarin 2.0", r.GetPosition(), r.GetSize())) return false;
    SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
    g_pMainFrame = this;

    CreateMenu();
    CreateToolBar128();
    m_wndStatusBar = CreateStatusBar(4, wxSTB_DEFAULT_STYLE);
    if (!m_wndToolBar || !m_wndStatusBar) return false;
    const int sirky[4] = {-1, 40, 40, 40};
    m_wndStatusBar->SetStatusWidths(4, sirky);

    std::vector<wxAcceleratorEntry> klavesy;
    size_t nPrikazu = 0;
    const DeklaracePrikazu* prikazy = DeklaracePrikazuRamu(nPrikazu);
    for (size_t i = 0; i < nPrikazu; ++i)
        for (const KlavesaPrikazu& k : prikazy[i].klavesy)
            if (k.nKod) klavesy.emplace_back(k.nPriznaky, k.nKod, prikazy[i].nId);
    m_akceleratory = wxAcceleratorTable(static_cast<int>(klavesy.size()), klavesy.data());
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);

    // A command nobody handles stays disabled. Bound first, as wx asks the handlers bound last first.
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateBezObsluhy, this);
    Bind(wxEVT_MENU, &CMainFrame::OnNastaveniProgramu, this, ID_NASTAVENI_PROGRAMU);
    Bind(wxEVT_MENU, &CMainFrame::OnUzamceni, this, ID_UZAMCENI);
    Bind(wxEVT_MENU, &CMainFrame::OnKonec, this, ID_APP_EXIT);
    Bind(wxEVT_MENU, &CMainFrame::OnNapoveda, this, ID_NAPOVEDA);
    Bind(wxEVT_MENU, &CMainFrame::OnSeznamTemat, this, ID_SEZNAM_TEMAT);
    Bind(wxEVT_MENU, &CMainFrame::OnPanelNastroju, this, ID_VIEW_TOOLBAR);
    Bind(wxEVT_MENU, &CMainFrame::OnStavovyRadek, this, ID_VIEW_STATUS_BAR);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdatePanelNastroju, this, ID_VIEW_TOOLBAR);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateStavovyRadek, this, ID_VIEW_STATUS_BAR);
    // The about box also answers the toolkit's own about id.
    Bind(wxEVT_MENU, &CMainFrame::OnOProgramu, this, ID_O_PROGRAMU);
    Bind(wxEVT_MENU, &CMainFrame::OnOProgramu, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &CMainFrame::OnPrikazRamu, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdatePrikazRamu, this);
    for (int id : {ID_NASTAVENI_PROGRAMU, ID_UZAMCENI, ID_APP_EXIT, ID_NAPOVEDA, ID_SEZNAM_TEMAT,
                   ID_FILE_PRINT_SETUP, ID_O_PROGRAMU})
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateVzdy, this, id);

    Bind(wxEVT_MENU, &CMainFrame::OnEditZpet, this, ID_UPRAVY_ZPET);
    Bind(wxEVT_MENU, &CMainFrame::OnEditVyjmout, this, ID_UPRAVY_VYJMOUT);
    Bind(wxEVT_MENU, &CMainFrame::OnEditKopirovat, this, ID_UPRAVY_KOPIROVAT);
    Bind(wxEVT_MENU, &CMainFrame::OnEditVlozit, this, ID_UPRAVY_VLOZIT);
    Bind(wxEVT_MENU, &CMainFrame::OnEditOdstranit, this, ID_UPRAVY_ODSTRANIT);
    Bind(wxEVT_MENU, &CMainFrame::OnEditVybratVse, this, ID_UPRAVY_VYBRAT_VSE);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateEdit, this, ID_UPRAVY_ZPET, ID_UPRAVY_VYBRAT_VSE);

    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    BindHelpContext(this, HELP_HLAVNI);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        if (m_pActiveView) m_pActiveView->SetSize(GetClientSize());
        e.Skip();
    });
    return true;
}

void CMainFrame::CreateMenu() {
    auto* bar = new wxMenuBar;
    size_t nPrikazu = 0;
    const DeklaracePrikazu* prikazy = DeklaracePrikazuRamu(nPrikazu);
    for (size_t i = 0; i < nPrikazu; ++i) {
        const DeklaracePrikazu& p = prikazy[i];
        if (!*p.szMisto) continue;
        wxMenu* menu = NabidkaNaMiste(bar, wxString::FromUTF8(p.szMisto));
        if (p.nId == 0)
            menu->AppendSeparator();
        else
            menu->Append(p.nId, Text(p.szText), Text(p.szStav),
                         p.bZaskrtavaci ? wxITEM_CHECK : wxITEM_NORMAL);
    }
    SetMenuBar(bar);
}

void CMainFrame::CreateToolBar128() {
    m_wndToolBar = wxFrame::CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_DOCKABLE);
    if (!m_wndToolBar) return;
    m_wndToolBar->SetExtraStyle(m_wndToolBar->GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
    size_t nTlacitek = 0;
    const int* tlacitka = TlacitkaPaneluNastroju(nTlacitek);
    for (size_t i = 0; i < nTlacitek; ++i) {
        const DeklaracePrikazu* p = NajdiDeklaraciPrikazu(tlacitka[i]);
        if (!p) {
            m_wndToolBar->AddSeparator();
            continue;
        }
        const wxString tip = Text(p->szTip);
        m_wndToolBar->AddTool(p->nId, tip, wxArtProvider::GetBitmap(Text(p->szIkona), wxART_TOOLBAR), tip,
                              wxITEM_NORMAL);
        m_wndToolBar->SetToolLongHelp(p->nId, Text(p->szStav));
    }
    m_wndToolBar->Realize();
}

// Climbs from the window that sent the event through its parents until it meets a view. An event
// without a sender, or with one that is not a window, counts as not coming from a view.
bool CMainFrame::IsFromView(const wxEvent& event) const {
    auto* w = dynamic_cast<wxWindow*>(event.GetEventObject());
    for (; w; w = w->GetParent())
        if (dynamic_cast<CView*>(w)) return true;
    return false;
}

// wx calls this ahead of the frame's own handlers. Events sent by controls inside a view are not
// offered, since they have already started from there.
bool CMainFrame::TryBefore(wxEvent& event) {
    // Menu, toolbar and accelerator commands go to the view that is shown first: the view knows whether
    // a command applies to what it shows, and the frame handles only what no view claims.
    const wxEventType t = event.GetEventType();
    if (!m_bForwarding && m_pActiveView && (t == wxEVT_MENU || t == wxEVT_TOOL || t == wxEVT_UPDATE_UI) &&
        !IsFromView(event)) {
        // While the view is handling an event the flag is up, so one that comes back to the frame
        // goes to the frame's handlers and cannot circle between the two.
        m_bForwarding = true;
        // ProcessEventLocally does not pass the event on to parent windows; ProcessEvent could
        // bring it straight back to the frame.
        const bool handled = m_pActiveView->GetEventHandler()->ProcessEventLocally(event);
        m_bForwarding = false;
        if (handled) return true;
    }
    return wxFrame::TryBefore(event);
}

// Asks for a command's state by sending the same update event a menu would, so the view and the
// frame answer by their usual rules. When no handler sets a state the command counts as allowed.
bool CMainFrame::PrikazPovolen(int id) {
    wxUpdateUIEvent stav(id);
    stav.SetEventObject(this);
    ProcessWindowEvent(stav);
    return !stav.GetSetEnabled() || stav.GetEnabled();
}

void CMainFrame::OnCharHook(wxKeyEvent& event) {
    const int id = m_akceleratory.GetCommand(event);
    if (id == -1) {
        if (!KlavesaNabidky(event)) event.Skip();
        return;
    }
    // An accelerator's key is used up whether or not its command may run: a disabled command must not
    // pass the key on to the control, which would do something else with it.
    if (!PrikazPovolen(id)) return;
    wxCommandEvent prikaz(wxEVT_MENU, id);
    prikaz.SetEventObject(this);
    ProcessWindowEvent(prikaz);
}

namespace {

// Opens the top menu as its mnemonic does, ready for the keyboard; false when it is disabled.
bool OtevriNabidku(wxMenuBar* bar, size_t i) {
    if (i >= bar->GetMenuCount() || !bar->IsEnabledTop(i)) return false;
    gtk_widget_mnemonic_activate(bar->GetMenu(i)->m_owner, FALSE);
    return true;
}

}  // namespace

bool CMainFrame::KlavesaNabidky(const wxKeyEvent& event) {
    wxMenuBar* bar = GetMenuBar();
    if (event.GetKeyCode() == WXK_F10 && event.GetModifiers() == wxMOD_NONE) {
        for (size_t i = 0; bar && i < bar->GetMenuCount(); ++i)
            if (OtevriNabidku(bar, i)) return true;
        return false;
    }
    const wxUniChar c = PismenoMnemoniky(event);
    if (!c) return false;
    // A letter of the shown view's controls moves there, as in a dialog, and the menu of the same letter
    // stays shut; left to the toolkit, the two would take turns on successive presses.
    if (m_pActiveView && m_pActiveView->IsShown() && ProvedMnemoniku(m_pActiveView, c)) return true;
    for (size_t i = 0; bar && i < bar->GetMenuCount(); ++i)
        if (PismenoPopisku(bar->GetMenuLabel(i)) == c) return OtevriNabidku(bar, i);
    return false;
}

void CMainFrame::SwitchView(const ViewSwitchRequest& request) {
    CView* pOld = m_pActiveView;
    CView* pNew = nullptr;
    for (wxWindow* child : GetChildren()) {
        auto* view = dynamic_cast<CView*>(child);
        if (view && view->GetId() == request.newKind) pNew = view;
    }
    // The view asked for may be the one shown: it is reinitialised, never created twice.
    if (!pNew && pOld && pOld->GetKind() == request.newKind) pNew = pOld;
    if (!pNew) {
        pNew = Registr().VytvorPohled(request.newKind, this, request.newKind);
        if (!pNew) return;
        pNew->Hide();
    }
    pNew->Reinitialize(request);

    const StavZobrazeni stav =
        ZaznamenejPrepnuti(request.newKind, IsMaximized(), wxGetApp().m_nastaveni.m_nSestava);
    if (stav == StavZobrazeni::Maximalizovat)
        Maximize(true);
    else if (stav == StavZobrazeni::Obnovit)
        Maximize(false);

    m_pActiveView = pNew;
    pNew->SetSize(GetClientSize());
    pNew->Show();
    if (pOld && pOld != pNew) {
        pOld->Hide();
        if (request.oldKind >= VIEW_ZADAVANI && request.oldKind <= VIEW_SOUCET) pOld->SetId(request.oldKind);
    }
    pNew->FocusAfterSwitch();
    pNew->SetId(ID_PRVNI_PANEL);
    Layout();
}

// Switches the bars, the active view and the top menus together. Parts that do not exist are
// passed over, so it can be called before the first view is shown.
void CMainFrame::EnableFrameUI(bool bEnable) {
    if (m_wndStatusBar) m_wndStatusBar->Enable(bEnable);
    if (m_wndToolBar) m_wndToolBar->Enable(bEnable);
    if (m_pActiveView) m_pActiveView->Enable(bEnable);
    if (wxMenuBar* bar = GetMenuBar()) {
        for (size_t i = 0; i < 6 && i < bar->GetMenuCount(); ++i) bar->EnableTop(i, bEnable);
        bar->Refresh();
    }
}

void CMainFrame::OnNastaveniProgramu(wxCommandEvent&) {
    CStavarn2App& app = wxGetApp();
    CNastaveni kopie = app.m_nastaveni;
    {
        CDlgNastaveni dlg(this, &kopie);
        dlg.ShowModal();
    }
    // Storno rewrites the file as well, with the values unchanged.
    if (kopie.Save("stset.dat")) {
        app.m_nastaveni = kopie;
    } else {
        CChyba::Zobraz(19);
    }
}

void CMainFrame::OnUzamceni(wxCommandEvent&) {
    // Remembered before a message or the lock takes the focus, and given back at the end.
    wxWindow* pFocus = wxWindow::FindFocus();
    if (!wxGetApp().m_nastaveni.m_bUzamykani) {
        QVMessageBox(nullptr,
                     wxString::FromUTF8("Funkce zabezpečení za běhu není aktivována. Pokud ji chcete "
                                        "využívat,\n zapněte ji v nastavení programu."),
                     QVMB_INFORMATION, QVMB_OK);
    } else {
        CDlgUzamceni dlg(this);
        // Any result but OK ends the program; the early return skips restoring the focus.
        if (dlg.ShowModal() != IDOK) {
            wxGetApp().UkoncitProgram();
            return;
        }
    }
    if (pFocus) pFocus->SetFocus();
}

void CMainFrame::OnKonec(wxCommandEvent&) {
    // Goes through the close event, the same way as the window's close button.
    Close();
}

void CMainFrame::OnNapoveda(wxCommandEvent&) {
    CHelp::Get().ShowContext(HELP_HLAVNI);
}

void CMainFrame::OnSeznamTemat(wxCommandEvent&) {
    CHelp::Get().ShowContents();
}

void CMainFrame::OnOProgramu(wxCommandEvent&) {
    CDlgOProgramu dlg(nullptr);
    dlg.ShowModal();
}

void CMainFrame::OnPrikazRamu(wxCommandEvent& event) {
    const std::function<void()>* spust = Registr().NajdiPrikazRamu(event.GetId());
    if (!spust) {
        event.Skip();
        return;
    }
    (*spust)();
}

void CMainFrame::OnUpdatePrikazRamu(wxUpdateUIEvent& event) {
    if (!Registr().NajdiPrikazRamu(event.GetId())) {
        event.Skip();
        return;
    }
    event.Enable(true);
}

void CMainFrame::OnPanelNastroju(wxCommandEvent&) {
    if (!m_wndToolBar) return;
    m_wndToolBar->Show(!m_wndToolBar->IsShown());
    // Showing or hiding a bar changes the client area without resizing the frame; the size event
    // makes the frame lay itself out and the view follow.
    SendSizeEvent();
}

void CMainFrame::OnStavovyRadek(wxCommandEvent&) {
    if (!m_wndStatusBar) return;
    m_wndStatusBar->Show(!m_wndStatusBar->IsShown());
    SendSizeEvent();
}

void CMainFrame::OnUpdatePanelNastroju(wxUpdateUIEvent& event) {
    event.Enable(true);
    // The tick is taken from the toolbar itself, so it stays right however the bar was hidden.
    event.Check(m_wndToolBar && m_wndToolBar->IsShown());
}

void CMainFrame::OnUpdateStavovyRadek(wxUpdateUIEvent& event) {
    event.Enable(true);
    event.Check(m_wndStatusBar && m_wndStatusBar->IsShown());
}

void CMainFrame::OnUpdateVzdy(wxUpdateUIEvent& event) {
    event.Enable(true);
}

// The last resort for update events no other handler took. Ids that are not commands and controls
// inside a view are skipped, so their state is left alone; a command that gets this far is
// disabled.
void CMainFrame::OnUpdateBezObsluhy(wxUpdateUIEvent& event) {
    if (!JePrikaz(event.GetId()) || IsFromView(event)) {
        event.Skip();
        return;
    }
    event.Enable(false);
}

// Decides whether an editing command makes sense for the given edit. Equal selection ends mean
// that nothing is selected, and an id not listed here gives false.
bool EditCommandEnabled(int id, const wxTextCtrl& edit) {
    long from = 0, to = 0;
    edit.GetSelection(&from, &to);
    const bool vyber = from != to;
    switch (id) {
        case ID_UPRAVY_ZPET:
            return edit.CanUndo();
        case ID_UPRAVY_VYJMOUT:
        case ID_UPRAVY_ODSTRANIT:
            return vyber && edit.IsEditable();
        case ID_UPRAVY_KOPIROVAT:
            return vyber;
        case ID_UPRAVY_VLOZIT:
            return edit.IsEditable() && wxTheClipboard->IsSupported(wxDF_TEXT);
        case ID_UPRAVY_VYBRAT_VSE:
            // Select all is offered unless everything is selected already. In a text of 5
            // characters the selection 0 to 5 gives false and 1 to 3 gives true; with no selection
            // the answer is true, and for an empty text false.
            if (vyber) return !(from == 0 && to == edit.GetLastPosition());
            return edit.GetLastPosition() > 0;
    }
    return false;
}

namespace {

// Null when nothing has the focus or the focused window is not a text control; the editing
// commands below then do nothing.
wxTextCtrl* FocusedEdit() {
    return dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
}

}  // namespace

void CMainFrame::OnEditZpet(wxCommandEvent&) {
    if (wxTextCtrl* e = FocusedEdit()) e->Undo();
}
void CMainFrame::OnEditVyjmout(wxCommandEvent&) {
    if (wxTextCtrl* e = FocusedEdit()) e->Cut();
}
void CMainFrame::OnEditKopirovat(wxCommandEvent&) {
    if (wxTextCtrl* e = FocusedEdit()) e->Copy();
}
void CMainFrame::OnEditVlozit(wxCommandEvent&) {
    if (wxTextCtrl* e = FocusedEdit()) e->Paste();
}
void CMainFrame::OnEditOdstranit(wxCommandEvent&) {
    // Removes the text without putting it on the clipboard, unlike Cut.
    if (wxTextCtrl* e = FocusedEdit()) e->RemoveSelection();
}
void CMainFrame::OnEditVybratVse(wxCommandEvent&) {
    if (wxTextCtrl* e = FocusedEdit()) {
        e->SelectAll();
        e->ShowPosition(e->GetInsertionPoint());
    }
}

// Takes the state from the focused edit at the moment of asking, so moving the focus or the
// selection needs no notification.
void CMainFrame::OnUpdateEdit(wxUpdateUIEvent& event) {
    wxTextCtrl* e = FocusedEdit();
    const int id = event.GetId();
    if (!e) {
        // Undo and paste keep their state when the focus is not on an edit; the rest are disabled.
        if (id == ID_UPRAVY_ZPET || id == ID_UPRAVY_VLOZIT)
            event.Enable(GetMenuBar() && GetMenuBar()->IsEnabled(id));
        else
            event.Enable(false);
        return;
    }
    event.Enable(EditCommandEnabled(id, *e));
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
    // Skipped first, so that wx's own idle work, which includes refreshing command states, still
    // runs on every path.
    event.Skip();
    if (!m_wndStatusBar) return;
    static const wxKeyCode klavesy[3] = {WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};
    static const char* texty[3] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        const wxString text = wxGetKeyState(klavesy[i]) ? texty[i] : "";
        // Idle events come often; comparing with the text last written keeps the status bar from
        // being redrawn when no lock key has changed.
        if (text != m_strZamky[i]) {
            m_strZamky[i] = text;
            // Pane 0 belongs to the help texts, so CAP goes to pane 1, NUM to 2 and SCRL to 3.
            m_wndStatusBar->SetStatusText(text, i + 1);
        }
    }
}
