#pragma once

// What the harnesses of file readers share: the locale and the toolkit's base the program runs with, and
// one temporary folder for the run (removed at exit) into which each input is written as a file.

#include <stdlib.h>
#include <wx/init.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include "FuzzTarget.h"

// The run's folder.
inline std::filesystem::path& AdresarFuzzu() {
    static std::filesystem::path dir;
    return dir;
}

// For LLVMFuzzerInitialize.
inline void PripravSouborovyFuzz() {
    std::setlocale(LC_ALL, "C.UTF-8");
    static wxInitializer wx;
    std::string pattern = (std::filesystem::temp_directory_path() / "stavarin-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) FuzzFail("mkdtemp");
    AdresarFuzzu() = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(AdresarFuzzu(), ec);
    });
}

// The input written as the file `strJmeno` of the run's folder; a failed write is the harness's failure.
inline std::filesystem::path ZapisVstup(const char* strJmeno, const uint8_t* data, size_t size) {
    const std::filesystem::path file = AdresarFuzzu() / strJmeno;
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) FuzzFail("cannot write the input file");
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !ok) FuzzFail("cannot write the input file");
    return file;
}
