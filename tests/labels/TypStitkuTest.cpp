// The label-type dialog (201) as the marks dialog runs it: what it opens with, its picture, what OK and
// Enter do, and when it does not open or ends with Storno.
#include <gtest/gtest.h>

#include <string>

#include "DialogDriver.h"
#include "OknoStitku.h"
#include "core/Chyba.h"
#include "core/Resource.h"
#include "labels/DlgRozmeryStitku.h"
#include "platform/controls/QVEdit.h"
#include "platform/controls/QVMessageBox.h"
#include "platform/controls/ShadeButton.h"

namespace {

using driver::Shown;
using Typ = NaDatabazi<CDlgRozmeryStitku>;

// Drives the label-type dialog by simulated typing, clicks and Enter, then checks the texts of its
// controls, the message boxes it raised and the rows left in the database. Each test creates its
// ScriptedMessageBoxes before the dialog, so a box raised during opening is recorded too. Vypln
// enters a complete valid type, after which a test can spoil a single field and put the outcome
// down to that field. A dialog made with only the database enters a new type; one given a key as
// well edits that row.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

class TypStitku : public ::testing::Test, public OknoStitku {
protected:
    // Fills the dialog as a user does for a valid type.
    static void Vypln(wxWindow* dlg, const char* nazev) {
        // D is typed with a decimal comma and A with a point. Both must be accepted: the OK test
        // expects them stored as 10.5 and 7.5.
        const struct {
            int id;
            const char* text;
        } pole[] = {{typy::IDC_A, "7.5"}, {typy::IDC_B, "70"}, {typy::IDC_C, "0"}, {typy::IDC_D, "10,5"},
                    {typy::IDC_E, "36"},  {typy::IDC_F, "0"},  {typy::IDC_M, "8"}, {typy::IDC_N, "3"}};
        for (const auto& p : pole) driver::Type(dlg, p.id, p.text);
        // The name goes through U because callers pass characters outside ASCII, such as × and ý;
        // the numeric texts above are plain ASCII.
        driver::Type(dlg, typy::IDC_NAZEV, U(nazev));
    }
};

TEST_F(TypStitku, ANewTypeOpensWithZerosAndItsPicture) {
    ScriptedMessageBoxes boxes;
    Shown<Typ> dlg(&db);
    ASSERT_TRUE(dlg.Open());
    EXPECT_EQ(dlg->GetId(), 201);
    EXPECT_EQ(dlg->GetTitle(), U("Zadejte nové rozměry štítků"));
    for (int id : {typy::IDC_A, typy::IDC_B, typy::IDC_C, typy::IDC_D, typy::IDC_E, typy::IDC_F}) {
        EXPECT_EQ(driver::Text(dlg.get(), id), "0.00") << id;
        EXPECT_EQ(driver::Control<CQVEdit>(dlg.get(), id)->GetResType(), QVE_RESTYPE_DOUBLE) << id;
    }
    for (int id : {typy::IDC_M, typy::IDC_N}) {
        EXPECT_EQ(driver::Text(dlg.get(), id), "0") << id;
        EXPECT_EQ(driver::Control<CQVEdit>(dlg.get(), id)->GetResType(), QVE_RESTYPE_LONG) << id;
    }
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_NAZEV), "");
    EXPECT_EQ(driver::FocusId(), typy::IDC_NAZEV);
    EXPECT_EQ(driver::Control<CxShadeButton>(dlg.get(), IDOK)->GetIconId(), 134u);
    EXPECT_EQ(driver::Control<CxShadeButton>(dlg.get(), IDCANCEL)->GetIconId(), 135u);

    // Input is cut at the control's limit, not refused: nine digits leave the first eight, and 70
    // letters in the name leave 64.
    driver::Type(dlg.get(), typy::IDC_A, "123456789");
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_A), "12345678");
    driver::Type(dlg.get(), typy::IDC_NAZEV, wxString('n', 70));
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_NAZEV).length(), 64u);

    // The picture of the current directory's Label.dat, where the dialog draws it.
    ASSERT_TRUE(dlg->m_bmpPriklad.IsOk());
    EXPECT_EQ(dlg->m_bmpPriklad.GetWidth(), 400);
    EXPECT_TRUE(Obsahuje(Nakresleno(dlg.get()), dlg->m_bmpPriklad, 25, 30));

    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(TypStitku, OkStoresANewTypeUnderTheCountersKey) {
    // A counter at 7 with no types stored shows that the key comes from the counter: the new row
    // must get 7 and the counter move on to 8.
    Execute("UPDATE KALIBRACE SET ID_STITKY_FIRSTFREE = 7");
    ScriptedMessageBoxes boxes;
    Shown<Typ> dlg(&db);
    // The outer spaces must be gone from the stored name, while those inside it stay.
    Vypln(dlg.get(), "  Arch A4 3×8 ");
    driver::Click(dlg.get(), IDOK);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(dlg->m_nKlic, 7);
    EXPECT_EQ(Cislo("SELECT ID_STITKY_FIRSTFREE FROM KALIBRACE"), 8);
    EXPECT_EQ(Obsah("STITKY"), "7.5|70.0|0.0|10.5|36.0|0.0|8|3|7|Arch A4 3×8|1|\n");
}

TEST_F(TypStitku, AWrongValueKeepsTheDialogWithTheFocusInItsField) {
    // A type added with false cannot be opened for editing, as the last test shows, yet its name
    // still counts as taken. So " skrytý" must give 94, which needs both the leading space and the
    // case of the S to be ignored.
    PridejTyp("Skrytý", false);
    const struct {
        int id;
        const char* text;
        uint32_t nChyba;
    } pripady[] = {{typy::IDC_B, "300.01", 93},
                   {typy::IDC_M, "x", 93},
                   {typy::IDC_N, "65536", 93},
                   {typy::IDC_NAZEV, "   ", 93},
                   {typy::IDC_NAZEV, " skrytý", 94}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::to_string(p.id) + " " + p.text);
        ScriptedMessageBoxes boxes;
        Shown<Typ> dlg(&db);
        Vypln(dlg.get(), "Nový");
        // With M also 65536 the product is 4294967296, exactly 2^32, which would wrap to 0 in 32
        // bits. The focus is expected in N although M holds the same number.
        if (p.id == typy::IDC_N) driver::Type(dlg.get(), typy::IDC_M, "65536");
        driver::Type(dlg.get(), p.id, p.text);
        driver::Click(dlg.get(), IDOK);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(p.nChyba));
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), p.id);
    }
    // Only the row added at the start remains, so none of the refused entries was stored.
    EXPECT_EQ(Cislo("SELECT COUNT(*) FROM STITKY"), 1);
}

TEST_F(TypStitku, EnterRewritesANumberAndEnterInTheNameSaves) {
    ScriptedMessageBoxes boxes;
    Shown<Typ> dlg(&db);
    Vypln(dlg.get(), "Arch");
    driver::Type(dlg.get(), typy::IDC_A, "12.5");
    // Enter in a number field rewrites the text in the field's own format: 12.5 becomes 12.50, and
    // 08 in a whole-number field becomes 8. Text that is no number, like the x below, stays as
    // typed and raises no box.
    driver::PressEnter(dlg.get(), typy::IDC_A);
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_A), "12.50");
    driver::Type(dlg.get(), typy::IDC_M, "08");
    driver::PressEnter(dlg.get(), typy::IDC_M);
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_M), "8");
    driver::Type(dlg.get(), typy::IDC_C, "x");
    driver::PressEnter(dlg.get(), typy::IDC_C);
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_C), "x");
    EXPECT_TRUE(dlg.Open()) << "Enter in a number field does not save";
    EXPECT_EQ(Cislo("SELECT COUNT(*) FROM STITKY"), 0);
    // C must hold a number again, or the x would make the save below fail.
    driver::Type(dlg.get(), typy::IDC_C, "1");

    driver::PressEnter(dlg.get(), typy::IDC_NAZEV);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    // SQLite joins a real value as 1.0, so this also shows that the typed "1" was stored as a
    // real, while M stayed an integer.
    EXPECT_EQ(Text("SELECT A || '|' || C || '|' || M FROM STITKY"), "12.5|1.0|8");
}

TEST_F(TypStitku, AnEditedTypeShowsItsValuesAndKeepsItsKey) {
    const int32_t klic = PridejTyp("Arch A4");
    PridejTyp("Arch A5");
    ScriptedMessageBoxes boxes;
    Shown<Typ> dlg(&db, klic);
    ASSERT_TRUE(dlg.Open());
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_A), "10.00");
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_D), "12.50");
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_M), "8");
    EXPECT_EQ(driver::Text(dlg.get(), typy::IDC_NAZEV), "Arch A4");
    // This name belongs to the second type. A new type would be refused with 94 for it; an edited
    // one is saved.
    driver::Type(dlg.get(), typy::IDC_NAZEV, "Arch A5");
    driver::Type(dlg.get(), typy::IDC_N, "4");
    driver::Click(dlg.get(), IDOK);
    EXPECT_TRUE(boxes.Calls().empty()) << "an edited type may take another type's name";
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(dlg->m_nKlic, klic);
    // Name and N are joined without a separator: "Arch A5" followed by "4".
    EXPECT_EQ(Text("SELECT NAZEV || N FROM STITKY WHERE ID_STITKY_STITKY = " + std::to_string(klic)),
              "Arch A54");
    // Editing rewrites the row under its own key and takes no new one from the counter.
    EXPECT_EQ(Cislo("SELECT ID_STITKY_FIRSTFREE FROM KALIBRACE"), 3);
}

TEST_F(TypStitku, ItDoesNotOpenWithoutItsPictureOrItsTypeAndEndsWithStornoWhenSavingFails) {
    const int32_t skryty = PridejTyp("Skrytý", false);
    const int32_t zivy = PridejTyp("Živý");
    {
        ScriptedMessageBoxes boxes;
        Shown<Typ> dlg(&db, skryty);
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(89));
    }
    {
        ScriptedMessageBoxes boxes;
        Shown<Typ> dlg(&db, zivy);
        // Saving an edited type runs an UPDATE, which this trigger aborts. It is created after the
        // dialog has loaded its row, so only the save fails.
        Execute("CREATE TRIGGER t BEFORE UPDATE ON STITKY BEGIN SELECT RAISE(ABORT, 'disk'); END");
        const std::string predtim = Obsah("STITKY");
        driver::Type(dlg.get(), typy::IDC_B, "50");
        driver::Click(dlg.get(), IDOK);
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(90));
        EXPECT_EQ(Obsah("STITKY"), predtim);
        // The blocks of this test share one database, so the trigger would otherwise outlive its
        // block.
        Execute("DROP TRIGGER t");
    }
    {
        // A failed duplicate-name test leaves the dialog open for another try.
        ScriptedMessageBoxes boxes;
        Shown<Typ> dlg(&db);
        Vypln(dlg.get(), "Nový");
        // With the table renamed, the name query fails. The name goes back right after the click,
        // so the second OK finds the table and saves the values still in the fields.
        Execute("ALTER TABLE STITKY RENAME TO S_X");
        driver::Click(dlg.get(), IDOK);
        Execute("ALTER TABLE S_X RENAME TO STITKY");
        EXPECT_TRUE(dlg.Open());
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(90));
        driver::Click(dlg.get(), IDOK);
        EXPECT_EQ(dlg.Result(), IDOK);
        EXPECT_EQ(Text("SELECT NAZEV FROM STITKY WHERE ID_STITKY_STITKY = " + std::to_string(dlg->m_nKlic)),
                  "Nový");
    }
    BezObrazku("Label.dat");
    ScriptedMessageBoxes boxes;
    // This type opened in an earlier block, so the refusal here comes from the picture alone.
    // ShowModal has to return by itself, as nothing here would close an open dialog.
    Typ dlg(&db, zivy);
    EXPECT_EQ(dlg.ShowModal(), IDCANCEL);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, CChyba::Text(91));
}

}  // namespace
