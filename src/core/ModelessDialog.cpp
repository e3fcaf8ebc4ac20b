/*
 * Ties the frame's disabled state to a dialog's lifetime: launching disables the frame, and the
 * destructor enables it again only if that launch disabled it.
 */
#include "core/ModelessDialog.h"

#include "core/Dialog.h"
#include "core/MainFrame.h"

CModelessDialog::CModelessDialog() {
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Zavrit(); });
    BindMnemoniky(this);
}

CModelessDialog::~CModelessDialog() {
    if (m_bZakazalRam)
        if (CMainFrame* frame = GetMainFrame()) frame->EnableFrameUI(true);
}

void CModelessDialog::Zavrit() {
    // A top-level window is deleted later, from idle time, so the running close handler can still
    // return.
    Destroy();
}

void SpustitNemodalni(CModelessDialog* pDialog) {
    CMainFrame* frame = GetMainFrame();
    if (frame) {
        frame->EnableFrameUI(false);
        pDialog->m_bZakazalRam = true;
        pDialog->Move(StredNad(frame->GetRect(), pDialog->GetSize()));
    }
    pDialog->Show();
}
