/*
 * Defines the names under which state is stored, as plain identifiers and as a table of numbered
 * property names for the delay lines. The identifiers are initialised at program start, while the
 * table is built on the first call of topologyLines.
 */
#include "state/StateKeys.h"

const juce::Identifier StateKeys::state ("PARAMETERS");
const juce::Identifier StateKeys::entry ("PARAM");
const juce::Identifier StateKeys::id ("id");
const juce::Identifier StateKeys::value ("value");

const juce::Identifier StateKeys::selectedPresetIndex ("selectedPresetIndex");
const juce::Identifier StateKeys::midiPcChannel ("midiPcChannel");
const juce::Identifier StateKeys::presetBaselineSignature ("presetBaselineSignature");

const juce::Identifier StateKeys::midiPcEnabled ("midiPcEnabled");
const juce::Identifier StateKeys::selectedPresetBank ("selectedPresetBank");
const juce::Identifier StateKeys::currentUserPresetSlot ("currentUserPresetSlot");

const std::array<StateKeys::TopologyLineKeys, numDelayLines>& StateKeys::topologyLines()
{
    // The initialiser runs once, even when threads race to make the first call, and the returned
    // reference stays valid until exit.
    static const auto keys = []
    {
        std::array<TopologyLineKeys, numDelayLines> k;

        for (int line = 0; line < numDelayLines; ++line)
        {
            // Names count from 1 and indices from 0, so keys[0].input is "input1".
            const auto number = juce::String (line + 1);
            k[(size_t) line] = { "input" + number, "groupStart" + number, "groupEnd" + number,
                                 "sync" + number, "syncPhase" + number };
        }

        return k;
    }();

    return keys;
}
