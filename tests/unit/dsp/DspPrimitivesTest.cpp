/*
 * Pins down the small functions the delay engine is built from: reading a delay buffer, dial and
 * scale curves, oscillator shapes, panning, clipping, routing between lines and the per-line
 * filters. Most tests run a table of inputs and expected results, with SCOPED_TRACE naming the
 * failing row. The tables put values on and just past each limit, because out-of-range and
 * non-finite input has defined results here. The filter test differs: its steps share one line's
 * state, so their order matters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/DspTestAccess.h"
#include "dsp/DelayPrimitives.h"
#include "dsp/ScaleCurves.h"

using namespace quindra;

namespace
{
    constexpr float pi = juce::MathConstants<float>::pi;
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
}

// With the write position at 5, a delay of 1 reads slot 4, which holds 5. Position 0 with a delay
// of 1.25 lands at 15.75 after wrapping, between 16 and 17, and gives 16.75. Non-finite delays
// give silence instead of being limited, while finite ones are held between 1 and size - 2.
TEST (DspPrimitives, ReadDelayedInterpolatesBehindTheWritePosition)
{
    // 17 samples, as prepared at 1 Hz: slot k holds k + 1, so a read shows where it landed.
    std::vector<float> buffer (17);

    for (size_t k = 0; k < buffer.size(); ++k)
        buffer[k] = (float) k + 1.0f;

    struct Case { int size; int writeIndex; float delay; float expected; };
    const Case cases[] {
        { 17, 5, 1.0f, 5.0f },     // the newest sample
        { 17, 5, 1.5f, 4.5f },     // the mean of the two newest
        { 17, 5, 0.2f, 5.0f },     // read as 1
        { 17, 5, notANumber, 0.0f },
        { 17, 5, inf, 0.0f },
        { 17, 5, -inf, 0.0f },
        { 17, 5, 15.0f, 8.0f },    // the longest delay the buffer allows
        { 17, 5, 16.0f, 8.0f },    // limited to size - 2
        { 17, 5, 1000.0f, 8.0f },
        { 17, 0, 1.0f, 17.0f },    // wraps to the end
        { 17, 0, 1.25f, 16.75f },
        { 17, 22, 1.0f, 5.0f },    // an out-of-range position is taken modulo the size
        { 17, -12, 1.0f, 5.0f },
        { 2, 1, 1.0f, 0.0f },      // too small to hold a delay
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("size " + std::to_string (c.size) + ", write " + std::to_string (c.writeIndex) + ", delay " + std::to_string (c.delay));
        EXPECT_FLOAT_EQ (readDelayed (buffer.data(), c.size, c.writeIndex, c.delay), c.expected);
    }
}

// Both dials move geometrically and meet at 1 kHz: the low cut rises from 20 Hz and the high cut
// falls from 20 kHz. Halfway, at 5, the low cut is 20 * sqrt(50) = 141.4 Hz. Values above 10 stay
// at 1 kHz.
TEST (DspPrimitives, CutDialsMapToFrequencies)
{
    struct Case { float control; float lowHz; float highHz; };
    const Case cases[] {
        { -1.0f, 0.0f, 0.0f },
        { 0.0f, 0.0f, 0.0f },
        { 0.001f, 0.0f, 0.0f },             // still off
        { 0.0011f, 20.0086f, 19993.4f },    // just on
        { 5.0f, 141.421f, 4472.14f },
        { 10.0f, 1000.0f, 1000.0f },
        { 12.0f, 1000.0f, 1000.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("control " + std::to_string (c.control));
        // The tolerance is relative to the expected frequency, so the rows that are off must give
        // exactly 0.
        EXPECT_NEAR (lowCutHz (c.control), c.lowHz, c.lowHz * 2.0e-5f);
        EXPECT_NEAR (highCutHz (c.control), c.highHz, c.highHz * 2.0e-5f);
    }
}

TEST (DspPrimitives, LfoShapes)
{
    struct Case { int wave; float phase; float expected; };
    // The first row fixes where each wave starts. Wave 2 climbs as phase / pi - 1, so 1.5 pi gives
    // 0.5, and wave 3 is its mirror image; wave 1 peaks at pi and is back at 0 by 1.5 pi.
    const Case cases[] {
        { 0, 0.0f, 0.0f }, { 1, 0.0f, -1.0f }, { 2, 0.0f, -1.0f }, { 3, 0.0f, 1.0f },
        { 0, pi / 2.0f, 1.0f }, { 1, pi, 1.0f }, { 2, pi, 0.0f }, { 3, pi, 0.0f },
        { 1, 1.5f * pi, 0.0f }, { 2, 1.5f * pi, 0.5f }, { 3, 1.5f * pi, -0.5f },
        { 7, pi / 2.0f, 1.0f },    // unknown waves play the sine
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("wave " + std::to_string (c.wave) + " at " + std::to_string (c.phase));
        EXPECT_NEAR (lfoShape (c.phase, c.wave), c.expected, 1.0e-6f);
    }
}

TEST (DspPrimitives, PhaseWrapAndPan)
{
    const float twoPi = juce::MathConstants<float>::twoPi;
    EXPECT_FLOAT_EQ (wrapPhase (-0.5f), twoPi - 0.5f);
    // The range is half open: a full turn is the same as 0 and must come back as exactly that.
    EXPECT_EQ (wrapPhase (twoPi), 0.0f);
    EXPECT_NEAR (wrapPhase (5.0f * pi), pi, 1.0e-5f);
    EXPECT_EQ (wrapPhase (1.0f), 1.0f);

    struct Case { float pan; float left; float right; };
    // Equal-power panning: the squares of the two gains add up to 1. A pan of 0.5 is an angle of
    // 1.5 * pi / 4, whose cosine is 0.383 and sine 0.924.
    const Case cases[] { { -1.0f, 1.0f, 0.0f }, { 0.0f, 0.70710678f, 0.70710678f }, { 1.0f, 0.0f, 1.0f }, { 0.5f, 0.38268343f, 0.92387953f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("pan " + std::to_string (c.pan));
        EXPECT_NEAR (panGain (true, c.pan), c.left, 1.0e-6f);
        EXPECT_NEAR (panGain (false, c.pan), c.right, 1.0e-6f);
    }
}

TEST (DspPrimitives, SoftClip)
{
    struct Case { float in; float out; };
    // Up to 1.5 the signal passes unchanged; beyond that the excess bends towards a ceiling of
    // 2.5. For 3.0 the excess is 1.5, giving 1.5 + 1 - exp(-1.5) = 2.2769. The 1.5001 row checks
    // that there is no jump at the knee.
    const Case cases[] {
        { 0.0f, 0.0f }, { 1.0f, 1.0f }, { 1.5f, 1.5f }, { -1.5f, -1.5f },
        { 1.5001f, 1.5001f }, { 3.0f, 2.2768698f }, { -10.0f, -2.4997966f }, { 100.0f, 2.5f }, { inf, 2.5f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("in " + std::to_string (c.in));
        EXPECT_NEAR (softClip (c.in), c.out, 1.0e-5f);
    }
}

TEST (DspPrimitives, ScaleCurves)
{
    struct Case { float percent; float time; float feedback; };
    // Both curves pass through 1 at 100 %, so that setting leaves times and feedback as they are.
    // The time factor is flat at 0.5 up to 25 % and at 2.5 from 400 %, while feedback stops
    // growing at 1.25 from 150 %. For 62.5 %, halfway between 25 and 100, time is 0.5 + 0.5 *
    // 0.5^1.35 = 0.696.
    const Case cases[] {
        { 0.0f, 0.5f, 0.0f },
        { 25.0f, 0.5f, 0.3077861f },
        { 62.5f, 0.6961460f, 0.6706532f },
        { 100.0f, 1.0f, 1.0f },
        { 125.0f, 1.0523837f, 1.1015315f },
        { 150.0f, 1.1335325f, 1.25f },
        { 400.0f, 2.5f, 1.25f },
        { 500.0f, 2.5f, 1.25f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.percent) + " %");
        EXPECT_NEAR (timeScaleCurve (c.percent), c.time, 2.0e-6f);
        EXPECT_NEAR (feedbackScaleCurve (c.percent), c.feedback, 2.0e-6f);
    }
}

TEST (DspPrimitives, SyncAndInputSelection)
{
    const float twoPi = juce::MathConstants<float>::twoPi;
    EXPECT_EQ (syncPhaseOffset (0.0f), 0.0f);
    // The dial runs from 0 to 10 for one full cycle, so 2.5 is a quarter turn; values outside are
    // held at the ends.
    EXPECT_NEAR (syncPhaseOffset (2.5f), pi / 2.0f, 1.0e-6f);
    EXPECT_NEAR (syncPhaseOffset (10.0f), twoPi, 1.0e-6f);
    EXPECT_NEAR (syncPhaseOffset (15.0f), twoPi, 1.0e-6f);
    EXPECT_EQ (syncPhaseOffset (-1.0f), 0.0f);

    std::array<float, numDelayLines> phases { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 6.0f };
    // Each entry is its line's index plus one, so the result tells which line was heard, and the
    // direct input of -1 cannot be mistaken for any of them.
    std::array<float, numDelayLines> chained { 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f };

    struct Case { int input; int sync; float syncPhase; bool syncOn; float syncedPhase; float heard; };
    const Case cases[] {
        { -1, -1, 0.0f, false, 0.0f, -1.0f },
        { 0, 7, 2.5f, true, 6.0f + pi / 2.0f - twoPi, 1.0f },   // wraps past one cycle
        { 2, 2, 0.0f, true, 0.3f, 3.0f },
        { 3, 3, 0.0f, false, 0.0f, -1.0f },                     // itself: no sync, direct input
        { 5, 8, 0.0f, false, 0.0f, -1.0f },                     // a later line or no line at all
        { -7, -2, 0.0f, false, 0.0f, -1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("input " + std::to_string (c.input) + ", sync " + std::to_string (c.sync));
        TopologyArray topology;
        topology[3].input = c.input;
        topology[3].sync = c.sync;
        topology[3].syncPhase = c.syncPhase;

        const auto synced = computeSyncedPhase (topology, phases, 3);
        EXPECT_EQ (synced.on, c.syncOn);

        if (c.syncOn)
        {
            EXPECT_NEAR (synced.phase, c.syncedPhase, 1.0e-5f);
        }

        EXPECT_EQ (selectLineInput (topology, chained, 3, -1.0f), c.heard);
    }
}

TEST (DspPrimitives, FiltersFollowTheirDials)
{
    DelayLineState line;
    line.prepare (0, 48000.0);

    // A low cut at 0.001 is off and forgets its state; the high cut off still tracks the signal.
    DspTestAccess::setLowCutState (line, 0.3f);
    // Current and target are set together so that the dial takes effect at once; a smoothing ramp
    // would blur the exact comparisons below.
    DspTestAccess::lowCut (line).setCurrentAndTargetValue (0.001f);
    DspTestAccess::highCut (line).setCurrentAndTargetValue (0.0f);
    EXPECT_EQ (line.applyFilters (0.25f), 0.25f);
    EXPECT_EQ (DspTestAccess::lowCutState (line), 0.0f);
    EXPECT_EQ (DspTestAccess::highCutState (line), 0.25f);

    // Switching the high cut on starts from the tracked sample: a held input passes unchanged.
    DspTestAccess::highCut (line).setCurrentAndTargetValue (10.0f);
    EXPECT_FLOAT_EQ (line.applyFilters (0.25f), 0.25f);

    // 1 kHz one-pole low pass at 48 kHz: the first step from 0 covers k of the way.
    DspTestAccess::highCut (line).setCurrentAndTargetValue (10.0f);
    // Runs the low pass down to 0 from the 0.25 it still holds, so that the step below starts from
    // a known state.
    line.applyFilters (0.0f);
    for (int i = 0; i < 2000; ++i)
        line.applyFilters (0.0f);

    // About 0.123 at these rates, which is also the first output for a step from 0 to 1.
    const float k = 1.0f - std::exp (-2.0f * pi * 1000.0f / 48000.0f);
    EXPECT_NEAR (line.applyFilters (1.0f), k, 1.0e-6f);

    // A 1 kHz low cut removes a held input.
    DspTestAccess::highCut (line).setCurrentAndTargetValue (0.0f);
    DspTestAccess::lowCut (line).setCurrentAndTargetValue (10.0f);
    float y = 1.0f;

    // The low cut subtracts a slow average from the input; after 2000 samples that average has
    // caught up with the held 1.0 and nothing is left.
    for (int i = 0; i < 2000; ++i)
        y = line.applyFilters (1.0f);

    EXPECT_NEAR (y, 0.0f, 1.0e-6f);
}
