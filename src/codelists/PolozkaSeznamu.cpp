#include "codelists/PolozkaSeznamu.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

struct ZavriCollator {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// Czech at ICU's default strength: letters first, then accents, then case, as a list of names is read.
UCollator* CeskeRazeni() {
    static const std::unique_ptr<UCollator, ZavriCollator> collator = [] {
        UErrorCode err = U_ZERO_ERROR;
        UCollator* c = ucol_open("cs", &err);
        if (U_FAILURE(err)) c = nullptr;
        return std::unique_ptr<UCollator, ZavriCollator>(c);
    }();
    return collator.get();
}

template <class Polozka, class Compare>
void Serad(std::vector<Polozka>& polozky, int nSloupec, long& nVybrana, Compare compare) {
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

}  // namespace

wxString PolozkaSeznamu::Text(long nSloupec) const {
    switch (nSloupec) {
        case 0:
            return m_strPrvni;
        case 1:
            return m_strDruhy;
    }
    return wxString();
}

wxString PolozkaZamestnance::Text(long nSloupec) const {
    switch (nSloupec) {
        case 0:
            return m_KOD;
        case 1:
            return m_JMENO;
        case 2:
            return m_PRIJMENI;
    }
    return wxString();
}

int PorovnejTexty(const wxString& a, const wxString& b) {
    const wxScopedCharBuffer ua = a.utf8_str(), ub = b.utf8_str();
    if (UCollator* c = CeskeRazeni()) {
        UErrorCode err = U_ZERO_ERROR;
        const UCollationResult r = ucol_strcollUTF8(c, ua.data(), static_cast<int32_t>(ua.length()),
                                                    ub.data(), static_cast<int32_t>(ub.length()), &err);
        if (U_SUCCESS(err)) return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
    }
    return a.compare(b);
}

// A column the row has no text in is empty in both rows, so it compares equal.
int CompareDvaSloupce(const PolozkaSeznamu& a, const PolozkaSeznamu& b, int nSloupec) {
    return PorovnejTexty(a.Text(nSloupec), b.Text(nSloupec));
}

int CompareTriSloupce(const PolozkaZamestnance& a, const PolozkaZamestnance& b, int nSloupec) {
    return PorovnejTexty(a.Text(nSloupec), b.Text(nSloupec));
}

void SeradPolozky(std::vector<PolozkaSeznamu>& polozky, int nSloupec, long& nVybrana) {
    Serad(polozky, nSloupec, nVybrana, CompareDvaSloupce);
}

void SeradPolozky(std::vector<PolozkaZamestnance>& polozky, int nSloupec, long& nVybrana) {
    Serad(polozky, nSloupec, nVybrana, CompareTriSloupce);
}
