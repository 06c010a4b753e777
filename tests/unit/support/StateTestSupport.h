/*
 * Gives state tests a known processor state, ways to read it back and a comparison for topologies.
 * setEditedState applies sampleTopology together with parameter, preset and MIDI edits; a test can
 * then save or restore the processor and check the outcome with plain, hostXml or
 * expectSameTopology.
 */
#pragma once

#include "SavedEqualsLive.h"
#include "processor/PluginProcessor.h"
#include "support/ProcessorTestAccess.h"

#include <gtest/gtest.h>

#include <string>

// Shared by the state tree, host state and signature tests.
namespace StateTestSupport
{
    // Returns the value in the parameter's own units, not the 0 to 1 form that hosts use. The id
    // must exist, since JUCE returns a null pointer for an unknown one.
    inline float plain (QuindraAudioProcessor& p, const juce::String& id)
    {
        return p.apvts.getRawParameterValue (id)->load();
    }

    // Keeps the processor's parameter order and passes over parameters that carry no id.
    inline juce::StringArray allParameterIds (QuindraAudioProcessor& p)
    {
        juce::StringArray ids;

        for (auto* parameter : p.getParameters())
            if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
                ids.add (withId->paramID);

        return ids;
    }

    inline juce::String hostXml (QuindraAudioProcessor& p)
    {
        return p.buildStateTree (true).toXmlString();
    }

    using SavedEqualsLive::hostBlob;
    using SavedEqualsLive::restore;

    /** A blob in JUCE's wrapping around arbitrary bytes (length field = their size). */
    inline juce::MemoryBlock wrapText (const std::string& bytes)
    {
        juce::MemoryOutputStream out;
        out.writeInt ((int) 0x21324356);
        // The length leaves out the closing zero byte: three bytes of text give 4 + 4 + 3 + 1 = 12
        // bytes in all.
        out.writeInt ((int) bytes.size());
        out.write (bytes.data(), bytes.size());
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    // Mixes a chained input, a group of two, a sync and a line with both input and sync; the rest
    // keep what resetTopology gives them. 5.7 and 0.01 have no exact float form, so lost digits
    // show up in a bitwise comparison.
    inline TopologyArray sampleTopology()
    {
        TopologyArray records;
        resetTopology (records);
        records[1].input = 0;
        records[2].groupStart = records[3].groupStart = 2;
        records[2].groupEnd = records[3].groupEnd = 3;
        records[5].sync = 4;
        records[5].syncPhase = 5.7f;
        records[7].input = 6;
        records[7].sync = 0;
        records[7].syncPhase = 0.01f;
        return records;
    }

    inline void expectSameTopology (const TopologyArray& actual, const TopologyArray& expected)
    {
        for (size_t i = 0; i < actual.size(); ++i)
        {
            SCOPED_TRACE ("line index " + std::to_string (i));
            EXPECT_EQ (actual[i].input, expected[i].input);
            EXPECT_EQ (actual[i].groupStart, expected[i].groupStart);
            EXPECT_EQ (actual[i].groupEnd, expected[i].groupEnd);
            EXPECT_EQ (actual[i].sync, expected[i].sync);
            // Compares bits, not values, so 0.0 and -0.0 count as different.
            EXPECT_EQ (std::memcmp (&actual[i].syncPhase, &expected[i].syncPhase, sizeof (float)), 0)
                << actual[i].syncPhase << " vs " << expected[i].syncPhase;
        }
    }

    // Through the host-facing path, so the raw value that the processor reads follows.
    inline void setDirectMidi (QuindraAudioProcessor& p, bool on)
    {
        // This call takes a normalised value, so 1 and 0 are the ends of the range.
        p.apvts.getParameter ("directMidiEnabled")->setValueNotifyingHost (on ? 1.0f : 0.0f);
    }

    /** A processor in a known, edited state that does not depend on the factory presets. */
    inline void setEditedState (QuindraAudioProcessor& p)
    {
        p.setParameterValue ("mix", 62.5f);
        p.setParameterValue ("inputGain", -3.25f);
        p.setParameterValue ("line3Time", 412.37f);
        p.setParameterValue ("line8ModRate", 3.217f);
        p.setParameterValue ("line5Wave", 2.0f);
        p.setParameterValue ("line2Phase", 1.0f);
        p.setParameterValue ("line6Enabled", 0.0f);
        p.setTopology (sampleTopology());
        QuindraProcessorTestAccess::currentPresetIndex (p) = 42;
        p.setMidiProgramChangeChannel (11);
        setDirectMidi (p, true);
    }
}
