#include "processor/PluginProcessor.h"

#include "dsp/ScaleCurves.h"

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
    using namespace ParameterIds;

    // Positions in globalParameterValues, which follows globalFloatIds.
    enum { inputGainValue, mixValue, outputGainValue, timeScaleValue, feedbackScaleValue, modDepthScaleValue,
           stereoWidthValue, effectLevelValue, directLevelValue, directPanValue };

    const auto global = [this] (int index) { return globalParameterValues[index]->load(); };

    DspSnapshot s;
    s.inputGainDb = global (inputGainValue);
    s.mix = global (mixValue) * 0.01f;
    s.outputGainDb = global (outputGainValue);
    s.timeScale = quindra::timeScaleCurve (global (timeScaleValue));
    s.feedbackScale = quindra::feedbackScaleCurve (global (feedbackScaleValue));
    s.modDepthScale = global (modDepthScaleValue) * 0.01f;
    s.stereoWidth = global (stereoWidthValue) * 0.01f;
    s.effectLevel = global (effectLevelValue) * 0.01f;
    s.directLevel = global (directLevelValue) * 0.01f;
    s.directPan = global (directPanValue) * 0.01f;

    for (int line = 0; line < numDelayLines; ++line)
    {
        const auto value = [this, line] (int kind) { return lineParameterValues[line][kind]->load(); };
        auto& l = s.lines[line];

        l.enabled = value (enabledKind) >= 0.5f;
        l.timeMs = value (timeKind);
        l.feedback = value (feedbackKind) * 0.01f;
        l.level = value (levelKind) * 0.01f;
        l.pan = value (panKind) * 0.01f;
        l.modRateHz = value (modRateKind);
        l.modDepthMs = value (modDepthKind);
        l.lowCut = value (lowCutKind);
        l.highCut = value (highCutKind);
        l.phaseReverse = value (phaseKind) >= 0.5f;
        l.wave = (int) value (waveKind);   // truncation toward zero
        l.tap = value (tapKind) * 0.01f;
    }

    s.topology = getTopology();
    return s;
}
