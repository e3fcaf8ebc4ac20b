/*
 * Trims and checks typed code-list fields before they are used. The functions change their
 * argument in place, so the caller goes on with the trimmed texts, and they return the first error
 * found together with its field.
 */
#include "codelists/PoleCiselniku.h"

#include "core/Datum.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/SqlText.h"

wxString Orizni(const wxString& strText) {
    wxString s(strText);
    s.Trim(true).Trim(false);
    return s;
}

VysledekAkce ValidujKlic(wxString& strText, uint32_t nPrazdny, bool bOriznout) {
    // Without trimming, a text of blanks alone counts as filled and passes the empty check.
    if (bOriznout) strText = Orizni(strText);
    if (strText.empty()) return {nPrazdny, ChybnePole::Klic};
    if (CheckForbiddenChars(strText)) return {120, ChybnePole::Klic};
    return {};
}

VysledekAkce ValidujNazevPopis(PoleNazevPopis& pole, uint32_t nPrazdne) {
    pole.m_strPopis = Orizni(pole.m_strPopis);
    return ValidujKlic(pole.m_strNazev, nPrazdne);
}

VysledekAkce ValidujZamestnance(PoleZamestnance& pole) {
    for (wxString* s : {&pole.m_strKod, &pole.m_strJmeno, &pole.m_strPrijmeni, &pole.m_strDoklad,
                        &pole.m_strNarozeni, &pole.m_strAdresa, &pole.m_strFunkce})
        *s = Orizni(*s);
    // Cleared before the first return, so that a date from an earlier check cannot survive a
    // failed one.
    pole.m_nNarozeni = -1;
    if (pole.m_strKod.empty()) return {3, ChybnePole::Klic};
    if (pole.m_strJmeno.empty()) return {3, ChybnePole::Jmeno};
    if (pole.m_strPrijmeni.empty()) return {3, ChybnePole::Prijmeni};
    if (CheckForbiddenChars(pole.m_strKod)) return {120, ChybnePole::Klic};
    pole.m_bIsDoklad = !pole.m_strDoklad.empty();
    pole.m_bIsNarozeni = !pole.m_strNarozeni.empty();
    pole.m_bIsAdresa = !pole.m_strAdresa.empty();
    pole.m_bIsFunkce = !pole.m_strFunkce.empty();
    if (pole.m_bIsNarozeni) {
        wxDateTime datum;
        if (!ParseQVDate(pole.m_strNarozeni, datum)) return {4, ChybnePole::Narozeni};
        // A typed 5.3.1980 is stored as 19800305; an empty field keeps the -1 set above.
        pole.m_nNarozeni = DatumFromOleDate(datum);
    }
    return {};
}
