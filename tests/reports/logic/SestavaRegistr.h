#pragma once

// A register for the report tests: one group, room and employee, assets added as the program adds them,
// discarded ones marked as the discard page leaves them (no room, no employee, a discard date).

#include <wx/string.h>

#include <cstdint>
#include <string>

#include "TestRegister.h"
#include "reports/PopisSestavy.h"

struct SestavaRegistr {
    TestRegister reg;
    int32_t idSkupina = reg.AddSkupina(L"Nábytek");
    int32_t idMisto = reg.AddMisto(L"Kancelář");
    int32_t idLide = reg.AddLide("K01", "Jan", L"Novák");

    Database& Db() { return reg.Db(); }

    int32_t Vec(const wxString& invc, double cena = 100.0, const wxString& nazev = L"Stůl") {
        return reg.AddVec(invc, nazev, cena, idSkupina, idMisto, idLide, 20240105);
    }
    void Vyrad(int32_t idVeci, int32_t datum = 20240315) {
        Db().Execute(
            wxString::Format("UPDATE VECI SET VYRAZENO = 1, DATUM_VYRAZENI = %d, ID_MISTO_VECI = -1, "
                             "ID_LIDE_VECI = -1 WHERE ID_VECI_VECI = %d",
                             datum, idVeci));
    }
};

// A report of every asset with both totals in its band, as the search shows it.
inline PopisSestavy PopisVse() {
    PopisSestavy p;
    p.bPlatne = true;
    p.bVyrazene = true;
    p.szPaticka = L"Platných kusů: %d v hodnotě %.2f Kč,  vyřazených kusů: %d v hodnotě %.2f Kč";
    p.szTitulek = L"Inventární soupis";
    for (int i : {0, 1, 2, 6, 7}) p.abSloupce[i] = true;
    p.nDruh = 8;
    return p;
}

// The report of all valid assets.
inline PopisSestavy PopisPlatne() {
    PopisSestavy p;
    p.bPlatne = true;
    p.szPaticka = L"Nalezeno celkem %d kusů v hodnotě %.2f Kč";
    p.szTitulek = L"Inventární soupis veškerého platného majetku";
    for (int i : {0, 1, 2}) p.abSloupce[i] = true;
    p.nDruh = 6;
    return p;
}

constexpr const char* kDotazVse = "SELECT * FROM VECI ORDER BY VECI.INVC DESC";
constexpr const char* kDotazPlatne = "SELECT * FROM VECI WHERE NOT VECI.VYRAZENO ORDER BY VECI.INVC DESC";
