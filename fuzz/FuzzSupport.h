#pragma once

#include "processor/PluginProcessor.h"

#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: JUCE set up once, a private home (the processor reads the
// user preset folder under it), and a way to report a broken rule as a crash libFuzzer keeps.
namespace FuzzSupport
{
    inline void useTemporaryHome()
    {
        char pattern[] = "/tmp/quindra-fuzz-home-XXXXXX";

        if (const char* dir = mkdtemp (pattern))
            setenv ("HOME", dir, 1);
    }

    inline void require (bool condition, const char* rule)
    {
        if (! condition)
        {
            std::fprintf (stderr, "broken rule: %s\n", rule);
            std::abort();
        }
    }

    // JUCE and the targets' processors are set up once and never torn down: libFuzzer ends
    // the run with exit(), and JUCE's shutdown does not survive static destruction order.
    inline void startJuce()
    {
        static auto* initialiser = new juce::ScopedJuceInitialiser_GUI();
        juce::ignoreUnused (initialiser);
    }

    inline QuindraAudioProcessor& makeProcessor()
    {
        return *new QuindraAudioProcessor();
    }

    inline juce::MemoryBlock stateOf (QuindraAudioProcessor& p)
    {
        juce::MemoryBlock blob;
        p.getStateInformation (blob);
        return blob;
    }

    /** The saved state holds the values in effect: restored into another instance it plays the
        same and saves the same bytes. */
    inline void requireSavedEqualsLive (QuindraAudioProcessor& p, QuindraAudioProcessor& other)
    {
        const auto saved = stateOf (p);
        other.setStateInformation (saved.getData(), (int) saved.getSize());
        require (other.computeStateSignature() == p.computeStateSignature(), "restored state plays the same");
        require (stateOf (other) == saved, "restored state saves the same bytes");

        for (auto* parameter : p.getParameters())
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);

            if (ranged == nullptr)
                continue;

            const auto plain = p.apvts.getRawParameterValue (ranged->paramID)->load();
            require (std::isfinite (plain), "parameter values are finite");
            require (juce::exactlyEqual (ranged->getValue(), ranged->convertTo0to1 (plain)), "normalised value matches the plain value");
        }

        for (const auto& record : p.getTopology())
            require (std::isfinite (record.syncPhase), "sync phases are finite");
    }
}
