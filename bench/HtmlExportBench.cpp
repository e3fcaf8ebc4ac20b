// The HTML export of a report of kPocetMajetku assets, as the report view runs it (the list's texts
// of every row and column, escaped, in code page 1250, into a temporary file synced and renamed into
// place), side by side with fwrite of the same bytes into a file of the same directory; and the export
// from texts already taken, which leaves out the list's own formatting of prices, dates and names; and
// the fwrite with the export's sync and rename. Should stay within 2x.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "reports/HtmlSestava.h"
#include "reports/RadkySestavy.h"

namespace {

constexpr int kPocetMajetku = 100000;

struct Sestava {
    std::filesystem::path adresar;
    std::vector<PolozkaSestavy> radky;
    JmenaSestavy jmena;
    std::string bajty;  // the file the export writes
};

Sestava& Sdilena() {
    static Sestava s;
    return s;
}

TabulkaHtml Tabulka() {
    const Sestava& s = Sdilena();
    TabulkaHtml t;
    t.strTitulek = wxString::FromUTF8("Inventární soupis veškerého majetku");
    for (const char* n :
         {"Inv. č.", "Název", "Cena [Kč]", "Skupina", "Umístění", "Odpovídá", "Pořízeno dne", "Vyřazeno dne"})
        t.nadpisy.push_back(wxString::FromUTF8(n));
    t.nRadku = s.radky.size();
    t.textDo = [&s](size_t r, size_t c, wxString& text) {
        TextRadkuSestavy(text, s.radky[r], static_cast<long>(c), s.jmena);
    };
    t.strVysledek = wxString::FromUTF8("Platných kusů: 90000 v hodnotě 49950000.00 Kč");
    return t;
}

// Assets over 12 groups, 40 rooms and 25 employees; every tenth discarded, some names with "&".
void Priprav() {
    Sestava& s = Sdilena();
    s.adresar = std::filesystem::temp_directory_path() / ("stavarin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(s.adresar);
    for (int32_t i = 0; i < 12; ++i)
        s.jmena.skupiny[i] = {i, wxString::Format(wxString::FromUTF8("Nábytek a zařízení %d"), i), ""};
    for (int32_t i = 0; i < 40; ++i)
        s.jmena.mistnosti[i] = {i, wxString::Format(wxString::FromUTF8("Kancelář č. %d"), i), ""};
    for (int32_t i = 0; i < 25; ++i)
        s.jmena.zamestnanci[i] = {i, wxString::FromUTF8("Jiří"),
                                  wxString::Format(wxString::FromUTF8("Čermák %d"), i),
                                  wxString::Format("K%02d", i)};
    s.radky.resize(kPocetMajetku);
    for (int32_t i = 0; i < kPocetMajetku; ++i) {
        PolozkaSestavy& p = s.radky[i];
        p.nIdVeci = i;
        p.strInvc = wxString::Format("INV-%06d", i);
        p.strNazev = i % 7 ? wxString::Format(wxString::FromUTF8("Židle kancelářská %d"), i)
                           : wxString::Format(wxString::FromUTF8("Stůl \"R&D\" <%d>"), i);
        p.dCena = 100 + i % 1000;
        p.nIdSkupina = i % 12;
        p.nPorizeno = 19980305 + i % 20;
        if (i % 10 == 0) {
            p.nVyrazeno = 20240115;
        } else {
            p.nIdMisto = i % 40;
            p.nIdLide = i % 25;
        }
    }
    const std::filesystem::path soubor = s.adresar / "sestava.html";
    if (!ZapisHtmlSestavu(soubor.string(), Tabulka())) std::abort();
    std::ifstream f(soubor, std::ios::binary);
    s.bajty.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void BM_ExportHtml(benchmark::State& state) {
    const Sestava& s = Sdilena();
    const TabulkaHtml t = Tabulka();
    const std::string soubor = (s.adresar / "sestava.html").string();
    for (auto _ : state)
        if (!ZapisHtmlSestavu(soubor, t)) state.SkipWithError("export failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bajty.size()));
}

// The same export from texts already taken: what the writer itself costs beyond the list's texts.
void BM_ExportHotovychTextu(benchmark::State& state) {
    const Sestava& s = Sdilena();
    TabulkaHtml t = Tabulka();
    std::vector<wxString> texty(t.nRadku * t.nadpisy.size());
    for (size_t r = 0; r < t.nRadku; ++r)
        for (size_t c = 0; c < t.nadpisy.size(); ++c) t.textDo(r, c, texty[r * t.nadpisy.size() + c]);
    t.textDo = [&texty, n = t.nadpisy.size()](size_t r, size_t c, wxString& text) {
        text.assign(texty[r * n + c]);
    };
    const std::string soubor = (s.adresar / "sestava.html").string();
    for (auto _ : state)
        if (!ZapisHtmlSestavu(soubor, t)) state.SkipWithError("export failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bajty.size()));
}

void BM_FwriteTychBajtu(benchmark::State& state) {
    const Sestava& s = Sdilena();
    const std::string soubor = (s.adresar / "fwrite.html").string();
    for (auto _ : state) {
        FILE* f = std::fopen(soubor.c_str(), "wb");
        if (!f || std::fwrite(s.bajty.data(), 1, s.bajty.size(), f) != s.bajty.size())
            state.SkipWithError("fwrite failed");
        if (f) std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bajty.size()));
}

// The same fwrite with the export's own safety: into a temporary file synced to disk and renamed over
// the file; what the export costs beyond it is the writer's own work.
void BM_FwriteSyncPrejmenovani(benchmark::State& state) {
    const Sestava& s = Sdilena();
    const std::string soubor = (s.adresar / "fwrite.html").string();
    const std::string docasny = (s.adresar / ".fwrite.html.tmp").string();
    for (auto _ : state) {
        FILE* f = std::fopen(docasny.c_str(), "wb");
        bool ok = f && std::fwrite(s.bajty.data(), 1, s.bajty.size(), f) == s.bajty.size() &&
                  std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
        if (f) ok = std::fclose(f) == 0 && ok;
        ok = ok && std::rename(docasny.c_str(), soubor.c_str()) == 0;
        if (!ok) state.SkipWithError("fwrite failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bajty.size()));
}

}  // namespace

BENCHMARK(BM_ExportHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportHotovychTextu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteTychBajtu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteSyncPrejmenovani)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return SpustBenchmarky(argc, argv, Priprav, [] { std::filesystem::remove_all(Sdilena().adresar); });
}
