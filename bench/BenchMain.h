#pragma once

#include <benchmark/benchmark.h>
#include <wx/init.h>

// The main of a benchmark program: wx base is started (the database layer works in its strings) and
// `pripravit` makes what the benchmarks share, such as the generated register, before the first runs.
template <class Priprava>
int SpustBenchmarky(int argc, char** argv, Priprava pripravit) {
    wxInitializer wx;
    if (!wx.IsOk()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    pripravit();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
