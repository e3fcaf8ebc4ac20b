/*
 * Each append method adds to one byte string and returns the builder, so a test writes a file as a
 * chain of calls in the order the bytes lie. All numbers pass through Slovo, which fixes their
 * width and byte order. Vse chains the pieces into a consistent file; a test that wants a broken
 * one calls them itself, since no piece checks what came before. The free functions at the end
 * make records to feed in.
 */
#pragma once

// Builds the bytes of a selected-data file field by field, as the format lays them out, so that the
// readers and the merge can be fed good files and files broken in one chosen place.

#include <wx/string.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "backup/CteniVyberu.h"
#include "backup/SouborVyberu.h"
#include "core/Cp1250.h"

// The bytes only grow: no method clears them, so a second Vse on the same object would append a
// second file after the first.
class StavitelVyberu {
public:
    // Lowest byte first, whatever the host's order: 0x01020304 is stored as 04 03 02 01.
    StavitelVyberu& Slovo(uint32_t n) {
        for (int i = 0; i < 4; ++i) m_bajty.push_back(static_cast<char>(n >> (8 * i)));
        return *this;
    }
    // A negative number keeps its two's complement bits, so -1 becomes FF FF FF FF. A bool lands
    // here too, by promotion to int, and so takes four bytes.
    StavitelVyberu& Cislo(int32_t n) { return Slovo(static_cast<uint32_t>(n)); }
    // A price goes through Double, never cut to a whole number.
    StavitelVyberu& Cislo(double) = delete;
    // The low half goes first, which makes the eight bytes little-endian: 1.0 gives 00 00 00 00 00
    // 00 F0 3F.
    StavitelVyberu& Double(double d) {
        uint64_t bity;
        std::memcpy(&bity, &d, sizeof bity);
        Slovo(static_cast<uint32_t>(bity));
        return Slovo(static_cast<uint32_t>(bity >> 32));
    }
    // Raw bytes with neither length nor terminator; a reader finds the end only by the length
    // written earlier.
    StavitelVyberu& Bajty(const std::string& s) {
        m_bajty += s;
        return *this;
    }

    // Six words, 24 bytes. The counts are taken as given, so they may disagree with the records
    // that follow.
    StavitelVyberu& Hlavicka(const ZahlaviVyberu& z) {
        return Slovo(z.magic)
            .Cislo(z.datum)
            .Cislo(z.pocetSkupin)
            .Cislo(z.pocetMistnosti)
            .Cislo(z.pocetZamestnancu)
            .Cislo(z.pocetMajetku);
    }
    // A group or a room.
    StavitelVyberu& Ciselnik(const CRecCiselnik& r) {
        // Converted before measuring, because the lengths count CP1250 bytes: "Stůl" is 4 there
        // but 5 in UTF-8.
        const std::string nazev = ToCp1250(r.strNazev), popis = ToCp1250(r.strPopis);
        Slovo(kMarkVyberu).Cislo(r.nIndex).Delka(nazev).Delka(popis).Bajty(nazev).Bajty(popis);
        return Cislo(r.bUkazovat).Slovo(kMarkVyberu);
    }
    // `nDelkaAdresy` >= 0 announces that length for ADRESA whatever bytes follow.
    StavitelVyberu& Zamestnanec(const CRecZamestnanec& r, int32_t nDelkaAdresy = -1) {
        // The order is that of the file, and the address must stay at index 4, which the loop
        // below tests for.
        const std::string texty[6] = {ToCp1250(r.strKod),    ToCp1250(r.strJmeno),  ToCp1250(r.strPrijmeni),
                                      ToCp1250(r.strDoklad), ToCp1250(r.strAdresa), ToCp1250(r.strFunkce)};
        Slovo(kMarkVyberu).Cislo(r.nIndex);
        for (int k = 0; k < 6; ++k) {
            // Zero is an override as well; only a negative value means the true length. With 1000
            // given for a 5-byte address, the file announces 1000 and still holds 5.
            if (k == 4 && nDelkaAdresy >= 0)
                Cislo(nDelkaAdresy);
            else
                Delka(texty[k]);
        }
        // The birth date stands between the lengths and the texts.
        Cislo(r.nNarozeni);
        for (const std::string& t : texty) Bajty(t);
        for (bool b : {r.bRozsirene, r.bIsDoklad, r.bIsNarozeni, r.bIsAdresa, r.bIsFunkce, r.bUkazovat})
            Cislo(b);
        return Slovo(kMarkVyberu);
    }
    StavitelVyberu& Majetek(const CRecMajetek& r) {
        const std::string texty[4] = {ToCp1250(r.strInvc), ToCp1250(r.strNazev), ToCp1250(r.strNabyti),
                                      ToCp1250(r.strPoznamka)};
        // The keys go as room, employee, group, which is not the parameter order of ZaznamMajetku.
        Slovo(kMarkVyberu).Cislo(r.nMistnost).Cislo(r.nZamestnanec).Cislo(r.nSkupina);
        Cislo(r.nDatumPorizeni).Cislo(r.nDatumVyrazeni).Double(r.dCena);
        for (const std::string& t : texty) Delka(t);
        for (const std::string& t : texty) Bajty(t);
        return Cislo(r.bVyrazeno).Slovo(kMarkVyberu);
    }
    // Closes with the constant itself, even when the header was given another magic.
    StavitelVyberu& Konec() { return Slovo(kMagicVyberu); }

    // The whole file of the containers, the counts from their sizes.
    StavitelVyberu& Vse(const ObsahVyberu& o) {
        // Works on a copy: magic and date are kept, while stale counts in the caller's header are
        // replaced and the caller's object stays as it was.
        ZahlaviVyberu z = o.m_zahlavi;
        z.pocetSkupin = static_cast<int32_t>(o.m_mapSkupiny.size());
        z.pocetMistnosti = static_cast<int32_t>(o.m_mapMistnosti.size());
        z.pocetZamestnancu = static_cast<int32_t>(o.m_mapZamestnanci.size());
        z.pocetMajetku = static_cast<int32_t>(o.m_vecMajetek.size());
        Hlavicka(z);
        // The map key is not written; the record's own nIndex is.
        for (const auto& [i, r] : o.m_mapSkupiny) Ciselnik(r);
        for (const auto& [i, r] : o.m_mapMistnosti) Ciselnik(r);
        for (const auto& [i, r] : o.m_mapZamestnanci) Zamestnanec(r);
        for (const CRecMajetek& r : o.m_vecMajetek) Majetek(r);
        return Konec();
    }

    const std::string& Bajty() const { return m_bajty; }
    size_t Velikost() const { return m_bajty.size(); }

    void Uloz(const std::filesystem::path& soubor) const {
        std::ofstream f(soubor, std::ios::binary | std::ios::trunc);
        f.write(m_bajty.data(), static_cast<std::streamsize>(m_bajty.size()));
    }

private:
    StavitelVyberu& Delka(const std::string& s) { return Cislo(static_cast<int32_t>(s.size())); }

    std::string m_bajty;
};

// Records for the tests, the rest of their fields left as the types default them.
inline CRecCiselnik ZaznamCiselniku(int32_t nIndex, const wxString& strNazev, const wxString& strPopis = {},
                                    bool bUkazovat = true) {
    CRecCiselnik r;
    r.nIndex = nIndex;
    r.strNazev = strNazev;
    r.strPopis = strPopis;
    r.bUkazovat = bUkazovat;
    return r;
}

inline CRecZamestnanec ZaznamZamestnance(int32_t nIndex, const wxString& strKod,
                                         const wxString& strJmeno = "Jan",
                                         const wxString& strPrijmeni = "Novak") {
    CRecZamestnanec r;
    r.nIndex = nIndex;
    r.strKod = strKod;
    r.strJmeno = strJmeno;
    r.strPrijmeni = strPrijmeni;
    return r;
}

inline CRecMajetek ZaznamMajetku(const wxString& strInvc, int32_t nSkupina = 0, int32_t nMistnost = 0,
                                 int32_t nZamestnanec = 0, double dCena = 100.0) {
    CRecMajetek r;
    r.strInvc = strInvc;
    // The name follows from the inventory number, "INV-1" giving "Stul INV-1", so records differ
    // in both.
    r.strNazev = "Stul " + strInvc;
    r.nSkupina = nSkupina;
    r.nMistnost = nMistnost;
    r.nZamestnanec = nZamestnanec;
    r.dCena = dCena;
    r.nDatumPorizeni = 20240305;
    return r;
}
