// The label-style dialog (206) as the marks dialog runs it: what it opens with, the enabling its check
// boxes drive, the font choosers and the samples, what OK and Enter do, and when it does not open.
#include <gtest/gtest.h>
#include <wx/fontdlg.h>

#include <string>

#include "DialogDriver.h"
#include "ExpectDialog.h"
#include "OknoStitku.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "labels/DlgStylStitku.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"

namespace {

using driver::Shown;
using Styl = NaDatabazi<CDlgStylStitku>;

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

bool Zaskrtnuto(wxWindow* dlg, int id) {
    return driver::Control<wxCheckBox>(dlg, id)->GetValue();
}

// The controls enabled among those the check boxes govern, in this order: 1077, 1101, 1102, 1107, 1170,
// A, B; "1" for enabled.
std::string Povoleno(wxWindow* dlg) {
    std::string out;
    // Each position in the result belongs to one control here, so reordering the list changes the
    // meaning of every expected string. "1111000" reads: header font, shading, inner frame and
    // header text on; footer text, A and B off.
    for (int id : {styly::IDC_PISMO_ZAHLAVI, styly::IDC_STINOVAT, styly::IDC_VNITRNI_RAM, styly::IDC_ZAHLAVI,
                   styly::IDC_ZAPATI, styly::IDC_A, styly::IDC_B})
        out += driver::Enabled(dlg, id) ? '1' : '0';
    return out;
}

// Answers the font dialog with a font, noting the size it was opened at.
ExpectDialog<wxFontDialog> Vybere(const wxFont& pismo, int& nOtevrenoBodu) {
    // The font is captured by value but the size by reference, so the caller's variable must live
    // until the font dialog has been answered. The size is noted before the chosen font is set,
    // and returning wxID_OK accepts the choice.
    return ExpectDialog<wxFontDialog>([pismo, &nOtevrenoBodu](wxFontDialog* d) {
        nOtevrenoBodu = d->GetFontData().GetInitialFont().GetPointSize();
        d->GetFontData().SetChosenFont(pismo);
        return wxID_OK;
    });
}

// The base copies the pictures into a program directory of the test's own and makes it current, so
// a test may delete a picture or rename a table without touching the others.
class StylStitku : public ::testing::Test, public OknoStitku {};

TEST_F(StylStitku, ANewStyleOpensWithEverythingOffItsPictureAndSamples) {
    ScriptedMessageBoxes boxes;
    // No key is passed, so it stays at -1, which opens the dialog for a new style.
    Shown<Styl> dlg(&db);
    ASSERT_TRUE(dlg.Open());
    EXPECT_EQ(dlg->GetId(), 206);
    EXPECT_EQ(dlg->GetTitle(), U("Zadejte nové parametry stylu štítků"));
    for (int id : {styly::IDC_TISK_ZAHLAVI, styly::IDC_TISK_ZAPATI, styly::IDC_STINOVAT,
                   styly::IDC_VNITRNI_RAM, styly::IDC_VNEJSI_RAM})
        EXPECT_FALSE(Zaskrtnuto(dlg.get(), id)) << id;
    // With both bands and the outer frame off, nothing governed by the check boxes can be used.
    EXPECT_EQ(Povoleno(dlg.get()), "0000000");
    for (int id : {styly::IDC_PISMO_STITKU, styly::IDC_VNEJSI_RAM, styly::IDC_TISK_ZAHLAVI, styly::IDC_NAZEV})
        EXPECT_TRUE(driver::Enabled(dlg.get(), id)) << id;
    EXPECT_EQ(driver::Text(dlg.get(), styly::IDC_A), "");
    EXPECT_EQ(driver::Control<CQVEdit>(dlg.get(), styly::IDC_A)->GetResType(), QVE_RESTYPE_DOUBLE);
    EXPECT_EQ(dlg->m_fntZahlavi.GetPointSize(), 9);
    EXPECT_EQ(dlg->m_fntStitek.GetPointSize(), 12);
    EXPECT_EQ(dlg->m_fntStitek.GetWeight(), wxFONTWEIGHT_BOLD);

    // The picture at its place, and each sample a white box with dark text in it.
    const wxImage obraz = Nakresleno(dlg.get());
    EXPECT_TRUE(Obsahuje(obraz, dlg->m_bmpPriklad, 25, 38));
    // The top edges of the two samples. Each box is 105 by 35 pixels and covers columns 465 to
    // 569.
    for (int y : {60, 244}) {
        SCOPED_TRACE(y);
        int nBile = 0, nTmave = 0;
        for (int j = y; j < y + 35; ++j)
            for (int i = 465; i < 570; ++i) {
                // One channel is enough to sort the pixels: white is 255, dark text is under 100,
                // and the canvas at 0x80, which is 128, counts as neither. A sample that was not
                // drawn would give 0 for both counts.
                const int r = obraz.GetRed(i, j);
                nBile += r == 255;
                nTmave += r < 100;
            }
        EXPECT_GT(nTmave, 20) << "the sample text";
        // More than half of the 3675 pixels: the integer division gives 1837, so at least 1838
        // must be white.
        EXPECT_GT(nBile, 105 * 35 / 2) << "the white box";
        // Column 464 and column 570 are the first ones outside the box. If they still have the
        // canvas grey, the box has not grown or moved sideways.
        EXPECT_EQ(obraz.GetRed(464, y), 0x80) << "nothing left of the box";
        EXPECT_EQ(obraz.GetRed(570, y + 34), 0x80) << "nothing right of the box";
        EXPECT_EQ(obraz.GetRed(500, y + 35), 0x80) << "nothing under the box";
    }

    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(StylStitku, TheCheckBoxesEnableAndClearWhatDependsOnThem) {
    Shown<Styl> dlg(&db);
    wxDialog* d = dlg.get();
    driver::Toggle(d, styly::IDC_TISK_ZAHLAVI);
    // Turning the header on frees its font, shading, the inner frame and the header text. The
    // footer text waits for its own box, A and B for shading or a frame.
    EXPECT_EQ(Povoleno(d), "1111000");
    driver::Type(d, styly::IDC_ZAHLAVI, U("Majetek školy"));
    driver::Toggle(d, styly::IDC_TISK_ZAPATI);
    // The footer adds only its own text, since the header has already enabled what the two bands
    // share.
    EXPECT_EQ(Povoleno(d), "1111100");
    driver::Type(d, styly::IDC_ZAPATI, "Neodstranovat");
    driver::Toggle(d, styly::IDC_STINOVAT);
    // Shading is what brings in A and B.
    EXPECT_EQ(Povoleno(d), "1111111");
    driver::Type(d, styly::IDC_A, "1.5");
    driver::Type(d, styly::IDC_B, "2");
    // Changes nothing yet, as A and B are already enabled. It matters below, where it alone keeps
    // them once shading has gone.
    driver::Toggle(d, styly::IDC_VNEJSI_RAM);

    // The header off: its text goes, the footer keeps the rest.
    driver::Toggle(d, styly::IDC_TISK_ZAHLAVI);
    // Only the fourth position, the header text, drops to 0. The font, shading and inner frame
    // stay because one band is still on.
    EXPECT_EQ(Povoleno(d), "1110111");
    EXPECT_EQ(driver::Text(d, styly::IDC_ZAHLAVI), "");
    EXPECT_EQ(driver::Text(d, styly::IDC_ZAPATI), "Neodstranovat");
    EXPECT_TRUE(Zaskrtnuto(d, styly::IDC_STINOVAT));

    // The footer off too: shading goes; the outer frame keeps A and B.
    driver::Toggle(d, styly::IDC_TISK_ZAPATI);
    EXPECT_EQ(Povoleno(d), "0000011");
    EXPECT_FALSE(Zaskrtnuto(d, styly::IDC_STINOVAT));
    EXPECT_EQ(driver::Text(d, styly::IDC_ZAPATI), "");
    EXPECT_EQ(driver::Text(d, styly::IDC_A), "1.5");

    // The last frame off: A and B are emptied.
    driver::Toggle(d, styly::IDC_VNEJSI_RAM);
    EXPECT_EQ(Povoleno(d), "0000000");
    // The two texts are joined, so the result is empty only if both fields are.
    EXPECT_EQ(driver::Text(d, styly::IDC_A) + driver::Text(d, styly::IDC_B), "");
}

TEST_F(StylStitku, AChosenFontIsStoredInTenthsAndReopensAtWholePoints) {
    ScriptedMessageBoxes boxes;
    Shown<Styl> dlg(&db);
    wxDialog* d = dlg.get();
    // The header font button is disabled until a band is printed, so this has to come before the
    // first click on it.
    driver::Toggle(d, styly::IDC_TISK_ZAHLAVI);
    int nBodu = 0;
    // The macro runs the click and fails the test if the expected font dialog does not open, so a
    // dead button cannot pass.
    wxTEST_DIALOG(driver::Click(d, styly::IDC_PISMO_ZAHLAVI),
                  Vybere(wxFont(wxFontInfo(10.5).FaceName("Liberation Sans").Italic()), nBodu));
    EXPECT_EQ(nBodu, 9) << "the default header font";
    // The record keeps the height in tenths of a point: 10.5 points become 105.
    EXPECT_EQ(dlg->m_lfZahlavi.lfHeight, 105);
    EXPECT_EQ(dlg->m_fntZahlavi.GetFaceName(), "Liberation Sans") << "the sample is made again";
    // Opened a second time to see the starting size: 105 tenths are cut to 10 points. The same
    // font is chosen again, so the record still holds 105 when it is saved below.
    wxTEST_DIALOG(driver::Click(d, styly::IDC_PISMO_ZAHLAVI),
                  Vybere(wxFont(wxFontInfo(10.5).FaceName("Liberation Sans").Italic()), nBodu));
    EXPECT_EQ(nBodu, 10) << "tenths cut to whole points";
    wxTEST_DIALOG(driver::Click(d, styly::IDC_PISMO_STITKU),
                  Vybere(wxFont(wxFontInfo(20).FaceName("Liberation Mono").Bold()), nBodu));
    EXPECT_EQ(nBodu, 12);

    driver::Type(d, styly::IDC_ZAHLAVI, "Inventura");
    driver::Type(d, styly::IDC_NAZEV, "Kurziva");
    driver::Click(d, IDOK);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(dlg.Result(), IDOK);
    // The key was -1 while the style was new. After OK it holds the key of the inserted row, which
    // the query below relies on.
    const std::string klic = std::to_string(dlg->m_nKlic);
    // The columns are joined without separators, so the expected text reads 105 for the height, 1
    // for italic, 238 for the character set, then the face.
    EXPECT_EQ(
        Text("SELECT FHEADER_HEIGHT || FHEADER_ITALIC || FHEADER_CHARSET || FHEADER_FACENAME FROM VZHLED "
             "WHERE ID_VZHLED_VZHLED = " +
             klic),
        "1051238Liberation Sans");
    // Height 200 for 20 points, weight 700 for bold, then the face. No condition is needed, as
    // this style is the only row.
    EXPECT_EQ(Text("SELECT FSTITEK_HEIGHT || FSTITEK_WEIGHT || FSTITEK_FACENAME FROM VZHLED"),
              "200700Liberation Mono");
}

TEST_F(StylStitku, BothBandsOffResetTheHeaderFontAndItsSampleAtOnce) {
    Shown<Styl> dlg(&db);
    wxDialog* d = dlg.get();
    // The footer is used here and not the header, which shows that the header font button depends
    // on either band.
    driver::Toggle(d, styly::IDC_TISK_ZAPATI);
    int nBodu = 0;
    wxTEST_DIALOG(driver::Click(d, styly::IDC_PISMO_ZAHLAVI),
                  Vybere(wxFont(wxFontInfo(16).FaceName("Liberation Mono")), nBodu));
    EXPECT_EQ(dlg->m_fntZahlavi.GetPointSize(), 16);
    // The second toggle leaves both bands off. The font must return to its default right then,
    // without waiting for OK.
    driver::Toggle(d, styly::IDC_TISK_ZAPATI);
    EXPECT_EQ(dlg->m_lfZahlavi.lfFaceName, "Times New Roman");
    EXPECT_EQ(dlg->m_lfZahlavi.lfHeight, 90);
    EXPECT_EQ(dlg->m_fntZahlavi.GetPointSize(), 9);
    // The record names Times New Roman, but a font made from it may report a substitute where that
    // face is not installed. So only the old face is ruled out.
    EXPECT_NE(dlg->m_fntZahlavi.GetFaceName(), "Liberation Mono");
}

TEST_F(StylStitku, AWrongValueKeepsTheDialogWithTheFocusInItsField) {
    // A hidden row still occupies its name. The last case types it in capitals, so the comparison
    // must also fold Ý to ý, which SQLite's own NOCASE does not do, as it covers ASCII only.
    PridejStyl("Skrytý", false);
    const struct {
        const char* co;
        std::vector<int> boxy;
        // The field that gets the wrong text and, after the refusal, must have the focus.
        int id;
        const char* text;
        uint32_t nChyba;
    } pripady[] = {
        {"shading, A empty", {styly::IDC_TISK_ZAHLAVI, styly::IDC_STINOVAT}, styly::IDC_A, "", 95},
        {"header text blank", {styly::IDC_TISK_ZAHLAVI}, styly::IDC_ZAHLAVI, "   ", 96},
        {"footer text blank", {styly::IDC_TISK_ZAPATI}, styly::IDC_ZAPATI, "", 97},
        {"name blank", {}, styly::IDC_NAZEV, " ", 93},
        {"a hidden style's name", {}, styly::IDC_NAZEV, "SKRYTÝ", 94},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        ScriptedMessageBoxes boxes;
        Shown<Styl> dlg(&db);
        wxDialog* d = dlg.get();
        // A valid name first, so that a case about another field cannot be refused for its name.
        // The last two cases overwrite it.
        driver::Type(d, styly::IDC_NAZEV, "Nový");
        // The order in boxy matters: shading can be toggled only after a band has enabled it.
        for (int id : p.boxy) driver::Toggle(d, id);
        // Only the shading case toggles two boxes. B gets a valid value, which leaves the empty A
        // as the single fault.
        if (p.boxy.size() > 1) driver::Type(d, styly::IDC_B, "1");
        // Where the header is on but is not what the case tests, it needs a text, or the blank
        // header could be reported in place of the intended error.
        if (p.id != styly::IDC_ZAHLAVI && Zaskrtnuto(d, styly::IDC_TISK_ZAHLAVI))
            driver::Type(d, styly::IDC_ZAHLAVI, "Hlava");
        driver::Type(d, p.id, U(p.text));
        driver::Click(d, IDOK);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(p.nChyba));
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), p.id);
    }
    // The one row is the hidden style inserted at the start, so none of the refused dialogs stored
    // anything.
    EXPECT_EQ(Cislo("SELECT COUNT(*) FROM VZHLED"), 1);
}

TEST_F(StylStitku, AnEditedStyleShowsItsValuesAndEnterInTheNameSavesIt) {
    const int32_t klic = PridejStyl("Školní");
    ScriptedMessageBoxes boxes;
    Shown<Styl> dlg(&db, klic);
    wxDialog* d = dlg.get();
    ASSERT_TRUE(dlg.Open());
    EXPECT_EQ(driver::Text(d, styly::IDC_NAZEV), U("Školní"));
    EXPECT_EQ(driver::Text(d, styly::IDC_ZAHLAVI), U("Majetek školy"));
    EXPECT_EQ(driver::Text(d, styly::IDC_A), "1.50");
    EXPECT_EQ(driver::Text(d, styly::IDC_B), "2.25");
    EXPECT_TRUE(Zaskrtnuto(d, styly::IDC_STINOVAT));
    EXPECT_TRUE(Zaskrtnuto(d, styly::IDC_VNITRNI_RAM));
    EXPECT_FALSE(Zaskrtnuto(d, styly::IDC_VNEJSI_RAM));
    EXPECT_EQ(Povoleno(d), "1111111");
    // The stored label font height of 140 tenths gives 14 points.
    EXPECT_EQ(dlg->m_fntStitek.GetPointSize(), 14);

    driver::Type(d, styly::IDC_A, "3,5");
    // Enter in a number field takes the value over and rewrites it with a point and two decimals:
    // "3,5" becomes "3.50". The dialog stays open, as the next steps depend on it.
    driver::PressEnter(d, styly::IDC_A);
    EXPECT_EQ(driver::Text(d, styly::IDC_A), "3.50");
    driver::PressEnter(d, styly::IDC_ZAHLAVI);
    EXPECT_TRUE(dlg.Open()) << "Enter in a text does not save";
    driver::PressEnter(d, styly::IDC_NAZEV);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(dlg->m_nKlic, klic);
    // SQLite turns the stored number into text without padding, so it is 3.5 here although the
    // field showed 3.50. B and the name come back unchanged.
    EXPECT_EQ(Text("SELECT A || '|' || B || '|' || NAZEV FROM VZHLED"), "3.5|2.25|Školní");
}

TEST_F(StylStitku, ItDoesNotOpenWithoutItsPictureOrItsStyleAndEndsWhenTheDatabaseFails) {
    const int32_t skryty = PridejStyl("Skrytý", false);
    const int32_t zivy = PridejStyl("Živý");
    {
        ScriptedMessageBoxes boxes;
        // The key exists but its style is hidden, and the dialog refuses it with error 89 instead
        // of opening for editing.
        Shown<Styl> dlg(&db, skryty);
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(89));
    }
    {
        // Unlike the type dialog, a failed duplicate-name test ends the style dialog.
        ScriptedMessageBoxes boxes;
        Shown<Styl> dlg(&db);
        driver::Type(dlg.get(), styly::IDC_NAZEV, "Nový");
        // Renamed only after the dialog has opened, so the failure strikes during OK, when the
        // name is checked against the table.
        Execute("ALTER TABLE VZHLED RENAME TO V_X");
        driver::Click(dlg.get(), IDOK);
        // Renamed back before anything is checked, because the last part of the test needs the
        // table to load its style.
        Execute("ALTER TABLE V_X RENAME TO VZHLED");
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(90));
    }
    // Left to the end because nothing in this test puts the picture back, and the dialog in the
    // block above needs it to open.
    BezObrazku("Label2.dat");
    ScriptedMessageBoxes boxes;
    // Given a live style in a working table, so the missing picture is the only thing that can
    // keep it from opening.
    Styl dlg(&db, zivy);
    EXPECT_EQ(dlg.ShowModal(), IDCANCEL);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(91));
}

}  // namespace
