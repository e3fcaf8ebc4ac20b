#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <initializer_list>
#include <utility>

#include "core/Dialog.h"
#include "core/VysledekAkce.h"

class CQVEdit;
class Database;
class wxSizerItem;

// What the label dialogs share: OnInitDialog runs once before the dialog is first shown, modally or
// not, and a dialog it refuses is not shown and ends with Storno.
class CDlgStitky : public CDialog {
public:
    using CDialog::CDialog;

    int ShowModal() override;
    bool Show(bool bShow = true) override;

    // The open label database; set by the caller before the dialog runs.
    Database* m_pDb = nullptr;
    // The example picture of a type or style dialog, read by NactiPriklad.
    wxBitmap m_bmpPriklad;

protected:
    // False ends the dialog with Storno before it appears.
    virtual bool OnInitDialog() = 0;
    // Sizes the spacer `misto` so that it covers `r` of the client area, where OnPaint draws at fixed
    // places, and fits the dialog around it.
    void VyhradMisto(wxSizerItem* misto, const wxRect& r);
    // Shows the error of a result, if any.
    static void ZobrazChybu(const VysledekAkce& v);
    // Shows the error of a result; false for an error, which ends the dialog with Storno when it says
    // so (bKonec) and otherwise moves the focus to its field, the text selected.
    bool Proved(const VysledekAkce& v);
    // Reads the example picture (NactiObrazekStitku); false, after error 91, when there is none.
    bool NactiPriklad(const wxString& strSoubor);
    // Between the edit fields and their texts: the texts read from the fields (bSaveAndValidate) or
    // written into those that show something else.
    using VazbaTextu = std::pair<CQVEdit*, wxString*>;
    static void VymenTexty(bool bSaveAndValidate, std::initializer_list<VazbaTextu> vazby);

private:
    bool Inicializuj();

    bool m_bInicializovan = false;
    bool m_bPripraven = false;
};

// The example picture of a label dialog: the BMP file of that bare name in the current directory. A file
// missing or unreadable gives an invalid bitmap, without the toolkit's own message.
wxBitmap NactiObrazekStitku(const wxString& strSoubor);
