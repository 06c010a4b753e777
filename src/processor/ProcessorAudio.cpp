/*
 * Each block first scans MIDI for program changes, then copies the parameter atomics and routing
 * into one DspSnapshot, hands that to the engine and renders in place. The engine sees settings
 * only through this snapshot, so a change made while a block renders is heard from the next one.
 */
#include "processor/PluginProcessor.h"

#include "dsp/ParameterTable.h"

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

    // Records a requested program for the message thread; the audio is not touched.
    scanMidiProgramChanges (midiMessages);

    const auto snapshot = makeDspSnapshot();
    engine.updateParameters (snapshot);

    const int numChannels = buffer.getNumChannels();
    // The bus totals are capped by the channels the buffer really has: mono in and stereo out with
    // two channels gives one input and two outputs.
    const int numInputs = juce::jlimit (0, numChannels, getTotalNumInputChannels());
    const int numOutputs = juce::jlimit (0, numChannels, getTotalNumOutputChannels());

    if (numOutputs == 0)
    {
        buffer.clear();
        return;
    }

    engine.processSamples (buffer, numInputs, numOutputs);

    // Input channels the output layout does not use end silent.
    for (int channel = numOutputs; channel < numChannels; ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}

DspSnapshot QuindraAudioProcessor::makeDspSnapshot() const
{
    DspSnapshot s;

    // The pointers are dereferenced unchecked, so cacheParameterPointers must have run first; the
    // constructor does this.
    for (int i = 0; i < quindra::numGlobalFloats; ++i)
        quindra::storeInSnapshot (quindra::globalParameters[i], s, globalParameterValues[i]->load());

    for (int line = 0; line < numDelayLines; ++line)
        for (int kind = 0; kind < quindra::numLineKinds; ++kind)
            quindra::storeInSnapshot (quindra::lineParameters[kind], s.lines[line], lineParameterValues[line][kind]->load());

    s.topology = getTopology();
    return s;
}
