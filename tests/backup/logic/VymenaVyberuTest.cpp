/*
 * Takes a register's selected groups through the whole chain of collecting, writing, reading and
 * merging, then compares source and target. Since the target hands out its own keys, Videno
 * replaces each key by the texts it leads to, and the two maps can be compared directly. The
 * fixture fills the source in SetUp; each test calls Vymen first and then looks at the target.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Soubory.h"
#include "TempDir.h"
#include "TestRegister.h"
#include "backup/CteniVyberu.h"
#include "backup/ImportVyberu.h"
#include "backup/SberVyberu.h"
#include "backup/ZapisVyberu.h"
#include "data/SetIDS.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"
#include "platform/db/SqlText.h"

namespace {

// A plain char literal would be converted by the current locale, which need not be UTF-8, so texts
// with accents go through here.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

wxString B(bool b) {
    return b ? "1" : "0";
}

// An asset as a user sees it in a register, its group, room and employee by their texts, not their keys
// (UTF-8, so that a failure prints them readably).
struct Videny {
    std::string strNazev, strCena, strData, strSkupina, strMisto, strZamestnanec;
    bool operator==(const Videny&) const = default;
};

// GoogleTest prints a failed comparison with this operator; without it the struct would come out
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const Videny& v) {
    return os << v.strNazev << " | " << v.strCena << " | " << v.strData << " | " << v.strSkupina << " | "
              << v.strMisto << " | " << v.strZamestnanec;
}

// Every asset of the register by its INVC.
std::map<std::string, Videny> Videno(Database& db) {
    std::map<std::string, Videny> mapa;
    CSetVeci veci(&db);
    CSetSkupina skupina(&db);
    CSetMisto misto(&db);
    CSetLide lide(&db);
    veci.Open();
    for (; !veci.IsEOF(); veci.MoveNext()) {
        wxString nazev, cena, data, sk, mi, za;
        nazev = veci.m_NAZEV;
        // Seventeen significant digits tell any two doubles apart, so a price rounded on the way
        // shows as a difference.
        cena = wxString::Format("%.17g", veci.m_CENA);
        data = wxString::Format("%d %d %s %s %s", veci.m_DATUM_PORIZENI, veci.m_DATUM_VYRAZENI,
                                B(veci.m_VYRAZENO), veci.m_NABYTI, veci.m_POZNAMKA);
        // A key that finds no row leaves the text empty, which is how an asset without a group,
        // room or employee appears. Each set is closed after its lookup so the next asset can open
        // it with another key.
        skupina.Open("SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA = " +
                     SqlInt(veci.m_ID_SKUPINA_VECI));
        if (!skupina.IsEOF()) sk = skupina.m_NAZEV + "/" + skupina.m_POPIS + "/" + B(skupina.m_UKAZOVAT);
        skupina.Close();
        misto.Open("SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO = " + SqlInt(veci.m_ID_MISTO_VECI));
        if (!misto.IsEOF()) mi = misto.m_NAZEV + "/" + misto.m_POPIS + "/" + B(misto.m_UKAZOVAT);
        misto.Close();
        lide.Open("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = " + SqlInt(veci.m_ID_LIDE_VECI));
        if (!lide.IsEOF())
            za = wxString::Format(
                "%s/%s/%s/%s/%s/%s/%d/%s%s%s%s%s%s", lide.m_KOD, lide.m_JMENO, lide.m_PRIJMENI, lide.m_DOKLAD,
                lide.m_ADRESA, lide.m_FUNKCE, lide.m_NAROZENI, B(lide.m_ROZSIRENE), B(lide.m_IS_DOKLAD),
                B(lide.m_IS_NAROZENI), B(lide.m_IS_ADRESA), B(lide.m_IS_FUNKCE), B(lide.m_UKAZOVAT));
        lide.Close();
        // emplace keeps the first asset of a repeated inventory number, so the numbers in the
        // source must be unique for every asset to be compared.
        mapa.emplace(veci.m_INVC.utf8_string(),
                     Videny{nazev.utf8_string(), cena.utf8_string(), data.utf8_string(), sk.utf8_string(),
                            mi.utf8_string(), za.utf8_string()});
    }
    return mapa;
}

// Set is a record set class and Pole a pointer to its key member, so one function serves all four
// tables. The keys come in the order the set's own query returns them.
template <class Set, class Pole>
std::vector<int32_t> Klice(Database& db, Pole pole) {
    std::vector<int32_t> v;
    Set set(&db);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) v.push_back(set.*pole);
    return v;
}

// A register exported by its groups, written to a file, read back and merged into an empty register.
class VymenaVyberu : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows that are not exported first, so that the exported ones have keys the target will not.
        m_zdroj.AddSkupina("Nevybrana");
        m_zdroj.AddMisto("Nevybrana");
        m_zdroj.AddLide("NV");
        const int32_t nMisto = m_zdroj.AddMisto(U("Kancelář 12"));
        // The doubled quote is SQL's way to write one, so the stored text is O'Brien, and the
        // apostrophe has to survive the merge. The room is also hidden, to see that a flag of 0 is
        // carried over.
        m_zdroj.Db().Execute(wxString::Format(
            "UPDATE MISTO SET POPIS = 'O''Brien', UKAZOVAT = 0 WHERE ID_MISTO_MISTO = %d", nMisto));
        const int32_t nSklad = m_zdroj.AddMisto("Sklad");
        const int32_t nJan = m_zdroj.AddLide("JN", "Jan", U("Novák"));
        // IS_FUNKCE is left alone while the flags around it are set, so a flag read from a
        // neighbour's place would show.
        m_zdroj.Db().Execute(
            wxString::Format("UPDATE LIDE SET ROZSIRENE = 1, IS_DOKLAD = 1, IS_NAROZENI = 1, IS_ADRESA = 1, "
                             "DOKLAD = 'OP 123', "
                             "NAROZENI = 19800214, ADRESA = '%s' WHERE ID_LIDE_LIDE = %d",
                             U("Dlouhá 5, Brno"), nJan));
        const int32_t nEva = m_zdroj.AddLide("EV", "Eva", U("Šťastná"), false);
        const int32_t nNabytek = m_zdroj.AddSkupina(U("Nábytek"), U("Stoly a židle"));
        const int32_t nStroje = m_zdroj.AddSkupina("Stroje", "", false);
        m_zdroj.AddVec("INV-1", U("Stůl"), 1234.5, nNabytek, nMisto, nJan, 20230101);
        // 0.1 has no exact binary form, which makes it a good probe for lost digits.
        m_zdroj.AddVec("INV-2", U("Židle"), 0.1, nNabytek, nSklad, nEva, 19991231);
        const int32_t nVyrazena = m_zdroj.AddVec("INV-3", U("Soustruh"), 98765.25, nStroje, nSklad, nJan);
        m_zdroj.Db().Execute(wxString::Format(
            "UPDATE VECI SET VYRAZENO = 1, DATUM_VYRAZENI = 20240601, NABYTI = '%s', POZNAMKA = '%s' "
            "WHERE ID_VECI_VECI = %d",
            U("nákup"), U("rozbitý"), nVyrazena));
        m_zdroj.AddVec("INV-4", "Lis", 10, nStroje, nMisto, nEva, 20240229);
        // All four assets belong to these two groups, so the target should hold the same assets as
        // the whole source.
        m_klice = {nNabytek, nStroje};
    }

    // Collects and writes the file, reads it back and merges it into the target.
    void Vymen() {
        // An ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        DataVyberu data;
        // This date must come back in the header read from the file, checked below.
        data.Vyprazdni(20240305);
        ASSERT_TRUE(SeberData(&m_zdroj.Db(), m_klice, DotazyRezimu(EXPORT_SKUPINY), true, data).Ok());
        const wxString strSoubor = W(m_dir.Path() / "Zaloha.sts");
        ASSERT_EQ(ZapisVyberu(data, strSoubor, {}), KonecZapisu::Zapsano);
        CVstupVyberu f;
        ASSERT_TRUE(f.Otevri(strSoubor));
        ObsahVyberu o;
        const VysledekVyberu cteni = CtiVyber(f, o, {});
        ASSERT_TRUE(cteni.Ok()) << cteni.nChyba;
        EXPECT_EQ(o.m_zahlavi.datum, 20240305);
        const VysledekVyberu slouceni = ZapisDoDatabaze(&m_cil.Db(), o, kPreskocit, {});
        ASSERT_TRUE(slouceni.Ok()) << slouceni.nChyba;
    }

    TempDir m_dir;
    TestRegister m_zdroj;
    TestRegister m_cil;
    std::vector<int32_t> m_klice;
};

TEST_F(VymenaVyberu, TheMergedRegisterShowsEveryExportedAssetAsTheSourceDid) {
    ASSERT_NO_FATAL_FAILURE(Vymen());
    std::map<std::string, Videny> ocekavane = Videno(m_zdroj.Db());
    // The discarded asset travels without its room and employee.
    ocekavane.at("INV-3").strMisto.clear();
    // Its group is still expected; only the room and the employee are emptied.
    ocekavane.at("INV-3").strZamestnanec.clear();
    const std::map<std::string, Videny> cil = Videno(m_cil.Db());
    EXPECT_EQ(cil, ocekavane);
    // Both maps come from Videno, so a mistake there, or two empty registers, could still compare
    // equal. The size and the literal texts below rule that out, and the size check also comes
    // before at(), which throws on a missing key.
    ASSERT_EQ(cil.size(), 4u);
    EXPECT_EQ(cil.at("INV-1").strSkupina, "Nábytek/Stoly a židle/1");
    EXPECT_EQ(cil.at("INV-1").strMisto, "Kancelář 12/O'Brien/0");
    // The double slash is the empty function between address and birth date. The last six digits
    // are the flags in the order Videno prints them, with the 0 for IS_FUNKCE.
    EXPECT_EQ(cil.at("INV-1").strZamestnanec, "JN/Jan/Novák/OP 123/Dlouhá 5, Brno//19800214/111101");
    EXPECT_EQ(cil.at("INV-2").strCena, "0.10000000000000001");
    EXPECT_EQ(cil.at("INV-3").strData, "20240101 20240601 1 nákup rozbitý");
}

TEST_F(VymenaVyberu, TheTargetGivesNewKeysFromItsCountersAndLeavesThemOnePastTheLast) {
    ASSERT_NO_FATAL_FAILURE(Vymen());
    Database& db = m_cil.Db();
    // Two groups, two rooms and two employees arrive, numbered from 1. A room or employee shared
    // by several assets, such as "Sklad" for INV-2 and INV-3, is added once.
    EXPECT_EQ(Klice<CSetSkupina>(db, &CSetSkupina::m_ID_SKUPINA_SKUPINA), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Klice<CSetMisto>(db, &CSetMisto::m_ID_MISTO_MISTO), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Klice<CSetLide>(db, &CSetLide::m_ID_LIDE_LIDE), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Klice<CSetVeci>(db, &CSetVeci::m_ID_VECI_VECI), (std::vector<int32_t>{1, 2, 3, 4}));
    CSetIDS ids(&db);
    ids.Open();
    // After keys 1 and 2 the next free one is 3, and after four assets it is 5.
    EXPECT_EQ(ids.m_ID_SKUPINA_FIRSTFREE, 3);
    EXPECT_EQ(ids.m_ID_MISTO_FIRSTFREE, 3);
    EXPECT_EQ(ids.m_ID_LIDE_FIRSTFREE, 3);
    EXPECT_EQ(ids.m_ID_INVC_FIRSTFREE, 5);
}

}  // namespace
