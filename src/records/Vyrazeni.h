#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "core/VysledekAkce.h"

class Database;
namespace novy {
struct CiselnikFormulare;
}

// One asset of the discard list: its keys and acquisition date as the look-up read them, and the four
// texts the list shows (inventory number as stored, name, group, room).
struct PolozkaVyrazeni {
    int32_t m_nIdVeci = -1;
    int32_t m_nIdSkupina = -1;
    int32_t m_nIdMisto = -1;
    int32_t m_nDatum = -1;  // DATUM_PORIZENI, YYYYMMDD
    wxString m_strInvc;
    wxString m_strNazev;
    wxString m_strSkupina;
    wxString m_strMistnost;

    // Inventory number, name, group, room for columns 0 to 3; empty beyond.
    wxString Text(long nSloupec) const;
};

// Ascending by the text of a column in the pickers' Czech order; any other column compares equal.
void SeradPolozky(std::vector<PolozkaVyrazeni>& polozky, int nSloupec, long& nVybrana);

// The values of the "Vyřazování" page: the typed texts, and the asset the look-up loaded (all keys and
// the date -1 when nothing is loaded).
struct VyrazovanyMajetek {
    wxString m_strInvc;
    wxString m_strNazev;
    wxString m_strMistnost;
    wxString m_strSkupina;
    wxString m_strDatumVyrazeni;
    wxString m_strInvcMajetku;  // as stored, which the list shows
    int32_t m_nIdVeci = -1;
    int32_t m_nIdSkupina = -1;
    int32_t m_nIdMisto = -1;
    int32_t m_nDatum = -1;
};

// The page's decisions, on its values and its list's rows; the page runs them and shows the result. In
// the results nPole is the control id the focus goes to, and bKonec empties the page and the list.
namespace vyrazeni {

constexpr int IDC_VYRADIT = 1000;
constexpr int IDC_STORNO = 1001;
constexpr int IDC_INVC = 1002;
constexpr int IDC_PRIDAT = 1032;
constexpr int IDC_DATUM_VYRAZENI = 1035;

// The asset fields and the loaded asset emptied; the list and the date stay.
void VymazatMajetek(VyrazovanyMajetek& m);
// Everything: the asset, every list row, and the discard date back to today.
void VymazatVse(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, const wxDateTime& dnes);

// Loads the typed, not discarded asset whose group and room are live; the field keeps the typed text.
VysledekAkce NacistMajetek(Database* pDB, VyrazovanyMajetek& m);
// Puts the loaded asset on top of the list and empties the asset fields.
VysledekAkce Pridat(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam);
// The discard date (set into nDatum) and a list to discard, checked before the question.
VysledekAkce ZkontrolujVyrazeni(VyrazovanyMajetek& m, const std::vector<PolozkaVyrazeni>& seznam,
                                int32_t& nDatum);
// Discards the listed assets acquired on or before nDatum in one transaction, last row first, and takes
// their rows out of the list. 58: the later-acquired rows stay (the rest is committed); 50 or 51: nothing
// is stored.
VysledekAkce Vyradit(Database* pDB, std::vector<PolozkaVyrazeni>& seznam, int32_t nDatum);

// A group's or room's new name, for the loaded asset and every listed row of it; true when the loaded
// asset's field changed.
// The form's code lists that the page shows: the group and the room.
extern const novy::CiselnikFormulare* const kCiselniky[2];

bool Zmena(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, const novy::CiselnikFormulare& c,
           int32_t nId, const wxString& strNazev);
bool ZmenaSkupiny(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, int32_t nId,
                  const wxString& strNazev);
bool ZmenaMistnosti(VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, int32_t nId,
                    const wxString& strNazev);

// After assets were moved: the group (room) key and name of the loaded asset and of every row read again
// from the register, hidden rows included. Stops silently at a missing row or a database error; true
// when the loaded asset's field changed.
bool PrecistSkupinu(Database* pDB, VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam);
bool PrecistMistnost(Database* pDB, VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam);
// The re-read of a move kind; false for a kind the page does not show (PRESUN_ODPOVEDNOSTI).
bool MajetekPresunut(Database* pDB, VyrazovanyMajetek& m, std::vector<PolozkaVyrazeni>& seznam, int nDruh);

}  // namespace vyrazeni
