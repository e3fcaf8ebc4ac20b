// The breakdown dialog of a summary row on a real register: its fields and list, sorting, how it closes,
// and the fills that fail and close it before it is seen.
#include <gtest/gtest.h>
#include <wx/listctrl.h>

#include <vector>

#include "DialogDriver.h"
#include "GuiTestApp.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "logic/SestavaRegistr.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "reports/DlgRozpisKusu.h"
#include "reports/DotazySestav.h"

namespace {

// Each test gets a register of its own. The application's database pointer is set in the
// constructor and cleared in the destructor, so it covers the whole life of a test, including
// dialogs that are local to the test body.
class RozpisKusuTest : public ::testing::Test, public SestavaRegistr {
protected:
    RozpisKusuTest() { wxGetApp().m_pDB = &Db(); }
    ~RozpisKusuTest() override { wxGetApp().m_pDB = nullptr; }

    // The dialog of the all-valid (or all-discarded) summary's row with these values, as the view sets
    // it up.
    void Priprav(CDlgRozpisKusu& dlg, const wxString& nazev, double cena, int32_t datum = 20240105,
                 RadekSestavy radek = RadekSestavy::VsePlatne) {
        // The four fields are what the dialog displays, while the query alone decides which pieces
        // are listed. Both are made from the same arguments so that they describe the same summary
        // row.
        dlg.m_strNazev = nazev;
        dlg.m_strSkupina = L"Nábytek";
        dlg.m_nDatum = datum;
        dlg.m_dCena = cena;
        dlg.m_strDotaz = DoplnDotazPodrobnosti(DotazPodrobnostiSouctu(radek, ParametrySestavy{}), nazev, cena,
                                               idSkupina, datum);
    }
    // Reads the list in its current order, top to bottom, so a test can compare the order before
    // and after a sort. It also works after a modal run has ended, because the dialog object still
    // holds its controls.
    static std::vector<wxString> Sloupec(CDlgRozpisKusu& dlg, int n) {
        std::vector<wxString> texty;
        for (long i = 0; i < dlg.m_pSeznam->GetItemCount(); ++i)
            texty.push_back(dlg.m_pSeznam->GetItemText(i, n));
        return texty;
    }
    // Hands the list the event a click on a column heading would raise, so the dialog's own
    // sorting runs without a real mouse. Columns count from 0, as in Sloupec.
    static void KlikNaZahlavi(CDlgRozpisKusu& dlg, int nSloupec) {
        wxListEvent e(wxEVT_LIST_COL_CLICK, CDlgRozpisKusu::IDC_SEZNAM);
        e.m_col = nSloupec;
        e.SetEventObject(dlg.m_pSeznam);
        dlg.m_pSeznam->GetEventHandler()->ProcessEvent(e);
    }

    ScriptedMessageBoxes m_boxy;
};

}  // namespace

TEST_F(RozpisKusuTest, ListsTheRowsPiecesAscendingWithRoomAndEmployee) {
    const int32_t idSklad = reg.AddMisto(L"Sklad", -1, false);  // hidden, still named
    const int32_t idBila = reg.AddLide("K02", "Eva", L"Bílá");
    // A-3 goes in before A-1 and A-2, so the ascending order expected below cannot come from the
    // order of insertion. It also has its own room and employee, which shows that the names are
    // looked up for each piece.
    reg.AddVec("A-3", L"Stůl", 12.3456789, idSkupina, idSklad, idBila, 20240105);
    Vec("A-1", 12.3456789);
    Vec("A-2", 12.3456789);
    // Same price, group and date as the others, with a name that differs only in case. The match
    // on the name must tell the two apart, even for the accented letter, so this piece stays out
    // of the list.
    Vec("A-4", 12.3456789, L"STŮL");

    CDlgRozpisKusu dlg(nullptr);
    Priprav(dlg, L"Stůl", 12.3456789);
    wxString caption;
    int nFokus = 0;
    std::vector<wxString> nadpisy;
    std::vector<bool> jenProCteni;
    std::vector<long> vybrane;
    // RunModal returns only after the dialog has closed, so whatever depends on the open window,
    // such as the focus and the selection, is gathered inside the callback and compared
    // afterwards. The click on OK ends the run.
    const int rc = driver::RunModal(dlg, [&] {
        caption = dlg.GetTitle();
        nFokus = driver::FocusId();
        for (int i = 0; i < dlg.m_pSeznam->GetColumnCount(); ++i) {
            wxListItem sloupec;
            sloupec.SetMask(wxLIST_MASK_TEXT);
            dlg.m_pSeznam->GetColumn(i, sloupec);
            nadpisy.push_back(sloupec.GetText());
        }
        for (int id : {CDlgRozpisKusu::IDC_NAZEV, CDlgRozpisKusu::IDC_CENA, CDlgRozpisKusu::IDC_SKUPINA,
                       CDlgRozpisKusu::IDC_DATUM})
            jenProCteni.push_back(!driver::Control<wxTextCtrl>(&dlg, id)->IsEditable());
        vybrane = dlg.m_pSeznam->Vybrane();
        driver::Click(&dlg, IDOK);
    });
    EXPECT_EQ(rc, IDOK);
    EXPECT_EQ(caption, L"Podrobnosti o majetku");
    EXPECT_EQ(nFokus, IDOK);
    EXPECT_TRUE(vybrane.empty()) << "no row selected";
    EXPECT_EQ(nadpisy, (std::vector<wxString>{L"Inv. č.", L"Umístění", L"Odpovídá", L"Vyřazeno dne"}));
    EXPECT_EQ(jenProCteni, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(driver::Text(&dlg, CDlgRozpisKusu::IDC_NAZEV), L"Stůl");
    // The field shows the price rounded to two places, but the pieces are found by the full
    // 12.3456789. A query made from the displayed 12.35 would match none of them.
    EXPECT_EQ(driver::Text(&dlg, CDlgRozpisKusu::IDC_CENA), "12.35");
    EXPECT_EQ(driver::Text(&dlg, CDlgRozpisKusu::IDC_SKUPINA), L"Nábytek");
    // The day and the month are each padded with a space to two places, so 20240105 reads " 5.
    // 1.2024".
    EXPECT_EQ(driver::Text(&dlg, CDlgRozpisKusu::IDC_DATUM), " 5. 1.2024");
    EXPECT_EQ(Sloupec(dlg, 0), (std::vector<wxString>{"A-1", "A-2", "A-3"})) << "not the piece in capitals";
    EXPECT_EQ(Sloupec(dlg, 1), (std::vector<wxString>{L"Kancelář", L"Kancelář", L"Sklad"}));
    EXPECT_EQ(Sloupec(dlg, 2),
              (std::vector<wxString>{L"Novák Jan (K01)", L"Novák Jan (K01)", L"Bílá Eva (K02)"}));
    EXPECT_EQ(Sloupec(dlg, 3), (std::vector<wxString>{"---", "---", "---"}));
}

TEST_F(RozpisKusuTest, DiscardedPiecesShowTheirDateAndSortByIt) {
    // The discard dates do not follow the inventory numbers. Ascending they run 20231101,
    // 20240105, 20240320, so the click on the date column must give A-2, A-3, A-1.
    Vyrad(Vec("A-1", 10), 20240320);
    Vyrad(Vec("A-2", 10), 20231101);
    Vyrad(Vec("A-3", 10), 20240105);
    // Shown modelessly and ended with Destroy, which deletes the object, so it has to be allocated
    // with new, unlike the dialogs that run modally from the stack.
    auto* pRozpis = new CDlgRozpisKusu(nullptr);
    CDlgRozpisKusu& rozpis = *pRozpis;
    Priprav(rozpis, L"Stůl", 10, 20240105, RadekSestavy::VseVyrazene);
    rozpis.Show();
    ASSERT_TRUE(rozpis.IsShown());
    // A discarded piece has no room to show, and the column says so with dashes.
    EXPECT_EQ(Sloupec(rozpis, 1), (std::vector<wxString>{"---", "---", "---"}));
    EXPECT_EQ(Sloupec(rozpis, 3), (std::vector<wxString>{"20. 3.2024", " 1.11.2023", " 5. 1.2024"}));
    KlikNaZahlavi(rozpis, 3);
    EXPECT_EQ(Sloupec(rozpis, 0), (std::vector<wxString>{"A-2", "A-3", "A-1"})) << "by date, not by its text";
    // Moving to another column sorts ascending by that column, which brings back the order the
    // dialog opened with.
    KlikNaZahlavi(rozpis, 0);
    EXPECT_EQ(Sloupec(rozpis, 0), (std::vector<wxString>{"A-1", "A-2", "A-3"}));
    EXPECT_TRUE(m_boxy.Calls().empty());

    // Esc closes it as OK does; there is no Storno.
    EXPECT_EQ(rozpis.FindWindow(IDCANCEL), nullptr);
    driver::PressKey(&rozpis, WXK_ESCAPE);
    EXPECT_FALSE(rozpis.IsShown());
    rozpis.Destroy();
    PumpEvents();
}

TEST_F(RozpisKusuTest, AFailedFillShowsItsErrorAndClosesUnseen) {
    // The three changes pile up on one register. In the last case the room table is already
    // dropped, yet the error expected is 78 and not 79, so having no pieces must be reported ahead
    // of the missing table.
    const struct {
        const char* co;
        const char* zmena;
        uint32_t nChyba;
    } pripady[] = {
        {"the room is gone", "DELETE FROM MISTO", 78},
        {"the room table is gone", "DROP TABLE MISTO", 79},
        {"no piece of the row", "DELETE FROM VECI", 78},
    };
    Vec("A-1", 10);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // Forgets the boxes of the previous case, so the count of one below belongs to this case
        // alone.
        m_boxy.Clear();
        Db().Execute(p.zmena);
        CDlgRozpisKusu dlg(nullptr);
        Priprav(dlg, L"Stůl", 10);
        bool bZobrazen = false;
        // The callback would run once the dialog is open. A failed fill ends the dialog first, so
        // the flag stays false and the result is that of a cancelled dialog.
        const int rc = driver::RunModal(dlg, [&] { bZobrazen = true; });
        EXPECT_EQ(rc, IDCANCEL);
        EXPECT_FALSE(bZobrazen);
        EXPECT_EQ(m_boxy.Calls().size(), 1u);
        EXPECT_TRUE(m_boxy.Shown(CChyba::Text(p.nChyba)));
        EXPECT_EQ(dlg.m_pSeznam->GetItemCount(), 0);
    }
}
