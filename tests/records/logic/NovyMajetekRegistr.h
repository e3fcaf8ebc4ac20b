#pragma once

// A register with one live group, room and employee for the new-asset tests, and what the tests look at
// in it: the rows of a table and the statements run on the connection.

#include <sqlite3.h>

#include <string>

#include "TestRegister.h"
#include "platform/db/Statement.h"
#include "records/NovyMajetek.h"

inline wxString W(const char* s) {
    return wxString::FromUTF8(s);
}

// Counts the statements the connection runs while it lives.
class PocitadloDotazu {
public:
    explicit PocitadloDotazu(Database& db) : m_db(db.Handle()) {
        sqlite3_trace_v2(
            m_db, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void*, void*) {
                ++static_cast<PocitadloDotazu*>(self)->m_nPocet;
                return 0;
            },
            this);
    }
    ~PocitadloDotazu() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    PocitadloDotazu(const PocitadloDotazu&) = delete;
    PocitadloDotazu& operator=(const PocitadloDotazu&) = delete;

    int Pocet() const { return m_nPocet; }

private:
    sqlite3* m_db;
    int m_nPocet = 0;
};

// Every row of a table as one text, to compare a table before and after an action.
inline std::string Obsah(Database& db, const std::string& table) {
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

inline int64_t Cislo(Database& db, const std::string& sql) {
    Statement st(db.Handle(), sql);
    return st.Step() ? sqlite3_column_int64(st.Get(), 0) : -999;
}

struct NovyMajetekRegistr {
    TestRegister reg;
    int32_t idLide = reg.AddLide("JN", W("Jan"), W("Novák"));
    int32_t idSkupina = reg.AddSkupina(W("Nábytek"), W("Stoly a židle"));
    int32_t idMisto = reg.AddMisto(W("Kancelář 12"), idLide);

    Database& Db() { return reg.Db(); }

    // A form that passes the validation as typed by the user, with the three parts resolved.
    NovyMajetek Vyplneny() {
        NovyMajetek m;
        m.m_strInvc = "INV-001";
        m.m_strNazev = W("Psací stůl");
        m.m_strNabyti = W("nákup");
        m.m_strCena = "1500";
        m.m_strPoznamka = W("dubový");
        m.m_strDatum = "5.3.2024";
        m.m_strSkupina = W("Nábytek");
        m.m_strPopisSkupiny = W("Stoly a židle");
        m.m_strMistnost = W("Kancelář 12");
        m.m_strKodOdpovedneho = "JN";
        m.m_strJmenoOdpovedneho = W("Jan Novák");
        m.m_nIdSkupina = idSkupina;
        m.m_nIdMisto = idMisto;
        m.m_nIdLide = idLide;
        return m;
    }
};
