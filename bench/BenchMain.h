#pragma once

#include <benchmark/benchmark.h>
#include <wx/init.h>

// The main of a benchmark program that leaves wx unstarted: `pripravit` makes what the benchmarks share,
// such as the generated register, before the first runs.
template <class Priprava>
int SpustBenchmarkyBezWx(int argc, char** argv, Priprava pripravit) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    pripravit();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The same with wx base started (the database layer works in its strings); `uklidit` lets go, after the
// runs, of what must go before the toolkit does.
template <class Priprava, class Uklid>
int SpustBenchmarky(int argc, char** argv, Priprava pripravit, Uklid uklidit) {
    wxInitializer wx;
    if (!wx.IsOk()) return 1;
    const int rc = SpustBenchmarkyBezWx(argc, argv, pripravit);
    uklidit();
    return rc;
}

template <class Priprava>
int SpustBenchmarky(int argc, char** argv, Priprava pripravit) {
    return SpustBenchmarky(argc, argv, pripravit, [] {});
}
