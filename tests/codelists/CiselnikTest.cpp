// The dialog pattern of the three code lists (groups, rooms, employees): creating, changing and hiding
// entries, as one table over the families.
#include <wx/checkbox.h>

#include <ostream>

#include "RegistrCiselniku.h"
#include "codelists/DlgNovaMistnost.h"
#include "codelists/DlgNovaSkupina.h"
#include "codelists/DlgNovyZamestnanec.h"
#include "codelists/DlgOdstraneniMistnosti.h"
#include "codelists/DlgOdstraneniSkupiny.h"
#include "codelists/DlgOdstraneniZamestnance.h"
#include "codelists/DlgZmenaMistnosti.h"
#include "codelists/DlgZmenaSkupiny.h"
#include "codelists/DlgZmenaZamestnance.h"

namespace {

// One row describes a code list completely: its table and columns, the error numbers, the control
// ids and the dialogs. The tests take all differences between the families from here, so a new
// family needs a new row rather than new tests.
struct Rodina {
    const char* jmeno;
    // The table, its key column, the column with the text the user types, the IDS column holding
    // the next free key, and the VECI column through which an asset refers to an entry.
    std::string tabulka, klic, klicText, citac, sloupecVeci;
    // The error numbers expected, in this order, for a key text already in use, a failed write, an
    // entry not found, an entry still used by an asset, an empty text in the remove dialog and an
    // empty look-up text.
    uint32_t nExistuje, nDatabaze, nNenalezeno, nOdmitnuto, nOdstranitPrazdny, nHledanyPrazdny;
    int idKlic;            // the key field of the new and change dialogs
    int idOK;              // OK of the new dialog
    int idPosledni;        // the last field of the new and change dialogs
    int idRozsirene;       // a check box that enables the last field, or 0
    int idHledany;         // the look-up field of the change dialog
    int idKlicOdstraneni;  // the field of the remove dialog
    // Each call creates a new dialog without a parent, which the tests hand straight to Otevreny.
    std::function<wxDialog*()> novy, zmena, odstraneni;
    // Adds a row as the program would have stored it; the key comes back.
    std::function<int32_t(TestRegister&, const wxString&, bool bZivy)> pridej;
    // Fills the new or change dialog's required fields besides the key text.
    std::function<void(wxDialog*)> doplnPovinne;
    // The query of the family's selection dialog.
    const char* dotazSeznamu;
    // The question before hiding.
    const char* otazka;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rodina.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Rodina& r, std::ostream* os) {
    *os << r.jmeno;
}

// Serves as doplnPovinne for employees, whose new dialog needs both names besides the code. Groups
// and rooms have an empty function there.
void Jmena(wxDialog* d) {
    driver::Type(d, CEditoryZamestnance::IDC_JMENO, "Jan");
    driver::Type(d, CEditoryZamestnance::IDC_PRIJMENI, U("Novák"));
}

// The values are matched to the members of Rodina by position, so the order must follow the
// struct. Exchanging two neighbouring numbers still compiles. For groups 10 is nExistuje and 11
// nDatabaze, while employees have 6 and 5 in the same places. Employees are the one family with a
// nonzero idRozsirene.
const Rodina kRodiny[] = {
    {"groups",
     "SKUPINA",
     "ID_SKUPINA_SKUPINA",
     "NAZEV",
     "ID_SKUPINA_FIRSTFREE",
     "ID_SKUPINA_VECI",
     10,
     11,
     13,
     34,
     26,
     12,
     1004,
     1000,
     1075,
     0,
     1090,
     1040,
     [] { return new CDlgNovaSkupina(nullptr); },
     [] { return new CDlgZmenaSkupiny(nullptr); },
     [] { return new CDlgOdstraneniSkupiny(nullptr); },
     [](TestRegister& r, const wxString& t, bool z) { return r.AddSkupina(t, U("Regály"), z); },
     [](wxDialog*) {},
     "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC",
     "Pozor, skutečně si přejete odstranit tuto skupinu majetku?"},
    {"rooms",
     "MISTO",
     "ID_MISTO_MISTO",
     "NAZEV",
     "ID_MISTO_FIRSTFREE",
     "ID_MISTO_VECI",
     15,
     16,
     18,
     35,
     27,
     17,
     1004,
     1000,
     1075,
     0,
     1076,
     1004,
     [] { return new CDlgNovaMistnost(nullptr); },
     [] { return new CDlgZmenaMistnosti(nullptr); },
     [] { return new CDlgOdstraneniMistnosti(nullptr); },
     [](TestRegister& r, const wxString& t, bool z) { return r.AddMisto(t, -1, z); },
     [](wxDialog*) {},
     "SELECT * FROM MISTO WHERE MISTO.UKAZOVAT ORDER BY MISTO.NAZEV DESC",
     "Pozor, skutečně si přejete odstranit tuto místnost?"},
    {"employees",
     "LIDE",
     "ID_LIDE_LIDE",
     "KOD",
     "ID_LIDE_FIRSTFREE",
     "ID_LIDE_VECI",
     6,
     5,
     7,
     36,
     28,
     8,
     1040,
     1094,
     1047,
     1043,
     1049,
     1040,
     [] { return new CDlgNovyZamestnanec(nullptr); },
     [] { return new CDlgZmenaZamestnance(nullptr); },
     [] { return new CDlgOdstraneniZamestnance(nullptr); },
     [](TestRegister& r, const wxString& t, bool z) { return r.AddLide(t, "Jan", U("Novák"), z); },
     &Jmena,
     "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.KOD DESC",
     "Pozor, skutečně si přejete odstranit tohoto zaměstnance?"},
};

// Runs every TEST_P below once for each row of kRodiny, with the register, the message box double
// and the helpers inherited from RegistrCiselniku.
class Ciselnik : public RegistrCiselniku, public ::testing::WithParamInterface<Rodina> {
protected:
    const Rodina& R() const { return GetParam(); }

    // Reads the counter as text, so a test can compare it before and after without converting it.
    std::string Citac() { return Hodnota("SELECT " + R().citac + " FROM IDS"); }
    std::string Pocet() { return Hodnota("SELECT COUNT(*) FROM " + R().tabulka); }
    // Key text and live flag of the row with the key.
    std::string Radek(int32_t nKlic) {
        // The two columns come back joined by a bar: "Sklad|1" is a live entry and "Sklad|0" a
        // hidden one.
        return Hodnota("SELECT " + R().klicText + ", UKAZOVAT FROM " + R().tabulka + " WHERE " + R().klic +
                       "=" + std::to_string(nKlic));
    }
    // Adds an asset that refers to the entry through the family's own column and has -1 in the
    // other two. For rooms s is false and m true, which gives -1, nKlic, -1; when neither holds,
    // the key goes to the employee. A discarded asset is first added as a normal one and then
    // updated.
    int32_t PridejVec(int32_t nKlic, bool bVyrazena) {
        const bool s = R().sloupecVeci == "ID_SKUPINA_VECI", m = R().sloupecVeci == "ID_MISTO_VECI";
        const int32_t nVec =
            m_reg.AddVec("100", "Stul", 10.0, s ? nKlic : -1, m ? nKlic : -1, !s && !m ? nKlic : -1);
        if (bVyrazena)
            Sql("UPDATE VECI SET VYRAZENO=1, DATUM_VYRAZENI=20240301 WHERE ID_VECI_VECI=" +
                std::to_string(nVec));
        return nVec;
    }
    // The last field of a new or change dialog, made usable.
    int Posledni(wxDialog* d) {
        // An idRozsirene of 0 skips the check box, as for groups and rooms. For employees the box
        // is toggled only while unticked, since a second toggle would disable the field again.
        if (R().idRozsirene && !driver::Control<wxCheckBox>(d, R().idRozsirene)->GetValue())
            driver::Toggle(d, R().idRozsirene);
        return R().idPosledni;
    }
    // Loads an entry into a change dialog by Enter in its look-up field.
    void Nacti(wxDialog* d, const wxString& strHledany) {
        // Enter has to be pressed in the look-up field itself, because in the last field it
        // confirms the change instead.
        driver::Type(d, R().idHledany, strHledany);
        driver::PressEnter(d, R().idHledany);
    }
};

// The stored text is in capitals and the typed one in small letters, with accented letters among
// them, so a comparison that folds ASCII alone would let the duplicate through.
TEST_P(Ciselnik, ANewKeyTextThatDiffersFromALiveOneOnlyInCaseIsRefused) {
    R().pridej(m_reg, U("KANCELÁŘ"), true);
    // Read after the row is added, so that the last check shows that the refusal used up no key.
    const std::string citac = Citac();
    Otevreny dlg(R().novy());
    driver::Type(dlg.get(), R().idKlic, U("kancelář"));
    R().doplnPovinne(dlg.get());
    driver::Click(dlg.get(), R().idOK);
    EXPECT_EQ(Zpravy(), Chyby({R().nExistuje}));
    EXPECT_TRUE(dlg.Open());
    EXPECT_EQ(driver::FocusId(), R().idKlic);
    EXPECT_EQ(Pocet(), "1");
    EXPECT_EQ(Citac(), citac);
}

// Uniqueness covers live entries only, so two rows may share a text as long as one of them is
// hidden.
TEST_P(Ciselnik, AHiddenEntrysKeyTextIsFreeAndTheNewRowGetsTheCounterAsItsKey) {
    const int32_t nSkryty = R().pridej(m_reg, "Sklad", false);
    // The counter holds the next key to give out. The new row must get exactly this value and
    // leave the counter one higher.
    const int32_t nCitac = std::stoi(Citac());
    Otevreny dlg(R().novy());
    // The surrounding spaces must be gone both from the stored text and from the field itself.
    driver::Type(dlg.get(), R().idKlic, "  Sklad  ");
    R().doplnPovinne(dlg.get());
    // Enter in the last field works like OK. For employees, Posledni ticks the box first, as that
    // field is disabled otherwise.
    driver::PressEnter(dlg.get(), Posledni(dlg.get()));
    EXPECT_TRUE(m_boxy.Calls().empty());
    ASSERT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(dlg.as<CDlgNovyZaznam>()->m_nId, nCitac);
    EXPECT_EQ(driver::Text(dlg.get(), R().idKlic), "Sklad");
    EXPECT_EQ(Radek(nCitac), "Sklad|1");
    EXPECT_EQ(Radek(nSkryty), "Sklad|0");
    EXPECT_EQ(Citac(), std::to_string(nCitac + 1));
}

// Selze is set up before the dialog opens, so the insert is what fails. The row and the raised
// counter belong together: if the counter stayed raised after the failure, it would no longer read
// 1, its value in a fresh register.
TEST_P(Ciselnik, AFailedWriteLeavesTheTableAndTheCounterAndEndsWithTheDatabaseError) {
    Selze("INSERT", R().tabulka);
    Otevreny dlg(R().novy());
    driver::Type(dlg.get(), R().idKlic, "Sklad");
    R().doplnPovinne(dlg.get());
    driver::Click(dlg.get(), R().idOK);
    EXPECT_EQ(Zpravy(), Chyby({R().nDatabaze}));
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_EQ(dlg.as<CDlgNovyZaznam>()->m_nId, -1);
    EXPECT_EQ(Pocet(), "0");
    EXPECT_EQ(Citac(), "1");
    // A transaction left open here would keep later work on the connection inside it.
    EXPECT_FALSE(m_reg.Db().InTransaction());
}

// Two assets refer to the entry, one in use and one discarded. The one in use is enough for a
// refusal, and once it is discarded too, the entry may be hidden.
TEST_P(Ciselnik, AnEntryIsHiddenOnlyWhenNoAssetThatIsNotDiscardedRefersToIt) {
    const int32_t nKlic = R().pridej(m_reg, U("Účtárna"), true);
    const int32_t nVec = PridejVec(nKlic, false);
    PridejVec(nKlic, true);
    Otevreny dlg(R().odstraneni());
    // The entry is found despite the spaces and the capitals, accented letters included.
    driver::Type(dlg.get(), R().idKlicOdstraneni, U(" ÚČTÁRNA "));
    driver::Click(dlg.get(), CDlgOdstraneniZaznamu::IDC_ODSTRANIT);
    EXPECT_EQ(Zpravy(), Chyby({R().nOdmitnuto}));
    EXPECT_TRUE(dlg.Open());
    EXPECT_EQ(driver::FocusId(), R().idKlicOdstraneni);
    EXPECT_EQ(Radek(nKlic), U("Účtárna|1").utf8_string());

    // Only discarded assets left: the question, and yes hides it.
    Sql("UPDATE VECI SET VYRAZENO=1 WHERE ID_VECI_VECI=" + std::to_string(nVec));
    // The earlier refusal has to be dropped, or the question would not be the sole recorded call.
    m_boxy.Clear();
    driver::PressEnter(dlg.get(), R().idKlicOdstraneni);
    ASSERT_EQ(m_boxy.Calls().size(), 1u);
    EXPECT_EQ(m_boxy.Calls()[0].kind, QVMB_QUESTION);
    EXPECT_EQ(m_boxy.Calls()[0].buttons, QVMB_YESNO);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(dlg.as<CDlgOdstraneniZaznamu>()->m_nId, nKlic);
    // Hiding clears the flag in UKAZOVAT and keeps the row, so its text and key remain available
    // to the assets.
    EXPECT_EQ(Radek(nKlic), U("Účtárna|0").utf8_string());
    // The assets keep pointing at the hidden row.
    EXPECT_EQ(Hodnota("SELECT COUNT(*) FROM VECI WHERE " + R().sloupecVeci + "=" + std::to_string(nKlic)),
              "2");
}

TEST_P(Ciselnik, RemovalStopsAtTheAnswerNoAndAtAnUnknownOrEmptyKeyText) {
    const int32_t nKlic = R().pridej(m_reg, "Sklad", true);
    R().pridej(m_reg, "Archiv", false);
    // The rows stop at successive points: no text at all, a hidden entry that counts as not found,
    // a forbidden character, and finally a live entry where the question is answered no.
    struct Pokus {
        const char* text;
        std::vector<wxString> zpravy;
    } pokusy[] = {
        {"   ", Chyby({R().nOdstranitPrazdny})},
        {"Archiv", Chyby({R().nNenalezeno})},
        {"Sk*ad", Chyby({120})},
        {"Sklad", {U(R().otazka)}},
    };
    // One dialog serves all attempts, so each also shows that the refusal before it left the
    // dialog usable.
    Otevreny dlg(R().odstraneni());
    for (const Pokus& p : pokusy) {
        SCOPED_TRACE(p.text);
        m_boxy.Clear();
        // Set for every attempt, but it matters just for the last one, since the others end with
        // an error before the question.
        m_boxy.Answer(QVMB_IDNO);
        driver::Type(dlg.get(), R().idKlicOdstraneni, p.text);
        driver::Click(dlg.get(), CDlgOdstraneniZaznamu::IDC_ODSTRANIT);
        EXPECT_EQ(Zpravy(), p.zpravy);
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), R().idKlicOdstraneni);
        // The key must not be published before the entry is really hidden, so it stays at -1 even
        // after the question was asked.
        EXPECT_EQ(dlg.as<CDlgOdstraneniZaznamu>()->m_nId, -1);
    }
    EXPECT_EQ(Radek(nKlic), "Sklad|1");
}

// The failure comes after the user has said yes, so the dialog can no longer go back to editing.
// It ends with IDCANCEL and without a key, and the row stays live.
TEST_P(Ciselnik, AFailedHidingIsRolledBack) {
    const int32_t nKlic = R().pridej(m_reg, "Sklad", true);
    Selze("UPDATE", R().tabulka);
    Otevreny dlg(R().odstraneni());
    driver::Type(dlg.get(), R().idKlicOdstraneni, "Sklad");
    driver::Click(dlg.get(), CDlgOdstraneniZaznamu::IDC_ODSTRANIT);
    // The question comes first and the database error second. ASSERT is needed because the next
    // line indexes the second call.
    ASSERT_EQ(m_boxy.Calls().size(), 2u);
    EXPECT_EQ(m_boxy.Calls()[1].text, CChyba::Text(R().nDatabaze));
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_EQ(dlg.as<CDlgOdstraneniZaznamu>()->m_nId, -1);
    EXPECT_EQ(Radek(nKlic), "Sklad|1");
}

TEST_P(Ciselnik, NalistovatInTheRemoveDialogGoesStraightOnToTheTestsAndTheQuestion) {
    R().pridej(m_reg, "Archiv", true);
    const int32_t nKlic = R().pridej(m_reg, "Sklad", true);
    Otevreny dlg(R().odstraneni());
    OtevrenyVyber vyber;
    // The choice must be arranged before the click, because the selection dialog opens and closes
    // while the click is being handled.
    PriVyberu("Sklad", vyber);
    driver::Click(dlg.get(), CDlgOdstraneniZaznamu::IDC_NALISTOVAT);
    EXPECT_TRUE(vyber.bOtevren);
    EXPECT_EQ(vyber.strSql, R().dotazSeznamu);
    // The query sorts in descending order, yet the list shows the names ascending. Both are fixed
    // here, so changing the direction in one place alone breaks the test.
    EXPECT_EQ(vyber.prvniSloupec, (std::vector<wxString>{"Archiv", "Sklad"}));
    // The single call is the question: choosing an entry needs no second press of the remove
    // button, though it does not skip the confirmation.
    ASSERT_EQ(m_boxy.Calls().size(), 1u);
    EXPECT_EQ(m_boxy.Calls()[0].kind, QVMB_QUESTION);
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.as<CDlgOdstraneniZaznamu>()->m_nId, nKlic);
    EXPECT_EQ(Radek(nKlic), "Sklad|0");
}

// Follows one change dialog from the disabled state through loading, two refusals and a reset to a
// successful rename.
TEST_P(Ciselnik, AChangeOfLetterCaseAloneIsRefusedAndPuvodniBringsBackTheLoadedValues) {
    const int32_t nKlic = R().pridej(m_reg, "Sklad", true);
    R().pridej(m_reg, "Archiv", true);
    const std::string citac = Citac();
    Otevreny dlg(R().zmena());
    // Until an entry is loaded there is nothing to change, so both the key field and the button
    // are disabled.
    EXPECT_FALSE(driver::Enabled(dlg.get(), R().idKlic));
    EXPECT_FALSE(driver::Enabled(dlg.get(), CDlgZmenaZaznamu::IDC_OPRAVIT));

    Nacti(dlg.get(), "sklad");
    EXPECT_TRUE(m_boxy.Calls().empty());
    // The field shows the stored spelling, not the one typed for the look-up.
    EXPECT_EQ(driver::Text(dlg.get(), R().idKlic), "Sklad");
    EXPECT_TRUE(driver::Enabled(dlg.get(), R().idKlic));
    EXPECT_EQ(driver::FocusId(), R().idKlic);
    EXPECT_EQ(dlg.as<CDlgZmenaZaznamu>()->m_nId, nKlic);

    // "SKLAD" clashes with the loaded entry itself and "archiv" with the other one. Both give the
    // same error, so the loaded entry is not exempt when just its letter case changes.
    for (const char* jiny : {"SKLAD", "archiv"}) {
        SCOPED_TRACE(jiny);
        m_boxy.Clear();
        driver::Type(dlg.get(), R().idKlic, jiny);
        driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_OPRAVIT);
        EXPECT_EQ(Zpravy(), Chyby({R().nExistuje}));
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), R().idKlic);
    }
    driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_PUVODNI);
    EXPECT_EQ(driver::Text(dlg.get(), R().idKlic), "Sklad");
    // The reset concerns the loaded values; the look-up text stays as the user typed it.
    EXPECT_EQ(driver::Text(dlg.get(), R().idHledany), "sklad");

    m_boxy.Clear();
    driver::Type(dlg.get(), R().idKlic, " Hlavní sklad ");
    driver::PressEnter(dlg.get(), Posledni(dlg.get()));
    EXPECT_TRUE(m_boxy.Calls().empty());
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(dlg.as<CDlgZmenaZaznamu>()->m_nId, nKlic);
    EXPECT_EQ(Radek(nKlic), U("Hlavní sklad|1").utf8_string());
    EXPECT_EQ(Pocet(), "2");
    // A change keeps the row and its key, so it must not draw from the counter.
    EXPECT_EQ(Citac(), citac);
}

// "Archiv" is hidden, so the second look-up fails. The dialog must then still show "Sklad" and
// hold its key, or a later confirmation could write to the wrong row.
TEST_P(Ciselnik, TheChangeDialogLooksUpOnlyLiveEntriesAndKeepsTheLoadedOneAfterAFailedLookUp) {
    const int32_t nKlic = R().pridej(m_reg, "Sklad", true);
    R().pridej(m_reg, "Archiv", false);
    Otevreny dlg(R().zmena());
    // Before a look-up Enter does nothing outside the look-up field, and the look-up needs a text.
    driver::PressEnter(dlg.get(), R().idHledany);
    EXPECT_EQ(Zpravy(), Chyby({R().nHledanyPrazdny}));
    EXPECT_EQ(driver::FocusId(), R().idHledany);

    Nacti(dlg.get(), "Sklad");
    // Drops the message about the empty look-up text, so that the next check sees the failed
    // look-up alone.
    m_boxy.Clear();
    Nacti(dlg.get(), "Archiv");
    EXPECT_EQ(Zpravy(), Chyby({R().nNenalezeno}));
    EXPECT_EQ(driver::FocusId(), R().idHledany);
    EXPECT_EQ(driver::Text(dlg.get(), R().idKlic), "Sklad");
    EXPECT_EQ(dlg.as<CDlgZmenaZaznamu>()->m_nId, nKlic);
    EXPECT_TRUE(dlg.Open());
}

// The entry is loaded before the failure is set up, so the error arises from the write alone.
TEST_P(Ciselnik, ADatabaseErrorWhileChangingEndsTheDialog) {
    const int32_t nKlic = R().pridej(m_reg, "Sklad", true);
    Otevreny dlg(R().zmena());
    Nacti(dlg.get(), "Sklad");
    Selze("UPDATE", R().tabulka);
    driver::Type(dlg.get(), R().idKlic, "Hala");
    driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_OPRAVIT);
    EXPECT_EQ(Zpravy(), Chyby({R().nDatabaze}));
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    // Loading had already set the key, so the failure must reset it to -1; otherwise the caller
    // would take the entry for changed.
    EXPECT_EQ(dlg.as<CDlgZmenaZaznamu>()->m_nId, -1);
    EXPECT_EQ(Radek(nKlic), "Sklad|1");
}

// The table is empty, so a look-up that ran its query would report the entry as not found. Getting
// error 120 instead shows that the characters are tested first.
TEST_P(Ciselnik, KeyTextsWithForbiddenCharactersAreRefusedBeforeAnyQuery) {
    Otevreny novy(R().novy());
    driver::Type(novy.get(), R().idKlic, "O'Brien");
    R().doplnPovinne(novy.get());
    driver::Click(novy.get(), R().idOK);
    Otevreny zmena(R().zmena());
    Nacti(zmena.get(), "[Sklad]");
    // The first 120 comes from the apostrophe in the new dialog, the second from the brackets in
    // the look-up field. Both dialogs are open at the same time and share the list of messages.
    EXPECT_EQ(Zpravy(), Chyby({120, 120}));
    EXPECT_EQ(Pocet(), "0");
    EXPECT_TRUE(novy.Open());
}

TEST_P(Ciselnik, EscAndStornoEndTheDialogsWithoutAResultOrAWrite) {
    R().pridej(m_reg, "Sklad", true);
    // The count reveals an added or lost row and the minimum a hidden one: with the single live
    // row the pair is 1 and 1, and hiding it would make the minimum 0.
    const std::string predtim = Hodnota("SELECT COUNT(*), MIN(UKAZOVAT) FROM " + R().tabulka);
    {
        // Text and required fields are filled in first, so that Esc discards an entry that could
        // have been stored.
        Otevreny dlg(R().novy());
        driver::Type(dlg.get(), R().idKlic, "Hala");
        R().doplnPovinne(dlg.get());
        driver::PressKey(dlg.get(), WXK_ESCAPE);
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        EXPECT_EQ(dlg.as<CDlgNovyZaznam>()->m_nId, -1);
    }
    {
        Otevreny dlg(R().zmena());
        Nacti(dlg.get(), "Sklad");
        driver::Type(dlg.get(), R().idKlic, "Hala");
        driver::Click(dlg.get(), IDCANCEL);
        EXPECT_EQ(dlg.Result(), IDCANCEL);
    }
    {
        Otevreny dlg(R().odstraneni());
        driver::Type(dlg.get(), R().idKlicOdstraneni, "Sklad");
        driver::Click(dlg.get(), IDCANCEL);
        EXPECT_EQ(dlg.Result(), IDCANCEL);
        EXPECT_EQ(dlg.as<CDlgOdstraneniZaznamu>()->m_nId, -1);
    }
    EXPECT_EQ(Hodnota("SELECT COUNT(*), MIN(UKAZOVAT) FROM " + R().tabulka), predtim);
    // A rename would leave both the count and the flag as they were, so the text is checked
    // separately.
    EXPECT_EQ(Hodnota("SELECT " + R().klicText + " FROM " + R().tabulka), "Sklad");
}

// The name of the family becomes part of the test's name. GoogleTest accepts only letters, digits
// and underscores there and requires unique names, so jmeno must keep to that.
INSTANTIATE_TEST_SUITE_P(Rodiny, Ciselnik, ::testing::ValuesIn(kRodiny),
                         [](const ::testing::TestParamInfo<Rodina>& info) {
                             return std::string(info.param.jmeno);
                         });

TEST_F(RegistrCiselniku, FieldsTakeNoMoreThanTheirLimits) {
    struct Pole {
        std::function<wxDialog*()> vytvor;
        int id;
        // Counted in characters. The letter typed below takes two bytes in UTF-8, so a limit
        // applied to bytes would leave fewer letters than expected.
        size_t nLimit;
    } pole[] = {
        {[] { return new CDlgNovaSkupina(nullptr); }, CDlgNovyNazevPopis::IDC_NAZEV, 32},
        {[] { return new CDlgNovaMistnost(nullptr); }, CDlgNovyNazevPopis::IDC_POPIS, 128},
        {[] { return new CDlgZmenaSkupiny(nullptr); }, CDlgZmenaSkupiny::IDC_HLEDANY, 32},
        {[] { return new CDlgOdstraneniMistnosti(nullptr); }, CDlgOdstraneniMistnosti::IDC_KLIC, 32},
        {[] { return new CDlgNovyZamestnanec(nullptr); }, CEditoryZamestnance::IDC_KOD, 32},
        {[] { return new CDlgNovyZamestnanec(nullptr); }, CEditoryZamestnance::IDC_PRIJMENI, 64},
        {[] { return new CDlgZmenaZamestnance(nullptr); }, CDlgZmenaZamestnance::IDC_HLEDANY, 32},
    };
    for (const Pole& p : pole) {
        SCOPED_TRACE(p.id);
        Otevreny dlg(p.vytvor());
        // 200 letters exceed the largest limit in the table, 128, so each field has to cut the
        // text.
        driver::Type(dlg.get(), p.id, wxString(L'Ř', 200));
        EXPECT_EQ(driver::Text(dlg.get(), p.id), wxString(L'Ř', p.nLimit));
    }
    // The details once the box is ticked.
    Otevreny dlg(new CDlgNovyZamestnanec(nullptr));
    // These fields are disabled until the box is ticked, so they cannot share the loop above.
    driver::Toggle(dlg.get(), CEditoryZamestnance::IDC_ROZSIRENE);
    // The first element spells out std::pair to fix the element type; the braces after it are
    // converted to the same type.
    for (auto [id, nLimit] : {std::pair{CEditoryZamestnance::IDC_DOKLAD, 32},
                              {CEditoryZamestnance::IDC_NAROZENI, 20},
                              {CEditoryZamestnance::IDC_FUNKCE, 32}}) {
        driver::Type(dlg.get(), id, wxString('1', 100));
        EXPECT_EQ(driver::Text(dlg.get(), id), wxString('1', nLimit)) << id;
    }
}

// What only groups and rooms have: a description, which may hold what a name may not.
TEST_F(RegistrCiselniku, ADescriptionMayHoldAnApostropheAndAChangeMayTouchItAlone) {
    Otevreny novy(new CDlgNovaSkupina(nullptr));
    driver::Type(novy.get(), CDlgNovyNazevPopis::IDC_NAZEV, "Auta");
    // The spaces at both ends are trimmed while the apostrophes stay, although an apostrophe in a
    // name is refused with error 120.
    driver::Type(novy.get(), CDlgNovyNazevPopis::IDC_POPIS, " Škoda 'Octavia' ");
    driver::Click(novy.get(), CDlgNovyNazevPopis::IDC_OK);
    const int32_t nKlic = novy.as<CDlgNovaSkupina>()->m_nId;
    EXPECT_EQ(Hodnota("SELECT POPIS FROM SKUPINA WHERE ID_SKUPINA_SKUPINA=" + std::to_string(nKlic)),
              U("Škoda 'Octavia'").utf8_string());

    Otevreny zmena(new CDlgZmenaSkupiny(nullptr));
    driver::Type(zmena.get(), CDlgZmenaSkupiny::IDC_HLEDANY, "Auta");
    // Here the look-up goes through its button rather than Enter as in the tests above.
    driver::Click(zmena.get(), CDlgZmenaZaznamu::IDC_NAJIT);
    EXPECT_EQ(driver::Text(zmena.get(), CDlgZmenaNazevPopis::IDC_POPIS), U("Škoda 'Octavia'"));
    // The name stays exactly as loaded. That must not count as a duplicate, unlike a name that
    // differs from the loaded one in letter case.
    driver::Type(zmena.get(), CDlgZmenaNazevPopis::IDC_POPIS, "Fabia");
    driver::Click(zmena.get(), CDlgZmenaZaznamu::IDC_OPRAVIT);
    EXPECT_TRUE(m_boxy.Calls().empty());
    EXPECT_EQ(Hodnota("SELECT NAZEV, POPIS FROM SKUPINA"), "Auta|Fabia");
    EXPECT_EQ(zmena.as<CDlgZmenaSkupiny>()->m_strPopis, "Fabia");
}

// Follows one room through all three dialogs, because the column for the responsible employee has
// to behave differently in each: -1 on creation, unchanged by a rename, and -1 again after hiding.
TEST_F(RegistrCiselniku, ARoomComesWithoutAResponsibleEmployeeKeepsHimThroughARenameAndLosesHimWhenHidden) {
    Otevreny novy(new CDlgNovaMistnost(nullptr));
    driver::Type(novy.get(), CDlgNovyNazevPopis::IDC_NAZEV, "Hala");
    driver::Click(novy.get(), CDlgNovyNazevPopis::IDC_OK);
    const std::string klic = std::to_string(novy.as<CDlgNovaMistnost>()->m_nId);
    EXPECT_EQ(Hodnota("SELECT ID_LIDE_MISTO FROM MISTO WHERE ID_MISTO_MISTO=" + klic), "-1");

    // Written directly to the table. No employee with key 7 is added; the number just has to
    // differ from -1 so that its loss would show.
    Sql("UPDATE MISTO SET ID_LIDE_MISTO=7 WHERE ID_MISTO_MISTO=" + klic);
    Otevreny zmena(new CDlgZmenaMistnosti(nullptr));
    driver::Type(zmena.get(), CDlgZmenaMistnosti::IDC_HLEDANY, "Hala");
    driver::Click(zmena.get(), CDlgZmenaZaznamu::IDC_NAJIT);
    driver::Type(zmena.get(), CDlgZmenaNazevPopis::IDC_NAZEV, "Dílna");
    driver::Click(zmena.get(), CDlgZmenaZaznamu::IDC_OPRAVIT);
    EXPECT_EQ(Hodnota("SELECT NAZEV, ID_LIDE_MISTO FROM MISTO"), U("Dílna|7").utf8_string());

    Otevreny odstraneni(new CDlgOdstraneniMistnosti(nullptr));
    driver::Type(odstraneni.get(), CDlgOdstraneniMistnosti::IDC_KLIC, U("dílna"));
    driver::Click(odstraneni.get(), CDlgOdstraneniZaznamu::IDC_ODSTRANIT);
    // Hiding clears the flag and the reference together, so a hidden room no longer names an
    // employee.
    EXPECT_EQ(Hodnota("SELECT UKAZOVAT, ID_LIDE_MISTO FROM MISTO"), "0|-1");
}

}  // namespace
