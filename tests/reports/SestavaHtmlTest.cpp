// "Sestava do HTML..." from the report and the summary view in the main frame: the file dialog, the
// file's rows as the list shows them, and a file that cannot be written.
#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExpectDialog.h"
#include "FileSizeLimit.h"
#include "OknoSestavy.h"
#include "TempDir.h"
#include "core/Chyba.h"
#include "core/Cp1250.h"
#include "platform/controls/QVMessageBox.h"
#include "reports/DotazySestav.h"
#include "reports/HtmlSestava.h"
#include "reports/SestavaView.h"
#include "reports/SumView.h"

namespace {

// These strings are the exact markup the export must write, spaces included. Rozeber recognises
// cells by comparing whole prefixes and suffixes, so a changed space or attribute makes a cell
// vanish from the parsed table.
const std::string kCharset = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">";
const std::string kNadpis = "<TD BGCOLOR=\"BLUE\" ALIGN=\"LEFT\"> <FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B> ";
const std::string kNadpisKonec = " </B></FONT> </TD>";
const std::string kBunka = "<TD ALIGN=\"LEFT\">  ";
const std::string kBunkaKonec = "  </TD>";

// Binary mode keeps CR LF and the code page bytes as they are on disk. A file that cannot be
// opened gives an empty string, which Rozeber turns into no lines and no table.
std::string Precti(const std::filesystem::path& soubor) {
    std::ifstream f(soubor, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A file read back: its lines (without CR LF) and the cells of its table rows, the heading row first,
// decoded from the code page; each cell as it stands in the file, entities and all.
struct SouborHtml {
    std::vector<std::string> radky;
    std::vector<std::vector<wxString>> tabulka;
};

SouborHtml Rozeber(const std::string& bajty) {
    SouborHtml s;
    // Each pass takes the text up to the next CR LF and steps over those two bytes: in
    // "ab\r\ncd\r\n" the first end is at 2 and the next line starts at 4. A tail without CR LF is
    // reported and ends the loop, since there would be no position to continue from.
    for (size_t i = 0; i < bajty.size();) {
        const size_t konec = bajty.find("\r\n", i);
        EXPECT_NE(konec, std::string::npos) << "a line without CR LF";
        if (konec == std::string::npos) break;
        s.radky.push_back(bajty.substr(i, konec - i));
        i = konec + 2;
    }
    // A cell takes up one whole line. Each <TR> line opens a new row and the cells that follow go
    // into it, so the heading cells land in row 0.
    for (const std::string& r : s.radky) {
        if (r == "<TR>") s.tabulka.emplace_back();
        // Heading and data cells differ in markup but end up in the same table. What remains
        // between prefix and suffix is decoded from windows-1250 and its entities are left alone,
        // which is why Ocekavane escapes the list's texts.
        for (const auto& [pred, za] : {std::pair{kNadpis, kNadpisKonec}, std::pair{kBunka, kBunkaKonec}})
            if (r.starts_with(pred) && r.ends_with(za))
                s.tabulka.back().push_back(
                    FromCp1250(r.substr(pred.size(), r.size() - pred.size() - za.size())));
    }
    return s;
}

// The list as the file should hold it: the headings, then each row's texts, escaped.
std::vector<std::vector<wxString>> Ocekavane(const wxListCtrl* pList) {
    // Starts with one empty row for the headings, so a list without items still gives a table of
    // one row.
    std::vector<std::vector<wxString>> t(1);
    for (int c = 0; c < pList->GetColumnCount(); ++c) {
        wxListItem sloupec;
        sloupec.SetMask(wxLIST_MASK_TEXT);
        pList->GetColumn(c, sloupec);
        t[0].push_back(sloupec.GetText());
    }
    for (long i = 0; i < pList->GetItemCount(); ++i) {
        t.emplace_back();
        for (int c = 0; c < pList->GetColumnCount(); ++c)
            t.back().push_back(EscapujHtml(pList->GetItemText(i, c)));
    }
    return t;
}

// The file dialog as the command opens it; it answers with `cesta`, or is refused when that is empty.
ExpectDialog<wxFileDialog> Volba(const std::filesystem::path& adresar, const wxString& cesta) {
    // Captures by value because the callback runs after this function has returned, when its
    // arguments may be gone.
    return ExpectDialog<wxFileDialog>([=](wxFileDialog* f) {
        EXPECT_TRUE(f->HasFlag(wxFD_SAVE));
        // Without this flag the dialog does not ask before an existing file is replaced. The next
        // check matters as well: the default folder hangs on the working directory, which the
        // dialog must not move.
        EXPECT_FALSE(f->HasFlag(wxFD_OVERWRITE_PROMPT));
        EXPECT_FALSE(f->HasFlag(wxFD_CHANGE_DIR));
        EXPECT_EQ(f->GetMessage(), wxString::FromUTF8("Zadejte jméno výstupního souboru"));
        EXPECT_EQ(f->GetWildcard(), wxString::FromUTF8("WWW stránky v HTML|*.html"));
        // The command offers the Export folder under the working directory, which the fixture
        // points at its temporary folder.
        EXPECT_EQ(f->GetDirectory(), wxString((adresar / "Export").string()));
        EXPECT_EQ(f->GetFilename(), "sestava.html");
        if (cesta.empty()) return wxID_CANCEL;
        f->SetPath(cesta);
        // GTK takes the folder of a path in its own time.
        EXPECT_TRUE(PumpUntil([&] { return f->GetPath() == cesta; }));
        return wxID_OK;
    });
}

// The frame opens without the entry view, and the tests switch it straight to a report or a
// summary. The Ukaz methods return the list of the view they opened, or null when another view is
// active, so their callers assert on the result.
class SestavaHtmlTest : public OknoSestavy {
protected:
    void SetUp() override { OtevriOkno(); }
    void TearDown() override { ZavriOkno(); }

    wxListCtrl* UkazSestavu(const PopisSestavy& popis, const wxString& dotaz) {
        // The description and the query are passed by address, so they must outlive this call;
        // here they are the caller's arguments.
        m_frame->SwitchView(ViewSwitchRequest{VIEW_SESTAVA, VIEW_ZADAVANI, nullptr, &popis, &dotaz});
        PumpEvents();
        m_pSestava = dynamic_cast<CSestavaView*>(m_frame->GetActiveView());
        return m_pSestava ? m_pSestava->m_list : nullptr;
    }
    wxListCtrl* UkazSoucet() {
        const wxString dotaz = DotazSouctu(RadekSestavy::VsePlatne, ParametrySestavy{});
        // A summary needs a second query, the one for the pieces behind a row, and the request
        // carries it next to the main one.
        const wxString detail = DotazPodrobnostiSouctu(RadekSestavy::VsePlatne, ParametrySestavy{});
        m_frame->SwitchView(
            ViewSwitchRequest{VIEW_SOUCET, VIEW_ZADAVANI, &detail, &SOUCET_VSE_PLATNE, &dotaz});
        PumpEvents();
        m_pSoucet = dynamic_cast<CSumView*>(m_frame->GetActiveView());
        return m_pSoucet ? m_pSoucet->m_list : nullptr;
    }
    void Klik(wxListCtrl* pList, int nSloupec) {
        wxListEvent e(wxEVT_LIST_COL_CLICK, IDC_SEZNAM_SESTAVY);
        e.m_col = nSloupec;
        e.SetEventObject(pList);
        pList->GetEventHandler()->ProcessEvent(e);
    }
    // Gives the command with the dialog answered by `cesta`.
    void Export(const wxString& cesta) { wxTEST_DIALOG(Prikaz(ID_SESTAVA_HTML), Volba(m_dir.Path(), cesta)); }
    std::filesystem::path Soubor(const std::string& jmeno) const { return m_dir.Path() / "Export" / jmeno; }

    TempDir m_dir;
    // Declared after m_dir because its initializer reads that folder's path, and members are set
    // up in the order of declaration. They are destroyed in reverse, so the folder outlasts this
    // object.
    CurrentDir m_cwd{m_dir.Path()};
    CSestavaView* m_pSestava = nullptr;
    CSumView* m_pSoucet = nullptr;
};

}  // namespace

TEST_F(SestavaHtmlTest, AReportGoesToTheFileWithEveryColumnInTheListsOrder) {
    Vec("B-2", 250.5, L"Kancelář");
    Vec("C-3", 100.0, L"<b>\"A&B'");
    // A discarded piece brings in the row whose room and employee are dashes. By name the three
    // sort as the one starting with "<", then Kancelář, then Lampa, so the file's rows must be
    // C-3, B-2, A-1.
    Vyrad(Vec("A-1", 3.0, L"Lampa"));
    wxListCtrl* pList = UkazSestavu(PopisVse(), kDotazVse);
    ASSERT_TRUE(pList);
    ASSERT_EQ(pList->GetItemCount(), 3);
    Klik(pList, 1);  // by name
    // The title of the print settings, as the content dialog leaves it.
    m_pSestava->m_nastaveniTisku.strTitulek = L"Soupis & přehled";
    ASSERT_FALSE(std::filesystem::exists(m_dir.Path() / "Export"));

    ScriptedMessageBoxes boxy;
    // A name typed without its extension gets it.
    Export(Soubor("soupis").string());
    EXPECT_TRUE(boxy.Calls().empty());
    const std::string bajty = Precti(Soubor("soupis.html"));
    const SouborHtml s = Rozeber(bajty);
    ASSERT_GE(s.radky.size(), 3u);
    EXPECT_EQ(s.radky[0], kCharset);
    // In windows-1250 the letter ř is the single byte F8. The literal is split after it because
    // the following "e" is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(s.radky[1],
              "<H2 ALIGN=\"CENTER\"><U>Soupis &amp; p\xF8"
              "ehled</U></H2>");
    EXPECT_NE(bajty.find("Kancel\xE1\xF8"), std::string::npos);

    // Every column of the list, whatever is printed; rows as sorted on screen.
    const auto ocekavane = Ocekavane(pList);
    // Compares the whole table with the list on screen; the checks after it pin some cells to
    // literal texts, so an error shared by the list and the file does not pass unseen.
    EXPECT_EQ(s.tabulka, ocekavane);
    ASSERT_EQ(s.tabulka.size(), 4u);
    EXPECT_EQ(s.tabulka[0].size(), 8u);
    EXPECT_EQ(s.tabulka[1][1], L"&lt;b&gt;&quot;A&amp;B&#39;");
    // The acquisition date is taken from the list, while the other cells are spelled out. List row
    // 1 is file row 2, because the headings take row 0.
    EXPECT_EQ(s.tabulka[2], (std::vector<wxString>{"B-2", L"Kancelář", "250.50", L"Nábytek", L"Kancelář",
                                                   L"Novák Jan", pList->GetItemText(1, 6), "---"}));
    EXPECT_EQ(s.tabulka[3][1], "Lampa");
    EXPECT_EQ(s.tabulka[3][4], "---");
    EXPECT_EQ(s.tabulka[3][5], "---");
    // The file closes with the end of the table, a break, the centred result line of the view and
    // another break. The result line is escaped first and then converted to the code page.
    EXPECT_EQ(std::vector<std::string>(s.radky.end() - 4, s.radky.end()),
              (std::vector<std::string>{
                  "</TABLE></CENTER>", "<BR>",
                  "<CENTER>" + ToCp1250(EscapujHtml(m_pSestava->m_strVysledek)) + "</CENTER>", "<BR>"}));
    // The view is as it was.
    EXPECT_EQ(pList->GetItemText(0, 1), L"<b>\"A&B'");
    EXPECT_EQ(m_pSestava->m_nastaveniTisku.strTitulek, L"Soupis & přehled");
}

TEST_F(SestavaHtmlTest, AnEmptyReportWritesTheHeadingRowAndItsBand) {
    wxListCtrl* pList = UkazSestavu(PopisPlatne(), kDotazPlatne);
    ASSERT_TRUE(pList);
    Export(Soubor("sestava.html").string());
    const SouborHtml s = Rozeber(Precti(Soubor("sestava.html")));
    ASSERT_EQ(s.tabulka.size(), 1u);
    EXPECT_EQ(s.tabulka[0].size(), 8u);
    // Second line from the end: the centred result text stands just before the closing break.
    EXPECT_EQ(s.radky.end()[-2],
              "<CENTER>" + ToCp1250(L"Nebyl nalezen žádný odpovídající majetek") + "</CENTER>");
}

TEST_F(SestavaHtmlTest, ASummaryGoesToTheFileWithItsSixColumnsSorted) {
    // Two chairs at 250.5 make one row with a total of 501.00, and the desk makes another with
    // 100.00. Sorted by total the desk comes first, so the chairs are in file row 2 behind the
    // headings.
    reg.AddVec("A-1", L"Židle", 250.5, idSkupina, idMisto, idLide, 20240105);
    reg.AddVec("A-2", L"Židle", 250.5, idSkupina, idMisto, idLide, 20240105);
    reg.AddVec("A-3", L"Stůl", 100.0, idSkupina, idMisto, idLide, 20240105);
    wxListCtrl* pList = UkazSoucet();
    ASSERT_TRUE(pList);
    ASSERT_EQ(pList->GetItemCount(), 2);
    Klik(pList, 3);  // by total
    Export(Soubor("soucet.html").string());
    const SouborHtml s = Rozeber(Precti(Soubor("soucet.html")));
    EXPECT_EQ(s.tabulka, Ocekavane(pList));
    ASSERT_EQ(s.tabulka.size(), 3u);
    EXPECT_EQ(s.tabulka[0].size(), 6u);
    EXPECT_EQ(s.tabulka[1][0], L"Stůl");
    EXPECT_EQ(s.tabulka[2][3], "501.00");
    EXPECT_EQ(s.radky[1], "<H2 ALIGN=\"CENTER\"><U>" +
                              ToCp1250(EscapujHtml(m_pSoucet->m_nastaveniTisku.strTitulek)) + "</U></H2>");
}

TEST_F(SestavaHtmlTest, ARefusedDialogWritesNothingAndAnExistingFileIsReplacedWithoutAQuestion) {
    Vec("A-1");
    ASSERT_TRUE(UkazSestavu(PopisPlatne(), kDotazPlatne));
    ScriptedMessageBoxes boxy;
    // An empty path makes the dialog answer Cancel. The Export folder is there afterwards all the
    // same, since it is made before the dialog opens, but nothing is in it.
    Export("");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.Path() / "Export"));

    // The stream is a temporary, so the file is closed and its text is on disk before the command
    // runs.
    std::ofstream(Soubor("sestava.html")) << "stary";
    Export(Soubor("sestava.html").string());
    EXPECT_TRUE(boxy.Calls().empty());
    // The headings and one piece. With the old text left in the file there would be no such table.
    EXPECT_EQ(Rozeber(Precti(Soubor("sestava.html"))).tabulka.size(), 2u);
}

TEST_F(SestavaHtmlTest, AFileThatCannotBeWrittenShows125AndKeepsTheOldOne) {
    // Makes the report too big for the limit below. The cell markup alone is 26 characters, so 8
    // columns and 200 rows come to 41,600 bytes before any text.
    for (int i = 0; i < 200; ++i) Vec(wxString::Format("A-%03d", i));
    ASSERT_TRUE(UkazSestavu(PopisPlatne(), kDotazPlatne));
    // The folder is made by hand because the old file must be in place before the first export.
    std::filesystem::create_directory(m_dir.Path() / "Export");
    std::ofstream(Soubor("sestava.html")) << "stary";
    ScriptedMessageBoxes boxy;
    {
        FileSizeLimit plny(8192);
        Export(Soubor("sestava.html").string());
    }
    EXPECT_TRUE(boxy.Shown(CChyba::Text(125)));
    EXPECT_EQ(Precti(Soubor("sestava.html")), "stary");
    // The old file is the one entry left in the folder, so the failed export leaves no partial or
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.Path() / "Export"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SestavaHtmlTest, TheCommandIsThereInTheReportAndSummaryViewsOnly) {
    // The frame as the program starts it, on the entry view.
    ZavriOkno();
    // SetUp opened a frame without the entry view, so that one is closed and another opened.
    // TearDown then closes this second frame.
    OtevriOkno(true);
    ASSERT_EQ(m_frame->GetActiveView()->GetKind(), VIEW_ZADAVANI);
    EXPECT_FALSE(Povoleno(ID_SESTAVA_HTML));
    m_frame->SwitchView(ViewSwitchRequest{VIEW_VYHLEDAVANI, VIEW_ZADAVANI});
    PumpEvents();
    ASSERT_EQ(m_frame->GetActiveView()->GetKind(), VIEW_VYHLEDAVANI);
    EXPECT_FALSE(Povoleno(ID_SESTAVA_HTML));
    // The same frame goes on to the report and then the summary, so the command has to follow the
    // active view and not the state in which the frame started.
    ASSERT_TRUE(UkazSestavu(PopisPlatne(), kDotazPlatne));
    EXPECT_TRUE(Povoleno(ID_SESTAVA_HTML));
    ASSERT_TRUE(UkazSoucet());
    EXPECT_TRUE(Povoleno(ID_SESTAVA_HTML));
}
