#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// Plain values for one line of a factory preset (units of the parameter layout).
struct FactoryLineSettings
{
    bool enabled = false;
    float timeMs = 1.0f;
    float level = 0.0f;
    float pan = 0.0f;
    float feedback = 0.0f;
    float modRate = 0.01f;   // Hz
    float modDepth = 0.0f;   // ms
    float lowCut = 0.0f;
    float highCut = 0.0f;
    bool phaseReverse = false;
    int wave = 0;
    float tap = 100.0f;
};

struct FactoryPreset
{
    FactoryPreset() = default;
    explicit FactoryPreset (const juce::String& presetName) : name (presetName) {}

    juce::String name;
    // inputGain, mix, outputGain, timeScale, feedbackScale, modDepthScale,
    // stereoWidth, effectLevel, directLevel, directPan
    float globals[10] { 0.0f, 100.0f, 0.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 0.0f };
    FactoryLineSettings lines[8];
};

/** Authoring scale 0..10 to Hz and ms; applied once when the table is built. */
float modRateFromAuthoring (float x);
float modDepthFromAuthoring (float x);

FactoryLineSettings makeFactoryLine (bool enabled, float timeMs, float level, float pan, float feedback,
                                     float modRateAuthoring, float modDepthAuthoring, float lowCut, float highCut,
                                     bool phaseReverse, int wave, float tap);

/** The preset of the index clamped to 0..127. */
const FactoryPreset& getFactoryPreset (int index);
int getFactoryPresetCount();

extern const std::vector<FactoryPreset> factoryPresets;
