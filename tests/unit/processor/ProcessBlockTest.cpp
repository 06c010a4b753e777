/*
 * Renders short signals through the whole processor and checks the samples that come out against
 * figures worked out from the parameter values. Parameters and routing are set on a fresh rig
 * before audio runs, so no delay memory or LFO phase carries over between cases. Many cases send a
 * single impulse: the index of the echo gives the delay, its height the gain, and the ratio of two
 * echoes the feedback factor. Delay lines are counted from 1 in the comments and from 0 in the
 * code.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "support/DspTestAccess.h"
#include "support/ProcessorAudioRig.h"
#include "support/ProcessorTestAccess.h"

using namespace ParameterIds;

namespace
{
    // 1 / sqrt(2), the equal-power gain of a centred signal: each side gets half the power, as
    // 0.7071 squared is 0.5.
    constexpr float centreGain = 0.70710678f;

    float rawValue (QuindraAudioProcessor& p, const juce::String& id)
    {
        return p.apvts.getRawParameterValue (id)->load();
    }
}

TEST (ProcessBlock, ChannelLayoutsMixTheDirectSignal)
{
    // Every line off: the output is the direct signal alone, equal-power centred.
    struct Case { int numIn, numOut; float directLevel; float expectedGain; };
    constexpr Case cases[] {
        { 2, 2, 100.0f, centreGain }, { 1, 2, 100.0f, centreGain }, { 2, 1, 100.0f, centreGain },
        { 1, 1, 100.0f, centreGain }, { 2, 2, 0.0f, 0.0f },        { 1, 2, 0.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.numIn) + " in, " + juce::String (c.numOut) + " out, direct " + juce::String (c.directLevel));
        ProcessorAudioRig rig (48000.0, c.numIn, c.numOut);
        rig.set (directLevel, c.directLevel);

        constexpr int n = 256;
        // Two channels even for mono layouts, so there is a spare channel with data in it. That
        // shows whether a second input leaks in or old input stays behind in an unused output.
        juce::AudioBuffer<float> buffer (2, n);

        for (int i = 0; i < n; ++i)
        {
            buffer.setSample (0, i, std::sin ((float) i * 0.1f));
            buffer.setSample (1, i, 0.25f - 0.5f * std::cos ((float) i * 0.03f));   // ignored when the input is mono
        }

        // processBlock works in place, so the input has to be copied before it is overwritten.
        juce::AudioBuffer<float> input (buffer);
        juce::MidiBuffer midi;
        rig.processor.processBlock (buffer, midi);

        for (int i = 0; i < n; ++i)
        {
            // Stereo input is averaged to mono. At i = 0 left is 0 and right is 0.25 - 0.5 =
            // -0.25, so dry is -0.125 and the output is expected near -0.0884.
            const float dry = c.numIn == 2 ? (input.getSample (0, i) + input.getSample (1, i)) * 0.5f : input.getSample (0, i);
            EXPECT_NEAR (buffer.getSample (0, i), c.expectedGain * dry, 1.0e-6f) << "sample " << i;

            if (c.numOut == 2)
                EXPECT_NEAR (buffer.getSample (1, i), c.expectedGain * dry, 1.0e-6f) << "sample " << i;
            else
                EXPECT_EQ (buffer.getSample (1, i), 0.0f) << "unused channel must be cleared, sample " << i;
        }
    }
}

TEST (ProcessBlock, NoOutputChannelsOrNoSamplesStillUpdateTheEngine)
{
    // The supported layouts always have an output, so a buffer without channels is the
    // way a block with nothing to write reaches the processor.
    struct Case { int numChannels, numSamples; };
    constexpr Case cases[] { { 0, 64 }, { 2, 0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.numChannels) + " channels, " + juce::String (c.numSamples) + " samples");
        ProcessorAudioRig rig;
        rig.set (mix, 40.0f);
        auto& engine = QuindraProcessorTestAccess::engine (rig.processor);
        ASSERT_FALSE (DspTestAccess::lineOwnersKnown (engine));

        juce::AudioBuffer<float> buffer (c.numChannels, c.numSamples);
        juce::MidiBuffer midi;
        rig.processor.processBlock (buffer, midi);

        EXPECT_TRUE (DspTestAccess::lineOwnersKnown (engine));
        // 40 % as a factor. A block of 0 samples leaves no time to ramp, so the smoother has to
        // stand at its target right after the call.
        EXPECT_FLOAT_EQ (DspTestAccess::smoother (engine, 1).getCurrentValue(), 0.4f);
    }
}

TEST (ProcessBlock, SingleLineImpulseArrivesOnceAtItsTime)
{
    // mid = 0.45 x 0.7071 x the line output, side = 0: stereo width has no effect on a centred line.
    struct Case { float mixPercent, effectPercent, outputDb, widthPercent; };
    constexpr Case cases[] { { 100.0f, 100.0f, 0.0f, 100.0f }, { 50.0f, 80.0f, -6.0f, 0.0f }, { 35.0f, 125.0f, 6.0f, 200.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("mix " + juce::String (c.mixPercent) + ", effect " + juce::String (c.effectPercent)
                      + ", output " + juce::String (c.outputDb) + " dB, width " + juce::String (c.widthPercent));
        ProcessorAudioRig rig;
        rig.soloLine (0, 1000.0f);
        rig.set (mix, c.mixPercent);
        rig.set (effectLevel, c.effectPercent);
        rig.set (outputGain, c.outputDb);
        rig.set (stereoWidth, c.widthPercent);
        // Guards the exact index below: if the parameter snapped to a value near 1000 ms, the echo
        // would miss sample 48000.
        ASSERT_EQ (rawValue (rig.processor, lineTimeParamId (0)), 1000.0f);

        const auto out = rig.impulseResponse (50000, 0.5f);
        // The last factor is the height of the impulse. The first case gives 0.45 x 0.7071 x 0.5 =
        // 0.1591, the second 0.3182 x 0.5 x 0.8 x 0.5012 x 0.5 = 0.0319.
        const float expected = 0.45f * centreGain * c.mixPercent * 0.01f * c.effectPercent * 0.01f
                             * std::pow (10.0f, c.outputDb / 20.0f) * 0.5f;

        for (const auto& channel : out)
        {
            for (size_t i = 0; i < channel.size(); ++i)
            {
                // 1000 ms at 48 kHz. The tolerance is relative to the expected height, while the
                // other samples must be exactly 0; ASSERT stops at the first stray one instead of
                // reporting thousands.
                if (i == 48000)
                    EXPECT_NEAR (channel[i], expected, 1.0e-5f * expected);
                else
                    ASSERT_EQ (channel[i], 0.0f) << "sample " << i;
            }
        }
    }
}

TEST (ProcessBlock, LineInputFollowsTheChainedSignal)
{
    // Line 2 hears line 1's chained value: line 1's input plus 0.75 x its output, or 0 while line 1 is off.
    struct Case { const char* name; bool firstOn; int secondInput; bool echoExpected; };
    constexpr Case cases[] {
        { "from a switched-off line", false, 0, false },
        { "from the direct input", false, -1, true },
        { "from a silent line that is on", true, 0, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorAudioRig rig;
        rig.soloLine (1, 100.0f);
        rig.setLine (0, enabledKind, c.firstOn ? 1.0f : 0.0f);
        rig.setLine (0, levelKind, 0.0f);
        rig.editTopology ([&] (TopologyArray& t) { t[1].input = c.secondInput; });

        const auto out = rig.impulseResponse (6000);
        const float echo = energy (out[0], 4790, 4810);

        if (c.echoExpected)
            EXPECT_GT (echo, 1.0e-3f);
        else
            EXPECT_EQ (energy (out[0], 0, out[0].size()), 0.0f);
    }
}

TEST (ProcessBlock, SyncFollowsTheRunningPhaseNeverASyncedOne)
{
    // Line 3 follows line 5 with no offset. Line 5 is itself synced to line 1 a quarter cycle on.
    // With the saw-up LFO, line 5's running phase (its start phase, pi: the line is off and
    // does not advance) gives no swing; line 5's synced phase (pi / 2) would give -0.5 x depth.
    struct Case { const char* name; int thirdFollows; float thirdOffset; double expectedMs; };
    constexpr Case cases[] {
        { "through a synced line", 4, 0.0f, 100.0 },
        { "line 1 directly, a quarter cycle on", 0, 2.5f, 95.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorAudioRig rig;
        rig.soloLine (2, 100.0f);
        rig.setLine (2, modDepthKind, 10.0f);
        rig.setLine (2, waveKind, 2.0f);
        rig.editTopology ([&] (TopologyArray& t)
        {
            t[2].sync = c.thirdFollows;
            t[2].syncPhase = c.thirdOffset;
            t[4].sync = 0;
            t[4].syncPhase = 2.5f;
        });

        const auto out = rig.impulseResponse (6000);
        EXPECT_NEAR ((double) peakIndex (out[0]), (double) rig.samplesFor (c.expectedMs), 1.0);
    }
}

TEST (ProcessBlock, TimeScaleStretchesEveryTime)
{
    struct Case { float lineMs, scalePercent; double expectedMs; };
    // The percentage is not the factor itself: 25 % halves a time and 400 % makes it 2.5 times as
    // long. The last case needs 5000 ms of delay, which is 240000 samples at 48 kHz.
    constexpr Case cases[] { { 100.0f, 25.0f, 50.0 }, { 100.0f, 100.0f, 100.0 }, { 100.0f, 400.0f, 250.0 }, { 2000.0f, 400.0f, 5000.0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.lineMs) + " ms at " + juce::String (c.scalePercent) + " %");
        ProcessorAudioRig rig;
        rig.soloLine (0, c.lineMs);
        rig.set (timeScale, c.scalePercent);

        const auto out = rig.impulseResponse (rig.samplesFor (c.expectedMs) + 100);
        EXPECT_NEAR ((double) peakIndex (out[0]), (double) rig.samplesFor (c.expectedMs), 1.0);
    }
}

TEST (ProcessBlock, FeedbackNeverExceedsTheLimit)
{
    // 500 ms is exactly 24000 samples, so each repeat is one sample and the ratio of two
    // repeats is the feedback factor itself.
    struct Case { float feedbackPercent, scalePercent, expectedFactor; };
    // Above 100 % only half the excess counts: 150 % multiplies by 1.25, so 0.5 becomes 0.625.
    // Both 0.95 and 0.95 x 1.25 = 1.1875 are held at 0.92, which keeps each repeat quieter than
    // the one before. A scale of 0 leaves a single echo.
    constexpr Case cases[] {
        { 95.0f, 100.0f, 0.92f }, { 95.0f, 150.0f, 0.92f }, { 50.0f, 100.0f, 0.5f },
        { 50.0f, 150.0f, 0.625f }, { 50.0f, 0.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("feedback " + juce::String (c.feedbackPercent) + " % at scale " + juce::String (c.scalePercent) + " %");
        ProcessorAudioRig rig;
        rig.soloLine (0, 500.0f);
        rig.setLine (0, feedbackKind, c.feedbackPercent);
        rig.set (feedbackScale, c.scalePercent);

        const auto out = rig.impulseResponse (48100);
        ASSERT_GT (std::abs (out[0][24000]), 0.0f);
        EXPECT_NEAR (out[0][48000] / out[0][24000], c.expectedFactor, 1.0e-6f);
    }
}

TEST (ProcessBlock, ModulationSwingStopsAtOneMillisecond)
{
    // Line 3 starts a quarter cycle in, where the saw-up LFO gives -0.5: the delay is
    // time - depth / 2, with the depth limited to time - 1 ms.
    struct Case { float timeMs, depthMs, depthScalePercent; double expectedMs; };
    // Worked through: 30 - 10 / 2 = 25 ms; with the depth doubled, 30 - 20 / 2 = 20 ms; with the
    // depth limited to 29 ms, 30 - 14.5 = 15.5 ms, or 744 samples.
    constexpr Case cases[] {
        { 30.0f, 10.0f, 100.0f, 25.0 },
        { 30.0f, 10.0f, 200.0f, 20.0 },
        { 30.0f, 50.0f, 200.0f, 15.5 },   // 100 ms asked, 29 ms swung
        { 30.0f, 50.0f, 0.0f, 30.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("depth " + juce::String (c.depthMs) + " ms at " + juce::String (c.depthScalePercent) + " %");
        ProcessorAudioRig rig;
        rig.soloLine (2, c.timeMs);
        rig.setLine (2, modDepthKind, c.depthMs);
        rig.setLine (2, waveKind, 2.0f);
        rig.set (modDepthScale, c.depthScalePercent);

        const auto out = rig.impulseResponse (3000);
        EXPECT_NEAR ((double) peakIndex (out[0]), (double) rig.samplesFor (c.expectedMs), 1.0);
    }
}

TEST (ProcessBlock, TapSetsWhereTheLineIsHeardNotWhereItRepeats)
{
    // Feedback reads at the full delay, the output at tap x delay; tap 0 reads the newest sample.
    struct Case { float tapPercent; size_t first, second; };
    // The second echo comes a full delay of 4800 samples after the first whatever the tap: 2400 +
    // 4800 = 7200 at 50 %. At tap 0 the first one lands at index 1, not 0, so even the newest
    // sample is heard one sample late.
    constexpr Case cases[] { { 100.0f, 4800, 9600 }, { 50.0f, 2400, 7200 }, { 0.0f, 1, 4801 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("tap " + juce::String (c.tapPercent) + " %");
        ProcessorAudioRig rig;
        rig.soloLine (0, 100.0f);
        rig.setLine (0, tapKind, c.tapPercent);
        rig.setLine (0, feedbackKind, 50.0f);

        const auto out = rig.impulseResponse (c.second + 10);
        const auto& left = out[0];

        for (size_t i = 0; i < left.size(); ++i)
        {
            if (i != c.first && i != c.second)
            {
                ASSERT_EQ (left[i], 0.0f) << "sample " << i;
            }
        }

        ASSERT_GT (left[c.first], 0.0f);
        // The ratio is the 50 % feedback at each tap, because the tap moves both echoes alike and
        // stays out of the loop.
        EXPECT_NEAR (left[c.second] / left[c.first], 0.5f, 1.0e-6f);
    }
}

TEST (ProcessBlock, GroupMemberSwitchedOffGivesNothing)
{
    // Lines 2..4 share line 2's buffer; line 3 may be off. Line 6 listens to one member's
    // chained signal; what it adds shows as the difference to a run with line 6 off.
    struct Case { const char* name; bool middleOn; int listenTo; };
    constexpr Case cases[] {
        { "middle member off, listening to it", false, 2 },
        { "middle member off, listening to the last", false, 3 },
        { "all members on", true, 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        const auto render = [&c] (bool downstreamOn)
        {
            ProcessorAudioRig rig;
            rig.set (directLevel, 0.0f);
            rig.setLine (1, enabledKind, 1.0f);
            rig.setLine (2, enabledKind, c.middleOn ? 1.0f : 0.0f);
            rig.setLine (3, enabledKind, 1.0f);
            rig.setLine (1, timeKind, 100.0f);
            rig.setLine (1, feedbackKind, 50.0f);
            rig.setLine (1, tapKind, 100.0f);   // 4800 samples
            rig.setLine (2, tapKind, 50.0f);    // 2400
            rig.setLine (3, tapKind, 25.0f);    // 1200
            rig.setLine (5, enabledKind, downstreamOn ? 1.0f : 0.0f);
            rig.setLine (5, timeKind, 250.0f);

            rig.editTopology ([&c] (TopologyArray& t)
            {
                for (int m = 1; m <= 3; ++m)
                {
                    t[(size_t) m].groupStart = 1;
                    t[(size_t) m].groupEnd = 3;
                }

                t[5].input = c.listenTo;
            });

            return rig.impulseResponse (16000)[0];
        };

        const auto group = render (false);
        // Taps at 25 % and 100 % of 4800 samples give echoes at 1200 and 4800. The 100 % tap
        // sounds again at 9600 after one trip round the feedback.
        EXPECT_GT (energy (group, 1195, 1205), 1.0e-4f);
        EXPECT_GT (energy (group, 4795, 4805), 1.0e-4f);
        EXPECT_GT (energy (group, 9595, 9605), 1.0e-5f) << "the group still feeds back";

        if (c.middleOn)
            EXPECT_GT (energy (group, 2395, 2405), 1.0e-4f);
        else
            EXPECT_EQ (energy (group, 2000, 2800), 0.0f);

        const auto withDownstream = render (true);
        std::vector<float> downstream (group.size());

        for (size_t i = 0; i < group.size(); ++i)
            downstream[i] = withDownstream[i] - group[i];

        const bool downstreamHears = c.middleOn || c.listenTo != 2;
        EXPECT_EQ (energy (downstream, 0, downstream.size()) > 0.0f, downstreamHears);
    }
}

TEST (ProcessBlock, NonFiniteInputCountsAsSilence)
{
    // A chain of feedback lines and a group both take the bad samples straight from the
    // input. Once the input is finite again the output is exactly what the same input with
    // silence in place of the bad samples gives: nothing of them stays in any loop.
    struct Case { const char* name; float bad; };
    const Case cases[] {
        { "NaN", std::numeric_limits<float>::quiet_NaN() },
        { "+inf", std::numeric_limits<float>::infinity() },
        { "-inf", -std::numeric_limits<float>::infinity() },
    };

    // Feedback, modulation and both filters are set on each line, so a bad value has several kinds
    // of stored state to lodge in. The delay times run 5, 12, 19 ms and on, so the lines do not
    // repeat in step.
    const auto render = [] (const std::vector<float>& input)
    {
        ProcessorAudioRig rig;
        rig.set (directLevel, 0.0f);

        for (int line = 0; line < numDelayLines; ++line)
        {
            rig.setLine (line, enabledKind, 1.0f);
            rig.setLine (line, timeKind, 5.0f + 7.0f * (float) line);
            rig.setLine (line, feedbackKind, 80.0f);
            rig.setLine (line, modDepthKind, 2.0f);
            rig.setLine (line, lowCutKind, 2.0f);
            rig.setLine (line, highCutKind, 3.0f);
        }

        rig.editTopology ([] (TopologyArray& t)
        {
            t[1].input = 0;
            t[2].input = 1;
            t[3].input = 2;

            for (int m = 4; m <= 7; ++m)
            {
                t[(size_t) m].groupStart = 4;
                t[(size_t) m].groupEnd = 7;
            }
        });

        return rig.run (input);
    };

    std::minstd_rand rng (7);
    std::uniform_real_distribution<float> noise (-0.5f, 0.5f);
    std::vector<float> silenced (12000);

    for (auto& x : silenced)
        x = noise (rng);

    constexpr size_t firstBad = 1000, endBad = 1004;

    for (size_t i = firstBad; i < endBad; ++i)
        silenced[i] = 0.0f;

    const auto expected = render (silenced);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto input = silenced;

        for (size_t i = firstBad; i < endBad; ++i)
            input[i] = c.bad;

        const auto out = render (input);

        for (size_t ch = 0; ch < out.size(); ++ch)
        {
            // Comparing starts with the first good sample, 1004. Equality is exact, as even a tiny
            // remnant in a loop would mean the bad samples left a trace. The finite check comes
            // first so that a NaN is reported as such.
            for (size_t i = endBad; i < out[ch].size(); ++i)
            {
                ASSERT_TRUE (std::isfinite (out[ch][i])) << "channel " << ch << " sample " << i;
                ASSERT_EQ (out[ch][i], expected[ch][i]) << "channel " << ch << " sample " << i;
            }
        }
    }
}
