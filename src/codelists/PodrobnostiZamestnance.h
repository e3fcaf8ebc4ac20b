#pragma once

#include <wx/string.h>

#include <cstdint>

class Database;

// What the employee details dialog shows of one employee: the code and names, whether his extended
// details are kept, and each extended field only where its IS_* flag says it holds something (else it
// is empty).
struct PodrobnostiZamestnance {
    wxString strKod;
    wxString strJmeno;
    wxString strPrijmeni;
    bool bRozsirene = false;
    wxString strDoklad;
    wxString strNarozeni;  // d.m.yyyy
    wxString strAdresa;
    wxString strFunkce;
};

// Reads the employee with key nIdLide, hidden or not; false when there is no such row. Throws
// DbException.
bool NactiPodrobnostiZamestnance(Database* pDB, int32_t nIdLide, PodrobnostiZamestnance& p);
