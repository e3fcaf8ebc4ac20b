// The bytes of the HTML export and how a file is put in place: escaping, the code page, CR LF, and an
// old file kept whole when the new one cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "TempDir.h"
#include "reports/HtmlSestava.h"

namespace {

// Reads the bytes as they lie on disk: binary mode keeps CR LF from being folded to a single
// newline on platforms that do so. A file that cannot be opened reads as an empty string, so a
// missing export fails the comparison with the expected text rather than throwing.
std::string Precti(const std::string& strSoubor) {
    std::ifstream f(strSoubor, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed at the
// end of the statement and the bytes are there for the next line to use.
void ZapisSoubor(const std::string& strSoubor, const std::string& obsah) {
    std::ofstream(strSoubor, std::ios::binary) << obsah;
}

// The names in a directory.
std::vector<std::string> Soubory(const std::filesystem::path& adresar) {
    std::vector<std::string> jmena;
    // The iteration order is unspecified, so callers may compare the result with a list of one
    // name but must check only the size when there are more.
    for (const auto& e : std::filesystem::directory_iterator(adresar)) jmena.push_back(e.path().filename());
    return jmena;
}

// Builds a table of two columns from ready texts. Each row must bring two cells, because textDo
// indexes the rows unchecked. The title carries all five characters that need escaping, so each
// test that compares with kHlavicka covers the title's escaping too.
TabulkaHtml Tabulka(std::vector<std::vector<wxString>> radky) {
    TabulkaHtml t;
    t.strTitulek = L"Soupis <b>\"A&B'";
    t.nadpisy = {L"Název", "Cena"};
    t.nRadku = radky.size();
    // The rows are captured by value because the function object outlives this parameter. The text
    // is assigned into the caller's string, which may still hold the previous cell.
    t.textDo = [radky](size_t r, size_t s, wxString& text) { text.assign(radky[r][s]); };
    t.strVysledek = L"Nalezeno celkem 2 kusů";
    return t;
}

// What the export writes before the first data row for Tabulka's title and headings. The code page
// bytes are spelled as hex escapes, so \xE1 is á whatever encoding this source has. Adjacent
// literals join: a heading cell is one line of output although it takes two here.
const std::string kHlavicka =
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">\r\n"
    "<H2 ALIGN=\"CENTER\"><U>Soupis &lt;b&gt;&quot;A&amp;B&#39;</U></H2>\r\n"
    "<BR>\r\n"
    "<CENTER><TABLE BORDER=\"1\" WIDTH=\"90%\">\r\n"
    "<TR>\r\n"
    "<TD BGCOLOR=\"BLUE\" ALIGN=\"LEFT\"> <FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B> N\xE1zev </B></FONT> "
    "</TD>\r\n"
    "<TD BGCOLOR=\"BLUE\" ALIGN=\"LEFT\"> <FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B> Cena </B></FONT> "
    "</TD>\r\n"
    "</TR>\r\n";
// Closes the table and adds strVysledek as its own centred paragraph; \xF9 is ů in windows-1250.
const std::string kKonec =
    "</TABLE></CENTER>\r\n"
    "<BR>\r\n"
    "<CENTER>Nalezeno celkem 2 kus\xF9</CENTER>\r\n"
    "<BR>\r\n";

}  // namespace

TEST(HtmlSestava, WritesTheTableInCodePage1250WithTextsEscapedAndCrLf) {
    TempDir dir;
    const std::string soubor = dir.File("sestava.html");
    ASSERT_TRUE(ZapisHtmlSestavu(soubor, Tabulka({{L"Kancelář", "100.00"},
                                                  {L"Stůl <b>\"A&B'", "---"},
                                                  // € is in the code page, ∑ and a character past
                                                  // U+FFFF are not.
                                                  {L"€ ∑ \U0001F600 ?", ""}})));
    // A cell is a space, the text before, a space, the cell text, a space, the text after and a
    // space. With nothing before or after, that leaves two spaces on each side, and four for an
    // empty cell. The euro sign becomes byte 0x80, ∑ (U+2211) becomes &#8721; and U+1F600 becomes
    // the single reference &#128512;, not one for each surrogate half. The real question mark
    // passes through unchanged.
    EXPECT_EQ(Precti(soubor), kHlavicka +
                                  "<TR>\r\n"
                                  "<TD ALIGN=\"LEFT\">  Kancel\xE1\xF8  </TD>\r\n"
                                  "<TD ALIGN=\"LEFT\">  100.00  </TD>\r\n"
                                  "</TR>\r\n"
                                  "<TR>\r\n"
                                  "<TD ALIGN=\"LEFT\">  St\xF9l &lt;b&gt;&quot;A&amp;B&#39;  </TD>\r\n"
                                  "<TD ALIGN=\"LEFT\">  ---  </TD>\r\n"
                                  "</TR>\r\n"
                                  "<TR>\r\n"
                                  "<TD ALIGN=\"LEFT\">  \x80 &#8721; &#128512; ?  </TD>\r\n"
                                  "<TD ALIGN=\"LEFT\">    </TD>\r\n"
                                  "</TR>\r\n" +
                                  kKonec);
    // After a successful export the directory holds the target alone, so the temporary must be
    // gone as well.
    EXPECT_EQ(Soubory(dir.Path()), std::vector<std::string>{"sestava.html"});
}

// The list's texts put into one buffer cell by cell, a short text after a long one, write the rows as
// WriteRow writes them from texts of their own.
TEST(HtmlSestava, TextsPutIntoABufferWriteTheSameFile) {
    TempDir dir;
    // The second row's first text is shorter than the one above it and the third row's is empty,
    // so characters left over in a reused buffer would show up in the output.
    const std::vector<std::vector<wxString>> radky = {
        {L"Kancelář a zasedací místnost", "100.00"}, {L"<b>", ""}, {"", L"€ ∑ \U0001F600"}};
    ASSERT_TRUE(ZapisHtmlSestavu(dir.File("b.html"), Tabulka(radky)));
    std::string radkyBajty;
    // Empty texts before and after, with left alignment, are the style the export gives its data
    // rows, so these bytes must equal the body of the file.
    for (const auto& r : radky) radkyBajty += RadekHtml(r, "ALIGN=\"LEFT\"", "", "");
    EXPECT_EQ(Precti(dir.File("b.html")), kHlavicka + radkyBajty + kKonec);
    // The rows compared above come from RadekHtml, so an error common to both sides would go
    // unnoticed. This literal pins the bytes of á and ř independently.
    EXPECT_NE(Precti(dir.File("b.html")).find("Kancel\xE1\xF8 a"), std::string::npos);
}

TEST(HtmlSestava, AnEmptyListWritesTheHeadingRowAlone) {
    TempDir dir;
    const std::string soubor = dir.File("sestava.html");
    // The closing text still says 2 pieces: strVysledek is printed as given and not counted from
    // the rows.
    ASSERT_TRUE(ZapisHtmlSestavu(soubor, Tabulka({})));
    EXPECT_EQ(Precti(soubor), kHlavicka + kKonec);
}

TEST(HtmlSestava, TheWriterWritesMarkupAsItIsAndEscapesOnlyCellTexts) {
    EXPECT_EQ(EscapujHtml(L"<a href=\"x\">R&D's</a>"),
              L"&lt;a href=&quot;x&quot;&gt;R&amp;D&#39;s&lt;/a&gt;");
    // BajtyHtml changes only the encoding and the line ends: Ž becomes 0x8E, ť becomes 0x9D, \n
    // becomes CR LF, and the tags stay. Escaping has to happen before it, on the cell text alone.
    EXPECT_EQ(BajtyHtml(L"<B>Žluť</B>\n"), "<B>\x8Elu\x9D</B>\r\n");
    EXPECT_EQ(RadekHtml({}, "X", "<I>", "</I>"), "<TR>\r\n</TR>\r\n");
    // Empty attributes still leave the space after TD, and an empty cell keeps both spaces between
    // the tags around it.
    EXPECT_EQ(RadekHtml({"<1>", ""}, "", "<I>", "</I>"),
              "<TR>\r\n<TD > <I> &lt;1&gt; </I> </TD>\r\n<TD > <I>  </I> </TD>\r\n</TR>\r\n");

    TempDir dir;
    const std::string soubor = dir.File("a.html");
    CHtmlSestava html;
    EXPECT_TRUE(html.strAtributy.empty() && html.strPred.empty() && html.strZa.empty());
    ASSERT_TRUE(html.Open(soubor));
    html.SetStyle("A", "B", "C");
    // The same ampersand is treated in two ways: WriteRow takes text and escapes it, while
    // WriteLine takes finished markup, so its &amp; must not turn into &amp;amp;.
    EXPECT_TRUE(html.WriteRow({"&"}));
    EXPECT_TRUE(html.WriteLine("<P>&amp;\n"));
    EXPECT_TRUE(html.Close());
    // The META line is there without a call of its own, whereas headings and table tags are not:
    // those belong to ZapisHtmlSestavu.
    EXPECT_EQ(Precti(soubor),
              "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">\r\n"
              "<TR>\r\n<TD A> B &amp; C </TD>\r\n</TR>\r\n<P>&amp;\r\n");
}

TEST(HtmlSestava, ReplacesAnExistingFileKeepingItsPermissions) {
    TempDir dir;
    const std::string soubor = dir.File("sestava.html");
    ZapisSoubor(soubor, "stary obsah, delsi nez novy soubor ............................................");
    ::chmod(soubor.c_str(), 0640);
    ASSERT_TRUE(ZapisHtmlSestavu(soubor, Tabulka({})));
    EXPECT_EQ(Precti(soubor), kHlavicka + kKonec);
    struct stat st {};
    ASSERT_EQ(::stat(soubor.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode. 0640 differs from the 0644 a new file gets
    // under the common umask 022, so a replacement that did not take over the old mode would be
    // noticed.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(HtmlSestava, AFailedExportLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const std::string soubor = dir.File("sestava.html");
    const std::string stary = "<P>stary</P>\r\n";
    // A row comes to 93 bytes in the file, so 2000 rows make 186,000 and each of the limits below
    // is reached before the rows are finished.
    std::vector<std::vector<wxString>> radky(2000, {L"Židle kancelářská", "1234.50"});

    // A disk that fills up while the rows are written (and at the first bytes, and at the last).
    for (rlim_t limit : {rlim_t(0), rlim_t(4096), rlim_t(60000)}) {
        SCOPED_TRACE(limit);
        // Written before the limit is set, since the limit would stop this write too. The checks
        // likewise run after the limiting object's block has ended.
        ZapisSoubor(soubor, stary);
        {
            FileSizeLimit plny(limit);
            EXPECT_FALSE(ZapisHtmlSestavu(soubor, Tabulka(radky)));
        }
        EXPECT_EQ(Precti(soubor), stary);
        EXPECT_EQ(Soubory(dir.Path()), std::vector<std::string>{"sestava.html"});
    }

    // A writer given up before Close.
    {
        // The writer is destroyed without Close. The line it accepted must not reach the target,
        // and its temporary must be removed: only Close puts the new file in place.
        CHtmlSestava html;
        ASSERT_TRUE(html.Open(soubor));
        EXPECT_TRUE(html.WriteLine("<P>novy</P>\n"));
    }
    EXPECT_EQ(Precti(soubor), stary);
    EXPECT_EQ(Soubory(dir.Path()), std::vector<std::string>{"sestava.html"});

    // A name that is a directory, and a directory that does not exist.
    std::filesystem::create_directory(dir.File("adresar.html"));
    // The export must neither replace the directory nor leave anything inside it.
    EXPECT_FALSE(ZapisHtmlSestavu(dir.File("adresar.html"), Tabulka(radky)));
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("adresar.html")));
    // The missing directory is not created: the two names counted below are sestava.html and
    // adresar.html.
    EXPECT_FALSE(ZapisHtmlSestavu(dir.File("chybi/sestava.html"), Tabulka(radky)));
    EXPECT_EQ(Soubory(dir.Path()).size(), 2u);
}
