// The report view in the main frame on a register of its own: what it lists and shows in its bands,
// its failures, sorting, the navigation commands, its layout and the copy a print takes.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <numeric>
#include <vector>

#include "OknoSestavy.h"
#include "SloupceSeznamu.h"
#include "core/Chyba.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/help/Help.h"
#include "reports/RadkySestavy.h"
#include "reports/SestavaView.h"

namespace {

// The base widths add up to 740 pixels, more than a 500-pixel view can hold, so the tests shrink
// the view before they compare against this table.
const std::vector<SloupecSeznamu> kSloupce = {
    {L"Inv. č.", 80, wxLIST_FORMAT_LEFT},       {L"Název", 160, wxLIST_FORMAT_LEFT},
    {L"Cena [Kč]", 80, wxLIST_FORMAT_RIGHT},    {L"Skupina", 80, wxLIST_FORMAT_LEFT},
    {L"Umístění", 80, wxLIST_FORMAT_LEFT},      {L"Odpovídá", 100, wxLIST_FORMAT_LEFT},
    {L"Pořízeno dne", 80, wxLIST_FORMAT_RIGHT}, {L"Vyřazeno dne", 80, wxLIST_FORMAT_RIGHT},
};

// The helpers use m_view without a null check, so a test has to show a report through Ukaz, and
// assert its result, before it calls them.
class SestavaViewTest : public OknoSestavy {
protected:
    // The last sorted column is a global that outlives the window. It is reset on both sides of a
    // test so that a sort in one test cannot change the row order in the next.
    void SetUp() override {
        g_nPosledniSloupec = 0;
        OtevriOkno();
    }
    void TearDown() override {
        ZavriOkno();
        g_nPosledniSloupec = 0;
    }
    // Shows a report through the frame, as a report command does.
    CSestavaView* Ukaz(const PopisSestavy& popis, const wxString& dotaz) {
        // The request carries only the addresses of the descriptor and the query, so both must
        // live until SwitchView returns. Temporaries passed by a test do, because they last to the
        // end of the calling expression.
        ViewSwitchRequest req{VIEW_SESTAVA, VIEW_ZADAVANI, nullptr, &popis, &dotaz};
        m_frame->SwitchView(req);
        // The cast gives null when the frame ended up on a view of another type. That is why the
        // callers wrap Ukaz in ASSERT_TRUE.
        m_view = dynamic_cast<CSestavaView*>(m_frame->GetActiveView());
        PumpEvents();
        return m_view;
    }
    std::vector<wxString> Sloupec(int n) const { return TextySloupce(m_view->m_list, n); }
    // The event goes straight to the list's handler and is processed before the call returns, so
    // the new order can be checked at once without pumping events. Columns count from 0.
    void KlikNaZahlavi(int nSloupec) {
        wxListEvent e(wxEVT_LIST_COL_CLICK, IDC_SEZNAM_SESTAVY);
        e.m_col = nSloupec;
        e.SetEventObject(m_view->m_list);
        m_view->m_list->GetEventHandler()->ProcessEvent(e);
    }

    CSestavaView* m_view = nullptr;
};

}  // namespace

TEST_F(SestavaViewTest, ShowsTheReportItWasHandedWithTheFirstRowSelected) {
    Vec("B-2", 250.5, L"Skříň");
    Vec("A-1", 100.0);
    ASSERT_TRUE(Ukaz(PopisPlatne(), kDotazPlatne));
    EXPECT_EQ(m_view->GetKind(), VIEW_SESTAVA);
    EXPECT_EQ(m_view->ZobrazenyDruh(), 6);
    // In a view too narrow to spread them, the columns stay as made.
    m_view->SetSize(500, 400);
    PumpEvents();
    OcekavejSloupce(m_view->m_list, kSloupce);

    // B-2 was recorded first, so this order shows that the list goes by inventory number and not
    // by the order of entry.
    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{"A-1", "B-2"}));
    EXPECT_EQ(Sloupec(5), (std::vector<wxString>{L"Novák Jan", L"Novák Jan"}));
    EXPECT_EQ(m_view->m_list->Vybrane(), std::vector<long>{0});
    // 250.5 + 100.0 = 350.5, written with two decimals in the text and kept as a plain number in
    // m_dPlatne.
    EXPECT_EQ(m_view->m_strVysledek, L"Nalezeno celkem 2 kusů v hodnotě 350.50 Kč");
    EXPECT_EQ(m_view->m_nPlatnych, 2);
    EXPECT_DOUBLE_EQ(m_view->m_dPlatne, 350.5);

    // A print's changes to the settings last until the next fill.
    m_view->m_nastaveniTisku.strTitulek = "Jiný";
    // Both settings now differ from what the descriptor gives, so the checks after Prepocitat can
    // pass only if the fill sets them anew.
    m_view->m_nastaveniTisku.bPodleZamestnance = true;
    ASSERT_TRUE(m_view->Prepocitat());
    EXPECT_EQ(m_view->m_nastaveniTisku.strTitulek, PopisPlatne().szTitulek);
    EXPECT_FALSE(m_view->m_nastaveniTisku.bPodleZamestnance);
    EXPECT_EQ(m_view->m_nastaveniTisku.lfRadky.lfHeight, 100);
}

TEST_F(SestavaViewTest, AReportThatFindsNothingSaysSoAndCannotBeNavigated) {
    // The only asset is discarded, so the query for valid assets succeeds with no rows. Such a
    // result has its own text in the band, unlike a failed fill, which leaves the band empty.
    Vyrad(Vec("A-1"));
    ASSERT_TRUE(Ukaz(PopisPlatne(), kDotazPlatne));
    EXPECT_EQ(m_view->m_list->GetItemCount(), 0);
    EXPECT_TRUE(m_view->m_list->Vybrane().empty());
    EXPECT_EQ(m_view->m_strVysledek, L"Nebyl nalezen žádný odpovídající majetek");
    for (int id : {ID_NAV_ZACATEK, ID_NAV_KONEC, ID_NAV_STRANKA_VZAD, ID_NAV_STRANKA_VPRED, ID_NAV_PREDCHOZI,
                   ID_NAV_DALSI})
        EXPECT_FALSE(Povoleno(id)) << id;
}

TEST_F(SestavaViewTest, AFailedFillShowsItsErrorAndLeavesTheListAndBandEmpty) {
    // The changes add up, since both cases use one database: the second runs with MISTO already
    // emptied and must still show error 5.
    const struct {
        const char* zmena;
        uint32_t nChyba;
    } pripady[] = {{"DELETE FROM MISTO", 78}, {"DROP TABLE LIDE", 5}};
    Vec("A-1");
    ASSERT_TRUE(Ukaz(PopisPlatne(), kDotazPlatne));
    // One row before the failures proves that the empty list found later comes from them.
    ASSERT_EQ(m_view->m_list->GetItemCount(), 1);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zmena);
        // A fresh view, whose caches do not know the room or employee yet.
        m_view->VymazSestavu();
        Db().Execute(p.zmena);
        // This has to exist before Prepocitat runs, because the error box is shown from inside
        // that call.
        ScriptedMessageBoxes boxy;
        EXPECT_FALSE(m_view->Prepocitat());
        EXPECT_TRUE(boxy.Shown(CChyba::Text(p.nChyba)));
        EXPECT_EQ(m_view->m_list->GetItemCount(), 0);
        EXPECT_TRUE(m_view->m_strVysledek.empty());
        // The name caches must be empty too, so that names read before the failure do not stay
        // behind.
        EXPECT_TRUE(m_view->m_jmena.JePrazdne());
        for (int id : {ID_NAV_ZACATEK, ID_NAV_KONEC, ID_NAV_DALSI, ID_NAV_STRANKA_VPRED})
            EXPECT_FALSE(Povoleno(id));
    }
}

TEST_F(SestavaViewTest, HeadingClicksSortUntilTheNextFill) {
    Vyrad(Vec("A-1"));
    Vec("B-2");
    Vyrad(Vec("C-3"), 20240101);
    Vec("D-4");
    ASSERT_TRUE(Ukaz(PopisVse(), kDotazVse));

    m_view->m_list->Vyber(1);  // B-2
    KlikNaZahlavi(5);          // "Odpovídá"
    // Discarded rows have no employee to sort by and go last. Rows that compare equal keep their
    // order: B-2 stays before D-4. The selected B-2 moves from row 1 to row 0, and the selection
    // has to follow it.
    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{"B-2", "D-4", "A-1", "C-3"})) << "discarded last";
    EXPECT_EQ(m_view->m_list->Vybrane(), std::vector<long>{0}) << "the selection stays with its row";
    KlikNaZahlavi(7);  // "Vyřazeno dne"
    // C-3 now precedes A-1, the reverse of the order before the click, so the discard date decides
    // between them. The two rows without a date follow in their earlier order.
    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{"C-3", "A-1", "B-2", "D-4"})) << "discarded first";
    EXPECT_EQ(g_nPosledniSloupec, 7);

    // Grouping for a print leaves the last clicked column alone.
    m_view->SeradSeznam(-1);
    // Column -1 groups the rows and keeps the order inside each group: C-3, A-1, B-2, D-4 becomes
    // B-2, D-4, C-3, A-1, with C-3 still ahead of A-1 from the sort by date.
    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{"B-2", "D-4", "C-3", "A-1"}));
    EXPECT_EQ(g_nPosledniSloupec, 7);

    ASSERT_TRUE(m_view->Prepocitat());
    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{"A-1", "B-2", "C-3", "D-4"}));
}

TEST_F(SestavaViewTest, NavigationMovesTheSelectionAndIsEnabledWhereItCanMove) {
    for (int i = 0; i < 30; ++i) Vec(wxString::Format("A-%02d", i));
    ASSERT_TRUE(Ukaz(PopisPlatne(), kDotazPlatne));
    CSeznamPolozek<PolozkaSestavy>* list = m_view->m_list;

    // Each step gives the starting row, the command and the row it must reach. Paging from row 10
    // stops at the ends of the 30 rows, 0 and 29, and does not wrap round.
    const struct {
        long od;
        int prikaz;
        long na;
    } kroky[] = {
        {10, ID_NAV_STRANKA_VPRED, 29}, {10, ID_NAV_STRANKA_VZAD, 0}, {10, ID_NAV_DALSI, 11},
        {10, ID_NAV_PREDCHOZI, 9},      {10, ID_NAV_ZACATEK, 0},      {10, ID_NAV_KONEC, 29},
    };
    for (const auto& k : kroky) {
        // Clearing first keeps the row reached by the previous step out of this step's result.
        list->ZrusVyber();
        list->Vyber(k.od);
        Prikaz(k.prikaz);
        EXPECT_EQ(list->Vybrane(), std::vector<long>{k.na}) << k.prikaz;
    }

    const int vzad[] = {ID_NAV_ZACATEK, ID_NAV_PREDCHOZI, ID_NAV_STRANKA_VZAD};
    const int vpred[] = {ID_NAV_KONEC, ID_NAV_DALSI, ID_NAV_STRANKA_VPRED};
    list->ZrusVyber();
    list->Vyber(0);
    for (int id : vzad) EXPECT_FALSE(Povoleno(id)) << id;
    for (int id : vpred) EXPECT_TRUE(Povoleno(id)) << id;
    list->ZrusVyber();
    list->Vyber(29);
    for (int id : vzad) EXPECT_TRUE(Povoleno(id)) << id;
    for (int id : vpred) EXPECT_FALSE(Povoleno(id)) << id;
    list->ZrusVyber();
    for (int id : vzad) EXPECT_FALSE(Povoleno(id)) << "no selection: " << id;
    // The command is sent even though it is disabled, and without a selected row it must not
    // create a selection.
    Prikaz(ID_NAV_KONEC);
    EXPECT_TRUE(list->Vybrane().empty());
}

TEST_F(SestavaViewTest, TheListSitsBetweenTheBandsAndSpreadsItsColumnsOverAWideView) {
    ASSERT_TRUE(Ukaz(PopisPlatne(), kDotazPlatne));
    // The widths are read at the moment of the call, so it has to follow the resize and the pumped
    // events.
    auto sirky = [this] {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(m_view->m_list->GetColumnWidth(i));
        return v;
    };
    m_view->SetSize(1400, 500);
    PumpEvents();
    const wxSize klient = m_view->GetClientSize();
    EXPECT_EQ(m_view->m_list->GetPosition(), wxPoint(10, 26));
    // The list leaves 10 pixels at each side and 26 above and below: a client area of 1400 by 500
    // gives a list of 1380 by 448.
    EXPECT_EQ(m_view->m_list->GetSize(), wxSize(klient.x - 20, klient.y - 52));
    const std::vector<int> siroke = sirky();
    // The sum must match to the pixel, so nothing may be lost to rounding. A list 1380 wide gives
    // its columns 1362 in total.
    EXPECT_EQ(std::accumulate(siroke.begin(), siroke.end(), 0), klient.x - 20 - 18);
    // The base widths are 160 and 80, a ratio of 2. Asking for more than 1.9 leaves room for
    // rounding to whole pixels.
    EXPECT_GT(siroke[1], siroke[0] * 19 / 10) << "in proportion to the base widths";

    // Narrowing the view again must restore the base widths, so the spread may not build on widths
    // it has set before.
    m_view->SetSize(500, 400);
    PumpEvents();
    OcekavejSloupce(m_view->m_list, kSloupce);
}

TEST_F(SestavaViewTest, BandsAreBlueWithLightYellowTextOverALightYellowBackground) {
    ASSERT_TRUE(Ukaz(PopisPlatne(), kDotazPlatne));
    wxBitmap bitmap(400, 100, 24);
    {
        // The inner block ends the life of the DC, which releases the bitmap before it is
        // converted to an image.
        wxMemoryDC dc(bitmap);
        m_view->KresliPasy(dc, wxSize(400, 100));
    }
    const wxImage obraz = bitmap.ConvertToImage();
    auto barva = [&](int x, int y) {
        return wxColour(obraz.GetRed(x, y), obraz.GetGreen(x, y), obraz.GetBlue(x, y));
    };
    const wxColour modra(0, 0, 255), zluta(255, 255, 200);
    // The samples lie one pixel from the edges, clear of the text: y 1 is in the top band, y 98 in
    // the bottom one and y 50 between them.
    EXPECT_EQ(barva(1, 1), modra);
    EXPECT_EQ(barva(1, 98), modra);
    EXPECT_EQ(barva(1, 50), zluta);
    EXPECT_EQ(barva(398, 50), zluta);
    // Only pixels of exactly this yellow count, so smoothed edges of the letters do not, and the
    // limit is kept low.
    int nZlutychVPasu = 0;
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 16; ++y) nZlutychVPasu += barva(x, y) == zluta;
    EXPECT_GT(nZlutychVPasu, 20) << "the title is written in light yellow";
    // A COLORREF keeps red in its lowest byte, so 0x56 is the red part and 0x12 the blue.
    EXPECT_EQ(BarvaZColorref(0x00123456), wxColour(0x56, 0x34, 0x12));
}

TEST_F(SestavaViewTest, APrintCopiesTheListAsShownAndOutlivesIt) {
    Vec("A-1", 1.0, L"Židle");
    Vec("B-2", 2.0, L"Almara");
    Vyrad(Vec("C-3", 3.0, L"Lampa"));
    wxGetApp().m_nastaveni.m_strJmeno = L"Účetní oddělení";
    ASSERT_TRUE(Ukaz(PopisVse(), kDotazVse));
    // By name the order is Almara, Lampa, Židle, that is B-2, C-3, A-1, which differs from the
    // order by inventory number. The copy can match it only by following the list as shown.
    KlikNaZahlavi(1);
    m_view->m_list->SetColumnWidth(1, 240);
    m_view->m_nastaveniTisku.strTitulek = "Tiskový titulek";

    const ObsahTiskuSestavy obsah = m_view->ObsahTisku();
    // Emptying the list before the checks shows that the copy owns its rows and does not refer to
    // the list's items.
    m_view->VyprazdniSeznam();
    EXPECT_EQ(m_view->m_list->GetItemCount(), 0);

    ASSERT_EQ(obsah.radky.size(), 3u);
    EXPECT_EQ(obsah.radky[0].texty[0], "B-2");
    EXPECT_EQ(obsah.radky[1].texty[0], "C-3");
    EXPECT_EQ(obsah.radky[2].texty[0], "A-1");
    // The copy holds the employee's code in the column where the list shows the name. The name is
    // found in zamestnanci under nZamestnanec, which is -1 for the discarded row.
    EXPECT_EQ(obsah.radky[0].texty[5], "K01");
    EXPECT_EQ(obsah.radky[1].texty[5], "---");
    EXPECT_EQ(obsah.radky[1].nZamestnanec, -1);
    EXPECT_EQ(obsah.radky[0].nZamestnanec, idLide);
    EXPECT_EQ(obsah.anSirky[1], 240);
    EXPECT_EQ(obsah.nastaveni.strTitulek, "Tiskový titulek");
    EXPECT_EQ(obsah.strJmeno, L"Účetní oddělení");
    EXPECT_EQ(obsah.strVysledek,
              L"Platných kusů: 2 v hodnotě 3.00 Kč,  vyřazených kusů: 1 v hodnotě 3.00 Kč");
    ASSERT_EQ(obsah.zamestnanci.count(idLide), 1u);
    EXPECT_EQ(obsah.zamestnanci.at(idLide).strPrijmeni, L"Novák");
    wxGetApp().m_nastaveni.m_strJmeno.clear();
}

TEST_F(SestavaViewTest, HelpContextOfTheView) {
    ASSERT_TRUE(Ukaz(PopisPlatne(), kDotazPlatne));
    RecordedHelp help;
    wxHelpEvent event(wxEVT_HELP, m_view->m_list->GetId());
    event.SetEventObject(m_view->m_list);
    // The help event is a command event, so if the list leaves it unhandled it climbs to the
    // list's parents, where the view can answer it.
    m_view->m_list->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(help.Contexts(), std::vector<int>{HELP_SESTAVY});
}
