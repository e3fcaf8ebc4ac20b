#pragma once

// Every row of the register's five tables as text, so that a test can tell "exactly as before".

#include <sqlite3.h>

#include <string>

#include "platform/db/Database.h"

inline std::string VypisRegistru(Database& db) {
    std::string vypis;
    for (const char* tabulka : {"SKUPINA", "MISTO", "LIDE", "VECI", "IDS"}) {
        vypis += std::string(tabulka) + ":\n";
        sqlite3_stmt* st = nullptr;
        const std::string sql = std::string("SELECT * FROM ") + tabulka + " ORDER BY rowid";
        if (sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return "?";
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* t = sqlite3_column_text(st, i);
                vypis += t ? reinterpret_cast<const char*>(t) : "NULL";
                vypis += '|';
            }
            vypis += '\n';
        }
        sqlite3_finalize(st);
    }
    return vypis;
}
