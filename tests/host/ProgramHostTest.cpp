#include "HostParameters.h"

#include "support/PrivateHome.h"

#include <thread>

namespace
{
    // Compares the parameter's display text at its current value, so both the stored value and its
    // formatting have to match. A name that is not found gives false, which makes a renamed
    // parameter fail the test instead of dereferencing null.
    bool showsText (juce::AudioPluginInstance& instance, const juce::String& name, const juce::String& text)
    {
        auto* p = HostedPlugin::findParameter (instance, name);
        return p != nullptr && p->getText (p->getValue(), 100) == text;
    }
}

TEST (BundlePrograms, SetCurrentProgramLoadsTheSlot)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);

    instance->setCurrentProgram (43);
    // The program number alone does not prove that the slot's values have arrived, so the wait
    // also covers one value from the first line and one from the last. Only then are the other
    // values compared, once each.
    ASSERT_TRUE (HostedPlugin::waitFor ([&] { return instance->getCurrentProgram() == 43
                                                     && showsText (*instance, "Line 8 Tap", "100.00")
                                                     && showsText (*instance, "Line 1 Tap", "12.50"); }));
    EXPECT_TRUE (showsText (*instance, "Line 1 Time", "1330.00"));
    EXPECT_TRUE (showsText (*instance, "Line 1 Level", "92.00"));
    EXPECT_TRUE (showsText (*instance, "Line 8 Level", "36.00"));
    EXPECT_TRUE (showsText (*instance, "Direct Pan", "-100.00"));
    EXPECT_TRUE (showsText (*instance, "Effect Level", "82.00"));

    instance->setCurrentProgram (0);
    // Slot 43 left this parameter at 1330.00, so leftover values cannot satisfy the wait; only the
    // new slot can.
    ASSERT_TRUE (HostedPlugin::waitFor ([&] { return showsText (*instance, "Line 1 Time", "23.60"); }));
    EXPECT_TRUE (showsText (*instance, "Line 5 Feedback", "45.00"));
    EXPECT_TRUE (showsText (*instance, "Direct Level", "50.00"));
}

// The host delivers a MIDI program change in a block; the plug-in takes it when Direct MIDI is on.
TEST (BundlePrograms, MidiProgramChangeSelectsTheSlotWhenDirectMidiIsOn)
{
    auto instance = HostedPlugin::load (48000.0, 256);
    ASSERT_NE (instance, nullptr);
    instance->setPlayConfigDetails (2, 2, 48000.0, 256);
    instance->prepareToPlay (48000.0, 256);

    juce::AudioBuffer<float> audio (2, 256);

    // Sends the change at sample 10 of one block, then runs a second block without MIDI. The
    // buffer is cleared before each call because processBlock writes its output in place and would
    // otherwise be fed that output as input.
    const auto sendProgramChange = [&] (int program)
    {
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::programChange (1, program), 10);
        audio.clear();
        instance->processBlock (audio, midi);
        juce::MidiBuffer none;
        audio.clear();
        instance->processBlock (audio, none);
    };

    sendProgramChange (79);
    // There is no event to wait for when nothing should happen, so messages are pumped for a fixed
    // time to give an unwanted change the chance to show.
    HostedPlugin::pumpMessages (200);
    EXPECT_EQ (instance->getCurrentProgram(), 0) << "Direct MIDI is off: the change is ignored";

    HostParameters::set (*instance, "Direct MIDI", 1.0f);
    audio.clear();
    juce::MidiBuffer none;
    // An empty block runs with the switch already on, so the setting can reach the processor
    // before the program change does.
    instance->processBlock (audio, none);

    sendProgramChange (79);
    EXPECT_TRUE (HostedPlugin::waitFor ([&] { return instance->getCurrentProgram() == 79
                                                     && showsText (*instance, "Line 1 Time", "1970.00"); }));
    EXPECT_TRUE (showsText (*instance, "Line 8 Wave", "Saw Down"));

    instance->releaseResources();
}

// Program names come from the user's preset folder when a slot has a file there.
TEST (BundlePrograms, NamesFollowAUserPresetFile)
{
    PrivateHome home ("quindra-host-home-");
    ASSERT_TRUE (home.isEntered());

    const auto folder = home.getPresetFolder();
    ASSERT_TRUE (folder.createDirectory());

    // A complete preset file, made the way the plug-in makes one: its own saved state, reshaped.
    juce::String presetXml;
    {
        auto instance = HostedPlugin::load();
        ASSERT_NE (instance, nullptr);
        EXPECT_TRUE (instance->getProgramName (4).startsWith ("005  "));
        EXPECT_FALSE (instance->getProgramName (4).contains ("Basement Echo"));

        auto xml = HostedPlugin::componentStateXml (*instance);
        ASSERT_NE (xml, nullptr);
        xml->setAttribute ("formatVersion", 1);
        xml->setAttribute ("slot", 4);
        xml->setAttribute ("name", "Basement Echo");
        presetXml = xml->toString();
    }

    ASSERT_TRUE (folder.getChildFile ("004 - Basement Echo.quindrapreset").replaceWithText (presetXml));

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    EXPECT_EQ (instance->getProgramName (4), juce::String ("005  Basement Echo"));
    EXPECT_FALSE (instance->getProgramName (5).contains ("Basement Echo"));
}

namespace
{
    juce::String stateText (juce::AudioPluginInstance& instance)
    {
        auto xml = HostedPlugin::componentStateXml (instance);
        return xml != nullptr ? xml->toString() : juce::String();
    }

    // The plug-in's state once it has loaded the slot and settled, in an instance of its own.
    juce::String settledStateOfSlot (int slot, const juce::String& lineOneTime)
    {
        auto instance = HostedPlugin::load();
        if (instance == nullptr)
            return {};

        instance->setCurrentProgram (slot);
        EXPECT_TRUE (HostedPlugin::waitFor ([&] { return instance->getCurrentProgram() == slot
                                                         && showsText (*instance, "Line 1 Time", lineOneTime); }));
        HostedPlugin::pumpMessages (50);
        return stateText (*instance);
    }
}

// A host that picks a program and reads at once, with no message loop run in between (as
// pluginval does between its tests): the state and the parameters it reads are that program's.
TEST (BundlePrograms, AProgramSetByTheHostIsWhatTheNextReadsSee)
{
    const auto expected43 = settledStateOfSlot (43, "1330.00");
    const auto expected0 = settledStateOfSlot (0, "23.60");
    ASSERT_TRUE (expected43.contains ("selectedPresetIndex=\"43\""));

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);

    instance->setCurrentProgram (43);
    EXPECT_EQ (instance->getCurrentProgram(), 43);
    EXPECT_TRUE (showsText (*instance, "Line 1 Time", "1330.00"));
    EXPECT_TRUE (showsText (*instance, "Line 1 Tap", "12.50"));
    EXPECT_EQ (stateText (*instance), expected43);

    // Set from another thread (automation, a host's worker), the program parameter reaches the
    // plug-in when the host next reads the state; that read holds the program too.
    auto* program = HostedPlugin::findParameter (*instance, "Program");
    ASSERT_NE (program, nullptr);
    std::thread ([program] { program->setValueNotifyingHost (0.0f); }).join();
    EXPECT_EQ (stateText (*instance), expected0);
    EXPECT_TRUE (showsText (*instance, "Line 1 Time", "23.60"));
}

// A restore right after a program change is what stays, after the host runs its loop again.
TEST (BundlePrograms, AStateRestoredRightAfterAProgramChangeStays)
{
    juce::MemoryBlock saved;
    juce::String savedText;

    {
        auto source = HostedPlugin::load();
        ASSERT_NE (source, nullptr);
        HostParameters::set (*source, "Mix", 61.5f);
        HostParameters::set (*source, "Input Gain", -6.0f);
        HostedPlugin::pumpMessages (50);
        source->getStateInformation (saved);
        savedText = stateText (*source);
    }

    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    auto* program = HostedPlugin::findParameter (*instance, "Program");
    ASSERT_NE (program, nullptr);

    for (const auto slot : { 43, 17 })
    {
        instance->setCurrentProgram (slot);
        instance->setStateInformation (saved.getData(), (int) saved.getSize());
        HostedPlugin::pumpMessages (200);
        EXPECT_EQ (stateText (*instance), savedText) << "after program " << slot;
        EXPECT_NEAR (HostParameters::get (*instance, "Input Gain"), -6.0f, 1.0e-3f);
        EXPECT_NEAR (HostParameters::get (*instance, "Mix"), 61.5f, 1.0e-3f);
    }

    // The same when the program came from another thread just before the restore.
    std::thread ([program] { program->setValueNotifyingHost (43.0f / 127.0f); }).join();
    instance->setStateInformation (saved.getData(), (int) saved.getSize());
    HostedPlugin::pumpMessages (200);
    EXPECT_EQ (stateText (*instance), savedText);
    EXPECT_NEAR (HostParameters::get (*instance, "Input Gain"), -6.0f, 1.0e-3f);
}
