// "Zrušení vyřazení majetku" as the user works it, a real dialog over a real register: the two modes,
// the look-ups by Enter and by the pickers, the offer of the room's employee, and OK with its question.
#include <gtest/gtest.h>

#include <string>

#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "codelists/DlgVyberMajetku.h"
#include "codelists/DlgVyberSkupiny.h"
#include "core/Chyba.h"
#include "core/Stavarn2App.h"
#include "logic/NovyMajetekRegistr.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "records/DlgZruseniVyrazeni.h"

namespace {

using D = CDlgZruseniVyrazeni;

// Expected text of the question, so a change of the dialog's wording has to be repeated here.
const char* const kOtazka = "Pozor, skutečně si přejete zrušit vyřazení uvedeného majeteku?";

// Puts the dialog over a register with one live group, room and employee, plus two assets: D-1,
// which is discarded and can be restored, and A-1, which is live and must be refused.
class ZruseniVyrazeniDlgTest : public ::testing::Test, public NovyMajetekRegistr {
protected:
    void SetUp() override {
        wxGetApp().m_pDB = &Db();
        // The setting lives in the shared application object, so it is fixed here. With 0 the room
        // look-up fills in the room's employee, which the room test relies on.
        wxGetApp().m_nastaveni.m_nOdpovedny = 0;
        idVyrazena = reg.AddVec("D-1", W("Židle"), 99.0, idSkupina, -1, -1, 20200102);
        // The row is marked as discarded directly in the table, so the tests do not depend on the
        // program's own discarding.
        Db().Execute("UPDATE VECI SET VYRAZENO = 1, DATUM_VYRAZENI = 20231231 WHERE INVC = 'D-1'");
        reg.AddVec("A-1", W("Stůl"), 10.0, idSkupina, idMisto, idLide);
        m_dlg = new CDlgZruseniVyrazeni(nullptr);
        m_dlg->Show();
        PumpEvents();
    }
    void TearDown() override {
        // The deletion is deferred, so events are pumped before the database pointer is taken
        // away.
        m_dlg->Destroy();
        PumpEvents();
        wxGetApp().m_pDB = nullptr;
    }

    // Calls the handler directly and returns when it is done. The event does not pass through the
    // button's enabled state, which is why the tests check that state separately.
    void Klik(int id) {
        wxWindow* w = m_dlg->FindWindow(id);
        wxCommandEvent e(wxEVT_BUTTON, id);
        e.SetEventObject(w);
        w->GetEventHandler()->ProcessEvent(e);
    }
    // Sends the edit's Enter event to the dialog in place of a key press. The result must be 1
    // even when the look-up fails, as with A-1: the dialog has dealt with the key either way.
    void Enter(CQVEdit* edit, const char* text) {
        edit->SetFocus();
        edit->SetValue(W(text));
        EditEnterEvent e(QVEVT_EDIT_ENTER, edit);
        m_dlg->GetEventHandler()->ProcessEvent(e);
        EXPECT_EQ(e.GetResult(), 1);
    }
    // Pending events are processed first, since a focus change may take effect only in the event
    // loop. Returns 0 when no window has the focus.
    int Fokus() {
        PumpEvents();
        wxWindow* w = wxWindow::FindFocus();
        return w ? w->GetId() : 0;
    }
    // Cislo() gives -999 when there is no row, so a lost D-1 does not count as restored.
    bool Zruseno() { return Cislo(Db(), "SELECT VYRAZENO FROM VECI WHERE INVC = 'D-1'") == 0; }

    int32_t idVyrazena = -1;
    CDlgZruseniVyrazeni* m_dlg = nullptr;
};

TEST_F(ZruseniVyrazeniDlgTest, OpensInSearchModeAndSwitchesForGoodAfterTheAssetIsFound) {
    EXPECT_EQ(m_dlg->GetTitle(), W("Zrušení vyřazení majetku"));
    EXPECT_TRUE(m_dlg->m_pInvc->IsEditable());
    EXPECT_TRUE(m_dlg->m_pNacist->IsEnabled() && m_dlg->m_pNalistovat->IsEnabled());
    EXPECT_FALSE(m_dlg->m_pSkupina->IsEditable() || m_dlg->m_pMistnost->IsEditable() ||
                 m_dlg->m_pKodOdpovedneho->IsEditable());
    EXPECT_FALSE(m_dlg->m_pNacistSkupinu->IsEnabled() || m_dlg->m_pNalistovatZamestnance->IsEnabled());

    {
        // Kept in its own scope, so that the box shown for A-1 is not among the calls of the
        // second object, which must have none.
        ScriptedMessageBoxes boxy;
        Enter(m_dlg->m_pInvc, "A-1");
        EXPECT_TRUE(boxy.Shown(CChyba::Text(122))) << "a live asset is not found";
        EXPECT_EQ(Fokus(), D::IDC_INVC);
        EXPECT_TRUE(m_dlg->m_pInvc->IsEditable());
    }
    ScriptedMessageBoxes boxy;
    // Typed with spaces and in lower case: the look-up trims, ignores the case and puts the stored
    // "D-1" back into the field.
    Enter(m_dlg->m_pInvc, " d-1 ");
    EXPECT_TRUE(boxy.Calls().empty());
    EXPECT_EQ(m_dlg->m_pInvc->GetValue(), "D-1");
    EXPECT_EQ(m_dlg->m_pNazev->GetValue(), W("Židle"));
    EXPECT_EQ(m_dlg->m_pCena->GetValue(), "99.00");
    // The stored 20200102 with day and month padded to two places.
    EXPECT_EQ(m_dlg->m_pDatum->GetValue(), " 2. 1.2020");
    EXPECT_EQ(Fokus(), D::IDC_SKUPINA);
    // The two modes exclude each other: once the asset is found, its number is locked and the
    // group, room and employee open up.
    EXPECT_FALSE(m_dlg->m_pInvc->IsEditable());
    EXPECT_FALSE(m_dlg->m_pNacist->IsEnabled() || m_dlg->m_pNalistovat->IsEnabled());
    EXPECT_TRUE(m_dlg->m_pSkupina->IsEditable() && m_dlg->m_pKodOdpovedneho->IsEditable());
    EXPECT_TRUE(m_dlg->m_pNacistSkupinu->IsEnabled() && m_dlg->m_pNalistovatZamestnance->IsEnabled());
}

TEST_F(ZruseniVyrazeniDlgTest, FieldsTakeNoMoreThanTheirLimit) {
    const struct {
        int id;
        size_t limit;
    } pole[] = {{D::IDC_INVC, 32},
                {D::IDC_NAZEV, 128},
                {D::IDC_NABYTI, 64},
                {D::IDC_POZNAMKA, 128},
                {D::IDC_DATUM, 32},
                {D::IDC_SKUPINA, 32},
                {D::IDC_POPIS_SKUPINY, 128},
                {D::IDC_MISTNOST, 32},
                {D::IDC_POPIS_MISTNOSTI, 128},
                {D::IDC_KOD_ODPOVEDNEHO, 32},
                {D::IDC_JMENO_ODPOVEDNEHO, 180}};
    for (const auto& p : pole) {
        auto* edit = dynamic_cast<CQVEdit*>(m_dlg->FindWindow(p.id));
        ASSERT_NE(edit, nullptr) << p.id;
        // Some of these fields start read-only, so each is opened to put the limit itself to the
        // test.
        edit->SetEditable(true);
        edit->SetFocus();
        // Typed one character at a time, as a user does.
        for (size_t i = 0; i < p.limit + 5; ++i) edit->WriteText("x");
        EXPECT_EQ(edit->GetValue().length(), p.limit) << p.id;
    }
}

TEST_F(ZruseniVyrazeniDlgTest, OkAsksAfterTheAssetCheckAndBeforeThePartChecks) {
    {
        ScriptedMessageBoxes boxy;
        Klik(IDOK);
        // Exactly one box proves that the question was not asked as well.
        ASSERT_EQ(boxy.Calls().size(), 1u);
        EXPECT_TRUE(boxy.Shown(CChyba::Text(121))) << "no asset yet: no question";
        EXPECT_EQ(Fokus(), D::IDC_INVC);
        EXPECT_TRUE(m_dlg->IsShown());
    }
    Enter(m_dlg->m_pInvc, "D-1");
    {
        ScriptedMessageBoxes boxy({QVMB_IDNO});
        // The temporary UTF-8 string lives until the call returns, so the pointer stays valid
        // while Enter() uses it.
        Enter(m_dlg->m_pSkupina, W("Nábytek").utf8_string().c_str());
        Klik(IDOK);
        EXPECT_TRUE(boxy.Shown(W(kOtazka), 2));
        EXPECT_EQ(boxy.Calls().size(), 1u) << "no: nothing more";
        EXPECT_TRUE(m_dlg->IsShown());
        EXPECT_EQ(m_dlg->m_pSkupina->GetValue(), W("Nábytek")) << "the choices are kept";
        // The resolved key survives the answer "no" too, so the next OK goes on without another
        // look-up of the group.
        EXPECT_EQ(m_dlg->m_nIdSkupina, idSkupina);
    }
    ScriptedMessageBoxes boxy({QVMB_IDYES});
    Klik(IDOK);
    // The group is resolved and the room is not, so after "yes" the first part check to fail is
    // the one for the room.
    EXPECT_TRUE(boxy.Shown(CChyba::Text(27))) << "the room after the question";
    EXPECT_EQ(Fokus(), D::IDC_MISTNOST);
    EXPECT_FALSE(Zruseno());
}

TEST_F(ZruseniVyrazeniDlgTest, RoomOffersItsEmployeeOnlyWhileLiveAndOkWritesTheChoice) {
    // The last argument makes the employee hidden. The room "Sklad" then points to somebody who
    // must not be offered.
    const int32_t idSkryty = reg.AddLide("SK", W("Skrytý"), W("Pan"), false);
    const int32_t idSklad = reg.AddMisto("Sklad", idSkryty);
    Enter(m_dlg->m_pInvc, "D-1");
    Enter(m_dlg->m_pSkupina, W("Nábytek").utf8_string().c_str());
    EXPECT_EQ(Fokus(), D::IDC_MISTNOST);
    Enter(m_dlg->m_pMistnost, W("Kancelář 12").utf8_string().c_str());
    EXPECT_EQ(m_dlg->m_pKodOdpovedneho->GetValue(), "JN");
    EXPECT_EQ(m_dlg->m_pJmenoOdpovedneho->GetValue(), W("Jan Novák"));
    // Room and employee are both filled, so the focus skips the employee's code and lands on OK.
    EXPECT_EQ(Fokus(), IDOK);

    // The second room replaces the first, and JN, offered with the first one, has to go with it.
    Enter(m_dlg->m_pMistnost, "Sklad");
    EXPECT_TRUE(m_dlg->m_pKodOdpovedneho->GetValue().empty() &&
                m_dlg->m_pJmenoOdpovedneho->GetValue().empty())
        << "the hidden employee is not offered";
    EXPECT_EQ(m_dlg->m_nIdLide, -1);
    EXPECT_EQ(Fokus(), D::IDC_KOD_ODPOVEDNEHO);

    Enter(m_dlg->m_pKodOdpovedneho, "jn");
    EXPECT_EQ(Fokus(), IDOK);
    ScriptedMessageBoxes boxy({QVMB_IDYES});
    Klik(IDOK);
    EXPECT_EQ(m_dlg->GetReturnCode(), IDOK);
    EXPECT_FALSE(m_dlg->IsShown());
    EXPECT_TRUE(Zruseno());
    // Restoring also takes the discard date back to -1, the value for "no date".
    EXPECT_EQ(Cislo(Db(), "SELECT DATUM_VYRAZENI FROM VECI WHERE INVC = 'D-1'"), -1);
    EXPECT_EQ(Cislo(Db(), "SELECT ID_LIDE_VECI FROM VECI WHERE INVC = 'D-1'"), idLide);
    // The asset goes to "Sklad" with JN, the employee chosen by hand, although the room itself
    // names the hidden one.
    EXPECT_EQ(Cislo(Db(), "SELECT ID_MISTO_VECI FROM VECI WHERE INVC = 'D-1'"), idSklad);
}

TEST_F(ZruseniVyrazeniDlgTest, PickersFillTheFieldAndRunItsLookUp) {
    wxTEST_DIALOG(Klik(D::IDC_NALISTOVAT), ExpectDialog<CDlgVyberMajetku>([](CDlgVyberMajetku* dlg) {
                      EXPECT_EQ(dlg->m_strSql,
                                "SELECT * FROM VECI WHERE VECI.VYRAZENO ORDER BY VECI.INVC DESC");
                      dlg->m_strInvc = "D-1";
                      return IDOK;
                  }));
    // The callback set just the inventory number, so a matching key shows that the dialog ran its
    // own look-up on the returned text.
    EXPECT_EQ(m_dlg->m_nIdVeci, idVyrazena);
    EXPECT_EQ(Fokus(), D::IDC_SKUPINA);
    wxTEST_DIALOG(Klik(D::IDC_NALISTOVAT_SKUPINU), ExpectDialog<CDlgVyberSkupiny>([](CDlgVyberSkupiny* dlg) {
                      dlg->m_strNazev = W("Nábytek");
                      return IDOK;
                  }));
    // Same path for the group: the picker returns a name, while the key and the description come
    // from the look-up.
    EXPECT_EQ(m_dlg->m_nIdSkupina, idSkupina);
    EXPECT_EQ(m_dlg->m_pPopisSkupiny->GetValue(), W("Stoly a židle"));
    EXPECT_EQ(Fokus(), D::IDC_MISTNOST);
}

TEST_F(ZruseniVyrazeniDlgTest, FailedWriteEndsTheDialogCancelledWith123) {
    Enter(m_dlg->m_pInvc, "D-1");
    Enter(m_dlg->m_pSkupina, W("Nábytek").utf8_string().c_str());
    Enter(m_dlg->m_pMistnost, W("Kancelář 12").utf8_string().c_str());
    // Taken after the look-ups and before the write, for comparison with the table after the
    // failure.
    const std::string predtim = Obsah(Db(), "VECI");
    // The trigger aborts updates of VECI and leaves reading alone, so the failure comes from the
    // write itself.
    Db().Execute("CREATE TRIGGER t BEFORE UPDATE ON VECI BEGIN SELECT RAISE(ABORT, 'disk'); END");
    ScriptedMessageBoxes boxy({QVMB_IDYES});
    Klik(IDOK);
    EXPECT_TRUE(boxy.Shown(CChyba::Text(123)));
    // A failed write must not look like success to the caller, so the dialog ends as cancelled.
    EXPECT_EQ(m_dlg->GetReturnCode(), IDCANCEL);
    EXPECT_FALSE(m_dlg->IsShown());
    EXPECT_EQ(Obsah(Db(), "VECI"), predtim);
}

}  // namespace
