/*
 * Builds the SELECT that loads the assets not discarded for one load mode. `nDruhy` is read only
 * for Obdobi, where both ends are inclusive: 20240101 and 20241231 take in the whole of 2024.
 */
#include "reports/DotazMajetku.h"

#include "platform/db/SqlText.h"

wxString DotazMajetku(int nRezim, int32_t nPrvni, int32_t nDruhy) {
    switch (nRezim) {
        case RezimMajetku::Obdobi:
            return "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO AND VECI.DATUM_PORIZENI >=" + SqlInt(nPrvni) +
                   " AND VECI.DATUM_PORIZENI <= " + SqlInt(nDruhy) + " ORDER BY VECI.INVC DESC";
        case RezimMajetku::Skupina:
            return "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO AND VECI.ID_SKUPINA_VECI=" + SqlInt(nPrvni) +
                   " ORDER BY VECI.INVC DESC";
        case RezimMajetku::Mistnost:
            return "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO AND VECI.ID_MISTO_VECI=" + SqlInt(nPrvni) +
                   " ORDER BY VECI.INVC DESC";
        case RezimMajetku::Zamestnanec:
            return "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO AND VECI.ID_LIDE_VECI=" + SqlInt(nPrvni) +
                   " ORDER BY VECI.INVC DESC";
    }
    // Zadny ends here too, so the result must be tested for empty before it is run.
    return wxString();
}
