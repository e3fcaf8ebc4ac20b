#pragma once

class wxPrintData;
class wxWindow;

// The print setup: the toolkit's print dialog used only to choose. The printer, paper and orientation
// the user confirms go into `data`, and nothing is printed; Storno leaves `data` as it was.
void VyberTiskarnu(wxWindow* pParent, wxPrintData& data);
