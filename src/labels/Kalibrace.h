#pragma once

#include <wx/string.h>

#include "core/VysledekAkce.h"

class Database;

// The stored calibration: X and Y of the first KALIBRACE row, in millimetres. Error 90 (the action ends)
// for an empty table or a database error.
VysledekAkce NactiUlozenouKalibraci(Database* pDb, double& dX, double& dY);

// Reads the texts of the X and Y fields as numbers. Error 93 about the first field that holds none.
VysledekAkce ZkontrolujKalibraci(const wxString& strX, const wxString& strY, double& dX, double& dY);

// Stores a measurement: X, Y and KALIBROVANO in one transaction on the first KALIBRACE row. Error 90 (the
// action ends, the row unchanged) for an empty table or a database error.
VysledekAkce UlozKalibraci(Database* pDb, double dX, double dY);

// The fields' numbers for the calibration dialog.
constexpr int IDC_KALIBRACE_X = 1107;
constexpr int IDC_KALIBRACE_Y = 1169;
