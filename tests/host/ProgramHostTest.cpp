#include "HostParameters.h"

#include "support/PrivateHome.h"

namespace
{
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
    ASSERT_TRUE (HostedPlugin::waitFor ([&] { return instance->getCurrentProgram() == 43
                                                     && showsText (*instance, "Line 8 Tap", "100.00")
                                                     && showsText (*instance, "Line 1 Tap", "12.50"); }));
    EXPECT_TRUE (showsText (*instance, "Line 1 Time", "1330.00"));
    EXPECT_TRUE (showsText (*instance, "Line 1 Level", "92.00"));
    EXPECT_TRUE (showsText (*instance, "Line 8 Level", "36.00"));
    EXPECT_TRUE (showsText (*instance, "Direct Pan", "-100.00"));
    EXPECT_TRUE (showsText (*instance, "Effect Level", "82.00"));

    instance->setCurrentProgram (0);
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
    HostedPlugin::pumpMessages (200);
    EXPECT_EQ (instance->getCurrentProgram(), 0) << "Direct MIDI is off: the change is ignored";

    HostParameters::set (*instance, "Direct MIDI", 1.0f);
    audio.clear();
    juce::MidiBuffer none;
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

        // The host keeps the component's own state base64-encoded inside its own XML.
        juce::MemoryBlock hostState;
        instance->getStateInformation (hostState);
        auto hostXml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
        ASSERT_NE (hostXml, nullptr);
        auto* componentXml = hostXml->getChildByName ("IComponent");
        ASSERT_NE (componentXml, nullptr);
        juce::MemoryBlock componentState;
        ASSERT_TRUE (componentState.fromBase64Encoding (componentXml->getAllSubText()));
        ASSERT_GT (componentState.getSize(), 8u);
        const auto text = juce::String::fromUTF8 ((const char*) componentState.getData() + 8, (int) componentState.getSize() - 8);
        const auto start = text.indexOf ("<PARAMETERS");
        const auto end = text.indexOf ("</PARAMETERS>");
        ASSERT_GE (start, 0);
        ASSERT_GT (end, start);
        auto xml = juce::parseXML (text.substring (start, end + 13));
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
