// The checks and look-ups of the report parameter dialogs on a real register.
#include <gtest/gtest.h>

#include "TestRegister.h"
#include "reports/VolbaParametru.h"

namespace {

// A wxString made straight from a char pointer decodes it by the current locale, which can garble
// accented letters; FromUTF8 does not depend on the locale. Texts in plain ASCII skip this step.
wxString U(const char* text) {
    return wxString::FromUTF8(text);
}

class Volba : public ::testing::Test {
public:
    // The fixture is built anew for each test, so a test may break its register without touching
    // the next one. Rows added with a closing false are hidden and must not be found. The second
    // Sklad repeats the name of the first, and only the first one's id is kept for comparison.
    Volba() {
        m_nKancelar = m_reg.AddMisto(U("Kancelář"));
        m_reg.AddMisto("Archiv", -1, false);
        m_nPrvniSklad = m_reg.AddMisto("Sklad");
        m_reg.AddMisto("Sklad");
        m_nStroje = m_reg.AddSkupina("Stroje");
        m_reg.AddSkupina("Auta", "", false);
        m_nNovak = m_reg.AddLide("K01", "Jan", U("Novák"));
        m_reg.AddLide("K02", "Skryty", "Zamestnanec", false);
    }

    // These members have to be public: a test body belongs to a class derived from Volba, and
    // there &Volba::m_nKancelar would not compile for a protected member.
    TestRegister m_reg;
    int32_t m_nKancelar = -1, m_nPrvniSklad = -1, m_nStroje = -1, m_nNovak = -1;
};

}  // namespace

// The refusals are 80 for a text that is empty once trimmed, 120 for a forbidden character, and
// 81, 82 or 83 for a group, room or employee without a live row.
TEST_F(Volba, ALookUpFindsOnlyLiveRowsByTheTrimmedText) {
    struct Pripad {
        const char* co;
        DruhVolby druh;
        const char* text;
        uint32_t nChyba;
        const char* oriznuty;
        // Points to the fixture field with the expected id; null marks a case that must be
        // refused.
        int32_t Volba::*pId;
    } pripady[] = {
        {"a room with blanks around", DruhVolby::Mistnost, "  Kancelář ", 0, "Kancelář", &Volba::m_nKancelar},
        {"a room in other letter case", DruhVolby::Mistnost, "KANCELÁŘ", 0, "KANCELÁŘ", &Volba::m_nKancelar},
        {"the first of two rooms of one name", DruhVolby::Mistnost, "Sklad", 0, "Sklad",
         &Volba::m_nPrvniSklad},
        {"a hidden room", DruhVolby::Mistnost, "Archiv", 82, "Archiv", nullptr},
        {"an apostrophe", DruhVolby::Mistnost, "O'Neil", 120, "O'Neil", nullptr},
        {"only blanks", DruhVolby::Mistnost, "   ", 80, "", nullptr},
        {"a group", DruhVolby::Skupina, "stroje ", 0, "stroje", &Volba::m_nStroje},
        {"a hidden group", DruhVolby::Skupina, "Auta", 81, "Auta", nullptr},
        {"a group with a wildcard", DruhVolby::Skupina, "Str*", 120, "Str*", nullptr},
        {"an employee", DruhVolby::Zamestnanec, " k01", 0, "k01", &Volba::m_nNovak},
        {"a hidden employee", DruhVolby::Zamestnanec, "K02", 83, "K02", nullptr},
        {"a bracket", DruhVolby::Zamestnanec, "K[1]", 120, "K[1]", nullptr},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        // NajdiVolbu trims the text in place, so it needs a variable, which is compared
        // afterwards: three blanks end as an empty text with code 80.
        wxString text = U(c.text);
        NalezenyZaznam nalezeno;
        const VysledekAkce v = NajdiVolbu(&m_reg.Db(), c.druh, text, IDC_VOLBA_NAZEV, nalezeno);
        EXPECT_EQ(v.nChyba, c.nChyba);
        EXPECT_EQ(text, U(c.oriznuty));
        if (c.pId) {
            EXPECT_EQ(nalezeno.nId, this->*c.pId);
        } else {
            // A refusal hands back the control id that was passed in and leaves the record's id at
            // -1.
            EXPECT_EQ(v.nPole, IDC_VOLBA_NAZEV);
            EXPECT_EQ(nalezeno.nId, -1);
        }
    }
}

TEST_F(Volba, AnEmployeeComesWithHisStoredNames) {
    wxString kod = "k01";
    NalezenyZaznam nalezeno;
    // The code typed as k01 finds the row stored as K01. The names can only be compared after a
    // hit, so a miss ends the test here.
    ASSERT_TRUE(NajdiVolbu(&m_reg.Db(), DruhVolby::Zamestnanec, kod, IDC_VOLBA_NAZEV, nalezeno).Ok());
    EXPECT_EQ(nalezeno.strJmeno, "Jan");
    EXPECT_EQ(nalezeno.strPrijmeni, U("Novák"));
}

TEST_F(Volba, AFailingLookUpIs79OnTheField) {
    // With the table renamed the query itself fails, which must be told apart from a group that
    // does not exist: 79 instead of 81.
    m_reg.Db().Execute("ALTER TABLE SKUPINA RENAME TO SKUPINA_PRYC");
    wxString nazev = "Stroje", od = "1", do_ = "2";
    NalezenyZaznam nalezeno;
    const VysledekAkce v = NajdiVolbu(&m_reg.Db(), DruhVolby::Skupina, nazev, IDC_VOLBA_NAZEV, nalezeno);
    EXPECT_EQ(v.nChyba, 79u);
    EXPECT_EQ(v.nPole, IDC_VOLBA_NAZEV);
    EXPECT_FALSE(v.bKonec) << "the dialog stays open";
    double dOd = 0, dDo = 0;
    // The prices are filled in because an empty one would be refused with 80 before the look-up.
    // The error lands on this function's own group field, not on a field chosen by the caller.
    const VysledekAkce s = ZkontrolujSkupinuACeny(&m_reg.Db(), nazev, od, do_, nalezeno, dOd, dDo);
    EXPECT_EQ(s.nChyba, 79u);
    EXPECT_EQ(s.nPole, IDC_VOLBA_SKUPINA);
}

// Valid dates become year-month-day integers, so " 5. 1.2024" gives 20240105. A range running
// backwards, March to February, is accepted. When both dates are bad, the first one is reported.
TEST(VolbaObdobi, ADateRangeIsCheckedFromThenTo) {
    struct Pripad {
        const char *od, *do_;
        uint32_t nChyba;
        int nPole;
        // Read only for accepted ranges; the -1 in the refused rows is a filler.
        int32_t nOd, nDo;
    } pripady[] = {
        {" 5. 1.2024", "31.12.2024 ", 0, 0, 20240105, 20241231},
        {"1.3.2024", "1.2.2024", 0, 0, 20240301, 20240201},
        {"", "", 80, IDC_VOLBA_OD, -1, -1},
        {"1.1.2024", "  ", 80, IDC_VOLBA_DO, -1, -1},
        {"1.1.24", "31.2.2024", 84, IDC_VOLBA_OD, -1, -1},
        {"1.1.2024", "31.2.2024", 84, IDC_VOLBA_DO, -1, -1},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.od) + " / " + c.do_);
        wxString od = c.od, do_ = c.do_;
        int32_t nOd = -1, nDo = -1;
        const VysledekAkce v = ZkontrolujObdobi(od, do_, nOd, nDo);
        EXPECT_EQ(v.nChyba, c.nChyba);
        EXPECT_EQ(v.nPole, c.nPole);
        if (c.nChyba == 0) {
            EXPECT_EQ(nOd, c.nOd);
            EXPECT_EQ(nDo, c.nDo);
        }
    }
}

// A decimal comma is read, so "250,5" gives 250.5, and negative or reversed bounds pass. "1e3" is
// refused although C's strtod would take it as 1000.
TEST(VolbaCeny, APriceRangeIsCheckedFromThenTo) {
    struct Pripad {
        const char *od, *do_;
        uint32_t nChyba;
        int nPole;
        double dOd, dDo;
    } pripady[] = {
        {"100", "250,5", 0, 0, 100, 250.5},         {"-5", "-10", 0, 0, -5, -10},
        {"", "abc", 80, IDC_VOLBA_CENA_OD, 0, 0},   {"1", "", 80, IDC_VOLBA_CENA_DO, 0, 0},
        {"abc", "x", 106, IDC_VOLBA_CENA_OD, 0, 0}, {"1", "1e3", 106, IDC_VOLBA_CENA_DO, 0, 0},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.od) + " / " + c.do_);
        wxString od = c.od, do_ = c.do_;
        double dOd = 0, dDo = 0;
        const VysledekAkce v = ZkontrolujCeny(od, do_, dOd, dDo);
        EXPECT_EQ(v.nChyba, c.nChyba);
        EXPECT_EQ(v.nPole, c.nPole);
        if (c.nChyba == 0) {
            // Exact comparison works because the expected values, 250.5 among them, have exact
            // binary forms.
            EXPECT_EQ(dOd, c.dOd);
            EXPECT_EQ(dDo, c.dDo);
        }
    }
}

// The order is: all three fields filled in, then the characters of the name, then the look-up,
// then the prices. So "Str'oje" with an empty upper price gives 80 rather than 120, and "Nic" with
// the price "abc" gives 81 rather than 106.
TEST_F(Volba, AGroupWithPricesIsLookedUpBeforeThePricesAreRead) {
    struct Pripad {
        const char* co;
        const char *nazev, *od, *do_;
        uint32_t nChyba;
        int nPole;
    } pripady[] = {
        {"all valid", " Stroje ", "10", "20", 0, 0},
        {"no name", "", "10", "20", 80, IDC_VOLBA_SKUPINA},
        {"no from", "Stroje", "", "20", 80, IDC_VOLBA_CENA_OD},
        {"no to, before a bad name", "Str'oje", "1", "", 80, IDC_VOLBA_CENA_DO},
        {"a forbidden character", "Str%", "1", "2", 120, IDC_VOLBA_SKUPINA},
        {"an unknown group and a price that is no number", "Nic", "abc", "2", 81, IDC_VOLBA_SKUPINA},
        {"a hidden group", "Auta", "1", "2", 81, IDC_VOLBA_SKUPINA},
        {"a bad from", "Stroje", "abc", "2", 106, IDC_VOLBA_CENA_OD},
        {"a bad to", "Stroje", "1", "2x", 106, IDC_VOLBA_CENA_DO},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        wxString nazev = c.nazev, od = c.od, do_ = c.do_;
        NalezenyZaznam nalezeno;
        double dOd = 0, dDo = 0;
        const VysledekAkce v = ZkontrolujSkupinuACeny(&m_reg.Db(), nazev, od, do_, nalezeno, dOd, dDo);
        EXPECT_EQ(v.nChyba, c.nChyba);
        EXPECT_EQ(v.nPole, c.nPole);
        if (c.nChyba == 0) {
            // The expected values are written out because just one case is valid; another valid
            // case with different values would need columns for them.
            EXPECT_EQ(nazev, "Stroje");
            EXPECT_EQ(nalezeno.nId, m_nStroje);
            EXPECT_EQ(dOd, 10);
            EXPECT_EQ(dDo, 20);
        }
    }
}
