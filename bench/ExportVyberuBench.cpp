// The selected-data export of one group of 100,000 assets (discarded ones included), collection and
// writing without the event pump, against a bare sqlite3_step loop that writes the same bytes with
// fwrite and syncs the file once, as the export does. The export should stay within 1.3 times the bare
// loop.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "backup/SberVyberu.h"
#include "backup/ZapisVyberu.h"
#include "core/Cp1250.h"
#include "core/Stavarn2App.h"
#include "data/RegisterSchema.h"
#include "platform/db/Database.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

using namespace bench;

// Made in Priprav rather than at start-up. Both benchmarks take the register from it and write
// their files into it; the directory is removed when the pointer is destroyed at exit.
std::unique_ptr<Adresar> g_adresar;

void Priprav() {
    g_adresar = std::make_unique<Adresar>();
    NaplnRegistr(g_adresar->Soubor("stavarn.mdb"));
}

void BM_ExportVyberu(benchmark::State& state) {
    Database db;
    db.Open(wxString::FromUTF8(g_adresar->Soubor("stavarn.mdb")), RegisterTables());
    const wxString cil = wxString::FromUTF8(g_adresar->Soubor("Zaloha.sts"));
    // Summed over all runs, since SetItemsProcessed takes the total and works out the rate itself.
    int64_t majetku = 0;
    for (auto _ : state) {
        DataVyberu data;
        // The bare loop writes this same number as the second word of its header, so the two must
        // change together.
        data.Vyprazdni(20250101);
        // Key 1 is the one group NaplnRegistr inserts, so this selection covers the whole
        // register.
        if (!SeberData(&db, {1}, DotazyRezimu(EXPORT_SKUPINY), true, data).Ok())
            throw std::runtime_error("nothing collected");
        majetku += data.m_zahlavi.pocetMajetku;
        if (ZapisVyberu(data, cil, {}) != KonecZapisu::Zapsano) throw std::runtime_error("not written");
    }
    state.SetItemsProcessed(majetku);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(cil.utf8_string()));
}

// The bare loop's conversion: the code page 1250 byte of every character, made once before the runs.
class TabulkaCp1250 {
public:
    // Indexed by code point up to 0xFFFF. A character that no byte of the code page stands for
    // keeps the '?' of the fill.
    TabulkaCp1250() : m_bajt(0x10000, '?') {
        for (int b = 0; b < 256; ++b) {
            const wxString znak = FromCp1250(std::string(1, static_cast<char>(b)));
            // Turns the decoding round: byte 0xE8 decodes to U+010D (č), so m_bajt[0x10D] becomes
            // 0xE8. A byte that gives no single character, or the replacement character U+FFFD,
            // leaves the table as it is.
            if (znak.length() == 1 && znak[0].GetValue() < 0x10000 && znak[0].GetValue() != 0xFFFD)
                m_bajt[znak[0].GetValue()] = static_cast<char>(b);
        }
    }
    // UTF-8 from the register into code page 1250.
    void Preved(const unsigned char* s, int n, std::string& out) const {
        out.clear();
        // A NULL column comes as a null pointer with n = 0, so nothing is read and out stays
        // empty.
        for (int i = 0; i < n;) {
            uint32_t c = s[i];
            int delka = 1;
            // The lead byte alone decides the length, so the text must be well-formed UTF-8. For
            // č, bytes C4 8D: (0xC4 & 0x1F) << 6 is 0x100, and 0x0D from the second byte makes
            // 0x10D.
            if (c >= 0xF0) {
                c = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) |
                    (s[i + 3] & 0x3F);
                delka = 4;
            } else if (c >= 0xE0) {
                c = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
                delka = 3;
            } else if (c >= 0xC0) {
                c = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
                delka = 2;
            }
            out.push_back(c < 0x10000 ? m_bajt[c] : '?');
            i += delka;
        }
    }

private:
    std::string m_bajt;
};

// Appends n low byte first, whatever the machine's own order: 20250101 (0x0134FDF5) goes out as F5
// FD 34 01. A signed -1 converts to FF FF FF FF.
void Slovo(std::string& out, uint32_t n) {
    const char b[4] = {char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
    out.append(b, 4);
}

// Builds the records of one run. The buffers t are shared by all its methods and by the caller's
// loop, and every Texty call overwrites them from t[0] on, so a row's texts must be used before
// the next call.
struct Holy {
    sqlite3* db;
    const TabulkaCp1250& cp;
    std::string t[6];

    // The texts of columns `sloupce` of the row, converted.
    void Texty(sqlite3_stmt* s, std::initializer_list<int> sloupce) {
        // At most six columns fit. With fewer, the later entries keep older texts, so callers read
        // only as many as they asked for.
        int k = 0;
        for (int c : sloupce) cp.Preved(sqlite3_column_text(s, c), sqlite3_column_bytes(s, c), t[k++]);
    }

    // A group or room record of the row with that key.
    std::string Ciselnik(const char* sql, int32_t klic, int32_t index, int nPopis, int nUkazovat) {
        // The column numbers are parameters because the tables differ: the flag is column 3 in
        // SKUPINA and column 4 in MISTO. A key without a row gives an empty string.
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        sqlite3_bind_int(s, 1, klic);
        std::string r;
        if (sqlite3_step(s) == SQLITE_ROW) {
            Texty(s, {1, nPopis});
            Slovo(r, 0x02020202);
            Slovo(r, index);
            // Lengths count converted bytes: "Nábytek" is 7, not the 8 of its UTF-8. With "Stoly a
            // židle" (13) the record is six words and 20 bytes of text, 44 bytes.
            Slovo(r, t[0].size());
            Slovo(r, t[1].size());
            r += t[0];
            r += t[1];
            Slovo(r, sqlite3_column_int(s, nUkazovat) != 0);
            Slovo(r, 0x02020202);
        }
        sqlite3_finalize(s);
        return r;
    }

    std::string Zamestnanec(int32_t klic, int32_t index) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?", -1, &s, nullptr);
        sqlite3_bind_int(s, 1, klic);
        std::string r;
        if (sqlite3_step(s) == SQLITE_ROW) {
            Texty(s, {1, 2, 3, 9, 11, 12});
            Slovo(r, 0x02020202);
            Slovo(r, index);
            // All six lengths come first, then the number in column 10, then the texts in the same
            // order. NULL columns count as length 0.
            for (auto& x : t) Slovo(r, x.size());
            Slovo(r, sqlite3_column_int(s, 10));
            for (auto& x : t) r += x;
            for (int c : {4, 5, 6, 7, 8, 13}) Slovo(r, sqlite3_column_int(s, c) != 0);
            Slovo(r, 0x02020202);
        }
        sqlite3_finalize(s);
        return r;
    }
};

void BM_HolySqliteAFwrite(benchmark::State& state) {
    sqlite3* db = OtevriHole(g_adresar->Soubor("stavarn.mdb"));
    const TabulkaCp1250 cp;
    const std::string cil = g_adresar->Soubor("hola.sts");
    int64_t majetku = 0;
    for (auto _ : state) {
        Holy h{db, cp, {}};
        // Key -> {index, record}, in key order.
        std::map<int32_t, std::pair<int32_t, std::string>> skupiny, mistnosti, lide;
        // Gives a key's index, calling zaznam only when the key is new, so each name row is read
        // once a run. The index is the map's size before the insertion: the first key met gets 0.
        auto index = [](auto& mapa, int32_t klic, auto zaznam) {
            auto it = mapa.find(klic);
            if (it == mapa.end()) {
                const int32_t i = static_cast<int32_t>(mapa.size());
                it = mapa.emplace(klic, std::make_pair(i, zaznam(i))).first;
            }
            return it->second.first;
        };
        std::string majetek;
        int32_t pocet = 0;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM VECI WHERE VECI.ID_SKUPINA_VECI = ? ORDER BY VECI.ID_VECI_VECI",
                           -1, &s, nullptr);
        sqlite3_bind_int(s, 1, 1);
        while (sqlite3_step(s) == SQLITE_ROW) {
            const bool vyrazeno = sqlite3_column_int(s, 11) != 0;
            // The group is looked up for discarded assets too; their room and employee stay -1 and
            // are not read on their account.
            const int32_t sk = index(skupiny, sqlite3_column_int(s, 9), [&](int32_t i) {
                return h.Ciselnik("SELECT * FROM SKUPINA WHERE SKUPINA.ID_SKUPINA_SKUPINA = ?",
                                  sqlite3_column_int(s, 9), i, 2, 3);
            });
            int32_t mi = -1, li = -1;
            if (!vyrazeno) {
                mi = index(mistnosti, sqlite3_column_int(s, 6), [&](int32_t i) {
                    return h.Ciselnik("SELECT * FROM MISTO WHERE MISTO.ID_MISTO_MISTO = ?",
                                      sqlite3_column_int(s, 6), i, 2, 4);
                });
                li = index(lide, sqlite3_column_int(s, 7),
                           [&](int32_t i) { return h.Zamestnanec(sqlite3_column_int(s, 7), i); });
            }
            // Must follow the index calls above: a new key builds its record in the same h.t and
            // would overwrite the asset's texts.
            h.Texty(s, {1, 3, 8, 10});
            Slovo(majetek, 0x02020202);
            Slovo(majetek, mi);
            Slovo(majetek, li);
            Slovo(majetek, sk);
            Slovo(majetek, sqlite3_column_int(s, 4));
            Slovo(majetek, sqlite3_column_int(s, 5));
            const double cena = sqlite3_column_double(s, 2);
            uint64_t n;
            // The price goes out as its raw bits, low word first: 10.0 is 0x4024000000000000, so
            // the words are 0 and 0x40240000.
            std::memcpy(&n, &cena, 8);
            Slovo(majetek, uint32_t(n));
            Slovo(majetek, uint32_t(n >> 32));
            for (int k = 0; k < 4; ++k) Slovo(majetek, h.t[k].size());
            for (int k = 0; k < 4; ++k) majetek += h.t[k];
            Slovo(majetek, vyrazeno);
            Slovo(majetek, 0x02020202);
            ++pocet;
        }
        sqlite3_finalize(s);

        std::FILE* f = std::fopen(cil.c_str(), "wb");
        // The header holds the counts, known only once every row is read; that is why the assets
        // were gathered in memory first.
        std::string hlava;
        for (uint32_t w : {0x01010101u, 20250101u, uint32_t(skupiny.size()), uint32_t(mistnosti.size()),
                           uint32_t(lide.size()), uint32_t(pocet)})
            Slovo(hlava, w);
        std::fwrite(hlava.data(), 1, hlava.size(), f);
        for (auto* mapa : {&skupiny, &mistnosti, &lide})
            for (auto& [klic, zaznam] : *mapa) std::fwrite(zaznam.second.data(), 1, zaznam.second.size(), f);
        std::fwrite(majetek.data(), 1, majetek.size(), f);
        std::string konec;
        Slovo(konec, 0x01010101);
        std::fwrite(konec.data(), 1, 4, f);
        // Hands the stdio buffer to the system first, as fsync reaches only what is already there.
        std::fflush(f);
        ::fsync(fileno(f));
        std::fclose(f);
        majetku += pocet;
    }
    state.SetItemsProcessed(majetku);
    // The same bytes as the export's.
    const std::string a = g_adresar->Soubor("Zaloha.sts");
    // The counter appears only if the export has left its file, so not when this benchmark is run
    // alone by a filter.
    if (std::filesystem::exists(a)) {
        std::ifstream fa(a, std::ios::binary), fb(cil, std::ios::binary);
        const std::string sa((std::istreambuf_iterator<char>(fa)), {}),
            sb((std::istreambuf_iterator<char>(fb)), {});
        state.counters["same_bytes"] = sa == sb ? 1 : 0;
    }
    sqlite3_close(db);
}

// Benchmarks run in the order registered; the export comes first so that its file is there to
// compare.
BENCHMARK(BM_ExportVyberu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HolySqliteAFwrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // No clean-up is passed: the directory object needs only the standard library and can outlive
    // wx.
    return SpustBenchmarky(argc, argv, Priprav);
}
