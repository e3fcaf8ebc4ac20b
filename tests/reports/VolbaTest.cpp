// The report parameter dialogs as a user meets them: what they show, what they refuse with which error
// and where the focus goes, Enter in each field, and picking a row with "Nalistovat...".
#include <wx/statbmp.h>

#include <functional>
#include <memory>

#include "../codelists/RegistrCiselniku.h"
#include "core/Resource.h"
#include "platform/controls/ShadeButton.h"
#include "reports/DlgVolbaCeny.h"
#include "reports/DlgVolbaMistnosti.h"
#include "reports/DlgVolbaObdobiPorizeni.h"
#include "reports/DlgVolbaObdobiVyrazeni.h"
#include "reports/DlgVolbaSkupiny.h"
#include "reports/DlgVolbaSkupinyACeny.h"
#include "reports/DlgVolbaZamestnance.h"

namespace {

// Seeds the register that the tests below look names up in. The rooms and groups come as shown and
// hidden rows: "Archiv" and "Auta" are added with false, so typing them must be refused and the
// pickers must leave them out. GoogleTest builds a new fixture for each test, so neither keys nor
// recorded message boxes carry over.
class VolbaDialog : public RegistrCiselniku {
protected:
    VolbaDialog() {
        m_nKancelar = m_reg.AddMisto(U("Kancelář"));
        m_reg.AddMisto("Archiv", -1, false);
        m_nSklad = m_reg.AddMisto("Sklad");
        m_nStroje = m_reg.AddSkupina("Stroje");
        m_reg.AddSkupina("Auta", "", false);
        m_nNovak = m_reg.AddLide("K01", "Jan", U("Novák"));
        m_reg.AddLide("K02", "Petr", U("Malý"));
    }

    // Keys of the rows that a successful look-up is expected to hand back. The -1 start value is
    // also what a refused dialog keeps in m_nId, so a key that was never set can't pass for a
    // found one unnoticed.
    int32_t m_nKancelar = -1, m_nSklad = -1, m_nStroje = -1, m_nNovak = -1;
};

// One dialog under test: its expected caption in UTF-8 and a factory, so that a loop gets a fresh
// dialog for each case and hands it straight to Otevreny.
struct Druh {
    const char* titulek;
    std::function<wxDialog*()> vytvor;
};

// The position in this table is an index used elsewhere: the tables of limits and first fields run
// parallel to it, and the cases name a dialog by nDialog, for example 5 for group and prices. Add
// a new dialog at the end, or renumber them all.
const Druh kDialogy[] = {
    {"Zvolte místnost", [] { return new CDlgVolbaMistnosti; }},
    {"Zvolte skupinu", [] { return new CDlgVolbaSkupiny; }},
    {"Zvolte zaměstnance", [] { return new CDlgVolbaZamestnance; }},
    {"Zvolte rozsah datumů", [] { return new CDlgVolbaObdobiPorizeni; }},
    {"Zvotle rozsah datumů", [] { return new CDlgVolbaObdobiVyrazeni; }},
    {"Zvolte skupinu a rozsah cen", [] { return new CDlgVolbaSkupinyACeny; }},
    {"Zvolte rozsah cen", [] { return new CDlgVolbaCeny; }},
};

}  // namespace

TEST_F(VolbaDialog, EachDialogShowsItsCaptionIconButtonsAndFieldLimits) {
    struct Pole {
        int id;
        size_t nLimit;
    };
    // Row i belongs to kDialogy[i]. In the date dialogs 1122 is "from" and 1121 is "to", so the
    // ids run against the order of the fields.
    const std::vector<Pole> pole[] = {
        {{1123, 32}},
        {{1123, 32}},
        {{1123, 32}},
        {{1122, 20}, {1121, 20}},
        {{1122, 32}, {1121, 32}},
        {{1176, 64}, {1132, 10}, {1133, 10}},
        {{1132, 10}, {1133, 10}},
    };
    const int nPrvni[] = {1123, 1123, 1123, 1122, 1122, 1176, 1132};
    for (size_t i = 0; i < std::size(kDialogy); ++i) {
        SCOPED_TRACE(kDialogy[i].titulek);
        Otevreny dlg(kDialogy[i].vytvor());
        EXPECT_EQ(dlg.get()->GetTitle(), U(kDialogy[i].titulek));
        EXPECT_EQ(driver::FocusId(), nPrvni[i]) << "the first field has the focus";
        EXPECT_NE(dynamic_cast<wxStaticBitmap*>(dlg.get()->FindWindow(1057)), nullptr);
        auto* ok = driver::Control<CxShadeButton>(dlg.get(), IDOK);
        auto* storno = driver::Control<CxShadeButton>(dlg.get(), IDCANCEL);
        EXPECT_EQ(ok->GetLabel(), "OK");
        EXPECT_EQ(storno->GetLabel(), "  Storno");
        EXPECT_EQ(ok->GetIconId(), CxShadeButton::kIconPotvrdit);
        EXPECT_EQ(storno->GetIconId(), CxShadeButton::kIconStorno);
        EXPECT_EQ(dlg.get()->GetDefaultItem(), ok);
        // The three look-up dialogs (0 to 2) and the group with prices (5) offer a picker; those
        // with just dates or prices must not have the button at all.
        const bool bNalistovat = i < 3 || i == 5;
        EXPECT_EQ(dlg.get()->FindWindow(1120) != nullptr, bNalistovat);
        for (const Pole& p : pole[i]) {
            // 80 characters exceed the largest limit, 64, so the length left over is the limit
            // itself. A digit is used because the same text goes into name, date and price fields.
            driver::Type(dlg.get(), p.id, wxString('7', 80));
            EXPECT_EQ(driver::Text(dlg.get(), p.id).length(), p.nLimit) << "field " << p.id;
        }
    }
}

TEST_F(VolbaDialog, TheDateFieldsOf191KeepTwentyCharactersAnd192AllOfTwentyOne) {
    Otevreny porizeni(new CDlgVolbaObdobiPorizeni);
    // 21 characters, written as 10 + 10 + 1 to make the count visible: the X is the first one past
    // the limit of 20 and must be lost. The second dialog, with its limit of 32, has to keep it.
    driver::Type(porizeni.get(), 1121,
                 "0123456789"
                 "0123456789"
                 "X");
    EXPECT_EQ(driver::Text(porizeni.get(), 1121),
              "0123456789"
              "0123456789");
    Otevreny vyrazeni(new CDlgVolbaObdobiVyrazeni);
    driver::Type(vyrazeni.get(), 1121,
                 "0123456789"
                 "0123456789"
                 "X");
    EXPECT_EQ(driver::Text(vyrazeni.get(), 1121),
              "0123456789"
              "0123456789"
              "X");
}

TEST_F(VolbaDialog, TheRoomDialogEndsWithTheTrimmedNameAndKeyOrStaysOpenOnTheError) {
    // The refusals run one after another on the same dialog, which works because each leaves it
    // open. A hidden room gives 82, an apostrophe 120, and spaces alone count as empty and give
    // 80.
    struct Pripad {
        const char* text;
        std::vector<wxString> zpravy;
    } chyby[] = {
        {"Archiv", Chyby({82})},
        {"O'Neil", Chyby({120})},
        {"   ", Chyby({80})},
    };
    Otevreny dlg(new CDlgVolbaMistnosti);
    auto* d = dlg.as<CDlgVolbaMistnosti>();
    for (const Pripad& c : chyby) {
        SCOPED_TRACE(c.text);
        m_boxy.Clear();
        driver::Type(dlg.get(), 1123, U(c.text));
        driver::Click(dlg.get(), IDOK);
        EXPECT_EQ(Zpravy(), c.zpravy);
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), 1123);
        EXPECT_EQ(driver::Text(dlg.get(), 1123), U(c.text)) << "the typed text stays";
        EXPECT_EQ(d->m_nId, -1);
    }
    m_boxy.Clear();
    // The look-up ignores case and outer spaces, yet the name comes back as typed: "kancelář" with
    // a small k, not the spelling of the stored row.
    driver::Type(dlg.get(), 1123, U("  kancelář "));
    driver::Click(dlg.get(), IDOK);
    EXPECT_TRUE(Zpravy().empty());
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(d->m_strNazev, U("kancelář"));
    EXPECT_EQ(d->m_nId, m_nKancelar);
}

TEST_F(VolbaDialog, TheRangeDialogsNameTheFieldThatFailed) {
    // Two cases fill in two bad fields to pin the order of the checks. An empty "from" with
    // 31.2.2024 in "to" must give 80 at 1122, not 84 at 1121; an unknown group with the price
    // "abc" must give 81 at 1176. One message is expected each time, so checking stops at the
    // first failure.
    struct Pripad {
        const char* co;
        size_t nDialog;
        std::vector<std::pair<int, const char*>> texty;
        uint32_t nChyba;
        int nPole;
    } pripady[] = {
        {"191: no such day in 'to'", 3, {{1122, "1.2.2024"}, {1121, "31.2.2024"}}, 84, 1121},
        {"192: 'from' empty", 4, {{1122, ""}, {1121, "31.2.2024"}}, 80, 1122},
        {"192: a short year in 'from'", 4, {{1122, "1.2.24"}, {1121, "1.3.2024"}}, 84, 1122},
        {"214: unknown group and a price that is no number",
         5,
         {{1176, "Nic"}, {1132, "abc"}, {1133, "5"}},
         81,
         1176},
        {"214: a hidden group", 5, {{1176, "Auta"}, {1132, "1"}, {1133, "5"}}, 81, 1176},
        {"214: a bad 'to'", 5, {{1176, "Stroje"}, {1132, "1"}, {1133, "5x"}}, 106, 1133},
        {"215: 'to' empty", 6, {{1132, "1"}, {1133, " "}}, 80, 1133},
        {"215: a bad 'from'", 6, {{1132, "abc"}, {1133, "2"}}, 106, 1132},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        m_boxy.Clear();
        // A new dialog for each case, so that no text of the case before can cause the error.
        Otevreny dlg(kDialogy[c.nDialog].vytvor());
        for (auto [id, text] : c.texty) driver::Type(dlg.get(), id, U(text));
        driver::Click(dlg.get(), IDOK);
        EXPECT_EQ(Zpravy(), Chyby({c.nChyba}));
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), c.nPole);
    }
}

TEST_F(VolbaDialog, TheRangeDialogsHandBackWhatWasTyped) {
    {
        Otevreny dlg(new CDlgVolbaObdobiVyrazeni);
        driver::Type(dlg.get(), 1122, " 1.3.2024");
        driver::Type(dlg.get(), 1121, "5.1.2024");
        driver::Click(dlg.get(), IDOK);
        EXPECT_EQ(dlg.Result(), IDOK) << "a reversed range is accepted";
        // Dates come back as year * 10000 + month * 100 + day: 1.3.2024 gives 20240000 + 300 + 1 =
        // 20240301.
        EXPECT_EQ(dlg.as<CDlgVolbaObdobiVyrazeni>()->m_nOd, 20240301);
        EXPECT_EQ(dlg.as<CDlgVolbaObdobiVyrazeni>()->m_nDo, 20240105);
    }
    {
        Otevreny dlg(new CDlgVolbaSkupinyACeny);
        driver::Type(dlg.get(), 1176, " stroje ");
        driver::Type(dlg.get(), 1132, "-5");
        driver::Type(dlg.get(), 1133, "250,5");
        driver::Click(dlg.get(), IDOK);
        auto* d = dlg.as<CDlgVolbaSkupinyACeny>();
        EXPECT_EQ(dlg.Result(), IDOK);
        EXPECT_EQ(d->m_strNazev, "stroje");
        EXPECT_EQ(d->m_nId, m_nStroje);
        // Both prices have an exact binary form, so comparing doubles for equality holds here. The
        // second was typed with a decimal comma, and a negative lower bound is accepted.
        EXPECT_EQ(d->m_dOd, -5.0);
        EXPECT_EQ(d->m_dDo, 250.5);
    }
    EXPECT_TRUE(m_boxy.Calls().empty());
}

TEST_F(VolbaDialog, EnterMovesOnToTheNextFieldOrRunsOk) {
    // With every field empty, OK shows error 80: so the box tells that Enter ran OK.
    struct Pripad {
        size_t nDialog;
        int nPole;
        int nDalsi;  // where the focus goes, or 0 when OK runs
    } pripady[] = {
        {0, 1123, 0}, {1, 1123, 0},    {2, 1123, 0},    {3, 1122, 1121}, {3, 1121, 0},    {4, 1122, 1121},
        {4, 1121, 0}, {5, 1176, 1132}, {5, 1132, 1133}, {5, 1133, 0},    {6, 1132, 1133}, {6, 1133, 0},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(kDialogy[c.nDialog].titulek) + " field " + std::to_string(c.nPole));
        m_boxy.Clear();
        Otevreny dlg(kDialogy[c.nDialog].vytvor());
        // Set by hand because half the date and price cases start in a field other than the first.
        dlg.get()->FindWindow(c.nPole)->SetFocus();
        driver::PressEnter(dlg.get(), c.nPole);
        if (c.nDalsi) {
            EXPECT_TRUE(m_boxy.Calls().empty());
            EXPECT_EQ(driver::FocusId(), c.nDalsi);
        } else {
            EXPECT_EQ(Zpravy(), Chyby({80}));
        }
        // Holds on both paths: moving on doesn't end the dialog, and the OK that ran was refused.
        EXPECT_TRUE(dlg.Open());
    }
}

TEST_F(VolbaDialog, EnterInTheEmployeeCodeLooksItUpAndEnds) {
    Otevreny dlg(new CDlgVolbaZamestnance);
    driver::Type(dlg.get(), 1123, " k01 ");
    driver::PressEnter(dlg.get(), 1123);
    auto* d = dlg.as<CDlgVolbaZamestnance>();
    EXPECT_EQ(dlg.Result(), IDOK);
    // The code keeps the typed small letter and loses its spaces; the key and both names are read
    // from the row found.
    EXPECT_EQ(d->m_strKod, "k01");
    EXPECT_EQ(d->m_nId, m_nNovak);
    EXPECT_EQ(d->m_strJmeno, "Jan");
    EXPECT_EQ(d->m_strPrijmeni, U("Novák"));
}

TEST_F(VolbaDialog, NalistovatPicksFromLiveRowsAndTheLookUpDialogsEndAtOnce) {
    // The rows are those of the picker's first column, without the hidden ones. They are expected
    // in ascending order although the query text ends in DESC.
    struct Pripad {
        size_t nDialog;
        const char* volba;
        const char* dotaz;
        std::vector<wxString> radky;
    } pripady[] = {
        {0,
         "Sklad",
         "SELECT * FROM MISTO WHERE MISTO.UKAZOVAT ORDER BY MISTO.NAZEV DESC",
         {U("Kancelář"), "Sklad"}},
        {1, "Stroje", "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC", {"Stroje"}},
        {2, "K02", "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.KOD DESC", {"K01", "K02"}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.volba);
        Otevreny dlg(kDialogy[c.nDialog].vytvor());
        driver::Type(dlg.get(), 1123, "cokoli");
        OtevrenyVyber vyber;
        // The answer has to be arranged before the click, as the picker opens and closes within
        // it. Afterwards vyber holds the query and the rows that the picker showed.
        PriVyberu(c.volba, vyber);
        driver::Click(dlg.get(), 1120);
        EXPECT_EQ(vyber.strSql, c.dotaz);
        EXPECT_EQ(vyber.prvniSloupec, c.radky);
        // No click on OK: the pick alone ends the dialog, and it replaces the text typed before.
        EXPECT_EQ(dlg.Result(), IDOK);
        EXPECT_FALSE(dlg.Open());
        EXPECT_EQ(driver::Text(dlg.get(), 1123), c.volba);
    }
    EXPECT_TRUE(m_boxy.Calls().empty());
}

TEST_F(VolbaDialog, NalistovatHandsBackTheKeyOfItsOwnLookUp) {
    Otevreny mistnost(new CDlgVolbaMistnosti);
    OtevrenyVyber vyber;
    PriVyberu("Sklad", vyber);
    driver::Click(mistnost.get(), 1120);
    // The key must be the one the register gave the row when the fixture added it.
    EXPECT_EQ(mistnost.as<CDlgVolbaMistnosti>()->m_nId, m_nSklad);
    EXPECT_EQ(mistnost.as<CDlgVolbaMistnosti>()->m_strNazev, "Sklad");

    Otevreny zamestnanec(new CDlgVolbaZamestnance);
    OtevrenyVyber lide;
    PriVyberu("K01", lide);
    driver::Click(zamestnanec.get(), 1120);
    auto* d = zamestnanec.as<CDlgVolbaZamestnance>();
    EXPECT_EQ(d->m_nId, m_nNovak);
    EXPECT_EQ(d->m_strKod, "K01");
    EXPECT_EQ(d->m_strPrijmeni, U("Novák"));
}

TEST_F(VolbaDialog, NalistovatInTheGroupAndPriceDialogFillsTheNameAndMovesToThePrice) {
    Otevreny dlg(new CDlgVolbaSkupinyACeny);
    OtevrenyVyber zruseny;
    // An empty choice makes the picker end as cancelled.
    PriVyberu("", zruseny);
    driver::Type(dlg.get(), 1176, "psano");
    driver::Click(dlg.get(), 1120);
    // Without this check the next one would also pass if the button did nothing.
    EXPECT_TRUE(zruseny.bOtevren);
    EXPECT_EQ(driver::Text(dlg.get(), 1176), "psano") << "a cancelled pick changes nothing";

    OtevrenyVyber vyber;
    PriVyberu("Stroje", vyber);
    driver::Click(dlg.get(), 1120);
    EXPECT_EQ(vyber.strSql, "SELECT * FROM SKUPINA WHERE SKUPINA.UKAZOVAT ORDER BY SKUPINA.NAZEV DESC");
    EXPECT_EQ(driver::Text(dlg.get(), 1176), "Stroje");
    // Unlike in the look-up dialogs, a pick can't finish the job here, since the prices are still
    // to be typed; the focus goes to the first of them.
    EXPECT_TRUE(dlg.Open());
    EXPECT_EQ(driver::FocusId(), 1132);
    EXPECT_TRUE(m_boxy.Calls().empty());
}
