#pragma once

// Files of the backup tests: whole contents read and written, and a temporary directory's listing.

#include <wx/string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string Obsah(const std::filesystem::path& soubor) {
    std::ifstream f(soubor, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void Zapis(const std::filesystem::path& soubor, const std::string& obsah) {
    std::ofstream f(soubor, std::ios::binary | std::ios::trunc);
    f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
}

// Bytes that differ from block to block, so that a misplaced block shows.
inline std::string Vzorek(size_t n, unsigned semeno) {
    std::string s(n, '\0');
    unsigned x = semeno * 2654435761u + 1;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        s[i] = static_cast<char>(x >> 16);
    }
    return s;
}

// The names in a directory, sorted.
inline std::vector<std::string> Jmena(const std::filesystem::path& adresar) {
    std::vector<std::string> jmena;
    for (const auto& e : std::filesystem::directory_iterator(adresar))
        jmena.push_back(e.path().filename().string());
    std::sort(jmena.begin(), jmena.end());
    return jmena;
}

inline wxString W(const std::filesystem::path& p) {
    return wxString::FromUTF8(p.string());
}
