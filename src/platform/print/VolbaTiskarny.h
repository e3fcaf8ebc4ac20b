#pragma once

class wxPrintData;
class wxPrintDialogData;
class wxWindow;
typedef struct _GtkPrintSettings GtkPrintSettings;
typedef struct _GtkPageSetup GtkPageSetup;

// The print setup: the toolkit's print dialog used only to choose. The printer, paper and orientation
// the user confirms go into `data`, and nothing is printed; Storno leaves `data` as it was.
void VyberTiskarnu(wxWindow* pParent, wxPrintData& data);

// The same dialog for one print: the dialog data carry the pages and the enabled choices in, the choice
// out. False when the user chose nothing (Storno, or the dialog's own preview).
bool VyberTiskarnu(wxWindow* pParent, wxPrintDialogData& dialogData);

// Keeps the margins of the page setup chosen in the dialog in the print settings, where OkrajeStrany
// (Tisk.h) finds them for the print and its preview.
void UlozOkrajeStrany(GtkPrintSettings* settings, GtkPageSetup* strana);
