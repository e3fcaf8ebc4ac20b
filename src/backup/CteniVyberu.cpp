#include "backup/CteniVyberu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/datetime.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>

#include "core/Cp1250.h"
#include "platform/db/UpToNul.h"

// Brings the content back to empty for another read; CtiVyber does not clear it itself, and map
// entries left from an earlier file would collide with the new indexes.
void ObsahVyberu::Vyprazdni() {
    m_zahlavi = ZahlaviVyberu();
    m_mapSkupiny.clear();
    m_mapMistnosti.clear();
    m_mapZamestnanci.clear();
    // The memory of a large file goes back too, not only its records.
    std::vector<CRecMajetek>().swap(m_vecMajetek);
}

namespace {

// Puts a word together with the low byte first, whatever the host's byte order: 01 02 00 00 gives
// 0x201, or 513. Each byte is widened to unsigned before its shift, since a high byte of 0x80 or
// more shifted by 24 would not fit an int.
uint32_t Slovo(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The codes a reader returns: 113 when the bytes run out or a text claims more than is left, 114
// when a value breaks a rule of the format, 52 when an allocation fails.
constexpr uint32_t kKratke = 113;
constexpr uint32_t kIntegrita = 114;
constexpr uint32_t kPamet = 52;

bool VRozsahu(int32_t n, int32_t nOd, int32_t nDo) {
    return n >= nOd && n <= nDo;
}

// -1 (no date) or a day of the calendar as YYYYMMDD, years 1 to 9999 as a date can be typed.
bool JeDatum(int32_t n) {
    if (n == -1) return true;
    const int32_t nDen = n % 100, nMesic = n / 100 % 100, nRok = n / 10000;
    if (n < 0 || nRok < 1 || nRok > 9999 || nMesic < 1 || nMesic > 12 || nDen < 1) return false;
    return nDen <= wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(nMesic - 1), nRok);
}

// One record's fields read in order; the first failure is kept and every later read does nothing.
class Zaznam {
public:
    explicit Zaznam(CVstupVyberu& f) : m_f(f) {}

    uint32_t Chyba() const { return m_nChyba; }
    bool Ok() const { return m_nChyba == 0; }
    void Odmitni(uint32_t nChyba) {
        if (m_nChyba == 0) m_nChyba = nChyba;
    }

    void Znacka(uint32_t nZnacka) {
        int32_t n = 0;
        if (Slovo(n) && static_cast<uint32_t>(n) != nZnacka) Odmitni(kIntegrita);
    }
    bool Slovo(int32_t& n) {
        if (!Ok()) return false;
        if (!m_f.CtiSlovo(n)) Odmitni(kKratke);
        return Ok();
    }
    // A word that must lie in [nOd, nDo].
    void Cislo(int32_t& n, int32_t nOd, int32_t nDo) {
        if (Slovo(n) && !VRozsahu(n, nOd, nDo)) Odmitni(kIntegrita);
    }
    void Pravda(bool& b) {
        int32_t n = 0;
        if (Slovo(n)) b = n != 0;
    }
    // A price: a NaN or an infinity is no price the program could have written, so the file is damaged.
    void Cena(double& d) {
        if (Ok() && (!m_f.CtiDouble(d) || !std::isfinite(d))) Odmitni(kKratke);
    }
    void Datum(int32_t& n) {
        if (Slovo(n) && !JeDatum(n)) Odmitni(kKratke);
    }
    // A text that must not be empty stays so after its cut at U+0000.
    void Text(int32_t nDelka, wxString& s, bool bPovinny = false) {
        if (Ok()) Odmitni(m_f.CtiText(nDelka, s));
        if (Ok() && bPovinny && s.empty()) Odmitni(kIntegrita);
    }

private:
    CVstupVyberu& m_f;
    uint32_t m_nChyba = 0;
};

// A reader's body with what no memory means for it.
template <class F>
VysledekVyberu BezPameti(F telo) {
    try {
        return telo();
    } catch (const std::bad_alloc&) {
        return ChybaVyberu(kPamet);
    }
}

// ROZSIRENE, IS_DOKLAD, IS_NAROZENI, IS_ADRESA, IS_FUNKCE, each checked as soon as it is read.
void CtiPriznaky(Zaznam& z, CRecZamestnanec& r, const int32_t (&delky)[6]) {
    const bool bDoklad = delky[3] > 0;
    const bool bAdresa = delky[4] > 0;
    const bool bFunkce = delky[5] > 0;
    // A birth date of -1 stands for an empty one, so it has no length to test as the texts have.
    const bool bNarozeni = r.nNarozeni != -1;
    z.Pravda(r.bRozsirene);
    // With only an address filled, say lengths {4, 5, 6, 0, 12, 0} and birth date -1, this flag
    // and bIsAdresa must be set and the other three clear.
    if (z.Ok() && r.bRozsirene != (bDoklad || bAdresa || bFunkce || bNarozeni)) z.Odmitni(kIntegrita);
    const struct {
        bool CRecZamestnanec::*priznak;
        bool bVyplneno;
    } priznaky[] = {{&CRecZamestnanec::bIsDoklad, bDoklad},
                    {&CRecZamestnanec::bIsNarozeni, bNarozeni},
                    {&CRecZamestnanec::bIsAdresa, bAdresa},
                    {&CRecZamestnanec::bIsFunkce, bFunkce}};
    for (const auto& p : priznaky) {
        bool& b = r.*p.priznak;
        z.Pravda(b);
        // Set: the field is filled (and so the extended data are on); clear: it is empty.
        if (z.Ok() && b != p.bVyplneno) z.Odmitni(kIntegrita);
    }
}

// `nPocet` records of a code list, each between two marks and led by its INDEX, into `mapa` by that
// INDEX; `pole` reads the fields between. The first bad field stops the read with its code.
template <class R, class Mapa, class Pole>
VysledekVyberu CtiDoMapy(CVstupVyberu& f, int32_t nPocet, Mapa& mapa, Pole pole) {
    return BezPameti([&]() -> VysledekVyberu {
        for (int32_t i = 0; i < nPocet; ++i) {
            // A fresh Zaznam for each record starts without an error. A count of 0 skips the loop
            // and succeeds, which a file without rooms or employees relies on.
            Zaznam z(f);
            R r;
            z.Znacka(kMarkVyberu);
            z.Cislo(r.nIndex, 0, INT32_MAX);
            pole(z, r);
            z.Znacka(kMarkVyberu);
            if (!z.Ok()) return ChybaVyberu(z.Chyba());
            // The key is copied out first, so it does not depend on a record that is being moved
            // from.
            const int32_t nIndex = r.nIndex;
            if (!mapa.emplace(nIndex, std::move(r)).second) return ChybaVyberu(kPamet);
        }
        return {};
    });
}

}  // namespace

CVstupVyberu::CVstupVyberu() = default;

CVstupVyberu::~CVstupVyberu() {
    Zavri();
}

bool CVstupVyberu::Otevri(const wxString& strSoubor) {
    Zavri();
    const int fd = ::open(strSoubor.utf8_str().data(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Only a regular file is taken, because its size is what later bounds the text lengths.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The descriptor belongs to the object before the buffer is sized, so the destructor closes it
    // even if resize throws.
    m_fd = fd;
    m_nZbyva = static_cast<uint64_t>(st.st_size);
    m_buffer.resize(kBufferVyberu);
    m_nPozice = m_nPlny = 0;
    return true;
}

void CVstupVyberu::Zavri() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_nZbyva = 0;
    m_nPozice = m_nPlny = 0;
}

bool CVstupVyberu::Doplnit() {
    if (m_fd < 0) return false;
    ssize_t n;
    do {
        n = ::read(m_fd, m_buffer.data(), m_buffer.size());
    } while (n < 0 && errno == EINTR);
    // End of file and a read error both end here, with the buffer positions unchanged.
    if (n <= 0) return false;
    m_nPozice = 0;
    m_nPlny = static_cast<size_t>(n);
    return true;
}

bool CVstupVyberu::Cti(void* pCil, size_t n) {
    auto* cil = static_cast<unsigned char*>(pCil);
    while (n > 0) {
        // Refills only when the buffer is used up, as Doplnit overwrites it from the start. With 3
        // bytes buffered and 8 wanted, 3 are copied, the buffer is refilled and the next 5 follow.
        // On failure the target may be partly written, and the remainder drops to 0 so that
        // CtiText refuses any further nonempty text.
        if (m_nPozice == m_nPlny && !Doplnit()) {
            m_nZbyva = 0;
            return false;
        }
        const size_t kus = std::min(n, m_nPlny - m_nPozice);
        std::memcpy(cil, m_buffer.data() + m_nPozice, kus);
        m_nPozice += kus;
        cil += kus;
        n -= kus;
        // Stops at 0 instead of wrapping round if the file has grown since its size was taken.
        m_nZbyva = m_nZbyva > kus ? m_nZbyva - kus : 0;
    }
    return true;
}

bool CVstupVyberu::CtiSlovo(int32_t& nSlovo) {
    unsigned char b[4];
    if (!Cti(b, sizeof b)) return false;
    nSlovo = static_cast<int32_t>(Slovo(b));
    return true;
}

bool CVstupVyberu::CtiDouble(double& dCislo) {
    unsigned char b[8];
    if (!Cti(b, sizeof b)) return false;
    // The low word comes first; the bits are then copied into the double unchanged, with no
    // numeric conversion.
    const uint64_t bity = uint64_t(Slovo(b)) | uint64_t(Slovo(b + 4)) << 32;
    std::memcpy(&dCislo, &bity, sizeof dCislo);
    return true;
}

uint32_t CVstupVyberu::CtiText(int32_t nDelka, wxString& strText) {
    // The length came from the file: it sizes nothing before the file is known to hold that many bytes.
    if (nDelka < 0 || static_cast<uint64_t>(nDelka) > m_nZbyva) return kKratke;
    m_bajty.resize(static_cast<size_t>(nDelka));
    if (!Cti(m_bajty.data(), m_bajty.size())) return kKratke;
    // No text of the program holds U+0000: the fields would end it there, and a text bound as it stands
    // would keep it in the register.
    strText = UpToNul(FromCp1250(m_bajty));
    return 0;
}

VysledekVyberu CtiHlavicku(CVstupVyberu& f, ZahlaviVyberu& zahlavi) {
    unsigned char b[kVelikostZahlaviVyberu];
    if (!f.Cti(b, sizeof b)) return ChybaVyberu(kKratke);
    zahlavi.magic = Slovo(b);
    zahlavi.datum = static_cast<int32_t>(Slovo(b + 4));
    zahlavi.pocetSkupin = static_cast<int32_t>(Slovo(b + 8));
    zahlavi.pocetMistnosti = static_cast<int32_t>(Slovo(b + 12));
    zahlavi.pocetZamestnancu = static_cast<int32_t>(Slovo(b + 16));
    zahlavi.pocetMajetku = static_cast<int32_t>(Slovo(b + 20));
    // The day of the export is not looked at.
    if (zahlavi.magic != kMagicVyberu || zahlavi.pocetSkupin <= 0 || zahlavi.pocetMistnosti < 0 ||
        zahlavi.pocetZamestnancu < 0 || zahlavi.pocetMajetku <= 0)
        return ChybaVyberu(kIntegrita);
    return {};
}

VysledekVyberu CtiSkupiny(CVstupVyberu& f, int32_t nPocet, MapaCiselniku& mapa) {
    return CtiDoMapy<CRecCiselnik>(f, nPocet, mapa, [](Zaznam& z, CRecCiselnik& r) {
        int32_t nNazev = 0, nPopis = 0;
        z.Cislo(nNazev, 1, 32);
        z.Cislo(nPopis, 0, 128);
        z.Text(nNazev, r.strNazev, true);
        z.Text(nPopis, r.strPopis);
        z.Pravda(r.bUkazovat);
    });
}

VysledekVyberu CtiMistnosti(CVstupVyberu& f, int32_t nPocet, MapaCiselniku& mapa) {
    // A room record has the same layout and limits as a group record.
    return CtiSkupiny(f, nPocet, mapa);
}

VysledekVyberu CtiZamestnance(CVstupVyberu& f, int32_t nPocet, MapaZamestnancu& mapa) {
    return CtiDoMapy<CRecZamestnanec>(f, nPocet, mapa, [](Zaznam& z, CRecZamestnanec& r) {
        // KOD, JMENO, PRIJMENI, DOKLAD, ADRESA, FUNKCE.
        int32_t delky[6] = {};
        static constexpr int32_t kMez[6][2] = {{1, 32}, {1, 64}, {1, 64}, {0, 32}, {0, INT32_MAX}, {0, 32}};
        wxString* texty[6] = {&r.strKod,    &r.strJmeno,  &r.strPrijmeni,
                              &r.strDoklad, &r.strAdresa, &r.strFunkce};
        for (int k = 0; k < 6; ++k) z.Cislo(delky[k], kMez[k][0], kMez[k][1]);
        z.Datum(r.nNarozeni);
        for (int k = 0; k < 6; ++k) z.Text(delky[k], *texty[k], kMez[k][0] > 0);
        CtiPriznaky(z, r, delky);
        z.Pravda(r.bUkazovat);
    });
}

VysledekVyberu CtiMajetek(CVstupVyberu& f, ObsahVyberu& obsah, const std::function<bool(int32_t)>& pokrok) {
    return BezPameti([&]() -> VysledekVyberu {
        const int32_t nPocet = obsah.m_zahlavi.pocetMajetku;
        for (int32_t i = 0; i < nPocet; ++i) {
            Zaznam z(f);
            CRecMajetek r;
            int32_t nInvc = 0, nNazev = 0, nNabyti = 0, nPoznamka = 0;
            z.Znacka(kMarkVyberu);
            z.Slovo(r.nMistnost);
            z.Slovo(r.nZamestnanec);
            z.Cislo(r.nSkupina, 0, INT32_MAX);
            z.Datum(r.nDatumPorizeni);
            z.Datum(r.nDatumVyrazeni);
            z.Cena(r.dCena);
            // The widths of these columns in the register.
            z.Cislo(nInvc, 1, 32);
            z.Cislo(nNazev, 1, 128);
            z.Cislo(nNabyti, 0, 64);
            z.Cislo(nPoznamka, 0, 128);
            z.Text(nInvc, r.strInvc, true);
            z.Text(nNazev, r.strNazev, true);
            z.Text(nNabyti, r.strNabyti);
            z.Text(nPoznamka, r.strPoznamka);
            z.Pravda(r.bVyrazeno);
            z.Znacka(kMarkVyberu);
            if (!z.Ok()) return ChybaVyberu(z.Chyba());
            // A discarded asset has no room and no employee, whatever indexes it carries.
            if (!obsah.m_mapSkupiny.count(r.nSkupina) ||
                (!r.bVyrazeno &&
                 (!obsah.m_mapMistnosti.count(r.nMistnost) || !obsah.m_mapZamestnanci.count(r.nZamestnanec))))
                return ChybaVyberu(kIntegrita);
            obsah.m_vecMajetek.push_back(std::move(r));
            if (pokrok && pokrok(i + 1)) return PrerusenyVyber();
        }
        return {};
    });
}

VysledekVyberu CtiKonec(CVstupVyberu& f) {
    int32_t n = 0;
    if (!f.CtiSlovo(n)) return ChybaVyberu(kKratke);
    if (static_cast<uint32_t>(n) != kMagicVyberu) return ChybaVyberu(kIntegrita);
    return {};
}

VysledekVyberu CtiVyber(CVstupVyberu& f, ObsahVyberu& obsah, const std::function<bool(int32_t)>& pokrok) {
    // On a failure or a cancel, `obsah` keeps whatever was read up to then, so its content is
    // whole only when the result is Ok.
    VysledekVyberu v = CtiHlavicku(f, obsah.m_zahlavi);
    if (v.Ok()) v = CtiSkupiny(f, obsah.m_zahlavi.pocetSkupin, obsah.m_mapSkupiny);
    if (v.Ok()) v = CtiMistnosti(f, obsah.m_zahlavi.pocetMistnosti, obsah.m_mapMistnosti);
    if (v.Ok()) v = CtiZamestnance(f, obsah.m_zahlavi.pocetZamestnancu, obsah.m_mapZamestnanci);
    if (v.Ok()) v = CtiMajetek(f, obsah, pokrok);
    if (v.Ok()) v = CtiKonec(f);
    return v;
}

int ProcentaVyberu(int32_t nPozice, int32_t nRozsah) {
    if (nRozsah <= 0) return 0;
    // Adding 0.5 before the cut rounds to the nearest percent: 2 of 3 gives 66.67 + 0.5, so 67.
    // Working in double keeps the product from overflowing, and a position beyond the range gives
    // more than 100.
    return static_cast<int>(static_cast<double>(nPozice) / nRozsah * 100.0 + 0.5);
}
