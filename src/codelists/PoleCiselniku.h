#pragma once

#include <wx/string.h>

#include <cstdint>

#include "core/VysledekAkce.h"

// The fields that the new and change dialogs of the code lists edit, and their checks.

// A group or a room.
struct PoleNazevPopis {
    wxString m_strNazev;  // NAZEV, the key text
    wxString m_strPopis;  // POPIS, optional
};

// An employee. The four extended details count as filled when their trimmed text is not empty.
struct PoleZamestnance {
    wxString m_strKod;  // KOD, the key text
    wxString m_strJmeno;
    wxString m_strPrijmeni;
    bool m_bRozsirene = false;  // the check box; it only switches the four fields below
    wxString m_strDoklad;
    wxString m_strNarozeni;  // as typed, "d.m.yyyy"
    wxString m_strAdresa;
    wxString m_strFunkce;
    int32_t m_nNarozeni = -1;  // YYYYMMDD, -1 for none
    bool m_bIsDoklad = false;
    bool m_bIsNarozeni = false;
    bool m_bIsAdresa = false;
    bool m_bIsFunkce = false;
};

// The field an error of the checks below is about (their VysledekAkce::nPole), so that the dialog can put
// the focus there.
struct ChybnePole {
    enum : int { Zadne = 0, Klic, Jmeno, Prijmeni, Narozeni };
};

// Blanks off both ends, as every field is trimmed.
wxString Orizni(const wxString& strText);

// A typed key or look-up text: trimmed (unless told otherwise), then empty gives `nPrazdny` and a
// character of [ ] % * ' gives 120, both on the key field.
VysledekAkce ValidujKlic(wxString& strText, uint32_t nPrazdny, bool bOriznout = true);
// Trims both texts; the name is required (`nPrazdne`) and must not hold [ ] % * ' (120).
VysledekAkce ValidujNazevPopis(PoleNazevPopis& pole, uint32_t nPrazdne);
// Trims every text; code, first name and surname are required in this order (3); the code must not hold
// [ ] % * ' (120); sets the four flags and the birth date, which must be a date when filled (4).
VysledekAkce ValidujZamestnance(PoleZamestnance& pole);
