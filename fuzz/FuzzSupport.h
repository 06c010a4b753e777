#pragma once

#include "SavedEqualsLive.h"
#include "processor/PluginProcessor.h"
#include "support/PrivateHome.h"

#include <cstdio>
#include <cstdlib>
#include <map>

// What every fuzz target shares: JUCE set up once, a private home (the processor reads the
// user preset folder under it), and a way to report a broken rule as a crash libFuzzer keeps.
namespace FuzzSupport
{
    // One home for the whole run, in the temporary folder (TMPDIR when set), also holding the
    // files a target imports. Never destroyed, like the processors that use it; it is removed
    // when libFuzzer ends the run with exit(). A crash leaves it for a look at what was there.
    inline PrivateHome& temporaryHome()
    {
        static auto* home = new PrivateHome();
        return *home;
    }

    inline void useTemporaryHome()
    {
        if (temporaryHome().enter ("quindra-fuzz-home-"))
            std::atexit ([] { temporaryHome().leave(); });
    }

    // A file in the private home for the text a target imports.
    inline juce::File importFile (const juce::String& name)
    {
        return temporaryHome().getFolder().getChildFile (name + ".quindrapreset");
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

    /** Every file and folder under the folder, by relative path, with its bytes. */
    inline std::map<juce::String, juce::MemoryBlock> snapshot (const juce::File& folder)
    {
        std::map<juce::String, juce::MemoryBlock> files;

        for (const auto& f : folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*"))
        {
            juce::MemoryBlock bytes;
            f.loadFileAsData (bytes);
            files[f.getRelativePathFrom (folder)] = bytes;
        }

        return files;
    }

    /** Aborts when p's saved state breaks the saved-equals-live rule (see SavedEqualsLive). */
    inline void requireSavedEqualsLive (QuindraAudioProcessor& p, QuindraAudioProcessor& other)
    {
        if (const auto* rule = SavedEqualsLive::brokenRule (p, other))
            require (false, rule);
    }
}
