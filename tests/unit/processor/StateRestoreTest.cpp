/*
 * Takes the XML a processor saves for its host, edits it as text, wraps it into a host blob again
 * and restores it, then checks that what the processor plays and what it saves next are the same.
 * setEditedState gives most tests a starting state that differs from the defaults, so a value that
 * was lost, ignored or reset can be told apart. Other tests cover what surrounds a restore:
 * program requests still pending, normalised values read back by a host, a status word written by
 * two threads, and text that could hang the XML parser. Pending program loads run when a test
 * calls handleUpdateNowIfNeeded, which makes the order of request, restore and load explicit.
 */
#include "support/StateTestSupport.h"
#include "support/HostThread.h"
#include "support/ProcessorTestUtils.h"
#include "support/Watchdog.h"

#include "state/HostStateBlob.h"

#include <atomic>
#include <cstring>
#include <limits>
#include <thread>

using namespace StateTestSupport;
using Access = QuindraProcessorTestAccess;

namespace
{
    // Swaps the first occurrence and leaves later ones alone. The text searched for must be
    // present: a marker that is not found is reported as a failure here, so a case cannot pass
    // because its edit did nothing.
    juce::String replaceOnce (const juce::String& text, const juce::String& from, const juce::String& to)
    {
        const auto at = text.indexOf (from);
        EXPECT_GE (at, 0) << from;
        return text.substring (0, at) + to + text.substring (at + from.length());
    }

    // Cuts out one whole entry, from its opening "<PARAM" through the "/>" that closes it; the + 2
    // keeps those two characters. It relies on id being the first attribute and on entries having
    // no children. The quote after the id keeps "mix" from matching a longer id that begins the
    // same way.
    juce::String entryText (const juce::String& xml, const juce::String& id)
    {
        const auto start = xml.indexOf ("<PARAM id=\"" + id + "\"");
        return xml.substring (start, xml.indexOf (start, "/>") + 2);
    }

    void restoreText (QuindraAudioProcessor& p, const juce::String& xml)
    {
        const std::string bytes (xml.toRawUTF8());
        restore (p, wrapText (bytes));
    }

    // Comparing bytes tells 0.0 from -0.0 and accepts a NaN with the same bit pattern, where ==
    // would do the opposite in both cases.
    bool sameBits (float a, float b) { return std::memcmp (&a, &b, sizeof (float)) == 0; }

    // The saved state holds one "PARAM" entry per parameter, with one value: the plain value in
    // effect, bit for bit; and it restores into a new instance as the same sound.
    void expectSavedEqualsLive (QuindraAudioProcessor& p)
    {
        // The same blob is inspected here as XML and restored further down, so both halves of the
        // check speak about identical bytes.
        const auto blob = hostBlob (p);
        const auto xml = HostStateBlob::read (blob.getData(), (int) blob.getSize());
        // A fatal assertion leaves this helper only; the calling test carries on with its next
        // statement.
        ASSERT_NE (xml, nullptr);

        for (const auto& id : allParameterIds (p))
        {
            SCOPED_TRACE (id.toStdString());
            int entries = 0;

            // The walk does not stop at the first match, so a duplicate entry raises the count
            // above 1 and fails below.
            for (auto* child : xml->getChildIterator())
            {
                // Matching is by id before the tag name is looked at, so a child of another type
                // that carries a parameter's id is caught by the "PARAM" check instead of being
                // passed over.
                if (child->getStringAttribute ("id") != id)
                    continue;

                ++entries;
                EXPECT_EQ (child->getTagName(), "PARAM");
                int values = 0;

                // Attributes are counted by position because a lookup by name returns the first
                // match and would hide a second "value".
                for (int i = 0; i < child->getNumAttributes(); ++i)
                    values += child->getAttributeName (i) == "value" ? 1 : 0;

                EXPECT_EQ (values, 1);
                // The saved decimal text must convert back to the very same float, so a save that
                // rounds to too few digits fails here.
                EXPECT_TRUE (sameBits ((float) child->getDoubleAttribute ("value"), plain (p, id)))
                    << child->getStringAttribute ("value") << " saved, " << plain (p, id) << " live";
            }

            EXPECT_EQ (entries, 1);
        }

        // A new instance starts from defaults, so anything the blob fails to carry shows up as a
        // difference from p.
        QuindraAudioProcessor reopened;
        restore (reopened, blob);

        for (const auto& id : allParameterIds (p))
            EXPECT_TRUE (sameBits (plain (reopened, id), plain (p, id))) << id;

        EXPECT_TRUE (isSameTopology (reopened.getTopology(), p.getTopology()));
        EXPECT_EQ (reopened.computeStateSignature(), p.computeStateSignature());
        // Saving the restored instance must give the same text again, which also covers saved data
        // that is neither a parameter nor topology.
        EXPECT_EQ (hostXml (reopened), hostXml (p));
    }
}

//==============================================================================
TEST (StateRestore, WhatIsSavedIsWhatPlays)
{
    // edit receives the XML of the edited state and returns the altered text; expected is the
    // plain value of id after the restore, not the normalised one.
    struct Case
    {
        const char* name;
        std::function<juce::String (const juce::String&)> edit;
        const char* id;
        float expected;
    };

    // The edited state has mix at 62.5, while its default is 35. A case expecting 62.5 therefore
    // shows that the foreign entry was ignored, and the one expecting 35 shows that a missing
    // value falls back to the default and does not keep the live value. Out-of-range numbers clamp
    // (1000 becomes 24) and others snap to the step (1.23456 becomes 1.23, a choice of 1.4 becomes
    // 1).
    const Case cases[] {
        { "repeated value attribute: the first plays",
          [] (auto x) { return replaceOnce (x, entryText (x, "inputGain"), "<PARAM id=\"inputGain\" value=\"10.0\" value=\"5.0\"/>"); },
          "inputGain", 10.0f },
        { "repeated entry: the last plays",
          [] (auto x) { return replaceOnce (x, "</PARAMETERS>", "<PARAM id=\"inputGain\" value=\"7.5\"/></PARAMETERS>"); },
          "inputGain", 7.5f },
        { "repeated id attribute: the first names the entry",
          [] (auto x) { return replaceOnce (x, entryText (x, "mix"), "<PARAM id=\"mix\" id=\"inputGain\" value=\"12.0\"/>"); },
          "mix", 12.0f },
        { "topology child carrying a parameter's id and value",
          [] (auto x) { return replaceOnce (x, "<TOPOLOGY ", "<TOPOLOGY id=\"mix\" value=\"77.0\" "); },
          "mix", 62.5f },
        { "another child type carrying a parameter's id",
          [] (auto x) { return replaceOnce (x, "</PARAMETERS>", "<FOO id=\"mix\" value=\"9.0\"/></PARAMETERS>"); },
          "mix", 62.5f },
        { "above the range", [] (auto x) { return replaceOnce (x, entryText (x, "inputGain"), "<PARAM id=\"inputGain\" value=\"1000\"/>"); },
          "inputGain", 24.0f },
        { "below the range", [] (auto x) { return replaceOnce (x, entryText (x, "line3Time"), "<PARAM id=\"line3Time\" value=\"-5\"/>"); },
          "line3Time", 1.0f },
        { "off the step", [] (auto x) { return replaceOnce (x, entryText (x, "inputGain"), "<PARAM id=\"inputGain\" value=\"1.23456\"/>"); },
          "inputGain", 1.23f },
        { "off the step of a choice", [] (auto x) { return replaceOnce (x, entryText (x, "line5Wave"), "<PARAM id=\"line5Wave\" value=\"1.4\"/>"); },
          "line5Wave", 1.0f },
        { "toggle between its states", [] (auto x) { return replaceOnce (x, entryText (x, "line6Enabled"), "<PARAM id=\"line6Enabled\" value=\"0.72\"/>"); },
          "line6Enabled", 1.0f },
        { "NaN", [] (auto x) { return replaceOnce (x, entryText (x, "inputGain"), "<PARAM id=\"inputGain\" value=\"nan\"/>"); },
          "inputGain", 0.0f },
        { "huge exponent", [] (auto x) { return replaceOnce (x, entryText (x, "inputGain"), "<PARAM id=\"inputGain\" value=\"1e99999999999\"/>"); },
          "inputGain", 24.0f },
        { "no value: the default", [] (auto x) { return replaceOnce (x, entryText (x, "mix"), "<PARAM id=\"mix\"/>"); },
          "mix", 35.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        QuindraAudioProcessor p;
        setEditedState (p);
        restoreText (p, c.edit (hostXml (p)));
        // The tolerance allows for decimals such as 1.23 that a float cannot hold exactly. The
        // exact comparison follows, between the saved and the live value.
        EXPECT_NEAR (plain (p, c.id), c.expected, 1.0e-4f);
        expectSavedEqualsLive (p);
    }
}

TEST (StateRestore, NumbersFromOutsideAreReadSafely)
{
    struct Case { const char* from; const char* to; };
    // Each edit supplies a new value and turns the old one into a spare attribute, which keeps the
    // XML well formed: syncPhase6="2" becomes syncPhase6="nan" x="2". The names count lines from
    // 1, so syncPhase6 lands in records[5].
    const Case cases[] {
        { "syncPhase6=\"", "syncPhase6=\"nan\" x=\"" },
        { "syncPhase6=\"", "syncPhase6=\"1e99999999999\" x=\"" },
        { "selectedPresetIndex=\"", "selectedPresetIndex=\"99999999999\" x=\"" },
        { "midiPcChannel=\"", "midiPcChannel=\"-2147483648\" x=\"" },
        { "presetBaselineSignature=\"", "presetBaselineSignature=\"-99999999999999999999999\" x=\"" },
        { "input2=\"", "input2=\"1e99999999999\" x=\"" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.to);
        QuindraAudioProcessor p;
        setEditedState (p);
        restoreText (p, replaceOnce (hostXml (p), c.from, c.to));
        const auto records = p.getTopology();
        // These bounds are checked in every case, whichever number was damaged, so one bad
        // attribute may not disturb another field either.
        EXPECT_TRUE (std::isfinite (records[5].syncPhase));
        EXPECT_GE (p.getCurrentPresetIndex(), 0);
        EXPECT_LE (p.getCurrentPresetIndex(), 127);
        expectSavedEqualsLive (p);
    }

    QuindraAudioProcessor p;
    setEditedState (p);
    restoreText (p, replaceOnce (hostXml (p), "syncPhase6=\"", "syncPhase6=\"nan\" x=\""));
    // Finite alone would also accept the old phase; a NaN in the state has to become exactly 0.
    EXPECT_EQ (p.getTopology()[5].syncPhase, 0.0f);

    // Non-finite values set directly are ignored, and the edited values stay in effect. This
    // differs from a NaN read from a saved state, which gave inputGain 0 above.
    p.setParameterValue ("mix", std::numeric_limits<float>::quiet_NaN());
    p.setParameterValue ("inputGain", std::numeric_limits<float>::infinity());
    EXPECT_EQ (plain (p, "mix"), 62.5f);
    EXPECT_EQ (plain (p, "inputGain"), -3.25f);
}

//==============================================================================
TEST (StateRestore, RestoreCancelsProgramRequestsMadeBeforeIt)
{
    QuindraAudioProcessor source;
    setEditedState (source);
    const auto blob = hostBlob (source);
    const auto savedXml = hostXml (source);

    // Host: set the program, then restore at once, as several hosts reopen a project. Only a
    // request from a host thread is still pending; one on the message thread is loaded at once.
    {
        QuindraAudioProcessor p;
        ASSERT_TRUE (HostThread::callWhileMessageThreadWaits ([&] { p.setCurrentProgram (5); }));
        // Confirms that the request really is waiting; if it had already been loaded, the restore
        // would have nothing to cancel and the case would prove nothing.
        ASSERT_EQ (Access::pendingProgram (p).load(), 5);
        restore (p, blob);
        // Runs whatever update is still pending. Had the request for program 5 survived the
        // restore, it would load now and the XML would no longer match.
        p.handleUpdateNowIfNeeded();
        EXPECT_EQ (hostXml (p), savedXml);
        EXPECT_EQ (p.getCurrentProgram(), 42);
    }

    // MIDI: a program change seen by processBlock before the restore.
    {
        QuindraAudioProcessor p;
        // Program changes become load requests only while Direct MIDI is on, so without this the
        // scan would leave nothing to cancel.
        p.setDirectMidiParameter (true, false);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::programChange (1, 7), 0);
        Access::scanMidiProgramChanges (p, midi);
        restore (p, blob);
        p.handleUpdateNowIfNeeded();
        EXPECT_EQ (hostXml (p), savedXml);
    }

    // A request made after the restore still applies; a refused blob cancels nothing.
    {
        QuindraAudioProcessor p;
        restore (p, blob);
        p.setCurrentProgram (9);
        p.handleUpdateNowIfNeeded();
        EXPECT_EQ (p.getCurrentProgram(), 9);

        p.setCurrentProgram (11);
        // The blob is wrapped like a real one but its root element is not PARAMETERS, so the
        // restore is refused and program 11 must stay current.
        restore (p, wrapText ("<OTHER/>"));
        p.handleUpdateNowIfNeeded();
        EXPECT_EQ (p.getCurrentProgram(), 11);
    }
}

// A host may set any normalised value, between two steps of a float or a choice and between
// the two states of a toggle; what it reads back is the value in effect, exactly, at once and
// after a restore or a preset load.
TEST (StateRestore, NormalisedValuesMatchThePlainValuesFromTheMomentTheyAreSet)
{
    QuindraAudioProcessor source;
    setEditedState (source);
    const auto blob = hostBlob (source);

    // Puts a spread of parameter kinds off their steps. For a toggle 0.72 lies between the two
    // states and must read back as 1.
    const auto offGrid = [] (QuindraAudioProcessor& p)
    {
        // A host may leave any normalised value between two steps.
        p.getParameters()[0]->setValueNotifyingHost (0.123456f);

        for (const auto* id : { "directMidiEnabled", "line1Enabled", "line2Phase", "line5Wave" })
            p.apvts.getParameter (id)->setValueNotifyingHost (0.72f);
    };

    const auto expectExact = [] (QuindraAudioProcessor& p)
    {
        for (auto* parameter : p.getParameters())
        {
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            {
                // Compares with exact equality: the normalised value a host reads must be the
                // conversion of the plain value in effect. A parameter that kept the raw 0.123456
                // while playing the snapped value would fail.
                EXPECT_EQ (ranged->getValue(), ranged->convertTo0to1 (plain (p, ranged->paramID))) << ranged->paramID;
            }
        }
    };

    {
        QuindraAudioProcessor p;
        offGrid (p);
        expectExact (p);
        EXPECT_EQ (p.apvts.getParameter ("directMidiEnabled")->getValue(), 1.0f);
        restore (p, blob);
        expectExact (p);
    }

    // The way JUCE's VST3 wrapper passes a host's value on, and values no host should send.
    for (const float normalised : { 0.122f, 0.4999f, 0.5f, 0.87f, -3.0f, 7.0f, std::numeric_limits<float>::quiet_NaN() })
    {
        SCOPED_TRACE (normalised);
        QuindraAudioProcessor p;

        for (const auto* id : { "directMidiEnabled", "line1Enabled", "line8Enabled" })
        {
            auto* toggle = p.apvts.getParameter (id);
            // Both ways of setting are tried, first without and then with the host notification,
            // since each has to snap the value by itself.
            toggle->setValue (normalised);
            // The switch point is 0.5 inclusive: 0.4999 gives 0, 0.5 gives 1, 7 gives 1 and -3
            // gives 0. A NaN compares false with everything, so it expects 0.
            EXPECT_EQ (toggle->getValue(), normalised >= 0.5f ? 1.0f : 0.0f) << id;
            toggle->setValueNotifyingHost (normalised);
            EXPECT_EQ (toggle->getValue(), normalised >= 0.5f ? 1.0f : 0.0f) << id;
        }

        expectExact (p);
    }

    // A NaN is the start of a number's or a choice's range.
    {
        QuindraAudioProcessor p;

        for (auto* parameter : p.getParameters())
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
            ASSERT_NE (ranged, nullptr);
            // Moves the parameter away from its start first; otherwise a NaN that was simply
            // ignored would look the same as one that was mapped to the start.
            ranged->setValueNotifyingHost (0.7f);
            ranged->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
            EXPECT_EQ (ranged->getValue(), 0.0f) << ranged->paramID;
            EXPECT_EQ (plain (p, ranged->paramID), ranged->getNormalisableRange().start) << ranged->paramID;
        }

        expectExact (p);
    }

    for (int slot : { 0, 17 })
    {
        QuindraAudioProcessor p;
        // Starting off the grid shows that a preset load leaves no raw normalised value behind.
        offGrid (p);
        ASSERT_TRUE (p.loadPreset (slot));
        expectExact (p);
    }
}

//==============================================================================
TEST (StateRestore, StatusSequenceNeverGoesBackwardsWithTwoPublishers)
{
    QuindraAudioProcessor p;
    constexpr int perThread = 20000;
    std::atomic<bool> start { false }, backwards { false };

    // Each publisher spins until start is set, so both threads write at the same time instead of
    // one finishing before the other has been created.
    const auto publish = [&] (int result)
    {
        while (! start.load()) {}

        for (int i = 0; i < perThread; ++i)
            p.publishProgramChangeStatus (result, i % 128, 1);
    };

    std::thread reader ([&]
    {
        while (! start.load()) {}
        uint32_t last = 0;

        for (int i = 0; i < 4 * perThread; ++i)
        {
            const auto now = p.getLastProgramChangeStatus().sequence;
            // Equal readings are fine, because the reader may poll faster than the publishers
            // write; only a smaller number counts as going backwards.
            backwards = backwards || now < last;
            last = now;
        }
    });

    std::thread audio (publish, (int) ProgramChangeResult::accepted);
    std::thread message (publish, (int) ProgramChangeResult::applied);
    // Set after all three threads exist, which releases them together.
    start = true;
    audio.join();
    message.join();
    reader.join();

    EXPECT_FALSE (backwards.load());
    // Each publish must add exactly one: 2 * 20000 gives 40000. Two threads that read the same old
    // number and both wrote its successor would leave the total short.
    EXPECT_EQ (p.getLastProgramChangeStatus().sequence, (uint32_t) (2 * perThread));
}

//==============================================================================
TEST (StateRestore, HangingTextIsRefusedInTime)
{
    // Both texts place a processing instruction before character data inside the root. The second
    // adds a declaration, a valid entry and a comment around it, so a check that recognises just
    // the shortest form is not enough.
    const std::string texts[] {
        "<PARAMETERS><?x?>a</PARAMETERS>",
        "<?xml version=\"1.0\"?><PARAMETERS><PARAM id=\"mix\" value=\"1\"/><?x?> <!-- --> a</PARAMETERS>",
    };

    for (const auto& text : texts)
    {
        QuindraAudioProcessor p;
        setEditedState (p);
        const auto before = hostXml (p);
        const auto blob = wrapText (text);
        // The time limit turns an endless parse into a failure instead of a test run that never
        // ends.
        finishesWithin (std::chrono::seconds (20), [&] { restore (p, blob); }, "setStateInformation");
        // Refusal covers the whole text: the second one holds a readable mix of 1, and even that
        // must not be applied.
        EXPECT_EQ (hostXml (p), before);
    }
}

#if QUINDRA_JUCE_XML_PATCHED
// The project's JUCE patch: the parser itself skips the instruction, with no pre-check in front.
TEST (StateRestore, PatchedJuceParserSkipsAnInstructionBeforeText)
{
    std::unique_ptr<juce::XmlElement> xml;
    finishesWithin (std::chrono::seconds (20), [&] { xml = juce::parseXML ("<PARAMETERS><?x?>a</PARAMETERS>"); }, "juce::parseXML");
    ASSERT_NE (xml, nullptr);
    // The text after the instruction must survive and the instruction itself must add nothing to
    // it.
    EXPECT_EQ (xml->getAllSubText(), "a");
}
#endif
