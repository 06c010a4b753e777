#pragma once

#include <benchmark/benchmark.h>

#include <juce_events/juce_events.h>

#include <functional>

/** The benchmark programs' main: JUCE's message machinery for the run (parameter trees start
    timers, windows need it), the program's own registrations, then Google Benchmark with the
    command line's arguments.
*/
inline int runBenchmarksWithJuce (int argc, char** argv, const std::function<void()>& registerBenchmarks = {})
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    if (registerBenchmarks)
        registerBenchmarks();

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
