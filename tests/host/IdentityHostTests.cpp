/*
 * Checks the bundle's identity as a host reads it and then walks the VST3 start-up and shutdown by
 * hand. The first tests load an instance through HostedPlugin and compare its description,
 * parameters, buses and programs with fixed values. The last one opens the shared library itself,
 * enters the module, creates component and controller with createFromFactory, connects them and
 * reads the program list. Its order is strict: interfaces are disconnected, terminated and
 * released before the module is left.
 */
#include "HostedPlugin.h"

// Must come before the include: it limits the JUCE header to the SDK's declarations, where it
// would otherwise pull in implementation sources as well.
#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

TEST (HostIdentity, BundleDescribesThePlugin)
{
    ASSERT_TRUE (HostedPlugin::bundle().isDirectory()) << HostedPlugin::bundle().getFullPathName();
    EXPECT_EQ (HostedPlugin::bundle().getFileName(), juce::String ("Quindra.vst3"));
    EXPECT_TRUE (HostedPlugin::bundle().getChildFile ("Contents/Resources/moduleinfo.json").existsAsFile());

    const auto types = HostedPlugin::describe();
    // With no type found, the index below would have nothing to refer to, so this check stops the
    // test.
    ASSERT_EQ (types.size(), 1);
    const auto& d = *types[0];
    EXPECT_EQ (d.name, juce::String ("Quindra"));
    EXPECT_EQ (d.manufacturerName, juce::String ("Tarvenik"));
    EXPECT_EQ (d.version, juce::String ("1.0.2"));
    EXPECT_EQ (d.category, juce::String ("Fx"));
    EXPECT_EQ (d.pluginFormatName, juce::String ("VST3"));
    EXPECT_FALSE (d.isInstrument);
}

TEST (HostIdentity, ParametersAsTheHostListsThem)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);

    EXPECT_EQ (instance->getTotalNumInputChannels(), 2);
    EXPECT_EQ (instance->getTotalNumOutputChannels(), 2);

    juce::StringArray names;
    for (auto* p : instance->getParameters())
        names.add (p->getName (100));

    // Guards the fixed indices that follow, the highest being 106; the two remaining entries are
    // bypass and program.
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
    // Input gain runs from -24 to 24 dB, so a default of 0 dB is the middle of the normalised
    // range and must print with two decimals.
    EXPECT_EQ (gain->getText (gain->getDefaultValue(), 100), juce::String ("0.00"));

    auto* phase = HostedPlugin::findParameter (*instance, "Line 3 Phase");
    ASSERT_NE (phase, nullptr);
    // The two ends of the normalised range are the two states, shown to the host as words instead
    // of numbers.
    EXPECT_EQ (phase->getText (0.0f, 100), juce::String ("Normal"));
    EXPECT_EQ (phase->getText (1.0f, 100), juce::String ("Reverse"));

    auto* direct = HostedPlugin::findParameter (*instance, "Direct MIDI");
    ASSERT_NE (direct, nullptr);
    EXPECT_EQ (direct->getName (100), juce::String ("Direct MIDI"));
    EXPECT_EQ (direct->getDefaultValue(), 0.0f);

    // Besides them: the wrapper's bypass and its program parameter.
    bool sawBypass = false, sawProgram = false;
    // One pass collects both flags, so neither the order nor the position of these two matters.
    for (auto* p : instance->getParameters())
    {
        sawBypass = sawBypass || p->getName (100) == "Bypass";
        sawProgram = sawProgram || p->getName (100) == "Program";
    }
    EXPECT_TRUE (sawBypass);
    EXPECT_TRUE (sawProgram);
    EXPECT_NE (instance->getBypassParameter(), nullptr);
}

TEST (HostIdentity, BusLayoutsAndTail)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);

    using Set = juce::AudioChannelSet;
    struct Case { Set in, out; bool accepted; };
    const Case cases[] {
        { Set::mono(), Set::mono(), true },     { Set::mono(), Set::stereo(), true },
        { Set::stereo(), Set::mono(), true },   { Set::stereo(), Set::stereo(), true },
        { Set::createLCR(), Set::stereo(), false }, { Set::stereo(), Set::createLCR(), false },
    };

    // Each layout is only queried, so one instance serves all cases and the order of the table has
    // no effect. The failure text names both channel sets, since the case number alone would not
    // show.
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (instance->checkBusesLayoutSupported (layout), c.accepted) << c.in.getDescription() << " -> " << c.out.getDescription();
    }

    EXPECT_NEAR (instance->getTailLengthSeconds(), 2.1, 1.0e-9);
    EXPECT_TRUE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
}

TEST (HostIdentity, ProgramsAreNamedBySlot)
{
    auto instance = HostedPlugin::load();
    ASSERT_NE (instance, nullptr);
    ASSERT_EQ (instance->getNumPrograms(), 128);
    // Testing the first and the last slot covers the padding at both ends: "001" for slot 0 and
    // "128" for slot 127.
    EXPECT_TRUE (instance->getProgramName (0).startsWith ("001  "));
    EXPECT_TRUE (instance->getProgramName (127).startsWith ("128  "));
    EXPECT_EQ (instance->getCurrentProgram(), 0);
}

namespace
{
    using namespace Steinberg;

    // Walks the factory's classes and returns the first one of this category that can be created
    // with the requested interface. A class that fails is passed over and the search goes on; when
    // none fits, the result is empty and the caller has to check it.
    template <typename Interface>
    IPtr<Interface> createFromFactory (IPluginFactory& factory, const char* category)
    {
        for (int32 i = 0; i < factory.countClasses(); ++i)
        {
            PClassInfo info {};
            if (factory.getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, category) == 0)
            {
                Interface* object = nullptr;
                if (factory.createInstance (info.cid, Interface::iid, (void**) &object) == kResultOk && object != nullptr)
                    return IPtr<Interface> (object, false);
            }
        }

        return {};
    }
}

// The raw VST3 road: component and controller from the module's factory, connected as a
// host connects them, then the controller's unit information.
TEST (HostIdentity, ProgramListIsThePresetBank)
{
    // This is the bundle layout for 64-bit x86 Linux, so the test depends on that platform.
    const auto so = HostedPlugin::bundle().getChildFile ("Contents/x86_64-linux/Quindra.so");
    // Outlives the inner block because the code behind every interface pointer lives in this
    // library, which is closed when this object is destroyed.
    juce::DynamicLibrary module;
    ASSERT_TRUE (module.open (so.getFullPathName()));

    using EntryFn = bool (*) (void*);
    using FactoryFn = IPluginFactory* (*)();
    using ExitFn = bool (*)();
    // Looked up by exported name, with null for a missing one. Entry and factory are required
    // below; the exit function is called only if it was found.
    auto entry = (EntryFn) module.getFunction ("ModuleEntry");
    auto getFactory = (FactoryFn) module.getFunction ("GetPluginFactory");
    auto exitModule = (ExitFn) module.getFunction ("ModuleExit");
    ASSERT_NE (entry, nullptr);
    ASSERT_NE (getFactory, nullptr);
    // The module has to be entered, with its native library handle, before its factory is
    // requested.
    ASSERT_TRUE (entry (module.getNativeHandle()));

    {
        // The inner block makes all interface pointers release before ModuleExit runs. Here too,
        // false adopts the reference that GetPluginFactory returns.
        IPtr<IPluginFactory> factory (getFactory(), false);
        ASSERT_NE (factory, nullptr);

        PFactoryInfo factoryInfo {};
        ASSERT_EQ (factory->getFactoryInfo (&factoryInfo), kResultOk);
        EXPECT_STREQ (factoryInfo.vendor, "Tarvenik");
        EXPECT_EQ (factoryInfo.flags, (int32) PFactoryInfo::kUnicode);

        // Processor and controller are separate classes in the factory, told apart by category, so
        // each is created and initialised on its own.
        auto component = createFromFactory<Vst::IComponent> (*factory, kVstAudioEffectClass);
        auto controller = createFromFactory<Vst::IEditController> (*factory, kVstComponentControllerClass);
        ASSERT_NE (component, nullptr);
        ASSERT_NE (controller, nullptr);
        ASSERT_EQ (component->initialize (nullptr), kResultOk);
        ASSERT_EQ (controller->initialize (nullptr), kResultOk);

        // Connection points are a separate interface on each object. Both directions are
        // connected, since each call informs only the object it is made on.
        FUnknownPtr<Vst::IConnectionPoint> componentPoint (component.get());
        FUnknownPtr<Vst::IConnectionPoint> controllerPoint (controller.get());
        ASSERT_NE (componentPoint, nullptr);
        ASSERT_NE (controllerPoint, nullptr);
        componentPoint->connect (controllerPoint);
        controllerPoint->connect (componentPoint);

        // Read after initialising and connecting, the state in which a host would ask for the
        // program list.
        FUnknownPtr<Vst::IUnitInfo> units (controller.get());
        ASSERT_NE (units, nullptr);
        ASSERT_EQ (units->getProgramListCount(), 1);

        Vst::ProgramListInfo list {};
        ASSERT_EQ (units->getProgramListInfo (0, list), kResultOk);
        // VST3 strings are UTF-16 arrays. The cast only changes the character type to JUCE's own
        // of the same width, so the text can be compared as a juce::String.
        EXPECT_EQ (juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) list.name)), juce::String ("Preset Bank"));
        EXPECT_EQ (list.programCount, 128);

        Vst::String128 name {};
        // The id comes from the list info just read; 0 is the program's index within that list.
        ASSERT_EQ (units->getProgramName (list.id, 0, name), kResultOk);
        EXPECT_TRUE (juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) name)).startsWith ("001  "));

        Vst::UnitInfo root {};
        ASSERT_EQ (units->getUnitInfo (0, root), kResultOk);
        EXPECT_EQ (juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) root.name)), juce::String ("Root Unit"));

        // Undoes the set-up in reverse: first the connections, then the controller and the
        // component. The pointers release their objects at the end of the block, after terminate.
        componentPoint->disconnect (controllerPoint);
        controllerPoint->disconnect (componentPoint);
        controller->terminate();
        component->terminate();
    }

    // Reached once the block has released the factory and both objects, so nothing from the module
    // is still held.
    if (exitModule != nullptr)
        exitModule();
}
