/*
 * Lets tests set and read hosted parameters in plain units. A name goes to findParameter for the
 * live parameter and to rangeFor for its range, and set and get convert through that range to and
 * from the host's 0..1 value. The ranges are kept here by hand, so they must agree with the
 * plug-in's own or every converted value is off.
 */
#pragma once

#include "HostedPlugin.h"

// Plain values for the hosted plug-in's parameters: the host speaks normalised values, so
// each is converted with the parameter's own range.
namespace HostParameters
{
    // The first match wins, and the leading space in each suffix matters: "Time Scale" does not
    // end in " Time" and falls through to its own entry. An unknown name fails the test and yields
    // the default 0..1 range.
    inline juce::NormalisableRange<float> rangeFor (const juce::String& name)
    {
        // The 0.35 skew gives short times more of the travel: 777 ms is 0.388 of the span but
        // about 0.718 normalised.
        if (name.endsWith (" Time"))           return { 1.0f, 2000.0f, 0.01f, 0.35f };
        if (name.endsWith (" Mod Rate"))       return { 0.01f, 10.0f, 0.001f, 0.35f };
        if (name.endsWith (" Mod Depth"))      return { 0.0f, 50.0f, 0.01f };
        if (name.endsWith (" Cut"))            return { 0.0f, 10.0f, 0.01f };
        if (name.endsWith (" Pan"))            return { -100.0f, 100.0f, 0.01f };
        // "Line" is required so that global names with the same ending, such as "Effect Level",
        // reach their wider range below.
        if (name.endsWith (" Feedback") && name.startsWith ("Line")) return { 0.0f, 95.0f, 0.01f };
        if (name.endsWith (" Level") && name.startsWith ("Line")) return { 0.0f, 100.0f, 0.01f };
        if (name.endsWith (" Tap"))            return { 0.0f, 100.0f, 0.01f };
        if (name.endsWith (" Enabled") || name.endsWith (" Phase") || name == "Direct MIDI") return { 0.0f, 1.0f, 1.0f };
        if (name.endsWith (" Wave"))           return { 0.0f, 3.0f, 1.0f };
        if (name.endsWith (" Gain"))           return { -24.0f, 24.0f, 0.01f };
        if (name == "Mix")                     return { 0.0f, 100.0f, 0.01f };
        if (name == "Time Scale")              return { 25.0f, 400.0f, 0.01f };
        if (name == "Feedback Scale")          return { 0.0f, 150.0f, 0.01f };
        if (name == "Mod Depth Scale" || name == "Stereo Width") return { 0.0f, 200.0f, 0.01f };
        if (name == "Effect Level" || name == "Direct Level") return { 0.0f, 125.0f, 0.01f };
        if (name == "Direct Pan")              return { -100.0f, 100.0f, 0.01f };
        ADD_FAILURE() << "no range for " << name;
        return {};
    }

    // A missing parameter ends only this function, not the calling test. With "Mix", 61.5 is sent
    // as 0.615.
    inline void set (juce::AudioPluginInstance& instance, const juce::String& name, float plain)
    {
        auto* p = HostedPlugin::findParameter (instance, name);
        ASSERT_NE (p, nullptr) << name;
        p->setValueNotifyingHost (rangeFor (name).convertTo0to1 (plain));
    }

    // ASSERT cannot be used in a function that returns a value, so a missing parameter is recorded
    // as a failure and reads as 0.
    inline float get (juce::AudioPluginInstance& instance, const juce::String& name)
    {
        auto* p = HostedPlugin::findParameter (instance, name);
        EXPECT_NE (p, nullptr) << name;
        return p != nullptr ? rangeFor (name).convertFrom0to1 (p->getValue()) : 0.0f;
    }

    inline juce::String line (int number, const char* caption) { return "Line " + juce::String (number) + " " + caption; }

    // Neutral globals and every line off: only what a test switches on is heard.
    inline void neutral (juce::AudioPluginInstance& instance)
    {
        // These are plain values, not normalised ones: "Time Scale" 100 in 25..400 goes out as
        // 0.2.
        const std::pair<const char*, float> globals[] {
            { "Input Gain", 0 }, { "Mix", 100 }, { "Output Gain", 0 }, { "Time Scale", 100 }, { "Feedback Scale", 100 },
            { "Mod Depth Scale", 100 }, { "Stereo Width", 100 }, { "Effect Level", 100 }, { "Direct Level", 0 }, { "Direct Pan", 0 },
        };

        for (auto [name, value] : globals)
            set (instance, name, value);

        for (int n = 1; n <= 8; ++n)
            set (instance, line (n, "Enabled"), 0.0f);
    }
}
