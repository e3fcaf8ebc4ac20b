// What only the employee dialogs have: the extended details with their flags and the birth date, and
// hiding an employee who is responsible for rooms.
#include <wx/checkbox.h>

#include "RegistrCiselniku.h"
#include "codelists/DlgNovyZamestnanec.h"
#include "codelists/DlgOdstraneniZamestnance.h"
#include "codelists/DlgZmenaZamestnance.h"

namespace {

using E = CEditoryZamestnance;

// Works the dialogs that add, change and hide an employee through their controls and then checks
// the rows they leave in the register. New employees are typed in and saved with OK; existing ones
// are prepared with AddLide and direct SQL, loaded by code with IDC_NAJIT, and saved with
// IDC_OPRAVIT or reset with IDC_PUVODNI. Most checks go through Detaily, which reads the flags and
// the details as one text. Loading has to come before editing, since it fills the fields and
// decides which of them are enabled.
class Zamestnanec : public RegistrCiselniku {
protected:
    // KOD and the stored details of the only employee with the code.
    std::string Detaily(const char* kod) {
        // Five flags come first, then the four values. For instance "1|0|0|0|1||-1||Účetní" means
        // that ROZSIRENE and IS_FUNKCE are set, NAROZENI is -1 for no date, and DOKLAD and ADRESA
        // are empty.
        return Hodnota(
            std::string("SELECT ROZSIRENE, IS_DOKLAD, IS_NAROZENI, IS_ADRESA, IS_FUNKCE, DOKLAD, NAROZENI, "
                        "ADRESA, FUNKCE FROM LIDE WHERE KOD='") +
            kod + "'");
    }
};

// The flags follow from the trimmed contents and not from the box alone. K4 ticks the box but
// types just spaces, so even ROZSIRENE is stored as 0. In K3 the date " 5. 3.1980" becomes
// 19800305, and the address loses its final line break but keeps the inner one.
TEST_F(Zamestnanec, TheFlagsSayWhichDetailsWereFilled) {
    struct Pripad {
        const char* kod;
        bool bRozsirene;
        const char *doklad, *narozeni, *adresa, *funkce;
        const char* ulozeno;
    } pripady[] = {
        {"K1", false, "", "", "", "", "0|0|0|0|0||-1||"},
        {"K2", true, "", "", "", "  Účetní ", "1|0|0|0|1||-1||Účetní"},
        {"K3", true, "OP 123", " 5. 3.1980", "Dlouhá 1\nPraha\n", "",
         "1|1|1|1|0|OP 123|19800305|Dlouhá 1\nPraha|"},
        {"K4", true, "   ", "", "", "", "0|0|0|0|0||-1||"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        Otevreny dlg(new CDlgNovyZamestnanec(nullptr));
        // The details start disabled; ticking the box enables them and moves the focus to the
        // first one.
        EXPECT_FALSE(driver::Enabled(dlg.get(), E::IDC_DOKLAD));
        driver::Type(dlg.get(), E::IDC_KOD, p.kod);
        driver::Type(dlg.get(), E::IDC_JMENO, "Jan");
        driver::Type(dlg.get(), E::IDC_PRIJMENI, U("Novák"));
        if (p.bRozsirene) {
            driver::Toggle(dlg.get(), E::IDC_ROZSIRENE);
            EXPECT_EQ(driver::FocusId(), E::IDC_DOKLAD);
            driver::Type(dlg.get(), E::IDC_DOKLAD, U(p.doklad));
            driver::Type(dlg.get(), E::IDC_NAROZENI, U(p.narozeni));
            driver::Type(dlg.get(), E::IDC_ADRESA, U(p.adresa));
            driver::Type(dlg.get(), E::IDC_FUNKCE, U(p.funkce));
        }
        driver::Click(dlg.get(), CDlgNovyZamestnanec::IDC_OK);
        EXPECT_TRUE(m_boxy.Calls().empty());
        EXPECT_EQ(dlg.Result(), IDOK);
        EXPECT_EQ(Detaily(p.kod), p.ulozeno);
    }
}

// 31 February passes as digits and dots but is no day of the calendar, so error 4 keeps the dialog
// open with the focus in the field. With the date erased, the box is still ticked yet no detail is
// left, so all flags are stored as 0 and the date as -1.
TEST_F(Zamestnanec, ABirthDateThatIsNoDateIsRefusedAndOnceErasedStoresNone) {
    Otevreny dlg(new CDlgNovyZamestnanec(nullptr));
    driver::Type(dlg.get(), E::IDC_KOD, "K1");
    driver::Type(dlg.get(), E::IDC_JMENO, "Jan");
    driver::Type(dlg.get(), E::IDC_PRIJMENI, U("Novák"));
    driver::Toggle(dlg.get(), E::IDC_ROZSIRENE);
    driver::Type(dlg.get(), E::IDC_NAROZENI, "31.2.2023");
    driver::Click(dlg.get(), CDlgNovyZamestnanec::IDC_OK);
    EXPECT_EQ(Zpravy(), Chyby({4}));
    EXPECT_TRUE(dlg.Open());
    EXPECT_EQ(driver::FocusId(), E::IDC_NAROZENI);

    driver::Type(dlg.get(), E::IDC_NAROZENI, "");
    driver::Click(dlg.get(), CDlgNovyZamestnanec::IDC_OK);
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(Detaily("K1"), "0|0|0|0|0||-1||");
}

// The checks stop at the first field that fails: with both names empty, one message appears and
// the focus lands on JMENO. A field of spaces counts as empty.
TEST_F(Zamestnanec, RequiredFieldsInTheirOrderAndTheCodeOnlyIsCheckedForForbiddenCharacters) {
    struct Pripad {
        const char *kod, *jmeno, *prijmeni;
        uint32_t nChyba;
        int nPole;
    } pripady[] = {
        {" ", "Jan", "Novák", 3, E::IDC_KOD},
        {"K1", "", "", 3, E::IDC_JMENO},
        {"K1", "Jan", "  ", 3, E::IDC_PRIJMENI},
        {"K%1", "Jan", "Novák", 120, E::IDC_KOD},
    };
    // One dialog serves all the cases, since a refusal leaves it open with its fields editable.
    Otevreny dlg(new CDlgNovyZamestnanec(nullptr));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        m_boxy.Clear();
        driver::Type(dlg.get(), E::IDC_KOD, p.kod);
        driver::Type(dlg.get(), E::IDC_JMENO, p.jmeno);
        driver::Type(dlg.get(), E::IDC_PRIJMENI, U(p.prijmeni));
        driver::Click(dlg.get(), CDlgNovyZamestnanec::IDC_OK);
        EXPECT_EQ(Zpravy(), Chyby({p.nChyba}));
        EXPECT_EQ(driver::FocusId(), p.nPole);
    }
    // Names and details may hold them.
    m_boxy.Clear();
    driver::Type(dlg.get(), E::IDC_KOD, "K1");
    driver::Type(dlg.get(), E::IDC_JMENO, "[Jan]");
    driver::Type(dlg.get(), E::IDC_PRIJMENI, "O'Brien");
    driver::Click(dlg.get(), CDlgNovyZamestnanec::IDC_OK);
    EXPECT_TRUE(m_boxy.Calls().empty());
    // The query has no condition and gives the first row, so an employee stored by one of the
    // refused attempts would show up here instead.
    EXPECT_EQ(Hodnota("SELECT JMENO, PRIJMENI FROM LIDE"), "[Jan]|O'Brien");
}

// Unticking empties the fields at once, but the register changes only when the record is saved.
// The birth date was never filled in, and it too ends as -1.
TEST_F(Zamestnanec, ClearingTheBoxEmptiesTheDetailsAndTheirFlags) {
    const int32_t nKlic = m_reg.AddLide("K1", "Jan", U("Novák"));
    Sql("UPDATE LIDE SET ROZSIRENE=1, IS_DOKLAD=1, DOKLAD='OP 1', IS_FUNKCE=1, FUNKCE='Vedouci' WHERE "
        "ID_LIDE_LIDE=" +
        std::to_string(nKlic));
    Otevreny dlg(new CDlgZmenaZamestnance(nullptr));
    driver::Type(dlg.get(), CDlgZmenaZamestnance::IDC_HLEDANY, "K1");
    driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_NAJIT);
    EXPECT_EQ(driver::Text(dlg.get(), E::IDC_DOKLAD), "OP 1");
    EXPECT_TRUE(driver::Control<wxCheckBox>(dlg.get(), E::IDC_ROZSIRENE)->GetValue());

    driver::Toggle(dlg.get(), E::IDC_ROZSIRENE);
    EXPECT_EQ(driver::Text(dlg.get(), E::IDC_DOKLAD), "");
    EXPECT_EQ(driver::Text(dlg.get(), E::IDC_FUNKCE), "");
    EXPECT_FALSE(driver::Enabled(dlg.get(), E::IDC_FUNKCE));
    driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_OPRAVIT);
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(Detaily("K1"), "0|0|0|0|0||-1||");
}

// K1 holds a date in NAROZENI but its flag is 0, so the field stays empty although the details are
// enabled. In K2 20240105 is shown as " 5. 1.2024", with day and month padded by a space to two
// characters.
TEST_F(Zamestnanec, ALoadShowsTheBirthDateOnlyWithItsFlagAndEnablesTheDetailsByRozsirene) {
    struct Pripad {
        const char* kod;
        const char* sloupce;
        const char* narozeni;
        bool bPovoleno;
    } pripady[] = {
        {"K1", "ROZSIRENE=1, IS_DOKLAD=1, DOKLAD='OP 1', IS_NAROZENI=0, NAROZENI=19800101", "", true},
        {"K2", "ROZSIRENE=1, IS_NAROZENI=1, NAROZENI=20240105", " 5. 1.2024", true},
        {"K3", "ROZSIRENE=0, IS_NAROZENI=0, NAROZENI=19800101", "", false},
    };
    for (const Pripad& p : pripady) {
        const int32_t nKlic = m_reg.AddLide(p.kod, "Jan", U("Novák"));
        Sql(std::string("UPDATE LIDE SET ") + p.sloupce + " WHERE ID_LIDE_LIDE=" + std::to_string(nKlic));
    }
    // All three employees are loaded into the same dialog, so each load must also undo the one
    // before: K3 has to empty the date left by K2 and disable the details again.
    Otevreny dlg(new CDlgZmenaZamestnance(nullptr));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        driver::Type(dlg.get(), CDlgZmenaZamestnance::IDC_HLEDANY, p.kod);
        driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_NAJIT);
        EXPECT_EQ(driver::Text(dlg.get(), E::IDC_NAROZENI), p.narozeni);
        for (int id : {E::IDC_DOKLAD, E::IDC_NAROZENI, E::IDC_ADRESA, E::IDC_FUNKCE})
            EXPECT_EQ(driver::Enabled(dlg.get(), id), p.bPovoleno) << id;
        EXPECT_TRUE(driver::Enabled(dlg.get(), E::IDC_ROZSIRENE));
    }
    // Saved again unchanged, a shown date stays the same day.
    driver::Type(dlg.get(), CDlgZmenaZamestnance::IDC_HLEDANY, "K2");
    driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_NAJIT);
    driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_OPRAVIT);
    // The padded text has to be read back as the same day: " 5. 1.2024" is stored as 20240105
    // again, with ROZSIRENE and IS_NAROZENI still 1.
    EXPECT_EQ(Detaily("K2"), "1|0|1|0|0||20240105||");
}

// Going back to the loaded values covers more than the texts. This employee was loaded without
// details, so the box must be unticked and FUNKCE emptied and disabled again.
TEST_F(Zamestnanec, PuvodniRestoresTheBoxAndWhatItEnables) {
    m_reg.AddLide("K1", "Jan", U("Novák"));
    Otevreny dlg(new CDlgZmenaZamestnance(nullptr));
    driver::Type(dlg.get(), CDlgZmenaZamestnance::IDC_HLEDANY, "K1");
    driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_NAJIT);
    driver::Type(dlg.get(), E::IDC_JMENO, "Petr");
    driver::Toggle(dlg.get(), E::IDC_ROZSIRENE);
    driver::Type(dlg.get(), E::IDC_FUNKCE, "Skladnik");
    driver::Click(dlg.get(), CDlgZmenaZaznamu::IDC_PUVODNI);
    EXPECT_EQ(driver::Text(dlg.get(), E::IDC_JMENO), "Jan");
    EXPECT_EQ(driver::Text(dlg.get(), E::IDC_FUNKCE), "");
    EXPECT_FALSE(driver::Control<wxCheckBox>(dlg.get(), E::IDC_ROZSIRENE)->GetValue());
    EXPECT_FALSE(driver::Enabled(dlg.get(), E::IDC_FUNKCE));
}

// Goes through three attempts: refused because of an asset, failed while writing, and successful.
// Sklad belongs to another employee and must come through all of them unchanged.
TEST_F(Zamestnanec, HidingAnEmployeeClearsEveryRoomThatNamedHimHiddenRoomsIncluded) {
    const int32_t nJan = m_reg.AddLide("K1", "Jan", U("Novák"));
    const int32_t nPetr = m_reg.AddLide("K2", "Petr", "Maly");
    m_reg.AddMisto("Hala", nJan);
    m_reg.AddMisto("Archiv", nJan, false);
    m_reg.AddMisto("Sklad", nPetr);
    // The asset is assigned to Jan, which is what blocks the first attempt.
    const int32_t nVec = m_reg.AddVec("100", "Stul", 1.0, -1, -1, nJan);

    Otevreny dlg(new CDlgOdstraneniZamestnance(nullptr));
    // The code is found regardless of case: "k1" stands for K1.
    driver::Type(dlg.get(), CDlgOdstraneniZamestnance::IDC_KLIC, "k1");
    driver::Click(dlg.get(), CDlgOdstraneniZaznamu::IDC_ODSTRANIT);
    // Error 36 comes alone, so the refusal precedes the question whether to remove the employee.
    EXPECT_EQ(Zpravy(), Chyby({36}));

    // Discarding the asset and taking it from Jan lifts the obstacle, so the next attempt gets as
    // far as writing.
    Sql("UPDATE VECI SET VYRAZENO=1, ID_LIDE_VECI=-1, ID_MISTO_VECI=-1 WHERE ID_VECI_VECI=" +
        std::to_string(nVec));
    // The trigger stops updates of LIDE but not of MISTO, so the rooms can be cleared before the
    // transaction fails.
    Selze("UPDATE", "LIDE");
    m_boxy.Clear();
    driver::Click(dlg.get(), CDlgOdstraneniZaznamu::IDC_ODSTRANIT);
    EXPECT_EQ(Zpravy(), (std::vector<wxString>{U("Pozor, skutečně si přejete odstranit tohoto zaměstnance?"),
                                               CChyba::Text(5)}));
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    // The rooms were cleared first in the same transaction: rolled back with it.
    const std::vector<std::string> predtim = {
        "Hala|" + std::to_string(nJan), "Archiv|" + std::to_string(nJan), "Sklad|" + std::to_string(nPetr)};
    EXPECT_EQ(Radky("SELECT NAZEV, ID_LIDE_MISTO FROM MISTO ORDER BY ID_MISTO_MISTO"), predtim);

    // The trigger lives in the register and would stop the next attempt too.
    Sql("DROP TRIGGER selhani");
    // The failed attempt ended the first dialog with IDCANCEL, so the retry needs a new one.
    Otevreny znovu(new CDlgOdstraneniZamestnance(nullptr));
    driver::Type(znovu.get(), CDlgOdstraneniZamestnance::IDC_KLIC, "K1");
    driver::Click(znovu.get(), CDlgOdstraneniZaznamu::IDC_ODSTRANIT);
    EXPECT_EQ(znovu.Result(), IDOK);
    EXPECT_EQ(Radky("SELECT NAZEV, ID_LIDE_MISTO FROM MISTO ORDER BY ID_MISTO_MISTO"),
              (std::vector<std::string>{"Hala|-1", "Archiv|-1", "Sklad|" + std::to_string(nPetr)}));
    // The employee's row stays in the table; removing him just sets UKAZOVAT to 0.
    EXPECT_EQ(Hodnota("SELECT UKAZOVAT FROM LIDE WHERE ID_LIDE_LIDE=" + std::to_string(nJan)), "0");
}

}  // namespace
