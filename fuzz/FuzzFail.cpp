// FuzzFail for the libFuzzer build: the abort makes libFuzzer write the input as a crash file.

#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

void FuzzFail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}
