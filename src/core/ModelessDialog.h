#pragma once

#include <wx/dialog.h>

// A modeless dialog of the program (the code-list windows, the card and mark dialogs). While one is
// open the main frame's menus, bars and view are disabled, so only one is open at a time; when its
// window goes, the object goes with it and the frame is enabled again.
class CModelessDialog : public wxDialog {
public:
    CModelessDialog();
    ~CModelessDialog() override;

    // Closing the window ends the dialog.
    void Zavrit();

private:
    friend void SpustitNemodalni(CModelessDialog* pDialog);
    bool m_bZakazalRam = false;
};

// Launches a dialog whose window has been created: disables the frame, centres the dialog over the main
// window and shows it. A dialog whose creation failed has already deleted itself and is not passed here.
void SpustitNemodalni(CModelessDialog* pDialog);
