/*
 * Encodes and checks the backup header, divides the two databases among diskettes, and builds
 * media names and progress texts. PlanMedia supplies the chunks a header describes; on reading,
 * DekodujZahlavi only unpacks words, and ZahlaviPlatne decides whether they can be used. The
 * diskette directory is the one piece of shared state, guarded by a mutex.
 */
#include "backup/ZahlaviZalohy.h"

#include <wx/filename.h>

#include <algorithm>
#include <mutex>

// Shifts make the byte order independent of the machine: 1400000 (0x155CC0) is stored as C0 5C 15
// 00.
void ZapisSlovo(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

uint32_t CtiSlovo(const unsigned char* p) {
    // Each byte is widened first; as a plain int, a high byte of 128 or more would not fit after
    // the shift by 24.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

namespace {

std::mutex g_mechanikaZamek;
wxString g_strMechanika = "/media/floppy";

}  // namespace

BajtyZahlavi ZakodujZahlavi(const ZahlaviZalohy& z) {
    BajtyZahlavi b{};
    // This order is the file format and must match the list in DekodujZahlavi. Ten words fill the
    // 40 bytes; poradi, word 6, lies at byte 24.
    const uint32_t slova[] = {z.offMain,    z.lenMain, z.offLabels, z.lenLabels, z.celkem,
                              z.pocetMedii, z.poradi,  z.datum,     z.magic,     z.id};
    for (size_t i = 0; i < std::size(slova); ++i) ZapisSlovo(b.data() + 4 * i, slova[i]);
    return b;
}

// Reads 40 bytes from b without checking any value.
ZahlaviZalohy DekodujZahlavi(const unsigned char* b) {
    ZahlaviZalohy z;
    uint32_t* slova[] = {&z.offMain,    &z.lenMain, &z.offLabels, &z.lenLabels, &z.celkem,
                         &z.pocetMedii, &z.poradi,  &z.datum,     &z.magic,     &z.id};
    for (size_t i = 0; i < std::size(slova); ++i) *slova[i] = CtiSlovo(b + 4 * i);
    return z;
}

bool ZahlaviPlatne(const ZahlaviZalohy& z, uint32_t nOcekavanePoradi, const ZahlaviZalohy* pPrvni) {
    if (z.magic != kMagicZalohy || z.poradi != nOcekavanePoradi) return false;
    if (z.pocetMedii < 1 || z.poradi >= z.pocetMedii || z.celkem == 0) return false;
    const uint64_t celkem = z.celkem;
    if (uint64_t(z.offMain) + z.lenMain > celkem) return false;
    if (uint64_t(z.offLabels) + z.lenLabels > celkem) return false;
    if (uint64_t(z.lenMain) + z.lenLabels > celkem) return false;
    // Medium 0 has nothing to be compared with, and a null pPrvni skips the comparison for later
    // ones.
    if (nOcekavanePoradi > 0 && pPrvni) {
        if (z.id != pPrvni->id || z.datum != pPrvni->datum || z.pocetMedii != pPrvni->pocetMedii ||
            z.celkem != pPrvni->celkem)
            return false;
    }
    return true;
}

bool DelkyZalohyVeSlovech(uint64_t nDelkaMain, uint64_t nDelkaLabels) {
    // Each length is tested before the sum, so the 64-bit addition cannot wrap.
    return nDelkaMain <= 0xFFFFFFFFu && nDelkaLabels <= 0xFFFFFFFFu &&
           nDelkaMain + nDelkaLabels <= 0xFFFFFFFFu;
}

// A register of 2000000 and labels of 1000000 bytes give three media: 1400000 of the register; its
// last 600000 with 800000 of labels; the last 200000 of labels from offset 800000. Two empty files
// give an empty plan and true.
bool PlanMedia(uint64_t nDelkaMain, uint64_t nDelkaLabels, std::vector<UsekMedia>& plan, uint32_t& nCelkem) {
    plan.clear();
    if (!DelkyZalohyVeSlovech(nDelkaMain, nDelkaLabels)) return false;
    uint32_t r = static_cast<uint32_t>(nDelkaMain), pr = 0;
    uint32_t l = static_cast<uint32_t>(nDelkaLabels), pl = 0;
    nCelkem = r + l;
    uint32_t t = nCelkem;
    while (t > 0) {
        UsekMedia u;
        if (r > 0) {
            u.offMain = pr;
            u.lenMain = std::min(r, kKapacitaDiskety);
            r -= u.lenMain;
            pr += u.lenMain;
            t -= u.lenMain;
        }
        // Labels start only once the register leaves room, so a medium filled by the register
        // keeps zeros for them.
        if (u.lenMain < kKapacitaDiskety && l > 0) {
            u.offLabels = pl;
            u.lenLabels = std::min(kKapacitaDiskety - u.lenMain, l);
            l -= u.lenLabels;
            pl += u.lenLabels;
            t -= u.lenLabels;
        }
        plan.push_back(u);
    }
    return true;
}

wxString ZakladJmena(const wxString& strCil) {
    const size_t lomitko = strCil.find_last_of("/");
    const size_t tecka = strCil.find_last_of('.');
    // In "/a.b/zaloha" the dot comes before the last slash, so the whole text is returned.
    if (tecka == wxString::npos || (lomitko != wxString::npos && tecka < lomitko)) return strCil;
    return strCil.Left(tecka + 1);
}

wxString JmenoMedia(const wxString& strZaklad, uint32_t k) {
    if (k == 0) return strZaklad + "stm";
    // Medium 1 ends in "e00", medium 11 in "e10".
    return wxString::Format("%se%02u", strZaklad, k - 1);
}

wxString DisketovaMechanika() {
    std::lock_guard<std::mutex> zamek(g_mechanikaZamek);
    // Clone makes a deep copy, so the caller's string shares no buffer with the global one once
    // the lock is released.
    return g_strMechanika.Clone();
}

void NastavDisketovouMechaniku(const wxString& strAdresar) {
    std::lock_guard<std::mutex> zamek(g_mechanikaZamek);
    g_strMechanika = strAdresar.Clone();
}

wxString ZakladDiskety() {
    return wxFileName(DisketovaMechanika(), wxEmptyString).GetPath(wxPATH_GET_SEPARATOR) + "Zaloha.";
}

int ProcentaPokroku(uint32_t celkem, uint32_t hotovo) {
    if (celkem == 0) return 0;
    // Adding 0.5 before the cast rounds to the nearest: 2 of 3 gives 67.17, shown as 67.
    const double p = static_cast<double>(hotovo) / static_cast<double>(celkem) * 100.0 + 0.5;
    if (p >= 100.0) return 100;
    return std::max(static_cast<int>(p), 0);
}

wxString TextPokroku(int nProcent) {
    return wxString::Format("%d %% hotovo", nProcent);
}
