#pragma once

#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

struct UCollator;

// The row records of the selection dialogs and the code-list windows; the windows' lists show them and the
// code-list print job reads them in the order the list shows.

// A row of two texts and a key: groups and rooms (NAZEV, POPIS, key), assets (INVC, NAZEV, ID_VECI_VECI).
struct PolozkaSeznamu {
    wxString m_strPrvni;
    wxString m_strDruhy;
    int32_t m_nId = -1;

    // The text of a list column; empty beyond the second.
    wxString Text(long nSloupec) const;
};

// A row of the employee lists.
struct PolozkaZamestnance {
    wxString m_KOD;
    wxString m_JMENO;
    wxString m_PRIJMENI;
    int32_t m_ID_LIDE_LIDE = -1;

    // KOD, JMENO, PRIJMENI for columns 0, 1, 2.
    wxString Text(long nSloupec) const;
};

// Compare two texts as the user's (Czech) language orders them: case and accents count only where the
// letters alone do not decide; an empty text comes first.
int PorovnejTexty(const wxString& a, const wxString& b);
// The rules PorovnejTexty compares by: Czech at ICU's default strength, letters first, then accents,
// then case, as a list of names is read; kept for the run, null when ICU has no Czech.
UCollator* CeskeRazeni();

// <0, 0 or >0 by the texts of a column: the first text for column 0, the second for column 1; any other
// column compares equal.
int CompareDvaSloupce(const PolozkaSeznamu& a, const PolozkaSeznamu& b, int nSloupec);
// The same by KOD, JMENO or PRIJMENI for columns 0, 1, 2.
int CompareTriSloupce(const PolozkaZamestnance& a, const PolozkaZamestnance& b, int nSloupec);

// Sorts the rows ascending by a column; rows that compare equal keep their order. `nVybrana` is the
// index of a row (or -1) and comes back as that row's new index.
void SeradPolozky(std::vector<PolozkaSeznamu>& polozky, int nSloupec, long& nVybrana);
void SeradPolozky(std::vector<PolozkaZamestnance>& polozky, int nSloupec, long& nVybrana);

// The sort behind SeradPolozky, for any row record: ascending by `compare(a, b, nSloupec)`, rows that
// compare equal keep their order; `nVybrana` follows its row.
template <class Polozka, class Compare>
void SeradPodleSloupce(std::vector<Polozka>& polozky, int nSloupec, long& nVybrana, Compare compare) {
    std::vector<size_t> poradi(polozky.size());
    std::iota(poradi.begin(), poradi.end(), size_t{0});
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&](size_t a, size_t b) { return compare(polozky[a], polozky[b], nSloupec) < 0; });
    std::vector<Polozka> serazene;
    serazene.reserve(polozky.size());
    long nNova = -1;
    for (size_t i = 0; i < poradi.size(); ++i) {
        if (nVybrana >= 0 && poradi[i] == static_cast<size_t>(nVybrana)) nNova = static_cast<long>(i);
        serazene.push_back(std::move(polozky[poradi[i]]));
    }
    polozky = std::move(serazene);
    nVybrana = nNova;
}
