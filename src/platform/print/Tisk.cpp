#include "platform/print/Tisk.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/log.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/print/VolbaTiskarny.h"

#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/gtk/print.h>
#endif

namespace {

TiskovyDialogHook& DialogHook() {
    static TiskovyDialogHook hook;
    return hook;
}

wxWindow* g_pNahled = nullptr;

#if defined(__WXGTK__) && wxUSE_GTKPRINT
// The keys under which the print settings keep the margins of the page setup the dialog chose.
constexpr const char* kOkraje[4] = {"stavarin-okraj-levy", "stavarin-okraj-horni", "stavarin-okraj-pravy",
                                    "stavarin-okraj-dolni"};
#endif

// One print or preview of a view's steps as wx sees it. wx calls its own begin and end around every
// page of a preview, and on paper asks for the pages only after the printer's context exists; the
// steps of the view run once each all the same, begin before wx reads the page count.
class CVystupTisku : public wxPrintout {
public:
    CVystupTisku(wxWindow* pOkno, KrokyTisku* pKroky, wxPrintData& data, const CPrintInfo& info,
                 const wxString& titulek)
        : wxPrintout(titulek),
          m_okno(pOkno),
          m_pKroky(pKroky),
          m_data(data),
          m_info(info),
          m_okraje(info.m_bOdRohuPapiru ? OkrajeTisku{} : OkrajeStrany(data)) {}
    ~CVystupTisku() override { Ukonci(); }

    // The begin step, on the first context the print has.
    void Zacni(wxDC& dc) {
        if (m_bZacato) return;
        m_bZacato = true;
        Meritko(dc);
        if (KrokyTisku* kroky = Kroky()) kroky->OnBeginPrinting(&dc, &m_info);
    }

    // A preview begins before its window opens, so that a print without pages shows nothing: on a
    // context of the page's shape at the screen's resolution, as the preview draws its pages.
    void ZacniNahled() {
        int sirka = 0, vyska = 0, ppiX = 0, ppiY = 0;
        GetPageSizePixels(&sirka, &vyska);
        GetPPIPrinter(&ppiX, &ppiY);
        if (sirka <= 0 || vyska <= 0 || ppiX <= 0 || ppiY <= 0) {
            // A4 at 600 pixels per inch when wx knows no paper.
            SetPPIPrinter(600, 600);
            SetPageSizePixels(4961, 7016);
            GetPageSizePixels(&sirka, &vyska);
            GetPPIPrinter(&ppiX, &ppiY);
        }
        const wxSize obrazovka = wxGetDisplayPPI();
        const double k = std::max(1, obrazovka.x) / double(ppiX);
        wxBitmap bitmap(std::max(1, int(std::lround(sirka * k))), std::max(1, int(std::lround(vyska * k))));
        wxMemoryDC dc(bitmap);
        SetDC(&dc);
        Zacni(dc);
        SetDC(nullptr);
    }

    // The end step, once; a context stands in when the printer's is gone.
    void Ukonci(wxDC* pDC = nullptr) {
        if (m_bUkonceno) return;
        m_bUkonceno = true;
        KrokyTisku* kroky = Kroky();
        if (!kroky) return;
        if (pDC) {
            kroky->OnEndPrinting(pDC, &m_info);
        } else {
            wxMemoryDC nahradni;
            kroky->OnEndPrinting(&nahradni, &m_info);
        }
    }

    // The page the print stands on, for a print of the current page.
    unsigned AktualniStrana() const { return m_info.m_nCurPage; }

    // The job found nothing to print (or no room for it).
    bool BezStran() const { return m_info.GetMaxPage() == 0 || m_info.GetMaxPage() < m_info.GetMinPage(); }

    void OnPreparePrinting() override {
        if (GetDC()) Zacni(*GetDC());
        if (!IsPreview() && BezStran()) ZrusTisk();
    }
    void OnBeginPrinting() override {
        if (GetDC()) Zacni(*GetDC());
    }
    void OnEndPrinting() override {
        if (!IsPreview()) Ukonci(GetDC());
    }
    // wx must always see a page, or it asserts; a print without pages has been cancelled by then.
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override {
        const int od = int(m_info.GetMinPage());
        const int po = BezStran() ? od : int(m_info.GetMaxPage());
        *minPage = *pageFrom = od;
        *maxPage = *pageTo = po;
    }
    bool HasPage(int page) override {
        return !BezStran() && page >= int(m_info.GetMinPage()) && page <= int(m_info.GetMaxPage());
    }
    bool OnPrintPage(int page) override {
        wxDC* dc = GetDC();
        KrokyTisku* kroky = Kroky();
        if (!dc || !kroky || !HasPage(page)) return false;
        Meritko(*dc);
        m_info.m_nCurPage = unsigned(page);
        kroky->OnPrint(dc, &m_info);
        return m_info.m_bContinuePrinting;
    }

private:
    // Steps of a view that is gone are not run.
    KrokyTisku* Kroky() const { return m_okno ? m_pKroky : nullptr; }

    // One logical unit for one printer pixel, whatever the context's own size.
    void Meritko(wxDC& dc) {
        int sirka = 0, vyska = 0, dcSirka = 0, dcVyska = 0, ppiX = 0, ppiY = 0;
        GetPageSizePixels(&sirka, &vyska);
        dc.GetSize(&dcSirka, &dcVyska);
        if (sirka > 0 && vyska > 0 && dcSirka > 0 && dcVyska > 0)
            dc.SetUserScale(double(dcSirka) / sirka, double(dcVyska) / vyska);
        GetPPIPrinter(&ppiX, &ppiY);
        if (ppiX > 0 && ppiY > 0) m_info.m_ppi = wxSize(ppiX, ppiY);
        // The printable area: its corner is the page's origin, the margins are off the page.
        auto px = [](double mm, int ppi) { return int(std::lround(std::max(0.0, mm) * ppi / 25.4)); };
        // The margins are the upright paper's. A landscape page has them turned with the paper: its left
        // is the paper's bottom, its top the left, its right the top, its bottom the right. GTK moves a
        // landscape page's corner by the turned margins and wx's context back by the upright ones, so
        // on paper the upright left and top still make the corner.
        OkrajeTisku o = m_okraje;
        if (m_data.GetOrientation() == wxLANDSCAPE)
            o = {m_okraje.dolni, m_okraje.levy, m_okraje.horni, m_okraje.pravy};
        const OkrajeTisku& roh = m_info.m_bPreview ? o : m_okraje;
        dc.SetLogicalOrigin(-px(roh.levy, m_info.m_ppi.x), -px(roh.horni, m_info.m_ppi.y));
        const int l = px(o.levy, m_info.m_ppi.x), t = px(o.horni, m_info.m_ppi.y);
        const int r = px(o.pravy, m_info.m_ppi.x), b = px(o.dolni, m_info.m_ppi.y);
        m_info.m_velikostStrany = wxSize(std::max(0, sirka - l - r), std::max(0, vyska - t - b));
    }

    // Stops the toolkit's print operation as it begins, so that it prints nothing.
    void ZrusTisk() {
#if defined(__WXGTK__) && wxUSE_GTKPRINT
        if (auto* native = dynamic_cast<wxGtkPrintNativeData*>(m_data.GetNativeData()))
            if (native->GetPrintJob()) gtk_print_operation_cancel(native->GetPrintJob());
#endif
    }

    wxWeakRef<wxWindow> m_okno;
    KrokyTisku* m_pKroky;
    wxPrintData& m_data;
    CPrintInfo m_info;
    OkrajeTisku m_okraje;
    bool m_bZacato = false;
    bool m_bUkonceno = false;
};

// The preview: its print button closes the preview and then asks the view for a new print.
class CNahledTisku : public wxPrintPreview {
public:
    CNahledTisku(CVystupTisku* pVystup, wxPrintData* pData, std::function<void()> tisk)
        : wxPrintPreview(pVystup, nullptr, pData), m_tisk(std::move(tisk)) {}

    // wx shows the print button only for a preview that has something to print with.
    wxPrintout* GetPrintoutForPrinting() const override { return m_tisk ? GetPrintout() : nullptr; }

    bool Print(bool) override {
        // Closing the window deletes this preview: what is needed afterwards is taken first.
        std::function<void()> tisk = m_tisk;
        if (wxFrame* frame = GetFrame()) frame->Close(true);
        if (tisk) wxTheApp->CallAfter(std::move(tisk));
        return false;
    }

private:
    std::function<void()> m_tisk;
};

class CNahledFrame : public wxPreviewFrame {
public:
    CNahledFrame(CNahledTisku* pNahled, CVystupTisku* pVystup, wxWindow* pParent)
        : wxPreviewFrame(pNahled, pParent, wxString::FromUTF8("Náhled tisku"),
                         pParent ? pParent->GetPosition() : wxDefaultPosition,
                         pParent ? pParent->GetSize() : wxSize(800, 600)),
          m_pVystup(pVystup) {
        g_pNahled = this;
        Bind(wxEVT_CLOSE_WINDOW, &CNahledFrame::OnZavrit, this);
    }
    ~CNahledFrame() override {
        if (g_pNahled == this) g_pNahled = nullptr;
        // Destroyed without being closed: the job still ends.
        if (!m_bZavreno) m_pVystup->Ukonci();
    }

    // The page takes the keyboard, so that its keys turn the pages from the start: wx gives the focus
    // to the toolbar's first button, where PageDown does nothing.
    void DejFokusStrance() {
        wxWindow* stranka = m_printPreview ? m_printPreview->GetCanvas() : nullptr;
        if (!stranka) return;
        stranka->Bind(wxEVT_KEY_DOWN, &CNahledFrame::OnKlavesa, this);
        stranka->SetFocus();
    }

private:
    void OnKlavesa(wxKeyEvent& event) {
        wxPreviewControlBar* lista = GetControlBar();
        if (!lista || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        switch (event.GetKeyCode()) {
            case WXK_PAGEDOWN:
            case WXK_RIGHT:
            case WXK_NUMPAD_PAGEDOWN:
            case WXK_NUMPAD_RIGHT:
                lista->OnNext();
                break;
            case WXK_PAGEUP:
            case WXK_LEFT:
            case WXK_NUMPAD_PAGEUP:
            case WXK_NUMPAD_LEFT:
                lista->OnPrevious();
                break;
            case WXK_HOME:
            case WXK_NUMPAD_HOME:
                lista->OnFirst();
                break;
            case WXK_END:
            case WXK_NUMPAD_END:
                lista->OnLast();
                break;
            default:
                // Up and down scroll a page that is larger than the window.
                event.Skip();
        }
    }

    void OnZavrit(wxCloseEvent& event) {
        m_bZavreno = true;
        if (g_pNahled == this) g_pNahled = nullptr;
        m_pVystup->Ukonci();
        // wxPreviewFrame's own handler enables the other windows and deletes the preview.
        event.Skip();
    }

    CVystupTisku* m_pVystup;
    bool m_bZavreno = false;
};

#if defined(__WXGTK__) && wxUSE_GTKPRINT
// The paper print as a GTK print operation of our own, on the printer chosen in the prepare step's
// dialog. wx's own print would show the dialog again, and without it GTK cannot print to its file
// printer, which it does not look up by name: a print to a file is exported to that file instead.
class CTiskNaPapir {
public:
    CTiskNaPapir(CVystupTisku& vystup, wxPrintData& data) : m_vystup(vystup), m_data(data) {}

    void Spust(wxWindow* top, const wxString& titulek) {
        m_data.ConvertToNative();
        auto* native = dynamic_cast<wxGtkPrintNativeData*>(m_data.GetNativeData());
        if (!native || !native->GetPrintConfig()) return;
        GtkPrintSettings* settings = native->GetPrintConfig();
        GtkPrintOperation* op = gtk_print_operation_new();
        gtk_print_operation_set_print_settings(op, settings);
        GtkPageSetup* strana = gtk_page_setup_new();
        gtk_page_setup_set_orientation(strana, gtk_print_settings_get_orientation(settings));
        if (GtkPaperSize* papir = gtk_print_settings_get_paper_size(settings)) {
            gtk_page_setup_set_paper_size(strana, papir);
            gtk_paper_size_free(papir);
        }
        // The margins the page is laid out in, so that GTK's printable area is the job's page.
        const OkrajeTisku okraje = OkrajeStrany(m_data);
        gtk_page_setup_set_left_margin(strana, okraje.levy, GTK_UNIT_MM);
        gtk_page_setup_set_top_margin(strana, okraje.horni, GTK_UNIT_MM);
        gtk_page_setup_set_right_margin(strana, okraje.pravy, GTK_UNIT_MM);
        gtk_page_setup_set_bottom_margin(strana, okraje.dolni, GTK_UNIT_MM);
        gtk_print_operation_set_default_page_setup(op, strana);
        gtk_print_operation_set_job_name(op, titulek.utf8_str());
        // The pages the user chose are printed by number here, and GTK is given them all: its own
        // choice would number the pages it prints from one. The choice holds for this print only.
        m_rozsah = gtk_print_settings_get_print_pages(settings);
        if (m_rozsah == GTK_PRINT_PAGES_RANGES) {
            gint n = 0;
            GtkPageRange* rozsahy = gtk_print_settings_get_page_ranges(settings, &n);
            for (gint i = 0; i < n; ++i) m_rozsahy.push_back(rozsahy[i]);
            g_free(rozsahy);
        }
        gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
        gtk_print_settings_set_page_ranges(settings, nullptr, 0);
        g_signal_connect(op, "begin-print", G_CALLBACK(&OnBeginPrint), this);
        g_signal_connect(op, "draw-page", G_CALLBACK(&OnDrawPage), this);
        g_signal_connect(op, "end-print", G_CALLBACK(&OnEndPrint), this);
        native->SetPrintJob(op);

        GtkPrintOperationAction akce = GTK_PRINT_OPERATION_ACTION_PRINT;
        gchar* soubor = DoSouboru(settings);
        if (soubor) {
            gtk_print_operation_set_export_filename(op, soubor);
            akce = GTK_PRINT_OPERATION_ACTION_EXPORT;
        } else if (!TiskarnaExistuje(gtk_print_settings_get_printer(settings))) {
            // GTK would wait for the printer for ever; without it nothing is printed.
            akce = GTK_PRINT_OPERATION_ACTION_PREVIEW;
        }
        GtkWidget* okno = top ? gtk_widget_get_toplevel(top->GetHandle()) : nullptr;
        GError* chyba = nullptr;
        if (akce != GTK_PRINT_OPERATION_ACTION_PREVIEW)
            gtk_print_operation_run(op, akce, GTK_IS_WINDOW(okno) ? GTK_WINDOW(okno) : nullptr, &chyba);
        if (chyba) g_error_free(chyba);
        // The export has begun the file before the job found it had no pages: nothing is printed.
        if (soubor && (m_vystup.BezStran() || m_bZadnaVybrana)) g_remove(soubor);
        g_free(soubor);

        native->SetPrintJob(nullptr);
        native->SetPrintContext(nullptr);
        m_vystup.SetDC(nullptr);
        m_dc.reset();
        g_object_unref(strana);
        g_object_unref(op);
    }

private:
    // The file that GTK's file printer was given (its dialog names one; wx's file name, else GTK's own
    // default otherwise), or null for a real printer.
    gchar* DoSouboru(GtkPrintSettings* settings) const {
        const gchar* tiskarna = gtk_print_settings_get_printer(settings);
        if (!tiskarna || g_strcmp0(tiskarna, g_dgettext("gtk30", "Print to File")) != 0) return nullptr;
        if (const gchar* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI))
            if (gchar* soubor = g_filename_from_uri(uri, nullptr, nullptr)) return soubor;
        const wxString soubor = m_data.GetFilename();
        return g_strdup(soubor.empty() ? "output.pdf" : static_cast<const char*>(soubor.utf8_str()));
    }

    // Whether GTK has a real printer of the name (the default printer for none): GTK looks a printer up
    // by name among real ones only, and waits until one comes.
    static bool TiskarnaExistuje(const gchar* jmeno) {
        struct Hledani {
            const gchar* jmeno;
            bool nalezeno = false;
        } hledani{jmeno};
        gtk_enumerate_printers(
            [](GtkPrinter* printer, gpointer data) -> gboolean {
                auto* h = static_cast<Hledani*>(data);
                if (gtk_printer_is_virtual(printer)) return FALSE;
                h->nalezeno = h->jmeno && *h->jmeno ? g_strcmp0(gtk_printer_get_name(printer), h->jmeno) == 0
                                                    : gtk_printer_is_default(printer);
                return h->nalezeno;
            },
            &hledani, nullptr, TRUE);
        return hledani.nalezeno;
    }

    static void OnBeginPrint(GtkPrintOperation* op, GtkPrintContext* context, gpointer user) {
        auto* self = static_cast<CTiskNaPapir*>(user);
        auto* native = static_cast<wxGtkPrintNativeData*>(self->m_data.GetNativeData());
        native->SetPrintContext(context);
        self->m_dc = std::make_unique<wxPrinterDC>(self->m_data);
        if (!self->m_dc->IsOk()) {
            gtk_print_operation_cancel(op);
            return;
        }
        CVystupTisku& v = self->m_vystup;
        const int ppi = self->m_dc->GetResolution();
        v.SetPPIScreen(wxGetDisplayPPI().x, wxGetDisplayPPI().y);
        v.SetPPIPrinter(ppi, ppi);
        int w = 0, h = 0;
        self->m_dc->GetSize(&w, &h);
        v.SetPageSizePixels(w, h);
        v.SetPaperRectPixels(wxRect(0, 0, w, h));
        int mw = 0, mh = 0;
        self->m_dc->GetSizeMM(&mw, &mh);
        v.SetPageSizeMM(mw, mh);
        v.SetDC(self->m_dc.get());
        v.OnPreparePrinting();
        if (v.BezStran()) return;  // cancelled there
        int od = 0, po = 0, a = 0, b = 0;
        v.GetPageInfo(&od, &po, &a, &b);
        self->m_strany = self->Vybrane(od, po);
        if (self->m_strany.empty()) {
            // Only pages the job does not have were chosen: nothing is printed.
            self->m_bZadnaVybrana = true;
            gtk_print_operation_cancel(op);
            return;
        }
        gtk_print_operation_set_n_pages(op, gint(self->m_strany.size()));
    }

    // The pages from od to po that the user chose, in order.
    std::vector<int> Vybrane(int od, int po) const {
        std::vector<int> strany;
        if (m_rozsah == GTK_PRINT_PAGES_CURRENT) {
            const int nAktualni = std::clamp(int(m_vystup.AktualniStrana()), od, po);
            strany.push_back(nAktualni);
        } else if (m_rozsah == GTK_PRINT_PAGES_RANGES) {
            // GTK counts pages from 0; an open end runs to the last page.
            for (const GtkPageRange& r : m_rozsahy) {
                const int nOd = std::max(od, r.start + 1);
                const int nDo = std::min(po, r.end < 0 ? po : r.end + 1);
                for (int p = nOd; p <= nDo; ++p) strany.push_back(p);
            }
            std::sort(strany.begin(), strany.end());
            strany.erase(std::unique(strany.begin(), strany.end()), strany.end());
        } else {
            for (int p = od; p <= po; ++p) strany.push_back(p);
        }
        return strany;
    }

    static void OnDrawPage(GtkPrintOperation* op, GtkPrintContext*, gint page, gpointer user) {
        auto* self = static_cast<CTiskNaPapir*>(user);
        if (!self->m_dc || page < 0 || size_t(page) >= self->m_strany.size()) return;
        self->m_dc->StartPage();
        const bool dal = self->m_vystup.OnPrintPage(self->m_strany[size_t(page)]);
        self->m_dc->EndPage();
        if (!dal) gtk_print_operation_cancel(op);
    }

    static void OnEndPrint(GtkPrintOperation*, GtkPrintContext*, gpointer user) {
        auto* self = static_cast<CTiskNaPapir*>(user);
        if (self->m_dc) self->m_vystup.Ukonci(self->m_dc.get());
    }

    CVystupTisku& m_vystup;
    wxPrintData& m_data;
    std::unique_ptr<wxPrinterDC> m_dc;
    GtkPrintPages m_rozsah = GTK_PRINT_PAGES_ALL;
    std::vector<GtkPageRange> m_rozsahy;
    std::vector<int> m_strany;  // the job's page numbers GTK's pages print
    bool m_bZadnaVybrana = false;
};

void NaPapir(wxWindow* top, CVystupTisku& vystup, wxPrintData& data, const wxString& titulek) {
    CTiskNaPapir tisk(vystup, data);
    tisk.Spust(top, titulek);
}
#else
void NaPapir(wxWindow* top, CVystupTisku& vystup, wxPrintData& data, const wxString&) {
    wxPrintDialogData dialogData(data);
    wxPrinter printer(&dialogData);
    wxLogNull ticho;
    printer.Print(top, &vystup, false);
}
#endif

}  // namespace

void SpustTisk(wxWindow* pOkno, KrokyTisku* pKroky, wxPrintData& data, bool bNahled,
               std::function<void()> tiskZNahledu) {
    if (g_pNahled || !pOkno || !pKroky) return;
    wxWindow* top = wxGetTopLevelParent(pOkno);
    CPrintInfo info;
    info.m_bPreview = bNahled;
    info.m_pPrintData = &data;
    if (!pKroky->OnPreparePrinting(&info)) return;
    const wxString titulek = top ? top->GetLabel() : wxString();

    if (!bNahled) {
        CVystupTisku vystup(pOkno, pKroky, data, info, titulek);
        // Printing is modal: GTK runs the loop while it prints, and nothing may start another print.
        wxWindowDisabler zakaz;
        if (top) NaPapir(top, vystup, data, titulek);
        return;  // the end step runs as `vystup` goes, if the print has not run it
    }

    auto* vystup = new CVystupTisku(pOkno, pKroky, data, info, titulek);
    auto* nahled = new CNahledTisku(vystup, &data, std::move(tiskZNahledu));
    if (!nahled->IsOk()) {
        delete nahled;
        return;
    }
    vystup->ZacniNahled();
    if (vystup->BezStran()) {
        delete nahled;
        return;
    }
    auto* frame = new CNahledFrame(nahled, vystup, top);
    frame->InitializeWithModality(wxPreviewFrame_AppModal);
    frame->Show();
    frame->DejFokusStrance();
}

bool ZobrazTiskovyDialog(wxWindow* pParent, CPrintInfo* pInfo) {
    if (!pInfo) return false;
    if (pInfo->m_bPreview) return true;
    if (!pInfo->m_pPrintData) return false;
    if (DialogHook()) return DialogHook()(*pInfo->m_pPrintData, *pInfo);
    wxWindow* top = pParent ? wxGetTopLevelParent(pParent) : wxTheApp->GetTopWindow();
    if (!top) return false;
    wxPrintDialogData dialogData(*pInfo->m_pPrintData);
    const int od = int(pInfo->GetMinPage()), po = std::max(od, int(pInfo->GetMaxPage()));
    dialogData.SetMinPage(od);
    dialogData.SetMaxPage(po);
    dialogData.SetFromPage(od);
    dialogData.SetToPage(po);
    dialogData.SetAllPages(true);
    dialogData.EnableSelection((pInfo->m_nFlags & PD_NOSELECTION) == 0);
    dialogData.EnablePageNumbers((pInfo->m_nFlags & PD_NOPAGENUMS) == 0);
    if (!VyberTiskarnu(top, dialogData)) return false;
    *pInfo->m_pPrintData = dialogData.GetPrintData();
    return true;
}

#if defined(__WXGTK__) && wxUSE_GTKPRINT
OkrajeTisku OkrajeStrany(wxPrintData& data) {
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr;
    if (settings && gtk_print_settings_has_key(settings, kOkraje[0])) {
        return {gtk_print_settings_get_double(settings, kOkraje[0]),
                gtk_print_settings_get_double(settings, kOkraje[1]),
                gtk_print_settings_get_double(settings, kOkraje[2]),
                gtk_print_settings_get_double(settings, kOkraje[3])};
    }
    GtkPaperSize* papir = settings ? gtk_print_settings_get_paper_size(settings) : nullptr;
    if (!papir) papir = gtk_paper_size_new(nullptr);
    const OkrajeTisku okraje{gtk_paper_size_get_default_left_margin(papir, GTK_UNIT_MM),
                             gtk_paper_size_get_default_top_margin(papir, GTK_UNIT_MM),
                             gtk_paper_size_get_default_right_margin(papir, GTK_UNIT_MM),
                             gtk_paper_size_get_default_bottom_margin(papir, GTK_UNIT_MM)};
    gtk_paper_size_free(papir);
    return okraje;
}

void UlozOkrajeStrany(GtkPrintSettings* settings, GtkPageSetup* strana) {
    gtk_print_settings_set_double(settings, kOkraje[0], gtk_page_setup_get_left_margin(strana, GTK_UNIT_MM));
    gtk_print_settings_set_double(settings, kOkraje[1], gtk_page_setup_get_top_margin(strana, GTK_UNIT_MM));
    gtk_print_settings_set_double(settings, kOkraje[2], gtk_page_setup_get_right_margin(strana, GTK_UNIT_MM));
    gtk_print_settings_set_double(settings, kOkraje[3],
                                  gtk_page_setup_get_bottom_margin(strana, GTK_UNIT_MM));
}
#else
OkrajeTisku OkrajeStrany(wxPrintData&) {
    // A quarter of an inch all round, as most papers have by default.
    return {6.35, 6.35, 6.35, 6.35};
}
#endif

wxWindow* OtevrenyNahled() {
    return g_pNahled;
}

TiskovyDialogHook SetTiskovyDialogHook(TiskovyDialogHook hook) {
    return std::exchange(DialogHook(), std::move(hook));
}
