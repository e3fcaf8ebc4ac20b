#pragma once

// Printing to a PDF file as a user does it in the print dialog, and reading what was printed; for the
// window tests of the program's printing.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/cmndata.h>
#include <wx/gtk/print.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/print/VolbaTiskarny.h"

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pages of a PDF file as cairo writes them: one "/Type /Page" object each.
inline int PdfPages(const std::string& pdf) {
    int n = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++n;
    return n;
}

// As a user who picks GTK's file printer (named in the user's language) and the PDF file at pdf.
inline void TiskDoSouboru(wxPrintData& data, const std::string& pdf) {
    const char* printer = g_dgettext("gtk30", "Print to File");
    data.SetPrinterName(wxString::FromUTF8(printer));
    data.SetFilename(wxString::FromUTF8(pdf));
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    ASSERT_NE(native, nullptr);
    GtkPrintSettings* settings = native->GetPrintConfig();
    gtk_print_settings_set_printer(settings, printer);
    gchar* uri = g_filename_to_uri(pdf.c_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    data.ConvertFromNative();
}

// As a user who chooses the pages in the print dialog: GTK keeps the choice in the print settings,
// "Strany:" as ranges of pages counted from 0 (first and last; a last of -1 runs to the end).
inline void VyberStrany(wxPrintData& data, GtkPrintPages strany,
                        std::initializer_list<GtkPageRange> rozsahy = {}) {
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    ASSERT_NE(native, nullptr);
    GtkPrintSettings* settings = native->GetPrintConfig();
    gtk_print_settings_set_print_pages(settings, strany);
    std::vector<GtkPageRange> v(rozsahy);
    gtk_print_settings_set_page_ranges(settings, v.data(), gint(v.size()));
    data.ConvertFromNative();
}

// As a print dialog whose page setup has these margins (millimetres) for the chosen printer.
inline void NastavOkraje(wxPrintData& data, double l, double t, double r, double b) {
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    ASSERT_NE(native, nullptr);
    GtkPageSetup* strana = gtk_page_setup_new();
    gtk_page_setup_set_left_margin(strana, l, GTK_UNIT_MM);
    gtk_page_setup_set_top_margin(strana, t, GTK_UNIT_MM);
    gtk_page_setup_set_right_margin(strana, r, GTK_UNIT_MM);
    gtk_page_setup_set_bottom_margin(strana, b, GTK_UNIT_MM);
    UlozOkrajeStrany(native->GetPrintConfig(), strana);
    g_object_unref(strana);
    data.ConvertFromNative();
}
