#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "backup/SouborVyberu.h"
#include "backup/SouborZalohy.h"

struct DataVyberu;
class MajetekVyberu;

// The bytes of the parts of a selected-data file, appended to `out` exactly as they lie in the file.
// Texts go through ToCp1250 (a character the code page lacks becomes '?'); a length counts the bytes
// written, and an empty text has length 0 and no bytes.
void PridejZahlavi(std::string& out, const ZahlaviVyberu& z);
void PridejCiselnik(std::string& out, const CRecCiselnik& r);
void PridejZamestnance(std::string& out, const CRecZamestnanec& r);
void PridejMajetek(std::string& out, const CRecMajetek& r);
// Record `i` of the collection, the same bytes as PridejMajetek of its CRecMajetek.
void PridejMajetek(std::string& out, const MajetekVyberu& m, size_t i);

// Writes one selected-data file through a 16,000-byte buffer into a temporary file beside the target.
// Only Dokonci, after the closing MAGIC is out and synced, puts it in the target's place, so a cancelled
// or failed export leaves an earlier file of that name as it was. The first failed write fails every
// later call. Going away unfinished removes the temporary file.
class CZapisVyberu {
public:
    CZapisVyberu();
    ~CZapisVyberu();
    CZapisVyberu(const CZapisVyberu&) = delete;
    CZapisVyberu& operator=(const CZapisVyberu&) = delete;

    bool Otevri(const wxString& strSoubor);
    bool Zapis(const ZahlaviVyberu& z);
    bool Zapis(const CRecCiselnik& r);
    bool Zapis(const CRecZamestnanec& r);
    bool Zapis(const CRecMajetek& r);
    bool Zapis(const MajetekVyberu& m, size_t i);
    // The closing MAGIC, the buffer out, the file synced and renamed over the target.
    bool Dokonci();
    // Drops the temporary file.
    void Zrus();

private:
    bool Vyprazdni();
    // Writes out every whole kBufferVyberu bytes of the buffer.
    bool VyprazdniPlne();
    template <class Rec, class Pridej>
    bool ZapisZaznam(const Rec& r, Pridej pridej);

    CSouborZalohy m_soubor;
    std::string m_buffer;
    bool m_bChyba = false;
};

enum class KonecZapisu {
    Zapsano,    // the file is complete in its place
    Preruseno,  // the caller asked to stop after an asset
    Chyba,      // a file error (112)
};

// The whole file of `data` into `strSoubor`: header, groups, rooms and employees in key order, the assets
// in collection order, the closing MAGIC. `poMajetku` runs after each asset record and returns true to
// stop the export there. An export that is not Zapsano leaves the earlier file as it was.
KonecZapisu ZapisVyberu(const DataVyberu& data, const wxString& strSoubor,
                        const std::function<bool()>& poMajetku);
