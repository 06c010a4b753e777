/*
 * Plays known signals through the hosted plug-in and compares its output, sample by sample, with
 * levels worked out in the tests. Each test loads an instance, brings its parameters to a known
 * state, pushes a whole signal through run() and releases the instance at the end. The instance
 * must be prepared before run(), with a block size no smaller than the one run() is given.
 */
#include "HostParameters.h"

#include <cmath>

namespace
{
    // Runs the hosted plug-in over a whole signal in blocks, stereo in and out.
    juce::AudioBuffer<float> run (juce::AudioPluginInstance& instance, const juce::AudioBuffer<float>& input, int blockSize)
    {
        // Processing happens in place on this copy, so the caller's input stays intact for the
        // comparison afterwards.
        juce::AudioBuffer<float> output (input);
        juce::MidiBuffer midi;

        for (int start = 0; start < output.getNumSamples(); start += blockSize)
        {
            // The last block may be shorter: 50000 samples in blocks of 512 make 97 full blocks
            // and one of 336.
            const auto n = juce::jmin (blockSize, output.getNumSamples() - start);
            // This buffer only refers to the output's memory from start onwards, so what
            // processBlock writes lands in output without copying back. The signal needs at least
            // two channels.
            juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, start, n);
            instance.processBlock (block, midi);
        }

        return output;
    }

    // Both channels carry the same sine, so the direct path's mono sum is the sine itself.
    juce::AudioBuffer<float> sine (int numSamples, float cyclesPerSample = 0.05f)
    {
        juce::AudioBuffer<float> input (2, numSamples);

        for (int i = 0; i < numSamples; ++i)
        {
            // The factor goes straight into sin, so it acts as radians per sample: 0.05 gives a
            // period of about 126 samples, with a peak of 0.5.
            const auto x = 0.5f * std::sin ((float) i * cyclesPerSample);
            input.setSample (0, i, x);
            input.setSample (1, i, x);
        }

        return input;
    }

    // Returns null when loading fails, so callers assert on the result before using it.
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

    // At 48 kHz the 1000 ms echo falls on sample 48000; the extra 2000 samples leave room to see
    // the echo and what follows it.
    juce::AudioBuffer<float> input (2, 50000);
    input.clear();
    input.setSample (0, 0, 1.0f);
    input.setSample (1, 0, 1.0f);

    const auto output = run (*instance, input, 512);
    // Mix 80 gives 0.8, Effect Level 90 gives 0.9 and -6 dB gives about 0.501; with the 0.45 and
    // the cosine of 0.7071 the echo comes to about 0.1148.
    const auto expected = 0.45f * std::cos (juce::MathConstants<float>::pi / 4.0f) * 0.8f * 0.9f * std::pow (10.0f, -6.0f * 0.05f);

    for (int ch = 0; ch < 2; ++ch)
    {
        EXPECT_NEAR (output.getSample (ch, 48000), expected, 1.0e-4f);

        // The loudest sample apart from the echo; its limit rules out a direct signal at sample 0
        // as well as a second repeat.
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

    const auto input = sine (4096);
    const auto output = run (*instance, input, 256);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < output.getNumSamples(); ++i)
            ASSERT_NEAR (output.getSample (ch, i), 0.70710677f * input.getSample (0, i), 1.0e-5f) << ch << " " << i;

    instance->releaseResources();
}

// However a host activates the plug-in (first prepare, prepared again at another rate and
// block size without a release, released and prepared, the host's reset, which switches
// processing and activation off and on), and whatever it set while the plug-in was not
// processing, the direct signal comes at its level from the first sample of the first block:
// nothing starts late, low or ramping up from silence.
TEST (BundleAudio, EveryActivationPlaysTheDirectSignalAtItsLevelFromTheFirstSample)
{
    auto instance = HostedPlugin::load (48000.0, 512);
    ASSERT_NE (instance, nullptr);
    instance->setPlayConfigDetails (2, 2, 48000.0, 512);

    using namespace HostParameters;
    neutral (*instance);

    struct Activation
    {
        const char* what;
        float directLevel;   // percent, set before the activation
        double sampleRate;
        int blockSize;
        void (*activate) (juce::AudioPluginInstance&, double, int);
    };

    const auto prepare = [] (juce::AudioPluginInstance& p, double rate, int block) { p.prepareToPlay (rate, block); };
    const auto releaseThenPrepare = [] (juce::AudioPluginInstance& p, double rate, int block)
    {
        p.releaseResources();
        p.prepareToPlay (rate, block);
    };
    // Ignores the rate and block size, so its row in the table must repeat those of the activation
    // before it.
    const auto reset = [] (juce::AudioPluginInstance& p, double, int) { p.reset(); };

    // The rows run in order on one instance and build on each other: the second needs the first
    // still prepared, and the reset keeps the 44100 Hz and 256 samples of the third.
    const Activation activations[] {
        { "first prepare", 100.0f, 48000.0, 512, prepare },
        { "prepared again at another rate, no release", 50.0f, 96000.0, 64, prepare },
        { "released, then prepared", 80.0f, 44100.0, 256, releaseThenPrepare },
        { "the host's reset", 100.0f, 44100.0, 256, reset },
        { "released, then prepared with one-sample blocks", 120.0f, 48000.0, 1, releaseThenPrepare },
    };

    const auto input = sine (3000);
    const auto centre = std::cos (juce::MathConstants<float>::pi / 4.0f);

    for (const auto& a : activations)
    {
        SCOPED_TRACE (a.what);
        // Set before activating, and different from the previous row's level, so a gain still
        // gliding from the old value would show in the first samples.
        set (*instance, "Direct Level", a.directLevel);
        a.activate (*instance, a.sampleRate, a.blockSize);

        const auto output = run (*instance, input, a.blockSize);
        // A level of 120 percent gives 0.7071 * 1.2, about 0.849, so the output may exceed the
        // plain centre gain.
        const auto gain = centre * a.directLevel / 100.0f;

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < output.getNumSamples(); ++i)
                ASSERT_NEAR (output.getSample (ch, i), gain * input.getSample (0, i), 1.0e-5f) << "channel " << ch << ", sample " << i;
    }

    instance->releaseResources();
}
