#pragma once

// Registers damaged in ways that a quick look misses, for the restore's checks.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "Soubory.h"

// Flips the lowest bit of the first byte of `text` in the root page of `index`, as a bad sector or a
// stray write would: the file still passes SQLite's quick check, but the index no longer matches the
// table's rows, which the integrity check finds. The index must fit its root page.
inline void PrevratBajtIndexu(const std::filesystem::path& soubor, const char* index,
                              const std::string& text) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(soubor.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = ?1",
        -1, &st, nullptr);
    sqlite3_bind_text(st, 1, index, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    const size_t root = found ? static_cast<size_t>(sqlite3_column_int64(st, 0)) : 0;
    const size_t size = found ? static_cast<size_t>(sqlite3_column_int64(st, 1)) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    ASSERT_TRUE(found && root > 0 && size > 0) << index;
    std::string obsah = Obsah(soubor);
    const size_t start = (root - 1) * size;
    const size_t pos = obsah.find(text, start);
    ASSERT_LT(pos, start + size) << text << " not in the root page of " << index;
    obsah[pos] = static_cast<char>(obsah[pos] ^ 1);
    Zapis(soubor, obsah);
}
