/*
 * Takes the bytes of a selected-data file apart into plain structures, so that a test can check
 * what was written without using the program's own reader. RozlozVyber() reads the header, then
 * groups, rooms, employees and assets in that order, each as many times as the header says, and
 * last the closing word. It does all its reading through detail::Ctecka, which keeps the position
 * and refuses to go past the end. At the first mismatch the parse stops, names the place in chyba
 * and returns the records read so far.
 */
#pragma once

// The bytes of a selected-data file as the tests see them: a strict parser of a written file into its
// records (texts kept as their code page 1250 bytes); the expected bytes are built with StavitelVyberu.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "StavitelVyberu.h"

// A group or a room, which share one layout: 24 bytes of marks, index, lengths and flag, plus the
// two texts. The flag stays a raw word so that a test can see exactly what was stored.
struct CiselnikVSouboru {
    int32_t index;
    std::string nazev, popis;
    uint32_t ukazovat;
};

struct ZamestnanecVSouboru {
    int32_t index, narozeni;
    std::string kod, jmeno, prijmeni, doklad, adresa, funkce;
    uint32_t priznaky[6];  // ROZSIRENE, IS_DOKLAD, IS_NAROZENI, IS_ADRESA, IS_FUNKCE, UKAZOVAT
};

// Takes 56 bytes in the file besides its four texts: 4 + 20 + 8 + 16 up to the texts, then 4 for
// the flag and 4 for the closing mark.
struct MajetekVSouboru {
    int32_t mistnost, zamestnanec, skupina, porizeni, vyrazeni;
    double cena;
    std::string invc, nazev, nabyti, poznamka;
    uint32_t vyrazeno;
};

struct RozlozenyVyber {
    uint32_t magic = 0;
    int32_t datum = 0, pocetSkupin = 0, pocetMistnosti = 0, pocetZamestnancu = 0, pocetMajetku = 0;
    std::vector<CiselnikVSouboru> skupiny, mistnosti;
    std::vector<ZamestnanecVSouboru> zamestnanci;
    std::vector<MajetekVSouboru> majetek;
    bool konec = false;  // the closing MAGIC is there and nothing follows it
    std::string chyba;   // where the parse stopped, empty when the whole file was read
};

namespace detail {

// Keeps a reference to the bytes, so the string must outlive the reader.
class Ctecka {
public:
    explicit Ctecka(const std::string& s) : m_s(s) {}
    bool Slovo(uint32_t& n) {
        if (m_i + 4 > m_s.size()) return false;
        n = 0;
        // The low byte comes first, so E8 03 00 00 gives 1000. The cast to uint8_t matters where
        // char is signed, because a byte such as E8 would otherwise spread ones over the higher
        // bits.
        for (int k = 0; k < 4; ++k) n |= uint32_t(uint8_t(m_s[m_i + k])) << (8 * k);
        m_i += 4;
        return true;
    }
    bool Slovo(int32_t& n) {
        uint32_t u;
        if (!Slovo(u)) return false;
        n = static_cast<int32_t>(u);
        return true;
    }
    // The low word comes first, so 1.0 is stored as 0 and then 0x3FF00000. memcpy carries the bit
    // pattern over without converting the number.
    bool Cislo(double& d) {
        uint32_t a, b;
        if (!Slovo(a) || !Slovo(b)) return false;
        const uint64_t n = a | (uint64_t(b) << 32);
        std::memcpy(&d, &n, 8);
        return true;
    }
    // Texts have no terminator and no length of their own here. The length was read earlier in the
    // record, and a text longer than the rest of the file is refused.
    bool Text(uint32_t n, std::string& s) {
        if (m_i + n > m_s.size()) return false;
        s = m_s.substr(m_i, n);
        m_i += n;
        return true;
    }
    bool Mark() {
        uint32_t m;
        return Slovo(m) && m == 0x02020202;
    }
    bool Konec() const { return m_i == m_s.size(); }

private:
    const std::string& m_s;
    size_t m_i = 0;
};

}  // namespace detail

inline RozlozenyVyber RozlozVyber(const std::string& s) {
    RozlozenyVyber o;
    detail::Ctecka c(s);
    if (!c.Slovo(o.magic) || !c.Slovo(o.datum) || !c.Slovo(o.pocetSkupin) || !c.Slovo(o.pocetMistnosti) ||
        !c.Slovo(o.pocetZamestnancu) || !c.Slovo(o.pocetMajetku)) {
        o.chyba = "header";
        return o;
    }
    // Both lengths stand before both texts, so they are read first and used afterwards. A count of
    // zero or less reads nothing and succeeds.
    auto ciselniky = [&](int32_t n, std::vector<CiselnikVSouboru>& v) {
        for (int32_t i = 0; i < n; ++i) {
            CiselnikVSouboru r{};
            uint32_t dn, dp;
            if (!c.Mark() || !c.Slovo(r.index) || !c.Slovo(dn) || !c.Slovo(dp) || !c.Text(dn, r.nazev) ||
                !c.Text(dp, r.popis) || !c.Slovo(r.ukazovat) || !c.Mark())
                return false;
            v.push_back(r);
        }
        return true;
    };
    if (!ciselniky(o.pocetSkupin, o.skupiny)) {
        o.chyba = "groups";
        return o;
    }
    if (!ciselniky(o.pocetMistnosti, o.mistnosti)) {
        o.chyba = "rooms";
        return o;
    }
    for (int32_t i = 0; i < o.pocetZamestnancu; ++i) {
        ZamestnanecVSouboru r{};
        uint32_t d[6];
        bool ok = c.Mark() && c.Slovo(r.index);
        // Once ok is false the && skips all further reads, so a short record stops at the first
        // value that is missing.
        for (auto& x : d) ok = ok && c.Slovo(x);
        ok = ok && c.Slovo(r.narozeni) && c.Text(d[0], r.kod) && c.Text(d[1], r.jmeno) &&
             c.Text(d[2], r.prijmeni) && c.Text(d[3], r.doklad) && c.Text(d[4], r.adresa) &&
             c.Text(d[5], r.funkce);
        for (auto& x : r.priznaky) ok = ok && c.Slovo(x);
        if (!ok || !c.Mark()) {
            o.chyba = "employees";
            return o;
        }
        o.zamestnanci.push_back(r);
    }
    for (int32_t i = 0; i < o.pocetMajetku; ++i) {
        MajetekVSouboru r{};
        uint32_t d[4];
        bool ok = c.Mark() && c.Slovo(r.mistnost) && c.Slovo(r.zamestnanec) && c.Slovo(r.skupina) &&
                  c.Slovo(r.porizeni) && c.Slovo(r.vyrazeni) && c.Cislo(r.cena);
        for (auto& x : d) ok = ok && c.Slovo(x);
        ok = ok && c.Text(d[0], r.invc) && c.Text(d[1], r.nazev) && c.Text(d[2], r.nabyti) &&
             c.Text(d[3], r.poznamka) && c.Slovo(r.vyrazeno) && c.Mark();
        if (!ok) {
            // The number counts from 0, so "asset 2" is the third one.
            o.chyba = "asset " + std::to_string(i);
            return o;
        }
        o.majetek.push_back(r);
    }
    uint32_t m;
    // The word has to be read before the end is tested. Even one byte after it makes the file
    // fail.
    o.konec = c.Slovo(m) && m == 0x01010101 && c.Konec();
    if (!o.konec) o.chyba = "end";
    return o;
}
