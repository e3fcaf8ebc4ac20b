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
#include "core/Dialog.h"
#include "core/DlgNastaveni.h"
#include "core/DlgOProgramu.h"
#include "core/DlgUzamceni.h"
#include "core/Registr.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/help/Help.h"

bool g_bMaxNyni = false;
bool g_bMaxZadavani = false;
bool g_bSestavaZobrazena = false;

namespace {

CMainFrame* g_pMainFrame = nullptr;

struct Polozka {
    int id;
    const char* text;
    const char* stav;  // status text, then after a line break the tooltip
};

void Pridej(wxMenu* menu, const Polozka& p) {
    wxString stav = wxString::FromUTF8(p.stav ? p.stav : "");
    menu->Append(p.id, wxString::FromUTF8(p.text), stav.BeforeFirst('\n'));
}

wxMenu* Nabidka(std::initializer_list<Polozka> polozky) {
    auto* menu = new wxMenu;
    for (const Polozka& p : polozky) {
        if (p.id == 0)
            menu->AppendSeparator();
        else
            Pridej(menu, p);
    }
    return menu;
}

wxMenu* Podnabidka(wxMenu* menu, const char* text, wxMenu* sub) {
    menu->AppendSubMenu(sub, wxString::FromUTF8(text));
    return sub;
}

const Polozka kSep{0, nullptr, nullptr};

}  // namespace

CMainFrame* GetMainFrame() {
    return g_pMainFrame;
}

StavZobrazeni ZaznamenejPrepnuti(int32_t newKind, bool bMaximalizovanoNyni, int32_t nSestava) {
    g_bMaxNyni = bMaximalizovanoNyni;
    if (!g_bSestavaZobrazena) g_bMaxZadavani = bMaximalizovanoNyni;
    if (newKind == VIEW_ZADAVANI || newKind == VIEW_VYHLEDAVANI) {
        g_bSestavaZobrazena = false;
        return g_bMaxZadavani ? StavZobrazeni::Maximalizovat : StavZobrazeni::Obnovit;
    }
    g_bSestavaZobrazena = true;
    if (nSestava == 1 || g_bMaxNyni) return StavZobrazeni::Maximalizovat;
    return StavZobrazeni::Ponechat;
}

wxRect UmisteniRamu(int w, int h) {
    const int sirka = CMainFrame::kSirka, vyska = CMainFrame::kVyska;
    if (w >= sirka && h >= vyska) return wxRect((w - sirka) / 2, (h - vyska) / 2, sirka, vyska);
    return wxRect(0, 0, std::min(w, sirka), std::min(h, vyska));
}

wxPoint StredNad(const wxRect& hlavni, const wxSize& dialog) {
    return wxPoint(hlavni.x + (hlavni.width - dialog.x) / 2, hlavni.y + (hlavni.height - dialog.y) / 2);
}

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() {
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

    wxAcceleratorEntry klavesy[] = {
        {wxACCEL_CTRL, 'C', ID_UPRAVY_KOPIROVAT},
        {wxACCEL_CTRL, WXK_INSERT, ID_UPRAVY_KOPIROVAT},
        {wxACCEL_CTRL, 'V', ID_UPRAVY_VLOZIT},
        {wxACCEL_SHIFT, WXK_INSERT, ID_UPRAVY_VLOZIT},
        {wxACCEL_CTRL, 'X', ID_UPRAVY_VYJMOUT},
        {wxACCEL_SHIFT, WXK_DELETE, ID_UPRAVY_ODSTRANIT},
        {wxACCEL_CTRL, 'Z', ID_UPRAVY_ZPET},
        {wxACCEL_ALT, WXK_BACK, ID_UPRAVY_ZPET},
        {wxACCEL_SHIFT, WXK_SPACE, ID_HISTORIE_ZAZNAMU},
    };
    m_akceleratory = wxAcceleratorTable(WXSIZEOF(klavesy), klavesy);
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

    auto* soubor = new wxMenu;
    Podnabidka(
        soubor, "&Tisk",
        Nabidka({{ID_TISK_SESTAVA, "&Sestava", "Vytiskne sestavu"},
                 {ID_TISK_SOUCET, "S&oučtová sestava", "Vytiskne součtovou sestavu"},
                 kSep,
                 {ID_TISK_ZNACKY, "&Inventární značky...", "Vytiskne inventární značky na samolepící štítky"},
                 {ID_TISK_KARTY, "I&nventární karty ...", nullptr},
                 kSep,
                 {ID_SESTAVA_HTML, "Sestava do &HTML...", nullptr}}));
    Podnabidka(
        soubor, "Náhled &před tiskem",
        Nabidka(
            {{ID_NAHLED_SESTAVA, "&Sestava", "Zobrazí náhled sestavy před tiskem"},
             {ID_NAHLED_SOUCET, "S&oučtová sestava", "Zobrazí náhled součtové sestavy před tiskem"},
             kSep,
             {ID_NAHLED_ZNACKY, "&Inventární značky...", "Zobrazí náhled inventárních značek před tiskem"},
             {ID_NAHLED_KARTY, "I&nventární karty...", nullptr}}));
    Pridej(soubor, {ID_FILE_PRINT_SETUP, "&Nastavení tisku...",
                    "Umožní změnit nastavení tiskárny - orientaci stránky apod."});
    soubor->AppendSeparator();
    Podnabidka(
        soubor, "&Zálohování",
        Nabidka({{ID_EXPORT_VSECH_DAT, "&Export všech dat...", "Provede export dat - kompletní zálohu"},
                 {ID_IMPORT_VSECH_DAT, "&Import všech dat...", "Provede import dat - kompletní obnovu"},
                 kSep,
                 {ID_EXPORT_VYBRANYCH_DAT, "E&xport vybraných dat...", nullptr},
                 {ID_IMPORT_VYBRANYCH_DAT, "I&mport vybraných dat...", nullptr}}));
    Podnabidka(soubor, "Služby", Nabidka({{ID_ZRUSENI_VYRAZENI, "&Zrušit vyřazení majetku...", nullptr}}));
    soubor->AppendSeparator();
    Pridej(soubor,
           {ID_NASTAVENI_PROGRAMU, "N&astavení programu...", "Umožní změnit základní nastavení programu"});
    Pridej(soubor, {ID_UZAMCENI, "&Uzamčení...", "Uzamkne program před nežádoucím použitím\nUzamčení"});
    soubor->AppendSeparator();
    Pridej(soubor, {ID_APP_EXIT, "&Konec", "Ukončí program\nKonec programu"});
    bar->Append(soubor, wxString::FromUTF8("&Soubor"));

    bar->Append(
        Nabidka({{ID_UPRAVY_ZPET, "&Zpět", "Vrátí naposledy provedenou editační akci"},
                 kSep,
                 {ID_UPRAVY_VYJMOUT, "&Vyjmout\tCtrl+X", "Vyjme obsah textového pole do schránky"},
                 {ID_UPRAVY_KOPIROVAT, "&Kopírovat\tCtrl+C", "Zkopíruje obsah textového pole do schránky"},
                 {ID_UPRAVY_VLOZIT, "V&ložit\tCtrl+V", "Vloží do textového pole obsah schránky"},
                 {ID_UPRAVY_ODSTRANIT, "Od&stranit\tCtrl+Del", "Odstraní vybraný text z textového pole"},
                 kSep,
                 {ID_UPRAVY_VYBRAT_VSE, "Vybr&at vše", "Vybere všechen text v textovém poli"},
                 kSep,
                 {ID_HISTORIE_ZAZNAMU, "Vložit historii &záznamu\tShift+Space",
                  "Vloží do všech textových polí naposledy zadané hodnoty"},
                 {ID_HISTORIE_POLE, "Vložit historii &pole\tCtrl+Space",
                  "Vloží do aktivního textového pole naposledy zadanou hodnotu"}}),
        wxString::FromUTF8("Úpr&avy"));

    auto* zobrazeni = new wxMenu;
    Podnabidka(zobrazeni, "&Sestava",
               Nabidka({{ID_SESTAVA_MISTNOST, "Majetek v &místnosti...",
                         "Zobrazí majetek ve zvolené místnosti jako sestavu"},
                        {ID_SESTAVA_SKUPINA, "Majetek ve &skupině...",
                         "Zobrazí majetek ve zvolené skupině jako sestavu"},
                        {ID_SESTAVA_ZAMESTNANEC, "Majetek &zaměstnance...",
                         "Zobrazí majetek, za který odpovídá zvolený zaměstnanec, jako sestavu"},
                        {ID_SESTAVA_CENA, "Majetek s cenou...", nullptr},
                        {ID_SESTAVA_CENA_SKUPINA, "Majetek s cenou ve skupině...", nullptr},
                        {ID_SESTAVA_PORIZENO, "Majetek p&ořízený za období...",
                         "Zobrazí majetek pořízený za zvolené období jako sestavu"},
                        {ID_SESTAVA_VYRAZENO, "Majetek vyř&azený za období...",
                         "Zobrazí majetek vyřazený za zvolené období jako sestavu"},
                        kSep,
                        {ID_SESTAVA_VSE_VYRAZENE, "Vše&chen vyřazený majetek...",
                         "Zobrazí všechen vyřazený majetek jako sestavu"},
                        {ID_SESTAVA_VSE_NEVYRAZENE, "Všec&hen nevyřazený majetek...",
                         "Zobrazí všechen nevyřazený majetek jako sestavu"}}));
    Podnabidka(zobrazeni, "Součtová sestava",
               Nabidka({{ID_SOUCET_MISTNOST, "Majetek v &místnosti...",
                         "Zobrazí majetek ve zvolené místnosti jako součtovou sestavu"},
                        {ID_SOUCET_SKUPINA, "Majetek ve &skupině...",
                         "Zobrazí majetek ve zvolené skupině jako součtovou sestavu"},
                        {ID_SOUCET_ZAMESTNANEC, "Majetek &zaměstnance...",
                         "Zobrazí majetek, za který odpovídá zvolený zaměstnanec, jako součtovou sestavu"},
                        {ID_SOUCET_CENA, "Majetek s cenou...", nullptr},
                        {ID_SOUCET_CENA_SKUPINA, "Majetek s cenou ve skupině...", nullptr},
                        {ID_SOUCET_PORIZENO, "Majetek p&ořízený za období...",
                         "Zobrazí majetek pořízený za zvolené období jako součtovou sestavu"},
                        {ID_SOUCET_VYRAZENO, "Majetek vyř&azený za období...",
                         "Zobrazí majetek vyřazený za zvolené období jako součtovou sestavu"},
                        kSep,
                        {ID_SOUCET_VSE_VYRAZENE, "Vše&chen vyřazený majetek...",
                         "Zobrazí všechen vyřazený majetek jako součtovou sestavu"},
                        {ID_SOUCET_VSE_NEVYRAZENE, "Všec&hen nevyřazený majetek...",
                         "Zobrazí všechen nevyřazený majetek jako součtovou sestavu"}}));
    zobrazeni->AppendSeparator();
    Pridej(zobrazeni, {ID_ZOBRAZIT_ZADAVANI, "&Zadávání", "Zobrazí zadávací pohled\nZadávání"});
    Pridej(zobrazeni, {ID_ZOBRAZIT_VYHLEDAVANI, "&Vyhledávání", "Zobrazí vyhledávací pohled\nVyhledávání"});
    zobrazeni->AppendSeparator();
    zobrazeni->AppendCheckItem(ID_VIEW_TOOLBAR, wxString::FromUTF8("&Panel nástrojů"),
                               wxString::FromUTF8("Zapne / vypne zobrazení panelu nástrojů"));
    zobrazeni->AppendCheckItem(ID_VIEW_STATUS_BAR, wxString::FromUTF8("&Stavový řádek"),
                               wxString::FromUTF8("Zapne / vypne zobrazení stavového řádku"));
    bar->Append(zobrazeni, wxString::FromUTF8("&Zobrazení"));

    auto* ciselniky = new wxMenu;
    Podnabidka(ciselniky, "&Skupiny majetku",
               Nabidka({{ID_NOVA_SKUPINA, "&Nová skupina...", "Umožní vytvořit novou skupinu majetku"},
                        {ID_ZMENA_SKUPINY, "&Změna údajů o skupině...",
                         "Umožní změnit údaje o existující skupině majetku"},
                        {ID_ODSTRANENI_SKUPINY, "&Odstranění skupiny...", "Umožní odstranit skupinu majetku"},
                        kSep,
                        {ID_PRESUN_SKUPINY, "&Přesun mezi skupinami...",
                         "Umožní provést přesun majetku mezi skupinami"}}));
    Podnabidka(ciselniky, "&Zaměstnanci",
               Nabidka({{ID_NOVY_ZAMESTNANEC, "&Nový zaměstnanec...", "Umožní zadat nového zaměstnance"},
                        {ID_ZMENA_ZAMESTNANCE, "&Změna údajů o zaměstnanci...",
                         "Umožní změnit údaje o existujícím zaměstnanci"},
                        {ID_ODSTRANENI_ZAMESTNANCE, "&Odstranění zaměstnance...",
                         "Umožní odebrat existujícího zaměstnance"},
                        kSep,
                        {ID_PRESUN_ODPOVEDNOSTI, "&Přesun odpovědnosti...",
                         "Umožné provést přesun odpovědnosti za majetek mezi zaměstnanci"},
                        {ID_NAHRADA_ODPOVEDNOSTI, "Náhr&ada odpovědnosti...",
                         "Umožní provést náhradu odpovědnosti za majetek jednoho zaměstnance jiným"}}));
    Podnabidka(ciselniky, "&Místnosti",
               Nabidka({{ID_NOVA_MISTNOST, "&Nová místnost...", "Umožní vytvořit novou místnost"},
                        {ID_ZMENA_MISTNOSTI, "&Změna údajů o místnosti...",
                         "Umožní změnit údaje o existující místnosti"},
                        {ID_ODSTRANENI_MISTNOSTI, "&Odstranění místnosti...",
                         "Umožní odstranit existující místnost"},
                        kSep,
                        {ID_PRESUN_MISTNOSTI, "&Přesun mezi místnostmi...",
                         "Umožní provést přesun majetku mezi místnostmi"},
                        {ID_ODPOVEDNOST_MISTNOSTI, "N&astavení odpovědnosti...",
                         "Umožní zvolit odpovědného zaměstnance za všechen majetek ve zvolené místnosti"}}));
    ciselniky->AppendSeparator();
    Pridej(ciselniky, {ID_SEZNAM_SKUPIN, "Seznam s&kupin majetku...",
                       "Zobrazí seznam skupin majetku a umožní jeho tisk"});
    Pridej(ciselniky, {ID_SEZNAM_ZAMESTNANCU, "Seznam z&aměstnanců...",
                       "Zobrazí seznam zaměstnanců a umožní jeho tisk"});
    Pridej(ciselniky,
           {ID_SEZNAM_MISTNOSTI, "Seznam místn&ostí...", "Zobrazí seznam místností a umožní jeho tisk"});
    bar->Append(ciselniky, wxString::FromUTF8("Čís&elníky"));

    bar->Append(
        Nabidka({{ID_NAV_ZACATEK, "Skok na &začátek", "Přejde na první záznam\nSkok na začátek"},
                 {ID_NAV_KONEC, "Skok na &konec", "Přejde na poslední záznam\nSkok na konec"},
                 kSep,
                 {ID_NAV_STRANKA_VZAD, "O stránku vz&ad", "Přejde o 40 záznamů vzad\nPředchozí stránka"},
                 {ID_NAV_STRANKA_VPRED, "O &stránku vpřed", "Přejde o 40 záznamů vpřed\nDalší stránka"},
                 kSep,
                 {ID_NAV_PREDCHOZI, "&Předchozí záznam", "Přejde na předchozí záznam\nPředchozí záznam"},
                 {ID_NAV_DALSI, "&Další záznam", "Přejde na další záznam\nDalší záznam"}}),
        wxString::FromUTF8("Na&vigace"));

    bar->Append(Nabidka({{ID_NAPOVEDA, "&Nápověda pro Stavarin", "Zobrazí nápovědu k tomuto programu"},
                         {ID_SEZNAM_TEMAT, "&Seznam témat pro Stavarin",
                          "Zobrazí seznam témat nápovědy k tomuto programu"},
                         kSep,
                         {ID_HAD, "Had...", nullptr},
                         kSep,
                         {ID_O_PROGRAMU, "&O tomto programu...", "Zobrazí informace o této aplikaci"}}),
                wxString::FromUTF8("&Nápověda"));
    SetMenuBar(bar);
}

void CMainFrame::CreateToolBar128() {
    m_wndToolBar = wxFrame::CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_DOCKABLE);
    if (!m_wndToolBar) return;
    m_wndToolBar->SetExtraStyle(m_wndToolBar->GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
    struct Tlacitko {
        int id;
        wxArtID art;
        const char* stav;
    };
    const Tlacitko tlacitka[] = {
        {ID_TISK_ZOBRAZENE, wxART_PRINT, "Vytiskne obyčejnou nebo součtovou sestavu\nTisk sestavy"},
        {ID_ZOBRAZIT_ZADAVANI, wxART_EDIT, "Zobrazí zadávací pohled\nZadávání"},
        {ID_ZOBRAZIT_VYHLEDAVANI, wxART_FIND, "Zobrazí vyhledávací pohled\nVyhledávání"},
        {ID_UZAMCENI, wxART_WARNING, "Uzamkne program před nežádoucím použitím\nUzamčení"},
        {0, wxART_OTHER, nullptr},
        {ID_NAV_ZACATEK, wxART_GOTO_FIRST, "Přejde na první záznam\nSkok na začátek"},
        {ID_NAV_STRANKA_VZAD, wxART_GO_UP, "Přejde o 40 záznamů vzad\nPředchozí stránka"},
        {ID_NAV_PREDCHOZI, wxART_GO_BACK, "Přejde na předchozí záznam\nPředchozí záznam"},
        {ID_NAV_DALSI, wxART_GO_FORWARD, "Přejde na další záznam\nDalší záznam"},
        {ID_NAV_STRANKA_VPRED, wxART_GO_DOWN, "Přejde o 40 záznamů vpřed\nDalší stránka"},
        {ID_NAV_KONEC, wxART_GOTO_LAST, "Přejde na poslední záznam\nSkok na konec"},
        {0, wxART_OTHER, nullptr},
        {ID_APP_EXIT, wxART_QUIT, "Ukončí program\nKonec programu"},
    };
    for (const Tlacitko& t : tlacitka) {
        if (t.id == 0) {
            m_wndToolBar->AddSeparator();
            continue;
        }
        const wxString stav = wxString::FromUTF8(t.stav);
        m_wndToolBar->AddTool(t.id, stav.AfterFirst('\n'), wxArtProvider::GetBitmap(t.art, wxART_TOOLBAR),
                              stav.AfterFirst('\n'), wxITEM_NORMAL);
        m_wndToolBar->SetToolLongHelp(t.id, stav.BeforeFirst('\n'));
    }
    m_wndToolBar->Realize();
}

bool CMainFrame::IsFromView(const wxEvent& event) const {
    auto* w = dynamic_cast<wxWindow*>(event.GetEventObject());
    for (; w; w = w->GetParent())
        if (dynamic_cast<CView*>(w)) return true;
    return false;
}

bool CMainFrame::TryBefore(wxEvent& event) {
    // Menu, toolbar and accelerator commands go to the view that is shown first: the view knows whether
    // a command applies to what it shows, and the frame handles only what no view claims.
    const wxEventType t = event.GetEventType();
    if (!m_bForwarding && m_pActiveView && (t == wxEVT_MENU || t == wxEVT_TOOL || t == wxEVT_UPDATE_UI) &&
        !IsFromView(event)) {
        m_bForwarding = true;
        const bool handled = m_pActiveView->GetEventHandler()->ProcessEventLocally(event);
        m_bForwarding = false;
        if (handled) return true;
    }
    return wxFrame::TryBefore(event);
}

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
        CChyba chyba;
        chyba.SetKod(19);
        chyba.Zobraz();
    }
}

void CMainFrame::OnUzamceni(wxCommandEvent&) {
    wxWindow* pFocus = wxWindow::FindFocus();
    if (!wxGetApp().m_nastaveni.m_bUzamykani) {
        QVMessageBox(nullptr,
                     wxString::FromUTF8("Funkce zabezpečení za běhu není aktivována. Pokud ji chcete "
                                        "využívat,\n zapněte ji v nastavení programu."),
                     QVMB_INFORMATION, QVMB_OK);
    } else {
        CDlgUzamceni dlg(this);
        if (dlg.ShowModal() != IDOK) {
            wxGetApp().UkoncitProgram();
            return;
        }
    }
    if (pFocus) pFocus->SetFocus();
}

void CMainFrame::OnKonec(wxCommandEvent&) {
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
    SendSizeEvent();
}

void CMainFrame::OnStavovyRadek(wxCommandEvent&) {
    if (!m_wndStatusBar) return;
    m_wndStatusBar->Show(!m_wndStatusBar->IsShown());
    SendSizeEvent();
}

void CMainFrame::OnUpdatePanelNastroju(wxUpdateUIEvent& event) {
    event.Enable(true);
    event.Check(m_wndToolBar && m_wndToolBar->IsShown());
}

void CMainFrame::OnUpdateStavovyRadek(wxUpdateUIEvent& event) {
    event.Enable(true);
    event.Check(m_wndStatusBar && m_wndStatusBar->IsShown());
}

void CMainFrame::OnUpdateVzdy(wxUpdateUIEvent& event) {
    event.Enable(true);
}

void CMainFrame::OnUpdateBezObsluhy(wxUpdateUIEvent& event) {
    if (!JePrikaz(event.GetId()) || IsFromView(event)) {
        event.Skip();
        return;
    }
    event.Enable(false);
}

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
            if (vyber) return !(from == 0 && to == edit.GetLastPosition());
            return edit.GetLastPosition() > 0;
    }
    return false;
}

namespace {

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
    if (wxTextCtrl* e = FocusedEdit()) e->RemoveSelection();
}
void CMainFrame::OnEditVybratVse(wxCommandEvent&) {
    if (wxTextCtrl* e = FocusedEdit()) {
        e->SelectAll();
        e->ShowPosition(e->GetInsertionPoint());
    }
}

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
    event.Skip();
    if (!m_wndStatusBar) return;
    static const wxKeyCode klavesy[3] = {WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};
    static const char* texty[3] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        const wxString text = wxGetKeyState(klavesy[i]) ? texty[i] : "";
        if (text != m_strZamky[i]) {
            m_strZamky[i] = text;
            m_wndStatusBar->SetStatusText(text, i + 1);
        }
    }
}
