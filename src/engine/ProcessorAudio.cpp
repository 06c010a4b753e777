#include "PluginProcessor.h"

// Placeholder audio path until the delay engine lands: input passes, extra channels are cleared.
void QuindraAudioProcessor::prepareToPlay (double sampleRate, int)
{
    engine.prepare (sampleRate);
}

void QuindraAudioProcessor::releaseResources()
{
    engine.reset();
}

void QuindraAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    juce::ScopedNoDenormals noDenormals;
    scanMidiProgramChanges (midiMessages);

    for (int ch = getTotalNumInputChannels(); ch < buffer.getNumChannels(); ++ch)
        buffer.clear (ch, 0, buffer.getNumSamples());
}

DspSnapshot QuindraAudioProcessor::makeDspSnapshot() const
{
    return {};
}
