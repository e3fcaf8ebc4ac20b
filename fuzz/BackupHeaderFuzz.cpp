// A backup medium comes from the user's disk or diskette, so its reader must take any bytes: the input is
// written as a medium file and opened and copied as the restore does, every question answered "no".
// Whatever it accepts must lie within what its header declares, and it must never ask twice.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "FuzzSoubor.h"
#include "FuzzTarget.h"
#include "backup/CteniZalohy.h"
#include "backup/ZahlaviZalohy.h"

namespace {

uint64_t FileSize(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PripravSouborovyFuzz();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = ZapisVstup("Zaloha.stm", data, size);

    if (size >= kVelikostZahlavi) {
        const ZahlaviZalohy z = DekodujZahlavi(data);
        const BajtyZahlavi again = ZakodujZahlavi(z);
        if (!std::equal(again.begin(), again.end(), data))
            FuzzFail("a header does not encode back to its bytes");
    }

    int questions = 0;
    SpojeniVlakna spojeni;
    spojeni.dotaz = [&](const wxString&, int, unsigned) {
        ++questions;
        return 2;
    };
    CSouborZalohy medium;
    ZahlaviZalohy z;
    bool cancelled = false;
    const bool open =
        OpenMedium(wxString::FromUTF8(file.string()), 0, spojeni, nullptr, z, medium, cancelled);
    if (questions > 1) FuzzFail("a refused medium was asked about again");
    if (!open) return 0;
    if (size < kVelikostZahlavi || !ZahlaviPlatne(z, 0, nullptr)) FuzzFail("an invalid header was taken");
    if (uint64_t(z.lenMain) + z.lenLabels > z.celkem || uint64_t(z.offMain) + z.lenMain > z.celkem ||
        uint64_t(z.offLabels) + z.lenLabels > z.celkem || z.pocetMedii == 0)
        FuzzFail("a taken header reaches past its total");

    const std::filesystem::path tmpMain = AdresarFuzzu() / "stavarn.tmp",
                                tmpLabels = AdresarFuzzu() / "Labels.tmp";
    {
        CSouborZalohy main, labels;
        if (!main.Vytvor(wxString::FromUTF8(tmpMain.string())) ||
            !labels.Vytvor(wxString::FromUTF8(tmpLabels.string())))
            FuzzFail("cannot create the working files");
        const bool copied = ReadMedium(z, main, labels, medium, spojeni, cancelled);
        if (copied && size < uint64_t(kVelikostZahlavi) + z.lenMain + z.lenLabels + 4)
            FuzzFail("a medium shorter than its header promises was copied");
    }
    // A copy writes only inside the chunks the header names.
    if (FileSize(tmpMain) > uint64_t(z.offMain) + z.lenMain ||
        FileSize(tmpLabels) > uint64_t(z.offLabels) + z.lenLabels)
        FuzzFail("a working file grew past its chunk");
    std::filesystem::remove(tmpMain);
    std::filesystem::remove(tmpLabels);
    return 0;
}
