/*
 * Pins down what a host learns about the built bundle before any audio runs: its description,
 * parameter list, bus layouts, tail and programs. Most tests load a fresh instance through
 * HostedPlugin and compare names, labels and counts with fixed values, so renaming or reordering a
 * parameter fails here. The last test uses RawModule to read the factory and unit interfaces
 * directly.
 */
#include "HostedPlugin.h"

#include "RawModule.h"

TEST (BundleIdentity, BundleDescribesThePlugin)
{
    // A VST3 bundle is a folder, and the later checks need it to exist, so a wrong path stops the
    // test and prints itself.
    ASSERT_TRUE (HostedPlugin::bundle().isDirectory()) << HostedPlugin::bundle().getFullPathName();
    EXPECT_EQ (HostedPlugin::bundle().getFileName(), juce::String ("Quindra.vst3"));
    EXPECT_TRUE (HostedPlugin::bundle().getChildFile ("Contents/Resources/moduleinfo.json").existsAsFile());

    const auto types = HostedPlugin::describe();
    // Exactly one type is expected, and stopping here also guards the index below.
    ASSERT_EQ (types.size(), 1);
    const auto& d = *types[0];
    EXPECT_EQ (d.name, juce::String ("Quindra"));
    EXPECT_EQ (d.manufacturerName, juce::String ("Tarvenik"));
    EXPECT_EQ (d.version, juce::String ("1.0.2"));
    EXPECT_EQ (d.category, juce::String ("Fx"));
    EXPECT_EQ (d.pluginFormatName, juce::String ("VST3"));
    EXPECT_FALSE (d.isInstrument);
}

TEST (BundleIdentity, ParametersAsTheHostListsThem)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);

    EXPECT_EQ (instance->getTotalNumInputChannels(), 2);
    EXPECT_EQ (instance->getTotalNumOutputChannels(), 2);

    juce::StringArray names;
    for (auto* p : instance->getParameters())
        names.add (p->getName (100));

    // 11 globals, 8 lines of 12 parameters, bypass and program make 11 + 96 + 2 = 109. The check
    // also keeps the indexing below within the list.
    ASSERT_GE (names.size(), 109);

    // The processor's own parameters come first, in layout order.
    const char* first[] { "Input Gain", "Mix", "Output Gain", "Time Scale", "Feedback Scale", "Mod Depth Scale",
                          "Stereo Width", "Effect Level", "Direct Level", "Direct Pan", "Direct MIDI" };

    for (int i = 0; i < 11; ++i)
        EXPECT_EQ (names[i], juce::String (first[i]));

    const char* captions[] { "Enabled", "Time", "Level", "Pan", "Feedback", "Mod Rate", "Mod Depth",
                             "Low Cut", "High Cut", "Phase", "Wave", "Tap" };

    for (int line = 0; line < 8; ++line)
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ (names[11 + line * 12 + k], "Line " + juce::String (line + 1) + " " + captions[k]);

    auto* time = HostedPlugin::findParameter (*instance, "Line 1 Time");
    ASSERT_NE (time, nullptr);
    EXPECT_EQ (time->getName (100), juce::String ("Line 1 Time"));
    EXPECT_EQ (time->getLabel(), juce::String ("ms"));

    auto* rate = HostedPlugin::findParameter (*instance, "Line 1 Mod Rate");
    ASSERT_NE (rate, nullptr);
    EXPECT_EQ (rate->getLabel(), juce::String ("Hz"));
    EXPECT_EQ (rate->getName (100), juce::String ("Line 1 Mod Rate"));

    auto* gain = HostedPlugin::findParameter (*instance, "Input Gain");
    ASSERT_NE (gain, nullptr);
    EXPECT_EQ (gain->getLabel(), juce::String ("dB"));
    // getText takes a normalised value, and so does getDefaultValue return one, so the two fit
    // together. The text carries no unit; the host gets that from the label.
    EXPECT_EQ (gain->getText (gain->getDefaultValue(), 100), juce::String ("0.00"));

    auto* phase = HostedPlugin::findParameter (*instance, "Line 3 Phase");
    ASSERT_NE (phase, nullptr);
    EXPECT_EQ (phase->getText (0.0f, 100), juce::String ("Normal"));
    EXPECT_EQ (phase->getText (1.0f, 100), juce::String ("Reverse"));

    auto* direct = HostedPlugin::findParameter (*instance, "Direct MIDI");
    ASSERT_NE (direct, nullptr);
    EXPECT_EQ (direct->getName (100), juce::String ("Direct MIDI"));
    EXPECT_EQ (direct->getDefaultValue(), 0.0f);

    // Besides them: the wrapper's bypass and its program parameter.
    bool sawBypass = false, sawProgram = false;
    // Found by name, since their positions after the plug-in's own parameters are not part of what
    // is checked.
    for (auto* p : instance->getParameters())
    {
        sawBypass = sawBypass || p->getName (100) == "Bypass";
        sawProgram = sawProgram || p->getName (100) == "Program";
    }
    EXPECT_TRUE (sawBypass);
    EXPECT_TRUE (sawProgram);
    EXPECT_NE (instance->getBypassParameter(), nullptr);
}

TEST (BundleIdentity, BusLayoutsAndTail)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);

    using Set = juce::AudioChannelSet;
    struct Case { Set in, out; bool accepted; };
    // Mono and stereo are accepted in every pairing, while a three-channel set on either side is
    // refused.
    const Case cases[] {
        { Set::mono(), Set::mono(), true },     { Set::mono(), Set::stereo(), true },
        { Set::stereo(), Set::mono(), true },   { Set::stereo(), Set::stereo(), true },
        { Set::createLCR(), Set::stereo(), false }, { Set::stereo(), Set::createLCR(), false },
    };

    for (const auto& c : cases)
    {
        // A new layout for each case, with one bus each way; leftover buses would change the
        // question asked. The call only asks and does not switch the instance to the layout.
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (instance->checkBusesLayoutSupported (layout), c.accepted) << c.in.getDescription() << " -> " << c.out.getDescription();
    }

    EXPECT_NEAR (instance->getTailLengthSeconds(), 2.1, 1.0e-9);
    EXPECT_TRUE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
}

TEST (BundleIdentity, ProgramsAreNamedBySlot)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    ASSERT_EQ (instance->getNumPrograms(), 128);
    // Slots count from 0 but names from 1, padded to three digits and followed by two spaces: slot
    // 127 reads "128  ".
    EXPECT_TRUE (instance->getProgramName (0).startsWith ("001  "));
    EXPECT_TRUE (instance->getProgramName (127).startsWith ("128  "));
    EXPECT_EQ (instance->getCurrentProgram(), 0);
}

// The raw VST3 road: component and controller from the module's factory, connected as a
// host connects them, then the controller's unit information.
TEST (BundleIdentity, ProgramListIsThePresetBank)
{
    using namespace Steinberg;

    // Declared first so it is destroyed last, after the interface pointers taken from its
    // controller.
    RawModule raw;
    ASSERT_TRUE (raw.isReady());

    PFactoryInfo factoryInfo {};
    ASSERT_EQ (raw.factory->getFactoryInfo (&factoryInfo), kResultOk);
    EXPECT_STREQ (factoryInfo.vendor, "Tarvenik");
    // Compared as a whole, so any additional factory flag fails too.
    EXPECT_EQ (factoryInfo.flags, (int32) PFactoryInfo::kUnicode);

    // Asks the controller for another of its interfaces; the pointer is null when the controller
    // does not offer it.
    FUnknownPtr<Vst::IUnitInfo> units (raw.controller.get());
    ASSERT_NE (units, nullptr);
    ASSERT_EQ (units->getProgramListCount(), 1);

    Vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), kResultOk);
    EXPECT_EQ (RawModule::toString (list.name), juce::String ("Preset Bank"));
    EXPECT_EQ (list.programCount, 128);

    Vst::String128 name {};
    // Programs are addressed by the list's id, which comes from the info read above, and not by
    // the list's index.
    ASSERT_EQ (units->getProgramName (list.id, 0, name), kResultOk);
    EXPECT_TRUE (RawModule::toString (name).startsWith ("001  "));

    Vst::UnitInfo root {};
    ASSERT_EQ (units->getUnitInfo (0, root), kResultOk);
    EXPECT_EQ (RawModule::toString (root.name), juce::String ("Root Unit"));
}
