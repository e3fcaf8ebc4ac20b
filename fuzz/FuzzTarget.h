#pragma once

// The two entry points every harness in this folder defines; libFuzzer calls them, and so does the
// replay main that runs the corpus in the normal test build.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A broken promise of the code under test: printed, then the process aborts so that the fuzzer keeps the
// input and the replay test fails.
[[noreturn]] void FuzzFail(const char* what);
