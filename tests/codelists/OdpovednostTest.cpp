// Making an employee responsible for a room and its assets, and handing one employee's responsibility
// to another.
#include "RegistrCiselniku.h"
#include "codelists/DlgNahradaOdpovednosti.h"
#include "codelists/DlgOdpovednostMistnosti.h"

namespace {

using M = CDlgOdpovednostMistnosti;
using N = CDlgNahradaOdpovednosti;

// The tests compare this with the whole message shown, so the line break and the wording must
// match the dialog's question exactly. The split literals join into one string.
const wxString kOtazkaMistnosti =
    U("Pozor, skutečně si přejete učinit zadaného zaměstnance odpovědného\nza veškerý majetek umístěný ve "
      "zvolené "
      "místnosti?");
const wxString kOtazkaNahrady =
    U("Pozor, skutečně si přejete provést náhradu odpovědnosti prvního\nzaměstnance za druhého pro veškerý "
      "majetek?");

// The rows are chosen so that a room's employee and the employee of an asset in it can differ,
// which lets the tests tell a change of the room from a change of the asset.
class Odpovednost : public RegistrCiselniku {
protected:
    Odpovednost() {
        m_nJan = m_reg.AddLide("JN", "Jan", U("Novák"));
        m_nPetr = m_reg.AddLide("PM", "Petr", U("Malý"));
        // Hidden by the last argument. Its id is not kept because the tests only type its code,
        // expecting the same refusal as for an unknown one.
        m_reg.AddLide("XX", "Skryty", "Zamestnanec", false);
        m_nKancelar = m_reg.AddMisto(U("Kancelář"), m_nJan);
        m_nSklad = m_reg.AddMisto("Sklad", m_nPetr);
        m_nArchiv = m_reg.AddMisto("Archiv", m_nJan, false);
        // No employee is given, so the room reads back with -1, and a hand-over must leave it so.
        m_nPrazdna = m_reg.AddMisto(U("Prázdná"));
        // In the office: two valid assets of different employees and a discarded one.
        m_reg.AddVec("1", "Stul", 1.0, -1, m_nKancelar, m_nJan);
        m_reg.AddVec("2", "Zidle", 1.0, -1, m_nKancelar, m_nPetr);
        Vyradit(m_reg.AddVec("3", "Stara skrin", 1.0, -1, m_nKancelar, m_nJan));
        // Stored in Petr's room but held by Jan: taking over the office must leave it alone, while
        // taking over Sklad must change it.
        m_reg.AddVec("4", "Regal", 1.0, -1, m_nSklad, m_nJan);
        // The only asset of this room is discarded, which makes the room count as having nothing
        // to take over (code 37).
        Vyradit(m_reg.AddVec("5", "Stary regal", 1.0, -1, m_nPrazdna, m_nPetr));
    }

    // Discarded, but still naming its room and employee, as rows written by earlier versions may.
    void Vyradit(int32_t nVec) {
        // Written directly to the table so that only the two discard columns change and the room
        // and employee ids stay in the row.
        Sql("UPDATE VECI SET VYRAZENO=1, DATUM_VYRAZENI=20240301 WHERE ID_VECI_VECI=" + std::to_string(nVec));
    }
    // Gives one "number|employee id" string per asset. The fixed order lets two snapshots be
    // compared as whole vectors.
    std::vector<std::string> Veci() { return Radky("SELECT INVC, ID_LIDE_VECI FROM VECI ORDER BY INVC"); }
    std::vector<std::string> Mistnosti() {
        return Radky("SELECT NAZEV, ID_LIDE_MISTO FROM MISTO ORDER BY ID_MISTO_MISTO");
    }
    // Builds a row in the form that Radky returns: R("1", 2) gives "1|2".
    static std::string R(const char* a, int32_t b) { return std::string(a) + "|" + std::to_string(b); }

    int32_t m_nJan = -1, m_nPetr = -1, m_nKancelar = -1, m_nSklad = -1, m_nArchiv = -1, m_nPrazdna = -1;
};

TEST_F(Odpovednost, TheEmployeeTakesTheRoomAndEveryAssetInItThatIsNotDiscarded) {
    Otevreny dlg(new CDlgOdpovednostMistnosti(nullptr));
    // Typed in capitals, accents included, to show that the room is found without regard to case.
    driver::Type(dlg.get(), M::IDC_MISTNOST, U("KANCELÁŘ"));
    driver::PressEnter(dlg.get(), M::IDC_MISTNOST);
    EXPECT_EQ(driver::FocusId(), M::IDC_KOD);
    driver::Type(dlg.get(), M::IDC_KOD, "pm");
    // Enter in the room field only moves the focus on, but Enter in the last field runs the whole
    // action, so OK is not clicked here.
    driver::PressEnter(dlg.get(), M::IDC_KOD);
    EXPECT_EQ(Zpravy(), std::vector<wxString>{kOtazkaMistnosti});
    EXPECT_FALSE(dlg.Open());
    EXPECT_EQ(dlg.Result(), IDOK);
    auto* d = dlg.as<CDlgOdpovednostMistnosti>();
    EXPECT_EQ(d->m_nIdMistnosti, m_nKancelar);
    EXPECT_EQ(d->m_nIdZamestnance, m_nPetr);
    // The code comes from the register, not from the field, where "pm" was typed.
    EXPECT_EQ(d->m_strKodZamestnance, "PM");
    EXPECT_EQ(d->m_strJmenoZamestnance, U("Petr Malý"));
    // Only "1" changes hands. "2" and "5" were Petr's already, "3" is discarded and "4" stands in
    // another room.
    EXPECT_EQ(Veci(), (std::vector<std::string>{R("1", m_nPetr), R("2", m_nPetr), R("3", m_nJan),
                                                R("4", m_nJan), R("5", m_nPetr)}));
    EXPECT_EQ(Hodnota("SELECT ID_LIDE_MISTO FROM MISTO WHERE ID_MISTO_MISTO=" + std::to_string(m_nKancelar)),
              std::to_string(m_nPetr));
}

TEST_F(Odpovednost, TheRoomDialogRefusesWhatItCannotDoAndWritesNothing) {
    // One row holds the two texts typed, the answer prepared for the question, the messages
    // expected and the field that must get the focus.
    struct Pripad {
        const char* co;
        const char *mistnost, *kod;
        int nOdpoved;
        std::vector<wxString> zpravy;
        int nPole;
    } pripady[] = {
        {"no room", "", "JN", QVMB_IDYES, Chyby({27}), M::IDC_MISTNOST},
        {"no code", "Sklad", "", QVMB_IDYES, Chyby({28}), M::IDC_KOD},
        {"a room with a forbidden character", "Sklad%", "JN", QVMB_IDYES, Chyby({120}), M::IDC_MISTNOST},
        {"a code with a forbidden character", "Sklad", "J'N", QVMB_IDYES, Chyby({120}), M::IDC_KOD},
        {"the room typed with a leading blank", " Sklad", "JN", QVMB_IDYES, Chyby({18}), M::IDC_MISTNOST},
        {"a hidden room", "Archiv", "JN", QVMB_IDYES, Chyby({18}), M::IDC_MISTNOST},
        {"a hidden employee", "Sklad", "XX", QVMB_IDYES, Chyby({7}), M::IDC_KOD},
        {"only discarded assets in the room", "Prázdná", "JN", QVMB_IDYES, Chyby({37}), M::IDC_MISTNOST},
        {"the answer no", "Sklad", "JN", QVMB_IDNO, {kOtazkaMistnosti}, M::IDC_MISTNOST},
    };
    // Taken before the first case and compared after the last, so a write left behind by one of
    // the cases would show.
    const std::vector<std::string> veci = Veci(), mistnosti = Mistnosti();
    // The same dialog serves all the cases, so each refusal must also leave it usable for the next
    // attempt.
    Otevreny dlg(new CDlgOdpovednostMistnosti(nullptr));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        m_boxy.Clear();
        // Refused input is paired with the answer yes: if the question were asked by mistake, the
        // action would go on and show up in the messages and the data.
        m_boxy.Answer(p.nOdpoved);
        // Both fields are typed again in each round, so no case leans on text from the one before.
        // The room is not trimmed: " Sklad" is refused with 18.
        driver::Type(dlg.get(), M::IDC_MISTNOST, U(p.mistnost));
        driver::Type(dlg.get(), M::IDC_KOD, p.kod);
        driver::Click(dlg.get(), M::IDC_OK);
        EXPECT_EQ(Zpravy(), p.zpravy);
        EXPECT_TRUE(dlg.Open());
        EXPECT_EQ(driver::FocusId(), p.nPole);
        // The result stays -1 even in the case answered no, where both room and employee were
        // found.
        EXPECT_EQ(dlg.as<CDlgOdpovednostMistnosti>()->m_nIdMistnosti, -1);
    }
    EXPECT_EQ(Veci(), veci);
    EXPECT_EQ(Mistnosti(), mistnosti);
}

TEST_F(Odpovednost, ChoosingTheEmployeeRunsTheWholeActionAndATypedRoomStays) {
    Otevreny dlg(new CDlgOdpovednostMistnosti(nullptr));
    OtevrenyVyber mistnost;
    PriVyberu("Sklad", mistnost);
    // The code is filled in first to show that choosing a room neither clears it nor starts the
    // action, though both fields are then complete.
    driver::Type(dlg.get(), M::IDC_KOD, "PM");
    driver::Click(dlg.get(), M::IDC_NALISTOVAT_MISTNOST);
    EXPECT_EQ(mistnost.strSql, "SELECT * FROM MISTO WHERE MISTO.UKAZOVAT ORDER BY MISTO.NAZEV DESC");
    // The query sorts descending, yet the list reads ascending. The hidden Archiv is left out.
    EXPECT_EQ(mistnost.prvniSloupec, (std::vector<wxString>{U("Kancelář"), U("Prázdná"), "Sklad"}));
    EXPECT_EQ(driver::Text(dlg.get(), M::IDC_MISTNOST), "Sklad");
    EXPECT_EQ(driver::Text(dlg.get(), M::IDC_KOD), "PM");
    EXPECT_EQ(driver::FocusId(), M::IDC_KOD);
    EXPECT_TRUE(m_boxy.Calls().empty());

    OtevrenyVyber zamestnanec;
    PriVyberu("PM", zamestnanec);
    // Choosing the employee continues straight to the question and the write, without Enter or OK.
    driver::Click(dlg.get(), M::IDC_NALISTOVAT_ZAMESTNANCE);
    EXPECT_EQ(zamestnanec.strSql, "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.KOD DESC");
    EXPECT_EQ(Zpravy(), std::vector<wxString>{kOtazkaMistnosti});
    EXPECT_EQ(dlg.Result(), IDOK);
    // Sklad was Petr's from the start, so the asset is the one that proves the write: "4" passes
    // from Jan to Petr.
    EXPECT_EQ(Hodnota("SELECT ID_LIDE_VECI FROM VECI WHERE INVC='4'"), std::to_string(m_nPetr));
}

TEST_F(Odpovednost, AFailedWriteOfTheRoomUndoesTheAssetsAndEndsWith16) {
    const std::vector<std::string> veci = Veci(), mistnosti = Mistnosti();
    // The assets can still be written while the room cannot. The office is used because asset "1"
    // would change there, so a missing rollback would be seen in Veci().
    Selze("UPDATE", "MISTO");
    Otevreny dlg(new CDlgOdpovednostMistnosti(nullptr));
    driver::Type(dlg.get(), M::IDC_MISTNOST, U("Kancelář"));
    driver::Type(dlg.get(), M::IDC_KOD, "PM");
    driver::Click(dlg.get(), M::IDC_OK);
    EXPECT_EQ(Zpravy(), (std::vector<wxString>{kOtazkaMistnosti, CChyba::Text(16)}));
    // Unlike refused input, which keeps the dialog open for another try, a failed write ends it as
    // cancelled and leaves the ids at -1.
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_EQ(dlg.as<CDlgOdpovednostMistnosti>()->m_nIdMistnosti, -1);
    EXPECT_EQ(Veci(), veci);
    EXPECT_EQ(Mistnosti(), mistnosti);
}

TEST_F(Odpovednost, TheSecondEmployeeTakesTheFirstOnesLiveRoomsAndAllHisAssets) {
    Otevreny dlg(new CDlgNahradaOdpovednosti(nullptr));
    // Here the blanks around the code are dropped and case is ignored, so " jn " finds JN.
    driver::Type(dlg.get(), N::IDC_KOD_PRVNI, " jn ");
    driver::PressEnter(dlg.get(), N::IDC_KOD_PRVNI);
    EXPECT_EQ(driver::FocusId(), N::IDC_KOD_DRUHY);
    driver::Type(dlg.get(), N::IDC_KOD_DRUHY, "PM");
    driver::PressEnter(dlg.get(), N::IDC_KOD_DRUHY);
    EXPECT_EQ(Zpravy(), std::vector<wxString>{kOtazkaNahrady});
    EXPECT_EQ(dlg.Result(), IDOK);
    auto* d = dlg.as<CDlgNahradaOdpovednosti>();
    // The field shows the trimmed text but keeps the typed case, whereas the code handed back as
    // the result is in the register's spelling.
    EXPECT_EQ(driver::Text(dlg.get(), N::IDC_KOD_PRVNI), "jn");
    EXPECT_EQ(d->m_nIdPrvniho, m_nJan);
    EXPECT_EQ(d->m_nIdDruheho, m_nPetr);
    EXPECT_EQ(d->m_strKodDruheho, "PM");
    EXPECT_EQ(d->m_strJmenoDruheho, U("Petr Malý"));
    // Discarded assets go over too: "3" passes to Petr here, though the room dialog would leave it
    // with Jan.
    EXPECT_EQ(Veci(), (std::vector<std::string>{R("1", m_nPetr), R("2", m_nPetr), R("3", m_nPetr),
                                                R("4", m_nPetr), R("5", m_nPetr)}));
    // The hidden Archiv stays with Jan and the room without an employee keeps -1. Only Kancelář
    // changes, as Sklad was Petr's already.
    EXPECT_EQ(Mistnosti(), (std::vector<std::string>{R("Kancelář", m_nPetr), R("Sklad", m_nPetr),
                                                     R("Archiv", m_nJan), R("Prázdná", -1)}));
    // Handing everything over does not hide the first employee.
    EXPECT_EQ(Hodnota("SELECT UKAZOVAT FROM LIDE WHERE ID_LIDE_LIDE=" + std::to_string(m_nJan)), "1");
}

TEST_F(Odpovednost, HandingOverToHimselfChangesNothingAndEndsWithOk) {
    const std::vector<std::string> veci = Veci(), mistnosti = Mistnosti();
    Otevreny dlg(new CDlgNahradaOdpovednosti(nullptr));
    driver::Type(dlg.get(), N::IDC_KOD_PRVNI, "JN");
    // The two texts differ in case but lead to the same id, so it is the employee that counts and
    // not the spelling.
    driver::Type(dlg.get(), N::IDC_KOD_DRUHY, "jn");
    driver::Click(dlg.get(), N::IDC_OK);
    EXPECT_EQ(dlg.Result(), IDOK);
    EXPECT_EQ(dlg.as<CDlgNahradaOdpovednosti>()->m_nIdDruheho, m_nJan);
    EXPECT_EQ(Veci(), veci);
    EXPECT_EQ(Mistnosti(), mistnosti);
}

TEST_F(Odpovednost, TheHandOverRefusesWhatItCannotDoAndWritesNothing) {
    // The order of the checks shows in "J*N" with an empty second code: the result is 28 on the
    // second field, not 120 on the first, because both are tested for being filled before either
    // is tested for characters.
    struct Pripad {
        const char* co;
        const char *prvni, *druhy;
        int nOdpoved;
        std::vector<wxString> zpravy;
        int nPole;
    } pripady[] = {
        {"no first code", "  ", "PM", QVMB_IDYES, Chyby({28}), N::IDC_KOD_PRVNI},
        {"no second code", "JN", "", QVMB_IDYES, Chyby({28}), N::IDC_KOD_DRUHY},
        {"both codes are checked as filled first", "J*N", "", QVMB_IDYES, Chyby({28}), N::IDC_KOD_DRUHY},
        {"a forbidden character in the second", "JN", "P]M", QVMB_IDYES, Chyby({120}), N::IDC_KOD_DRUHY},
        {"an unknown first", "NN", "PM", QVMB_IDYES, Chyby({7}), N::IDC_KOD_PRVNI},
        {"a hidden second", "JN", "XX", QVMB_IDYES, Chyby({7}), N::IDC_KOD_DRUHY},
        {"the answer no", "JN", "PM", QVMB_IDNO, {kOtazkaNahrady}, N::IDC_KOD_PRVNI},
    };
    const std::vector<std::string> veci = Veci(), mistnosti = Mistnosti();
    Otevreny dlg(new CDlgNahradaOdpovednosti(nullptr));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        m_boxy.Clear();
        m_boxy.Answer(p.nOdpoved);
        driver::Type(dlg.get(), N::IDC_KOD_PRVNI, p.prvni);
        driver::Type(dlg.get(), N::IDC_KOD_DRUHY, p.druhy);
        driver::Click(dlg.get(), N::IDC_OK);
        EXPECT_EQ(Zpravy(), p.zpravy);
        EXPECT_TRUE(dlg.Open());
        // The focus goes to the field at fault, and after the answer no it returns to the first
        // one.
        EXPECT_EQ(driver::FocusId(), p.nPole);
    }
    EXPECT_EQ(Veci(), veci);
    EXPECT_EQ(Mistnosti(), mistnosti);
}

TEST_F(Odpovednost, AFailedHandOverUndoesTheRoomsAndEndsWith5) {
    const std::vector<std::string> veci = Veci(), mistnosti = Mistnosti();
    // Rooms can still be written while assets cannot. Jan's Kancelář would then differ in
    // Mistnosti() if the rooms were not rolled back.
    Selze("UPDATE", "VECI");
    Otevreny dlg(new CDlgNahradaOdpovednosti(nullptr));
    OtevrenyVyber prvni, druhy;
    PriVyberu("JN", prvni);
    // Choosing the first employee only moves the focus to the second code. Choosing the second one
    // runs the action.
    driver::Click(dlg.get(), N::IDC_NALISTOVAT1);
    EXPECT_EQ(driver::FocusId(), N::IDC_KOD_DRUHY);
    EXPECT_EQ(prvni.prvniSloupec, (std::vector<wxString>{"JN", "PM"}));
    PriVyberu("PM", druhy);
    driver::Click(dlg.get(), N::IDC_NALISTOVAT2);
    EXPECT_EQ(Zpravy(), (std::vector<wxString>{kOtazkaNahrady, CChyba::Text(5)}));
    EXPECT_EQ(dlg.Result(), IDCANCEL);
    EXPECT_EQ(dlg.as<CDlgNahradaOdpovednosti>()->m_nIdPrvniho, -1);
    EXPECT_EQ(Veci(), veci);
    EXPECT_EQ(Mistnosti(), mistnosti);
}

}  // namespace
