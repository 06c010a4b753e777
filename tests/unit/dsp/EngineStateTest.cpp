/*
 * Checks the state behind the sound: buffer sizes, ramps, phases, group ownership and the limits
 * of a single line. The helpers build a snapshot with short delays and push a fixed signal through
 * the engine, and DspTestAccess then reads or marks the internals directly. Call order matters
 * throughout, because the first update after prepare or reset jumps to its values while later ones
 * ramp. One test goes through the whole processor by way of the audio rig, and the last two drive
 * a DelayLineState without any engine around it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/DspTestAccess.h"
#include "support/ProcessorAudioRig.h"

namespace
{
    DspSnapshot snapshotWithAllLines (bool enabled)
    {
        DspSnapshot s;

        for (int k = 0; k < numDelayLines; ++k)
        {
            auto& l = s.lines[k];
            l.enabled = enabled;
            // Delays run upwards from 3 ms in steps of 1 ms, so no two lines share one. At 2000 Hz
            // the first line is 6 samples long, and a run of 300 samples holds many repeats.
            l.timeMs = 3.0f + (float) k;
            l.feedback = 0.5f;
            l.level = 1.0f;
            l.modRateHz = 1.0f;
            l.modDepthMs = 1.0f;
            l.tap = 1.0f;
        }

        resetTopology (s.topology);
        return s;
    }

    /** A switched-on line heard at full level and tap. */
    LineSnapshot playingLine (float timeMs, float feedback)
    {
        LineSnapshot s;
        s.enabled = true;
        s.timeMs = timeMs;
        s.feedback = feedback;
        s.level = 1.0f;
        s.tap = 1.0f;
        return s;
    }

    // Despite the name the signal is a fixed pair of sinusoids, so each run is repeatable. The
    // whole length goes through as one block, and process applies the snapshot itself, so no
    // separate update is needed first.
    void runNoise (DelayEngine& engine, const DspSnapshot& s, int numSamples)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);

        for (int i = 0; i < numSamples; ++i)
        {
            buffer.setSample (0, i, std::sin ((float) i * 0.37f));
            buffer.setSample (1, i, std::cos ((float) i * 0.21f));
        }

        engine.process (buffer, 2, 2, s);
    }

    // Both ends are included and count from 0. Every member carries the full range, not just the
    // first one.
    void setGroup (TopologyArray& t, int start, int end)
    {
        for (int m = start; m <= end; ++m)
        {
            t[(size_t) m].groupStart = start;
            t[(size_t) m].groupEnd = end;
        }
    }
}

TEST (EnginePrepare, SizesBuffersAndRampsFromTheRate)
{
    struct Case { double rate; double expectedRate; size_t bufferSize; int lineRamp; int globalRamp; };
    // Zero, negative and NaN rates all count as 1 Hz. The sizes fit 8.2 seconds rounded up plus 8
    // samples: 393600 + 8 at 48 kHz, and 9 + 8 = 17 at 1 Hz. The ramps fit 35 ms for lines and 25
    // ms for globals, cut to whole samples: 44100 x 0.035 = 1543.5 becomes 1543, and at 1 Hz both
    // become 0, so values jump.
    const Case cases[] {
        { 0.0, 1.0, 17, 0, 0 },
        { -1.0, 1.0, 17, 0, 0 },
        { std::numeric_limits<double>::quiet_NaN(), 1.0, 17, 0, 0 },
        { 44100.0, 44100.0, 361628, 1543, 1102 },
        { 48000.0, 48000.0, 393608, 1680, 1200 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("prepared at " + std::to_string (c.rate));
        auto engine = std::make_unique<DelayEngine>();
        engine->prepare (c.rate);
        EXPECT_EQ (DspTestAccess::sampleRate (*engine), c.expectedRate);

        for (int k = 0; k < numDelayLines; ++k)
        {
            EXPECT_EQ (DspTestAccess::buffer (DspTestAccess::line (*engine, k)).size(), c.bufferSize);
            EXPECT_EQ (DspTestAccess::buffer (DspTestAccess::group (*engine, k)).size(), c.bufferSize);
            EXPECT_FLOAT_EQ (DspTestAccess::startPhase (DspTestAccess::line (*engine, k)), (float) k * juce::MathConstants<float>::pi / 4.0f);
            EXPECT_EQ (DspTestAccess::line (*engine, k).getPhase(), DspTestAccess::startPhase (DspTestAccess::line (*engine, k)));
        }

        // The first update jumps; a changed value in the next one ramps for the configured length.
        auto s = snapshotWithAllLines (true);
        setGroup (s.topology, 0, 1);
        engine->updateParameters (s);

        s.mix = 0.7f;
        s.lines[0].timeMs = 40.0f;
        s.lines[3].timeMs = 40.0f;
        engine->updateParameters (s);

        EXPECT_EQ (DspTestAccess::stepsToRest (DspTestAccess::smoother (*engine, 1)), c.globalRamp);
        EXPECT_EQ (DspTestAccess::stepsToRest (DspTestAccess::time (DspTestAccess::line (*engine, 3))), c.lineRamp);
        EXPECT_EQ (DspTestAccess::stepsToRest (DspTestAccess::time (DspTestAccess::group (*engine, 0))), c.lineRamp);
    }
}

TEST (EnginePrepare, UnpreparedEnginePlaysOnlyTheDirectSignal)
{
    auto engine = std::make_unique<DelayEngine>();
    auto s = snapshotWithAllLines (true);
    setGroup (s.topology, 4, 7);
    s.mix = 1.0f;

    juce::AudioBuffer<float> buffer (2, 64);

    // An impulse followed by a constant 0.3 makes an echo of any length visible. The expected
    // factor 0.7071 is the centre pan gain, so the constant part must come out at about 0.2121.
    for (int i = 0; i < 64; ++i)
        for (int ch = 0; ch < 2; ++ch)
            buffer.setSample (ch, i, i == 0 ? 1.0f : 0.3f);

    engine->process (buffer, 2, 2, s);

    for (int i = 0; i < 64; ++i)
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_NEAR (buffer.getSample (ch, i), 0.70710678f * (i == 0 ? 1.0f : 0.3f), 1.0e-6f) << "sample " << i;
}

TEST (EngineUpdate, InputAndOutputGainsInDecibels)
{
    struct Case { float db; float linear; };
    // Silence starts at -100 dB inclusive, while -99.9 dB still gives 10^(-99.9 / 20), about
    // 1.01e-5.
    const Case cases[] { { -120.0f, 0.0f }, { -100.0f, 0.0f }, { -99.9f, 1.0115795e-5f }, { 0.0f, 1.0f }, { 6.0f, 1.9952623f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.db) + " dB");
        auto engine = std::make_unique<DelayEngine>();
        engine->prepare (48000.0);

        auto s = snapshotWithAllLines (false);
        s.inputGainDb = c.db;
        s.outputGainDb = c.db;
        engine->updateParameters (s);

        // Smoothers 0 and 2 hold the input and output gain. This is the first update after
        // prepare, so the current value is already the final one and no samples need to run.
        for (int n : { 0, 2 })
        {
            const float value = DspTestAccess::smoother (*engine, n).getCurrentValue();

            if (juce::exactlyEqual (c.linear, 0.0f))
                EXPECT_EQ (value, 0.0f);
            else
                EXPECT_NEAR (value, c.linear, c.linear * 1.0e-5f);
        }
    }
}

TEST (EngineUpdate, FirstBlockAfterPrepareJumpsThenChangesRamp)
{
    // All lines off: the output is the direct signal, so the direct level ramp is heard directly.
    ProcessorAudioRig rig;
    // The block is longer than the 1200 samples of the ramp, so each run ends with the level at
    // rest.
    const std::vector<float> ones (2048, 1.0f);
    const float centre = 0.70710678f;

    rig.set (ParameterIds::directLevel, 40.0f);
    rig.prepare();
    auto out = rig.run (ones);
    EXPECT_NEAR (out[0][0], 0.4f * centre, 1.0e-6f) << "no ramp from the previous value";

    rig.set (ParameterIds::directLevel, 80.0f);
    out = rig.run (ones);
    // The ramp takes its first step on sample 0, so the output is already above the old level
    // there. Its 1200 steps end on sample 1199, and sample 1198 must still be short of the target.
    EXPECT_GT (out[0][0], 0.4f * centre);
    EXPECT_LT (out[0][1198], 0.8f * centre - 1.0e-6f) << "a 25 ms ramp at 48 kHz";
    EXPECT_NEAR (out[0][1199], 0.8f * centre, 1.0e-6f);

    // Releasing resets the engine: the next block jumps again.
    rig.set (ParameterIds::directLevel, 20.0f);
    rig.processor.releaseResources();
    out = rig.run (ones);
    EXPECT_NEAR (out[0][0], 0.2f * centre, 1.0e-6f);
}

TEST (EngineTopology, OwnerChangesResetExactlyTheAffectedStates)
{
    // Every state carries a marker before each step; a reset or a range change wipes it.
    struct Step { const char* name; int start, end; std::vector<int> linesReset; std::vector<int> groupsCleared; };
    const Step steps[] {
        { "group 3..6", 2, 5, { 2, 3, 4, 5 }, { 2, 3, 4, 5 } },
        { "extend to 3..7", 2, 6, { 6 }, { 2, 3, 4, 5, 6 } },
        { "ungroup", -1, -1, { 2, 3, 4, 5, 6 }, { 2, 3, 4, 5, 6 } },
    };

    auto engine = std::make_unique<DelayEngine>();
    engine->prepare (2000.0);
    auto s = snapshotWithAllLines (true);
    runNoise (*engine, s, 300);
    ASSERT_TRUE (DspTestAccess::lineOwnersKnown (*engine));

    constexpr float marker = 0.5f;
    constexpr float markerPhase = 1.0f;

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.name);

        // Unaffected lines and groups are marked too, so a reset that reaches too far fails just
        // like one that is missing.
        for (int k = 0; k < numDelayLines; ++k)
        {
            DspTestAccess::mark (DspTestAccess::line (*engine, k), 10, marker);
            DspTestAccess::setPhase (DspTestAccess::line (*engine, k), markerPhase);
            DspTestAccess::mark (DspTestAccess::group (*engine, k), 10, marker);
        }

        resetTopology (s.topology);

        if (step.start >= 0)
            setGroup (s.topology, step.start, step.end);

        // Only the parameters are updated and no audio runs, so nothing but a reset can remove a
        // marker or move a phase before the checks.
        engine->updateParameters (s);

        for (int k = 0; k < numDelayLines; ++k)
        {
            auto& line = DspTestAccess::line (*engine, k);
            const bool lineReset = std::find (step.linesReset.begin(), step.linesReset.end(), k) != step.linesReset.end();
            EXPECT_EQ (juce::exactlyEqual (DspTestAccess::buffer (line)[10], marker), ! lineReset) << "line " << k;
            EXPECT_EQ (line.getPhase(), lineReset ? DspTestAccess::startPhase (line) : markerPhase) << "line " << k;

            const bool inGroup = step.start >= 0 && step.start <= k && k <= step.end;
            // The owner of a line is the first index of its group, or -1 when it stands alone.
            EXPECT_EQ (DspTestAccess::lineOwner (*engine, k), inGroup ? step.start : -1) << "line " << k;

            const auto& group = DspTestAccess::group (*engine, k);
            const bool groupCleared = std::find (step.groupsCleared.begin(), step.groupsCleared.end(), k) != step.groupsCleared.end();
            EXPECT_EQ (juce::exactlyEqual (DspTestAccess::buffer (group)[10], marker), ! groupCleared) << "group " << k;
            EXPECT_EQ (DspTestAccess::groupStart (group), inGroup ? step.start : -1) << "group " << k;
        }

        // Fills the states with signal again, so the next step starts from engines in use and not
        // from freshly cleared memories.
        runNoise (*engine, s, 300);
    }
}

TEST (EngineLine, SwitchingOffDiscardsEchoesAndThePhaseResumes)
{
    auto engine = std::make_unique<DelayEngine>();
    engine->prepare (2000.0);
    auto s = snapshotWithAllLines (true);
    runNoise (*engine, s, 500);

    auto& line = DspTestAccess::line (*engine, 0);
    ASSERT_FALSE (DspTestAccess::isSilent (DspTestAccess::buffer (line)));
    const float phaseWhenStopped = line.getPhase();

    s.lines[0].enabled = false;
    runNoise (*engine, s, 500);
    EXPECT_TRUE (DspTestAccess::isSilent (DspTestAccess::buffer (line)));
    EXPECT_EQ (line.getPhase(), phaseWhenStopped) << "a switched-off line does not advance";

    s.lines[0].enabled = true;
    // Updates without processing, because a single processed sample would advance the phase and
    // spoil the exact comparison.
    engine->updateParameters (s);
    EXPECT_EQ (line.getPhase(), phaseWhenStopped) << "switching on resumes, it does not restart";
    // Guards the check above: if the saved phase happened to equal the start phase, resuming and
    // restarting would look the same.
    EXPECT_NE (line.getPhase(), DspTestAccess::startPhase (line));
}

TEST (EngineLine, ControlLimits)
{
    // Engine-level values the parameters cannot produce: the line still keeps its limits.
    // The delay shows as the arrival of an impulse at 48 kHz.
    struct Case { const char* name; float timeMs; float timeScale; float feedback; float feedbackScale; size_t arrival; float repeatRatio; };
    // Arrivals are milliseconds times 48, so 1 ms is 48 samples and 500 ms is 24000. The repeat
    // ratio is the second echo over the first, which equals the feedback in effect: 1.5 is held at
    // 0.92, and 0.5 with a scale that counts as 1 stays 0.5.
    constexpr Case cases[] {
        { "0 ms plays as 1 ms", 0.0f, 1.0f, 0.0f, 1.0f, 48, 0.0f },
        { "3000 ms plays as 2000 ms", 3000.0f, 1.0f, 0.0f, 1.0f, 96000, 0.0f },
        { "feedback 1.5 is held at 0.92", 500.0f, 1.0f, 1.5f, 1.0f, 24000, 0.92f },
        { "negative feedback is held at 0", 500.0f, 1.0f, -0.5f, 1.0f, 24000, 0.0f },
        { "a non-finite time scale counts as 1", 500.0f, std::numeric_limits<float>::infinity(), 0.5f, 1.0f, 24000, 0.5f },
        { "a non-finite feedback scale counts as 1", 500.0f, 1.0f, 0.5f, std::numeric_limits<float>::quiet_NaN(), 24000, 0.5f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        DelayLineState line;
        line.prepare (0, 48000.0);

        line.configure (playingLine (c.timeMs, c.feedback));

        // Leaves room for the second echo at twice the arrival and the few samples around it that
        // are measured below.
        std::vector<float> out (c.arrival * 2 + 4);

        for (size_t i = 0; i < out.size(); ++i)
            out[i] = line.process (i == 0 ? 1.0f : 0.0f, false, 0.0f, c.timeScale, c.feedbackScale, 1.0f).left;

        EXPECT_EQ (peakIndex (out), c.arrival);
        // Compares the area around each echo instead of its peak, so an echo spread over
        // neighbouring samples still gives the right ratio.
        EXPECT_NEAR (area (out, c.arrival * 2 - 2, c.arrival * 2 + 3) / area (out, c.arrival - 2, c.arrival + 3), c.repeatRatio, 1.0e-5f);
    }
}

TEST (EngineLine, NonFiniteInputCountsAsSilence)
{
    struct Case { const char* name; float bad; };
    const Case cases[] {
        { "NaN", std::numeric_limits<float>::quiet_NaN() },
        { "+inf", std::numeric_limits<float>::infinity() },
        { "-inf", -std::numeric_limits<float>::infinity() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        DelayLineState line;
        line.prepare (0, 1000.0);

        // Feedback of 0.9 and both cuts switched on give a bad value every chance to linger. At
        // 1000 Hz the delay is 5 samples, so the 100 samples that follow cover about twenty trips
        // round the loop.
        auto s = playingLine (5.0f, 0.9f);
        s.lowCut = 3.0f;
        s.highCut = 3.0f;
        line.configure (s);

        const auto result = line.process (c.bad, false, 0.0f, 1.0f, 1.0f, 1.0f);
        EXPECT_EQ (result.chained, 0.0f);

        for (int i = 0; i < 100; ++i)
        {
            const auto later = line.process (0.0f, false, 0.0f, 1.0f, 1.0f, 1.0f);
            ASSERT_TRUE (std::isfinite (later.left) && std::isfinite (later.right) && std::isfinite (later.chained));
        }

        EXPECT_TRUE (DspTestAccess::isSilent (DspTestAccess::buffer (line)));
    }
}
