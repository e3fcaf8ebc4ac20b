#pragma once

// A program directory with an empty label database built by the tools' code and opened as the marks
// dialog opens it, and what the tests of the label dialogs read from it and put into it.

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "TestRegister.h"
#include "data/LabelSchema.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

struct DatabazeStitku {
    TestRegister reg;
    Database db;

    DatabazeStitku() { db.Open(wxString::FromUTF8(reg.LabelsPath()), LabelTables()); }

    // The rows of a table ("STITKY", "VZHLED WHERE ...") in key order, one line each.
    std::string Obsah(const std::string& table) {
        Statement st(db.Handle(), "SELECT * FROM " + table + " ORDER BY rowid");
        std::string out;
        while (st.Step()) {
            for (int i = 0; i < sqlite3_column_count(st.Get()); ++i) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), i));
                out += t ? t : "NULL";
                out += '|';
            }
            out += '\n';
        }
        return out;
    }
    int64_t Cislo(const std::string& sql) {
        Statement st(db.Handle(), sql);
        return st.Step() ? sqlite3_column_int64(st.Get(), 0) : -999;
    }
    // The first column of the first row as text; "NULL" for NULL, "-" for no row.
    std::string Text(const std::string& sql) {
        Statement st(db.Handle(), sql);
        if (!st.Step()) return "-";
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 0));
        return t ? t : "NULL";
    }

    void Execute(const std::string& sql) { db.Execute(wxString::FromUTF8(sql)); }

    // A text for a query, its single quotes doubled.
    static std::string Q(const std::string& s) {
        std::string out;
        for (char c : s) {
            out += c;
            if (c == '\'') out += c;
        }
        return out;
    }

    // A type or style as stored rows are: the key from the counter, which grows.
    int32_t PridejTyp(const std::string& nazev, bool ukazovat = true, int32_t m = 8, int32_t n = 3) {
        const int32_t klic = static_cast<int32_t>(Cislo("SELECT ID_STITKY_FIRSTFREE FROM KALIBRACE"));
        Execute("INSERT INTO STITKY VALUES (10, 70, 0, 12.5, 36, 0, " + std::to_string(m) + ", " +
                std::to_string(n) + ", " + std::to_string(klic) + ", '" + Q(nazev) + "', " +
                (ukazovat ? "1" : "0") +
                "); UPDATE KALIBRACE SET ID_STITKY_FIRSTFREE = ID_STITKY_FIRSTFREE + 1");
        return klic;
    }
    int32_t PridejStyl(const std::string& nazev, bool ukazovat = true) {
        const int32_t klic = static_cast<int32_t>(Cislo("SELECT ID_VZHLED_FIRSTFREE FROM KALIBRACE"));
        Execute(
            "INSERT INTO VZHLED VALUES (100, 0, 0, 0, 400, 1, 0, 0, 238, 0, 0, 0, 0, 'Liberation Serif', "
            "140, 0, 0, 0, 700, 0, 0, 0, 238, 0, 0, 0, 0, 'Liberation Sans', " +
            std::to_string(klic) + ", '" + Q(nazev) +
            "', 'Majetek školy', 'Neodstraňovat', 1, 0, 1, 1, 1, 1.5, 2.25, " + (ukazovat ? "1" : "0") +
            "); UPDATE KALIBRACE SET ID_VZHLED_FIRSTFREE = ID_VZHLED_FIRSTFREE + 1");
        return klic;
    }
};
