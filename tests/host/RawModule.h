/*
 * Loads the plug-in's shared library, runs its entry function and takes component and controller
 * from its factory, then initialises both and connects them in both directions. Construction stops
 * at the first step that fails and leaves isReady() false, so callers check that before they touch
 * the public pointers or the state methods. The destructor undoes the steps in reverse, and the
 * library stays open until all the plug-in's objects are released.
 */
#pragma once

#include "HostedPlugin.h"

#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

#include <cstring>

// The plug-in module driven through the bare VST3 interfaces, as a host without JUCE sees it:
// component and controller from the factory, connected to each other.
class RawModule
{
public:
    RawModule()
    {
        using namespace Steinberg;

        const auto so = HostedPlugin::bundle().getChildFile ("Contents/x86_64-linux/Quindra.so");

        if (! module.open (so.getFullPathName()))
            return;

        using EntryFn = bool (*) (void*);
        using FactoryFn = IPluginFactory* (*)();
        exitModule = (ExitFn) module.getFunction ("ModuleExit");
        auto entry = (EntryFn) module.getFunction ("ModuleEntry");
        auto getFactory = (FactoryFn) module.getFunction ("GetPluginFactory");

        // ModuleEntry gets the native library handle and must succeed before the factory is asked
        // for.
        if (entry == nullptr || getFactory == nullptr || ! entry (module.getNativeHandle()))
            return;

        // Set only after a successful entry, so ModuleExit is called just for a module that was
        // entered.
        entered = true;
        // False adopts the reference the call already returned; adding another would keep the
        // factory alive past ModuleExit.
        factory = IPtr<IPluginFactory> (getFactory(), false);

        if (factory == nullptr)
            return;

        component = create<Vst::IComponent> (kVstAudioEffectClass);
        controller = create<Vst::IEditController> (kVstComponentControllerClass);

        if (component == nullptr || controller == nullptr
            || component->initialize (nullptr) != kResultOk
            || controller->initialize (nullptr) != kResultOk)
            return;

        componentPoint = FUnknownPtr<Vst::IConnectionPoint> (component.get());
        controllerPoint = FUnknownPtr<Vst::IConnectionPoint> (controller.get());

        if (componentPoint == nullptr || controllerPoint == nullptr)
            return;

        componentPoint->connect (controllerPoint);
        controllerPoint->connect (componentPoint);
        ready = true;
    }

    ~RawModule()
    {
        if (ready)
        {
            componentPoint->disconnect (controllerPoint);
            controllerPoint->disconnect (componentPoint);
        }

        componentPoint = nullptr;
        controllerPoint = nullptr;

        if (controller != nullptr)
            controller->terminate();

        if (component != nullptr)
            component->terminate();

        // These two are declared before the module member, so they would be destroyed after it
        // closes the library. Clearing them here makes their final release run while the plug-in's
        // code is still loaded.
        controller = nullptr;
        component = nullptr;
        factory = nullptr;

        if (entered && exitModule != nullptr)
            exitModule();
    }

    bool isReady() const { return ready; }

    juce::MemoryBlock getState()
    {
        Steinberg::MemoryStream stream;
        // A failed read marks the test as failed but does not stop it; the bytes written so far
        // are still returned.
        EXPECT_EQ (component->getState (&stream), Steinberg::kResultOk);
        return { stream.getData(), (size_t) stream.getSize() };
    }

    Steinberg::tresult setState (const void* data, size_t size)
    {
        Steinberg::MemoryStream stream;
        Steinberg::int32 written = 0;
        stream.write (const_cast<void*> (data), (Steinberg::int32) size, &written);
        // Writing leaves the position at the end, where the component would find nothing to read.
        stream.seek (0, Steinberg::IBStream::kIBSeekSet, nullptr);
        return component->setState (&stream);
    }

    /** A component state in JUCE's wrapping of XML state (magic, length, text, a zero byte)
        around any bytes. */
    static juce::MemoryBlock wrapState (const void* text, size_t size)
    {
        juce::MemoryOutputStream out;
        // JUCE writes integers little-endian, so this lands as bytes 56 43 32 21. A text of 5
        // bytes gives a block of 14: 8 of header, 5 of text, 1 zero.
        out.writeInt (0x21324356);
        out.writeInt ((int) size);
        out.write (text, size);
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    static juce::String toString (const Steinberg::Vst::String128 text)
    {
        return juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) text));
    }

    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;

private:
    // Returns the first class of the category that can be instantiated, passing over those that
    // fail; null when none is left.
    template <typename Interface>
    Steinberg::IPtr<Interface> create (const char* category)
    {
        using namespace Steinberg;

        for (int32 i = 0; i < factory->countClasses(); ++i)
        {
            PClassInfo info {};

            if (factory->getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, category) == 0)
            {
                Interface* object = nullptr;

                if (factory->createInstance (info.cid, Interface::iid, (void**) &object) == kResultOk && object != nullptr)
                    return IPtr<Interface> (object, false);
            }
        }

        return {};
    }

    using ExitFn = bool (*)();

    juce::DynamicLibrary module;
    ExitFn exitModule = nullptr;
    bool entered = false, ready = false;

public:
    Steinberg::IPtr<Steinberg::IPluginFactory> factory;
    Steinberg::FUnknownPtr<Steinberg::Vst::IConnectionPoint> componentPoint, controllerPoint;
};
