// The label-style decisions on a real label database: the checks in their order, what the check boxes
// clear, and the row a style is stored as, with its two fonts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../DatabazeStitku.h"
#include "labels/StylyStitku.h"

namespace {

// Follows a style from loading or creation through its checks to the stored row, with no dialog
// involved. A StylStitku carries the state: tests set its fields as controls would, Zkontroluj
// judges it, and Uloz writes it and returns the key. Key -1 means a new style, another key an
// existing one. The functions that follow a check box change work on the same object, but only
// after its flag has been set. Results are read back with SQL, so they do not depend on NactiStyl
// alone.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

class StylyStitkuTest : public ::testing::Test, public DatabazeStitku {
protected:
    // The first argument goes into the SELECT as it is, so it may be an expression such as several
    // flags joined by ||. An SQL NULL comes back as the text "NULL".
    std::string Sloupec(const std::string& sloupec, int32_t klic) {
        return Text("SELECT " + sloupec + " FROM VZHLED WHERE ID_VZHLED_VZHLED = " + std::to_string(klic));
    }
    // The fourteen columns of a font, joined.
    std::string Pismo(const char* pas, int32_t klic) {
        // Column names are put together from the parts: HEADER and HEIGHT give FHEADER_HEIGHT. A
        // bar follows the last value too, so the expected strings end with one.
        std::string out;
        for (const char* c :
             {"HEIGHT", "WIDTH", "ESCAPEMENT", "ORIENTATION", "WEIGHT", "ITALIC", "UNDERLINE", "STRIKEOUT",
              "CHARSET", "OUTPRECISION", "CLIPPRECISION", "QUALITY", "PITCHANDFAMILY", "FACENAME"})
            out += Sloupec(std::string("F") + pas + "_" + c, klic) + "|";
        return out;
    }
    // The check runs on the same object that is then saved, in the order a user's OK would need.
    // EXPECT lets the save go on after a failed check, since a function returning a value cannot
    // use ASSERT.
    int32_t UlozNovy(StylStitku& s) {
        EXPECT_EQ(styly::Zkontroluj(&db, -1, s).nChyba, 0u);
        const VysledekAkce v = styly::Uloz(&db, -1, s);
        EXPECT_EQ(v.nChyba, 0u);
        return v.nId;
    }
};

TEST_F(StylyStitkuTest, ABareNewStyleStoresNoTextsNoInsetsAndTheDefaultFonts) {
    // Types and styles have separate counters in the same row. The style takes 4 and leaves 5,
    // while the types' counter stays at 1.
    Execute("UPDATE KALIBRACE SET ID_VZHLED_FIRSTFREE = 4");
    StylStitku s;
    ASSERT_EQ(styly::NactiStyl(&db, -1, s).nChyba, 0u);
    s.m_strNazev = "  Holý ";
    // Whatever the insets hold is not looked at without a frame.
    s.m_strA = "x";
    const int32_t klic = UlozNovy(s);
    EXPECT_EQ(klic, 4);
    EXPECT_EQ(Cislo("SELECT ID_VZHLED_FIRSTFREE FROM KALIBRACE"), 5);
    EXPECT_EQ(Cislo("SELECT ID_STITKY_FIRSTFREE FROM KALIBRACE"), 1);
    EXPECT_EQ(Sloupec("NAZEV", klic), "Holý");
    EXPECT_EQ(Sloupec("TEXT_ZAHLAVI", klic), "NULL");
    EXPECT_EQ(Sloupec("TEXT_ZAPATI", klic), "NULL");
    // The two values are joined without a separator, so 0.0 and 0.0 read "0.00.0". The "x" typed
    // in A therefore never reached the row.
    EXPECT_EQ(Sloupec("A", klic) + Sloupec("B", klic), "0.00.0");
    // Only the last flag, UKAZOVAT, is set: a new style is stored with the bands, frames and
    // shading off.
    EXPECT_EQ(
        Sloupec("VNITRNI_RAM || VNEJSI_RAM || STINOVAT || TISK_ZAHLAVI || TISK_ZAPATI || UKAZOVAT", klic),
        "000001");
    EXPECT_EQ(Pismo("HEADER", klic), "90|0|0|0|400|0|0|0|238|0|0|0|0|Times New Roman|");
    EXPECT_EQ(Pismo("STITEK", klic), "120|0|0|0|700|0|0|0|238|0|0|0|0|Arial|");
}

// One change to an otherwise valid style and the expected answer. Error 0 with field 0 means the
// style is accepted.
struct PripadKontroly {
    const char* nazev;
    std::function<void(StylStitku&)> zmena;
    uint32_t nChyba;
    int nPole;
};

TEST_F(StylyStitkuTest, ChecksRefuseTheFirstFieldAtFaultInTheDialogsOrder) {
    // The two stored names test the comparison. "SKRYTÝ" must match "Skrytý", which needs case
    // folding beyond ASCII because of the ý, and hidden styles count as well. The apostrophe would
    // end an SQL text literal if it were not escaped.
    PridejStyl("Skrytý", false);
    PridejStyl("Avery's");
    const PripadKontroly pripady[] = {
        {"valid", [](StylStitku&) {}, 0, 0},
        {"shading with empty A", [](StylStitku& s) { s.m_strA = ""; }, 95, styly::IDC_A},
        {"outer frame with B not a number",
         [](StylStitku& s) {
             // With the shading off, the outer frame alone is enough to make the insets required.
             // "1.5x" shows that a number followed by other characters is refused as a whole.
             s.m_bStinovat = false;
             s.m_bVnejsiRam = true;
             s.m_strB = "1.5x";
         },
         95, styly::IDC_B},
        // Both must be numbers before either is looked at for its sign.
        {"A negative, B not a number",
         [](StylStitku& s) {
             s.m_strA = "-1";
             s.m_strB = "b";
         },
         95, styly::IDC_B},
        {"A negative", [](StylStitku& s) { s.m_strA = "-1"; }, 95, styly::IDC_A},
        {"B negative", [](StylStitku& s) { s.m_strB = "-0.01"; }, 95, styly::IDC_B},
        {"no frame, insets ignored",
         [](StylStitku& s) {
             // Once the shading is off, no frame uses the insets, so neither the text in A nor the
             // negative B is an error.
             s.m_bStinovat = false;
             s.m_strA = "x";
             s.m_strB = "-3";
         },
         0, 0},
        {"blank header text before a bad inset",
         [](StylStitku& s) {
             // Both texts are blank and only the header is reported, so the header's error 96
             // comes before the footer's 97.
             s.m_strZahlavi = "   ";
             s.m_strZapati = "";
         },
         96, styly::IDC_ZAHLAVI},
        {"blank footer text", [](StylStitku& s) { s.m_strZapati = " "; }, 97, styly::IDC_ZAPATI},
        {"texts of bands turned off are not needed",
         [](StylStitku& s) {
             s.m_bTiskZahlavi = s.m_bTiskZapati = false;
             s.m_strZahlavi = s.m_strZapati = "";
         },
         0, 0},
        {"blank name", [](StylStitku& s) { s.m_strNazev = "  "; }, 93, styly::IDC_NAZEV},
        {"a hidden style's name", [](StylStitku& s) { s.m_strNazev = U("SKRYTÝ"); }, 94, styly::IDC_NAZEV},
        {"a name with an apostrophe", [](StylStitku& s) { s.m_strNazev = " avery's "; }, 94,
         styly::IDC_NAZEV},
    };
    for (const PripadKontroly& p : pripady) {
        SCOPED_TRACE(p.nazev);
        StylStitku s = styly::NovyStyl();
        s.m_strNazev = U("Školní");
        // Both bands and the shading are on, so the texts and the insets all count, and a case
        // needs to spoil just one of them to be refused.
        s.m_bTiskZahlavi = s.m_bTiskZapati = s.m_bStinovat = true;
        s.m_strZahlavi = U("Majetek školy");
        s.m_strZapati = "Neodstraňovat";
        s.m_strA = "1.5";
        s.m_strB = "2";
        p.zmena(s);
        const VysledekAkce v = styly::Zkontroluj(&db, -1, s);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_EQ(v.nPole, p.nPole);
        // A refused field leaves the dialog running so the user can correct it. bKonec is reserved
        // for failures that end it.
        EXPECT_FALSE(v.bKonec);
    }
}

TEST_F(StylyStitkuTest, AStyleWithBandsAndFramesStoresItsFontsAndTrimmedTexts) {
    StylStitku s = styly::NovyStyl();
    s.m_strNazev = "O'Brien";
    s.m_bTiskZahlavi = s.m_bVnitrniRam = s.m_bVnejsiRam = true;
    s.m_strZahlavi = U("  Majetek školy ");
    s.m_strZapati = "zbytek";  // the footer is off: not stored
    // Spaces and the decimal comma are both accepted: " 1,5 " is stored as 1.5.
    s.m_strA = " 1,5 ";
    s.m_strB = "2.25";
    // The arguments are face name, height and weight, as the stored string below shows with 105
    // and 700.
    s.m_lfZahlavi = VychoziPismo("Liberation Sans", 105, 700);
    s.m_lfZahlavi.lfItalic = s.m_lfZahlavi.lfStrikeOut = true;
    s.m_lfZahlavi.lfPitchAndFamily = 34;
    // Only the underline changes in the label font. Its stored row must keep the default height,
    // weight and face, which also shows that the two fonts are not mixed up.
    s.m_lfStitek.lfUnderline = true;
    const int32_t klic = UlozNovy(s);
    EXPECT_EQ(Sloupec("TEXT_ZAHLAVI", klic), "Majetek školy");
    EXPECT_EQ(Sloupec("TEXT_ZAPATI", klic), "NULL");
    EXPECT_EQ(Sloupec("A", klic) + "|" + Sloupec("B", klic), "1.5|2.25");
    EXPECT_EQ(Sloupec("NAZEV", klic), "O'Brien");
    // Reading the digits in column order: inner and outer frame on, shading off, header on, footer
    // off.
    EXPECT_EQ(Sloupec("VNITRNI_RAM || VNEJSI_RAM || STINOVAT || TISK_ZAHLAVI || TISK_ZAPATI", klic), "11010");
    EXPECT_EQ(Pismo("HEADER", klic), "105|0|0|0|700|1|0|1|238|0|0|0|34|Liberation Sans|");
    EXPECT_EQ(Pismo("STITEK", klic), "120|0|0|0|700|0|1|0|238|0|0|0|0|Arial|");

    // Read back as stored; the duplicate test finds the apostrophe.
    StylStitku n;
    ASSERT_EQ(styly::NactiStyl(&db, klic, n).nChyba, 0u);
    // The database holds 1.5, but the field gets two decimals, the form that Enter also gives a
    // number.
    EXPECT_EQ(n.m_strA, "1.50");
    EXPECT_EQ(n.m_strB, "2.25");
    EXPECT_EQ(n.m_lfZahlavi.lfHeight, 105);
    EXPECT_TRUE(n.m_lfZahlavi.lfItalic);
    EXPECT_EQ(n.m_lfZahlavi.lfPitchAndFamily, 34);
    EXPECT_TRUE(n.m_lfStitek.lfUnderline);
    EXPECT_TRUE(n.m_bVnejsiRam);
    EXPECT_FALSE(n.m_bTiskZapati);
    // The same name is tried twice. As a new style it clashes, with the stored style's own key it
    // passes.
    StylStitku d = styly::NovyStyl();
    d.m_strNazev = "o'brien";
    EXPECT_EQ(styly::Zkontroluj(&db, -1, d).nChyba, 94u);
    EXPECT_EQ(styly::Zkontroluj(&db, klic, d).nChyba, 0u) << "an edited style may keep any name";
}

TEST_F(StylyStitkuTest, WithoutBandsTheHeaderFontIsTheDefaultAndWithoutFramesTheInsetsAreZero) {
    const int32_t klic = PridejStyl("Školní");
    StylStitku s;
    ASSERT_EQ(styly::NactiStyl(&db, klic, s).nChyba, 0u);
    EXPECT_EQ(s.m_lfZahlavi.lfFaceName, "Liberation Serif");
    // The flags are changed directly, without the functions the check boxes use. The defaults and
    // zeros below must therefore come from checking and saving, which do not rely on the dialog
    // having cleared anything.
    s.m_bTiskZahlavi = s.m_bTiskZapati = s.m_bStinovat = s.m_bVnitrniRam = false;
    ASSERT_EQ(styly::Zkontroluj(&db, klic, s).nChyba, 0u);
    ASSERT_EQ(styly::Uloz(&db, klic, s).nChyba, 0u);
    EXPECT_EQ(Pismo("HEADER", klic), "90|0|0|0|400|0|0|0|238|0|0|0|0|Times New Roman|");
    EXPECT_EQ(Sloupec("A", klic) + Sloupec("B", klic), "0.00.0");
    EXPECT_EQ(Sloupec("TEXT_ZAHLAVI", klic) + Sloupec("TEXT_ZAPATI", klic), "NULLNULL");
    EXPECT_EQ(Cislo("SELECT COUNT(*) FROM VZHLED"), 1) << "an edit adds no row";
}

TEST_F(StylyStitkuTest, ALongStoredFaceNameIsCutToWhatAFontRecordHolds) {
    const int32_t klic = PridejStyl("Dlouhé písmo");
    const std::string dlouhe(200, 'W');
    // Written with SQL so that the long name bypasses the code that saves styles. There is no
    // WHERE because the table holds one style.
    Execute("UPDATE VZHLED SET FSTITEK_FACENAME = '" + dlouhe + "', FHEADER_FACENAME = 'Krátké'");
    StylStitku s;
    ASSERT_EQ(styly::NactiStyl(&db, klic, s).nChyba, 0u);
    // The Windows font record has room for 32 characters including the terminating zero, so 31
    // remain of the 200.
    EXPECT_EQ(s.m_lfStitek.lfFaceName, wxString(31, 'W'));
    EXPECT_EQ(s.m_lfZahlavi.lfFaceName, U("Krátké"));
    // The boundary case: 32 characters already lose one, as the terminator needs its place.
    EXPECT_EQ(styly::JmenoPisma(wxString(32, 'x')).length(), 31u);
    EXPECT_EQ(styly::JmenoPisma(U("Times New Roman")), "Times New Roman");
}

TEST_F(StylyStitkuTest, TheCheckBoxesClearWhatTheyNoLongerUse) {
    // Starts with both bands, shading and inner frame on but no outer frame. The insets are set
    // both as text and as numbers because clearing must empty the two forms together.
    const auto Start = [] {
        StylStitku s = styly::NovyStyl();
        s.m_bTiskZahlavi = s.m_bTiskZapati = s.m_bStinovat = s.m_bVnitrniRam = true;
        s.m_strZahlavi = "H";
        s.m_strZapati = "P";
        s.m_strA = "1.00";
        s.m_strB = "2.00";
        s.m_A = 1;
        s.m_B = 2;
        s.m_lfZahlavi = VychoziPismo("Liberation Mono", 105, 700);
        return s;
    };
    // The header off while the footer stays: only its text goes.
    StylStitku s = Start();
    s.m_bTiskZahlavi = false;
    // The second argument says which box was clicked: true for the header, false for the footer.
    // The flag is changed first because the function works from the new state.
    styly::PoZmenePasu(s, true);
    EXPECT_EQ(s.m_strZahlavi, "");
    EXPECT_EQ(s.m_strZapati, "P");
    EXPECT_TRUE(s.m_bStinovat);
    EXPECT_EQ(s.m_lfZahlavi.lfFaceName, "Liberation Mono");
    styly::Povoleni p = styly::Povolene(s);
    // The header font serves both bands, so it stays available while either of them is on.
    EXPECT_TRUE(p.bPismoZahlavi);
    EXPECT_FALSE(p.bZahlavi);
    EXPECT_TRUE(p.bZapati);
    EXPECT_TRUE(p.bRozmery);

    // Then the footer too: shading, inner frame, the header font and, without the outer frame, the insets.
    s.m_bTiskZapati = false;
    // The last band going off sets off a chain: shading and inner frame go with it, and with no
    // frame left the insets have no use and are emptied too.
    styly::PoZmenePasu(s, false);
    EXPECT_EQ(s.m_strZapati, "");
    EXPECT_FALSE(s.m_bStinovat);
    EXPECT_FALSE(s.m_bVnitrniRam);
    EXPECT_EQ(s.m_lfZahlavi.lfFaceName, "Times New Roman");
    EXPECT_EQ(s.m_lfZahlavi.lfHeight, 90);
    EXPECT_EQ(s.m_lfZahlavi.lfWeight, 400);
    EXPECT_EQ(s.m_strA + s.m_strB, "");
    EXPECT_EQ(s.m_A + s.m_B, 0);
    p = styly::Povolene(s);
    EXPECT_FALSE(p.bPismoZahlavi || p.bZahlavi || p.bZapati || p.bRozmery);

    // With the outer frame the insets stay.
    s = Start();
    s.m_bVnejsiRam = true;
    // Both flags are off but only the header's click is reported, which separates clearing a text
    // by click from clearing it by state.
    s.m_bTiskZahlavi = s.m_bTiskZapati = false;
    styly::PoZmenePasu(s, true);
    EXPECT_EQ(s.m_strA, "1.00");
    EXPECT_EQ(s.m_strZahlavi, "");
    EXPECT_EQ(s.m_strZapati, "P") << "only the text of the box clicked is emptied";
    EXPECT_TRUE(styly::Povolene(s).bRozmery);

    // The frame boxes: the insets go only with the last of the three.
    s = Start();
    s.m_bStinovat = false;
    // The inner frame still uses the insets here, so A keeps its value until that frame is off
    // too.
    styly::PoZmeneRamu(s);
    EXPECT_EQ(s.m_strA, "1.00");
    s.m_bVnitrniRam = false;
    styly::PoZmeneRamu(s);
    EXPECT_EQ(s.m_strA + s.m_strB, "");
    EXPECT_FALSE(styly::Povolene(s).bRozmery);
    // Turning a band on changes nothing but what is enabled.
    s = styly::NovyStyl();
    // A new style has empty texts and no frames, so the footer and the shared font become
    // available and the insets do not.
    s.m_bTiskZapati = true;
    styly::PoZmenePasu(s, false);
    p = styly::Povolene(s);
    EXPECT_TRUE(p.bPismoZahlavi && p.bZapati);
    EXPECT_FALSE(p.bZahlavi || p.bRozmery);
}

TEST_F(StylyStitkuTest, FailuresEndTheDialogAndLeaveTheStylesAsTheyWere) {
    const int32_t skryty = PridejStyl("Skrytý", false);
    const int32_t zivy = PridejStyl("Živý");
    StylStitku s = styly::NovyStyl();
    s.m_strNazev = "Nový";
    // A case's first SQL text causes the failure and its second one undoes it. Key -1 takes the
    // path that adds a row, the other two keys the path that edits one.
    const struct {
        const char* co;
        const char* pred;
        const char* po;
        int32_t nKlic;
        uint32_t nChyba;
    } pripady[] = {
        {"the add fails", "CREATE TRIGGER t BEFORE INSERT ON VZHLED BEGIN SELECT RAISE(ABORT, 'disk'); END",
         "DROP TRIGGER t", -1, 90},
        {"no calibration row", "CREATE TABLE K_X AS SELECT * FROM KALIBRACE; DELETE FROM KALIBRACE",
         "INSERT INTO KALIBRACE SELECT * FROM K_X; DROP TABLE K_X", -1, 90},
        {"the edited style was hidden", "", "", skryty, 89},
        {"the edit fails", "CREATE TRIGGER t BEFORE UPDATE ON VZHLED BEGIN SELECT RAISE(ABORT, 'disk'); END",
         "DROP TRIGGER t", zivy, 90},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // This string has the same name as the namespace. In front of :: the compiler looks only
        // for namespaces and types, so styly::Uloz below still finds the function.
        const std::string styly = Obsah("VZHLED");
        // Covers the key counter: when adding the row fails, a key already taken must be given
        // back, or this table would differ.
        const std::string kalibrace = Obsah("KALIBRACE");
        Execute(p.pred);
        const VysledekAkce v = styly::Uloz(&db, p.nKlic, s);
        // The undo runs before the comparisons, since the second case empties KALIBRACE and only a
        // restored table can equal the copy taken before.
        Execute(p.po);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_TRUE(v.bKonec);
        EXPECT_EQ(Obsah("VZHLED"), styly);
        EXPECT_EQ(Obsah("KALIBRACE"), kalibrace);
    }
    EXPECT_EQ(styly::NactiStyl(&db, skryty, s).nChyba, 89u);
    // The table is not renamed back, so loading and checking both fail from here on. The live
    // style's key is used to rule out error 89, which a hidden one would give.
    Execute("ALTER TABLE VZHLED RENAME TO V_X");
    VysledekAkce v = styly::NactiStyl(&db, zivy, s);
    EXPECT_EQ(v.nChyba, 90u);
    EXPECT_TRUE(v.bKonec);
    // Unlike the types' dialog, a failed duplicate test ends the style dialog.
    s.m_strNazev = "Jiný";
    v = styly::Zkontroluj(&db, -1, s);
    EXPECT_EQ(v.nChyba, 90u);
    EXPECT_TRUE(v.bKonec);
}

// Uses TEST without the fixture because rewriting a number needs no database. Text that is not a
// number, including an empty one, comes back unchanged.
TEST(StylyStitku, EnterRewritesANumberInAOrB) {
    EXPECT_EQ(styly::PrepisCislo("1,5"), "1.50");
    EXPECT_EQ(styly::PrepisCislo(" 2 "), "2.00");
    EXPECT_EQ(styly::PrepisCislo("dva"), "dva");
    EXPECT_EQ(styly::PrepisCislo(""), "");
}

}  // namespace
