#include "FuzzEntryPoints.h"
#include "FuzzSupport.h"

#include "presets/UserPresetStore.h"

// The preset import: any file the user may pick. The user's own preset folder must come out of
// the run byte for byte as it went in.
namespace
{
    using FuzzSupport::snapshot;

    std::map<juce::String, juce::MemoryBlock>& folderAtStart()
    {
        static auto& files = *new std::map<juce::String, juce::MemoryBlock>();
        return files;
    }

    QuindraAudioProcessor& processor()
    {
        static auto& p = FuzzSupport::makeProcessor();
        return p;
    }
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    FuzzSupport::useTemporaryHome();
    FuzzSupport::startJuce();

    // A user's folder with presets of their own.
    auto& p = processor();
    p.setParameterValue ("mix", 12.5f);
    p.saveUserPreset (0, "Mine");
    p.setParameterValue ("line2Time", 321.0f);
    p.saveUserPreset (9, "Also Mine");
    folderAtStart() = snapshot (UserPresetStore::getPresetDirectory());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static auto& other = FuzzSupport::makeProcessor();
    static const auto& file = *new juce::File (FuzzSupport::importFile ("import"));

    auto& p = processor();
    file.replaceWithData (data, size);
    juce::String error;
    p.loadPresetFile (file, error);
    FuzzSupport::requireSavedEqualsLive (p, other);

    // Then a slot load on top of what the import left; it reads the user's own file of slot 0.
    if (size > 0 && data[0] == '<')
        p.loadPreset (0);

    FuzzSupport::require (snapshot (UserPresetStore::getPresetDirectory()) == folderAtStart(), "the user's preset folder is unchanged");
    return 0;
}
