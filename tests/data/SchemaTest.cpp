/*
 * Checks that newly created register and label files have the tables, columns, collations, indexes
 * and starting rows the program relies on, and that files differing from them are told apart. The
 * expected columns are not written out by hand: Expected derives them from the members of the
 * recordset classes and ExpectColumns compares them with what SQLite reports through TableInfo, so
 * a class and its table must change together. Other tests damage a file with SQL and ask the
 * schema checks about it, try to create over existing files, and follow how long a file stays
 * remembered as checked.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Columns.h"
#include "TestRegister.h"
#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "data/SchemaCheck.h"
#include "platform/db/Statement.h"

namespace {

// One column, filled either from SQLite's own report or from a class member, so that the two can
// be compared field by field.
struct Col {
    std::string name;
    std::string type;  // declared type
    bool notNull;
    bool key;
};

// Columns come in table order. A table that does not exist gives no rows rather than an error, so
// the answer is empty and the size check in ExpectColumns is what fails.
std::vector<Col> TableInfo(Database& db, const std::string& table) {
    std::vector<Col> cols;
    Statement st(db.Handle(), "PRAGMA table_info(" + table + ")");
    while (st.Step()) {
        auto text = [&](int c) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), c)));
        };
        // In a table_info row, 1 is the name, 2 the declared type, 3 the NOT NULL flag and 5 the
        // position in the primary key, which is 0 for a column outside it.
        cols.push_back(
            {text(1), text(2), sqlite3_column_int(st.Get(), 3) != 0, sqlite3_column_int(st.Get(), 5) != 0});
    }
    return cols;
}

// The declared type each member's kind is stored as: booleans 0/1 and never NULL.
template <class Set>
std::vector<Col> Expected(const char* key) {
    // No database is needed, since the recordset is never opened and its members serve only for
    // their names and types.
    Set s(nullptr);
    std::vector<Col> cols;
    EachColumn(s, [&](const char* name, auto& member) {
        using T = std::decay_t<decltype(member)>;
        // All integer kinds, bool included, fall through to INTEGER; only the NOT NULL flag sets a
        // bool apart. A bool member UKAZOVAT thus gives {UKAZOVAT, INTEGER, true, false}.
        const std::string type = std::is_same_v<T, double>     ? "REAL"
                                 : std::is_same_v<T, wxString> ? "TEXT"
                                                               : "INTEGER";
        // A key column is expected without NOT NULL, because SQLite reports that flag only where
        // it was declared, and INTEGER PRIMARY KEY alone does not set it. A null key means that no
        // column is one.
        cols.push_back({name, type, std::is_same_v<T, bool>, key && std::string(name) == key});
    });
    return cols;
}

std::string Collation(Database& db, const std::string& table, const std::string& column) {
    const char* coll = nullptr;
    if (sqlite3_table_column_metadata(db.Handle(), "main", table.c_str(), column.c_str(), nullptr, &coll,
                                      nullptr, nullptr, nullptr) != SQLITE_OK)
        return "<none>";
    return coll;
}

// First columns of the table's indexes.
std::set<std::string> IndexedColumns(Database& db, const std::string& table) {
    std::set<std::string> out;
    // The names are gathered first, so the list is read to its end before the indexes are queried
    // one by one.
    std::vector<std::string> indexes;
    {
        Statement st(db.Handle(), "PRAGMA index_list(" + table + ")");
        while (st.Step()) indexes.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 1)));
    }
    for (const std::string& ix : indexes) {
        Statement st(db.Handle(), "PRAGMA index_info(" + ix + ")");
        // index_info lists an index's columns in their order, so a single step gives the leading
        // one, the column a lookup can start from. Further columns are ignored, and two indexes
        // with the same leading column count once.
        if (st.Step()) out.insert(reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 2)));
    }
    return out;
}

// Position matters as well as content: the first member must match the first column, and so on.
void ExpectColumns(Database& db, const std::string& table, const std::vector<Col>& want) {
    const std::vector<Col> got = TableInfo(db, table);
    // Stops before got[i] could run past its end. ASSERT leaves only this function, so the calling
    // test goes on to its next table.
    ASSERT_EQ(got.size(), want.size()) << table;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(table + " column " + std::to_string(i + 1));
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].type, want[i].type);
        EXPECT_EQ(got[i].notNull, want[i].notNull);
        EXPECT_EQ(got[i].key, want[i].key);
    }
}

// A file remembered as checked is known again only as it was: a rename keeps it, a write through SQLite
// (however soon, and of the same length), a copy in its place, another file remembered since or a second
// ask do not.
TEST(CheckedFile, IsKnownOnlyUnchangedAndOnce) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Gets the register too, because one case needs the path of the label database beside it.
        std::function<void(TestRegister&, const fs::path&)> change;  // after the file is remembered
        bool known;
    };
    const Case cases[] = {
        {"unchanged", [](TestRegister&, const fs::path&) {}, true},
        {"renamed", [](TestRegister&, const fs::path& f) { fs::rename(f, f.string() + ".jinam"); }, true},
        {"a row changed",
         [](TestRegister&, const fs::path& f) {
             Database db;
             db.Open(wxString::FromUTF8(f.string()), RegisterTables());
             db.Execute("UPDATE SKUPINA SET UKAZOVAT = 0");
         },
         false},
        {"a copy in its place",
         [](TestRegister&, const fs::path& f) {
             // The rename puts the copy over the original: same path and same bytes, yet a
             // different file.
             const fs::path copy = f.string() + ".kopie";
             fs::copy_file(f, copy);
             fs::rename(copy, f);
         },
         false},
        {"another file remembered since",
         [](TestRegister& reg, const fs::path&) {
             // Only the last file remembered counts, so remembering the labels drops the register.
             RememberCheckedFile(wxString::FromUTF8(reg.LabelsPath()));
         },
         false},
        {"removed", [](TestRegister&, const fs::path& f) { fs::remove(f); }, false},
    };
    for (const Case& c : cases) {
        TestRegister reg;
        reg.AddSkupina("Stroje");
        // Closed before it is remembered, so that the test's own connection cannot write to the
        // file afterwards and the case's change is the only one.
        reg.Db().Close();
        const fs::path file = reg.RegisterPath();
        RememberCheckedFile(wxString::FromUTF8(file.string()));
        c.change(reg, file);
        // Only the rename case leaves a .jinam file; the others are asked about under the old
        // path, even where the file has been removed.
        const fs::path now = fs::exists(file.string() + ".jinam") ? fs::path(file.string() + ".jinam") : file;
        EXPECT_EQ(IsCheckedFile(wxString::FromUTF8(now.string())), c.known) << c.what;
        // The first ask uses up the memory, so even the unchanged and the renamed file are unknown
        // now.
        EXPECT_FALSE(IsCheckedFile(wxString::FromUTF8(now.string()))) << c.what << ", asked again";
    }
}

}  // namespace

TEST(RegisterSchema, TablesColumnsAndTheCounterRow) {
    TestRegister reg;
    Database& db = reg.Db();
    ExpectColumns(db, "VECI", Expected<CSetVeci>("ID_VECI_VECI"));
    ExpectColumns(db, "LIDE", Expected<CSetLide>("ID_LIDE_LIDE"));
    ExpectColumns(db, "MISTO", Expected<CSetMisto>("ID_MISTO_MISTO"));
    ExpectColumns(db, "SKUPINA", Expected<CSetSkupina>("ID_SKUPINA_SKUPINA"));
    ExpectColumns(db, "IDS", Expected<CSetIDS>(nullptr));
    EXPECT_EQ(RegisterTables(), (std::vector<wxString>{"VECI", "LIDE", "MISTO", "SKUPINA", "IDS"}));

    // The compared and sorted texts use the Czech rules.
    const std::vector<std::pair<std::string, std::string>> czech = {
        {"VECI", "INVC"},   {"VECI", "NAZEV"},    {"VECI", "NABYTI"},   {"VECI", "POZNAMKA"},
        {"LIDE", "KOD"},    {"LIDE", "JMENO"},    {"LIDE", "PRIJMENI"}, {"MISTO", "NAZEV"},
        {"MISTO", "POPIS"}, {"SKUPINA", "NAZEV"}, {"SKUPINA", "POPIS"}};
    for (const auto& [t, c] : czech) EXPECT_EQ(Collation(db, t, c), "CZECH") << t << "." << c;

    // Compared as whole sets, so an index added on a new leading column fails here just as a
    // missing one does.
    EXPECT_EQ(IndexedColumns(db, "VECI"),
              (std::set<std::string>{"INVC", "NAZEV", "ID_MISTO_VECI", "ID_LIDE_VECI", "ID_SKUPINA_VECI"}));
    EXPECT_EQ(IndexedColumns(db, "MISTO"), (std::set<std::string>{"NAZEV", "ID_LIDE_MISTO"}));
    EXPECT_EQ(IndexedColumns(db, "SKUPINA"), (std::set<std::string>{"NAZEV"}));
    EXPECT_EQ(IndexedColumns(db, "LIDE"), (std::set<std::string>{"KOD"}));

    CSetIDS ids(&db);
    ids.Open("SELECT * FROM IDS");
    // The members below hold the counter row only if there is one, hence ASSERT and not EXPECT.
    ASSERT_FALSE(ids.IsEOF());
    EXPECT_EQ(ids.GetRecordCount(), 1);
    EXPECT_EQ(ids.m_ID_INVC_FIRSTFREE, 1);
    EXPECT_EQ(ids.m_ID_LIDE_FIRSTFREE, 1);
    EXPECT_EQ(ids.m_ID_MISTO_FIRSTFREE, 1);
    EXPECT_EQ(ids.m_ID_SKUPINA_FIRSTFREE, 1);
    // The tables start empty, which is what makes 1 the first free number of each counter above.
    for (const char* t : {"VECI", "LIDE", "MISTO", "SKUPINA"}) {
        Statement st(db.Handle(), std::string("SELECT count(*) FROM ") + t);
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(sqlite3_column_int(st.Get(), 0), 0) << t;
    }
}

TEST(LabelSchema, TablesColumnsAndTheCalibrationRow) {
    TestRegister reg;
    Database db;
    db.Open(wxString::FromUTF8(reg.LabelsPath()), LabelTables());
    ExpectColumns(db, "STITKY", Expected<CStitkySet>("ID_STITKY_STITKY"));
    ExpectColumns(db, "KALIBRACE", Expected<CStitkyKalibraceSet>(nullptr));
    ExpectColumns(db, "VZHLED", Expected<CStitkyVzhledSet>("ID_VZHLED_VZHLED"));
    EXPECT_EQ(TableInfo(db, "VZHLED").size(), 40u);
    EXPECT_EQ(Collation(db, "STITKY", "NAZEV"), "CZECH");
    EXPECT_EQ(Collation(db, "VZHLED", "NAZEV"), "CZECH");
    EXPECT_EQ(LabelTables(), (std::vector<wxString>{"STITKY", "KALIBRACE", "VZHLED"}));

    // The calibration row also carries the counters of the label database, which has no table like
    // IDS.
    CStitkyKalibraceSet k(&db);
    k.Open();
    ASSERT_FALSE(k.IsEOF());
    EXPECT_EQ(k.GetRecordCount(), 1);
    EXPECT_FALSE(k.m_KALIBROVANO);
    EXPECT_EQ(k.m_X, 20.0);
    EXPECT_EQ(k.m_Y, 20.0);
    EXPECT_EQ(k.m_ID_STITKY_FIRSTFREE, 1);
    EXPECT_EQ(k.m_ID_VZHLED_FIRSTFREE, 1);

    // The register's tables are not in the label database, so it cannot be opened for one.
    db.Close();
    EXPECT_THROW(db.Open(wxString::FromUTF8(reg.LabelsPath()), RegisterTables()), DbException);
}

TEST(Schema, CreatingOverAnExistingFileIsRefused) {
    TestRegister reg;
    reg.AddSkupina("Stroje");
    reg.Db().Close();
    EXPECT_THROW(CreateRegisterFile(wxString::FromUTF8(reg.RegisterPath())), DbException);
    EXPECT_THROW(CreateLabelsFile(wxString::FromUTF8(reg.LabelsPath())), DbException);
    // The register's path is given to the label creator on purpose: any existing file is refused,
    // not just one of the same kind.
    EXPECT_THROW(CreateLabelsFile(wxString::FromUTF8(reg.RegisterPath())), DbException);

    // Opened again to show that the refused calls left the old file and its row in place.
    reg.Db().Open(wxString::FromUTF8(reg.RegisterPath()), RegisterTables());
    CSetSkupina s(&reg.Db());
    s.Open();
    ASSERT_FALSE(s.IsEOF());
    EXPECT_EQ(s.m_NAZEV, "Stroje");
}

// A file the program cannot use in full is told apart from its own at once, whatever it lacks: the
// restore refuses it and the start-up does not open it.
TEST(Schema, OnlyAFileOfExactlyTheSchemaMatchesIt) {
    // One kind of damage: labels chooses which of the two databases gets it, and damage is the
    // SQL, which may hold several statements parted by semicolons.
    struct Case {
        const char* what;
        bool labels;
        const char* damage;
    } cases[] = {
        {"CENA dropped", false, "ALTER TABLE VECI DROP COLUMN CENA"},
        {"NAZEV renamed", false, "ALTER TABLE SKUPINA RENAME COLUMN NAZEV TO JMENO"},
        {"a column added", false, "ALTER TABLE LIDE ADD COLUMN TELEFON TEXT"},
        {"no counter row", false, "DELETE FROM IDS"},
        {"two counter rows", false, "INSERT INTO IDS VALUES (1, 1, 1, 1)"},
        {"a table added", false, "CREATE TABLE NAVIC (A INTEGER)"},
        {"a column of another type", false,
         "DROP TABLE SKUPINA; CREATE TABLE SKUPINA (ID_SKUPINA_SKUPINA INTEGER PRIMARY KEY, NAZEV TEXT "
         "COLLATE CZECH, POPIS TEXT COLLATE CZECH, UKAZOVAT TEXT NOT NULL DEFAULT 0)"},
        {"a text without the Czech rules", false,
         "DROP TABLE SKUPINA; CREATE TABLE SKUPINA (ID_SKUPINA_SKUPINA INTEGER PRIMARY KEY, NAZEV TEXT, "
         "POPIS TEXT COLLATE CZECH, UKAZOVAT INTEGER NOT NULL DEFAULT 0)"},
        {"columns in another order", false,
         "DROP TABLE SKUPINA; CREATE TABLE SKUPINA (ID_SKUPINA_SKUPINA INTEGER PRIMARY KEY, POPIS TEXT "
         "COLLATE CZECH, NAZEV TEXT COLLATE CZECH, UKAZOVAT INTEGER NOT NULL DEFAULT 0)"},
        {"a key that is no longer one", false,
         "DROP TABLE SKUPINA; CREATE TABLE SKUPINA (ID_SKUPINA_SKUPINA INTEGER, NAZEV TEXT COLLATE CZECH, "
         "POPIS TEXT COLLATE CZECH, UKAZOVAT INTEGER NOT NULL DEFAULT 0)"},
        {"STITKY without NAZEV", true, "ALTER TABLE STITKY DROP COLUMN NAZEV"},
        {"no calibration row", true, "DELETE FROM KALIBRACE"},
        {"VZHLED without its columns", true, "DROP TABLE VZHLED; CREATE TABLE VZHLED (A)"},
    };
    // Opens the chosen database, damages it unless damage is null, and asks the check that belongs
    // to it. The damage comes after opening, so it is the schema check that is tested and not the
    // table list given to Open. labelDb stays unopened when the register is chosen.
    auto matches = [](TestRegister& reg, bool labels, const char* damage) {
        Database labelDb;
        Database& db = labels ? labelDb : reg.Db();
        if (labels) labelDb.Open(wxString::FromUTF8(reg.LabelsPath()), LabelTables());
        if (damage) db.Execute(wxString::FromUTF8(damage));
        return labels ? LabelsMatchSchema(db) : RegisterMatchesSchema(db);
    };
    for (const Case& c : cases) {
        // A new pair of files for each case, so that one damage cannot hide behind an earlier one.
        TestRegister reg;
        EXPECT_FALSE(matches(reg, c.labels, c.damage)) << c.what;
    }
    // Ordinary rows must not matter: a register with a group and an item still matches, as do its
    // untouched labels.
    TestRegister reg;
    reg.AddSkupina("Stroje");
    reg.AddVec("INV-1", "Soustruh", 1500.0);
    EXPECT_TRUE(matches(reg, false, nullptr));
    EXPECT_TRUE(matches(reg, true, nullptr));
    // Each file is told from the other.
    Database labels;
    // Has to be opened with its own table list, because Open throws when the tables asked for are
    // not in the file.
    labels.Open(wxString::FromUTF8(reg.LabelsPath()), LabelTables());
    EXPECT_FALSE(RegisterMatchesSchema(labels));
    EXPECT_FALSE(LabelsMatchSchema(reg.Db()));
}
