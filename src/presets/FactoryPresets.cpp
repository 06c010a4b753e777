/*
 * Turns authored preset values into the fixed bank of factory presets and serves them by slot. The
 * two conversion functions map a 0..10 authoring scale to Hz and ms while a line is assembled, so
 * stored lines already hold parameter units. The bank is built once at static initialisation,
 * padded to the full slot count, and then only read.
 */
#include "presets/FactoryPresetData.h"
#include "presets/PresetSlots.h"

#include <cmath>

float modRateFromAuthoring (float x)
{
    constexpr auto range = quindra::lineParameters[ParameterIds::modRateKind].range;

    // Compared against the float range start itself, so an authored 0.01 is exactly the start.
    if (x <= range.start)
        return range.start;

    const auto t = juce::jlimit (0.0f, 1.0f, x * 0.1f);
    // Before clamping, 5 gives 1.15 * 0.5^1.35 + 0.05, about 0.50 Hz, and 10 gives 1.2 Hz.
    return juce::jlimit (range.start, range.end, 1.15f * std::pow (t, 1.35f) + 0.05f);
}

float modDepthFromAuthoring (float x)
{
    constexpr auto range = quindra::lineParameters[ParameterIds::modDepthKind].range;

    if (x <= range.start)
        return range.start;

    const auto t = juce::jlimit (0.0f, 1.0f, x * 0.1f);
    // With no offset, 5 gives about 5.1 ms and 10 gives 11 ms before clamping.
    return juce::jlimit (range.start, range.end, 11.0f * std::pow (t, 1.1f));
}

FactoryLineSettings makeFactoryLine (bool enabled, float timeMs, float level, float pan, float feedback,
                                     float modRateAuthoring, float modDepthAuthoring, float lowCut, float highCut,
                                     bool phaseReverse, int wave, float tap)
{
    FactoryLineSettings line;
    line.enabled = enabled;
    line.timeMs = timeMs;
    line.level = level;
    line.pan = pan;
    line.feedback = feedback;
    line.modRate = modRateFromAuthoring (modRateAuthoring);
    line.modDepth = modDepthFromAuthoring (modDepthAuthoring);
    line.lowCut = lowCut;
    line.highCut = highCut;
    line.phaseReverse = phaseReverse;
    line.wave = wave;
    line.tap = tap;
    return line;
}

float factoryLineValue (const FactoryLineSettings& line, int kind)
{
    using namespace ParameterIds;

    switch (kind)
    {
        case enabledKind:  return line.enabled ? 1.0f : 0.0f;
        case timeKind:     return line.timeMs;
        case levelKind:    return line.level;
        case panKind:      return line.pan;
        case feedbackKind: return line.feedback;
        case modRateKind:  return line.modRate;
        case modDepthKind: return line.modDepth;
        case lowCutKind:   return line.lowCut;
        case highCutKind:  return line.highCut;
        case phaseKind:    return line.phaseReverse ? 1.0f : 0.0f;
        case waveKind:     return (float) line.wave;
        case tapKind:      return line.tap;
        default:           break;
    }

    // An unknown kind asserts in debug builds and reads as 0 otherwise, so a new kind needs its
    // own case.
    jassertfalse;
    return 0.0f;
}

namespace
{
    std::vector<FactoryPreset> buildFactoryPresets()
    {
        auto table = buildAuthoredFactoryPresets();

        // Starts after the last authored slot, so lookups by clamped index find an entry.
        for (auto slot = (int) table.size(); slot < quindra::numPresetSlots; ++slot)
            table.emplace_back (quindra::slotIndexText (slot) + " Init");

        return table;
    }
}

// Initialisers of globals in other source files must not read this, since their order relative to
// it is unspecified.
const std::vector<FactoryPreset> factoryPresets = buildFactoryPresets();

const FactoryPreset& getFactoryPreset (int index)
{
    return factoryPresets[(size_t) quindra::clampSlot (index)];
}

int getFactoryPresetCount()
{
    return quindra::numPresetSlots;
}
