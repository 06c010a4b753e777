#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "DspSnapshot.h"

// All signal state of the eight lines, kept between audio blocks.
class DelayEngine
{
public:
    void prepare (double newSampleRate);
    void reset();

    /** Once per block, before the first sample. */
    void updateParameters (const DspSnapshot& snapshot);

    /** Runs the per-sample loop over the whole buffer with the targets of the last update. */
    void processSamples (juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels);

    /** updateParameters, then processSamples. */
    void process (juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels, const DspSnapshot& snapshot);

private:
    double sampleRate = 44100.0;
};
