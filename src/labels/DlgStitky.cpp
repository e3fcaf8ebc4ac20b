/*
 * Gives the label dialogs a shared start, layout and error handling. ShowModal and Show both pass
 * through Inicializuj, which runs OnInitDialog once and remembers its answer. Proved turns a
 * result into a message and then either ends the dialog or leads the user to the field.
 */
#include "labels/DlgStitky.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include <algorithm>

#include "core/Chyba.h"
#include "platform/controls/QVEdit.h"

bool CDlgStitky::Inicializuj() {
    if (!m_bInicializovan) {
        // Set before the call, so a Show reached from OnInitDialog cannot run it again; a failed
        // start stays failed.
        m_bInicializovan = true;
        m_bPripraven = OnInitDialog();
        if (!m_bPripraven) SetReturnCode(IDCANCEL);
    }
    return m_bPripraven;
}

int CDlgStitky::ShowModal() {
    if (!Inicializuj()) return IDCANCEL;
    return CDialog::ShowModal();
}

bool CDlgStitky::Show(bool bShow) {
    if (bShow && !Inicializuj()) return false;
    return CDialog::Show(bShow);
}

void CDlgStitky::VyhradMisto(wxSizerItem* misto, const wxRect& r) {
    // Where the spacer lands depends on the frame around it, known only after a layout.
    misto->AssignSpacer(r.GetSize());
    GetSizer()->SetSizeHints(this);
    Layout();
    const wxPoint p = misto->GetPosition();
    // With r at (25, 30) sized 200 x 100 and the spacer at (15, 20), the spacer becomes 210 x 110
    // and ends at r's far corner.
    misto->AssignSpacer(std::max(r.GetRight() + 1 - p.x, 0), std::max(r.GetBottom() + 1 - p.y, 0));
    GetSizer()->SetSizeHints(this);
    Layout();
}

void CDlgStitky::ZobrazChybu(const VysledekAkce& v) {
    if (!v.nChyba) return;
    CChyba::Zobraz(v.nChyba);
}

bool CDlgStitky::Proved(const VysledekAkce& v) {
    ZobrazChybu(v);
    if (v.Ok()) return true;
    if (v.bKonec) {
        EndDialog(IDCANCEL);
        return false;
    }
    if (wxWindow* pole = v.nPole ? FindWindow(v.nPole) : nullptr) {
        pole->SetFocus();
        if (auto* edit = dynamic_cast<wxTextCtrl*>(pole)) edit->SelectAll();
    }
    return false;
}

bool CDlgStitky::NactiPriklad(const wxString& strSoubor) {
    m_bmpPriklad = NactiObrazekStitku(strSoubor);
    if (m_bmpPriklad.IsOk()) return true;
    ZobrazChybu(Odmitnuto(91));
    return false;
}

void CDlgStitky::VymenTexty(bool bSaveAndValidate, std::initializer_list<VazbaTextu> vazby) {
    // When filling the fields, an unchanged one is skipped, which keeps its caret and selection.
    for (const auto& [edit, text] : vazby) {
        if (bSaveAndValidate)
            *text = edit->GetValue();
        else if (edit->GetValue() != *text)
            edit->ChangeValue(*text);
    }
}

wxBitmap NactiObrazekStitku(const wxString& strSoubor) {
    if (!wxFileName::FileExists(strSoubor)) return wxBitmap();
    // Mutes wx's own message about an unreadable file; NactiPriklad reports 91 instead.
    wxLogNull ticho;
    wxBitmap bmp;
    if (!bmp.LoadFile(strSoubor, wxBITMAP_TYPE_BMP)) return wxBitmap();
    return bmp;
}
