#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backup/SouborVyberu.h"

// What a reader or the merge of a selected-data file ended with: done, an error code for the window to
// show (52, 113, 114, 115), or the user's cancel (the window shows the cancel box).
struct VysledekVyberu {
    uint32_t nChyba = 0;
    bool bPreruseno = false;

    bool Ok() const { return nChyba == 0 && !bPreruseno; }
};

inline VysledekVyberu ChybaVyberu(uint32_t nChyba) {
    return {nChyba, false};
}
inline VysledekVyberu PrerusenyVyber() {
    return {0, true};
}

// The records of a file, keyed by their index in the file (the merge overwrites each record's index
// with its register key), and the assets in file order.
using MapaCiselniku = std::map<int32_t, CRecCiselnik>;
using MapaZamestnancu = std::map<int32_t, CRecZamestnanec>;

struct ObsahVyberu {
    ZahlaviVyberu m_zahlavi;
    MapaCiselniku m_mapSkupiny;
    MapaCiselniku m_mapMistnosti;
    MapaZamestnancu m_mapZamestnanci;
    std::vector<CRecMajetek> m_vecMajetek;

    void Vyprazdni();
};

// A selected-data file open for reading through a buffer of kBufferVyberu bytes. It knows how many bytes
// the file has left, so that no length read from the file can make it allocate more than the file holds.
class CVstupVyberu {
public:
    CVstupVyberu();
    ~CVstupVyberu();
    CVstupVyberu(const CVstupVyberu&) = delete;
    CVstupVyberu& operator=(const CVstupVyberu&) = delete;

    bool Otevri(const wxString& strSoubor);
    void Zavri();
    bool JeOtevreny() const { return m_fd >= 0; }

    // All n bytes, or false when the file ends (or fails) first.
    bool Cti(void* pCil, size_t n);
    bool CtiSlovo(int32_t& nSlovo);
    bool CtiDouble(double& dCislo);
    // A text of nDelka cp1250 bytes, cut at its first U+0000; 113 when the file holds fewer, before
    // anything is allocated.
    uint32_t CtiText(int32_t nDelka, wxString& strText);
    // The bytes of the file not read yet.
    uint64_t Zbyva() const { return m_nZbyva; }

private:
    bool Doplnit();

    int m_fd = -1;
    std::vector<unsigned char> m_buffer;
    size_t m_nPozice = 0;
    size_t m_nPlny = 0;
    uint64_t m_nZbyva = 0;
    std::string m_bajty;  // kept for the texts, so that each does not allocate anew
};

// The readers, in the order of the file. Each returns 113 when a field cannot be read whole or holds what
// no export writes (a price that is not finite, a date neither -1 nor a day of the calendar), 114 when a
// value breaks its rule (a required text empty after its cut at U+0000 too), 52 for a repeated index or
// no memory.
VysledekVyberu CtiHlavicku(CVstupVyberu& f, ZahlaviVyberu& zahlavi);
// Groups and rooms share one layout and one reader.
VysledekVyberu CtiSkupiny(CVstupVyberu& f, int32_t nPocet, MapaCiselniku& mapa);
VysledekVyberu CtiMistnosti(CVstupVyberu& f, int32_t nPocet, MapaCiselniku& mapa);
VysledekVyberu CtiZamestnance(CVstupVyberu& f, int32_t nPocet, MapaZamestnancu& mapa);
// After each asset `pokrok` gets the number read so far (it may pump the window's events) and answers
// whether the user asked to stop; then the result is the cancel.
VysledekVyberu CtiMajetek(CVstupVyberu& f, ObsahVyberu& obsah, const std::function<bool(int32_t)>& pokrok);
VysledekVyberu CtiKonec(CVstupVyberu& f);

// The six readers in order into `obsah`; the first that fails stops the reading.
VysledekVyberu CtiVyber(CVstupVyberu& f, ObsahVyberu& obsah, const std::function<bool(int32_t)>& pokrok);

// The progress of `nPozice` of `nRozsah`: position / range * 100 + 0.5, truncated, not limited to 100.
int ProcentaVyberu(int32_t nPozice, int32_t nRozsah);
