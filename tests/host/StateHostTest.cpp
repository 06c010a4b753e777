#include "HostParameters.h"
#include "RawModule.h"

#include <cmath>

// The host keeps the plug-in's state as an opaque blob: what it saves must come back exactly.
TEST (BundleState, ASavedStateComesBackExactlyInANewInstance)
{
    juce::MemoryBlock saved;

    {
        auto instance = HostedPlugin::load();
        ASSERT_NE (instance, nullptr);
        // The plug-in loads the slot on its own message thread: wait until its values arrived.
        instance->setCurrentProgram (43);
        ASSERT_TRUE (HostedPlugin::waitFor ([&] { return instance->getCurrentProgram() == 43
                                                         && std::abs (HostParameters::get (*instance, "Line 1 Tap") - 12.5f) < 1.0e-3f; }));
        HostParameters::set (*instance, "Mix", 61.5f);
        HostParameters::set (*instance, "Direct MIDI", 1.0f);
        HostParameters::set (*instance, "Line 3 Time", 777.0f);
        HostedPlugin::pumpMessages (50);
        instance->getStateInformation (saved);

        juce::MemoryBlock again;
        instance->getStateInformation (again);
        EXPECT_EQ (saved, again);
    }

    ASSERT_GT (saved.getSize(), 0u);

    auto restored = HostedPlugin::load();
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (saved.getData(), (int) saved.getSize());
    HostedPlugin::pumpMessages (50);

    EXPECT_EQ (restored->getCurrentProgram(), 43);
    EXPECT_NEAR (HostParameters::get (*restored, "Mix"), 61.5f, 1.0e-3f);
    EXPECT_NEAR (HostParameters::get (*restored, "Line 3 Time"), 777.0f, 1.0e-2f);
    EXPECT_EQ (HostParameters::get (*restored, "Direct MIDI"), 1.0f);

    juce::MemoryBlock roundTrip;
    restored->getStateInformation (roundTrip);
    EXPECT_EQ (roundTrip, saved);
}

// The component's state as a bare VST3 host passes it: JUCE's wrapped XML. Broken blobs
// must leave the state exactly as it was.
TEST (BundleState, CraftedBlobsChangeNothing)
{
    RawModule raw;
    ASSERT_TRUE (raw.isReady());

    const auto before = raw.getState();
    ASSERT_GT (before.getSize(), 9u);

    const auto blob = [] (std::initializer_list<int> header, const juce::String& xml)
    {
        juce::MemoryBlock b;
        for (auto byte : header)
            b.append (&byte, 1);
        b.append (xml.toRawUTF8(), xml.getNumBytesAsUTF8());
        b.append ("\0", 1);
        return b;
    };

    const juce::String validXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PARAMETERS selectedPresetIndex=\"9\"/>";
    const auto len = (int) validXml.getNumBytesAsUTF8();

    const juce::MemoryBlock cases[] {
        juce::MemoryBlock(),
        blob ({ 0x56, 0x43, 0x32, 0x21 }, {}),
        blob ({ 0x56, 0x43, 0x32, 0x21, 0, 0, 0 }, {}),
        blob ({ 0x56, 0x43, 0x32, 0x22, len & 0xff, len >> 8, 0, 0 }, validXml),     // wrong magic
        blob ({ 0x56, 0x43, 0x32, 0x21, 0, 0, 0, 0 }, validXml),                      // length 0
        blob ({ 0x56, 0x43, 0x32, 0x21, len & 0xff, len >> 8, 0, 0x80 }, validXml),   // top bit set
        blob ({ 0x56, 0x43, 0x32, 0x21, 0xff, 0xff, 0xff, 0x7f }, validXml.replace ("/>", "")), // longer than the data, broken
        blob ({ 0x56, 0x43, 0x32, 0x21, len & 0xff, len >> 8, 0, 0 }, validXml.replace ("PARAMETERS", "OTHERROOT")),
        blob ({ 0x56, 0x43, 0x32, 0x21, 20, 0, 0, 0 }, "<<<< not xml at all >>>>"),
    };

    for (const auto& c : cases)
    {
        raw.setState (c.getData(), c.getSize());
        EXPECT_EQ (raw.getState(), before) << "blob of " << c.getSize() << " bytes changed the state";
    }
}
