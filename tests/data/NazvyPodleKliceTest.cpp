/*
 * Looks up rows by key through NactiPodleKlice, which keeps one chosen value per key in the
 * caller's map, and OtevriPodleKlice, which leaves the found row open for reading. Each test fills
 * its own TestRegister, takes the keys its Add calls return, and changes tables with plain SQL
 * where it needs a stale or a damaged row. The map, the members and IsOpen() then show what each
 * call left behind.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unordered_map>

#include "TestRegister.h"
#include "data/NazvyPodleKlice.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"

namespace {

wxString W(const char* s) {
    return wxString::FromUTF8(s);
}

}  // namespace

// Each key is read once, hidden rows too; a later change shows only in a cache made afresh.
TEST(NazvyPodleKlice, EachKeyIsReadOnceAndServedFromTheCache) {
    TestRegister reg;
    const int32_t skryta = reg.AddSkupina(W("Stará"), W("popis"), false);
    const int32_t misto = reg.AddMisto(W("Dílna"));
    const int32_t lide = reg.AddLide(W("K1"), W("Jan"));
    Database& db = reg.Db();

    std::unordered_map<int32_t, wxString> skupiny, mista, zamestnanci;
    CSetSkupina s(&db);
    CSetMisto m(&db);
    CSetLide l(&db);
    auto nazev = [](const auto& set) { return set.m_NAZEV; };
    EXPECT_TRUE(NactiPodleKlice(s, skupiny, kSkupinaPodleKlice, skryta, nazev));
    EXPECT_TRUE(NactiPodleKlice(m, mista, kMistoPodleKlice, misto, nazev));
    EXPECT_TRUE(
        NactiPodleKlice(l, zamestnanci, kLidePodleKlice, lide, [](const CSetLide& r) { return r.m_JMENO; }));
    EXPECT_EQ(skupiny.at(skryta), W("Stará"));
    EXPECT_EQ(mista.at(misto), W("Dílna"));
    EXPECT_EQ(zamestnanci.at(lide), W("Jan"));
    EXPECT_FALSE(s.IsOpen() || m.IsOpen() || l.IsOpen());

    // With no WHERE this renames the only group, while the map still holds the old name. The next
    // call answers from the map; after clear() the same call has to read the table and gets the
    // new name.
    db.Execute(W("UPDATE SKUPINA SET NAZEV = 'Nová'"));
    EXPECT_TRUE(NactiPodleKlice(s, skupiny, kSkupinaPodleKlice, skryta, nazev));
    EXPECT_EQ(skupiny.at(skryta), W("Stará"));
    skupiny.clear();
    EXPECT_TRUE(NactiPodleKlice(s, skupiny, kSkupinaPodleKlice, skryta, nazev));
    EXPECT_EQ(skupiny.at(skryta), W("Nová"));

    // A key with no row caches nothing.
    EXPECT_FALSE(NactiPodleKlice(m, mista, kMistoPodleKlice, misto + 100, nazev));
    // Still just the entry of misto: an empty name stored for the missing key would make this 2.
    EXPECT_EQ(mista.size(), 1u);
    EXPECT_FALSE(m.IsOpen());
}

TEST(NazvyPodleKlice, AFailureThrowsAndLeavesTheRecordsetClosed) {
    TestRegister reg;
    const int32_t misto = reg.AddMisto(W("Dílna"));
    Database& db = reg.Db();
    // SQLite keeps text that is no number as text even in an INTEGER column, so the UPDATE
    // succeeds and the damage shows only when the row is read, as SQLITE_MISMATCH.
    db.Execute(W("UPDATE MISTO SET ID_LIDE_MISTO = 'nikdo'"));
    std::unordered_map<int32_t, wxString> mista;
    CSetMisto m(&db);
    try {
        NactiPodleKlice(m, mista, kMistoPodleKlice, misto, [](const CSetMisto& r) { return r.m_NAZEV; });
        ADD_FAILURE() << "the damaged row was read";
    } catch (const DbException& e) {
        EXPECT_EQ(e.GetCode(), SQLITE_MISMATCH);
    }
    EXPECT_TRUE(mista.empty());
    EXPECT_FALSE(m.IsOpen());
}

// The row of a key is left open for its reader, hidden or not; a key with no row, or a damaged row,
// leaves the recordset closed.
TEST(NazvyPodleKlice, TheRowOfAKeyIsOpenedForItsReader) {
    TestRegister reg;
    const int32_t skryta = reg.AddSkupina(W("Stará"), W("popis"), false);
    const int32_t vec = reg.AddVec("INV-1", W("Židle"), 12.5, skryta);
    Database& db = reg.Db();

    CSetSkupina s(&db);
    ASSERT_TRUE(OtevriPodleKlice(s, kSkupinaPodleKlice, skryta));
    EXPECT_EQ(s.m_POPIS, W("popis"));
    s.Close();
    CSetVeci v(&db);
    ASSERT_TRUE(OtevriPodleKlice(v, kVeciPodleKlice, vec));
    EXPECT_EQ(v.m_NAZEV, W("Židle"));
    v.Close();

    // The failed lookup reuses the recordset closed just above, so IsOpen() can only be true here
    // if this call left it open.
    EXPECT_FALSE(OtevriPodleKlice(v, kVeciPodleKlice, vec + 100));
    EXPECT_FALSE(v.IsOpen());
    db.Execute(W("UPDATE VECI SET ID_SKUPINA_VECI = 'nikdo'"));
    EXPECT_THROW(OtevriPodleKlice(v, kVeciPodleKlice, vec), DbException);
    EXPECT_FALSE(v.IsOpen());
}
