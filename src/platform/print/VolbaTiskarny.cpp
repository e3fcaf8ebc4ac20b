#include "platform/print/VolbaTiskarny.h"

#include <wx/cmndata.h>
#include <wx/printdlg.h>

#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#endif

namespace {

#if defined(__WXGTK__) && wxUSE_GTKPRINT
// GTK's print dialog, as wx shows it, goes on to print once the user confirms it, and wx keeps only the
// settings it passed in. Here the operation is stopped as it begins to print, and the user's choice is
// taken from it there: the printer from its settings, paper and orientation from the page setup.
class Volba {
public:
    explicit Volba(wxPrintDialog& dlg)
        : m_pNative(
              dynamic_cast<wxGtkPrintNativeData*>(dlg.GetPrintDialogData().GetPrintData().GetNativeData())) {
        if (!m_pNative || !m_pNative->GetPrintJob()) return;
        m_handlers[0] = g_signal_connect(m_pNative->GetPrintJob(), "preview", G_CALLBACK(&OnPreview), this);
        m_handlers[1] =
            g_signal_connect(m_pNative->GetPrintJob(), "begin-print", G_CALLBACK(&OnBeginPrint), this);
    }
    ~Volba() {
        for (gulong handler : m_handlers)
            if (handler) g_signal_handler_disconnect(m_pNative->GetPrintJob(), handler);
        if (m_pSettings) g_object_unref(m_pSettings);
    }
    Volba(const Volba&) = delete;
    Volba& operator=(const Volba&) = delete;

    // Puts the choice into `data` (whose native data is the dialog's); false when the user chose nothing.
    bool Prevezmi(wxPrintData& data) {
        if (!m_pSettings) return false;
        m_pNative->SetPrintConfig(m_pSettings);
        data.ConvertFromNative();
        return true;
    }

private:
    // The dialog's preview button chooses nothing: the preview runs on to its beginning and is stopped
    // there as printing is.
    static gboolean OnPreview(GtkPrintOperation*, GtkPrintOperationPreview*, GtkPrintContext*, GtkWindow*,
                              gpointer user) {
        static_cast<Volba*>(user)->m_bNahled = true;
        return FALSE;
    }

    static void OnBeginPrint(GtkPrintOperation* op, GtkPrintContext* context, gpointer user) {
        auto* self = static_cast<Volba*>(user);
        // Nothing is printed from the setup, whatever else happens.
        gtk_print_operation_cancel(op);
        if (self->m_bNahled) return;
        GtkPrintSettings* settings = gtk_print_operation_get_print_settings(op);
        if (!settings) return;
        if (self->m_pSettings) g_object_unref(self->m_pSettings);
        self->m_pSettings = gtk_print_settings_copy(settings);
        if (GtkPageSetup* page = gtk_print_context_get_page_setup(context)) {
            gtk_print_settings_set_orientation(self->m_pSettings, gtk_page_setup_get_orientation(page));
            if (GtkPaperSize* paper = gtk_page_setup_get_paper_size(page))
                gtk_print_settings_set_paper_size(self->m_pSettings, paper);
            UlozOkrajeStrany(self->m_pSettings, page);
        }
    }

    wxGtkPrintNativeData* m_pNative;
    gulong m_handlers[2] = {0, 0};
    bool m_bNahled = false;
    GtkPrintSettings* m_pSettings = nullptr;
};
#else
class Volba {
public:
    explicit Volba(wxPrintDialog&) {}
    bool Prevezmi(wxPrintData&) { return false; }
};
#endif

}  // namespace

bool VyberTiskarnu(wxWindow* pParent, wxPrintDialogData& dialogData) {
    wxPrintDialog dlg(pParent, &dialogData);
    Volba volba(dlg);
    const int vysledek = dlg.ShowModal();
    wxPrintData& zvoleno = dlg.GetPrintDialogData().GetPrintData();
    if (!volba.Prevezmi(zvoleno) && vysledek != wxID_OK) return false;
    dialogData.SetPrintData(zvoleno);
    return true;
}

void VyberTiskarnu(wxWindow* pParent, wxPrintData& data) {
    wxPrintDialogData dialogData(data);
    if (VyberTiskarnu(pParent, dialogData)) data = dialogData.GetPrintData();
}
