#include "RawModule.h"
#include "support/PrivateHome.h"
#include "unit/support/Watchdog.h"

#include <algorithm>
#include <vector>

// The fuzz fixtures (fuzz/fixtures: the finds, the reproducers of mended faults, what earlier builds
// wrote) through the built bundle, as a host meets them: as the component's state, and as a
// user preset file that the plug-in reads while the host creates it. Nothing may crash, hang or
// take memory in a jump (one fixture, a base64 attribute, once took a gigabyte).
namespace
{
    struct Fixture
    {
        juce::String name;
        juce::MemoryBlock blob, text;
    };

    std::vector<Fixture> allFixtures()
    {
        std::vector<Fixture> all;
        const juce::File root (QUINDRA_FUZZ_FIXTURES_DIR);

        for (const juce::String target : { "host-state", "preset-import" })
        {
            for (const auto& file : root.getChildFile (target).findChildFiles (juce::File::findFiles, false, "*"))
            {
                juce::MemoryBlock bytes;
                EXPECT_TRUE (file.loadFileAsData (bytes));
                Fixture f { target + "/" + file.getFileName(), {}, {} };

                if (target == "host-state")
                {
                    f.blob = bytes;
                    const auto* text = static_cast<const char*> (bytes.getData()) + 8;
                    const auto size = bytes.getSize() > 8 ? bytes.getSize() - 8 : 0;
                    f.text = juce::MemoryBlock (text, (size_t) (std::find (text, text + size, '\0') - text));
                }
                else
                {
                    f.text = bytes;
                    f.blob = RawModule::wrapState (bytes.getData(), bytes.getSize());
                }

                all.push_back (f);
            }
        }

        std::sort (all.begin(), all.end(), [] (const auto& a, const auto& b) { return a.name < b.name; });
        EXPECT_GT (all.size(), 20u) << root.getFullPathName();
        return all;
    }

    // The most memory the process has held so far, in megabytes (Linux's high-water mark).
    juce::int64 peakMegabytes()
    {
        juce::StringArray lines;
        lines.addLines (juce::File ("/proc/self/status").loadFileAsString());

        for (const auto& line : lines)
            if (line.startsWith ("VmHWM:"))
                return line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue() / 1024;

        ADD_FAILURE() << "no VmHWM in /proc/self/status";
        return 0;
    }

    // What one fixture may add to the peak: far above what a state or a plug-in instance costs
    // (AddressSanitizer's quarantine included), far below the gigabyte of the base64 find.
    constexpr juce::int64 allowedGrowthMegabytes = 150;
}

TEST (BundleFixtures, EachAsComponentStateLeavesAPluginThatSavesWhatItPlays)
{
    RawModule raw, other;
    ASSERT_TRUE (raw.isReady());
    ASSERT_TRUE (other.isReady());
    for (const auto& f : allFixtures())
    {
        SCOPED_TRACE (f.name);
        const auto peakBefore = peakMegabytes();
        finishesWithin (std::chrono::seconds (30), [&] { raw.setState (f.blob.getData(), f.blob.getSize()); }, "setState");
        const auto saved = raw.getState();
        ASSERT_GT (saved.getSize(), 9u);
        EXPECT_EQ (raw.getState(), saved);

        ASSERT_EQ (other.setState (saved.getData(), saved.getSize()), Steinberg::kResultOk);
        EXPECT_EQ (other.getState(), saved);
        EXPECT_LT (peakMegabytes() - peakBefore, allowedGrowthMegabytes);
    }
}

TEST (BundleFixtures, EachInASlotLetsThePluginBeCreatedAndLoadIt)
{
    PrivateHome home ("quindra-bundle-fixtures-");
    ASSERT_TRUE (home.isEntered());

    for (const auto& f : allFixtures())
    {
        SCOPED_TRACE (f.name);
        const auto peakBefore = peakMegabytes();
        home.getPresetFolder().deleteRecursively();
        ASSERT_TRUE (home.getPresetFolder().createDirectory().wasOk());

        for (const auto* name : { "000 - Fixture.quindrapreset", "005 - Fixture.quindrapreset" })
            ASSERT_TRUE (home.getPresetFolder().getChildFile (name).replaceWithData (f.text.getData(), f.text.getSize()));

        std::unique_ptr<juce::AudioPluginInstance> instance;
        finishesWithin (std::chrono::seconds (30), [&] { instance = HostedPlugin::load(); }, "creating the plug-in");
        ASSERT_NE (instance, nullptr);
        EXPECT_TRUE (instance->getProgramName (0).startsWith ("001  "));

        instance->setCurrentProgram (5);
        EXPECT_TRUE (HostedPlugin::waitFor ([&] { return instance->getCurrentProgram() == 5; }));

        juce::MemoryBlock state;
        instance->getStateInformation (state);
        EXPECT_GT (state.getSize(), 0u);
        instance.reset();
        EXPECT_LT (peakMegabytes() - peakBefore, allowedGrowthMegabytes);
    }

    home.leave();
}
