#pragma once

#include <functional>

#include <juce_core/juce_core.h>

// Test seams of the user preset store. Production code never calls these; tests use them to
// stand in for conditions that a real file system cannot be made to produce on demand.
namespace UserPresetStore::detail
{
    // Replaces the lookup of the user's Music folder; an empty function restores the real one.
    using MusicFolderFunction = std::function<juce::File()>;
    void setMusicFolderFunctionForTesting (MusicFolderFunction function);

    // Replaces the single-file move used by removals and their rollback; an empty function
    // restores the real one. A replacement may call moveFileDefault to do the real move.
    using MoveFunction = std::function<bool (const juce::File& source, const juce::File& destination)>;
    void setMoveFunctionForTesting (MoveFunction function);
    bool moveFileDefault (const juce::File& source, const juce::File& destination);
}
