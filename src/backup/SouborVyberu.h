#pragma once

#include <wx/string.h>

#include <cstdint>

// The file of selected data (*.sts): a 24-byte header, the group, room and employee records, the asset
// records and a closing MAGIC. Numbers are 32-bit little-endian words but CENA, an 8-byte IEEE double;
// texts are code page 1250 bytes after their lengths, with no terminator.
constexpr uint32_t kMagicVyberu = 0x01010101;
constexpr uint32_t kMarkVyberu = 0x02020202;
constexpr size_t kVelikostZahlaviVyberu = 24;
// The stream buffer of the writer and the readers.
constexpr size_t kBufferVyberu = 16000;

struct ZahlaviVyberu {
    uint32_t magic = kMagicVyberu;
    int32_t datum = 0;  // the day of the export, YYYYMMDD
    int32_t pocetSkupin = 0;
    int32_t pocetMistnosti = 0;
    int32_t pocetZamestnancu = 0;
    int32_t pocetMajetku = 0;
};

// A group or a room. The index is its number in its table of the file; an import overwrites it with the
// register key the record was matched to or added under.
struct CRecCiselnik {
    int32_t nIndex = 0;
    bool bUkazovat = true;
    wxString strNazev;
    wxString strPopis;
};

struct CRecZamestnanec {
    int32_t nIndex = 0;
    int32_t nNarozeni = -1;  // YYYYMMDD or -1
    bool bRozsirene = false;
    bool bIsDoklad = false;
    bool bIsNarozeni = false;
    bool bIsAdresa = false;
    bool bIsFunkce = false;
    bool bUkazovat = true;
    wxString strKod;
    wxString strJmeno;
    wxString strPrijmeni;
    wxString strDoklad;
    wxString strAdresa;
    wxString strFunkce;
};

// An asset refers to its group, room and employee by their indexes in the file; a discarded asset has
// room and employee -1.
struct CRecMajetek {
    int32_t nSkupina = 0;
    int32_t nMistnost = -1;
    int32_t nZamestnanec = -1;
    int32_t nDatumPorizeni = 0;
    int32_t nDatumVyrazeni = -1;
    double dCena = 0;
    bool bVyrazeno = false;
    wxString strInvc;
    wxString strNazev;
    wxString strNabyti;
    wxString strPoznamka;
};
