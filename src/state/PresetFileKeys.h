#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

namespace PresetFileKeys
{
    extern const juce::Identifier formatVersion;
    extern const juce::Identifier slot;
    extern const juce::Identifier name;
    extern const juce::Identifier topology; // "TOPOLOGY", also the state tree's child type
}
