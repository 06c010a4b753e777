/*
 * Checks how the processor turns its state into a tree and takes it back, in a host form (flag
 * true) and a smaller preset form (flag false). Most fixture tests build a tree from a processor
 * with known edited values, damage or change one part of it, apply it, and then read the processor
 * or a newly built tree. Parameters sit in the tree as "PARAM" children with an id and a value,
 * the remaining settings as root properties, and the routing as a "TOPOLOGY" child. The later
 * StateTreeEntries tests need no processor instance and exercise the static entry helpers on a
 * small hand-made tree.
 */
#include "support/StateTestSupport.h"

#include "state/TopologyTree.h"
#include "presets/FactoryTopology.h"

#include <cmath>
#include <limits>

using namespace StateTestSupport;
using Access = QuindraProcessorTestAccess;

namespace
{
    // Looks at direct children and returns the first match. With no match it returns an invalid
    // tree, whose "value" reads as void and converts to 0, so a missing entry shows up as a failed
    // comparison and not as a crash.
    juce::ValueTree childWithId (const juce::ValueTree& tree, const juce::String& id)
    {
        for (const auto& child : tree)
            if (child.getProperty ("id").toString() == id)
                return child;

        return {};
    }

    // GoogleTest constructs a new fixture for each test, so changes made to the processor by one
    // test do not reach the next. Within a test the processor is shared by the rows of a table,
    // which is why several loops set their starting values again on each pass.
    class StateTreeTest : public ::testing::Test
    {
    protected:
        QuindraAudioProcessor processor;

        // The expected numbers below depend on what this sets: preset index 42, MIDI channel 11,
        // mix 62.5, direct MIDI on, and the routing of sampleTopology(). Changing the edited state
        // means changing those numbers too.
        void SetUp() override { setEditedState (processor); }

        juce::ValueTree hostTree() { return processor.buildStateTree (true); }
    };
}

//==============================================================================
TEST_F (StateTreeTest, HostAndPresetFormsCarryTheirKeys)
{
    struct Case { bool forHost; const char* key; bool present; };
    // Three keys belong to the host form alone: the MIDI channel, the baseline signature and
    // direct MIDI. The first two are root properties, while direct MIDI is a parameter child,
    // which explains the difference of one child counted below.
    const Case cases[] {
        { true,  "selectedPresetIndex", true },   { false, "selectedPresetIndex", true },
        { true,  "midiPcChannel", true },         { false, "midiPcChannel", false },
        { true,  "presetBaselineSignature", true }, { false, "presetBaselineSignature", false },
        { true,  "directMidiEnabled", true },     { false, "directMidiEnabled", false },
        { true,  "mix", true },                   { false, "mix", true },
        { true,  "line8Tap", true },              { false, "line8Tap", true },
    };

    // Stale keys of earlier versions never leave the processor, even when its own state holds them.
    processor.apvts.state.setProperty ("selectedPresetBank", 3, nullptr);
    processor.apvts.state.setProperty ("currentUserPresetSlot", 9, nullptr);

    for (bool forHost : { true, false })
    {
        const auto tree = processor.buildStateTree (forHost);
        EXPECT_EQ (tree.getType().toString(), "PARAMETERS");
        EXPECT_FALSE (tree.hasProperty ("selectedPresetBank"));
        EXPECT_FALSE (tree.hasProperty ("currentUserPresetSlot"));
        // One child per parameter plus the routing: 107 + 1 = 108 for the host and 106 + 1 = 107
        // for a preset. Adding or removing a parameter changes these counts.
        EXPECT_EQ (tree.getNumChildren(), (forHost ? 107 : 106) + 1);
        EXPECT_TRUE (tree.getChild (tree.getNumChildren() - 1).hasType ("TOPOLOGY"));
    }

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.key) + (c.forHost ? " host" : " preset"));
        const auto tree = processor.buildStateTree (c.forHost);
        // hasParameterEntry accepts a child with this id as well as a root property of this name,
        // so one table can cover "mix" and "selectedPresetIndex" alike.
        EXPECT_EQ (QuindraAudioProcessor::hasParameterEntry (tree, c.key), c.present);
    }
}

TEST_F (StateTreeTest, WrittenValuesAreTheProcessorsClamped)
{
    // The top bit is set on purpose. The tree stores a signed 64-bit number, so this value is
    // written as -81985529216486896 and must keep its bit pattern when cast back.
    Access::presetBaselineSignature (processor) = 0xfedcba9876543210ull;
    const auto tree = hostTree();
    EXPECT_EQ ((int) tree["selectedPresetIndex"], 42);
    EXPECT_EQ ((int) tree["midiPcChannel"], 11);
    EXPECT_EQ ((juce::int64) tree["presetBaselineSignature"], (juce::int64) 0xfedcba9876543210ull);
    EXPECT_FLOAT_EQ ((float) childWithId (tree, "mix")["value"], 62.5f);

    struct Case { int index, channel, expectedIndex, expectedChannel; };
    // The out-of-range values are put straight into the processor's fields, so the limits must be
    // applied while the tree is written. The index is held to 0..127 and the channel to 0..16: 300
    // becomes 127, 40 becomes 16, and negatives become 0.
    for (const auto& c : { Case { 300, 40, 127, 16 }, Case { -4, -1, 0, 0 } })
    {
        Access::currentPresetIndex (processor) = c.index;
        Access::midiProgramChangeChannel (processor) = c.channel;
        const auto clamped = hostTree();
        EXPECT_EQ ((int) clamped["selectedPresetIndex"], c.expectedIndex);
        EXPECT_EQ ((int) clamped["midiPcChannel"], c.expectedChannel);
    }
}

TEST_F (StateTreeTest, TopologyChildHoldsEveryFieldLineByLine)
{
    const auto topology = hostTree().getChildWithName ("TOPOLOGY");
    // Eight lines with five fields each. This is an ASSERT because the loop below asks for
    // property names by position up to 39.
    ASSERT_EQ (topology.getNumProperties(), 40);

    const char* keys[] { "input", "groupStart", "groupEnd", "sync", "syncPhase" };

    // Fixes the order of the properties as well as their names. For i = 7 the field is keys[7 % 5]
    // = "groupEnd" and the line is 7 / 5 + 1 = 2, giving "groupEnd2". Line numbers in the tree
    // start at 1, while the records read from it are indexed from 0.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ (topology.getPropertyName (i).toString(), keys[i % 5] + juce::String (i / 5 + 1));

    EXPECT_EQ ((int) topology["input2"], 0);
    EXPECT_EQ ((int) topology["groupEnd4"], 3);
    // Compared exactly, because a float widened to double narrows back to the same float.
    EXPECT_EQ ((float) (double) topology["syncPhase6"], 5.7f);
    expectSameTopology (TopologyTree::read (topology), sampleTopology());
}

TEST_F (StateTreeTest, BuiltTwiceGivesIdenticalXml)
{
    // Other tests compare XML taken before and after an apply, which works only if an unchanged
    // processor gives the same text each time.
    EXPECT_EQ (hostXml (processor), hostXml (processor));
    EXPECT_EQ (processor.buildStateTree (false).toXmlString(), processor.buildStateTree (false).toXmlString());
}

TEST_F (StateTreeTest, ApplyingItsOwnTreeChangesNothing)
{
    const auto before = hostXml (processor);
    EXPECT_TRUE (processor.applyStateTree (hostTree(), true));
    EXPECT_EQ (hostXml (processor), before);
}

TEST_F (StateTreeTest, RefusesInvalidAndForeignTrees)
{
    const auto before = hostXml (processor);

    // Differs from the accepted type only in letter case, so the type check must be
    // case-sensitive. The children are otherwise complete, which leaves the type as the reason for
    // the refusal.
    juce::ValueTree renamed ("parameters");
    renamed.copyPropertiesAndChildrenFrom (hostTree(), nullptr);
    // Makes the content differ from the current state, so that a tree applied in spite of the
    // refusal could be noticed in the final XML comparison.
    renamed.setProperty ("mix", 1.0, nullptr);
    juce::ValueTree preset ("PRESET");
    preset.copyPropertiesAndChildrenFrom (renamed, nullptr);

    for (const auto& tree : { juce::ValueTree(), renamed, preset })
    {
        EXPECT_FALSE (processor.applyStateTree (tree, true));
        EXPECT_FALSE (processor.applyStateTree (tree, false));
    }

    EXPECT_EQ (hostXml (processor), before);
}

//==============================================================================
TEST_F (StateTreeTest, LegacyMidiPcEnabledStandsInOnlyWithoutAnEntry)
{
    struct Case
    {
        const char* name;
        bool fromHost;
        bool directBefore;
        const char* entryValue; // null: the tree has no "directMidiEnabled" entry
        const char* legacyValue;
        bool expectedOn;
    };

    // In the host form the entry decides if there is one, then the legacy property, and with
    // neither the current value stays. In the preset form both are ignored, so the expected value
    // equals directBefore in those rows.
    const Case cases[] {
        { "legacy on",                       true,  false, nullptr, "1",    true },
        { "legacy true text",                true,  false, nullptr, "true", true },
        { "legacy off",                      true,  true,  nullptr, "0",    false },
        { "entry wins over legacy on",       true,  false, "0",     "1",    false },
        { "entry wins over legacy off",      true,  false, "1",     "0",    true },
        { "no legacy, no entry keeps value", true,  true,  nullptr, nullptr, true },
        { "preset form ignores legacy",      false, false, nullptr, "1",    false },
        { "preset form ignores entry",       false, true,  "0",     nullptr, true },
        { "preset form ignores entry (off)", false, false, "1",     "1",    false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto tree = processor.buildStateTree (true);
        // The host form writes this entry itself, and an entry beats the legacy property. Left in
        // place, it would hide the legacy value in the rows that test it.
        QuindraAudioProcessor::removeParameterEntry (tree, "directMidiEnabled");

        if (c.entryValue != nullptr)
        {
            juce::ValueTree entry ("PARAM");
            entry.setProperty ("id", "directMidiEnabled", nullptr);
            entry.setProperty ("value", c.entryValue, nullptr);
            tree.appendChild (entry, nullptr);
        }

        if (c.legacyValue != nullptr)
            tree.setProperty ("midiPcEnabled", c.legacyValue, nullptr);

        // The rows share one processor, so the starting value is set before each apply and not
        // inherited from the previous row.
        setDirectMidi (processor, c.directBefore);
        ASSERT_TRUE (processor.applyStateTree (tree, c.fromHost));
        EXPECT_EQ (processor.isDirectMidiEnabled(), c.expectedOn);
        // The old key is read but not passed on: the next save holds the setting as a regular
        // entry, so the value survives without the legacy property.
        EXPECT_FALSE (processor.buildStateTree (true).hasProperty ("midiPcEnabled"));
        EXPECT_TRUE (QuindraAudioProcessor::hasParameterEntry (processor.buildStateTree (true), "directMidiEnabled"));
    }
}

TEST_F (StateTreeTest, PresetFormLeavesDirectMidiAndChannelAndCapturesBaseline)
{
    // The channel, baseline and direct MIDI values that follow all differ from the processor's, so
    // taking over one of them would be noticed. The change to mix shows that ordinary parameters
    // are still applied.
    auto tree = processor.buildStateTree (true); // carries everything a preset file must not set
    tree.setProperty ("midiPcChannel", 3, nullptr);
    tree.setProperty ("presetBaselineSignature", 12345, nullptr);
    QuindraAudioProcessor::setParameterEntryValue (tree, "directMidiEnabled", 0.0f);
    QuindraAudioProcessor::setParameterEntryValue (tree, "mix", 20.0f);

    // The mark and the name are set first so that the checks below see them cleared by the apply,
    // and not merely at their initial values.
    Access::presetModified (processor) = true;
    Access::setLoadedPresetName (processor, "Imported");
    ASSERT_TRUE (processor.applyStateTree (tree, false));

    EXPECT_TRUE (processor.isDirectMidiEnabled());
    EXPECT_EQ (processor.getMidiProgramChangeChannel(), 11);
    EXPECT_FLOAT_EQ (plain (processor, "mix"), 20.0f);
    // The baseline must be the signature of the state after the apply, not the 12345 in the tree.
    // That is why the processor counts as unmodified straight after a preset is loaded.
    EXPECT_EQ (Access::presetBaselineSignature (processor).load(), processor.computeStateSignature());
    EXPECT_FALSE (Access::presetModified (processor).load());
    EXPECT_TRUE (Access::loadedPresetName (processor).isEmpty());
    EXPECT_FALSE (processor.isModified());
}

// What an import left behind (its edited mark, its name) goes with the state a restore replaces,
// whether the restored state carries a baseline or not.
TEST_F (StateTreeTest, HostBaselineIsRestoredAsStoredOrCapturedWhenMissing)
{
    // A stored baseline is taken as it stands even if it does not match the restored sound. The
    // first text is the signed form of the expected bits. "garbage" reads as 0 and stays 0, since
    // the property is present and nothing is captured in its place.
    struct Case { const char* text; bool present; uint64_t expected; };
    const Case cases[] {
        { "-81985529216486896", true, 0xfedcba9876543210ull },
        { "42",                 true, 42 },
        { "garbage",            true, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        auto tree = hostTree();
        tree.setProperty ("presetBaselineSignature", c.text, nullptr);
        // Set again in each pass because the apply of the previous row has cleared both.
        Access::presetModified (processor) = true;
        Access::setLoadedPresetName (processor, "Imported");
        ASSERT_TRUE (processor.applyStateTree (tree, true));
        EXPECT_EQ (Access::presetBaselineSignature (processor).load(), c.expected);
        EXPECT_FALSE (Access::presetModified (processor).load());
        EXPECT_TRUE (Access::loadedPresetName (processor).isEmpty());
    }

    auto without = hostTree();
    // Without the property there is nothing to restore, so the signature is computed from the
    // state just applied. This differs from an unreadable value, which gives 0.
    without.removeProperty ("presetBaselineSignature", nullptr);
    Access::presetModified (processor) = true;
    Access::setLoadedPresetName (processor, "Imported");
    ASSERT_TRUE (processor.applyStateTree (without, true));
    EXPECT_EQ (Access::presetBaselineSignature (processor).load(), processor.computeStateSignature());
    EXPECT_FALSE (Access::presetModified (processor).load());
    EXPECT_TRUE (Access::loadedPresetName (processor).isEmpty());
}

TEST_F (StateTreeTest, PresetIndexAndChannelAreClampedOnApply)
{
    // juce::var is used so that a void value can stand for a missing property, as distinct from a
    // text that is no number.
    struct Case { juce::var index, channel; int expectedIndex, expectedChannel; };
    const Case cases[] {
        { "200", "40", 127, 16 },
        { "-5",  "-3", 0,   0 },
        { "17",  "7",  17,  7 },
        { "abc", "x",  0,   0 },
        { {},    {},   0,   0 }, // missing
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.index.toString() + " / " + c.channel.toString());
        auto tree = hostTree();
        // The tree starts with 42 and 11 from the edited state. Both are removed so that the last
        // row really lacks them; the result is then 0, not the value the processor had before.
        tree.removeProperty ("selectedPresetIndex", nullptr);
        tree.removeProperty ("midiPcChannel", nullptr);

        if (! c.index.isVoid())
            tree.setProperty ("selectedPresetIndex", c.index, nullptr);

        if (! c.channel.isVoid())
            tree.setProperty ("midiPcChannel", c.channel, nullptr);

        ASSERT_TRUE (processor.applyStateTree (tree, true));
        // The public getters are checked against the stored fields, so a clamp done only on
        // reading would not pass.
        EXPECT_EQ (processor.getCurrentProgram(), c.expectedIndex);
        EXPECT_EQ (Access::currentPresetIndex (processor).load(), c.expectedIndex);
        EXPECT_EQ (processor.getMidiProgramChangeChannel(), c.expectedChannel);
        EXPECT_EQ (Access::midiProgramChangeChannel (processor).load(), c.expectedChannel);
    }
}

// Slot 34 has two groups in its factory routing, so the fallback is seen to replace the
// stored routing with the slot's own.
TEST_F (StateTreeTest, MissingTopologyFallsBackToTheFactoryRoutingOfTheSlot)
{
    struct Case { juce::var index; int slot; };
    // The index is clamped before the routing is looked up: "200" selects slot 127, "-7" and a
    // missing index select slot 0.
    const Case cases[] { { "200", 127 }, { "34", 34 }, { "-7", 0 }, { {}, 0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.index.toString());
        // Puts the sample routing back in each pass, since the previous apply replaced it with a
        // factory one. Otherwise a fallback that did nothing could go unnoticed.
        processor.setTopology (sampleTopology());
        auto tree = hostTree();
        tree.removeChild (tree.getChildWithName ("TOPOLOGY"), nullptr);
        tree.removeProperty ("selectedPresetIndex", nullptr);

        if (! c.index.isVoid())
            tree.setProperty ("selectedPresetIndex", c.index, nullptr);

        ASSERT_TRUE (processor.applyStateTree (tree, true));
        EXPECT_EQ (processor.getCurrentProgram(), c.slot);
        expectSameTopology (processor.getTopology(), getFactoryTopology (c.slot));
    }
}

TEST_F (StateTreeTest, TopologyValuesAreTakenAsTheyStand)
{
    auto tree = hostTree();
    // A ValueTree is a reference to shared data, so the edits below change the child inside `tree`
    // without it being added again.
    auto topology = tree.getChildWithName ("TOPOLOGY");
    topology.removeProperty ("sync3", nullptr);
    topology.removeProperty ("syncPhase4", nullptr);
    topology.setProperty ("input2", "5", nullptr);
    topology.setProperty ("groupStart5", "-999999", nullptr);
    topology.setProperty ("groupEnd5", "2147483647", nullptr);
    topology.setProperty ("sync7", "not a number", nullptr);
    topology.setProperty ("syncPhase1", "1e300", nullptr);
    topology.setProperty ("syncPhase2", "nan", nullptr);
    topology.setProperty ("syncPhase3", "-42.5", nullptr);

    // Only the first "TOPOLOGY" child counts.
    juce::ValueTree second ("TOPOLOGY");
    // This value conflicts with the "5" in the first child, so the expected input shows which of
    // the two was read.
    second.setProperty ("input2", 1, nullptr);
    tree.appendChild (second, nullptr);

    ASSERT_TRUE (processor.applyStateTree (tree, true));
    const auto records = processor.getTopology();
    EXPECT_EQ (records[2].sync, -1);
    EXPECT_EQ (records[3].syncPhase, 0.0f);
    EXPECT_EQ (records[1].input, 5);
    EXPECT_EQ (records[4].groupStart, -999999);
    // The largest int passes through unchanged, as does -999999 above it: applying the tree does
    // not limit the group bounds to existing lines.
    EXPECT_EQ (records[4].groupEnd, 2147483647);
    EXPECT_EQ (records[6].sync, 0);
    // Read safely: a huge phase saturates to the float range, a NaN keeps the default, so
    // both can be written back and read again unchanged.
    EXPECT_EQ (records[0].syncPhase, std::numeric_limits<float>::max());
    EXPECT_EQ (records[1].syncPhase, 0.0f);
    EXPECT_EQ (records[2].syncPhase, -42.5f);

    // Saving again writes exactly one routing, the one in use.
    const auto saved = processor.buildStateTree (true);
    // The applied tree held two routings. Counting them shows that the extra child is not carried
    // along into the next save.
    int topologyChildren = 0;

    for (const auto& child : saved)
        topologyChildren += child.hasType ("TOPOLOGY") ? 1 : 0;

    EXPECT_EQ (topologyChildren, 1);
    EXPECT_EQ ((int) saved.getChildWithName ("TOPOLOGY")["input2"], 5);
}

TEST_F (StateTreeTest, ParameterWithoutAnEntryKeepsItsValueThroughTheNextSave)
{
    auto tree = hostTree();
    // Takes mix out of the tree while the processor still holds 62.5. The new line3Time value
    // proves that the rest of the tree was applied.
    QuindraAudioProcessor::removeParameterEntry (tree, "mix");
    QuindraAudioProcessor::setParameterEntryValue (tree, "line3Time", 99.0f);
    ASSERT_TRUE (processor.applyStateTree (tree, true));
    EXPECT_FLOAT_EQ (plain (processor, "mix"), 62.5f);
    EXPECT_FLOAT_EQ (plain (processor, "line3Time"), 99.0f);

    const auto saved = hostTree();
    EXPECT_FLOAT_EQ ((float) childWithId (saved, "mix")["value"], 62.5f);

    // A second processor does not get the edited state, so its 62.5 has to come from the saved
    // blob. This would fail if the parameter left out of the applied tree were also lost from the
    // save.
    QuindraAudioProcessor reopened;
    restore (reopened, hostBlob (processor));
    EXPECT_FLOAT_EQ (plain (reopened, "mix"), 62.5f);
}

TEST_F (StateTreeTest, ParameterValuesStayInRangeWhateverTheText)
{
    struct Case { const char* text; };
    // The texts cover NaN, infinities, numbers too large for a float and text that is no plain
    // number. "3.4e39" fits a double but exceeds the float maximum of about 3.4e38, so it turns
    // infinite if narrowed without a limit.
    const Case cases[] { { "nan" }, { "-nan" }, { "NaN" }, { "inf" }, { "-inf" }, { "1e300" }, { "-1e300" },
                         { "3.4e39" }, { "garbage" }, { "" }, { "  12" }, { "0x10" } };
    const char* ids[] { "mix", "directPan", "line1Time", "line1ModRate", "line4Enabled", "line2Wave", "directMidiEnabled" };

    for (const auto& c : cases)
    {
        for (const auto* id : ids)
        {
            SCOPED_TRACE (juce::String (id) + " = '" + c.text + "'");
            auto tree = hostTree();
            // Removing the old entry first leaves the appended one as the sole source of the
            // value. Otherwise the earlier child would be found first.
            QuindraAudioProcessor::removeParameterEntry (tree, id);
            juce::ValueTree entry ("PARAM");
            entry.setProperty ("id", id, nullptr);
            entry.setProperty ("value", c.text, nullptr);
            tree.appendChild (entry, nullptr);
            ASSERT_TRUE (processor.applyStateTree (tree, true));

            const auto value = plain (processor, id);
            const auto range = processor.apvts.getParameterRange (id);
            EXPECT_TRUE (std::isfinite (value));
            EXPECT_GE (value, range.start);
            EXPECT_LE (value, range.end);

            // A NaN reads like text that is no number.
            if (std::isnan (juce::String (c.text).getFloatValue()))
            {
                // The expected value is 0 moved to the nearest legal value of the range, not the
                // parameter's default, because 0 itself may lie outside the range. JUCE's own
                // parser decides which texts count as NaN.
                EXPECT_EQ (value, range.snapToLegalValue (0.0f));
            }
        }
    }
}

//==============================================================================
namespace
{
    // Holds "mix" in three places: child 0 with 10, child 2 with 30 and a root property with 40.
    // "line1Time" exists only as a child, "outputGain" only as a root property, and "inputGain"
    // not at all. The tests below rely on these positions and values.
    juce::ValueTree entryTree()
    {
        juce::ValueTree tree ("PARAMETERS");
        const char* children[][2] { { "mix", "10" }, { "line1Time", "20" }, { "mix", "30" } };

        for (const auto& c : children)
        {
            juce::ValueTree child ("PARAM");
            child.setProperty ("id", c[0], nullptr);
            child.setProperty ("value", c[1], nullptr);
            tree.appendChild (child, nullptr);
        }

        tree.appendChild (juce::ValueTree ("TOPOLOGY"), nullptr); // no "id": never an entry
        tree.setProperty ("mix", 40, nullptr);
        tree.setProperty ("outputGain", 50, nullptr);
        return tree;
    }

    // Counts children and ignores root properties, so tests check those separately. A child
    // without an id reads as an empty string here.
    int countEntries (const juce::ValueTree& tree, const juce::String& id)
    {
        int n = 0;

        for (const auto& child : tree)
            n += child["id"].toString() == id ? 1 : 0;

        return n;
    }
}

TEST (StateTreeEntries, HasParameterEntryFindsChildrenAndRootProperties)
{
    struct Case { const char* id; bool expected; };
    // Ids are case-sensitive. The empty id must not match the "TOPOLOGY" child, although its
    // missing id also reads as an empty string.
    const Case cases[] { { "mix", true }, { "line1Time", true }, { "outputGain", true },
                         { "Mix", false }, { "line1time", false }, { "inputGain", false }, { "", false } };
    const auto tree = entryTree();

    for (const auto& c : cases)
        EXPECT_EQ (QuindraAudioProcessor::hasParameterEntry (tree, c.id), c.expected) << c.id;

    EXPECT_FALSE (QuindraAudioProcessor::hasParameterEntry (juce::ValueTree(), "mix"));
}

TEST (StateTreeEntries, RemoveTakesEveryChildAndTheRootProperty)
{
    auto tree = entryTree();
    QuindraAudioProcessor::removeParameterEntry (tree, "mix");
    EXPECT_EQ (countEntries (tree, "mix"), 0);
    EXPECT_FALSE (tree.hasProperty ("mix"));
    // Neighbouring entries must survive, both the child and the root property with other names.
    EXPECT_EQ (countEntries (tree, "line1Time"), 1);
    EXPECT_TRUE (tree.hasProperty ("outputGain"));

    QuindraAudioProcessor::removeParameterEntry (tree, "outputGain");
    EXPECT_FALSE (tree.hasProperty ("outputGain"));

    // An empty id must remove nothing; comparing it with missing ids would delete the routing.
    QuindraAudioProcessor::removeParameterEntry (tree, "");
    EXPECT_TRUE (tree.getChildWithName ("TOPOLOGY").isValid());

    // There is no result to compare: the call on an invalid tree just has to return.
    juce::ValueTree invalid;
    QuindraAudioProcessor::removeParameterEntry (invalid, "mix");
}

TEST (StateTreeEntries, CopyReplacesTheTargetsEntryWithTheSourcesFirst)
{
    const auto source = entryTree();

    // A null child value means no child is expected, and a void root means the property must be
    // absent, since getProperty returns void for a missing one.
    struct Case { const char* id; int expectedChildren; const char* expectedChildValue; juce::var expectedRoot; };
    const Case cases[] {
        { "mix",        1, "10", {} },   // the first child wins over the later one and the root property
        { "outputGain", 0, nullptr, 50 }, // root property only
        { "inputGain",  0, nullptr, {} }, // the source has none: the target's entry is just removed
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        juce::ValueTree target ("PARAMETERS");
        juce::ValueTree old ("PARAM");
        old.setProperty ("id", c.id, nullptr);
        old.setProperty ("value", "999", nullptr);
        target.appendChild (old, nullptr);
        // The target starts with the id in both forms, so a copy that clears just one of them
        // leaves a 999 behind.
        target.setProperty (c.id, 999, nullptr);

        QuindraAudioProcessor::copyParameterEntry (target, source, c.id);
        EXPECT_EQ (countEntries (target, c.id), c.expectedChildren);
        EXPECT_EQ (target.getProperty (c.id), c.expectedRoot);

        if (c.expectedChildValue != nullptr)
        {
            const auto copied = target.getChild (target.getNumChildren() - 1);
            EXPECT_EQ (copied["value"].toString(), c.expectedChildValue);
            EXPECT_FALSE (copied.getParent() == source);
            // The old child is gone, so child 0 is the copied one. Writing to it must leave the
            // source at "10", which would fail if both trees shared the same node.
            target.getChild (0).setProperty ("value", "changed", nullptr);
            EXPECT_EQ (source.getChild (0)["value"].toString(), "10"); // a deep copy
        }
    }
}

TEST (StateTreeEntries, SetValueWritesTheFirstChildOrTheRootProperty)
{
    auto tree = entryTree();
    // Writes to the first child, the same one that copying prefers. The later duplicate and the
    // root property keep 30 and 40.
    QuindraAudioProcessor::setParameterEntryValue (tree, "mix", 77.5f);
    EXPECT_EQ ((double) tree.getChild (0)["value"], 77.5);
    EXPECT_EQ (tree.getChild (2)["value"].toString(), "30");
    EXPECT_EQ ((int) tree["mix"], 40);

    // With no child of this id, the value goes to the root property.
    QuindraAudioProcessor::setParameterEntryValue (tree, "outputGain", -6.0f);
    EXPECT_EQ ((double) tree["outputGain"], -6.0);

    // Setting a value does not create an entry: an id the tree lacks stays absent.
    QuindraAudioProcessor::setParameterEntryValue (tree, "inputGain", 1.0f);
    EXPECT_FALSE (QuindraAudioProcessor::hasParameterEntry (tree, "inputGain"));
}
