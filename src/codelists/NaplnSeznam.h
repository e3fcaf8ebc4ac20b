#pragma once

#include <wx/string.h>

#include <vector>

#include "codelists/PolozkaSeznamu.h"

class Database;

// The rows of a selection dialog or a code-list window from the caller's whole query ("SELECT * FROM
// SKUPINA WHERE ..."), in the order the list shows them: each row goes to the top, so a query sorted
// descending lists ascending. The query must not be empty (an empty text would read the whole table).
// Throws DbException.
std::vector<PolozkaSeznamu> NaplnSeznamSkupin(Database* pDB, const wxString& strSql);
std::vector<PolozkaSeznamu> NaplnSeznamMistnosti(Database* pDB, const wxString& strSql);
// INVC, NAZEV and ID_VECI_VECI of assets.
std::vector<PolozkaSeznamu> NaplnSeznamMajetku(Database* pDB, const wxString& strSql);
std::vector<PolozkaZamestnance> NaplnSeznamZamestnancu(Database* pDB, const wxString& strSql);
