#include "presets/FactoryPresetData.h"

#include <cmath>

float modRateFromAuthoring (float x)
{
    // Compared against the float 0.01 itself, so an authored 0.01 is exactly the range start.
    if (x <= 0.01f)
        return 0.01f;

    const auto t = juce::jlimit (0.0f, 1.0f, x * 0.1f);
    return juce::jlimit (0.01f, 10.0f, 1.15f * std::pow (t, 1.35f) + 0.05f);
}

float modDepthFromAuthoring (float x)
{
    if (x <= 0.0f)
        return 0.0f;

    const auto t = juce::jlimit (0.0f, 1.0f, x * 0.1f);
    return juce::jlimit (0.0f, 50.0f, 11.0f * std::pow (t, 1.1f));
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

namespace
{
    constexpr int numFactoryPresets = 128;

    std::vector<FactoryPreset> buildFactoryPresets()
    {
        auto table = buildAuthoredFactoryPresets();

        for (auto slot = (int) table.size(); slot < numFactoryPresets; ++slot)
            table.emplace_back (juce::String (slot).paddedLeft ('0', 3) + " Init");

        return table;
    }
}

const std::vector<FactoryPreset> factoryPresets = buildFactoryPresets();

const FactoryPreset& getFactoryPreset (int index)
{
    return factoryPresets[(size_t) juce::jlimit (0, numFactoryPresets - 1, index)];
}

int getFactoryPresetCount()
{
    return numFactoryPresets;
}
