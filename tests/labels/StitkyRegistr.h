#pragma once

// What the tests of the inventory-marks dialog share: rows of label types and styles written straight
// into a label database, as a restored or edited file may hold them.

#include <wx/string.h>

#include <cstdint>
#include <string>

#include "platform/db/Database.h"

// A type of N x M labels of 70 x 37 mm, margins 5 and 10 mm, gaps 1 and 2 mm.
inline void PridejTyp(Database& db, int32_t nKlic, const wxString& strNazev, int32_t N = 3, int32_t M = 8,
                      bool bZivy = true) {
    db.Execute(wxString::Format(L"INSERT INTO STITKY VALUES (5, 70, 1, 10, 37, 2, %d, %d, %d, '%s', %d)", M,
                                N, nKlic, strNazev, bZivy ? 1 : 0));
}

// A style with every column of its own value, the header face `strFace`.
inline void PridejStyl(Database& db, int32_t nKlic, const wxString& strNazev, bool bZivy = true,
                       const wxString& strFace = "Arial") {
    db.Execute(
        wxString::Format(L"INSERT INTO VZHLED VALUES (120, 1, 2, 3, 700, 1, 0, 1, 238, 4, 5, 6, 34, '%s', "
                         L"90, 0, 0, 0, 400, 0, 1, 0, 238, 0, 0, 0, 18, 'Times New Roman', "
                         L"%d, '%s', 'Majetek firmy', 'Neodstraňovat', 1, 0, 1, 1, 0, 1.5, 2.25, %d)",
                         strFace, nKlic, strNazev, bZivy ? 1 : 0));
}
