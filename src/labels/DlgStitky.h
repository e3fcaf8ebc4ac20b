#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "core/Dialog.h"
#include "core/VysledekAkce.h"

class wxSizerItem;

// What the label dialogs share: OnInitDialog runs once before the dialog is first shown, modally or
// not, and a dialog it refuses is not shown and ends with Storno.
class CDlgStitky : public CDialog {
public:
    using CDialog::CDialog;

    int ShowModal() override;
    bool Show(bool bShow = true) override;

protected:
    // False ends the dialog with Storno before it appears.
    virtual bool OnInitDialog() = 0;
    // Sizes the spacer `misto` so that it covers `r` of the client area, where OnPaint draws at fixed
    // places, and fits the dialog around it.
    void VyhradMisto(wxSizerItem* misto, const wxRect& r);
    // Shows the error of a result, if any.
    static void ZobrazChybu(const VysledekAkce& v);

private:
    bool Inicializuj();

    bool m_bInicializovan = false;
    bool m_bPripraven = false;
};

// The example picture of a label dialog: the BMP file of that bare name in the current directory. A file
// missing or unreadable gives an invalid bitmap, without the toolkit's own message.
wxBitmap NactiObrazekStitku(const wxString& strSoubor);
