#include "labels/TypyStitku.h"

#include <limits>
#include <new>

#include "data/StitkyKalibraceSet.h"
#include "data/StitkySet.h"
#include "data/StitkyVzhledSet.h"
#include "labels/RadekStitku.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/SqlText.h"

namespace {

// Shared by both lists; klic is a pointer to the key member of the given record set. The list is
// emptied on entry and again after a failure, so rows read before the failure are never mistaken
// for a full list. Running out of memory is reported like a database failure.
template <class Set, class Klic>
VysledekAkce NactiZive(Database* pDB, const char* szSql, Klic klic, std::vector<NazevStitku>& seznam) {
    seznam.clear();
    try {
        Set rs(pDB);
        rs.Open(szSql);
        for (; !rs.IsEOF(); rs.MoveNext()) seznam.push_back({rs.m_NAZEV, rs.*klic});
        return {};
    } catch (const DbException&) {
    } catch (const std::bad_alloc&) {
    }
    seznam.clear();
    return SelhaniDatabaze(90);
}

}  // namespace

VysledekAkce NactiZiveTypy(Database* pDB, std::vector<NazevStitku>& seznam) {
    return NactiZive<CStitkySet>(pDB, "SELECT * FROM STITKY WHERE STITKY.UKAZOVAT",
                                 &CStitkySet::m_ID_STITKY_STITKY, seznam);
}

VysledekAkce NactiZiveStyly(Database* pDB, std::vector<NazevStitku>& seznam) {
    return NactiZive<CStitkyVzhledSet>(pDB, "SELECT * FROM VZHLED WHERE VZHLED.UKAZOVAT",
                                       &CStitkyVzhledSet::m_ID_VZHLED_VZHLED, seznam);
}

namespace typy {

namespace {

wxString Delka(double d) {
    return wxString::Format("%.2f", d);
}

wxString Pocet(int32_t n) {
    return wxString::Format("%d", n);
}

// The six lengths in the order they are checked.
struct Delky {
    wxString TypStitku::*text;
    double TypStitku::*hodnota;
    int nPole;
};
// The loop in Zkontroluj follows this order, so it decides which of several wrong lengths gets the
// focus. Each row ties a text to its own value and control.
constexpr Delky kDelky[] = {
    {&TypStitku::m_strA, &TypStitku::m_A, IDC_A}, {&TypStitku::m_strB, &TypStitku::m_B, IDC_B},
    {&TypStitku::m_strC, &TypStitku::m_C, IDC_C}, {&TypStitku::m_strD, &TypStitku::m_D, IDC_D},
    {&TypStitku::m_strE, &TypStitku::m_E, IDC_E}, {&TypStitku::m_strF, &TypStitku::m_F, IDC_F},
};

void Vypln(CStitkySet& rs, const TypStitku& t) {
    rs.m_A = t.m_A;
    rs.m_B = t.m_B;
    rs.m_C = t.m_C;
    rs.m_D = t.m_D;
    rs.m_E = t.m_E;
    rs.m_F = t.m_F;
    rs.m_M = t.m_M;
    rs.m_N = t.m_N;
    rs.m_NAZEV = t.m_strNazev;
    // A saved type is always live, which is what the list query above selects.
    rs.m_UKAZOVAT = true;
}

}  // namespace

TypStitku NovyTyp() {
    TypStitku t;
    for (const Delky& d : kDelky) t.*d.text = Delka(0);
    t.m_strM = t.m_strN = Pocet(0);
    return t;
}

VysledekAkce NactiTyp(Database* pDB, int32_t nKlic, TypStitku& t) {
    if (nKlic == -1) return {};
    try {
        CStitkySet rs(pDB);
        rs.Open(DotazZivehoTypu(nKlic));
        if (rs.IsEmpty()) return SelhaniDatabaze(89);
        t.m_A = rs.m_A;
        t.m_B = rs.m_B;
        t.m_C = rs.m_C;
        t.m_D = rs.m_D;
        t.m_E = rs.m_E;
        t.m_F = rs.m_F;
        t.m_M = rs.m_M;
        t.m_N = rs.m_N;
        for (const Delky& d : kDelky) t.*d.text = Delka(t.*d.hodnota);
        t.m_strM = Pocet(t.m_M);
        t.m_strN = Pocet(t.m_N);
        t.m_strNazev = rs.m_NAZEV;
        return {.bZobrazit = true, .nId = nKlic};
    } catch (const DbException&) {
        return SelhaniDatabaze(90);
    }
}

VysledekAkce Zkontroluj(Database* pDB, int32_t nKlic, TypStitku& t) {
    for (const Delky& d : kDelky)
        if (!ParseQVDouble(t.*d.text, t.*d.hodnota) || t.*d.hodnota < 0) return Odmitnuto(93, d.nPole);
    if (!ParseQVLong(t.m_strM, t.m_M) || t.m_M < 1) return Odmitnuto(93, IDC_M);
    if (!ParseQVLong(t.m_strN, t.m_N) || t.m_N < 1) return Odmitnuto(93, IDC_N);
    if (t.m_B <= 0 || t.m_B > 300) return Odmitnuto(93, IDC_B);
    if (t.m_E <= 0 || t.m_E > 300) return Odmitnuto(93, IDC_E);
    // The print job divides by the labels of a sheet and counts its pages with them.
    if (static_cast<int64_t>(t.m_N) * t.m_M > std::numeric_limits<int32_t>::max())
        return Odmitnuto(93, IDC_N);
    t.m_strNazev.Trim(true).Trim(false);
    if (t.m_strNazev.empty()) return Odmitnuto(93, IDC_NAZEV);
    if (nKlic != -1) return {};
    try {
        // Hidden types too: a hidden name is never given again.
        CStitkySet rs(pDB);
        rs.Open("SELECT * FROM STITKY WHERE STITKY.NAZEV='" + SqlQuote(t.m_strNazev) + "'");
        if (!rs.IsEmpty()) return Odmitnuto(94, IDC_NAZEV);
    } catch (const DbException&) {
        return Odmitnuto(90);
    }
    return {};
}

// Hands the shared helper the query, key column and counter of the types; the lambda refers to t,
// so t must outlive the call, as it does here.
VysledekAkce Uloz(Database* pDB, int32_t nKlic, const TypStitku& t) {
    return UlozRadekStitku(pDB, nKlic, DotazZivehoTypu(nKlic), &CStitkySet::m_ID_STITKY_STITKY,
                           &CStitkyKalibraceSet::m_ID_STITKY_FIRSTFREE,
                           [&](CStitkySet& rs) { Vypln(rs, t); });
}

// The control's number decides the format: one found among the six lengths is handled in the loop,
// M and N after it, and a number from any other control returns the text unchanged.
wxString PrepisCislo(int nPole, const wxString& strText) {
    for (const Delky& d : kDelky) {
        double dHodnota;
        if (d.nPole == nPole) return ParseQVDouble(strText, dHodnota) ? Delka(dHodnota) : strText;
    }
    int32_t nHodnota;
    // Parsed as a whole number, so "007" becomes "7". The range is left to Zkontroluj.
    if ((nPole == IDC_M || nPole == IDC_N) && ParseQVLong(strText, nHodnota)) return Pocet(nHodnota);
    return strText;
}

}  // namespace typy
