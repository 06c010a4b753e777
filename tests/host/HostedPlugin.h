#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include "support/RequireDisplay.h"

#include <memory>

// Loads the built bundle from disk the way a VST3 host sees it.
namespace HostedPlugin
{
    // The bundle this build made, unless QUINDRA_VST3_BUNDLE in the environment names another
    // (the Release bundle users install goes through the same tests that way).
    inline juce::File bundle()
    {
        return juce::File (juce::SystemStats::getEnvironmentVariable ("QUINDRA_VST3_BUNDLE", QUINDRA_VST3_BUNDLE));
    }

    inline juce::OwnedArray<juce::PluginDescription> describe()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, bundle().getFullPathName());
        return types;
    }

    inline std::unique_ptr<juce::AudioPluginInstance> load (double sampleRate = 48000.0, int blockSize = 512)
    {
        auto types = describe();

        if (types.isEmpty())
        {
            ADD_FAILURE() << "no plug-in found in " << bundle().getFullPathName();
            return {};
        }

        juce::VST3PluginFormat format;
        juce::String error;
        auto instance = format.createInstanceFromDescription (*types[0], sampleRate, blockSize, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    // The wrapper loads presets asynchronously on the plug-in's message thread; hosts pump it.
    inline void pumpMessages (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    template <typename Predicate>
    bool waitFor (Predicate&& done, int timeoutMs = 3000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        while (! done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;

            pumpMessages (10);
        }

        return true;
    }

    // The plug-in's own state inside the host's: JUCE's host keeps the component's blob
    // base64-encoded in an XML of its own; the blob holds the plug-in's XML after 8 bytes.
    inline std::unique_ptr<juce::XmlElement> componentStateXml (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock hostState;
        instance.getStateInformation (hostState);
        auto hostXml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
        auto* componentXml = hostXml != nullptr ? hostXml->getChildByName ("IComponent") : nullptr;
        juce::MemoryBlock componentState;

        if (componentXml == nullptr || ! componentState.fromBase64Encoding (componentXml->getAllSubText())
            || componentState.getSize() <= 8)
        {
            ADD_FAILURE() << "no component state in the host's state";
            return {};
        }

        const auto text = juce::String::fromUTF8 ((const char*) componentState.getData() + 8, (int) componentState.getSize() - 8);
        return juce::parseXML (text.substring (text.indexOf ("<PARAMETERS")));
    }

    // The host knows parameters by their names (VST3 identifies them by number).
    inline juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance, const juce::String& name)
    {
        for (auto* p : instance.getParameters())
            if (p->getName (100) == name)
                return p;

        return nullptr;
    }
}
