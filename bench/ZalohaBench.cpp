// The full backup and the full restore of a register of 100,000 assets, single file: the backup's
// writing of the medium and the restore worker's reading of it into the working files, each against a
// bare copy of both files in 64,000-byte blocks with one fsync. Both should stay within 1.3 times the
// bare copy. The restore's check of the working copies (quick_check) is measured apart.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "BenchMain.h"
#include "BenchRegistr.h"
#include "backup/CteniZalohy.h"
#include "backup/SouborZalohy.h"
#include "backup/VymenaDatabazi.h"
#include "backup/ZahlaviZalohy.h"
#include "backup/ZapisZalohy.h"
#include "core/Stavarn2App.h"
#include "data/LabelSchema.h"

// The program library expects its application object.
wxIMPLEMENT_APP_NO_MAIN(CStavarn2App);

namespace {

using namespace bench;

std::unique_ptr<Adresar> g_adresar;

wxString Cesta(const char* jmeno) {
    return wxString::FromUTF8(g_adresar->Soubor(jmeno));
}

void Priprav() {
    g_adresar = std::make_unique<Adresar>();
    NaplnRegistr(g_adresar->Soubor("stavarn.mdb"));
    CreateLabelsFile(Cesta("Labels.mdb"));
    std::filesystem::create_directory(g_adresar->Soubor("Export"));
    std::filesystem::create_directory(g_adresar->Soubor("Temp"));
}

ZahlaviZalohy Zahlavi(CSouborZalohy& main, CSouborZalohy& labels) {
    uint64_t m = 0, l = 0;
    main.Delka(m);
    labels.Delka(l);
    ZahlaviZalohy z;
    z.lenMain = static_cast<uint32_t>(m);
    z.lenLabels = static_cast<uint32_t>(l);
    z.celkem = z.lenMain + z.lenLabels;
    z.pocetMedii = 1;
    z.datum = 20250101;
    z.magic = kMagicZalohy;
    z.id = 1;
    return z;
}

// What the backup worker does for one file.
void Zalohuj() {
    CSouborZalohy main, labels;
    if (!main.OtevriProCteni(Cesta("stavarn.mdb")) || !labels.OtevriProCteni(Cesta("Labels.mdb")))
        throw std::runtime_error("the sources did not open");
    bool bPreruseno = false;
    if (!WriteZaloha(Cesta("Export/Zaloha.stm"), main, labels, Zahlavi(main, labels), kKonecZalohy, {},
                     bPreruseno))
        throw std::runtime_error("the backup failed");
}

// Both files into one, in 64,000-byte blocks, synced once.
void HolaKopie(benchmark::State& state) {
    const std::string cil = g_adresar->Soubor("Export/hola.stm");
    std::unique_ptr<char[]> buf(new char[kVelikostBloku]);
    for (auto _ : state) {
        const int out = ::open(cil.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (const char* jmeno : {"stavarn.mdb", "Labels.mdb"}) {
            const int in = ::open(g_adresar->Soubor(jmeno).c_str(), O_RDONLY | O_CLOEXEC);
            ssize_t n;
            while ((n = ::read(in, buf.get(), kVelikostBloku)) > 0)
                if (::write(out, buf.get(), static_cast<size_t>(n)) != n) throw std::runtime_error("write");
            ::close(in);
        }
        ::fsync(out);
        ::close(out);
    }
}
BENCHMARK(HolaKopie)->Unit(benchmark::kMillisecond)->UseRealTime();

void Zaloha(benchmark::State& state) {
    for (auto _ : state) Zalohuj();
}
BENCHMARK(Zaloha)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the restore worker does for one file: the header checked, both chunks placed, both working
// files synced.
void Obnov() {
    CSouborZalohy medium, tmpMain, tmpLabels;
    ZahlaviZalohy z;
    bool bPreruseno = false;
    if (!tmpMain.Vytvor(Cesta("Temp/stavarn.tmp")) || !tmpLabels.Vytvor(Cesta("Temp/Labels.tmp")) ||
        !OpenMedium(Cesta("Export/Zaloha.stm"), 0, {}, nullptr, z, medium, bPreruseno) ||
        !ReadMedium(z, tmpMain, tmpLabels, medium, {}, bPreruseno) || !tmpMain.Synchronizuj() ||
        !tmpLabels.Synchronizuj())
        throw std::runtime_error("the restore failed");
}

void Obnova(benchmark::State& state) {
    Zalohuj();
    for (auto _ : state) Obnov();
}
BENCHMARK(Obnova)->Unit(benchmark::kMillisecond)->UseRealTime();

// The check of both working copies before the swap.
void KontrolaKopii(benchmark::State& state) {
    Zalohuj();
    Obnov();
    for (auto _ : state)
        if (!PracovniKopieJsouDatabaze(wxString::FromUTF8(g_adresar->Soubor(""))))
            throw std::runtime_error("the working copies are not sound");
}
BENCHMARK(KontrolaKopii)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const int rc = SpustBenchmarky(argc, argv, Priprav);
    g_adresar.reset();
    return rc;
}
