#pragma once

// What the report-view tests share: the main frame on a report register of the test's own, the commands
// a user gives it, and the texts of a list column.

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/listctrl.h>

#include <vector>

#include "DialogDriver.h"
#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/View.h"
#include "logic/SestavaRegistr.h"

class OknoSestavy : public ::testing::Test, public SestavaRegistr {
protected:
    // The frame, shown; with the entry view active when bZadavani, as the program starts.
    void OtevriOkno(bool bZadavani = false) {
        wxGetApp().m_pDB = &Db();
        RegisterProgramViews();
        if (bZadavani) {
            CView* zadavani = nullptr;
            OtevriHlavniOkno(m_frame, zadavani);
            return;
        }
        m_frame = new CMainFrame;
        ASSERT_TRUE(m_frame->Create(wxSize(1024, 768)));
        m_frame->Show();
    }
    void ZavriOkno() {
        m_frame->Destroy();
        PumpEvents();
        wxGetApp().m_pDB = nullptr;
    }

    void Prikaz(int id) { driver::Command(m_frame, id); }
    bool Povoleno(int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(event);
        return event.GetEnabled();
    }

    CMainFrame* m_frame = nullptr;
};

// The texts of column n of a list, top to bottom; none without a list.
template <class Seznam>
std::vector<wxString> TextySloupce(const Seznam* pList, int n) {
    std::vector<wxString> texty;
    for (long i = 0; pList && i < pList->GetItemCount(); ++i) texty.push_back(pList->GetItemText(i, n));
    return texty;
}
