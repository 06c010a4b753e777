#pragma once

#include <juce_core/juce_core.h>

// Internals shared by the store's source files.
namespace UserPresetStore::detail
{
    inline constexpr const char* fileExtension = ".quindrapreset";

    // The name a save gives to a slot's file.
    juce::String getNamedFileName (int slot, const juce::String& presetName);
}
