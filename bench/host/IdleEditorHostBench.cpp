// What an open plug-in window costs while nothing changes: the built bundle in JUCE's VST3
// hosting on an X display, the host's message loop running idle for a few seconds, first
// without the plug-in's window, then with it open. Reported as shares of one core spent by the
// host's message thread (where the plug-in's window work runs while its view is attached) and
// by the whole process, for each stretch and for the window alone (the difference): the host
// has idle costs of its own (JUCE's host flushes the plug-in's 2,000-odd parameters 60 times a
// second), which no plug-in window can lower.
//
// Needs an X display with a window manager; scripts/bench.sh runs it under Xvfb and openbox.
// QUINDRA_VST3_BUNDLE in the environment points it at another bundle (the Debug one, say).

#include "BenchmarkMain.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace
{
    constexpr int settleMs = 1500;   // loading, first paints, font and glyph caches
    constexpr int idleMs = 3000;

    double cpuSeconds (clockid_t clock)
    {
        timespec t {};
        clock_gettime (clock, &t);
        return (double) t.tv_sec + (double) t.tv_nsec * 1.0e-9;
    }

    void pump (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    /** Percent of one core, for the message thread (the calling one) and for the process. */
    struct IdleCost
    {
        double messageThread = 0.0, process = 0.0;
    };

    IdleCost measureIdle()
    {
        const auto wallStart = juce::Time::getMillisecondCounterHiRes();
        const auto threadStart = cpuSeconds (CLOCK_THREAD_CPUTIME_ID);
        const auto processStart = cpuSeconds (CLOCK_PROCESS_CPUTIME_ID);

        pump (idleMs);

        const auto wallSeconds = (juce::Time::getMillisecondCounterHiRes() - wallStart) * 1.0e-3;
        return { 100.0 * (cpuSeconds (CLOCK_THREAD_CPUTIME_ID) - threadStart) / wallSeconds,
                 100.0 * (cpuSeconds (CLOCK_PROCESS_CPUTIME_ID) - processStart) / wallSeconds };
    }

    std::unique_ptr<juce::AudioPluginInstance> loadBundle (juce::String& error)
    {
        const juce::File bundle (juce::SystemStats::getEnvironmentVariable ("QUINDRA_VST3_BUNDLE", QUINDRA_VST3_BUNDLE));
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, bundle.getFullPathName());

        if (types.isEmpty())
        {
            error = "no plug-in in " + bundle.getFullPathName();
            return {};
        }

        return format.createInstanceFromDescription (*types[0], 48000.0, 512, error);
    }

    void idleOpenWindow (benchmark::State& state)
    {
        const char* display = std::getenv ("DISPLAY");

        if (display == nullptr || *display == 0)
        {
            state.SkipWithError ("needs an X display (scripts/bench.sh starts one)");
            return;
        }

        juce::String error;
        auto instance = loadBundle (error);

        if (instance == nullptr)
        {
            state.SkipWithError (error.toRawUTF8());
            return;
        }

        instance->prepareToPlay (48000.0, 512);

        // The pointer away from the window, so no hover or tooltip is part of the figure.
        juce::Desktop::setMousePosition ({ 1900, 1060 });
        pump (settleMs);

        IdleCost hostOnly, withWindow;

        for (auto _ : state)
        {
            hostOnly = measureIdle();

            std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());

            if (editor == nullptr)
            {
                state.SkipWithError ("the plug-in opened no editor");
                break;
            }

            editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
            editor->setTopLeftPosition (40, 40);
            editor->setVisible (true);
            pump (settleMs);

            withWindow = measureIdle();
            state.SetIterationTime (idleMs * 1.0e-3);

            editor.reset();
            pump (50);
        }

        state.counters["message_thread_core_percent"] = withWindow.messageThread;
        state.counters["process_core_percent"] = withWindow.process;
        state.counters["host_only_message_thread_core_percent"] = hostOnly.messageThread;
        state.counters["host_only_process_core_percent"] = hostOnly.process;
        state.counters["window_message_thread_core_percent"] = withWindow.messageThread - hostOnly.messageThread;
        state.counters["window_process_core_percent"] = withWindow.process - hostOnly.process;

        instance->releaseResources();
    }
}

// One idle stretch of a few seconds each way is the measurement; more would only add time.
BENCHMARK (idleOpenWindow)->Iterations (1)->UseManualTime()->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    return runBenchmarksWithJuce (argc, argv);
}
