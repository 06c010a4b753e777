/*
 * Feeds crafted or awkwardly timed states to the built plug-in and checks what it reports
 * afterwards. Two routes are used: RawModule passes component state blobs directly, while
 * HostedPlugin goes through JUCE's hosting and its message loop. The XML helpers convert between a
 * blob and its text, so a test can edit a genuine saved state and send it back. Where timing
 * matters, messages are pumped only at chosen points, since pumping earlier would let pending work
 * finish and hide the order under test.
 */
#include "HostParameters.h"
#include "RawModule.h"
#include "unit/support/Watchdog.h"

// Hostile state and host call orders through the built bundle. A hang fails through the
// watchdog instead of holding the run.
namespace
{
    juce::MemoryBlock wrapXml (const juce::String& xml)
    {
        return RawModule::wrapState (xml.toRawUTF8(), xml.getNumBytesAsUTF8());
    }

    // Gives null when the blob has no text between its 8 leading bytes and its one trailing byte.
    // A 109-byte blob yields 100 bytes of XML.
    std::unique_ptr<juce::XmlElement> unwrapXml (const juce::MemoryBlock& blob)
    {
        if (blob.getSize() <= 9)
            return {};

        return juce::parseXML (juce::String::fromUTF8 (static_cast<const char*> (blob.getData()) + 8, (int) blob.getSize() - 9));
    }

    // This has to be the folder the plug-in itself reads; with another path the slot file would go
    // unread and creating the plug-in would prove nothing.
    juce::File userPresetFolder()
    {
        return juce::File::getSpecialLocation (juce::File::userMusicDirectory)
            .getChildFile ("Audio Music Apps/Presets/Tarvenik/Quindra/Preset Bank");
    }
}

TEST (BundleHostile, HangingTextInAStateOrTheSlot0FileIsRefusedInTime)
{
    const juce::String hanging = "<PARAMETERS><?x?>a</PARAMETERS>";

    {
        RawModule raw;
        ASSERT_TRUE (raw.isReady());
        const auto before = raw.getState();
        const auto blob = wrapXml (hanging);
        finishesWithin (std::chrono::seconds (30), [&] { raw.setState (blob.getData(), blob.getSize()); }, "setState");
        // Refusal is judged by the unchanged state, not by the result code of setState.
        EXPECT_EQ (raw.getState(), before);
    }

    // One bad file in the preset folder must not hang every project that opens the plug-in.
    const auto file = userPresetFolder().getChildFile ("000 - Bad.quindrapreset");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText (hanging));
    std::unique_ptr<juce::AudioPluginInstance> instance;
    finishesWithin (std::chrono::seconds (30), [&] { instance = HostedPlugin::load(); }, "creating the plug-in");
    // Not an ASSERT, so a failed load still reaches the deletion below and leaves no bad file for
    // later runs.
    EXPECT_NE (instance, nullptr);
    instance.reset();
    EXPECT_TRUE (file.deleteFile());
}

// Several hosts set the program and restore the project's state right after; the restore wins.
TEST (BundleHostile, RestoreRightAfterAProgramChangeKeepsTheRestoredState)
{
    juce::MemoryBlock saved;

    {
        auto source = HostedPlugin::load();
        ASSERT_NE (source, nullptr);
        HostParameters::set (*source, "Mix", 61.5f);
        HostParameters::set (*source, "Line 3 Time", 777.0f);
        HostedPlugin::pumpMessages (50);
        source->getStateInformation (saved);
    }

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    // No messages are pumped between these two calls, so work left over from the program change
    // can still be waiting when the state arrives. The pump afterwards gives it the chance to
    // overwrite the restored values.
    instance->setCurrentProgram (43);
    instance->setStateInformation (saved.getData(), (int) saved.getSize());
    HostedPlugin::pumpMessages (300);

    // The source instance never changed its program, so its state carries program 0, not 43.
    EXPECT_EQ (instance->getCurrentProgram(), 0);
    EXPECT_NEAR (HostParameters::get (*instance, "Mix"), 61.5f, 1.0e-3f);
    EXPECT_NEAR (HostParameters::get (*instance, "Line 3 Time"), 777.0f, 1.0e-2f);

    juce::MemoryBlock after;
    instance->getStateInformation (after);
    EXPECT_EQ (after, saved);
}

// What a crafted state applies is what the next save holds, and that comes back the same.
TEST (BundleHostile, SavedStateHoldsTheValuesInEffect)
{
    RawModule raw;
    ASSERT_TRUE (raw.isReady());
    auto xml = unwrapXml (raw.getState());
    ASSERT_NE (xml, nullptr);

    // The edits are made on text because XmlElement's setAttribute replaces a value and could not
    // produce the repeated attribute needed below.
    auto text = xml->toString (juce::XmlElement::TextFormat().singleLine());
    // Swaps one whole entry, from its opening to the end of the next "/>". The closing quote in
    // the search keeps an id from matching a longer one that starts alike. A failed ASSERT here
    // leaves only the lambda.
    const auto replaceEntry = [&text] (const juce::String& id, const juce::String& with)
    {
        const auto start = text.indexOf ("<PARAM id=\"" + id + "\"");
        ASSERT_GE (start, 0) << id;
        text = text.substring (0, start) + with + text.substring (text.indexOf (start, "/>") + 2);
    };

    // Each edit has its expected outcome below: of two values the first counts (10), 1000 is
    // limited to 100, 412.3456 becomes 412.35, and an id on a TOPOLOGY element does not set
    // outputGain, which stays 0.
    replaceEntry ("inputGain", "<PARAM id=\"inputGain\" value=\"10.0\" value=\"5.0\"/>");
    replaceEntry ("mix", "<PARAM id=\"mix\" value=\"1000\"/>");
    replaceEntry ("line3Time", "<PARAM id=\"line3Time\" value=\"412.3456\"/>");
    text = text.replace ("<TOPOLOGY ", "<TOPOLOGY id=\"outputGain\" value=\"7.0\" ");

    const auto crafted = wrapXml (text);
    ASSERT_EQ (raw.setState (crafted.getData(), crafted.getSize()), Steinberg::kResultOk);
    const auto saved = raw.getState();
    const auto savedXml = unwrapXml (saved);
    ASSERT_NE (savedXml, nullptr);

    // Looks at children of every tag, so a non-PARAM element that kept a parameter's id shows up
    // as a wrong tag or a second entry.
    const auto valueOf = [&savedXml] (const juce::String& id)
    {
        int entries = 0, values = 0;
        double value = 0;

        for (auto* child : savedXml->getChildIterator())
        {
            if (child->getStringAttribute ("id") != id)
                continue;

            ++entries;
            EXPECT_EQ (child->getTagName(), "PARAM") << id;
            value = child->getDoubleAttribute ("value");

            // Reading the attribute by name returns a single value, so duplicates are found only
            // by counting.
            for (int i = 0; i < child->getNumAttributes(); ++i)
                values += child->getAttributeName (i) == "value" ? 1 : 0;
        }

        EXPECT_EQ (entries, 1) << id;
        EXPECT_EQ (values, 1) << id;
        return value;
    };

    EXPECT_NEAR (valueOf ("inputGain"), 10.0, 1.0e-4);
    EXPECT_NEAR (valueOf ("mix"), 100.0, 1.0e-4);
    EXPECT_NEAR (valueOf ("line3Time"), 412.35, 1.0e-3);
    EXPECT_NEAR (valueOf ("outputGain"), 0.0, 1.0e-4);

    // A fresh module holds nothing from the crafted state, so equality here rests on the saved
    // blob alone.
    RawModule reopened;
    ASSERT_TRUE (reopened.isReady());
    ASSERT_EQ (reopened.setState (saved.getData(), saved.getSize()), Steinberg::kResultOk);
    EXPECT_EQ (reopened.getState(), saved);
}

// A host that left a toggle between its states reads exactly "on" after restoring "on".
TEST (BundleHostile, RestoredNormalisedValuesMatchThePlainValues)
{
    juce::MemoryBlock saved;

    {
        auto source = HostedPlugin::load();
        ASSERT_NE (source, nullptr);
        HostParameters::set (*source, "Direct MIDI", 1.0f);
        HostedPlugin::pumpMessages (50);
        source->getStateInformation (saved);
    }

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    auto* direct = HostedPlugin::findParameter (*instance, "Direct MIDI");
    auto* enabled = HostedPlugin::findParameter (*instance, "Line 1 Enabled");
    ASSERT_NE (direct, nullptr);
    ASSERT_NE (enabled, nullptr);
    // 0.72 is between the toggle's two values but nearer to on. A restore that skipped parameters
    // already reading as on would leave 0.72 in place, hence the exact comparisons below.
    direct->setValueNotifyingHost (0.72f);
    enabled->setValueNotifyingHost (0.72f);
    HostedPlugin::pumpMessages (50);

    instance->setStateInformation (saved.getData(), (int) saved.getSize());
    HostedPlugin::pumpMessages (100);
    EXPECT_EQ (direct->getValue(), 1.0f);
    EXPECT_EQ (enabled->getValue(), 1.0f);
}

#if QUINDRA_JUCE_VST3_PATCHED
// The project's JUCE patch: the wrapper answers "no mapping" outside its [16][130] table
// instead of reading past it (130 is the program-change controller).
TEST (BundleHostile, MidiControllerAssignmentOutsideTheTableHasNoMapping)
{
    RawModule raw;
    ASSERT_TRUE (raw.isReady());
    Steinberg::FUnknownPtr<Steinberg::Vst::IMidiMapping> mapping (raw.controller.get());
    ASSERT_NE (mapping, nullptr);

    Steinberg::Vst::ParamID id = 0;
    // A controller inside the table must still be mapped, otherwise refusing everything would
    // pass.
    EXPECT_EQ (mapping->getMidiControllerAssignment (0, 0, 7, id), Steinberg::kResultTrue);

    struct Case { Steinberg::int16 channel; Steinberg::Vst::CtrlNumber controller; };
    // Each index needs its own check: in a flat [16][130] table, channel 0 with controller 130
    // lands on entry 130, which belongs to channel 1, while channel 15 with 130 gives 2080, one
    // past the end.
    const Case outside[] { { 0, Steinberg::Vst::kCtrlProgramChange }, { 15, 130 }, { 16, 0 }, { -1, 0 }, { 0, -1 }, { 0, 200 } };

    for (const auto& c : outside)
    {
        // A marker value, set anew for each case, shows that a refused query leaves the output
        // untouched.
        id = 12345;
        EXPECT_EQ (mapping->getMidiControllerAssignment (0, c.channel, c.controller, id), Steinberg::kResultFalse)
            << "channel " << c.channel << ", controller " << c.controller;
        EXPECT_EQ (id, 12345u);
    }
}
#endif
