#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <type_traits>

#include "Columns.h"
#include "TestRegister.h"
#include "data/LabelSchema.h"
#include "platform/db/Statement.h"

namespace {

// A member as SQLite prints the column: what the raw row and the members can be compared by.
std::string Show(int32_t v) {
    return std::to_string(v);
}
std::string Show(uint8_t v) {
    return std::to_string(v);
}
std::string Show(bool v) {
    return v ? "1" : "0";
}
std::string Show(double v) {
    return wxString::Format("%g", v).utf8_string();
}
std::string Show(const wxString& v) {
    return v.empty() ? "<NULL>" : v.utf8_string();
}

// A different value in every member; texts with Czech letters.
void Assign(int32_t& v, int k) {
    v = 1000 + k;
}
void Assign(uint8_t& v, int k) {
    v = static_cast<uint8_t>(200 + k % 50);
}
void Assign(bool& v, int k) {
    v = k % 2 == 0;
}
void Assign(double& v, int k) {
    v = k + 0.25;
}
void Assign(wxString& v, int k) {
    v = wxString::FromUTF8("Žluťoučký kůň ") + wxString::Format("%d", k);
}

template <class Set>
std::string Members(Set& s) {
    std::string out;
    EachColumn(s, [&](const char*, auto& m) { out += Show(m) + "|"; });
    return out;
}

template <class Set>
std::string RawRow(Database& db, Set& s, int64_t rowid) {
    const std::string table = s.GetDefaultSQL().utf8_string();
    Statement st(db.Handle(), "SELECT * FROM " + table + " WHERE rowid=" + std::to_string(rowid));
    if (!st.Step()) return "<no row>";
    std::string out;
    for (int c = 0; c < sqlite3_column_count(st.Get()); ++c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), c));
        out += (t ? t : "<NULL>") + std::string("|");
    }
    return out;
}

// Writes a row with a different value in every member through the class, then checks that the row in
// the file holds each value in the column of its name and order, and that a fresh recordset reads them
// all back.
template <class Set>
void RoundTrip(Database& db, const char* table, int fields) {
    SCOPED_TRACE(table);
    Set fresh(&db);
    EXPECT_EQ(fresh.m_nFields, fields);
    EXPECT_EQ(fresh.GetDefaultSQL(), wxString("[") + table + "]");
    int n = 0;
    EachColumn(fresh, [&](const char*, auto& m) {
        using T = std::decay_t<decltype(m)>;
        EXPECT_TRUE(m == T{}) << "member " << n << " not cleared";
        ++n;
    });
    EXPECT_EQ(n, fields);

    Set w(&db);
    w.Open();
    w.AddNew();
    int k = 0;
    EachColumn(w, [&](const char*, auto& m) { Assign(m, ++k); });
    const std::string written = Members(w);
    w.Update();
    const int64_t rowid = sqlite3_last_insert_rowid(db.Handle());
    EXPECT_EQ(RawRow(db, w, rowid), written);

    Set r(&db);
    r.Open();
    ASSERT_TRUE(r.FindKey(rowid));
    EXPECT_EQ(Members(r), written);
}

}  // namespace

TEST(RecordsetClasses, EveryMemberLandsInItsColumn) {
    TestRegister reg;
    RoundTrip<CSetVeci>(reg.Db(), "VECI", 12);
    RoundTrip<CSetLide>(reg.Db(), "LIDE", 14);
    RoundTrip<CSetMisto>(reg.Db(), "MISTO", 5);
    RoundTrip<CSetSkupina>(reg.Db(), "SKUPINA", 4);
    RoundTrip<CSetIDS>(reg.Db(), "IDS", 4);

    Database labels;
    labels.Open(wxString::FromUTF8(reg.LabelsPath()), LabelTables());
    RoundTrip<CStitkySet>(labels, "STITKY", 11);
    RoundTrip<CStitkyKalibraceSet>(labels, "KALIBRACE", 5);
    RoundTrip<CStitkyVzhledSet>(labels, "VZHLED", 40);
}
