/*
 * Serialises records to packed little-endian bytes and streams them through a buffer into a
 * temporary file that takes the target's name only at the end. Each public Zapis builds its record
 * in m_zaznam with the matching Pridej function and passes it to the private Zapis, which fills
 * m_buffer and calls Vyprazdni whenever it is full. Otevri has to succeed before records are
 * accepted, and Dokonci has to come last, since it adds the closing word and pushes out what is
 * still buffered. A failed write stays recorded in m_bChyba, so ZapisVyberu can chain the calls
 * and stop at the first false.
 */
#include "backup/ZapisVyberu.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "backup/SberVyberu.h"
#include "core/Cp1250.h"

namespace {

// The shifts fix the order as low byte first on any machine: 0x01020304 goes out as 04 03 02 01.
void Slovo(std::string& out, uint32_t n) {
    const char b[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                       static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    // The explicit length keeps zero bytes, which would end a plain C string.
    out.append(b, 4);
}

// The cast keeps the bit pattern, so -1 goes out as FF FF FF FF.
void Slovo(std::string& out, int32_t n) {
    Slovo(out, static_cast<uint32_t>(n));
}

void Logicka(std::string& out, bool b) {
    Slovo(out, uint32_t{b ? 1u : 0u});
}

// The bits of the double go out low word first, which with Slovo makes eight little-endian bytes:
// 1.0 gives six zero bytes, then F0 3F.
void Cislo(std::string& out, double d) {
    uint64_t n;
    static_assert(sizeof n == sizeof d);
    std::memcpy(&n, &d, sizeof n);
    Slovo(out, static_cast<uint32_t>(n & 0xFFFFFFFFu));
    Slovo(out, static_cast<uint32_t>(n >> 32));
}

// The lengths of the texts, then their bytes; the lengths are filled in once the bytes are out.
void Texty(std::string& out, std::initializer_list<const wxString*> texty, const int32_t* pMezi = nullptr) {
    // An offset is kept rather than a pointer, because appending the texts may reallocate the
    // string.
    const size_t nDelky = out.size();
    for (size_t i = 0; i < texty.size(); ++i) Slovo(out, uint32_t{0});
    // The employee's birth date lies between the lengths and the texts.
    if (pMezi) Slovo(out, *pMezi);
    size_t i = 0;
    for (const wxString* t : texty) {
        const size_t zacatek = out.size();
        out += ToCp1250(*t);
        const auto n = static_cast<uint32_t>(out.size() - zacatek);
        // Text i has its length at nDelky + 4 * i. With nDelky 8 and the texts "AB" and "", the
        // words at 8 and 12 become 2 and 0, and the text bytes start at 16.
        for (int k = 0; k < 4; ++k) out[nDelky + 4 * i + k] = static_cast<char>((n >> (8 * k)) & 0xFF);
        ++i;
    }
}

}  // namespace

void PridejZahlavi(std::string& out, const ZahlaviVyberu& z) {
    Slovo(out, z.magic);
    Slovo(out, z.datum);
    Slovo(out, z.pocetSkupin);
    Slovo(out, z.pocetMistnosti);
    Slovo(out, z.pocetZamestnancu);
    Slovo(out, z.pocetMajetku);
}

void PridejCiselnik(std::string& out, const CRecCiselnik& r) {
    Slovo(out, kMarkVyberu);
    Slovo(out, r.nIndex);
    Texty(out, {&r.strNazev, &r.strPopis});
    Logicka(out, r.bUkazovat);
    Slovo(out, kMarkVyberu);
}

void PridejZamestnance(std::string& out, const CRecZamestnanec& r) {
    Slovo(out, kMarkVyberu);
    Slovo(out, r.nIndex);
    // Texty takes the address of an int32_t, so the date is copied to a local; it lands right
    // after the six lengths, 24 bytes from their start.
    int32_t nNarozeni = r.nNarozeni;
    Texty(out, {&r.strKod, &r.strJmeno, &r.strPrijmeni, &r.strDoklad, &r.strAdresa, &r.strFunkce},
          &nNarozeni);
    // The order of this list is the order in the file, and each flag takes a whole four-byte word.
    for (bool b : {r.bRozsirene, r.bIsDoklad, r.bIsNarozeni, r.bIsAdresa, r.bIsFunkce, r.bUkazovat})
        Logicka(out, b);
    Slovo(out, kMarkVyberu);
}

void PridejMajetek(std::string& out, const CRecMajetek& r) {
    Slovo(out, kMarkVyberu);
    Slovo(out, r.nMistnost);
    Slovo(out, r.nZamestnanec);
    Slovo(out, r.nSkupina);
    Slovo(out, r.nDatumPorizeni);
    Slovo(out, r.nDatumVyrazeni);
    Cislo(out, r.dCena);
    Texty(out, {&r.strInvc, &r.strNazev, &r.strNabyti, &r.strPoznamka});
    Logicka(out, r.bVyrazeno);
    Slovo(out, kMarkVyberu);
}

CZapisVyberu::CZapisVyberu() {
    // The private Zapis never lets the buffer grow past this size, so one reservation is enough.
    m_buffer.reserve(kBufferVyberu);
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
    // The buffer is emptied even when the write fails; m_bChyba then keeps later records from
    // being written after the gap.
    if (!m_buffer.empty() && !m_soubor.Zapis(m_buffer.data(), m_buffer.size())) m_bChyba = true;
    m_buffer.clear();
    return !m_bChyba;
}

bool CZapisVyberu::Zapis(const std::string& bajty) {
    if (m_bChyba || !m_soubor.JeOtevreny()) return false;
    size_t hotovo = 0;
    while (hotovo < bajty.size()) {
        // There is room here on every pass, because a full buffer is flushed at the end of the
        // pass before. With 15,990 of 16,000 bytes used, a 30-byte record puts in 10, flushes,
        // then puts in the other 20.
        const size_t n = std::min(bajty.size() - hotovo, kBufferVyberu - m_buffer.size());
        m_buffer.append(bajty, hotovo, n);
        hotovo += n;
        if (m_buffer.size() == kBufferVyberu && !Vyprazdni()) return false;
    }
    return true;
}

bool CZapisVyberu::Zapis(const ZahlaviVyberu& z) {
    // The string is reused between records, so without the clear the previous record would go out
    // again.
    m_zaznam.clear();
    PridejZahlavi(m_zaznam, z);
    return Zapis(m_zaznam);
}

bool CZapisVyberu::Zapis(const CRecCiselnik& r) {
    m_zaznam.clear();
    PridejCiselnik(m_zaznam, r);
    return Zapis(m_zaznam);
}

bool CZapisVyberu::Zapis(const CRecZamestnanec& r) {
    m_zaznam.clear();
    PridejZamestnance(m_zaznam, r);
    return Zapis(m_zaznam);
}

bool CZapisVyberu::Zapis(const CRecMajetek& r) {
    m_zaznam.clear();
    PridejMajetek(m_zaznam, r);
    return Zapis(m_zaznam);
}

bool CZapisVyberu::Dokonci() {
    m_zaznam.clear();
    Slovo(m_zaznam, kMagicVyberu);
    // The order matters: the closing word passes through the buffer, so the buffer must be flushed
    // after it and before the file is finished. A failure at any step skips the rest and drops the
    // temporary file.
    if (!Zapis(m_zaznam) || !Vyprazdni() || !m_soubor.Dokonci()) {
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
    CZapisVyberu zapis;
    bool ok = zapis.Otevri(strSoubor) && zapis.Zapis(data.m_zahlavi);
    for (const auto* mapa : {&data.m_mapSkupiny, &data.m_mapMistnosti})
        for (auto it = mapa->begin(); ok && it != mapa->end(); ++it) ok = zapis.Zapis(it->second);
    for (auto it = data.m_mapZamestnanci.begin(); ok && it != data.m_mapZamestnanci.end(); ++it)
        ok = zapis.Zapis(it->second);
    if (!ok) return KonecZapisu::Chyba;
    for (const CRecMajetek& m : data.m_vecMajetek) {
        ok = zapis.Zapis(m);
        // The callback runs even after a failed write, but the failure is reported ahead of a
        // stop. An empty function means no stop. Either early return leaves the dropping of the
        // temporary file to the destructor of zapis.
        const bool bStop = poMajetku && poMajetku();
        if (!ok) return KonecZapisu::Chyba;
        if (bStop) return KonecZapisu::Preruseno;
    }
    return zapis.Dokonci() ? KonecZapisu::Zapsano : KonecZapisu::Chyba;
}
