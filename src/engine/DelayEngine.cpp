#include "DelayEngine.h"

void DelayEngine::prepare (double newSampleRate) { sampleRate = newSampleRate > 1.0 ? newSampleRate : 1.0; reset(); }
void DelayEngine::reset() {}
void DelayEngine::updateParameters (const DspSnapshot&) {}
void DelayEngine::processSamples (juce::AudioBuffer<float>&, int, int) {}

void DelayEngine::process (juce::AudioBuffer<float>& buffer, int numInputChannels, int numOutputChannels,
                           const DspSnapshot& snapshot)
{
    updateParameters (snapshot);
    processSamples (buffer, numInputChannels, numOutputChannels);
}
