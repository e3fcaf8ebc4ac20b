// The entry history: its slots and the re-reads of the remembered group, room and employee.
#include <gtest/gtest.h>

#include <functional>

#include "TestRegister.h"
#include "core/HistorieZaznamu.h"

namespace {

wxString W(const char* s) {
    return wxString::FromUTF8(s);
}

}  // namespace

TEST(HistorieZaznamu, SlotsKeepTextsAndOnlyTheThreeKeySlotsKeepKeys) {
    CHistorieZaznamu h;
    EXPECT_FALSE(h.JeNastavena());
    // Text and key start with values of their own, to show that reading an empty history
    // overwrites both, with an empty text and -1.
    wxString text = W("beze změny");
    int32_t klic = 77;
    h.Vrat(7, text, &klic);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(klic, -1);

    // Each slot is offered a key, 101 to 112, though only 7, 9 and 11 keep theirs: slot 7 gives
    // back 107, while slot 8 leaves the caller's 77 untouched.
    for (int slot = 1; slot <= 12; ++slot) h.Nastav(slot, wxString::Format("text %d", slot), 100 + slot);
    EXPECT_TRUE(h.JeNastavena());
    for (int slot = 1; slot <= 12; ++slot) {
        klic = 77;
        h.Vrat(slot, text, &klic);
        EXPECT_EQ(text, wxString::Format("text %d", slot));
        const bool sKlicem = slot == 7 || slot == 9 || slot == 11;
        EXPECT_EQ(klic, sKlicem ? 100 + slot : 77) << slot;
    }
    // Slots outside 1 to 12 are ignored: neither the text nor the key of the caller changes.
    for (int slot : {0, 13, -1}) {
        text = W("beze změny");
        klic = 77;
        h.Vrat(slot, text, &klic);
        EXPECT_EQ(text, W("beze změny")) << slot;
        EXPECT_EQ(klic, 77) << slot;
    }
}

TEST(HistorieZaznamu, ReReadsTakeCurrentNamesAndForgetHiddenOrUnreadableRows) {
    TestRegister reg;
    Database& db = reg.Db();
    const int32_t idLide = reg.AddLide("JN", W("Jan"), W("Novák"));
    const int32_t idSkupina = reg.AddSkupina(W("Nábytek"), W("Stoly"));
    const int32_t idMisto = reg.AddMisto(W("Kancelář"), idLide);
    db.Execute(W("UPDATE MISTO SET POPIS='druhé patro'"));

    // One row for each kind of remembered record. The key and name sit in the given slot and the
    // partner text in the next one; nazev and druhy are what the two must hold after the rename.
    struct Druh {
        const char* co;
        int slot;
        std::function<bool(CHistorieZaznamu&)> obnov;
        int32_t id;
        const char* tabulka;
        const char* prejmenovat;  // renames the row and its partner text
        const char *nazev, *druhy;
    } druhy[] = {
        {"group", 7, &CHistorieZaznamu::ObnovSkupinu, idSkupina, "SKUPINA",
         "UPDATE SKUPINA SET NAZEV='Kancelářský nábytek', POPIS='Stoly a skříně'", "Kancelářský nábytek",
         "Stoly a skříně"},
        {"room", 9, &CHistorieZaznamu::ObnovMistnost, idMisto, "MISTO",
         "UPDATE MISTO SET NAZEV='Kancelář 2', POPIS='třetí patro'", "Kancelář 2", "třetí patro"},
        {"employee", 11, &CHistorieZaznamu::ObnovZamestnance, idLide, "LIDE",
         "UPDATE LIDE SET KOD='JNO', JMENO='Jana', PRIJMENI='Nováková'", "JNO", "Jana Nováková"},
    };
    for (const Druh& d : druhy) {
        SCOPED_TRACE(d.co);
        CHistorieZaznamu h;
        // The re-reads go through this pointer, so it is set before the first of them.
        h.m_pDB = &db;
        // No key: nothing is read and nothing changes.
        h.Nastav(d.slot, W("staré"), -1);
        h.Nastav(d.slot + 1, W("starý popis"), -1);
        EXPECT_FALSE(d.obnov(h));
        wxString text;
        h.Vrat(d.slot + 1, text, nullptr);
        EXPECT_EQ(text, W("starý popis"));

        // The remembered text is out of date on purpose; only the key leads to the row, whose
        // current name must replace it.
        h.Nastav(d.slot, W("staré"), d.id);
        db.Execute(W(d.prejmenovat));
        EXPECT_TRUE(d.obnov(h));
        int32_t klic = -1;
        h.Vrat(d.slot, text, &klic);
        EXPECT_EQ(text, W(d.nazev));
        EXPECT_EQ(klic, d.id);
        // The same re-read also renews the partner slot; for the employee, slot 12 becomes "Jana
        // Nováková", joined from two columns.
        h.Vrat(d.slot + 1, text, nullptr);
        EXPECT_EQ(text, W(d.druhy));

        // A database error forgets that part without a word.
        db.Execute(wxString("ALTER TABLE ") + d.tabulka + " RENAME TO X");
        EXPECT_FALSE(d.obnov(h));
        // The table gets its name back at once, as the steps below and the later kinds need it;
        // the error has already cleared the slot.
        db.Execute(wxString("ALTER TABLE X RENAME TO ") + d.tabulka);
        h.Vrat(d.slot, text, &klic);
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(klic, -1);

        // Hidden since: forgotten for good, also once it is live again.
        h.Nastav(d.slot, W("staré"), d.id);
        h.Nastav(d.slot + 1, W("starý popis"), -1);
        db.Execute(wxString("UPDATE ") + d.tabulka + " SET UKAZOVAT=0");
        EXPECT_FALSE(d.obnov(h));
        db.Execute(wxString("UPDATE ") + d.tabulka + " SET UKAZOVAT=1");
        // Hiding the row cleared the key, so this call has nothing to look up and fails although
        // the row is visible again.
        EXPECT_FALSE(d.obnov(h));
        h.Vrat(d.slot, text, &klic);
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(klic, -1);
        h.Vrat(d.slot + 1, text, nullptr);
        EXPECT_TRUE(text.empty());
    }
}
