#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "processor/PluginProcessor.h"

// A processor with every parameter set explicitly (preset loading is not relied on),
// all lines off and ungrouped, and helpers to push signals through processBlock.
class ProcessorAudioRig
{
public:
    explicit ProcessorAudioRig (double rate = 48000.0, int numIn = 2, int numOut = 2, int block = 512)
        : sampleRate (rate), numInputs (numIn), numOutputs (numOut), blockSize (block)
    {
        setNeutral();
        prepare();
    }

    void prepare()
    {
        processor.setPlayConfigDetails (numInputs, numOutputs, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    void set (const juce::String& id, float plainValue)
    {
        ASSERT_NE (processor.apvts.getParameter (id), nullptr) << id;
        processor.setParameterValue (id, plainValue);
    }

    void setLine (int line, int kind, float plainValue) { set (ParameterIds::lineParamId (line, kind), plainValue); }

    /** Gains 0 dB, mix, effect and direct 100 %, scales 100 %, direct centred; every line
        off, level 100 %, centred, no feedback, no modulation, no filters, tap 100 %. */
    void setNeutral()
    {
        using namespace ParameterIds;
        set (inputGain, 0.0f);
        set (mix, 100.0f);
        set (outputGain, 0.0f);
        set (timeScale, 100.0f);
        set (feedbackScale, 100.0f);
        set (modDepthScale, 100.0f);
        set (stereoWidth, 100.0f);
        set (effectLevel, 100.0f);
        set (directLevel, 100.0f);
        set (directPan, 0.0f);

        for (int line = 0; line < numDelayLines; ++line)
        {
            setLine (line, enabledKind, 0.0f);
            setLine (line, timeKind, 100.0f);
            setLine (line, levelKind, 100.0f);
            setLine (line, panKind, 0.0f);
            setLine (line, feedbackKind, 0.0f);
            setLine (line, modRateKind, 0.01f);
            setLine (line, modDepthKind, 0.0f);
            setLine (line, lowCutKind, 0.0f);
            setLine (line, highCutKind, 0.0f);
            setLine (line, phaseKind, 0.0f);
            setLine (line, waveKind, 0.0f);
            setLine (line, tapKind, 100.0f);
        }

        TopologyArray topology;
        resetTopology (topology);
        processor.setTopology (topology);
    }

    /** One line on, heard alone: direct signal off. */
    void soloLine (int line, float timeMs)
    {
        set (ParameterIds::directLevel, 0.0f);
        setLine (line, ParameterIds::enabledKind, 1.0f);
        setLine (line, ParameterIds::timeKind, timeMs);
    }

    void editTopology (const std::function<void (TopologyArray&)>& edit)
    {
        auto topology = processor.getTopology();
        edit (topology);
        processor.setTopology (topology);
    }

    /** Runs the input (the same on every input channel) through in blocks; returns the output channels. */
    std::vector<std::vector<float>> run (const std::vector<float>& input)
    {
        const int numChannels = std::max (numInputs, numOutputs);
        std::vector<std::vector<float>> out ((size_t) numOutputs, std::vector<float> (input.size()));
        juce::AudioBuffer<float> buffer (numChannels, blockSize);
        juce::MidiBuffer midi;

        for (size_t start = 0; start < input.size(); start += (size_t) blockSize)
        {
            const int n = (int) std::min ((size_t) blockSize, input.size() - start);
            buffer.setSize (numChannels, n, false, false, true);

            for (int ch = 0; ch < numChannels; ++ch)
                for (int i = 0; i < n; ++i)
                    buffer.setSample (ch, i, ch < numInputs ? input[start + (size_t) i] : 0.0f);

            processor.processBlock (buffer, midi);

            for (int ch = 0; ch < numOutputs; ++ch)
                for (int i = 0; i < n; ++i)
                    out[(size_t) ch][start + (size_t) i] = buffer.getSample (ch, i);
        }

        return out;
    }

    /** Output of a unit impulse at sample 0, numSamples long. */
    std::vector<std::vector<float>> impulseResponse (size_t numSamples, float amplitude = 1.0f)
    {
        std::vector<float> input (numSamples, 0.0f);
        input[0] = amplitude;
        return run (input);
    }

    size_t samplesFor (double ms) const { return (size_t) std::llround (ms * 0.001 * sampleRate); }

    QuindraAudioProcessor processor;
    double sampleRate;
    int numInputs, numOutputs, blockSize;
};

/** Index of the largest magnitude in [from, to). */
inline size_t peakIndex (const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX)
{
    to = std::min (to, x.size());
    size_t best = from;

    for (size_t i = from; i < to; ++i)
        if (std::abs (x[i]) > std::abs (x[best]))
            best = i;

    return best;
}

/** Sum of the samples in [from, to): an echo spread over two samples by interpolation keeps its area. */
inline float area (const std::vector<float>& x, size_t from, size_t to)
{
    float sum = 0.0f;

    for (size_t i = from; i < std::min (to, x.size()); ++i)
        sum += x[i];

    return sum;
}

inline float energy (const std::vector<float>& x, size_t from, size_t to)
{
    float sum = 0.0f;

    for (size_t i = from; i < std::min (to, x.size()); ++i)
        sum += x[i] * x[i];

    return sum;
}
