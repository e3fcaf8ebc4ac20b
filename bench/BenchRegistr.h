#pragma once

// A register of the program's schema for the benchmarks of the asset pages: one group, room and employee
// and kPocetMajetku assets (every tenth discarded), in a temporary directory of its own.

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/RegisterSchema.h"
#include "platform/db/Collation.h"

namespace bench {

constexpr int kPocetMajetku = 100000;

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

// A register of the program's schema with one group, room and employee and kPocetMajetku assets.
inline void NaplnRegistr(const std::string& soubor) {
    CreateRegisterFile(wxString::FromUTF8(soubor));
    sqlite3* db = nullptr;
    sqlite3_open_v2(soubor.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    RegisterCzechRules(db);
    Proved(db, "BEGIN");
    Proved(db, "INSERT INTO SKUPINA VALUES (1, 'Nábytek', 'Stoly a židle', 1)");
    Proved(db, "INSERT INTO MISTO VALUES (1, 'Kancelář 12', '', 1, 1)");
    Proved(db, "INSERT INTO LIDE VALUES (1, 'JN', 'Jan', 'Novák', 0, 0, 0, 0, 0, NULL, -1, NULL, NULL, 1)");
    Proved(
        db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO VECI SELECT i, printf('INV-%06d', i), i * 10.0, 'Psací stůl ' || i, 20240305, -1, 1, 1, "
        "'nákup', 1, NULL, i % 10 = 0 FROM n");
    Proved(db,
           "UPDATE IDS SET ID_INVC_FIRSTFREE = 100001, ID_LIDE_FIRSTFREE = 2, ID_MISTO_FIRSTFREE = 2, "
           "ID_SKUPINA_FIRSTFREE = 2");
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

}  // namespace bench
