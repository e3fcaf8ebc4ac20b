#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <unordered_set>
#include <vector>

#include "core/VysledekAkce.h"

// The print lists of the card and marks dialogs hold each asset once, by a key of its row: these are the
// list's keys and the copying of chosen rows into it, for any row record and whatever names its key.

// The key `klic(p)` of every row.
template <class Polozka, class Klic>
std::unordered_set<int32_t> KliceSeznamu(const std::vector<Polozka>& polozky, Klic klic) {
    std::unordered_set<int32_t> klice;
    klice.reserve(polozky.size());
    for (const Polozka& p : polozky) klice.insert(klic(p));
    return klice;
}

// Appends copies of the chosen rows of `zdroj` (ascending indices; those out of range are passed over)
// whose key `cil` does not hold yet, keeping `klice` the keys of `cil`. 52 when memory runs out; the rows
// added so far stay, each with its key.
template <class Polozka, class Klic>
VysledekAkce PridejBezOpakovani(const std::vector<Polozka>& zdroj, const std::vector<long>& vybrane,
                                std::vector<Polozka>& cil, std::unordered_set<int32_t>& klice, Klic klic) {
    try {
        for (long i : vybrane) {
            if (i < 0 || static_cast<size_t>(i) >= zdroj.size()) continue;
            const Polozka& p = zdroj[static_cast<size_t>(i)];
            if (klice.count(klic(p))) continue;
            cil.push_back(p);
            try {
                klice.insert(klic(p));
            } catch (const std::bad_alloc&) {
                cil.pop_back();
                throw;
            }
        }
    } catch (const std::bad_alloc&) {
        return SelhaniDatabaze(52);
    }
    return {};
}
