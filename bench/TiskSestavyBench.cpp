// Drawing one page of a printed report of 100,000 assets on an A4 bitmap at 300 pixels per inch: the
// last page against the first, plain (its last full page) and grouped by employee (50 assets each). A page
// costs the same wherever it lies in the report, so the last should stay within 1.5 times the first. Needs a
// display (tests/support/own-display runs it on a virtual one).
#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <memory>

#include "BenchMain.h"
#include "core/Stavarn2App.h"
#include "reports/TiskSestavy.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

constexpr int kPocetMajetku = 100000;
constexpr int kNaZamestnance = 50;

struct Tisk {
    std::unique_ptr<wxBitmap> bmp;
    std::unique_ptr<wxMemoryDC> dc;
    CPrintInfo info;
    std::unique_ptr<CTiskSestavy> prosta;
    std::unique_ptr<CTiskSestavy> seskupena;
};

Tisk& Sdileny() {
    static Tisk t;
    return t;
}

ObsahTiskuSestavy Obsah(bool bPodleZamestnance) {
    PopisSestavy popis;
    popis.szTitulek = wxString::FromUTF8("Veškerý platný majetek");
    for (bool& b : popis.abSloupce) b = true;
    popis.bPodleZamestnance = bPodleZamestnance;
    ObsahTiskuSestavy o;
    o.nastaveni = VychoziNastaveniTisku(popis);
    for (int i = 0; i < 8; ++i) o.anSirky[i] = o.anZakladniSirky[i];
    o.strJmeno = wxString::FromUTF8("Účetní");
    o.radky.resize(kPocetMajetku);
    double dHodnota = 0;
    for (int i = 0; i < kPocetMajetku; ++i) {
        RadekTiskuSestavy& r = o.radky[i];
        const int32_t nZamestnanec = i / kNaZamestnance;
        r.nZamestnanec = nZamestnanec;
        r.dCena = 100 + i % 1000;
        dHodnota += r.dCena;
        r.texty[0] = wxString::Format("INV-%06d", i);
        r.texty[1] = wxString::Format(wxString::FromUTF8("Židle kancelářská %d"), i);
        r.texty[2] = wxString::Format("%.2f", r.dCena);
        r.texty[3] = wxString::FromUTF8("Nábytek");
        r.texty[4] = wxString::Format(wxString::FromUTF8("Kancelář %d"), i % 40);
        r.texty[5] = wxString::Format("K%04d", nZamestnanec);
        r.texty[6] = " 5. 1.2024";
        r.texty[7] = "---";
        if (bPodleZamestnance && i % kNaZamestnance == 0)
            o.zamestnanci[nZamestnanec] = {"Jan",
                                           wxString::Format(wxString::FromUTF8("Novák %d"), nZamestnanec),
                                           wxString::Format("K%04d", nZamestnanec)};
    }
    o.strVysledek = wxString::Format(wxString::FromUTF8("Nalezeno celkem %d kusů v hodnotě %.2f Kč"),
                                     kPocetMajetku, dHodnota);
    return o;
}

void Priprav() {
    Tisk& t = Sdileny();
    t.bmp = std::make_unique<wxBitmap>(2480, 3508, 24);
    t.dc = std::make_unique<wxMemoryDC>(*t.bmp);
    t.info.m_velikostStrany = wxSize(2480, 3508);
    t.info.m_ppi = wxSize(300, 300);
    t.prosta = std::make_unique<CTiskSestavy>(nullptr, Obsah(false));
    t.prosta->OnBeginPrinting(t.dc.get(), &t.info);
    t.seskupena = std::make_unique<CTiskSestavy>(nullptr, Obsah(true));
    t.seskupena->OnBeginPrinting(t.dc.get(), &t.info);
}

void Strana(benchmark::State& state, bool bSeskupena, bool bPosledni) {
    Tisk& t = Sdileny();
    CTiskSestavy& job = bSeskupena ? *t.seskupena : *t.prosta;
    if (job.PocetStran() < 2) {
        state.SkipWithError("the report did not lay out");
        return;
    }
    CPrintInfo info = t.info;
    info.m_nCurPage = 1;
    if (bPosledni) {
        // A plain report's last full page: its very last pages hold only what is left over.
        info.m_nCurPage =
            bSeskupena ? job.PocetStran() : static_cast<unsigned>(kPocetMajetku / job.RadkuNaStranu());
    }
    for (auto _ : state) job.OnPrint(t.dc.get(), &info);
    state.counters["pages"] = job.PocetStran();
    state.counters["page"] = info.m_nCurPage;
}

void ProstaPrvni(benchmark::State& state) {
    Strana(state, false, false);
}
void ProstaPosledni(benchmark::State& state) {
    Strana(state, false, true);
}
void SeskupenaPrvni(benchmark::State& state) {
    Strana(state, true, false);
}
void SeskupenaPosledni(benchmark::State& state) {
    Strana(state, true, true);
}

BENCHMARK(ProstaPrvni)->Unit(benchmark::kMillisecond);
BENCHMARK(ProstaPosledni)->Unit(benchmark::kMillisecond);
BENCHMARK(SeskupenaPrvni)->Unit(benchmark::kMillisecond);
BENCHMARK(SeskupenaPosledni)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Fonts and bitmaps go before the toolkit does.
    return SpustBenchmarky(argc, argv, Priprav, [] { Sdileny() = Tisk{}; });
}
