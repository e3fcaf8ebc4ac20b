// The asset details dialog on a real register, alone and opened from a report's row: the fields it
// shows, read-only; how it closes; and the reads that fail and keep it from being seen.
#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/statbox.h>

#include <map>
#include <vector>

#include "DialogDriver.h"
#include "OknoSestavy.h"
#include "core/Chyba.h"
#include "platform/controls/QVMessageBox.h"
#include "reports/DlgPodrobnostiMajetku.h"
#include "reports/SestavaView.h"

namespace {

using D = CDlgPodrobnostiMajetku;

// Both the comparison of texts and the read-only check walk this list, so a field of the dialog
// left out of it is not tested by either.
const int kPole[] = {D::IDC_INVC,
                     D::IDC_NAZEV,
                     D::IDC_NABYTI,
                     D::IDC_CENA,
                     D::IDC_POZNAMKA,
                     D::IDC_DATUM,
                     D::IDC_DATUM_VYRAZENI,
                     D::IDC_SKUPINA,
                     D::IDC_POPIS_SKUPINY,
                     D::IDC_MISTNOST,
                     D::IDC_POPIS_MISTNOSTI,
                     D::IDC_KOD_ODPOVEDNEHO,
                     D::IDC_JMENO_ODPOVEDNEHO};

using Texty = std::map<int, wxString>;

// Keying the texts by control id lets a whole dialog be compared in one step and the result
// outlive the dialog's windows.
Texty TextyPoli(wxWindow* dlg) {
    Texty texty;
    for (int id : kPole) texty[id] = driver::Text(dlg, id);
    return texty;
}

// The modal dialogs a test's actions open: each is noted with its id and the texts of its fields, and
// is not shown.
class OtevreneDialogy : public wxModalDialogHook {
public:
    // The hook sees modal dialogs only between construction and destruction, so a test must create
    // it before the action and keep it in scope until the action is over.
    OtevreneDialogy() { Register(); }
    ~OtevreneDialogy() override { Unregister(); }

    std::vector<int> m_id;
    std::vector<Texty> m_texty;

protected:
    int Enter(wxDialog* dlg) override {
        // The two vectors run in parallel, so index i is the same dialog in both. A dialog of
        // another kind gets an empty map, which keeps the indexes in step without looking for
        // controls it may lack.
        m_id.push_back(dlg->GetId());
        m_texty.push_back(dlg->GetId() == D::IDD ? TextyPoli(dlg) : Texty{});
        // Any result but wxID_NONE makes ShowModal return it at once without showing the dialog.
        // The texts are therefore read before this, from fields that must already be filled by
        // then.
        return IDOK;
    }
    // The base class requires this override. wxWidgets does not call it for a dialog that Enter
    // has answered.
    void Exit(wxDialog*) override {}
};

class DlgPodrobnostiMajetkuTest : public ::testing::Test, public SestavaRegistr {
protected:
    // The bases are built before this body runs, so Db() is ready. The destructor clears the
    // pointer before the bases go, so the application is not left pointing at a closed register.
    DlgPodrobnostiMajetkuTest() { wxGetApp().m_pDB = &Db(); }
    ~DlgPodrobnostiMajetkuTest() override { wxGetApp().m_pDB = nullptr; }

    ScriptedMessageBoxes m_boxy;
};

class PodrobnostiZeSestavyTest : public OknoSestavy {
protected:
    void SetUp() override {
        OtevriOkno();
        // The assets are added and B-2 discarded before the view is switched to, because the
        // report lists what the register holds when it is filled. A-1 becomes row 0 and B-2 row 1.
        idA = Vec("A-1", 100.0);
        idB = Vec("B-2", 250.5, L"Skříň");
        Vyrad(idB, 20240315);
        // The request carries the addresses of the description and the query. Both are members of
        // the fixture, so they remain valid after SetUp returns.
        ViewSwitchRequest req{VIEW_SESTAVA, VIEW_ZADAVANI, nullptr, &m_popis, &m_dotaz};
        m_frame->SwitchView(req);
        m_view = dynamic_cast<CSestavaView*>(m_frame->GetActiveView());
        PumpEvents();
        ASSERT_TRUE(m_view);
        ASSERT_EQ(m_view->m_list->GetItemCount(), 2);
    }
    void TearDown() override { ZavriOkno(); }

    // Enter on a row, or a double-click on it: the toolkit activates the row (-1: the selected row).
    void Aktivuj(long nRadek) {
        wxListEvent e(wxEVT_LIST_ITEM_ACTIVATED, IDC_SEZNAM_SESTAVY);
        e.m_itemIndex = nRadek;
        e.SetEventObject(m_view->m_list);
        // ProcessEvent runs the handlers before it returns, so a dialog or message box opened by
        // the activation has already been answered when Aktivuj ends.
        m_view->m_list->GetEventHandler()->ProcessEvent(e);
    }

    PopisSestavy m_popis = PopisVse();
    wxString m_dotaz = kDotazVse;
    CSestavaView* m_view = nullptr;
    int32_t idA = -1;
    int32_t idB = -1;
    ScriptedMessageBoxes m_boxy;
};

}  // namespace

TEST_F(DlgPodrobnostiMajetkuTest, ShowsEveryStoredFactOfTheAssetReadOnly) {
    // AddVec and the fixture do not set these descriptions and notes, so they are written
    // directly. Each gets its own text, so that two swapped fields would be noticed.
    Db().Execute(wxString::Format("UPDATE SKUPINA SET POPIS = 'Kancelářský' WHERE ID_SKUPINA_SKUPINA = %d",
                                  idSkupina));
    Db().Execute(wxString::Format("UPDATE MISTO SET POPIS = 'Přízemí' WHERE ID_MISTO_MISTO = %d", idMisto));
    const int32_t id = reg.AddVec("A-7", L"Psací stůl", 1234.5, idSkupina, idMisto, idLide, 19980305);
    Db().Execute(
        wxString::Format("UPDATE VECI SET NABYTI = 'Nákup', POZNAMKA = 'Dub' WHERE ID_VECI_VECI = %d", id));

    D dlg(nullptr);
    dlg.SetIdVeci(id);
    wxString caption;
    int nFokus = 0;
    Texty texty;
    std::vector<int> upravitelna;
    std::vector<wxString> ramecky;
    // The callback runs while the dialog is up. It copies what it sees into locals, and the
    // comparisons follow after the dialog has closed.
    const int rc = driver::RunModal(dlg, [&] {
        caption = dlg.GetTitle();
        nFokus = driver::FocusId();
        texty = TextyPoli(&dlg);
        for (int pole : kPole)
            if (driver::Control<wxTextCtrl>(&dlg, pole)->IsEditable()) upravitelna.push_back(pole);
        for (wxWindow* w : dlg.GetChildren())
            if (auto* box = dynamic_cast<wxStaticBox*>(w)) ramecky.push_back(box->GetLabel());
        // The click ends the modal loop, and its id is what RunModal returns.
        driver::Click(&dlg, IDOK);
    });
    EXPECT_EQ(rc, IDOK);
    EXPECT_EQ(caption, L"Podrobnosti o majetku");
    EXPECT_EQ(nFokus, IDOK);
    EXPECT_TRUE(upravitelna.empty()) << "nothing can be changed";
    EXPECT_EQ(ramecky, (std::vector<wxString>{"Majetek", L"Zařazení"}));
    // The maps must be equal as a whole. 1234.5 is shown as 1234.50, 19980305 as a padded date,
    // and the discard date of an asset in use is empty.
    EXPECT_EQ(texty, (Texty{{D::IDC_INVC, "A-7"},
                            {D::IDC_NAZEV, L"Psací stůl"},
                            {D::IDC_NABYTI, L"Nákup"},
                            {D::IDC_CENA, "1234.50"},
                            {D::IDC_POZNAMKA, "Dub"},
                            {D::IDC_DATUM, " 5. 3.1998"},
                            {D::IDC_DATUM_VYRAZENI, ""},
                            {D::IDC_SKUPINA, L"Nábytek"},
                            {D::IDC_POPIS_SKUPINY, L"Kancelářský"},
                            {D::IDC_MISTNOST, L"Kancelář"},
                            {D::IDC_POPIS_MISTNOSTI, L"Přízemí"},
                            {D::IDC_KOD_ODPOVEDNEHO, "K01"},
                            {D::IDC_JMENO_ODPOVEDNEHO, L"Jan Novák"}}));
    EXPECT_TRUE(m_boxy.Calls().empty());
}

TEST_F(DlgPodrobnostiMajetkuTest, OneButtonOnlyAndEscClosesIt) {
    // The dialog is shown without a modal loop, so closing it can be seen from IsShown. It is on
    // the heap because Destroy deletes it, and the events pumped afterwards let that deletion
    // happen.
    auto* dlg = new D(nullptr);
    dlg->SetIdVeci(Vec("A-1"));
    dlg->Show();
    ASSERT_TRUE(dlg->IsShown());
    EXPECT_EQ(dlg->FindWindow(IDCANCEL), nullptr) << "one button only";
    driver::PressKey(dlg, WXK_ESCAPE);
    EXPECT_FALSE(dlg->IsShown());
    dlg->Destroy();
    PumpEvents();
}

TEST_F(DlgPodrobnostiMajetkuTest, AFailedReadShowsItsErrorAndClosesUnseen) {
    const struct {
        const char* co;
        const char* zmena;
        uint32_t nChyba;
    } pripady[] = {
        {"the employee table is gone", "DROP TABLE LIDE", 79},
        {"the group row is missing", "DELETE FROM SKUPINA", 78},
        {"the asset is gone", "DELETE FROM VECI", 78},
    };
    // Each case adds its change to the ones before, each failing an earlier read.
    const int32_t id = Vec("A-1");
    // The errors trace the order of the reads. With the employees' table gone the result is 79.
    // Once the group row is missing too it is 78, so the group is read before the employee. The
    // asset's own row comes before both.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        m_boxy.Clear();
        Db().Execute(p.zmena);
        D dlg(nullptr);
        dlg.SetIdVeci(id);
        bool bZobrazen = false;
        // The callback would run only for a dialog that got as far as being shown, so the flag
        // proves the user saw nothing.
        const int rc = driver::RunModal(dlg, [&] { bZobrazen = true; });
        EXPECT_EQ(rc, IDCANCEL);
        EXPECT_FALSE(bZobrazen);
        // Later cases have several unreadable parts, yet one box appears: the first failed read
        // stops the rest.
        EXPECT_EQ(m_boxy.Calls().size(), 1u);
        EXPECT_TRUE(m_boxy.Shown(CChyba::Text(p.nChyba)));
        EXPECT_EQ(driver::Text(&dlg, D::IDC_INVC), "");
    }
}

TEST_F(PodrobnostiZeSestavyTest, ARowActivatedOpensTheDetailsOfItsAsset) {
    // The room is hidden after the fill; the details read it by key all the same.
    Db().Execute(wxString::Format("UPDATE MISTO SET UKAZOVAT = 0 WHERE ID_MISTO_MISTO = %d", idMisto));
    OtevreneDialogy dialogy;
    // The first activation names its row. The second passes -1 and must fall back on the
    // selection, which has just been set to row 0, so the dialogs come in the order B-2, A-1.
    Aktivuj(1);
    m_view->m_list->ZrusVyber();
    m_view->m_list->Vyber(0);
    Aktivuj(-1);
    ASSERT_EQ(dialogy.m_id, (std::vector<int>{D::IDD, D::IDD}));
    const Texty& vyrazeny = dialogy.m_texty[0];
    EXPECT_EQ(vyrazeny.at(D::IDC_INVC), "B-2");
    EXPECT_EQ(vyrazeny.at(D::IDC_NAZEV), L"Skříň");
    EXPECT_EQ(vyrazeny.at(D::IDC_DATUM_VYRAZENI), L"15. 3.2024");
    EXPECT_EQ(vyrazeny.at(D::IDC_SKUPINA), L"Nábytek");
    // A discarded asset keeps its group, but it has no room and no responsible employee to show.
    for (int pole :
         {D::IDC_MISTNOST, D::IDC_POPIS_MISTNOSTI, D::IDC_KOD_ODPOVEDNEHO, D::IDC_JMENO_ODPOVEDNEHO})
        EXPECT_EQ(vyrazeny.at(pole), "") << pole;
    const Texty& platny = dialogy.m_texty[1];
    EXPECT_EQ(platny.at(D::IDC_INVC), "A-1");
    EXPECT_EQ(platny.at(D::IDC_DATUM_VYRAZENI), "");
    EXPECT_EQ(platny.at(D::IDC_MISTNOST), L"Kancelář");
    EXPECT_EQ(platny.at(D::IDC_JMENO_ODPOVEDNEHO), L"Jan Novák");
    EXPECT_TRUE(m_boxy.Calls().empty());
    EXPECT_EQ(m_view->m_list->GetItemCount(), 2) << "the report stays as it was";
}

TEST_F(PodrobnostiZeSestavyTest, ARowWhoseRecordsWentAwayShows78AndNoDialog) {
    // The two rows fail for different reasons: A-1 has lost its own record, B-2 only its group.
    // The list still holds both rows from SetUp, so both can be activated.
    Db().Execute(wxString::Format("DELETE FROM VECI WHERE ID_VECI_VECI = %d", idA));
    Db().Execute("DELETE FROM SKUPINA");
    OtevreneDialogy dialogy;
    Aktivuj(0);
    Aktivuj(1);
    EXPECT_TRUE(dialogy.m_id.empty());
    ASSERT_EQ(m_boxy.Calls().size(), 2u);
    for (const QVMessageBoxCall& box : m_boxy.Calls()) EXPECT_EQ(box.text, CChyba::Text(78));
    // A dialog that failed before being shown must not leave the main window disabled.
    EXPECT_TRUE(m_frame->IsEnabled());
}
