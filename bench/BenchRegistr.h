#pragma once

// Registers of the program's schema for the benchmarks, each in a temporary directory of its own: the one
// of the asset pages (one group, room and employee and PocetMajetku() assets, every tenth discarded) and
// generated ones, with the bare reads the benchmarks set against the program's.
//
// Assets are entered in key order, but their inventory numbers are in a random order, as in a register
// kept for years: a walk in inventory-number order then reads the table's pages at random, as it does
// for a user.

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/RegisterSchema.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"

namespace bench {

// The number of assets of the generated registers: STAVARIN_BENCH_ASSETS (such as 10000, 100000 or
// 1000000), by default 100,000.
inline int PocetMajetku() {
    static const int n = [] {
        const char* text = std::getenv("STAVARIN_BENCH_ASSETS");
        const long v = text ? std::strtol(text, nullptr, 10) : 0;
        if (text && (v < 1000 || v > 9999999))
            throw std::runtime_error("STAVARIN_BENCH_ASSETS: from 1000 to 9999999 assets");
        return v ? static_cast<int>(v) : 100000;
    }();
    return n;
}

// Asset i's (from 1) place in inventory-number order: a fixed random permutation of 1..PocetMajetku().
inline int32_t Poradi(int i) {
    static const std::vector<int32_t> poradi = [] {
        std::vector<int32_t> p(static_cast<size_t>(PocetMajetku()));
        std::iota(p.begin(), p.end(), 1);
        std::shuffle(p.begin(), p.end(), std::mt19937(20240305));
        return p;
    }();
    return poradi.at(static_cast<size_t>(i - 1));
}

// Asset i's inventory number; the SQL of the generated rows writes it as printf(kInvc, c).
#define STV_BENCH_INVC "INV-%07d"
constexpr const char* kInvc = "printf('" STV_BENCH_INVC "', c)";
inline std::string Invc(int i) {
    char text[24];
    std::snprintf(text, sizeof text, STV_BENCH_INVC, Poradi(i));
    return text;
}

class Adresar {
public:
    Adresar() {
        std::string vzor = (std::filesystem::temp_directory_path() / "stavarin-bench-XXXXXX").string();
        if (!mkdtemp(vzor.data())) throw std::runtime_error("mkdtemp failed");
        m_cesta = vzor;
    }
    ~Adresar() {
        std::error_code ec;
        std::filesystem::remove_all(m_cesta, ec);
    }
    std::string Soubor(const char* jmeno) const { return (m_cesta / jmeno).string(); }

private:
    std::filesystem::path m_cesta;
};

inline void Proved(sqlite3* db, const char* sql) {
    char* chyba = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &chyba) != SQLITE_OK) {
        const std::string text = chyba ? chyba : "?";
        sqlite3_free(chyba);
        throw std::runtime_error(text);
    }
}

// PocetMajetku() assets, i from 1, c their place in inventory-number order, whose columns `sloupce`
// works out of i and c; inside the caller's transaction.
inline void VlozMajetek(sqlite3* db, const std::string& sloupce) {
    Proved(db, "CREATE TEMP TABLE PORADI (i INTEGER PRIMARY KEY, c INTEGER NOT NULL)");
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO temp.PORADI VALUES (?1, ?2)", -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    for (int i = 1; i <= PocetMajetku(); ++i) {
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_int(st, 2, Poradi(i));
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Proved(db, ("INSERT INTO VECI SELECT " + sloupce + " FROM temp.PORADI ORDER BY i").c_str());
    Proved(db, "DROP TABLE temp.PORADI");
}
inline void VlozMajetek(Database& db, const std::string& sloupce) {
    VlozMajetek(db.Handle(), sloupce);
}

// A register of the program's schema with one group, room and employee and PocetMajetku() assets.
inline void NaplnRegistr(const std::string& soubor) {
    CreateRegisterFile(wxString::FromUTF8(soubor));
    sqlite3* db = nullptr;
    sqlite3_open_v2(soubor.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    RegisterCzechRules(db);
    Proved(db, "BEGIN");
    Proved(db, "INSERT INTO SKUPINA VALUES (1, 'Nábytek', 'Stoly a židle', 1)");
    Proved(db, "INSERT INTO MISTO VALUES (1, 'Kancelář 12', '', 1, 1)");
    Proved(db, "INSERT INTO LIDE VALUES (1, 'JN', 'Jan', 'Novák', 0, 0, 0, 0, 0, NULL, -1, NULL, NULL, 1)");
    VlozMajetek(db, std::string("i, ") + kInvc +
                        ", i * 10.0, 'Psací stůl ' || i, 20240305, -1, 1, 1, 'nákup', 1, NULL, i % 10 = 0");
    Proved(db, ("UPDATE IDS SET ID_INVC_FIRSTFREE = " + std::to_string(PocetMajetku() + 1) +
                ", ID_LIDE_FIRSTFREE = 2, ID_MISTO_FIRSTFREE = 2, ID_SKUPINA_FIRSTFREE = 2")
                   .c_str());
    Proved(db, "COMMIT");
    sqlite3_close(db);
}

// A bare connection to the register set up as the program's is (the Czech rules, exclusive locking,
// journal mode DELETE), for the runs the program is measured against; the caller closes it.
inline sqlite3* OtevriHole(const std::string& soubor) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(soubor.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("the register did not open");
    RegisterCzechRules(db);
    Proved(db, "PRAGMA locking_mode=EXCLUSIVE");
    Proved(db, "PRAGMA journal_mode=DELETE");
    return db;
}

// A register opened on the program's connection for the benchmarks that read it, analysed so that the
// planner sees its real sizes; removed with the object.
class OtevrenyRegistr {
public:
    // The register of NaplnRegistr.
    OtevrenyRegistr() {
        const std::string soubor = m_adresar.Soubor("stavarn.mdb");
        NaplnRegistr(soubor);
        m_db.Open(wxString::FromUTF8(soubor), RegisterTables());
        m_db.Execute("ANALYZE");
    }
    // A new register whose rows `napln` inserts on the open connection, in one transaction.
    template <class Napln>
    explicit OtevrenyRegistr(Napln napln) {
        const std::string soubor = m_adresar.Soubor("stavarn.mdb");
        CreateRegisterFile(wxString::FromUTF8(soubor));
        m_db.Open(wxString::FromUTF8(soubor), RegisterTables());
        m_db.BeginTrans();
        napln(m_db);
        m_db.CommitTrans();
        m_db.Execute("ANALYZE");
    }
    ~OtevrenyRegistr() { m_db.Close(); }
    Database& Db() { return m_db; }

private:
    Adresar m_adresar;  // first, so that it is removed after the connection closed
    Database m_db;
};

// Generated rows of the name tables: 12 groups; 40 rooms and 25 employees.
inline void VlozSkupiny(Database& db) {
    db.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12) "
        "INSERT INTO SKUPINA SELECT i, 'Skupina ' || i, 'popis', 1 FROM n");
}
inline void VlozMistaALidi(Database& db) {
    db.Execute(
        wxString::FromUTF8("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                           "INSERT INTO MISTO SELECT i, 'Místnost ' || i, '', 1, 1 FROM n"));
    db.Execute(wxString::FromUTF8(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25) INSERT INTO LIDE "
        "SELECT i, 'K' || i, 'Jan', 'Novák ' || i, 0, 0, 0, 0, 0, NULL, -1, NULL, NULL, 1 FROM n"));
}

// Asset names with accents and "ch" that differ early and late, for the Czech rules to work on.
constexpr const char* kPestryNazev =
    "CASE i % 6 WHEN 0 THEN 'Chladnička ' WHEN 1 THEN 'Čistička ' WHEN 2 THEN 'Hrnec ' "
    "WHEN 3 THEN 'Stůl psací ' WHEN 4 THEN 'židle ' ELSE 'Cukřenka ' END || ((i * 31) % 1000)";

// A text column of the current row as the recordsets read it.
inline wxString Text(sqlite3_stmt* s, int c) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    const int n = sqlite3_column_bytes(s, c);
    return t && n ? wxString::FromUTF8(t, static_cast<size_t>(n)) : wxString();
}

// One keyed read of a name table's row into a cache, on a statement prepared once.
template <class Zaznam, class Kopie>
void NactiHole(sqlite3_stmt* s, std::unordered_map<int32_t, Zaznam>& cache, int32_t klic, Kopie kopie) {
    if (cache.count(klic)) return;
    sqlite3_bind_int(s, 1, klic);
    if (sqlite3_step(s) == SQLITE_ROW) cache.emplace(klic, kopie(s));
    sqlite3_reset(s);
}

}  // namespace bench
