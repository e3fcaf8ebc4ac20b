/*
 * Turns the collected selection into the bytes of a *.sts file and streams them to disk. The
 * Pridej functions compute a record's size first, then fill it in place at the end of a string;
 * CZapisVyberu hands them its own buffer and passes full blocks on to the temporary file.
 * ZapisVyberu sets the order: Otevri, header, groups, rooms, employees, assets, Dokonci. A failed
 * write stays in m_bChyba and blocks further records until Otevri sets it afresh.
 */
#include "backup/ZapisVyberu.h"

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "backup/SberVyberu.h"
#include "core/Cp1250.h"

namespace {

// The room of one record at the end of a buffer, made at once and filled in the file's order.
class Zaznam {
public:
    // The size must be exact: nothing checks m_p against the end, so a field added to a record
    // must be added to its count too. m_p points into the string and holds only until the next
    // resize, so finish one Zaznam before starting another on the same string.
    Zaznam(std::string& out, size_t nBajtu) {
        const size_t nZacatek = out.size();
        out.resize(nZacatek + nBajtu);
        m_p = out.data() + nZacatek;
    }

    // Shifts give little-endian bytes on every machine: 300 (0x12C) goes out as 2C 01 00 00.
    void Slovo(uint32_t n) {
        m_p[0] = static_cast<char>(n & 0xFF);
        m_p[1] = static_cast<char>((n >> 8) & 0xFF);
        m_p[2] = static_cast<char>((n >> 16) & 0xFF);
        m_p[3] = static_cast<char>((n >> 24) & 0xFF);
        m_p += 4;
    }
    void Slovo(int32_t n) { Slovo(static_cast<uint32_t>(n)); }
    void Logicka(bool b) { Slovo(uint32_t{b ? 1u : 0u}); }
    // The low word goes first, so both words together form a little-endian double: 1.0 becomes six
    // zero bytes, then F0 3F.
    void Cislo(double d) {
        uint64_t n;
        static_assert(sizeof n == sizeof d);
        std::memcpy(&n, &d, sizeof n);
        Slovo(static_cast<uint32_t>(n & 0xFFFFFFFFu));
        Slovo(static_cast<uint32_t>(n >> 32));
    }
    // The lengths of the texts: one byte per character.
    void Delky(std::initializer_list<const wxString*> texty) {
        for (const wxString* t : texty) Slovo(static_cast<uint32_t>(t->length()));
    }
    void Texty(std::initializer_list<const wxString*> texty) {
        for (const wxString* t : texty) m_p = ZapisCp1250(*t, m_p);
    }
    void Text(std::string_view utf8) { m_p = ZapisCp1250(utf8, m_p); }

private:
    char* m_p = nullptr;
};

// Characters stand for bytes here because code page 1250 has one byte for each: "Stůl" counts 4,
// though its UTF-8 form has 5.
size_t Bajtu(std::initializer_list<const wxString*> texty) {
    size_t n = 0;
    for (const wxString* t : texty) n += t->length();
    return n;
}

}  // namespace

void PridejZahlavi(std::string& out, const ZahlaviVyberu& z) {
    Zaznam w(out, kVelikostZahlaviVyberu);
    w.Slovo(z.magic);
    w.Slovo(z.datum);
    w.Slovo(z.pocetSkupin);
    w.Slovo(z.pocetMistnosti);
    w.Slovo(z.pocetZamestnancu);
    w.Slovo(z.pocetMajetku);
}

void PridejCiselnik(std::string& out, const CRecCiselnik& r) {
    // One list serves the size, the lengths and the texts, so their number and order cannot drift
    // apart.
    const auto texty = {&r.strNazev, &r.strPopis};
    // Six words: two marks, the index, two lengths and the flag. A five-letter name with no
    // description makes 24 + 5 = 29 bytes.
    Zaznam w(out, 6 * 4 + Bajtu(texty));
    w.Slovo(kMarkVyberu);
    w.Slovo(r.nIndex);
    w.Delky(texty);
    w.Texty(texty);
    w.Logicka(r.bUkazovat);
    w.Slovo(kMarkVyberu);
}

void PridejZamestnance(std::string& out, const CRecZamestnanec& r) {
    const auto texty = {&r.strKod, &r.strJmeno, &r.strPrijmeni, &r.strDoklad, &r.strAdresa, &r.strFunkce};
    // Sixteen words: two marks, the index, six lengths, the birth date and six flags.
    Zaznam w(out, 16 * 4 + Bajtu(texty));
    w.Slovo(kMarkVyberu);
    w.Slovo(r.nIndex);
    w.Delky(texty);
    // The birth date lies between the lengths and the texts.
    w.Slovo(r.nNarozeni);
    w.Texty(texty);
    for (bool b : {r.bRozsirene, r.bIsDoklad, r.bIsNarozeni, r.bIsAdresa, r.bIsFunkce, r.bUkazovat})
        w.Logicka(b);
    w.Slovo(kMarkVyberu);
}

// An asset's record: `r` gives the numbers (a CRecMajetek or a collected row, which name them alike),
// `texty(w)` writes the four lengths and then the four texts, `nBajtuTextu` long in all.
template <class R, class Texty>
void ZapisMajetek(std::string& out, const R& r, size_t nBajtuTextu, Texty texty) {
    // Fourteen words: two marks, three references, two dates, two for the price, four lengths and
    // the flag. The group follows the room and employee, unlike in CRecMajetek.
    Zaznam w(out, 14 * 4 + nBajtuTextu);
    w.Slovo(kMarkVyberu);
    w.Slovo(r.nMistnost);
    w.Slovo(r.nZamestnanec);
    w.Slovo(r.nSkupina);
    w.Slovo(r.nDatumPorizeni);
    w.Slovo(r.nDatumVyrazeni);
    w.Cislo(r.dCena);
    texty(w);
    w.Logicka(r.bVyrazeno);
    w.Slovo(kMarkVyberu);
}

void PridejMajetek(std::string& out, const CRecMajetek& r) {
    const auto texty = {&r.strInvc, &r.strNazev, &r.strNabyti, &r.strPoznamka};
    ZapisMajetek(out, r, Bajtu(texty), [&](Zaznam& w) {
        w.Delky(texty);
        w.Texty(texty);
    });
}

void PridejMajetek(std::string& out, const MajetekVyberu& m, size_t i) {
    const MajetekVyberu::Radek& r = m.Radky()[i];
    if (const CRecMajetek* pCely = m.Cely(r)) return PridejMajetek(out, *pCely);
    size_t nBajtu = 0;
    // The row carries its character counts, so the record is sized without decoding the UTF-8
    // texts; the counts must match what Text writes below.
    for (uint32_t n : r.znaku) nBajtu += n;
    ZapisMajetek(out, r, nBajtu, [&](Zaznam& w) {
        for (uint32_t n : r.znaku) w.Slovo(n);
        for (int k = 0; k < MajetekVyberu::kTextu; ++k) w.Text(m.Text(r, k));
    });
}

CZapisVyberu::CZapisVyberu() {
    // Room for a full buffer and the record that fills it.
    m_buffer.reserve(2 * kBufferVyberu);
}

CZapisVyberu::~CZapisVyberu() {
    Zrus();
}

bool CZapisVyberu::Otevri(const wxString& strSoubor) {
    m_buffer.clear();
    m_bChyba = !m_soubor.VytvorDocasny(strSoubor);
    return !m_bChyba;
}

bool CZapisVyberu::Vyprazdni() {
    if (m_bChyba) return false;
    if (!m_buffer.empty() && !m_soubor.Zapis(m_buffer.data(), m_buffer.size())) m_bChyba = true;
    m_buffer.clear();
    return !m_bChyba;
}

bool CZapisVyberu::VyprazdniPlne() {
    // The file gets whole buffers of kBufferVyberu bytes; what is past the last one waits for more.
    size_t hotovo = 0;
    // hotovo never passes the size, so the unsigned difference cannot wrap. With 15,990 bytes
    // waiting, a 29-byte record makes 16,019: one block goes out and 19 bytes stay.
    while (m_buffer.size() - hotovo >= kBufferVyberu) {
        if (!m_soubor.Zapis(m_buffer.data() + hotovo, kBufferVyberu)) {
            m_bChyba = true;
            m_buffer.clear();
            return false;
        }
        hotovo += kBufferVyberu;
    }
    if (hotovo) m_buffer.erase(0, hotovo);
    return true;
}

template <class Rec, class Pridej>
bool CZapisVyberu::ZapisZaznam(const Rec& r, Pridej pridej) {
    // Checked before the record is made, so the buffer does not grow after a failure or without an
    // open file.
    if (m_bChyba || !m_soubor.JeOtevreny()) return false;
    // The record is made in place at the end of the buffer, not in a string of its own.
    pridej(m_buffer, r);
    return VyprazdniPlne();
}

bool CZapisVyberu::Zapis(const ZahlaviVyberu& z) {
    return ZapisZaznam(z, PridejZahlavi);
}

bool CZapisVyberu::Zapis(const CRecCiselnik& r) {
    return ZapisZaznam(r, PridejCiselnik);
}

bool CZapisVyberu::Zapis(const CRecZamestnanec& r) {
    return ZapisZaznam(r, PridejZamestnance);
}

bool CZapisVyberu::Zapis(const CRecMajetek& r) {
    // PridejMajetek is overloaded, so its bare name could not be deduced as the template's
    // argument; the lambda picks the overload.
    return ZapisZaznam(r, [](std::string& out, const CRecMajetek& m) { PridejMajetek(out, m); });
}

bool CZapisVyberu::Zapis(const MajetekVyberu& m, size_t i) {
    if (m_bChyba || !m_soubor.JeOtevreny()) return false;
    PridejMajetek(m_buffer, m, i);
    return VyprazdniPlne();
}

bool CZapisVyberu::Dokonci() {
    const bool bKonec =
        ZapisZaznam(kMagicVyberu, [](std::string& out, uint32_t n) { Zaznam(out, 4).Slovo(n); });
    // The order matters: the short last block must be out before the file takes the target's name.
    // A failure at any step drops the temporary file.
    if (!bKonec || !Vyprazdni() || !m_soubor.Dokonci()) {
        m_bChyba = true;
        Zrus();
        return false;
    }
    return true;
}

void CZapisVyberu::Zrus() {
    m_buffer.clear();
    m_soubor.Zavri();
}

KonecZapisu ZapisVyberu(const DataVyberu& data, const wxString& strSoubor,
                        const std::function<bool()>& poMajetku) {
    // Each early return below destroys this object, and its destructor removes the unfinished
    // temporary file.
    CZapisVyberu zapis;
    bool ok = zapis.Otevri(strSoubor) && zapis.Zapis(data.m_zahlavi);
    for (const auto* mapa : {&data.m_mapSkupiny, &data.m_mapMistnosti})
        for (auto it = mapa->begin(); ok && it != mapa->end(); ++it) ok = zapis.Zapis(it->second);
    for (auto it = data.m_mapZamestnanci.begin(); ok && it != data.m_mapZamestnanci.end(); ++it)
        ok = zapis.Zapis(it->second);
    if (!ok) return KonecZapisu::Chyba;
    for (size_t i = 0; i < data.m_vecMajetek.size(); ++i) {
        ok = zapis.Zapis(data.m_vecMajetek, i);
        // Runs even after a failed write, but the error then wins over the stop. A stop after the
        // last asset still gives Preruseno, and with no assets the callback is never called.
        const bool bStop = poMajetku && poMajetku();
        if (!ok) return KonecZapisu::Chyba;
        if (bStop) return KonecZapisu::Preruseno;
    }
    return zapis.Dokonci() ? KonecZapisu::Zapsano : KonecZapisu::Chyba;
}
