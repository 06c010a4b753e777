/*
 * Pins down the parameter table: its captions, its lookups by name and the conversions that write
 * values into a snapshot. Entries are addressed by position elsewhere in the tests, so their order
 * counts as much as their content. Global entries write into a whole DspSnapshot, line entries
 * into a single LineSnapshot.
 */
#include <gtest/gtest.h>

#include "dsp/ParameterTable.h"
#include "dsp/ScaleCurves.h"

#include <string>

TEST (ParameterTable, EditorCaptionsFollowTheGlobalOrder)
{
    const char* const captions[] { "Input", "Mix", "Output", "Time Scale", "Feedback Scale",
                                   "Mod Scale", "Width", "Effect", "Direct", "Direct Pan" };

    // Must stop the test on failure, since a longer table would read past the ten captions.
    ASSERT_EQ (quindra::numGlobalFloats, 10);

    for (int i = 0; i < quindra::numGlobalFloats; ++i)
        EXPECT_EQ (std::string (quindra::globalParameters[i].caption), captions[i]) << quindra::globalParameters[i].id;

    for (const auto& line : quindra::lineParameters)
        EXPECT_EQ (std::string (line.caption), line.name) << line.id;
}

TEST (ParameterTable, LookupsByNameFindTheirEntry)
{
    // Also proves that the lookups can run at compile time.
    static_assert (quindra::globalParameterIndex ("directPan") == 9, "found at compile time");
    static_assert (quindra::lineKindIndex ("Tap") == ParameterIds::tapKind, "kind positions follow the table");

    EXPECT_EQ (quindra::globalParameterIndex ("nothing"), -1);
    EXPECT_EQ (quindra::lineKindIndex (""), -1);
    EXPECT_EQ (quindra::lineKindIndex ("time"), -1);  // IDs are case sensitive

    // Looks up every ID and expects its own position back, so two kinds sharing an ID would fail
    // here.
    for (int kind = 0; kind < quindra::numLineKinds; ++kind)
        EXPECT_EQ (quindra::lineKindIndex (quindra::lineParameters[kind].id), kind);
}

TEST (ParameterTable, SnapshotReceivesEachValueAsTheEngineReadsIt)
{
    DspSnapshot s;
    const auto store = [&s] (const char* id, float value)
    {
        quindra::storeInSnapshot (quindra::globalParameter (id), s, value);
    };

    store ("inputGain", -6.5f);
    store ("mix", 35.0f);
    store ("timeScale", 400.0f);
    store ("feedbackScale", 50.0f);
    store ("directPan", -100.0f);

    EXPECT_EQ (s.inputGainDb, -6.5f);                          // gains stay in dB
    // Compared exactly, so the expected value repeats the multiplication; a literal 0.35f might
    // round differently.
    EXPECT_EQ (s.mix, 35.0f * 0.01f);                           // percent to a factor
    EXPECT_EQ (s.timeScale, quindra::timeScaleCurve (400.0f));  // the scale controls through their curves
    EXPECT_EQ (s.feedbackScale, quindra::feedbackScaleCurve (50.0f));
    EXPECT_EQ (s.directPan, -1.0f);

    struct Case { int kind; float value; bool enabled, reverse; int wave; float level, timeMs; };
    // Each case writes one value into a fresh snapshot, and the other columns hold the defaults,
    // so writing to a wrong field fails too. A switch turns on from 0.5 inclusive.
    const Case cases[] {
        { ParameterIds::enabledKind, 0.49f, false, false, 0, 0.0f, 0.0f },
        { ParameterIds::enabledKind, 0.5f, true, false, 0, 0.0f, 0.0f },
        { ParameterIds::phaseKind, 1.0f, false, true, 0, 0.0f, 0.0f },
        { ParameterIds::waveKind, 2.99f, false, false, 2, 0.0f, 0.0f },   // truncated toward zero
        { ParameterIds::levelKind, 60.0f, false, false, 0, 60.0f * 0.01f, 0.0f },
        { ParameterIds::timeKind, 327.0f, false, false, 0, 0.0f, 327.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (quindra::lineParameters[c.kind].id);
        LineSnapshot line;
        quindra::storeInSnapshot (quindra::lineParameters[c.kind], line, c.value);
        EXPECT_EQ (line.enabled, c.enabled);
        EXPECT_EQ (line.phaseReverse, c.reverse);
        EXPECT_EQ (line.wave, c.wave);
        EXPECT_EQ (line.level, c.level);
        EXPECT_EQ (line.timeMs, c.timeMs);
    }
}
