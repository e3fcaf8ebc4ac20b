/*
 * Gives the list rows their column texts and sorts them in Czech order. SeradPolozky passes a
 * comparer to SeradPodleSloupce, the comparer fetches both texts through Text, and PorovnejTexty
 * compares them with the one collator that CeskeRazeni keeps, or by plain text comparison when
 * there is none.
 */
#include "codelists/PolozkaSeznamu.h"

#include <unicode/ucol.h>

#include <memory>

namespace {

struct ZavriCollator {
    void operator()(UCollator* c) const { ucol_close(c); }
};

}  // namespace

UCollator* CeskeRazeni() {
    // Opened on the first call only. A failed opening is kept as null too and is not tried again.
    static const std::unique_ptr<UCollator, ZavriCollator> collator = [] {
        UErrorCode err = U_ZERO_ERROR;
        UCollator* c = ucol_open("cs", &err);
        if (U_FAILURE(err)) c = nullptr;
        return std::unique_ptr<UCollator, ZavriCollator>(c);
    }();
    return collator.get();
}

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
    // The buffers are named because ICU gets pointers into them, and the lengths passed are
    // counted in bytes, not characters.
    const wxScopedCharBuffer ua = a.utf8_str(), ub = b.utf8_str();
    if (UCollator* c = CeskeRazeni()) {
        UErrorCode err = U_ZERO_ERROR;
        const UCollationResult r = ucol_strcollUTF8(c, ua.data(), static_cast<int32_t>(ua.length()),
                                                    ub.data(), static_cast<int32_t>(ub.length()), &err);
        if (U_SUCCESS(err)) return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
    }
    // Without a usable collator the order ignores Czech rules: "Cheb" comes before "Hradec",
    // although Czech sorts "ch" after "h".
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
    // The selection follows its row: rows B, A with nVybrana 0 become A, B with nVybrana 1, while
    // -1 stays -1.
    SeradPodleSloupce(polozky, nSloupec, nVybrana, CompareDvaSloupce);
}

void SeradPolozky(std::vector<PolozkaZamestnance>& polozky, int nSloupec, long& nVybrana) {
    SeradPodleSloupce(polozky, nSloupec, nVybrana, CompareTriSloupce);
}
