#pragma once

#include "dsp/LineTopology.h"

// One block's copy of every parameter value and of the topology. Percent values
// are already scaled by 0.01 and the two scale controls already run through
// their curves; gains are still in dB.
struct LineSnapshot
{
    bool enabled = false;
    float timeMs = 0.0f;
    float feedback = 0.0f;
    float level = 0.0f;
    float pan = 0.0f;
    float modRateHz = 0.0f;
    float modDepthMs = 0.0f;
    float lowCut = 0.0f;
    float highCut = 0.0f;
    bool phaseReverse = false;
    int wave = 0;
    float tap = 0.0f;
};

struct DspSnapshot
{
    float inputGainDb = 0.0f;
    float mix = 0.0f;
    float outputGainDb = 0.0f;
    float timeScale = 1.0f;
    float feedbackScale = 1.0f;
    float modDepthScale = 1.0f;
    float stereoWidth = 1.0f;
    float effectLevel = 1.0f;
    float directLevel = 1.0f;
    float directPan = 0.0f;
    LineSnapshot lines[numDelayLines];
    TopologyArray topology;
};
