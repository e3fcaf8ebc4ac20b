#pragma once

#include <wx/string.h>

#include <cstdint>

#include "core/VysledekAkce.h"

class Database;

// The checks and look-ups of the report parameter dialogs. Each takes the texts as read from the fields
// and, when everything is valid, fills in the results; otherwise it returns the error with the control
// id of the field the focus goes to in nPole. Nothing is shown here.

// The fields' control ids.
constexpr int IDC_VOLBA_NAZEV = 1123;       // room or group name, employee code
constexpr int IDC_VOLBA_OD = 1122;          // date from
constexpr int IDC_VOLBA_DO = 1121;          // date to
constexpr int IDC_VOLBA_SKUPINA = 1176;     // group name beside a price range
constexpr int IDC_VOLBA_CENA_OD = 1132;     // price from
constexpr int IDC_VOLBA_CENA_DO = 1133;     // price to
constexpr int IDC_VOLBA_NALISTOVAT = 1120;  // "Nalistovat..."

// What a look-up dialog asks for.
enum class DruhVolby { Mistnost, Skupina, Zamestnanec };

// A row found by a look-up: its key and, for an employee, the stored names.
struct NalezenyZaznam {
    int32_t nId = -1;
    wxString strJmeno;
    wxString strPrijmeni;
};

// The exact query of a live row by name (code); the text's quotes doubled.
wxString DotazVolby(DruhVolby druh, const wxString& strText);

// Trims the text in place; empty gives 80, any of [ ] % * ' 120; then looks it up among live rows:
// none gives 81 (group), 82 (room) or 83 (employee), a database failure 79. Every error is on nPole.
VysledekAkce NajdiVolbu(Database* pDB, DruhVolby druh, wxString& strText, int nPole,
                        NalezenyZaznam& nalezeno);

// A date range: both texts trimmed in place, empty gives 80 ("from" before "to"), not a date 84; the
// dates as YYYYMMDD. The order of the two is not checked.
VysledekAkce ZkontrolujObdobi(wxString& strOd, wxString& strDo, int32_t& nOd, int32_t& nDo);

// A price range: empty gives 80, not a number 106 ("from" before "to"). Neither sign nor order is
// checked.
VysledekAkce ZkontrolujCeny(wxString& strOd, wxString& strDo, double& dOd, double& dDo);

// A group and a price range: the three texts must be filled (80, name, from, to), the name must not hold
// a forbidden character (120); the group is looked up (81, 79) before the prices are read (106).
VysledekAkce ZkontrolujSkupinuACeny(Database* pDB, wxString& strNazev, wxString& strOd, wxString& strDo,
                                    NalezenyZaznam& nalezeno, double& dOd, double& dDo);
