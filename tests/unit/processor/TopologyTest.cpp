/*
 * Checks the routing rules for the eight delay lines on two levels. The free functions are tried
 * on plain arrays of records, covering which inputs, sync sources, phases and group ranges are
 * valid and how groups are found, cleared and formed. The processor's setters are then tried
 * through the fixture, which also counts topology notifications: an accepted edit that changes
 * something gives one, while refused edits and edits that change nothing give none. Lines are
 * numbered from 0, and -1 stands for no input line, no sync source or no group.
 */
#include <gtest/gtest.h>

#include "support/ProcessorTestUtils.h"

#include <cmath>
#include <limits>

namespace
{
    TopologyArray ungrouped()
    {
        TopologyArray records;
        resetTopology (records);
        return records;
    }

    TopologyArray withGroups (std::initializer_list<std::pair<int, int>> groups)
    {
        auto records = ungrouped();
        for (auto [s, e] : groups)
            for (int k = s; k <= e; ++k)
                records[(size_t) k].groupStart = s, records[(size_t) k].groupEnd = e;
        return records;
    }

    std::pair<int, int> pairOf (const TopologyArray& r, int line) { return { r[(size_t) line].groupStart, r[(size_t) line].groupEnd }; }

    // A processor whose topology starts from the given records, with a recorder attached afterwards.
    struct TopologyFixture : public ::testing::Test
    {
        void start (const TopologyArray& records)
        {
            // The topology goes in before the recorder is attached, so this first change is not
            // counted and each test's counts begin with its own edits.
            processor.setTopology (records);
            recorder = std::make_unique<HostNotificationRecorder> (processor);
        }

        // Members are destroyed in reverse order, so the recorder goes while the processor it was
        // built on still exists. Keep it declared second.
        QuindraAudioProcessor processor;
        std::unique_ptr<HostNotificationRecorder> recorder;
    };
}

TEST (LineTopologyRules, IndexAndSpanChecks)
{
    // Runs past both ends of 0..7, so an off-by-one at either limit shows.
    for (int i = -2; i <= 9; ++i)
        EXPECT_EQ (isValidLineIndex (i), i >= 0 && i <= 7) << i;

    // A range has inclusive ends, lies wholly within 0..7 and spans at least two lines; (3, 3) is
    // a single line and (4, 2) is reversed.
    EXPECT_TRUE (isValidGroupRange (0, 1));
    EXPECT_FALSE (isValidGroupRange (3, 3));
    EXPECT_FALSE (isValidGroupRange (-1, 3));
    EXPECT_FALSE (isValidGroupRange (4, 2));
    EXPECT_TRUE (isValidGroupRange (0, 7));
    EXPECT_FALSE (isValidGroupRange (6, 8));
}

TEST (LineTopologyRules, InputSyncAndPhaseChecks)
{
    // Line 3 of eight: sources from -2 (nothing) to 8 (past the last line).
    struct Case { int source; bool earlier, input, otherLine, sync; };
    const Case cases[] {
        { -2, false, false, false, false },
        { -1, false, true, false, true },   // the plug-in input; free running
        { 0, true, true, true, true },
        { 2, true, true, true, true },
        { 3, false, false, false, false },  // itself
        { 4, false, false, true, true },    // a later line: no input, but a sync source
        { 7, false, false, true, true },
        { 8, false, false, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("source " + std::to_string (c.source));
        EXPECT_EQ (isEarlierLine (3, c.source), c.earlier);
        EXPECT_EQ (isValidInputSource (3, c.source), c.input);
        EXPECT_EQ (isSyncedToOtherLine (3, c.source), c.otherLine);
        EXPECT_EQ (isValidSyncSource (3, c.source), c.sync);
    }

    EXPECT_FALSE (isEarlierLine (0, 0));
    EXPECT_FALSE (isValidInputSource (0, 0));

    const auto inf = std::numeric_limits<float>::infinity();
    const auto nan = std::numeric_limits<float>::quiet_NaN();

    // Both ends, 0 and 10, are allowed, and -0.0 passes because it compares equal to 0.
    for (float ok : { 0.0f, -0.0f, 0.01f, 5.0f, 10.0f })
        EXPECT_TRUE (isValidSyncPhase (ok)) << ok;

    for (float bad : { -0.01f, 10.01f, inf, -inf, nan })
        EXPECT_FALSE (isValidSyncPhase (bad)) << bad;
}

TEST (LineTopologyRules, RecordsCompareBitForBit)
{
    const auto base = withGroups ({ { 2, 4 } });
    EXPECT_TRUE (isSameTopology (base, base));

    // Edits record 5 of a copy and returns true if either the array comparison or the
    // single-record comparison misses the change. The EXPECT_FALSE calls below therefore need both
    // overloads to notice every field.
    const auto changed = [&base] (auto edit)
    {
        auto records = base;
        edit (records[5]);
        return isSameTopology (records, base) || isSameTopology (records[5], base[5]);
    };

    EXPECT_FALSE (changed ([] (LineTopology& r) { r.input = 1; }));
    EXPECT_FALSE (changed ([] (LineTopology& r) { r.groupStart = 5; }));
    EXPECT_FALSE (changed ([] (LineTopology& r) { r.groupEnd = 6; }));
    EXPECT_FALSE (changed ([] (LineTopology& r) { r.sync = 0; }));
    EXPECT_FALSE (changed ([] (LineTopology& r) { r.syncPhase = -0.0f; }));   // -0.0 is not 0.0 here

    // The same NaN is the same record, though NaN != NaN as a number.
    auto withNan = base;
    withNan[1].syncPhase = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE (isSameTopology (withNan, withNan));
}

TEST (LineTopologyRules, FindAndClearGroups)
{
    auto records = withGroups ({ { 2, 5 } });
    EXPECT_EQ (findLineGroup (records, 3), std::make_optional (std::make_pair (2, 5)));
    EXPECT_FALSE (findLineGroup (records, 1).has_value());
    EXPECT_FALSE (findLineGroup (records, 8).has_value());
    EXPECT_FALSE (findLineGroup (records, -1).has_value());

    // Line 2 claims 2..4 but line 3 is ungrouped: no valid group, and only line 2's pair is cleared.
    auto stray = ungrouped();
    stray[2].groupStart = 2;
    stray[2].groupEnd = 4;
    stray[4].groupStart = 2;
    stray[4].groupEnd = 4;
    EXPECT_FALSE (findLineGroup (stray, 2).has_value());
    clearLineGroup (stray, 2);
    EXPECT_EQ (pairOf (stray, 2), std::make_pair (-1, -1));
    EXPECT_EQ (pairOf (stray, 4), std::make_pair (2, 4));

    clearLineGroup (records, 4);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ (pairOf (records, k), std::make_pair (-1, -1));

    auto untouched = withGroups ({ { 0, 7 } });
    // An index past the last line is ignored and touches no record.
    clearLineGroup (untouched, 9);
    EXPECT_EQ (pairOf (untouched, 0), std::make_pair (0, 7));
}

TEST (LineTopologyRules, ApplyGroupRangeFreesTheOldGroupFirst)
{
    // Group 2..5, line 3 asks for 3..6: 2..5 freed, 3..6 formed, line 2 stays ungrouped.
    auto records = withGroups ({ { 2, 5 } });
    EXPECT_TRUE (applyGroupRange (records, 3, 3, 6));
    EXPECT_EQ (pairOf (records, 2), std::make_pair (-1, -1));
    for (int k = 3; k <= 6; ++k)
        EXPECT_EQ (pairOf (records, k), std::make_pair (3, 6));

    // A refused request may still have dissolved the old group in the array it was given.
    auto refused = withGroups ({ { 2, 5 } });
    // (-1, 3) is neither a valid range nor the pair (-1, -1) that asks for no group. The function
    // works in place, so a caller that needs the old records after a refusal must pass a copy.
    EXPECT_FALSE (applyGroupRange (refused, 4, -1, 3));
    EXPECT_FALSE (findLineGroup (refused, 4).has_value());

    auto outOfRange = withGroups ({ { 0, 7 } });
    // The line index is checked before anything is dissolved, so here even a refusal leaves the
    // group whole.
    EXPECT_FALSE (applyGroupRange (outOfRange, 8, 0, 7));
    EXPECT_EQ (pairOf (outOfRange, 0), std::make_pair (0, 7));
}

TEST (LineTopologyRules, ResetGivesDefaults)
{
    TopologyArray records;
    // Each field gets a value other than its default (input 3, group pair 1 and 2, sync 4, phase
    // 7.5), so a field that the reset skipped would show.
    records.fill ({ 3, 1, 2, 4, 7.5f });
    resetTopology (records);
    EXPECT_TRUE (isSameTopology (records, ungrouped()));
    // ungrouped() is itself built with resetTopology, so the comparison above cannot reveal a
    // wrong default; these literal values can.
    EXPECT_EQ (records[0].input, -1);
    EXPECT_EQ (records[0].sync, -1);
    EXPECT_EQ (records[0].syncPhase, 0.0f);
}

TEST_F (TopologyFixture, InputSourceEdits)
{
    start (ungrouped());

    struct Case { int line, source; bool ok; };
    const Case cases[] { { 0, 0, false }, { 3, 3, false }, { 3, 4, false }, { 3, -2, false }, { 8, -1, false },
                         { -1, -1, false }, { 0, -1, true }, { 3, 2, true }, { 7, 0, true } };

    for (const auto& c : cases)
        EXPECT_EQ (processor.setInputSource (c.line, c.source), c.ok) << c.line << " <- " << c.source;

    EXPECT_EQ (processor.getTopology()[3].input, 2);
    EXPECT_EQ (processor.getTopology()[7].input, 0);
    EXPECT_EQ (recorder->countTopologyNotifications(), 2);
    // A topology edit must not be reported to the host as a parameter change.
    EXPECT_TRUE (recorder->changedParameters.empty());

    recorder->clear();
    EXPECT_TRUE (processor.setInputSource (5, -1));
    EXPECT_EQ (recorder->countTopologyNotifications(), 0);
}

TEST_F (TopologyFixture, SyncSourceEdits)
{
    start (ungrouped());

    struct Case { int line, source; bool ok; };
    const Case cases[] { { 4, 4, false }, { 4, 8, false }, { 4, -2, false }, { 8, 0, false }, { 4, 7, true }, { 4, -1, true } };

    for (const auto& c : cases)
        EXPECT_EQ (processor.setSyncSource (c.line, c.source), c.ok) << c.line << " follows " << c.source;

    EXPECT_EQ (processor.getTopology()[4].sync, -1);
    EXPECT_EQ (recorder->countTopologyNotifications(), 2);
}

TEST_F (TopologyFixture, SyncPhaseEditsCompareBitPatterns)
{
    start (ungrouped());

    struct Case { float value; bool ok; };
    const Case cases[] { { 10.0f, true }, { 10.5f, false }, { -0.5f, false },
                         { std::numeric_limits<float>::quiet_NaN(), false },
                         { std::numeric_limits<float>::infinity(), false }, { -0.0f, true } };

    for (const auto& c : cases)
        EXPECT_EQ (processor.setSyncPhase (2, c.value), c.ok) << c.value;

    // The refused values in between left 10 in place, so -0.0 was the second change; its sign must
    // be stored, not folded into 0.0.
    EXPECT_TRUE (std::signbit (processor.getTopology()[2].syncPhase));
    EXPECT_EQ (recorder->countTopologyNotifications(), 2);

    recorder->clear();
    EXPECT_TRUE (processor.setSyncPhase (2, 0.0f)); // -0.0 -> 0.0 is a change
    EXPECT_TRUE (processor.setSyncPhase (2, 0.0f)); // equal: no change
    EXPECT_EQ (recorder->countTopologyNotifications(), 1);
    EXPECT_FALSE (processor.setSyncPhase (9, 1.0f));
}

TEST_F (TopologyFixture, GroupEditsStoreOnlyWhatChanged)
{
    start (ungrouped());

    EXPECT_TRUE (processor.setGroupRange (2, 2, 5));
    for (int k = 2; k <= 5; ++k)
        EXPECT_EQ (pairOf (processor.getTopology(), k), std::make_pair (2, 5));

    // applyGroupRange may dissolve the old group for this same request, but the processor must
    // keep it: a refused edit leaves its topology as it was.
    EXPECT_FALSE (processor.setGroupRange (4, -1, 3));
    for (int k = 2; k <= 5; ++k)
        EXPECT_EQ (pairOf (processor.getTopology(), k), std::make_pair (2, 5));

    recorder->clear();
    EXPECT_TRUE (processor.setGroupRange (4, -1, -1));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ (pairOf (processor.getTopology(), k), std::make_pair (-1, -1));
    // Four records changed, yet the edit counts as one change for the host.
    EXPECT_EQ (recorder->countTopologyNotifications(), 1);

    recorder->clear();
    EXPECT_TRUE (processor.setGroupRange (4, -1, -1)); // already ungrouped
    EXPECT_EQ (recorder->countTopologyNotifications(), 0);

    EXPECT_FALSE (processor.setGroupRange (5, 6, 7)); // range must contain the line
    EXPECT_FALSE (processor.setGroupRange (3, 3, 3)); // a group needs two lines
    EXPECT_EQ (recorder->countTopologyNotifications(), 0);
}

TEST_F (TopologyFixture, GroupEditsAgainstNeighbouringGroups)
{
    start (withGroups ({ { 0, 1 }, { 3, 4 } }));
    const auto before = processor.getTopology();

    EXPECT_FALSE (processor.setGroupRange (2, 1, 3));
    EXPECT_TRUE (isSameTopology (processor.getTopology(), before));

    EXPECT_TRUE (processor.setGroupRange (1, 1, 2));
    const auto after = processor.getTopology();
    EXPECT_EQ (pairOf (after, 0), std::make_pair (-1, -1));
    EXPECT_EQ (pairOf (after, 1), std::make_pair (1, 2));
    EXPECT_EQ (pairOf (after, 2), std::make_pair (1, 2));
    EXPECT_EQ (pairOf (after, 3), std::make_pair (3, 4));
}

TEST_F (TopologyFixture, EditsKeepTheOtherFields)
{
    auto records = withGroups ({ { 2, 4 } });
    records[6] = { 5, -1, -1, 1, 3.5f };
    start (records);

    EXPECT_TRUE (processor.setGroupRange (3, 3, 4));
    EXPECT_EQ (processor.getTopology()[6].input, 5);
    EXPECT_EQ (processor.getTopology()[6].sync, 1);
    EXPECT_EQ (processor.getTopology()[6].syncPhase, 3.5f);

    // The reverse direction: changing the input of a grouped line keeps its group pair.
    EXPECT_TRUE (processor.setInputSource (4, 1));
    EXPECT_EQ (pairOf (processor.getTopology(), 4), std::make_pair (3, 4));
}

TEST_F (TopologyFixture, CanSetGroupRangeChangesNothing)
{
    start (withGroups ({ { 2, 5 } }));
    const auto before = processor.getTopology();

    // The answer must match what setGroupRange would do, including freeing the line's own group
    // first: 3..6 overlaps 2..5 and is still allowed. The question itself may neither change a
    // record nor notify the host.
    EXPECT_TRUE (processor.canSetGroupRange (3, 3, 6));
    EXPECT_FALSE (processor.canSetGroupRange (4, -1, 3));
    EXPECT_TRUE (isSameTopology (processor.getTopology(), before));
    EXPECT_EQ (recorder->countTopologyNotifications(), 0);
}
