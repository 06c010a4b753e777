#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include <array>

#include "dsp/LineTopology.h"

// The keys of the state tree, for its writer, its reader and everyone who looks into it. The
// preset-file header and the "TOPOLOGY" type are PresetFileKeys.
namespace StateKeys
{
    extern const juce::Identifier state;  // "PARAMETERS", the root's type
    extern const juce::Identifier entry;  // "PARAM", one parameter's entry
    extern const juce::Identifier id;
    extern const juce::Identifier value;

    extern const juce::Identifier selectedPresetIndex;
    extern const juce::Identifier midiPcChannel;
    extern const juce::Identifier presetBaselineSignature;

    // Written by earlier versions; read or dropped, never written.
    extern const juce::Identifier midiPcEnabled;
    extern const juce::Identifier selectedPresetBank;
    extern const juce::Identifier currentUserPresetSlot;

    /** The "TOPOLOGY" child's properties of one line: input1, groupStart1, ... syncPhase8. */
    struct TopologyLineKeys
    {
        juce::Identifier input, groupStart, groupEnd, sync, syncPhase;
    };

    const std::array<TopologyLineKeys, numDelayLines>& topologyLines();
}
