// The corrections page's decisions on a real register: load, validation, store, delete, the code-list
// results and the re-reads after a move.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NovyMajetekRegistr.h"
#include "core/Zpravy.h"
#include "records/Opravy.h"

namespace {

using F = IdyFormulare;

// The base classes are built before the members here, so the register and its group, room and
// employee keys exist by the time idVec is set. Google Test constructs a new fixture object for
// each TEST_F.
class OpravyTest : public ::testing::Test, public NovyMajetekRegistr {
protected:
    // The price has more decimals than the page shows ("12.35"), so a store that wrote the
    // displayed text back would be noticed. The date is year, month and day in one number:
    // 20240305 is 5 March 2024.
    int32_t idVec = reg.AddVec("A-1", W("Psací stůl"), 12.3456789, idSkupina, idMisto, idLide, 20240305);

    // The page after the user typed the number and pressed Enter.
    OpravaMajetku Nacteny(const char* invc = "A-1") {
        // EXPECT is used because the ASSERT macros return without a value and so don't compile in
        // a function that returns an object. A failed load is therefore reported, but the calling
        // test carries on with whatever was filled in.
        OpravaMajetku m;
        m.m_strInvc = invc;
        const VysledekAkce v = opravy::NacistMajetek(&Db(), m);
        EXPECT_EQ(v.nChyba, 0u) << invc;
        return m;
    }
    // Discards the asset by direct SQL, clearing its room and employee keys to -1 as well. The
    // number goes into the statement as it is, so it must not contain an apostrophe.
    void Vyrad(const char* invc) {
        Db().Execute(std::string("UPDATE VECI SET VYRAZENO=1, DATUM_VYRAZENI=20240101, ID_MISTO_VECI=-1, "
                                 "ID_LIDE_VECI=-1 WHERE INVC='") +
                     invc + "'");
    }
    // The WHERE clause travels in the table-name argument, which narrows the dump to one asset.
    // Columns come back separated by "|" with a newline after the row.
    std::string Radek(int32_t id) { return Obsah(Db(), "VECI WHERE ID_VECI_VECI=" + std::to_string(id)); }
};

}  // namespace

TEST_F(OpravyTest, LoadTakesTheAssetAsStoredAndKeepsItAsTheLoadedValues) {
    Db().Execute("UPDATE VECI SET NABYTI='dar', POZNAMKA='stará'");
    OpravaMajetku m;
    // Spaces around the number and a different letter case must not prevent the match. Afterwards
    // the field holds the stored spelling, "A-1".
    m.m_strInvc = " a-1 ";
    const VysledekAkce v = opravy::NacistMajetek(&Db(), m);
    ASSERT_EQ(v.nChyba, 0u);
    EXPECT_EQ(v.nPole, F::IDC_NAZEV);
    EXPECT_TRUE(v.bZobrazit);
    EXPECT_EQ(m.m_strInvc, "A-1");
    EXPECT_EQ(m.m_strNazev, W("Psací stůl"));
    EXPECT_EQ(m.m_strNabyti, "dar");
    EXPECT_EQ(m.m_strPoznamka, W("stará"));
    // The text is rounded to two decimals while m_dCena keeps the full value. The store test
    // relies on this pair to keep an untouched price exact.
    EXPECT_EQ(m.m_strCena, "12.35");
    EXPECT_DOUBLE_EQ(m.m_dCena, 12.3456789);
    // Day and month are padded with a space to two places, so 5 March gives " 5. 3.2024".
    EXPECT_EQ(m.m_strDatum, " 5. 3.2024");
    EXPECT_EQ(m.m_nDatum, 20240305);
    EXPECT_EQ(m.m_nIdVeci, idVec);
    EXPECT_EQ(m.m_strSkupina, W("Nábytek"));
    EXPECT_EQ(m.m_strPopisSkupiny, W("Stoly a židle"));
    EXPECT_EQ(m.m_strMistnost, W("Kancelář 12"));
    EXPECT_EQ(m.m_strKodOdpovedneho, "JN");
    EXPECT_EQ(m.m_strJmenoOdpovedneho, W("Jan Novák"));
    EXPECT_EQ(m.m_nIdSkupina, idSkupina);
    EXPECT_EQ(m.m_nIdMisto, idMisto);
    EXPECT_EQ(m.m_nIdLide, idLide);

    // Whatever is typed afterwards, "Původni" brings the loaded asset back, price and date reformatted.
    OpravaMajetku zmeneny = m;
    // Each text and number gets a value different from the loaded one, so a field that Puvodni
    // forgot to restore would still show it below.
    zmeneny.m_strInvc = "B", zmeneny.m_strNazev = "x", zmeneny.m_strNabyti = "y", zmeneny.m_strPoznamka = "z";
    zmeneny.m_strCena = "7", zmeneny.m_dCena = 7, zmeneny.m_strDatum = "1.1.2000", zmeneny.m_nDatum = 1;
    // These three calls take the current group, room and employee off the page. The loaded copies
    // must survive that, or Puvodni would have nothing to bring back.
    novy::OdstraneniSkupiny(zmeneny, idSkupina);
    novy::OdstraneniMistnosti(zmeneny, idMisto);
    novy::OdstraneniZamestnance(zmeneny, idLide);
    opravy::Puvodni(zmeneny);
    // Pointers to members let one loop compare the twelve texts with m, the untouched copy made
    // right after loading. A text field added to the page needs an entry here to be covered.
    for (auto text : {&TextyMajetku::m_strInvc, &TextyMajetku::m_strNazev, &TextyMajetku::m_strNabyti,
                      &TextyMajetku::m_strCena, &TextyMajetku::m_strPoznamka, &TextyMajetku::m_strDatum,
                      &TextyMajetku::m_strSkupina, &TextyMajetku::m_strPopisSkupiny,
                      &TextyMajetku::m_strMistnost, &TextyMajetku::m_strPopisMistnosti,
                      &TextyMajetku::m_strKodOdpovedneho, &TextyMajetku::m_strJmenoOdpovedneho})
        EXPECT_EQ(zmeneny.*text, m.*text);
    EXPECT_DOUBLE_EQ(zmeneny.m_dCena, 12.3456789);
    EXPECT_EQ(zmeneny.m_nDatum, 20240305);
    EXPECT_EQ(zmeneny.m_nIdSkupina, idSkupina);
    EXPECT_EQ(zmeneny.m_nIdMisto, idMisto);
    EXPECT_EQ(zmeneny.m_nIdLide, idLide);
    EXPECT_EQ(zmeneny.m_nIdVeci, idVec);
}

TEST_F(OpravyTest, LoadRefusalsAndFailures) {
    // D-1 exists but is discarded, and it must give the same code 43 as Z-9, which was never
    // entered.
    reg.AddVec("D-1", W("Vyřazená židle"), 10, idSkupina, idMisto, idLide);
    Vyrad("D-1");
    // No room has the key idMisto + 100, so M-1 is found while its room is not. That is code 44,
    // which ends the page, unlike a number nobody has.
    reg.AddVec("M-1", W("Lampa"), 10, idSkupina, idMisto + 100, idLide);
    // pred damages the register before the load and po repairs it; empty strings mean the row
    // needs neither. Codes 42, 43 and 120 send the focus back to the number, while 44 and 45 name
    // no field and set bKonec.
    struct Pripad {
        const char* co;
        const char* invc;
        const char* pred;
        const char* po;
        uint32_t nChyba;
        int nPole;
        bool bKonec;
    } pripady[] = {
        {"empty", "   ", "", "", 42, F::IDC_INVC, false},
        {"a quote", "x'y", "", "", 120, F::IDC_INVC, false},
        {"a wildcard", "A*", "", "", 120, F::IDC_INVC, false},
        {"only a discarded asset has it", "D-1", "", "", 43, F::IDC_INVC, false},
        {"nobody has it", "Z-9", "", "", 43, F::IDC_INVC, false},
        {"its room row is gone", "M-1", "", "", 44, 0, true},
        {"its group row is gone", "A-1", "CREATE TABLE S_X AS SELECT * FROM SKUPINA; DELETE FROM SKUPINA",
         "INSERT INTO SKUPINA SELECT * FROM S_X; DROP TABLE S_X", 44, 0, true},
        {"its employee row is gone", "A-1", "CREATE TABLE L_X AS SELECT * FROM LIDE; DELETE FROM LIDE",
         "INSERT INTO LIDE SELECT * FROM L_X; DROP TABLE L_X", 44, 0, true},
        {"the register fails", "A-1", "ALTER TABLE MISTO RENAME TO X_MISTO",
         "ALTER TABLE X_MISTO RENAME TO MISTO", 45, 0, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        OpravaMajetku m;
        m.m_strInvc = p.invc;
        if (*p.pred) Db().Execute(p.pred);
        const VysledekAkce v = opravy::NacistMajetek(&Db(), m);
        // The repair runs before the expectations and in the same pass, so the next row starts
        // from an intact register even when this one fails.
        if (*p.po) Db().Execute(p.po);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_EQ(v.nPole, p.nPole);
        EXPECT_EQ(v.bKonec, p.bKonec);
        // A key of -1 means no asset is loaded. No refusal may leave a key behind, because the
        // store and the delete work by it.
        EXPECT_EQ(m.m_nIdVeci, -1);
    }
}

TEST_F(OpravyTest, PartsHiddenAfterEntryStillLoadAndStore) {
    // UKAZOVAT=0 hides a code-list row. An asset that already refers to hidden rows must still
    // resolve them, otherwise it could no longer be corrected.
    Db().Execute("UPDATE SKUPINA SET UKAZOVAT=0; UPDATE MISTO SET UKAZOVAT=0; UPDATE LIDE SET UKAZOVAT=0");
    OpravaMajetku m = Nacteny();
    EXPECT_EQ(m.m_strSkupina, W("Nábytek"));
    EXPECT_EQ(m.m_strMistnost, W("Kancelář 12"));
    EXPECT_EQ(m.m_strKodOdpovedneho, "JN");
    ASSERT_EQ(opravy::ZkontrolujUdaje(m).nChyba, 0u);
    EXPECT_EQ(opravy::UlozOpravu(&Db(), m).nChyba, 0u);
}

TEST_F(OpravyTest, ValidationCodesAndFocusInTheirOrder) {
    // Each change is applied to a freshly loaded, valid asset. Where a row breaks two things, the
    // expected code shows which check comes first: "A'1" with an empty name gives 29 on the name,
    // not 120 on the number.
    struct Pripad {
        const char* co;
        // A std::function is needed rather than a plain function pointer because one of the
        // lambdas captures the fixture to reach idSkupina.
        std::function<void(OpravaMajetku&)> zmena;
        uint32_t nChyba;
        int nFokus;
    } pripady[] = {
        {"name and price empty", [](OpravaMajetku& m) { m.m_strNazev = " ", m.m_strCena.clear(); }, 29,
         F::IDC_NAZEV},
        {"inventory number empty", [](OpravaMajetku& m) { m.m_strInvc.clear(); }, 29, F::IDC_INVC},
        {"date empty", [](OpravaMajetku& m) { m.m_strDatum = "\t"; }, 29, F::IDC_DATUM},
        {"a missing field before a forbidden character",
         [](OpravaMajetku& m) { m.m_strInvc = "A'1", m.m_strNazev.clear(); }, 29, F::IDC_NAZEV},
        {"forbidden character in the number", [](OpravaMajetku& m) { m.m_strInvc = "A[1]"; }, 120,
         F::IDC_INVC},
        {"negative price", [](OpravaMajetku& m) { m.m_strCena = "-1"; }, 30, F::IDC_CENA},
        {"price not a number", [](OpravaMajetku& m) { m.m_strCena = "12a"; }, 30, F::IDC_CENA},
        {"no 31st of February", [](OpravaMajetku& m) { m.m_strDatum = "31.2.2024"; }, 31, F::IDC_DATUM},
        {"group removed by its dialog", [this](OpravaMajetku& m) { novy::OdstraneniSkupiny(m, idSkupina); },
         26, F::IDC_SKUPINA},
        {"room unresolved", [](OpravaMajetku& m) { m.m_nIdMisto = -1; }, 27, F::IDC_MISTNOST},
        {"employee unresolved", [](OpravaMajetku& m) { m.m_nIdLide = -1; }, 28, F::IDC_KOD_ODPOVEDNEHO},
    };
    for (const Pripad& p : pripady) {
        OpravaMajetku m = Nacteny();
        p.zmena(m);
        const VysledekAkce v = opravy::ZkontrolujUdaje(m);
        EXPECT_EQ(v.nChyba, p.nChyba) << p.co;
        EXPECT_EQ(v.nPole, p.nFokus) << p.co;
        EXPECT_FALSE(v.bKonec) << p.co;
    }
    // Only the number is checked for forbidden characters: a resolved room is the key, not its text.
    OpravaMajetku m = Nacteny();
    // The asterisk would be refused in the inventory number, but here m_nIdMisto is still valid
    // and that is what validation looks at.
    m.m_strMistnost = "Kancel*";
    m.m_strInvc = "  A-2 ";
    // A decimal comma and surrounding spaces are accepted: " 15,5 " becomes 15.5 in m_dCena.
    // Validation fills the parsed values and trims the number in place, so it has to run before
    // the store.
    m.m_strCena = " 15,5 ";
    ASSERT_EQ(opravy::ZkontrolujUdaje(m).nChyba, 0u);
    EXPECT_EQ(m.m_strInvc, "A-2");
    EXPECT_DOUBLE_EQ(m.m_dCena, 15.5);
    EXPECT_EQ(m.m_nDatum, 20240305);
}

TEST_F(OpravyTest, StoreWritesTheCorrectionByKeyAndKeepsAnUntouchedPriceExact) {
    const int32_t idJiny = reg.AddLide("EV", W("Eva"), W("Malá"));
    const int32_t idSkupina2 = reg.AddSkupina(W("Stroje"));
    const int32_t idMisto2 = reg.AddMisto(W("Sklad"), idLide);
    // Both snapshots are taken after the extra employee, group and room were added, so a
    // difference at the end can come only from the two stores.
    const std::string ids = Obsah(Db(), "IDS"), mista = Obsah(Db(), "MISTO");

    // Only the note changed: the price shown as "12.35" stays 12.3456789.
    OpravaMajetku m = Nacteny();
    m.m_strPoznamka = W("opravená");
    ASSERT_EQ(opravy::ZkontrolujUdaje(m).nChyba, 0u);
    ASSERT_EQ(opravy::UlozOpravu(&Db(), m).nChyba, 0u);
    Statement st(Db().Handle(), "SELECT CENA, POZNAMKA, ID_VECI_VECI FROM VECI");
    ASSERT_TRUE(st.Step());
    // The comparison is exact on purpose. Had the store parsed "12.35" again, the column would
    // hold 12.35 instead of 12.3456789.
    EXPECT_EQ(sqlite3_column_double(st.Get(), 0), 12.3456789);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 1)), "opravená");
    EXPECT_EQ(sqlite3_column_int(st.Get(), 2), idVec);
    // There is no second row, so the store updated the asset instead of inserting a copy. Stepping
    // to the end also finishes the SELECT before the next store writes.
    EXPECT_FALSE(st.Step());

    // Everything changed, the number only in its letter case: stored as typed, the price as parsed.
    m = Nacteny();
    // "a-1" equals the asset's own stored number apart from case. The duplicate check must leave
    // out the asset being corrected, or this store would be refused with 47.
    m.m_strInvc = "a-1", m.m_strNazev = W("Stůl"), m.m_strNabyti = "dar", m.m_strCena = "12.5";
    // Only the keys of the group, room and employee change here; their texts stay as loaded. The
    // row below holds the new keys, which shows that the store goes by them and not by the
    // displayed names.
    m.m_strDatum = "1.2.2023", m.m_nIdSkupina = idSkupina2, m.m_nIdMisto = idMisto2, m.m_nIdLide = idJiny;
    ASSERT_EQ(opravy::ZkontrolujUdaje(m).nChyba, 0u);
    ASSERT_EQ(opravy::UlozOpravu(&Db(), m).nChyba, 0u);
    // The typed date 1.2.2023 is stored as 20230201. The note "opravená" comes from the first
    // store and was carried through the second load unchanged.
    EXPECT_EQ(Radek(idVec), std::to_string(idVec) + "|a-1|12.5|Stůl|20230201|-1|" + std::to_string(idMisto2) +
                                "|" + std::to_string(idJiny) + "|dar|" + std::to_string(idSkupina2) +
                                "|opravená|0|\n");
    EXPECT_EQ(Obsah(Db(), "IDS"), ids);
    EXPECT_EQ(Obsah(Db(), "MISTO"), mista) << "the rooms' responsible employees stay";
    EXPECT_FALSE(Db().InTransaction());
}

// A number held by a discarded asset gives 46 and one held by a live asset gives 47. In both cases
// bKonec stays false and the focus returns to the number, so the user can type another.
TEST_F(OpravyTest, NumberOfAnotherAssetIsRefusedAndTheRowStays) {
    reg.AddVec(W("Ž-001"), W("Starý stůl"), 10, idSkupina, idMisto, idLide);
    Vyrad("Ž-001");
    reg.AddVec(W("ř-002"), W("Židle"), 10, idSkupina, idMisto, idLide);
    const std::string veci = Obsah(Db(), "VECI");
    // The second and fourth rows differ from the stored numbers only in the case of an accented
    // letter. SQLite's built-in case folding covers ASCII only, so the match has to come from a
    // comparison that knows these letters.
    struct Pripad {
        const char* invc;
        uint32_t nChyba;
    } pripady[] = {{"Ž-001", 46}, {"ž-001", 46}, {"ř-002", 47}, {"Ř-002", 47}};
    for (const Pripad& p : pripady) {
        OpravaMajetku m = Nacteny();
        m.m_strInvc = W(p.invc);
        // Validation passes because it doesn't see the register; only the store can find that the
        // number is taken.
        ASSERT_EQ(opravy::ZkontrolujUdaje(m).nChyba, 0u);
        const VysledekAkce v = opravy::UlozOpravu(&Db(), m);
        EXPECT_EQ(v.nChyba, p.nChyba) << p.invc;
        EXPECT_EQ(v.nPole, F::IDC_INVC) << p.invc;
        EXPECT_FALSE(v.bKonec) << p.invc;
        EXPECT_EQ(Obsah(Db(), "VECI"), veci) << p.invc;
    }
}

TEST_F(OpravyTest, FailedStoreOrDeleteChangesNothingAndEmptiesThePage) {
    struct Pripad {
        const char* co;
        // The store and the delete share this signature, so one table can drive both through the
        // same failures.
        std::function<VysledekAkce(Database*, const OpravaMajetku&)> akce;
        const char* pred;
        const char* po;
        uint32_t nChyba;
    } pripady[] = {
        {"the update fails", opravy::UlozOpravu,
         "CREATE TRIGGER t BEFORE UPDATE ON VECI BEGIN SELECT RAISE(ABORT, 'disk'); END", "DROP TRIGGER t",
         45},
        {"the asset is gone before the store", opravy::UlozOpravu,
         "CREATE TABLE V_X AS SELECT * FROM VECI; DELETE FROM VECI",
         "INSERT INTO VECI SELECT * FROM V_X; DROP TABLE V_X", 32},
        {"the delete fails", opravy::VymazatMajetek,
         "CREATE TRIGGER t BEFORE DELETE ON VECI BEGIN SELECT RAISE(ABORT, 'disk'); END", "DROP TRIGGER t",
         45},
        {"the asset is gone before the delete", opravy::VymazatMajetek,
         "CREATE TABLE V_X AS SELECT * FROM VECI; DELETE FROM VECI",
         "INSERT INTO VECI SELECT * FROM V_X; DROP TABLE V_X", 32},
    };
    // The triggers make SQLite abort the UPDATE or DELETE, which gives 45. In the other rows the
    // asset has been moved out to V_X, so the statement runs but finds nothing to change, which
    // gives 32.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        OpravaMajetku m = Nacteny();
        m.m_strNazev = "Jiný";
        ASSERT_EQ(opravy::ZkontrolujUdaje(m).nChyba, 0u);
        // The snapshot precedes the damage and is compared after the repair, so the table must
        // match it row for row in the "gone" cases too.
        const std::string veci = Obsah(Db(), "VECI");
        Db().Execute(p.pred);
        const VysledekAkce v = p.akce(&Db(), m);
        // This is checked before the repair, whose statements would otherwise run inside a
        // transaction left open by the failed action.
        EXPECT_FALSE(Db().InTransaction());
        Db().Execute(p.po);
        EXPECT_EQ(v.nChyba, p.nChyba);
        EXPECT_TRUE(v.bKonec);
        EXPECT_EQ(Obsah(Db(), "VECI"), veci);
    }
}

TEST_F(OpravyTest, DeleteRemovesTheRowAndLeavesTheCounter) {
    // A second asset with the same group, room and employee shows that the delete picks its row by
    // the asset's key.
    const int32_t idDruhy = reg.AddVec("A-2", W("Židle"), 10, idSkupina, idMisto, idLide);
    const std::string ids = Obsah(Db(), "IDS");
    // Unlike a store, the delete needs no validation first; the loaded key is enough.
    const OpravaMajetku m = Nacteny();
    ASSERT_EQ(opravy::VymazatMajetek(&Db(), m).nChyba, 0u);
    EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI WHERE ID_VECI_VECI=" + std::to_string(idVec)), 0);
    EXPECT_EQ(Cislo(Db(), "SELECT COUNT(*) FROM VECI WHERE ID_VECI_VECI=" + std::to_string(idDruhy)), 1);
    EXPECT_EQ(Obsah(Db(), "IDS"), ids);
}

TEST_F(OpravyTest, CodeListResultsChangeTheLoadedPartsToo) {
    const OpravaMajetku nacteny = Nacteny();
    const int32_t idJiny = reg.AddLide("EV", W("Eva"), W("Malá"));
    // Each part is expected twice: as currently shown, and as loaded, which is what Puvodni would
    // return. zmena is the expected return value and speaks for the current part only: renaming
    // the loaded group after another was chosen returns false, yet the loaded name still becomes
    // "S2".
    struct Pripad {
        const char* co;
        std::function<void(OpravaMajetku&)> pred;  // what the user did on the page first
        std::function<bool(OpravaMajetku&)> akce;
        bool zmena;
        const char *skupina, *puvodniSkupina, *mistnost, *puvodniMistnost, *kod, *puvodniKod;
        int32_t idLide, puvodniIdLide;
    } pripady[] = {
        {"the asset's group renamed", nullptr,
         [this](OpravaMajetku& m) { return opravy::ZmenaSkupiny(m, idSkupina, "S2", "s2"); }, true, "S2",
         "S2", "Kancelář 12", "Kancelář 12", "JN", "JN", idLide, idLide},
        {"the loaded group renamed after another was chosen",
         [](OpravaMajetku& m) { m.m_strSkupina = "Jina", m.m_nIdSkupina = 99; },
         [this](OpravaMajetku& m) { return opravy::ZmenaSkupiny(m, idSkupina, "S2", "s2"); }, false, "Jina",
         "S2", "Kancelář 12", "Kancelář 12", "JN", "JN", idLide, idLide},
        {"the room renamed", nullptr,
         [this](OpravaMajetku& m) { return opravy::ZmenaMistnosti(m, idMisto, "M2", ""); }, true, "Nábytek",
         "Nábytek", "M2", "M2", "JN", "JN", idLide, idLide},
        {"the employee renamed", nullptr,
         [this](OpravaMajetku& m) { return opravy::ZmenaZamestnance(m, idLide, "JN2", "Jan", "Nový"); }, true,
         "Nábytek", "Nábytek", "Kancelář 12", "Kancelář 12", "JN2", "JN2", idLide, idLide},
        {"the group hidden: the loaded one stays", nullptr,
         [this](OpravaMajetku& m) { return novy::OdstraneniSkupiny(m, idSkupina); }, true, "", "Nábytek",
         "Kancelář 12", "Kancelář 12", "JN", "JN", idLide, idLide},
        {"the room's responsibility", nullptr,
         [&](OpravaMajetku& m) {
             // The asset lies in idMisto, so the room's new employee becomes its own. The loaded
             // employee changes as well, so Puvodni can't bring back the one who was replaced.
             return opravy::OdpovednostMistnosti(m, idMisto, idJiny, "EV", W("Eva Malá"));
         },
         true, "Nábytek", "Nábytek", "Kancelář 12", "Kancelář 12", "EV", "EV", idJiny, idJiny},
        {"the employee replaced", nullptr,
         [&](OpravaMajetku& m) {
             // The first key is the employee being replaced and the second the successor. The
             // asset matches because its employee is idLide.
             return opravy::NahradaOdpovednosti(m, idLide, idJiny, "EV", W("Eva Malá"));
         },
         true, "Nábytek", "Nábytek", "Kancelář 12", "Kancelář 12", "EV", "EV", idJiny, idJiny},
        {"another employee replaced", nullptr,
         [&](OpravaMajetku& m) {
             // The keys are swapped here: idJiny is being replaced, but the asset belongs to
             // idLide, so nothing changes and the result is false.
             return opravy::NahradaOdpovednosti(m, idJiny, idLide, "JN", W("Jan Novák"));
         },
         false, "Nábytek", "Nábytek", "Kancelář 12", "Kancelář 12", "JN", "JN", idLide, idLide},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        // The rows start from a copy of one load. The actions receive no database, so they change
        // just this object and can't affect the next row.
        OpravaMajetku m = nacteny;
        // A nullptr entry makes an empty std::function, which tests as false; calling it would
        // throw.
        if (p.pred) p.pred(m);
        EXPECT_EQ(p.akce(m), p.zmena);
        EXPECT_EQ(m.m_strSkupina, W(p.skupina));
        EXPECT_EQ(m.m_strPuvodniSkupina, W(p.puvodniSkupina));
        EXPECT_EQ(m.m_strMistnost, W(p.mistnost));
        EXPECT_EQ(m.m_strPuvodniMistnost, W(p.puvodniMistnost));
        EXPECT_EQ(m.m_strKodOdpovedneho, W(p.kod));
        EXPECT_EQ(m.m_strPuvodniKod, W(p.puvodniKod));
        EXPECT_EQ(m.m_nIdLide, p.idLide);
        EXPECT_EQ(m.m_nPuvodniIdLide, p.puvodniIdLide);
    }
}

TEST_F(OpravyTest, MoveReReadsAndWhatPuvodniBringsBackAfterwards) {
    const int32_t idSklad = reg.AddMisto(W("Sklad"), idLide);
    const int32_t idStroje = reg.AddSkupina(W("Stroje"), W("dílna"));
    const int32_t idJiny = reg.AddLide("EV", W("Eva"), W("Malá"));

    // A room move: both the current and the loaded room follow it.
    OpravaMajetku m = Nacteny();
    m.m_strNazev = "typed since";
    // Direct SQL stands for the move made in another dialog: the row changes while the page still
    // holds the old room.
    Db().Execute("UPDATE VECI SET ID_MISTO_VECI=" + std::to_string(idSklad));
    ASSERT_TRUE(opravy::MajetekPresunut(&Db(), m, PRESUN_MISTNOSTI));
    EXPECT_EQ(m.m_strMistnost, "Sklad");
    EXPECT_EQ(m.m_nIdMisto, idSklad);
    // Puvodni returns "Sklad" and not the room first loaded, because the re-read after a room move
    // replaced the loaded copy too.
    opravy::Puvodni(m);
    EXPECT_EQ(m.m_strMistnost, "Sklad");
    EXPECT_EQ(m.m_nIdMisto, idSklad);

    // A group move: the current group follows, "Původni" brings back the old one.
    m = Nacteny();
    Db().Execute("UPDATE VECI SET ID_SKUPINA_VECI=" + std::to_string(idStroje));
    ASSERT_TRUE(opravy::MajetekPresunut(&Db(), m, PRESUN_SKUPIN));
    EXPECT_EQ(m.m_strSkupina, "Stroje");
    EXPECT_EQ(m.m_strPopisSkupiny, W("dílna"));
    EXPECT_EQ(m.m_nIdSkupina, idStroje);
    // After a group move the loaded copy is left alone, so Puvodni shows idSkupina again although
    // the row in the register now holds idStroje.
    opravy::Puvodni(m);
    EXPECT_EQ(m.m_strSkupina, W("Nábytek"));
    EXPECT_EQ(m.m_nIdSkupina, idSkupina);

    // Responsibility: the current employee only.
    m = Nacteny();
    Db().Execute("UPDATE VECI SET ID_LIDE_VECI=" + std::to_string(idJiny));
    ASSERT_TRUE(opravy::MajetekPresunut(&Db(), m, PRESUN_ODPOVEDNOSTI));
    EXPECT_EQ(m.m_strKodOdpovedneho, "EV");
    EXPECT_EQ(m.m_strJmenoOdpovedneho, W("Eva Malá"));
    // As with the group, the loaded employee stays idLide while the page shows "EV".
    EXPECT_EQ(m.m_nPuvodniIdLide, idLide);

    // Silent: nothing loaded, a part removed from the page, the row gone, a register error.
    OpravaMajetku prazdny;
    EXPECT_FALSE(opravy::MajetekPresunut(&Db(), prazdny, PRESUN_MISTNOSTI));
    m = Nacteny();
    // The key is taken from the page because the earlier steps moved the asset to idStroje;
    // passing idSkupina would not match the current group.
    novy::OdstraneniSkupiny(m, m.m_nIdSkupina);
    EXPECT_FALSE(opravy::MajetekPresunut(&Db(), m, PRESUN_SKUPIN));
    // The re-read must not fill in a group that was taken off the page, so the key remains -1 and
    // the user has to choose again.
    EXPECT_EQ(m.m_nIdSkupina, -1);
    m = Nacteny();
    const OpravaMajetku pred = m;
    // Renaming the table makes the re-read fail in SQLite. The result is a plain false, and the
    // same false is expected once the row itself is deleted.
    Db().Execute("ALTER TABLE MISTO RENAME TO X_MISTO");
    EXPECT_FALSE(opravy::MajetekPresunut(&Db(), m, PRESUN_MISTNOSTI));
    Db().Execute("ALTER TABLE X_MISTO RENAME TO MISTO");
    Db().Execute("DELETE FROM VECI");
    EXPECT_FALSE(opravy::MajetekPresunut(&Db(), m, PRESUN_ODPOVEDNOSTI));
    // Compared after both failed re-reads: neither may leave the page half updated.
    EXPECT_EQ(m.m_strMistnost, pred.m_strMistnost);
    EXPECT_EQ(m.m_nIdLide, pred.m_nIdLide);
}

TEST_F(OpravyTest, LookUpsLeaveTheRoomsEmployeeAndFocusThisPagesFields) {
    const int32_t idJiny = reg.AddLide("EV", W("Eva"), W("Malá"));
    // The room's responsible employee differs from the asset's, so a look-up that took over the
    // room's employee would change m_nIdLide from idLide to idJiny.
    reg.AddMisto(W("Sklad"), idJiny);
    OpravaMajetku m = Nacteny();
    m.m_strMistnost = "sklad";
    VysledekAkce v = opravy::NacistMistnost(&Db(), m);
    EXPECT_EQ(v.nChyba, 0u);
    EXPECT_EQ(v.nPole, F::IDC_KOD_ODPOVEDNEHO);
    EXPECT_EQ(m.m_strMistnost, "Sklad");
    EXPECT_EQ(m.m_nIdLide, idLide) << "no offer of the room's employee";
    m.m_strKodOdpovedneho = "ev";
    v = opravy::NacistZamestnance(&Db(), m);
    // The focus moves on with each successful look-up: group to room, room to employee code,
    // employee code to IDC_OPRAVIT.
    EXPECT_EQ(v.nPole, opravy::IDC_OPRAVIT);
    EXPECT_EQ(m.m_nIdLide, idJiny);
    m.m_strSkupina = W("nábytek");
    EXPECT_EQ(opravy::NacistSkupinu(&Db(), m).nPole, F::IDC_MISTNOST);
}
