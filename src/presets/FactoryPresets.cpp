#include "FactoryPresets.h"

// Placeholder until the factory table lands.
float modRateFromAuthoring (float) { return 0.01f; }
float modDepthFromAuthoring (float) { return 0.0f; }

FactoryLineSettings makeFactoryLine (bool enabled, float timeMs, float level, float pan, float feedback,
                                     float modRateAuthoring, float modDepthAuthoring, float lowCut, float highCut,
                                     bool phaseReverse, int wave, float tap)
{
    return { enabled, timeMs, level, pan, feedback, modRateFromAuthoring (modRateAuthoring),
             modDepthFromAuthoring (modDepthAuthoring), lowCut, highCut, phaseReverse, wave, tap };
}

const std::vector<FactoryPreset> factoryPresets (128);

const FactoryPreset& getFactoryPreset (int index) { return factoryPresets[(size_t) juce::jlimit (0, 127, index)]; }
int getFactoryPresetCount() { return 128; }
