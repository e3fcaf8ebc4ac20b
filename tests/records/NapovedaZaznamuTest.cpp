// F1 in the entry view and in the find dialog of its browse page shows the entry's help page.
#include <gtest/gtest.h>

#include "GuiTestApp.h"
#include "HlavniOkno.h"
#include "NapovedaOken.h"
#include "TestRegister.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "records/DlgHledaniMajetku.h"
#include "records/ViewZadavani.h"

namespace {

using driver::Shown;

// The main frame with the real entry view on a register of its own.
class NapovedaZaznamu : public ::testing::Test {
protected:
    void SetUp() override {
        wxGetApp().m_pDB = &m_reg.Db();
        RegisterProgramViews();
        OtevriHlavniOkno(m_frame, m_view);
    }
    void TearDown() override {
        m_frame->Destroy();
        PumpEvents();
        wxGetApp().m_pDB = nullptr;
    }

    TestRegister m_reg;
    CMainFrame* m_frame = nullptr;
    CViewZadavani* m_view = nullptr;
};

TEST_F(NapovedaZaznamu, TheViewAndTheFindDialogShowTheEntryPage) {
    const NapovedaOkna okna[] = {
        {"entry view", [this] { PozadejNapovedu(m_view); }, HELP_ZADAVANI},
        {"find an asset",
         [] {
             Shown<CDlgHledaniMajetku> dlg(nullptr);
             PozadejNapovedu(dlg.get());
         },
         HELP_ZADAVANI},
    };
    OverNapovedu(okna);
}

}  // namespace
