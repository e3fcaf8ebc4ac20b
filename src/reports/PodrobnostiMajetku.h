#pragma once

#include <wx/string.h>

#include <cstdint>

#include "core/VysledekAkce.h"

class Database;

// The texts the asset details dialog shows of one asset: its own values, its group, and its room and
// responsible employee (empty for a discarded asset, which has neither).
struct TextyPodrobnostiMajetku {
    wxString m_strInvc;
    wxString m_strNazev;
    wxString m_strNabyti;
    wxString m_strCena;  // as TextCeny shows it
    wxString m_strPoznamka;
    wxString m_strDatum;          // the acquisition date as shown
    wxString m_strDatumVyrazeni;  // the discard date as shown, a discarded asset's only
    wxString m_strSkupina;
    wxString m_strPopisSkupiny;
    wxString m_strMistnost;
    wxString m_strPopisMistnosti;
    wxString m_strKodOdpovedneho;
    wxString m_strJmenoOdpovedneho;  // "JMENO PRIJMENI"
};

// Reads the asset of `nIdVeci` and the group, room and employee it points at, each by its key, hidden
// ones too, into `texty`. The error comes back with `texty` left as it was: 78 when the asset or a row
// it points at is missing, 79 for a database error, 52
// when memory ran out. Shows nothing.
VysledekAkce NactiPodrobnostiMajetku(Database* pDB, int32_t nIdVeci, TextyPodrobnostiMajetku& texty);
