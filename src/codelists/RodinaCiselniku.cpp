/*
 * Builds the query texts of a code list from the table and column names in its InfoRodiny, so the
 * same functions serve each list; typed text goes in quoted and keys go in as formatted numbers.
 */
#include "codelists/RodinaCiselniku.h"

#include "data/NazvyPodleKlice.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"

wxString DotazZivy(const InfoRodiny& info, const wxString& strText) {
    const wxString t(info.szTabulka);
    return "SELECT * FROM " + t + " WHERE " + t + "." + info.szKlicText + " = '" + SqlQuote(strText) +
           "' AND UKAZOVAT";
}

wxString DotazPodleKlice(const InfoRodiny& info, int32_t nKlic) {
    return DotazPodleKlice(info.szPodleKlice, nKlic);
}

wxString DotazNevyrazenych(const InfoRodiny& info, int32_t nKlic) {
    return wxString("SELECT * FROM VECI WHERE VECI.") + info.szSloupecVeci + "=" + SqlInt(nKlic) +
           " AND NOT VYRAZENO";
}

wxString DotazSeznamu(const InfoRodiny& info) {
    const wxString t(info.szTabulka);
    return "SELECT * FROM " + t + " WHERE " + t + ".UKAZOVAT ORDER BY " + t + "." + info.szKlicText + " DESC";
}

// The recordset stays open on the result, so the caller can go on with the found row.
bool Najdi(Recordset& set, const wxString& strSql) {
    set.Open(strSql);
    return !set.IsEmpty();
}
