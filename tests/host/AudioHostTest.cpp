/*
 * Checks the hosted plug-in's output sample by sample against levels worked out by hand. Each test
 * loads and prepares an instance, sets its parameters, pushes a whole signal through in blocks and
 * compares the result. One covers a single delayed echo, the other the undelayed path.
 */
#include "HostParameters.h"

#include <cmath>

namespace
{
    // Runs the hosted plug-in over a whole signal in blocks, stereo in and out.
    juce::AudioBuffer<float> run (juce::AudioPluginInstance& instance, const juce::AudioBuffer<float>& input, int blockSize)
    {
        // Processing happens in place on this copy, so the caller's input stays intact for
        // comparison.
        juce::AudioBuffer<float> output (input);
        juce::MidiBuffer midi;

        for (int start = 0; start < output.getNumSamples(); start += blockSize)
        {
            const auto n = juce::jmin (blockSize, output.getNumSamples() - start);
            // This buffer only refers to the output's channel memory from start onwards, so the
            // plug-in writes straight into the result. The last block may be shorter: 50000
            // samples in blocks of 512 end with one of 336.
            juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, start, n);
            instance.processBlock (block, midi);
        }

        return output;
    }

    // Returns null when loading fails; the ASSERT is left to the tests, since gtest's fatal
    // assertions only work in functions returning void.
    std::unique_ptr<juce::AudioPluginInstance> prepared (double sampleRate, int blockSize)
    {
        auto instance = HostedPlugin::load (sampleRate, blockSize);

        if (instance != nullptr)
        {
            instance->setPlayConfigDetails (2, 2, sampleRate, blockSize);
            instance->prepareToPlay (sampleRate, blockSize);
        }

        return instance;
    }
}

TEST (BundleAudio, ASingleLineEchoesAnImpulseOnceAfterOneSecond)
{
    auto instance = prepared (48000.0, 512);
    ASSERT_NE (instance, nullptr);

    using namespace HostParameters;
    neutral (*instance);
    set (*instance, "Mix", 80.0f);
    set (*instance, "Effect Level", 90.0f);
    set (*instance, "Output Gain", -6.0f);
    const std::pair<const char*, float> lineOne[] {
        { "Enabled", 1 }, { "Time", 1000 }, { "Level", 100 }, { "Pan", 0 }, { "Feedback", 0 }, { "Mod Rate", 0.01f },
        { "Mod Depth", 0 }, { "Low Cut", 0 }, { "High Cut", 0 }, { "Phase", 0 }, { "Wave", 0 }, { "Tap", 100 },
    };
    for (auto [caption, value] : lineOne)
        set (*instance, line (1, caption), value);

    // One second at 48 kHz puts the echo at sample 48000, so the buffer must run past that.
    juce::AudioBuffer<float> input (2, 50000);
    input.clear();
    input.setSample (0, 0, 1.0f);
    input.setSample (1, 0, 1.0f);

    const auto output = run (*instance, input, 512);
    // Centre pan gives cos(pi/4), Mix 0.8, Effect Level 0.9 and -6 dB about 0.501; with the 0.45
    // factor the echo is about 0.1148.
    const auto expected = 0.45f * std::cos (juce::MathConstants<float>::pi / 4.0f) * 0.8f * 0.9f * std::pow (10.0f, -6.0f * 0.05f);

    for (int ch = 0; ch < 2; ++ch)
    {
        EXPECT_NEAR (output.getSample (ch, 48000), expected, 1.0e-4f);

        // The peak of all other samples, sample 0 included, so a leaked direct impulse or a second
        // echo fails too.
        float elsewhere = 0.0f;
        for (int i = 0; i < output.getNumSamples(); ++i)
            if (i != 48000)
                elsewhere = juce::jmax (elsewhere, std::abs (output.getSample (ch, i)));
        EXPECT_LT (elsewhere, 1.0e-6f);
    }

    instance->releaseResources();
}

TEST (BundleAudio, TheDirectPathIsCentredAtEqualPower)
{
    auto instance = prepared (44100.0, 256);
    ASSERT_NE (instance, nullptr);

    using namespace HostParameters;
    neutral (*instance);
    set (*instance, "Direct Level", 100.0f);

    juce::AudioBuffer<float> input (2, 4096);
    for (int i = 0; i < input.getNumSamples(); ++i)
    {
        const auto x = 0.5f * std::sin ((float) i * 0.05f);
        input.setSample (0, i, x);
        input.setSample (1, i, x);
    }

    const auto output = run (*instance, input, 256);

    // Both channels carry the same sine, so channel 0 serves as reference for each; 0.7071 is
    // cos(pi/4). The ASSERT stops at the first wrong sample instead of reporting thousands.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < output.getNumSamples(); ++i)
            ASSERT_NEAR (output.getSample (ch, i), 0.70710677f * input.getSample (0, i), 1.0e-5f) << ch << " " << i;

    instance->releaseResources();
}
