/*
 * Checks the 64-bit state signature at two levels: the byte and word mixing steps against known
 * FNV-1a results, then the signature of a whole processor. The processor tests put the state at
 * its layout defaults, take that signature as the base, make one edit at a time and compare. Each
 * edit has to be undone before the next one, or a later comparison would see two changes at once.
 */
#include "support/StateTestSupport.h"

#include "state/StateSignature.h"

#include <set>

using namespace StateTestSupport;

namespace
{
    constexpr uint64_t fnvOffsetBasis = 0xcbf29ce484222325ull;

    // Feeds a zero-terminated text through mixByte, leaving out the terminator, so an empty text
    // returns the start value untouched. The cast gives bytes of 0 to 255 even where char is
    // signed.
    uint64_t mixText (uint64_t h, const char* text)
    {
        for (; *text != 0; ++text)
            h = StateSignature::mixByte (h, (uint8_t) *text);

        return h;
    }

    // Every parameter at its layout default and the default routing: a state that depends on
    // the parameter layout only, not on any preset.
    void setLayoutDefaults (QuindraAudioProcessor& p)
    {
        for (auto* parameter : p.getParameters())
            parameter->setValueNotifyingHost (parameter->getDefaultValue());

        TopologyArray records;
        resetTopology (records);
        p.setTopology (records);
    }
}

TEST (SignatureMixing, ByteStepIsFnv1a)
{
    struct Case { const char* text; uint64_t expected; };
    const Case cases[] {
        { "",       0xcbf29ce484222325ull },
        { "a",      0xaf63dc4c8601ec8cull },
        { "foobar", 0x85944171f73967e8ull },
    };

    for (const auto& c : cases)
        EXPECT_EQ (mixText (fnvOffsetBasis, c.text), c.expected) << c.text;
}

TEST (SignatureMixing, WordsGoInLeastSignificantByteFirst)
{
    // The word 0x64636261 holds 0x61 in its lowest byte, so it must mix like 'a', 'b', 'c', 'd' in
    // turn, whatever the byte order of the machine.
    EXPECT_EQ (StateSignature::mixWord (fnvOffsetBasis, 0x64636261u), mixText (fnvOffsetBasis, "abcd"));
    EXPECT_EQ (StateSignature::bitsOf (-1), 0xffffffffu);
    EXPECT_EQ (StateSignature::bitsOf (1.0f), 0x3f800000u);
    EXPECT_EQ (StateSignature::bitsOf (-0.0f), 0x80000000u);
}

// Saved projects carry baselines made with this exact mixing; a change here would make all of
// them reopen as modified. If this fails, the start value, the order or the byte order moved.
TEST (SignatureValue, LayoutDefaultStateKeepsItsSignature)
{
    QuindraAudioProcessor processor;
    setLayoutDefaults (processor);
    EXPECT_EQ (processor.computeStateSignature(), 0xdd054de9e349ffa6ull);
}

TEST (SignatureValue, EveryParameterButDirectMidiCounts)
{
    QuindraAudioProcessor processor;
    setLayoutDefaults (processor);
    const auto base = processor.computeStateSignature();
    std::set<uint64_t> seen { base };

    for (auto* parameter : processor.getParameters())
    {
        auto* withId = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        ASSERT_NE (withId, nullptr);
        SCOPED_TRACE (withId->paramID.toStdString());

        const auto original = parameter->getValue();
        // Jumping to the far end moves the normalised value by at least half its range, so a
        // stepped parameter cannot snap back to where it was: 0.5 goes to 1, 0.6 goes to 0.
        parameter->setValueNotifyingHost (original > 0.5f ? 0.0f : 1.0f);
        const auto changed = processor.computeStateSignature();
        parameter->setValueNotifyingHost (original);

        if (withId->paramID == "directMidiEnabled")
        {
            EXPECT_EQ (changed, base);
        }
        else
        {
            EXPECT_NE (changed, base);
            // The set starts with the base, and insert reports false for a value already held, so
            // two parameters that are mixed alike would be caught here.
            EXPECT_TRUE (seen.insert (changed).second) << "collides with another single edit";
        }

        EXPECT_EQ (processor.computeStateSignature(), base);
    }
}

TEST (SignatureValue, EveryTopologyFieldCountsButNotIndexOrChannel)
{
    QuindraAudioProcessor processor;
    setLayoutDefaults (processor);
    const auto base = processor.computeStateSignature();

    struct Case { const char* name; void (*edit) (LineTopology&); };
    const Case cases[] {
        { "input",        [] (LineTopology& r) { r.input = 0; } },
        { "groupStart",   [] (LineTopology& r) { r.groupStart = 3; } },
        { "groupEnd",     [] (LineTopology& r) { r.groupEnd = 4; } },
        { "sync",         [] (LineTopology& r) { r.sync = 1; } },
        { "syncPhase",    [] (LineTopology& r) { r.syncPhase = 0.01f; } },
        { "-0 syncPhase", [] (LineTopology& r) { r.syncPhase = -0.0f; } },
    };

    for (size_t line = 0; line < (size_t) numDelayLines; ++line)
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (std::string (c.name) + " of line index " + std::to_string (line));
            auto records = processor.getTopology();
            c.edit (records[line]);
            processor.setTopology (records);
            EXPECT_NE (processor.computeStateSignature(), base);
            setLayoutDefaults (processor);
        }
    }

    // Runs on the defaults restored at the end of the loop, so the slot index and the channel are
    // the only differences from the base.
    QuindraProcessorTestAccess::currentPresetIndex (processor) = 77;
    processor.setMidiProgramChangeChannel (9);
    EXPECT_EQ (processor.computeStateSignature(), base);
}
