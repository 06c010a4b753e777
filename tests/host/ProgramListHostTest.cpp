#include "RawModule.h"

#include <cmath>
#include <mutex>
#include <vector>

// The program list as a bare VST3 host sees it. Hosts learn that the program changed or that
// programs were renamed only through their IUnitHandler; this host's component handler is one,
// and re-reads the program and the names when told, as Ardour does. The host calls from its
// own thread, and the plug-in runs its own message thread (there is no run loop).

namespace
{
    using namespace Steinberg;

    class ListeningHost final : public Vst::IComponentHandler,
                                public Vst::IUnitHandler
    {
    public:
        struct Change
        {
            Vst::ProgramListID list;
            int32 programIndex;
            int program;
            juce::StringArray names;
        };

        ListeningHost (Vst::IEditController& c, Vst::ParamID programParameter)
            : controller (c), programParameterId (programParameter)
        {
            unitInfo = FUnknownPtr<Vst::IUnitInfo> (&controller);
        }

        std::vector<Change> changes() const
        {
            const std::lock_guard<std::mutex> lock (mutex);
            return received;
        }

        //==============================================================================
        tresult PLUGIN_API queryInterface (const TUID iid, void** obj) override
        {
            if (FUnknownPrivate::iidEqual (iid, FUnknown::iid) || FUnknownPrivate::iidEqual (iid, Vst::IComponentHandler::iid))
                *obj = static_cast<Vst::IComponentHandler*> (this);
            else if (FUnknownPrivate::iidEqual (iid, Vst::IUnitHandler::iid))
                *obj = static_cast<Vst::IUnitHandler*> (this);
            else
                *obj = nullptr;

            return *obj != nullptr ? kResultOk : kNoInterface;
        }

        // Lives on the test's stack, longer than the plug-in that holds it.
        uint32 PLUGIN_API addRef() override  { return 1; }
        uint32 PLUGIN_API release() override { return 1; }

        tresult PLUGIN_API beginEdit (Vst::ParamID) override                        { return kResultOk; }
        tresult PLUGIN_API performEdit (Vst::ParamID, Vst::ParamValue) override     { return kResultOk; }
        tresult PLUGIN_API endEdit (Vst::ParamID) override                          { return kResultOk; }
        tresult PLUGIN_API restartComponent (int32) override                        { return kResultOk; }
        tresult PLUGIN_API notifyUnitSelection (Vst::UnitID) override               { return kResultOk; }

        // The plug-in's message thread calls this; the host reads what it shows at once.
        tresult PLUGIN_API notifyProgramListChange (Vst::ProgramListID list, int32 programIndex) override
        {
            Change change { list, programIndex, -1, {} };
            change.program = (int) std::lround (controller.getParamNormalized (programParameterId) * 127.0);

            for (int32 i = 0; unitInfo != nullptr && i < 128; ++i)
            {
                Vst::String128 name {};
                unitInfo->getProgramName (list, i, name);
                change.names.add (RawModule::toString (name));
            }

            const std::lock_guard<std::mutex> lock (mutex);
            received.push_back (change);
            return kResultOk;
        }

    private:
        Vst::IEditController& controller;
        const Vst::ParamID programParameterId;
        FUnknownPtr<Vst::IUnitInfo> unitInfo;
        mutable std::mutex mutex;
        std::vector<Change> received;
    };

    Vst::ParamID findProgramParameter (Vst::IEditController& controller)
    {
        for (int32 i = 0; i < controller.getParameterCount(); ++i)
        {
            Vst::ParameterInfo info {};

            if (controller.getParameterInfo (i, info) == kResultOk && (info.flags & Vst::ParameterInfo::kIsProgramChange) != 0)
                return info.id;
        }

        return Vst::kNoParamId;
    }

    juce::String componentXml (const juce::MemoryBlock& state)
    {
        return state.getSize() > 9 ? juce::String::fromUTF8 ((const char*) state.getData() + 8, (int) state.getSize() - 9)
                                   : juce::String();
    }

    bool waitUntil (const std::function<bool()>& done, int timeoutMs = 5000)
    {
        return HostedPlugin::waitFor (done, timeoutMs);
    }
}

#if QUINDRA_JUCE_PROGRAM_LIST_PATCHED
// The project's JUCE patch: a program the host picked is loaded on the plug-in's message
// thread, and the host's IUnitHandler hears that the whole "Preset Bank" list changed.
TEST (BundleProgramList, TheHostsUnitHandlerHearsOfTheProgramLoaded)
{
    RawModule raw;
    ASSERT_TRUE (raw.isReady());

    FUnknownPtr<Vst::IUnitInfo> unitInfo (raw.controller.get());
    ASSERT_NE (unitInfo, nullptr);
    ASSERT_EQ (unitInfo->getProgramListCount(), 1);
    Vst::ProgramListInfo list {};
    ASSERT_EQ (unitInfo->getProgramListInfo (0, list), kResultOk);
    EXPECT_EQ (RawModule::toString (list.name), "Preset Bank");
    EXPECT_EQ (list.programCount, 128);

    const auto programParameter = findProgramParameter (*raw.controller);
    ASSERT_NE (programParameter, Vst::kNoParamId);

    ListeningHost host (*raw.controller, programParameter);
    ASSERT_EQ (raw.controller->setComponentHandler (&host), kResultOk);

    Vst::String128 name {};
    ASSERT_EQ (unitInfo->getProgramName (list.id, 43, name), kResultOk);
    const auto nameOf43 = RawModule::toString (name);
    EXPECT_TRUE (nameOf43.startsWith ("044  "));

    raw.controller->setParamNormalized (programParameter, 43.0 / 127.0);
    ASSERT_TRUE (waitUntil ([&] { return ! host.changes().empty(); })) << "the host was never told";

    const auto changes = host.changes();
    ASSERT_EQ (changes.size(), 1u);
    EXPECT_EQ (changes[0].list, list.id);
    EXPECT_EQ (changes[0].programIndex, Vst::kAllProgramInvalid);
    EXPECT_EQ (changes[0].program, 43);
    ASSERT_EQ (changes[0].names.size(), 128);
    EXPECT_EQ (changes[0].names[43], nameOf43);
    EXPECT_TRUE (changes[0].names[0].startsWith ("001  "));

    raw.controller->setComponentHandler (nullptr);
}
#endif

// A host that picks a program from its own thread and reads the state at once gets that
// program's state: the read waits for the plug-in's message thread to load it.
TEST (BundleProgramList, AStateReadRightAfterAProgramPickHoldsThatProgram)
{
    juce::String expected;

    {
        RawModule reference;
        ASSERT_TRUE (reference.isReady());
        const auto programParameter = findProgramParameter (*reference.controller);
        reference.controller->setParamNormalized (programParameter, 43.0 / 127.0);
        ASSERT_TRUE (waitUntil ([&] { return componentXml (reference.getState()).contains ("selectedPresetIndex=\"43\""); }));
        expected = componentXml (reference.getState());
    }

    RawModule raw;
    ASSERT_TRUE (raw.isReady());
    const auto programParameter = findProgramParameter (*raw.controller);
    const auto before = raw.getState();

    raw.controller->setParamNormalized (programParameter, 43.0 / 127.0);
    EXPECT_EQ (componentXml (raw.getState()), expected);

    // A state restored right after a pick is what the next read holds.
    raw.controller->setParamNormalized (programParameter, 17.0 / 127.0);
    ASSERT_EQ (raw.setState (before.getData(), before.getSize()), kResultOk);
    EXPECT_EQ (raw.getState(), before);
}
