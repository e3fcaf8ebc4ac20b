// The "Vyřazování" page as the user works it, in a real window over a real register: the look-up, the
// list of several selectable rows, sorting, the discard with its question, and a move notice.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "ExpectDialog.h"
#include "GuiTestApp.h"
#include "codelists/DlgZmenaMistnosti.h"
#include "codelists/DlgZmenaSkupiny.h"
#include "core/Chyba.h"
#include "core/Datum.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "core/Zpravy.h"
#include "logic/NovyMajetekRegistr.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"
#include "records/PageVyrazeni.h"

namespace {

using P = CPageVyrazeni;

// Held as plain UTF-8 text; W turns it into a wxString where it is compared.
const char* const kOtazka = "Pozor, skutečně si přejete vyřadit uvedený majetek?";

// The page sits directly in a plain frame, without the sheet and the entry view. What those would
// send, such as a move notice or the call on leaving the page, the tests send themselves.
class PageVyrazeniTest : public ::testing::Test, public NovyMajetekRegistr {
protected:
    void SetUp() override {
        wxGetApp().m_pDB = &Db();
        m_frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(800, 600));
        m_page = new CPageVyrazeni(m_frame);
        m_frame->Show();
        // Several tests check where the focus went, and FindFocus gives a useful answer only for a
        // window that is shown and active.
        m_frame->Raise();
        PumpEvents();
    }
    void TearDown() override {
        // The frame is deleted later, from the event loop, so the events are pumped before the
        // application loses its database.
        m_frame->Destroy();
        PumpEvents();
        wxGetApp().m_pDB = nullptr;
    }

    // Sends the click from the button itself, so it travels up to the page as a real one does; the
    // handler has finished when this returns.
    void Klik(int id) {
        wxCommandEvent e(wxEVT_BUTTON, id);
        e.SetEventObject(m_page->FindWindow(id));
        m_page->FindWindow(id)->GetEventHandler()->ProcessEvent(e);
    }
    // Types the number, presses Enter in it and then "Přidat".
    void Pridej(const char* invc) {
        // Enter looks the asset up and the button then adds what was loaded. The outcome is not
        // checked here, so a test can also use this for a number that must be refused.
        m_page->m_pInvc->SetFocus();
        m_page->m_pInvc->SetValue(W(invc));
        EditEnterEvent e(QVEVT_EDIT_ENTER, m_page->m_pInvc);
        m_page->GetEventHandler()->ProcessEvent(e);
        Klik(P::IDC_PRIDAT);
    }
    // Gives a column from top to bottom as UTF-8, so one comparison with plain literals covers the
    // texts, their order and the number of rows.
    std::vector<std::string> Sloupec(int nSloupec) {
        std::vector<std::string> texty;
        for (long i = 0; i < m_page->m_seznam->GetItemCount(); ++i)
            texty.push_back(m_page->m_seznam->GetItemText(i, nSloupec).utf8_string());
        return texty;
    }
    // Adds to the selection: rows selected earlier stay selected, so a test that needs an exact
    // set has to start with none.
    void Oznac(std::initializer_list<long> radky) {
        for (long i : radky) m_page->m_seznam->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    // Gives 0 when no window has the focus, so a lost focus shows up as a failed comparison and
    // not as a crash.
    int Fokus() {
        wxWindow* w = wxWindow::FindFocus();
        return w ? w->GetId() : 0;
    }

    wxFrame* m_frame = nullptr;
    CPageVyrazeni* m_page = nullptr;
};

TEST_F(PageVyrazeniTest, ListTakesEachAssetOnceRemovesEverySelectedRowAndSortsAscending) {
    for (const char* n : {"chata", "hrad", "dům", "chalupa"}) reg.AddVec(W(n), W(n), 1.0, idSkupina, idMisto);
    ScriptedMessageBoxes boxy;
    m_page->m_pInvc->SetFocus();
    // Blanks around the number and the case of its letters do not hinder the look-up: " Hrad "
    // finds "hrad". The field loses the blanks but keeps the capital, while the name comes from
    // the register.
    m_page->m_pInvc->SetValue(" Hrad ");
    EditEnterEvent enter(QVEVT_EDIT_ENTER, m_page->m_pInvc);
    m_page->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(enter.GetResult(), 1);
    EXPECT_EQ(m_page->m_pNazev->GetValue(), "hrad");
    EXPECT_EQ(m_page->m_pSkupina->GetValue(), W("Nábytek"));
    EXPECT_EQ(m_page->m_pMistnost->GetValue(), W("Kancelář 12"));
    EXPECT_EQ(m_page->m_pInvc->GetValue(), "Hrad") << "the field keeps the typed text";
    // The focus goes to the add button after a look-up and back to the number after adding, so a
    // series of assets can be entered from the keyboard.
    EXPECT_EQ(Fokus(), P::IDC_PRIDAT);
    Klik(P::IDC_PRIDAT);
    EXPECT_TRUE(m_page->m_pNazev->GetValue().empty());
    EXPECT_EQ(Fokus(), P::IDC_INVC);

    // The asset is already listed, so it is refused with a message and the count stays at 1.
    Pridej("hrad");
    EXPECT_TRUE(boxy.Shown(CChyba::Text(53)));
    EXPECT_EQ(m_page->m_seznam->GetItemCount(), 1);
    Pridej("chata");
    Pridej(W("dům").utf8_string().c_str());
    Pridej("chalupa");
    // New rows go in at the top, so the list reads in the reverse order of adding, with "hrad",
    // the first one, at the bottom.
    EXPECT_EQ(Sloupec(0), (std::vector<std::string>{"chalupa", "dům", "chata", "hrad"})) << "each on top";

    boxy.Clear();
    Klik(P::IDC_ODEBRAT);
    EXPECT_TRUE(boxy.Shown(CChyba::Text(54)));
    EXPECT_EQ(Fokus(), P::IDC_INVC);
    // Rows 1 and 3 are "dům" and "hrad". Once row 1 is gone "hrad" has moved up to index 2, so a
    // removal that went by the old indexes from the top would miss it. Index 1 then names "chata",
    // which was never selected.
    Oznac({1, 3});
    Klik(P::IDC_ODEBRAT);
    EXPECT_EQ(Sloupec(0), (std::vector<std::string>{"chalupa", "chata"}));
    EXPECT_TRUE(m_page->m_seznam->Vybrane().empty()) << "no index names a row it did not name before";

    // A removed asset is no longer a duplicate and can be listed again.
    Pridej("hrad");
    Oznac({0});
    // The second click on the same heading must not reverse the order. The expected order is
    // Czech, with "ch" after "h": "hrad" stands before "chalupa", where a comparison by bytes
    // would put it last.
    for (int i = 0; i < 2; ++i) {
        wxListEvent klik(wxEVT_LIST_COL_CLICK, P::IDC_SEZNAM);
        klik.m_col = 1;
        klik.SetEventObject(m_page->m_seznam);
        m_page->m_seznam->GetEventHandler()->ProcessEvent(klik);
        EXPECT_EQ(Sloupec(1), (std::vector<std::string>{"hrad", "chalupa", "chata"})) << i;
        EXPECT_TRUE(m_page->m_seznam->Vybrane().empty()) << "a reorder clears the selection";
    }
}

TEST_F(PageVyrazeniTest, DiscardAsksThenStoresAndKeepsLaterRowsWithTheirDate) {
    // The last argument is a date written as yyyymmdd. A-1 is dated on the very day of the first
    // discard and A-2 one day after it, so the two fall on either side of the limit.
    reg.AddVec("A-1", W("Stůl"), 1.0, idSkupina, idMisto, idLide, 20240301);
    reg.AddVec("A-2", W("Skříň"), 1.0, idSkupina, idMisto, idLide, 20240302);
    Pridej("A-1");
    Pridej("A-2");
    m_page->m_pDatumVyrazeni->SetValue("1.3.2024");
    {
        // The answer is No: the question was asked, but the list and the register stay as they
        // were.
        ScriptedMessageBoxes boxy({QVMB_IDNO});
        Klik(P::IDC_VYRADIT);
        EXPECT_TRUE(boxy.Shown(W(kOtazka), 2));
        EXPECT_EQ(boxy.Calls().at(0).buttons, 3u);
        EXPECT_EQ(m_page->m_seznam->GetItemCount(), 2);
        EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI WHERE VYRAZENO"), 0);
    }
    {
        ScriptedMessageBoxes boxy({QVMB_IDYES});
        Klik(P::IDC_VYRADIT);
        // A-2 is dated 2 March, later than the discard on 1 March, so it is refused with a
        // message. A-1 carries the same date as the discard and is stored, so equal dates are
        // allowed and one refusal does not undo the other row.
        EXPECT_TRUE(boxy.Shown(CChyba::Text(58)));
    }
    EXPECT_EQ(Cislo(Db(), "SELECT DATUM_VYRAZENI FROM VECI WHERE INVC = 'A-1'"), 20240301);
    EXPECT_EQ(Cislo(Db(), "SELECT VYRAZENO FROM VECI WHERE INVC = 'A-2'"), 0);
    EXPECT_EQ(Sloupec(0), (std::vector<std::string>{"A-2"}));
    EXPECT_EQ(m_page->m_pDatumVyrazeni->GetValue(), "1.3.2024") << "the date stays for a second attempt";
    EXPECT_EQ(Fokus(), P::IDC_INVC);

    // Now the discard date equals the date of A-2, so the remaining row goes through and no
    // message follows the question.
    m_page->m_pDatumVyrazeni->SetValue("2.3.2024");
    {
        ScriptedMessageBoxes boxy({QVMB_IDYES});
        Klik(P::IDC_VYRADIT);
        EXPECT_EQ(boxy.Calls().size(), 1u) << "only the question";
    }
    EXPECT_EQ(m_page->m_seznam->GetItemCount(), 0);
    wxString dnes;
    // After a complete discard the date returns to today; the expected text is built with the
    // program's own formatter.
    FormatOleDate(dnes, wxDateTime::Now());
    EXPECT_EQ(m_page->m_pDatumVyrazeni->GetValue(), dnes);
}

TEST_F(PageVyrazeniTest, AGroupMoveRenamesTheListedRowsAndLeavingEmptiesTheList) {
    const int32_t idDruha = reg.AddSkupina(W("Stroje"));
    reg.AddVec("A-1", W("Stůl"), 1.0, idSkupina, idMisto);
    Pridej("A-1");
    // Changes the register directly, so the listed row shows the old group until the notice
    // arrives.
    Db().Execute(wxString::Format("UPDATE VECI SET ID_SKUPINA_VECI = %d", idDruha));
    // A number that was typed but not looked up: no asset is loaded, and the notice must still be
    // answered with 0.
    m_page->m_pInvc->SetValue("napsáno");
    EXPECT_EQ(PosliMajetekPresunut(m_page, PRESUN_SKUPIN), 0);
    EXPECT_EQ(Sloupec(2), (std::vector<std::string>{"Stroje"}));
    // The row's key has to change with its text, because later renames are matched to the rows by
    // group id.
    EXPECT_EQ(m_page->m_seznam->Polozky().at(0).m_nIdSkupina, idDruha);
    // Called directly, since there is no sheet here to do it when the page is left.
    m_page->OnKillActive();
    EXPECT_EQ(m_page->m_seznam->GetItemCount(), 0);
}

TEST_F(PageVyrazeniTest, MenuRenamesReachTheLoadedAssetAndEveryListedRowOfThatGroupOrRoom) {
    const int32_t idDruha = reg.AddSkupina(W("Stroje"));
    reg.AddVec("A-1", W("Stůl"), 1.0, idSkupina, idMisto);
    reg.AddVec("A-2", W("Skříň"), 1.0, idSkupina, idMisto);
    reg.AddVec("B-1", W("Soustruh"), 1.0, idDruha, idMisto);
    // Each row goes on top, so the list reads A-2, B-1, A-1. The row of the other group stands in
    // the middle and shows whether a rename touches too much.
    Pridej("A-1");
    Pridej("B-1");
    Pridej("A-2");
    // A-1 is loaded into the fields as well as listed, so a rename has two places to reach.
    m_page->m_pInvc->SetValue("A-1");
    Klik(P::IDC_NACIST);
    auto prikaz = [this](int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(m_page);
        // Handled by the page alone, without passing the event on to the frame.
        m_page->GetEventHandler()->ProcessEventLocally(e);
    };
    wxTEST_DIALOG(prikaz(ID_ZMENA_SKUPINY), ExpectDialog<CDlgZmenaSkupiny>([this](CDlgZmenaSkupiny* dlg) {
                      dlg->m_nId = idSkupina;
                      dlg->m_strNazev = W("Sedačky");
                      return IDOK;
                  }));
    EXPECT_EQ(Sloupec(2), (std::vector<std::string>{"Sedačky", "Stroje", "Sedačky"}));
    EXPECT_EQ(m_page->m_pSkupina->GetValue(), W("Sedačky"));
    // All three assets are in the same room, so here B-1 changes too.
    wxTEST_DIALOG(prikaz(ID_ZMENA_MISTNOSTI),
                  ExpectDialog<CDlgZmenaMistnosti>([this](CDlgZmenaMistnosti* dlg) {
                      dlg->m_nId = idMisto;
                      dlg->m_strNazev = "Sklad";
                      return IDOK;
                  }));
    EXPECT_EQ(Sloupec(3), (std::vector<std::string>{"Sklad", "Sklad", "Sklad"}));
    EXPECT_EQ(m_page->m_pMistnost->GetValue(), "Sklad");
    // A cancelled dialog must leave the names as they are.
    wxTEST_DIALOG(prikaz(ID_ZMENA_SKUPINY), ExpectDialog<CDlgZmenaSkupiny>(IDCANCEL));
    EXPECT_EQ(Sloupec(2), (std::vector<std::string>{"Sedačky", "Stroje", "Sedačky"}));
}

TEST_F(PageVyrazeniTest, ControlsCaptionsAndButtonsAsTheUserSeesThem) {
    EXPECT_FALSE(m_page->m_seznam->HasFlag(wxLC_SINGLE_SEL));
    const int sirky[] = {80, 198, 100, 100};
    const char* nazvy[] = {"Inv. číslo", "Název", "Skupina", "Místnost"};
    ASSERT_EQ(m_page->m_seznam->GetColumnCount(), 4);
    for (int i = 0; i < 4; ++i) {
        wxListItem sloupec;
        // GetColumn fills in just the parts named by the mask; without it the heading would come
        // back empty.
        sloupec.SetMask(wxLIST_MASK_TEXT);
        m_page->m_seznam->GetColumn(i, sloupec);
        EXPECT_EQ(sloupec.GetText(), W(nazvy[i]));
        EXPECT_EQ(m_page->m_seznam->GetColumnWidth(i), sirky[i]);
    }
    EXPECT_EQ(m_page->m_pTitulekMajetek->GetForegroundColour(), wxColour(0, 0, 192));
    EXPECT_EQ(m_page->m_pPopisekSeznamu->GetForegroundColour(), wxColour(0, 0, 192));
    // The three looked-up texts are read-only, so the number is the one of these four fields that
    // can be typed into.
    EXPECT_TRUE(m_page->m_pNazev->HasFlag(wxTE_READONLY));
    EXPECT_TRUE(m_page->m_pSkupina->HasFlag(wxTE_READONLY));
    EXPECT_TRUE(m_page->m_pMistnost->HasFlag(wxTE_READONLY));
    EXPECT_FALSE(m_page->m_pInvc->HasFlag(wxTE_READONLY));
    const struct {
        CxShadeButton* b;
        unsigned ikona, zarovnani, stin;
    } tlacitka[] = {{m_page->m_pPridat, 142, CxShadeButton::kIconVlevo, 1},
                    {m_page->m_pOdebrat, 141, CxShadeButton::kIconVpravo, 1},
                    {m_page->m_pVyradit, 134, CxShadeButton::kIconVlevo, 0},
                    {m_page->m_pStorno, 135, CxShadeButton::kIconVlevo, 0}};
    for (const auto& t : tlacitka) {
        EXPECT_EQ(t.b->GetIconId(), t.ikona);
        EXPECT_EQ(t.b->GetIconAlign(), t.zarovnani);
        EXPECT_EQ(t.b->GetShade().shadeId, t.stin);
        // An id without an image would pass the checks above, so the image itself is looked up as
        // well.
        EXPECT_TRUE(ShadeButtonArtId(t.ikona).size() > 0) << t.ikona << " has an image";
    }
    // The two leading blanks belong to the caption.
    EXPECT_EQ(m_page->m_pVyradit->GetLabel(), W("  Vyřadit"));
}

}  // namespace
