/*
 * Turns text note tables into Standard MIDI files and computes a short sound effect as a WAV file,
 * all in memory as byte strings. CtiNoty parses and range-checks a table into a Melodie, and
 * ZapisMidi relies on those ranges when it packs values into MIDI bytes. The small append helpers
 * fix the byte order: big-endian for MIDI, little-endian for WAV. No state is shared between
 * calls.
 */
#include "tools/Media.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kTikuNaCtvrt = 480;
constexpr int kTikuNaSestnactinu = kTikuNaCtvrt / 4;

void Pridej16(std::string& out, unsigned v) {
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

void Pridej32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PridejLe(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The variable-length quantity of delta times.
void PridejDelku(std::string& out, uint32_t v) {
    // Five bytes hold 32 bits in groups of seven. The groups are collected lowest first and
    // written in reverse, with the high bit set on all but the last: 480 gives 0x60, then 0x83,
    // and is written as 83 60. Zero still yields one byte.
    char bytes[5];
    int n = 0;
    bytes[n++] = static_cast<char>(v & 0x7F);
    while (v >>= 7) bytes[n++] = static_cast<char>(0x80 | (v & 0x7F));
    while (n > 0) out += bytes[--n];
}

// Takes a letter, an optional '#', an optional minus and exactly one octave digit. C#4 becomes (4
// + 1) * 12 + 1 = 61, and G9 gives 127, the top of the range, so G#9 is refused. `klavesa` may
// already be overwritten when the range check fails, so use it only on true.
bool CtiKlavesu(const std::string& jmeno, int& klavesa) {
    static const int kTony[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (jmeno.size() < 2 || jmeno[0] < 'A' || jmeno[0] > 'G') return false;
    int ton = kTony[jmeno[0] - 'A'];
    size_t i = 1;
    if (jmeno[i] == '#') {
        ++ton;
        ++i;
    }
    if (i >= jmeno.size()) return false;
    int oktava = 0;
    bool zaporna = false;
    if (jmeno[i] == '-') {
        zaporna = true;
        ++i;
    }
    if (i + 1 != jmeno.size() || jmeno[i] < '0' || jmeno[i] > '9') return false;
    oktava = (jmeno[i] - '0') * (zaporna ? -1 : 1);
    klavesa = (oktava + 1) * 12 + ton;
    return klavesa >= 0 && klavesa <= 127;
}

}  // namespace

// `melodie` is reset at the start and filled as lines are read, so after a failure it may hold
// part of the tune. Blank lines are skipped but still counted, which keeps the reported line
// numbers right.
bool CtiNoty(const std::string& text, Melodie& melodie, std::string& chyba) {
    melodie = Melodie{};
    std::istringstream radky(text);
    std::string radek;
    int cislo = 0;
    while (std::getline(radky, radek)) {
        ++cislo;
        const size_t komentar = radek.find(" #");
        if (!radek.empty() && radek[0] == '#') radek.clear();
        if (komentar != std::string::npos) radek.resize(komentar);
        std::istringstream slova(radek);
        std::string prvni, druhe, navic;
        if (!(slova >> prvni)) continue;
        int hodnota = 0;
        const bool ok = static_cast<bool>(slova >> druhe) && !(slova >> navic);
        try {
            size_t konec = 0;
            hodnota = ok ? std::stoi(druhe, &konec) : 0;
            // A missing or third word, trailing characters as in "4x", and the exceptions of stoi
            // itself all end in the one handler below and share its message.
            if (!ok || konec != druhe.size()) throw std::invalid_argument(druhe);
        } catch (const std::exception&) {
            chyba = "line " + std::to_string(cislo) + ": expected a word and a number";
            return false;
        }
        if (prvni == "tempo") {
            // The lower bound also protects ZapisMidi, which divides by the tempo and stores the
            // result in three bytes: 20 gives 3000000, well below the limit of 16777215.
            if (hodnota < 20 || hodnota > 400) {
                chyba = "line " + std::to_string(cislo) + ": tempo out of range";
                return false;
            }
            melodie.tempo = hodnota;
            continue;
        }
        if (prvni == "nastroj") {
            if (hodnota < 0 || hodnota > 127) {
                chyba = "line " + std::to_string(cislo) + ": instrument out of range";
                return false;
            }
            melodie.nastroj = hodnota;
            continue;
        }
        Nota nota;
        nota.delka = hodnota;
        if (hodnota < 1 || hodnota > 64) {
            chyba = "line " + std::to_string(cislo) + ": length out of range";
            return false;
        }
        if (prvni != "-") {
            // getline yields no empty last piece, so "C4+" would otherwise pass as plain C4. An
            // empty piece at the start or in the middle is refused by CtiKlavesu.
            if (prvni.back() == '+') {
                chyba = "line " + std::to_string(cislo) + ": a '+' with no note after it";
                return false;
            }
            std::istringstream klavesy(prvni);
            std::string jmeno;
            while (std::getline(klavesy, jmeno, '+')) {
                int klavesa = 0;
                if (!CtiKlavesu(jmeno, klavesa)) {
                    chyba = "line " + std::to_string(cislo) + ": not a note: " + jmeno;
                    return false;
                }
                nota.klavesy.push_back(klavesa);
            }
        }
        melodie.noty.push_back(std::move(nota));
    }
    if (melodie.noty.empty()) {
        chyba = "no notes";
        return false;
    }
    return true;
}

std::string ZapisMidi(const Melodie& melodie) {
    std::string stopa;
    // Tempo in microseconds a quarter note.
    const uint32_t mikro = 60000000u / static_cast<uint32_t>(melodie.tempo);
    // The explicit lengths here and below are needed because the literals contain zero bytes, at
    // which a plain C string would end.
    stopa += std::string("\x00\xFF\x51\x03", 4);
    stopa += static_cast<char>((mikro >> 16) & 0xFF);
    stopa += static_cast<char>((mikro >> 8) & 0xFF);
    stopa += static_cast<char>(mikro & 0xFF);
    stopa += std::string("\x00\xC0", 2);
    stopa += static_cast<char>(melodie.nastroj);
    uint32_t cekani = 0;  // ticks of rests before the next event
    for (const Nota& nota : melodie.noty) {
        // A length of 4 gives 4 * 120 = 480 ticks, one quarter note.
        const uint32_t delka = static_cast<uint32_t>(nota.delka) * kTikuNaSestnactinu;
        if (nota.klavesy.empty()) {
            cekani += delka;
            continue;
        }
        for (size_t i = 0; i < nota.klavesy.size(); ++i) {
            // Only the first key carries the waiting time; the others follow at delta 0, so the
            // chord starts together. The note-offs below work the same way, with the step's length
            // on the first.
            PridejDelku(stopa, i == 0 ? cekani : 0);
            stopa += '\x90';
            stopa += static_cast<char>(nota.klavesy[i]);
            stopa += static_cast<char>(96);
        }
        for (size_t i = 0; i < nota.klavesy.size(); ++i) {
            PridejDelku(stopa, i == 0 ? delka : 0);
            stopa += '\x80';
            stopa += static_cast<char>(nota.klavesy[i]);
            stopa += '\x00';
        }
        cekani = 0;
    }
    // A rest at the end still counts, so the file lasts as long as the table.
    PridejDelku(stopa, cekani);
    stopa += std::string("\xFF\x2F\x00", 3);

    std::string out = "MThd";
    Pridej32(out, 6);
    Pridej16(out, 0);
    Pridej16(out, 1);
    Pridej16(out, kTikuNaCtvrt);
    out += "MTrk";
    // The chunk header states the track's size, so the track has to be complete before the header
    // is written.
    Pridej32(out, static_cast<uint32_t>(stopa.size()));
    return out + stopa;
}

std::string SyntetizujZvukJidla() {
    constexpr uint32_t kVzorkovani = 22050;
    constexpr uint32_t kVzorku = kVzorkovani * 15 / 100;  // 0.15 s
    std::string data;
    double faze = 0;
    for (uint32_t i = 0; i < kVzorku; ++i) {
        const double t = static_cast<double>(i) / kVzorku;
        const double frekvence = 500.0 + 900.0 * t;
        // The phase is summed sample by sample because the frequency climbs from 500 towards 1400
        // Hz; computing it from the current frequency and time alone would distort the sweep.
        faze += 2.0 * M_PI * frekvence / kVzorkovani;
        // The volume rises over the first twentieth of the sound and fades to almost nothing at
        // the end, which avoids clicks. The factor stays below 1, so samples keep within 12000 and
        // fit 16 bits.
        const double obalka = std::min(1.0, t * 20.0) * (1.0 - t);
        const auto vzorek = static_cast<int16_t>(std::lround(12000.0 * obalka * std::sin(faze)));
        PridejLe(data, static_cast<uint16_t>(vzorek), 2);
    }
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the headers take 44, so 36 plus the data
    // remain. With 3307 samples that is 36 + 6614 = 6650.
    PridejLe(out, 36 + static_cast<uint32_t>(data.size()), 4);
    out += "WAVEfmt ";
    PridejLe(out, 16, 4);
    PridejLe(out, 1, 2);  // PCM
    PridejLe(out, 1, 2);  // mono
    PridejLe(out, kVzorkovani, 4);
    PridejLe(out, kVzorkovani * 2, 4);
    PridejLe(out, 2, 2);
    PridejLe(out, 16, 2);
    out += "data";
    PridejLe(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}
