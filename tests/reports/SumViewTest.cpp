// The summary view in the main frame on a register of its own: what it lists and shows in its bands,
// its failures, sorting, navigation, the summary and report commands run from it, the breakdown of a
// row, its layout and the copy a print takes.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <numeric>
#include <vector>

#include "../platform/controls/NaObrazovce.h"
#include "ExpectDialog.h"
#include "OknoSestavy.h"
#include "SloupceSeznamu.h"
#include "core/Chyba.h"
#include "core/MainFrame.h"
#include "core/Resource.h"
#include "core/Stavarn2App.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/help/Help.h"
#include "platform/print/Tisk.h"
#include "reports/DlgObsahSouctoveSestavy.h"
#include "reports/DlgRozpisKusu.h"
#include "reports/DotazySestav.h"
#include "reports/SestavaView.h"
#include "reports/SumView.h"

namespace {

// Drives the summary view of a real main frame over a database that each test fills with a few
// pieces. Ukaz builds the two queries, switches the frame to the view and leaves it in m_view,
// which the other helpers then read. So the pieces are added first, Ukaz comes next and the checks
// follow. Sloupec reads the shown texts back by column, while Seznam and Prikaz send the list
// events and menu commands a user would cause.
const std::vector<SloupecSeznamu> kSloupce = {
    {L"Název", 191, wxLIST_FORMAT_LEFT},   {L"Cena [Kč]", 80, wxLIST_FORMAT_RIGHT},
    {L"Počet", 80, wxLIST_FORMAT_RIGHT},   {L"Celkem [Kč]", 100, wxLIST_FORMAT_RIGHT},
    {L"Skupina", 100, wxLIST_FORMAT_LEFT}, {L"Pořízeno dne", 100, wxLIST_FORMAT_RIGHT},
};

// m_view is null until Ukaz has run, and Sloupec and Seznam use it unchecked. The tests therefore
// wrap Ukaz in ASSERT_TRUE, which stops them before a null pointer is followed.
class SumViewTest : public OknoSestavy {
protected:
    void SetUp() override { OtevriOkno(); }
    void TearDown() override { ZavriOkno(); }
    // Shows a summary through the frame with the queries the summary command of the row builds.
    CSumView* Ukaz(RadekSestavy radek = RadekSestavy::VsePlatne,
                   const PopisSouctu& popis = SOUCET_VSE_PLATNE) {
        // The request below carries the addresses of these two strings and of popis, so they have
        // to stay alive until SwitchView returns.
        const wxString dotaz = DotazSouctu(radek, ParametrySestavy{});
        const wxString detail = DotazPodrobnostiSouctu(radek, ParametrySestavy{});
        m_frame->SwitchView(ViewSwitchRequest{VIEW_SOUCET, VIEW_ZADAVANI, &detail, &popis, &dotaz});
        // The cast gives null when some other view is active, so a switch that did not happen
        // fails the caller's ASSERT_TRUE.
        m_view = dynamic_cast<CSumView*>(m_frame->GetActiveView());
        PumpEvents();
        return m_view;
    }
    // The group, room and person are the same for each piece, so name, price and date decide which
    // pieces fall into one row. The date is a number read as year, month, day: 20240105 is shown
    // as " 5. 1.2024". The returned id is what Vyrad takes.
    int32_t Kus(const wxString& invc, const wxString& nazev, double cena, int32_t datum = 20240105) {
        return reg.AddVec(invc, nazev, cena, idSkupina, idMisto, idLide, datum);
    }
    std::vector<wxString> Sloupec(int n) const { return TextySloupce(m_view->m_list, n); }
    // Hands the event to the list's handler directly, so the view has reacted by the time this
    // returns. A heading click concerns no row and passes -1 for nRadek.
    void Seznam(wxEventType typ, long nRadek, int nSloupec) {
        wxListEvent e(typ, IDC_SEZNAM_SESTAVY);
        e.m_itemIndex = nRadek;
        e.m_col = nSloupec;
        e.SetEventObject(m_view->m_list);
        m_view->m_list->GetEventHandler()->ProcessEvent(e);
    }

    CSumView* m_view = nullptr;
};

}  // namespace

// The two chairs at 250.50 join into one row with count 2 and total 501.00; with the table at
// 100.00 that makes 601.00 for 3 pieces. They are added in another order than the one expected, so
// the order must come from the summary.
TEST_F(SumViewTest, ShowsTheRunsOfTheSummaryWithTheFirstRowSelected) {
    Kus("A-3", L"Židle", 250.5);
    Kus("A-1", L"Stůl", 100.0);
    Kus("A-2", L"Židle", 250.5);
    ASSERT_TRUE(Ukaz());
    EXPECT_EQ(m_view->GetKind(), VIEW_SOUCET);
    EXPECT_EQ(m_view->ZobrazenyDruh(), 6);
    // In a view too narrow to spread them, the columns stay as made.
    m_view->SetSize(600, 400);
    // 600 pixels are fewer than the base widths and their reserve, 651 + 18 = 669. The resize has
    // to be handled before the widths are read.
    PumpEvents();
    OcekavejSloupce(m_view->m_list, kSloupce);

    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{L"Stůl", L"Židle"}));
    EXPECT_EQ(Sloupec(2), (std::vector<wxString>{"1", "2"}));
    EXPECT_EQ(Sloupec(3), (std::vector<wxString>{"100.00", "501.00"}));
    EXPECT_EQ(Sloupec(4), (std::vector<wxString>{L"Nábytek", L"Nábytek"}));
    EXPECT_EQ(m_view->m_list->Vybrane(), std::vector<long>{0});
    EXPECT_EQ(m_view->m_strVysledek, L"Nalezeno celkem 3 kusů v hodnotě 601.00 Kč");
    EXPECT_EQ(m_view->m_nPocet, 3);
    EXPECT_DOUBLE_EQ(m_view->m_dCelkem, 601.0);

    // A print's changes to the settings last until the next fill.
    m_view->m_nastaveniTisku.strTitulek = "Jiný";
    // Each of the three settings gets a value a fill does not leave there, so the checks after
    // Prepocitat can tell a reset from an untouched setting.
    m_view->m_nastaveniTisku.abSloupce[4] = true;
    m_view->m_nastaveniTisku.lfRadky.lfHeight = 180;
    ASSERT_TRUE(m_view->Prepocitat());
    EXPECT_EQ(m_view->m_nastaveniTisku.strTitulek, SOUCET_VSE_PLATNE.szTitulek);
    EXPECT_FALSE(m_view->m_nastaveniTisku.abSloupce[4]);
    EXPECT_EQ(m_view->m_nastaveniTisku.lfRadky.lfHeight, 100);
}

// The one piece is retired, so the summary of valid property has no row. The view still opens, and
// with nothing to select no navigation command is enabled.
TEST_F(SumViewTest, ASummaryThatFindsNothingSaysSoAndCannotBeNavigated) {
    Vyrad(Kus("A-1", L"Stůl", 10));
    ASSERT_TRUE(Ukaz());
    EXPECT_EQ(m_view->m_list->GetItemCount(), 0);
    EXPECT_EQ(m_view->m_strVysledek, L"Nebyl nalezen žádný odpovídající majetek");
    for (int id : {ID_NAV_ZACATEK, ID_NAV_KONEC, ID_NAV_STRANKA_VZAD, ID_NAV_STRANKA_VPRED, ID_NAV_PREDCHOZI,
                   ID_NAV_DALSI})
        EXPECT_FALSE(Povoleno(id)) << id;
}

TEST_F(SumViewTest, AFailedFillShowsItsErrorAndEmptiesTheListTheBandAndTheGroupNames) {
    // The order of the cases matters: the first empties the table of groups, so a group's name
    // cannot be found, and the second removes the table, so reading it fails. The other way round
    // the DELETE would have no table to work on.
    const struct {
        const char* zmena;
        uint32_t nChyba;
    } pripady[] = {{"DELETE FROM SKUPINA", 78}, {"DROP TABLE SKUPINA", 11}};
    Kus("A-1", L"Stůl", 10);
    ASSERT_TRUE(Ukaz());
    ASSERT_EQ(m_view->m_list->GetItemCount(), 1);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zmena);
        m_view->Vyprazdnit();  // as a new view, which knows no group yet
        Db().Execute(p.zmena);
        // Has to exist before Prepocitat, which shows its error during the call; a new one for
        // each case keeps the messages of the two apart.
        ScriptedMessageBoxes boxy;
        EXPECT_FALSE(m_view->Prepocitat());
        EXPECT_TRUE(boxy.Shown(CChyba::Text(p.nChyba)));
        EXPECT_EQ(m_view->m_list->GetItemCount(), 0);
        EXPECT_TRUE(m_view->m_strVysledek.empty());
        EXPECT_TRUE(m_view->m_skupiny.empty());
        EXPECT_EQ(m_view->m_popis.szTitulek, SOUCET_VSE_PLATNE.szTitulek) << "the title band stays";
    }
}

// The figures put the three names in different orders: prices 30, 5 and 20 for Hrnec, Chladnička
// and Čistička, counts 1, 2 and 3, years 2023, 2024 and 2022. The group column has no case, as the
// pieces share one group.
TEST_F(SumViewTest, EveryHeadingClickSortsAscendingUntilTheNextFill) {
    Kus("1", L"Hrnec", 30, 20230101);
    Kus("2", L"Chladnička", 5, 20240101);
    Kus("3", L"Chladnička", 5, 20240101);
    Kus("4", L"Čistička", 20, 20220101);
    Kus("5", L"Čistička", 20, 20220101);
    Kus("6", L"Čistička", 20, 20220101);
    ASSERT_TRUE(Ukaz());
    // Czech sorts Č after C and treats Ch as a letter following H, so Chladnička comes last,
    // behind Hrnec.
    const std::vector<wxString> vychozi = {L"Čistička", L"Hrnec", L"Chladnička"};
    ASSERT_EQ(Sloupec(0), vychozi);
    const struct {
        int nSloupec;
        std::vector<wxString> poradi;
    } pripady[] = {
        {1, {L"Chladnička", L"Čistička", L"Hrnec"}},  // price
        {2, {L"Hrnec", L"Chladnička", L"Čistička"}},  // count
        {3, {L"Chladnička", L"Hrnec", L"Čistička"}},  // total: 10, 30, 60
        {5, {L"Čistička", L"Hrnec", L"Chladnička"}},  // date
        {0, {L"Čistička", L"Hrnec", L"Chladnička"}},  // name, in Czech
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nSloupec);
        // The selection is cleared first so that one row is selected, and its name is kept because
        // sorting moves it. The check after the clicks looks for the name, not for position 2: the
        // selection belongs to the row.
        m_view->m_list->ZrusVyber();
        m_view->m_list->Vyber(2);
        const wxString vybrany = m_view->m_list->GetItemText(2);
        Seznam(wxEVT_LIST_COL_CLICK, -1, p.nSloupec);
        EXPECT_EQ(Sloupec(0), p.poradi);
        Seznam(wxEVT_LIST_COL_CLICK, -1, p.nSloupec);
        EXPECT_EQ(Sloupec(0), p.poradi) << "a second click sorts ascending again";
        ASSERT_EQ(m_view->m_list->Vybrane().size(), 1u);
        EXPECT_EQ(m_view->m_list->GetItemText(m_view->m_list->Vybrane()[0]), vybrany);
    }
    // The loop ended on the name column, whose order equals the default one. Sorting by count
    // first puts Hrnec on top, so the refill has something to undo.
    Seznam(wxEVT_LIST_COL_CLICK, -1, 2);
    ASSERT_TRUE(m_view->Prepocitat());
    EXPECT_EQ(Sloupec(0), vychozi);
}

TEST_F(SumViewTest, NavigationMovesTheSelectionWhereItCan) {
    // The two-digit numbers make the order by name equal to the order of adding, so row 30 is "Kus
    // 30".
    for (int i = 0; i < 50; ++i) Kus(wxString::Format("A-%02d", i), wxString::Format("Kus %02d", i), 10);
    ASSERT_TRUE(Ukaz());
    CSeznamPolozek<RadekSouctu>* list = m_view->m_list;
    ASSERT_EQ(list->GetItemCount(), 50);
    // A page is 40 rows: back from 45 gives 45 - 40 = 5, and forward would give 85, which is held
    // at the last row, 49. In the last two steps the selection is already at the end it would move
    // towards, so the command is disabled.
    const struct {
        long od;
        int prikaz;
        long na;
        bool bPovolen;
    } kroky[] = {
        {45, ID_NAV_STRANKA_VPRED, 49, true}, {45, ID_NAV_STRANKA_VZAD, 5, true},
        {30, ID_NAV_DALSI, 31, true},         {30, ID_NAV_PREDCHOZI, 29, true},
        {30, ID_NAV_ZACATEK, 0, true},        {30, ID_NAV_KONEC, 49, true},
        {0, ID_NAV_PREDCHOZI, 0, false},      {49, ID_NAV_STRANKA_VPRED, 49, false},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.prikaz);
        list->ZrusVyber();
        list->Vyber(k.od);
        EXPECT_EQ(Povoleno(k.prikaz), k.bPovolen);
        // Sent even when the command is disabled; the selection must then stay where it was.
        Prikaz(k.prikaz);
        EXPECT_EQ(list->Vybrane(), std::vector<long>{k.na});
    }
}

TEST_F(SumViewTest, SummaryCommandsRefillInPlaceAndReportCommandsLeaveItAsKindFour) {
    Kus("A-1", L"Stůl", 10);
    Kus("A-2", L"Stůl", 10);
    Vyrad(Kus("A-3", L"Židle", 5));
    Vyrad(Kus("A-4", L"Lampa", 7));
    ASSERT_TRUE(Ukaz());
    EXPECT_FALSE(Povoleno(ID_SOUCET_VSE_NEVYRAZENE)) << "all valid is shown";
    EXPECT_TRUE(Povoleno(ID_SOUCET_VSE_VYRAZENE));
    EXPECT_TRUE(Povoleno(ID_SESTAVA_VSE_NEVYRAZENE));
    EXPECT_TRUE(Povoleno(ID_SESTAVA_VSE_VYRAZENE));

    CSumView* soucet = m_view;
    // With the selection gone, the selected first row found below can come only from the refill.
    soucet->m_list->ZrusVyber();
    Prikaz(ID_SOUCET_VSE_VYRAZENE);
    EXPECT_EQ(m_frame->GetActiveView(), soucet) << "in place";
    EXPECT_EQ(Sloupec(0), (std::vector<wxString>{"Lampa", L"Židle"}));
    EXPECT_EQ(soucet->m_list->Vybrane(), std::vector<long>{0});
    EXPECT_EQ(soucet->m_popis.szTitulek, L"Seznam veškerého vyřazeného majetku");
    EXPECT_EQ(soucet->m_strVysledek, L"Nalezeno celkem 2 kusů v hodnotě 12.00 Kč");
    // The detail query keeps %s where the name of a row is to go, and its condition has changed to
    // retired pieces along with the list.
    EXPECT_TRUE(
        soucet->m_strDetailDotaz.StartsWith("SELECT * FROM VECI WHERE VECI.VYRAZENO AND VECI.NAZEV='%s'"));
    EXPECT_TRUE(Povoleno(ID_SOUCET_VSE_NEVYRAZENE));
    EXPECT_FALSE(Povoleno(ID_SOUCET_VSE_VYRAZENE));

    Prikaz(ID_SESTAVA_VSE_NEVYRAZENE);
    auto* sestava = dynamic_cast<CSestavaView*>(m_frame->GetActiveView());
    ASSERT_NE(sestava, nullptr);
    // The report lists pieces singly, so the two equal tables that made one summary row are two
    // rows here.
    EXPECT_EQ(sestava->m_list->GetItemCount(), 2);
    EXPECT_EQ(soucet->m_list->GetItemCount(), 0) << "the summary's list is emptied when it is left";
    EXPECT_FALSE(soucet->IsShown());
    EXPECT_EQ(soucet->GetId(), VIEW_SOUCET);

    // The report view's summary command comes back to the same summary view.
    Prikaz(ID_SOUCET_VSE_NEVYRAZENE);
    EXPECT_EQ(m_frame->GetActiveView(), soucet);
    EXPECT_EQ(Sloupec(2), std::vector<wxString>{"2"});
    EXPECT_EQ(sestava->m_list->GetItemCount(), 0);
}

TEST_F(SumViewTest, ADoubleClickOrEnterOnARowOpensItsBreakdown) {
    // The sum is slightly more than 0.3 in a double, though the list shows 0.30. A breakdown that
    // searched by the shown price would miss these pieces, and one that put the name into its
    // query as it stands would break on the apostrophes.
    const double dPresne = 0.1 + 0.2;
    Kus("B-2", L"Kočkův 'pelech'", dPresne, 20230301);
    Kus("B-1", L"Kočkův 'pelech'", dPresne, 20230301);
    Kus("B-3", L"KOČKŮV 'PELECH'", dPresne, 20230301);
    Kus("C-1", L"Stůl", 12.3456789);
    ASSERT_TRUE(Ukaz());
    ASSERT_EQ(Sloupec(0), (std::vector<wxString>{L"KOČKŮV 'PELECH'", L"Kočkův 'pelech'", L"Stůl"}));

    struct Otevreno {
        bool bOtevreno = false;
        wxString nazev, cena, skupina, datum;
        std::vector<wxString> cisla;
    };
    // The expectation writes into o by reference, so o must outlive the dialog. The values are
    // read while the dialog is open, and the returned IDOK then closes it.
    auto zaznamenej = [](Otevreno& o) {
        return ExpectDialog<CDlgRozpisKusu>([&o](CDlgRozpisKusu* dlg) {
            o.bOtevreno = true;
            o.nazev = dlg->m_pNazev->GetValue();
            o.cena = dlg->m_pCena->GetValue();
            o.skupina = dlg->m_pSkupina->GetValue();
            o.datum = dlg->m_pDatum->GetValue();
            for (long i = 0; i < dlg->m_pSeznam->GetItemCount(); ++i)
                o.cisla.push_back(dlg->m_pSeznam->GetItemText(i));
            return IDOK;
        });
    };

    Otevreno dvojklik;
    wxTEST_DIALOG(Seznam(wxEVT_LIST_ITEM_ACTIVATED, 1, 0), zaznamenej(dvojklik));
    EXPECT_TRUE(dvojklik.bOtevreno);
    EXPECT_EQ(dvojklik.nazev, L"Kočkův 'pelech'");
    EXPECT_EQ(dvojklik.cena, "0.30");
    EXPECT_EQ(dvojklik.skupina, L"Nábytek");
    EXPECT_EQ(dvojklik.datum, " 1. 3.2023");
    EXPECT_EQ(dvojklik.cisla, (std::vector<wxString>{"B-1", "B-2"})) << "not the piece in capitals";

    // Enter on the real keyboard goes to the selected row.
    m_view->m_list->ZrusVyber();
    m_view->m_list->Vyber(2);
    Otevreno enter;
    // The simulated key goes to whatever has the focus, so the list gets it first. The key arrives
    // through the event queue, hence the wait: without it the statement could end before the
    // dialog had opened.
    auto stiskniEnter = [&] {
        obrazovka::Zamer(m_view->m_list);
        wxUIActionSimulator().Char(WXK_RETURN);
        obrazovka::Dockej([&] { return enter.bOtevreno; });
    };
    wxTEST_DIALOG(stiskniEnter(), zaznamenej(enter));
    EXPECT_EQ(enter.nazev, L"Stůl");
    EXPECT_EQ(enter.cena, "12.35");
    EXPECT_EQ(enter.cisla, std::vector<wxString>{"C-1"});
}

TEST_F(SumViewTest, TheListSitsBetweenTheBandsAndSpreadsItsSixColumnsOverAWideView) {
    ASSERT_TRUE(Ukaz());
    auto sirky = [this] {
        std::vector<int> v;
        for (int i = 0; i < 6; ++i) v.push_back(m_view->m_list->GetColumnWidth(i));
        return v;
    };
    m_view->SetSize(1400, 500);
    PumpEvents();
    const wxSize klient = m_view->GetClientSize();
    EXPECT_EQ(m_view->m_list->GetPosition(), wxPoint(10, 26));
    // The list leaves 10 pixels at each side and 26 above and below, 20 and 52 together.
    EXPECT_EQ(m_view->m_list->GetSize(), wxSize(klient.x - 20, klient.y - 52));
    const std::vector<int> siroke = sirky();
    // The widths must add up to the pixel even though each share is rounded; 18 pixels stay
    // unused.
    EXPECT_EQ(std::accumulate(siroke.begin(), siroke.end(), 0), klient.x - 20 - 18);
    // In proportion to 191, 80, 80, 100, 100, 100 (651), rounded half up.
    const int nVolna = klient.x - 20 - 18;
    // Adding half the divisor before the integer division rounds half up. With 1362 free pixels
    // the first column would get 191 * 1362 / 651 = 399.6, so 400, and the second 167.4, so 167.
    EXPECT_EQ(siroke[0], (2 * 191 * nVolna + 651) / (2 * 651));
    EXPECT_EQ(siroke[1], (2 * 80 * nVolna + 651) / (2 * 651));

    // Up to the base widths and 18 pixels they stay as made.
    m_view->SetSize(600, 400);
    // Coming from the wide layout, this also shows that the columns shrink back to their base
    // widths.
    PumpEvents();
    OcekavejSloupce(m_view->m_list, kSloupce);
}

TEST_F(SumViewTest, BandsShowTheSummarysTitleInLightYellowOnBlue) {
    ASSERT_TRUE(Ukaz());
    auto zlutychVPasu = [this](const wxString& titulek) {
        m_view->m_popis.szTitulek = titulek;
        wxBitmap bitmap(400, 100, 24);
        {
            // The inner block ends the device context, which releases the bitmap before it is
            // converted to an image.
            wxMemoryDC dc(bitmap);
            m_view->KresliPasy(dc, wxSize(400, 100));
        }
        const wxImage obraz = bitmap.ConvertToImage();
        EXPECT_EQ(wxColour(obraz.GetRed(1, 1), obraz.GetGreen(1, 1), obraz.GetBlue(1, 1)),
                  wxColour(0, 0, 255));
        EXPECT_EQ(wxColour(obraz.GetRed(1, 50), obraz.GetGreen(1, 50), obraz.GetBlue(1, 50)),
                  wxColour(255, 255, 200));
        // Counts pixels in the exact colour of the title in the top 16 rows. The area between the
        // bands has the same yellow, so a taller range would count background as text.
        int n = 0;
        for (int x = 0; x < 400; ++x)
            for (int y = 0; y < 16; ++y) n += obraz.GetRed(x, y) == 255 && obraz.GetBlue(x, y) == 200;
        return n;
    };
    EXPECT_EQ(zlutychVPasu(""), 0);
    EXPECT_GT(zlutychVPasu(SOUCET_VSE_PLATNE.szTitulek), 20);
}

TEST_F(SumViewTest, APrintCopiesTheListAsShownAndOutlivesIt) {
    Kus("A-1", L"Židle", 1.0);
    Kus("A-2", L"Almara", 2.0);
    Kus("A-3", L"Almara", 2.0);
    wxGetApp().m_nastaveni.m_strJmeno = L"Účetní oddělení";
    ASSERT_TRUE(Ukaz());
    Seznam(wxEVT_LIST_COL_CLICK, -1, 2);  // by count: Židle first
    // A width set by hand differs from the base 100, so the copy must have read it from the list.
    m_view->m_list->SetColumnWidth(4, 240);
    m_view->m_nastaveniTisku.strTitulek = "Tiskový titulek";

    // The list is emptied before the copy is looked at, so rows that still pointed into the list
    // would show up as wrong texts.
    const ObsahTiskuSouctu obsah = m_view->ObsahTisku();
    m_view->VyprazdniSeznam();
    EXPECT_EQ(m_view->m_list->GetItemCount(), 0);

    ASSERT_EQ(obsah.radky.size(), 2u);
    const wxString ocekavane[2][6] = {{L"Židle", "1.00", "1", "1.00", L"Nábytek", " 5. 1.2024"},
                                      {L"Almara", "2.00", "2", "4.00", L"Nábytek", " 5. 1.2024"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(obsah.radky[r].texty[c], ocekavane[r][c]) << r << "," << c;
    EXPECT_EQ(obsah.anSirky[4], 240);
    EXPECT_EQ(obsah.anSirky[0], m_view->m_list->GetColumnWidth(0));
    EXPECT_EQ(obsah.nastaveni.strTitulek, "Tiskový titulek");
    EXPECT_EQ(obsah.strJmeno, L"Účetní oddělení");
    EXPECT_EQ(obsah.strVysledek, L"Nalezeno celkem 3 kusů v hodnotě 5.00 Kč");
    // The settings belong to the application and outlive this test, so the name is taken out
    // again.
    wxGetApp().m_nastaveni.m_strJmeno.clear();
}

// No piece is added, so the print commands are enabled even over an empty list.
TEST_F(SumViewTest, PrintCommandsAreAlwaysEnabledAndHelpIsContextSeven) {
    ASSERT_TRUE(Ukaz());
    for (int id : {ID_TISK_SOUCET, ID_NAHLED_SOUCET, ID_TISK_ZOBRAZENE}) EXPECT_TRUE(Povoleno(id)) << id;
    RecordedHelp help;
    // A help event travels up from the control to its parents, so sending it to the list tests the
    // context the view gives for its children.
    wxHelpEvent event(wxEVT_HELP, m_view->m_list->GetId());
    event.SetEventObject(m_view->m_list);
    m_view->m_list->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(help.Contexts(), std::vector<int>{HELP_SESTAVY});
}

TEST_F(SumViewTest, StornoInTheContentDialogPrintsNothing) {
    Kus("A-1", L"Stůl", 10);
    ASSERT_TRUE(Ukaz());
    wxGetApp().m_nDruhTisku = 0;
    for (int id : {ID_TISK_SOUCET, ID_NAHLED_SOUCET, ID_TISK_ZOBRAZENE}) {
        SCOPED_TRACE(id);
        // The dialog is modal and Prikaz does not return while it is open. The closing call is
        // therefore queued beforehand and runs in the dialog's own event loop.
        wxTheApp->CallAfter([] {
            for (wxWindow* w : wxTopLevelWindows) {
                auto* dlg = dynamic_cast<CDlgObsahSouctoveSestavy*>(w);
                if (dlg && dlg->IsModal()) dlg->EndModal(IDCANCEL);
            }
        });
        Prikaz(id);
        PumpEvents();
        // A cancelled dialog must leave no print kind set, no preview open and the list still
        // filled.
        EXPECT_EQ(wxGetApp().m_nDruhTisku, 0);
        EXPECT_EQ(OtevrenyNahled(), nullptr);
        EXPECT_EQ(m_view->m_list->GetItemCount(), 1);
    }
}
