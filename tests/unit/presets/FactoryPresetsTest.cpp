/*
 * Compares the 128-slot factory preset table with values written out by hand, and checks the two
 * conversions that feed it. The tests fetch slots through getFactoryPreset and hold them against
 * literals, freshly constructed defaults or plausible ranges. Lines that must equal another stored
 * line go through expectSameLine, which is exact, while lines quoted in rounded Hz and ms go
 * through expectQuotedLine, which leaves room for the rounding. Slots 0 to 89 carry titles and
 * slots 90 to 127 are named Init, so several tests split the table there.
 */
#include <gtest/gtest.h>

#include "presets/FactoryPresets.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

namespace
{
    // The position in this list is the slot number, so inserting or removing a title shifts all
    // the later ones. Counted from zero, "Doppler Effect (AC: Delay Time)" stands at 79, the slot
    // that QuotedSlots reads as doppler.
    const char* const titles[] = {
        "Chorus 1", "Chorus 2", "Chorus 3", "Chorus 4", "Chorus 5", "Chorus 6", "Chorus 7", "Chorus 8",
        "Chorus 9", "Chorus 10", "Chorus 11", "Chorus 12",
        "Stereo Enhanced Lead Solo Patch 1", "Stereo Enhanced Lead Solo Patch 2", "Stereo Enhanced Lead Solo Patch 3",
        "Stereo Enhanced Lead Solo Patch 4", "Stereo Enhanced Lead Solo Patch 5", "Stereo Enhanced Lead Solo Patch 6",
        "Stereo Enhanced Lead Solo Patch 7", "Stereo Enhanced Lead Solo Patch 8", "Stereo Enhanced Lead Solo Patch 9",
        "Volume Pedal Swell FX 1", "Volume Pedal Swell FX 2", "Single Source Point Stereo Microphone + Echos",
        "Vintage Echo 1", "Vintage Echo 2", "Vintage Echo 3",
        "Reverse Phase 4-Band Stereo Chorus 1 (Sine Wave Modulation)",
        "Reverse Phase 4-Band Stereo Chorus 2 (Triangle Wave Modulation)",
        "6-Band Chorus + Stereo Delay", "8-Band Chorus 1 (AC: Stereo Effect)", "8-Band Chorus 2",
        "Rotary Chorus (AC: Rotary Speed)", "Flanger Chorus (AC: Flanger Feedback)", "Stereo Flanger + Stereo Delay",
        "Delay Chorus", "Stereo Multi-Delay (Doubling + Medium Delay + Long Delay)", "Stereo Filter Delay + Chorus",
        "Reverse Phase Stereo Multi-Delay", "Short + Long Delay for Distortion Solo (AC: Long Delay Feedback)",
        "8-Tap Multi Tap Delay", "Reverse Delay", "Multi Tap Pan Delay (AC: Delay Time)", "Multi Tap Ping-Pong Delay",
        "Volume Style Delay (AC: Delay Time)", "3-Head Monaural Tape Echo (AC: Tape Speed)",
        "4-Head Monaural Tape Echo (AC: Tape Speed)", "5-Head Monaural Tape Echo (AC: Tape Speed)", "Stereo Doubling",
        "Stereo Slapback Delay", "Tremolo Chorus (AC: Speed)", "Simple Stereo Chorus 1",
        "Simple Stereo Chorus 2 (AC: Speed, Depth)", "Simple Flanger", "Reverb 1 (AC: Reverb Time)", "Reverb 2",
        "Modulation Reverb", "Chorus + Delay + Reverb (AC: Chorus Level)", "Analog Reverb Simulation",
        "Reverse Phase Delay", "6-Tap Multi Tap Delay (AC: Tempo)", "Long Stereo Delay",
        "Tremolo Delay (AC: Tremolo Depth)", "Rhythm Delay 1 (AC: Tempo)", "Rhythm Delay 2 (AC: Tempo)",
        "Rhythm Delay 3 (AC: Tempo)", "Rhythm Delay 4 (AC: Tempo)", "Ritardando", "Accelerando", "Scratch Sound",
        "Rhythm Delay 5 (AC: Tempo)", "Dotted 8th Sequence Phrase w/Tap Tempo", "Sound Effect 1", "Sound Effect 2",
        "Sound Effect 3 (AC: Alters Sound)", "Techno Sound (AC: Alters Sound)", "Steel Drum (AC: Stereo Effect)",
        "Tape Echo w/Abnormal Head (AC: Tape Speed)", "Sound Effect 4", "Doppler Effect (AC: Delay Time)",
        "Sound Effect 5", "Blank", "Tap Parameter Sample", "Connect Sample", "16-Beat", "Sync Parameter Sample",
        "Wave Parameter Sample", "Loop Sampling 1", "Loop Sampling 2", "Loop Sampling 3"
    };

    constexpr int numTitled = (int) (sizeof (titles) / sizeof (titles[0]));
    // A forgotten comma would join two neighbouring literals into one title, leaving 89 entries
    // and shifting the rest. This check stops the build in that case.
    static_assert (numTitled == 90, "slots 0..89 carry titles");

    // The values index the globals array of a preset, so their order must match it: inputGain is
    // 0, effectLevel is 7 and directPan is 9. The enum is unscoped because the tests use the names
    // directly as subscripts and as int loop bounds.
    enum Global { inputGain, mix, outputGain, timeScale, feedbackScale, modDepthScale, stereoWidth,
                  effectLevel, directLevel, directPan };

    // Uses exact float equality, because both sides should come from the same literals or the same
    // conversions and no rounding can separate them. Every field is an EXPECT, so one call reports
    // all the fields that differ, each with the place given in where.
    void expectSameLine (const FactoryLineSettings& a, const FactoryLineSettings& b, const std::string& where)
    {
        SCOPED_TRACE (where);
        EXPECT_EQ (a.enabled, b.enabled);
        EXPECT_EQ (a.timeMs, b.timeMs);
        EXPECT_EQ (a.level, b.level);
        EXPECT_EQ (a.pan, b.pan);
        EXPECT_EQ (a.feedback, b.feedback);
        EXPECT_EQ (a.modRate, b.modRate);
        EXPECT_EQ (a.modDepth, b.modDepth);
        EXPECT_EQ (a.lowCut, b.lowCut);
        EXPECT_EQ (a.highCut, b.highCut);
        EXPECT_EQ (a.phaseReverse, b.phaseReverse);
        EXPECT_EQ (a.wave, b.wave);
        EXPECT_EQ (a.tap, b.tap);
    }

    std::string where (int slot, int line = -1)
    {
        return "slot " + std::to_string (slot) + (line >= 0 ? " line " + std::to_string (line + 1) : "");
    }

    // A quoted line: plain values, stored rate in Hz and depth in ms.
    struct QuotedLine
    {
        // The brace lists in QuotedSlots fill these members by position. Swapping two floats here
        // would still compile and would give the quoted numbers to the wrong fields.
        float timeMs, level, pan, feedback, rateHz, depthMs, lowCut, highCut;
        bool reverse;
        int wave;
        float tap;
    };

    // A line that is off fails here even when its other fields match, so a quoted line must also
    // be playing.
    void expectQuotedLine (const FactoryLineSettings& line, const QuotedLine& q, const std::string& at)
    {
        SCOPED_TRACE (at);
        EXPECT_TRUE (line.enabled);
        EXPECT_FLOAT_EQ (line.timeMs, q.timeMs);
        EXPECT_FLOAT_EQ (line.level, q.level);
        EXPECT_FLOAT_EQ (line.pan, q.pan);
        EXPECT_FLOAT_EQ (line.feedback, q.feedback);
        // Rate and depth are quoted to four decimals, which leaves an error of up to 0.00005, so
        // they need an absolute tolerance. The other values are quoted as authored and only need
        // EXPECT_FLOAT_EQ.
        EXPECT_NEAR (line.modRate, q.rateHz, 1.0e-4);
        EXPECT_NEAR (line.modDepth, q.depthMs, 1.0e-4);
        EXPECT_FLOAT_EQ (line.lowCut, q.lowCut);
        EXPECT_FLOAT_EQ (line.highCut, q.highCut);
        EXPECT_EQ (line.phaseReverse, q.reverse);
        EXPECT_EQ (line.wave, q.wave);
        EXPECT_FLOAT_EQ (line.tap, q.tap);
    }
}

TEST (FactoryPresets, AuthoringConversions)
{
    struct Case { float x, rateHz, depthMs; };
    // Inputs beyond the ends give the same results as the ends: -1 reads like 0, and 12 reads like
    // 10 with 1.2 Hz and 11 ms. The rate bottoms out at 0.01 Hz rather than 0, while the depth
    // does reach 0.
    const Case cases[] = {
        { -1.0f,   0.01f,   0.0f },
        { 0.0f,    0.01f,   0.0f },
        { 0.01f,   0.01f,   0.0055f },
        { 2.5f,    0.2270f, 2.3940f },
        { 5.0f,    0.5011f, 5.1317f },
        { 10.0f,   1.2f,    11.0f },
        { 12.0f,   1.2f,    11.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.x);
        EXPECT_NEAR (modRateFromAuthoring (c.x), c.rateHz, 1.0e-4);
        EXPECT_NEAR (modDepthFromAuthoring (c.x), c.depthMs, 1.0e-4);
    }

    // The rate threshold is the float 0.01 itself; just above it the curve starts at about 0.05 Hz.
    EXPECT_EQ (modRateFromAuthoring (0.01f), 0.01f);
    // The two inputs are neighbouring floats, so the threshold cannot move by even one step. If
    // 0.01 itself counted as above it, the check before this one would see about 0.05 Hz instead
    // of 0.01.
    EXPECT_NEAR (modRateFromAuthoring (std::nextafter (0.01f, 1.0f)), 0.05f, 1.0e-3);
}

TEST (FactoryPresets, MakeFactoryLineConvertsOnlyRateAndDepth)
{
    // Values outside the parameter ranges pass unchanged: the table is trusted, not clamped.
    const auto line = makeFactoryLine (true, 2500.0f, 120.0f, -150.0f, 99.0f, 5.0f, 2.5f, 11.0f, -1.0f, true, 3, 130.0f);

    // Each numeric argument above has a value of its own, so two fields filled in the wrong order
    // cannot go unnoticed.
    EXPECT_TRUE (line.enabled);
    EXPECT_EQ (line.timeMs, 2500.0f);
    EXPECT_EQ (line.level, 120.0f);
    EXPECT_EQ (line.pan, -150.0f);
    EXPECT_EQ (line.feedback, 99.0f);
    // The expected value comes from the converter itself, whose numbers AuthoringConversions
    // checks. What counts here is that 5 reaches the rate and 2.5 the depth, each through its own
    // function.
    EXPECT_EQ (line.modRate, modRateFromAuthoring (5.0f));
    EXPECT_EQ (line.modDepth, modDepthFromAuthoring (2.5f));
    EXPECT_EQ (line.lowCut, 11.0f);
    EXPECT_EQ (line.highCut, -1.0f);
    EXPECT_TRUE (line.phaseReverse);
    EXPECT_EQ (line.wave, 3);
    EXPECT_EQ (line.tap, 130.0f);
}

TEST (FactoryPresets, NamesAndLookup)
{
    // These are ASSERTs because the loop below subscripts the table with 0 to 127, which must not
    // run on a shorter one.
    ASSERT_EQ (getFactoryPresetCount(), 128);
    ASSERT_EQ ((int) factoryPresets.size(), 128);

    for (int slot = 0; slot < 128; ++slot)
    {
        // The number is padded to three digits: slot 7 expects "007 Chorus 8", since titles count
        // from 1, and slot 90 expects "090 Init".
        const auto number = juce::String (slot).paddedLeft ('0', 3);
        const auto expected = number + " " + (slot < numTitled ? juce::String (titles[slot]) : juce::String ("Init"));
        EXPECT_EQ (getFactoryPreset (slot).name, expected) << where (slot);
        // Comparing addresses shows that the lookup hands out the table entry itself and not a
        // copy.
        EXPECT_EQ (&getFactoryPreset (slot), &factoryPresets[(size_t) slot]);
    }

    struct Case { int index; const char* name; };
    // An index outside 0 to 127 goes to the nearest end instead of failing. The int extremes are
    // included so that the clamp has to hold over the whole range of the type.
    const Case clamped[] = { { -1, "000 Chorus 1" }, { INT_MIN, "000 Chorus 1" }, { 128, "127 Init" },
                             { 1000, "127 Init" }, { INT_MAX, "127 Init" } };

    for (const auto& c : clamped)
        EXPECT_EQ (getFactoryPreset (c.index).name, juce::String (c.name)) << c.index;
}

TEST (FactoryPresets, TableWideFacts)
{
    const FactoryLineSettings defaultLine;
    // Sets of slots, not of lines: a slot enters once, however many of its lines have the
    // property.
    std::set<int> reverseSlots, waveSlots[4];
    // Both start far outside the permitted 32 to 100, so the first titled slot replaces them.
    float lowestEffect = 1000.0f, highestEffect = -1000.0f;

    for (int slot = 0; slot < 128; ++slot)
    {
        const auto& p = getFactoryPreset (slot);

        if (slot < 90)
        {
            // Indexed by Global from inputGain to stereoWidth. Titled slots leave these seven at
            // their defaults and vary only the effect level, direct level and direct pan.
            const float constants[] = { 0, 100, 0, 100, 100, 100, 100 };

            for (int g = inputGain; g <= stereoWidth; ++g)
                EXPECT_EQ (p.globals[g], constants[g]) << where (slot) << " global " << g;

            EXPECT_GE (p.globals[effectLevel], 32.0f) << where (slot);
            EXPECT_LE (p.globals[effectLevel], 100.0f) << where (slot);
            EXPECT_GE (p.globals[directLevel], 0.0f) << where (slot);
            EXPECT_LE (p.globals[directLevel], 100.0f) << where (slot);
            lowestEffect = std::min (lowestEffect, p.globals[effectLevel]);
            highestEffect = std::max (highestEffect, p.globals[effectLevel]);
        }

        // The ping-pong slot 43 is the one entry whose direct signal is panned, hard to one side.
        // This check covers the Init slots as well.
        EXPECT_EQ (p.globals[directPan], slot == 43 ? -100.0f : 0.0f) << where (slot);

        for (int l = 0; l < 8; ++l)
        {
            const auto& line = p.lines[l];

            // An off line must hold untouched defaults, so stray values cannot hide in it. The
            // continue also keeps it out of the wave sets below, which describe enabled lines.
            if (! line.enabled)
            {
                expectSameLine (line, defaultLine, where (slot, l));
                continue;
            }

            SCOPED_TRACE (where (slot, l));
            EXPECT_GE (line.timeMs, 1.0f);       EXPECT_LE (line.timeMs, 2000.0f);
            EXPECT_GE (line.level, 0.0f);        EXPECT_LE (line.level, 100.0f);
            EXPECT_GE (line.pan, -100.0f);       EXPECT_LE (line.pan, 100.0f);
            EXPECT_GE (line.feedback, 0.0f);     EXPECT_LE (line.feedback, 95.0f);
            // The limits are authoring values sent through the same converters, so they follow if
            // a curve changes: 0.01 to 1.2 Hz for the rate, and up to 11 ms for the depth.
            EXPECT_GE (line.modRate, modRateFromAuthoring (0.01f));
            EXPECT_LE (line.modRate, modRateFromAuthoring (10.0f));
            EXPECT_GE (line.modDepth, 0.0f);     EXPECT_LE (line.modDepth, modDepthFromAuthoring (10.0f));
            EXPECT_GE (line.lowCut, 0.0f);       EXPECT_LE (line.lowCut, 10.0f);
            EXPECT_GE (line.highCut, 0.0f);      EXPECT_LE (line.highCut, 10.0f);
            EXPECT_GE (line.tap, 0.0f);          EXPECT_LE (line.tap, 100.0f);
            // These must be ASSERTs because wave is the subscript of waveSlots a few lines down,
            // and a value of 4 would write past its end.
            ASSERT_GE (line.wave, 0);            ASSERT_LE (line.wave, 3);

            if (line.phaseReverse)
                reverseSlots.insert (slot);

            waveSlots[line.wave].insert (slot);
        }
    }

    // The loop only proves that levels stay within 32 to 100; these two lines prove that both ends
    // are in use.
    EXPECT_EQ (lowestEffect, 32.0f);
    EXPECT_EQ (highestEffect, 100.0f);
    // The sets are complete, so the test fails both when a listed slot loses the property and when
    // an unlisted slot gains it. Changing the phase or wave of a preset on purpose means updating
    // these lists.
    EXPECT_EQ (reverseSlots, (std::set<int> { 23, 27, 28, 33, 38, 52, 59, 76 }));
    EXPECT_EQ (waveSlots[1], (std::set<int> { 28, 29, 30, 51, 74, 76 }));
    EXPECT_EQ (waveSlots[2], (std::set<int> { 69 }));
    EXPECT_EQ (waveSlots[3], (std::set<int> { 44, 64, 73, 75, 78, 79 }));
}

TEST (FactoryPresets, InitSlotsAreTheDefaults)
{
    for (int slot = 90; slot < 128; ++slot)
    {
        const auto& p = getFactoryPreset (slot);
        // Only the name is passed in, so everything else in expected comes from the constructor's
        // defaults.
        const FactoryPreset expected (p.name);

        for (int g = 0; g < 10; ++g)
            EXPECT_EQ (p.globals[g], expected.globals[g]) << where (slot);

        for (int l = 0; l < 8; ++l)
            expectSameLine (p.lines[l], expected.lines[l], where (slot, l));
    }

    // The defaults themselves: full mix and levels, every line off.
    const FactoryPreset defaults ("x");
    // The loop above compares the table with the constructor, and both could drift together. These
    // literals, in Global order, fix the defaults themselves.
    const float globals[] = { 0, 100, 0, 100, 100, 100, 100, 100, 100, 0 };

    for (int g = 0; g < 10; ++g)
        EXPECT_EQ (defaults.globals[g], globals[g]);

    // The arguments are authoring values: a rate of 0.01 is stored as 0.01 Hz and a depth of 0
    // stays 0, which is what a default line holds.
    expectSameLine (defaults.lines[0], makeFactoryLine (false, 1, 0, 0, 0, 0.01f, 0, 0, 0, false, 0, 100), "default line");
}

TEST (FactoryPresets, QuotedSlots)
{
    const auto& chorus = getFactoryPreset (0);
    EXPECT_EQ (chorus.globals[effectLevel], 85.0f);
    EXPECT_EQ (chorus.globals[directLevel], 50.0f);

    // The first four lines are short and without feedback, the last four are 300 to 450 ms with
    // feedback. That mix is why FamiliesKeepTheirCharacter leaves slot 0 out of its chorus family.
    const QuotedLine chorusLines[] = {
        { 23.6f, 100, -100, 0, 0.3287f, 2.394f, 0, 0, false, 0, 100 },
        { 30.0f, 100, 100, 0, 0.3838f, 2.394f, 0, 0, false, 0, 100 },
        { 38.1f, 100, 100, 0, 0.4065f, 2.394f, 0, 0, false, 0, 100 },
        { 47.6f, 100, -100, 0, 0.3504f, 2.394f, 0, 0, false, 0, 100 },
        { 300, 65, -100, 45, 0.3287f, 2.394f, 0, 0, false, 0, 100 },
        { 400, 65, 100, 35, 0.3615f, 2.394f, 0, 0, false, 0, 100 },
        { 341, 65, -100, 43, 0.465f, 2.394f, 0, 0, false, 0, 100 },
        { 450, 65, 100, 34, 0.3074f, 2.394f, 0, 0, false, 0, 100 },
    };

    const auto& doppler = getFactoryPreset (79);
    EXPECT_EQ (doppler.globals[effectLevel], 100.0f);
    EXPECT_EQ (doppler.globals[directLevel], 0.0f);

    // All eight lines share a 1970 ms time and differ in tap, which falls from 100 to 0 while the
    // level falls from 100 to 30 and the pan crosses from left to right.
    const QuotedLine dopplerLines[] = {
        { 1970, 100, -100, 32, 0.1809f, 9.6766f, 2, 6.1f, false, 3, 100 },
        { 1970, 90, -70, 32, 0.1014f, 5.1317f, 2, 6.1f, false, 0, 85.5f },
        { 1970, 80, -40, 32, 0.01f, 5.1317f, 2, 6.1f, false, 0, 70.3f },
        { 1970, 70, -9, 32, 0.01f, 4.0148f, 2, 6.1f, false, 0, 57 },
        { 1970, 60, 30, 32, 0.01f, 3.0331f, 2, 6.1f, false, 0, 43 },
        { 1970, 50, 71, 32, 0.01f, 1.8729f, 2, 6.1f, false, 0, 28.5f },
        { 1970, 40, 100, 32, 0.01f, 0.8738f, 2, 6.1f, false, 0, 14.5f },
        { 1970, 30, 100, 32, 0.01f, 0.0f, 2, 6.1f, false, 3, 0 },
    };

    const auto& pingPong = getFactoryPreset (43);
    EXPECT_EQ (pingPong.globals[effectLevel], 82.0f);
    EXPECT_EQ (pingPong.globals[directLevel], 100.0f);
    EXPECT_EQ (pingPong.globals[directPan], -100.0f);

    const float pingPongPans[] = { -50, 0, 50, 100, 50, 0, -50, -100 };

    for (int l = 0; l < 8; ++l)
    {
        expectQuotedLine (chorus.lines[l], chorusLines[l], where (0, l));
        expectQuotedLine (doppler.lines[l], dopplerLines[l], where (79, l));
        expectQuotedLine (pingPong.lines[l], { 1330, 92.0f - 8.0f * (float) l, pingPongPans[l], 5, 0.01f, 0, 0, 0,
                                               false, 0, 12.5f * (float) (l + 1) }, where (43, l));
    }

    // Slot 81 has a title but holds nothing except defaults. InitSlotsAreTheDefaults starts at 90
    // and does not reach it, so it is checked here.
    const auto& blank = getFactoryPreset (81);
    const FactoryPreset defaults ("081 Blank");

    for (int g = 0; g < 10; ++g)
        EXPECT_EQ (blank.globals[g], defaults.globals[g]);

    for (int l = 0; l < 8; ++l)
        expectSameLine (blank.lines[l], FactoryLineSettings {}, where (81, l));
}

// The authored slots should behave like their names; these ranges catch a slipped digit.
TEST (FactoryPresets, FamiliesKeepTheirCharacter)
{
    // The limits are inclusive and apply to each enabled line of each listed slot. Depth is the
    // stored value in ms, so 11 is the top of the conversion curve.
    struct Family
    {
        const char* what;
        std::vector<int> slots;
        float minTime, maxTime, maxFeedback, minDepthMs, maxDepthMs;
    };

    const Family families[] = {
        { "chorus", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 51, 52 }, 5, 50, 0, 0.5f, 11 },
        { "flanger", { 53 }, 1, 10, 95, 0.5f, 11 },
        { "doubling", { 48 }, 10, 40, 0, 0, 0.5f },
        { "slapback", { 49 }, 80, 150, 15, 0, 0.5f },
        { "reverb", { 54, 55, 56, 58 }, 20, 120, 95, 0, 2 },
        { "loop", { 87, 88 }, 1900, 2000, 95, 0, 0.5f },
        { "steel drum combs", { 76 }, 1, 10, 95, 0, 0.5f },
    };

    for (const auto& family : families)
    {
        for (auto slot : family.slots)
        {
            // A slot with all lines off would skip every range check and pass, so the enabled
            // lines are counted and at least one is required.
            int linesOn = 0;

            for (const auto& line : getFactoryPreset (slot).lines)
            {
                if (! line.enabled)
                    continue;

                ++linesOn;
                SCOPED_TRACE (std::string (family.what) + " " + where (slot));
                EXPECT_GE (line.timeMs, family.minTime);
                EXPECT_LE (line.timeMs, family.maxTime);
                EXPECT_LE (line.feedback, family.maxFeedback);

                EXPECT_GE (line.modDepth, family.minDepthMs);
                EXPECT_LE (line.modDepth, family.maxDepthMs);
            }

            EXPECT_GE (linesOn, 1) << family.what << " " << where (slot);
        }
    }

    // Loops and swells hold their repeats; the direct signal of a swell sits low.
    for (auto slot : { 87, 88, 89 })
        EXPECT_GE (getFactoryPreset (slot).lines[0].feedback, 90.0f) << where (slot);

    for (auto slot : { 21, 22 })
    {
        EXPECT_LE (getFactoryPreset (slot).globals[directLevel], 30.0f) << where (slot);

        for (const auto& line : getFactoryPreset (slot).lines)
            EXPECT_TRUE (! line.enabled || line.feedback >= 60.0f) << where (slot);
    }

    // Ritardando spreads its taps further apart, accelerando closer together.
    struct Tempo { int slot; bool widening; };

    // The two slots run through the same comparison with opposite expectations.
    for (const auto& t : { Tempo { 67, true }, Tempo { 68, false } })
    {
        const auto& lines = getFactoryPreset (t.slot).lines;

        // Starts at the third line because comparing two gaps takes three taps. Taps of 10, 25 and
        // 45 would give gaps of 15 and then 20, which counts as widening.
        for (int l = 2; l < 8; ++l)
        {
            const auto previousGap = lines[l - 1].tap - lines[l - 2].tap;
            const auto gap = lines[l].tap - lines[l - 1].tap;
            EXPECT_GT (gap, 0.0f) << where (t.slot, l);
            EXPECT_EQ (gap > previousGap, t.widening) << where (t.slot, l);
        }
    }
}
