#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "dsp/ParameterTable.h"

// Plain values for one line of a factory preset (units of the parameter layout).
struct FactoryLineSettings
{
    bool enabled = false;
    float timeMs = quindra::lineParameters[ParameterIds::timeKind].range.start;
    float level = 0.0f;
    float pan = 0.0f;
    float feedback = 0.0f;
    float modRate = quindra::lineParameters[ParameterIds::modRateKind].range.start;   // Hz
    float modDepth = 0.0f;   // ms
    float lowCut = 0.0f;
    float highCut = 0.0f;
    bool phaseReverse = false;
    int wave = 0;
    float tap = 100.0f;
};

/** The line's value for one kind of quindra::lineParameters, as the parameter takes it. */
float factoryLineValue (const FactoryLineSettings& line, int kind);

using FactoryGlobals = std::array<float, quindra::numGlobalFloats>;

/** What a factory preset starts from: every global at its layout default except Mix, which
    stays fully open because the factory sounds balance effect and direct with their own levels. */
constexpr FactoryGlobals factoryGlobalDefaults() noexcept
{
    FactoryGlobals globals {};

    for (size_t i = 0; i < globals.size(); ++i)
        globals[i] = quindra::globalParameters[i].defaultValue;

    globals[(size_t) quindra::globalParameterIndex (ParameterIds::mix)] = 100.0f;
    return globals;
}

struct FactoryPreset
{
    FactoryPreset() : FactoryPreset (juce::String()) {}

    explicit FactoryPreset (const juce::String& presetName) : name (presetName)
    {
        const auto defaults = factoryGlobalDefaults();
        std::copy (defaults.begin(), defaults.end(), std::begin (globals));
    }

    juce::String name;
    float globals[quindra::numGlobalFloats] {}; // plain values in the order of quindra::globalParameters
    FactoryLineSettings lines[numDelayLines];
};

/** Authoring scale 0..10 to Hz and ms; applied once when the table is built. */
float modRateFromAuthoring (float x);
float modDepthFromAuthoring (float x);

FactoryLineSettings makeFactoryLine (bool enabled, float timeMs, float level, float pan, float feedback,
                                     float modRateAuthoring, float modDepthAuthoring, float lowCut, float highCut,
                                     bool phaseReverse, int wave, float tap);

/** The preset of the index clamped to the bank. */
const FactoryPreset& getFactoryPreset (int index);
int getFactoryPresetCount();

extern const std::vector<FactoryPreset> factoryPresets;
