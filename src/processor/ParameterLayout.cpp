#include "processor/ParameterLayout.h"

#include "dsp/ParameterIds.h"
#include "processor/PluginProcessor.h"

namespace
{
    constexpr int versionHint = 1;

    juce::ParameterID pid (const juce::String& id) { return { id, versionHint }; }

    std::unique_ptr<juce::AudioParameterFloat> makeFloat (const juce::String& id, const juce::String& name,
                                                          juce::NormalisableRange<float> range, float defaultValue,
                                                          const juce::String& label)
    {
        return std::make_unique<juce::AudioParameterFloat> (pid (id), name, range, defaultValue,
                                                            juce::AudioParameterFloatAttributes().withLabel (label));
    }

    // Layout defaults per line: time, feedback, level, pan, mod rate, mod depth.
    constexpr float lineDefaults[8][6] {
        {  22.0f,  0.0f, 60.0f,  -70.0f, 0.18f, 3.0f },
        {  29.0f,  0.0f, 60.0f,   70.0f, 0.23f, 3.0f },
        {  41.0f,  5.0f, 45.0f,  -45.0f, 0.31f, 4.0f },
        {  53.0f,  5.0f, 45.0f,   45.0f, 0.27f, 4.0f },
        {  82.0f, 10.0f, 35.0f,  -25.0f, 0.16f, 5.0f },
        { 107.0f, 10.0f, 35.0f,   25.0f, 0.21f, 5.0f },
        { 241.0f, 18.0f, 25.0f, -100.0f, 0.11f, 6.0f },
        { 327.0f, 18.0f, 25.0f,  100.0f, 0.13f, 6.0f },
    };
}

std::unique_ptr<juce::AudioParameterFloat> makePercentParameter (const juce::ParameterID& id, const juce::String& name,
                                                                 float start, float end, float defaultValue)
{
    return std::make_unique<juce::AudioParameterFloat> (id, name, juce::NormalisableRange<float> (start, end, 0.01f, 1.0f),
                                                        defaultValue, juce::AudioParameterFloatAttributes().withLabel ("%"));
}

std::unique_ptr<juce::AudioParameterBool> makeDirectMidiParameter (const juce::ParameterID& id, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (id, "Direct MIDI", defaultValue);
}

std::unique_ptr<juce::AudioParameterChoice> makeChoiceParameter (const juce::ParameterID& id, const juce::String& name,
                                                                 const juce::StringArray& choices, int defaultIndex)
{
    return std::make_unique<juce::AudioParameterChoice> (id, name, choices, defaultIndex);
}

juce::AudioProcessorValueTreeState::ParameterLayout QuindraAudioProcessor::createParameterLayout()
{
    using namespace ParameterIds;
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    layout.add (makeFloat (inputGain, "Input Gain", { -24.0f, 24.0f, 0.01f, 1.0f }, 0.0f, "dB"));
    layout.add (makePercentParameter (pid (mix), "Mix", 0.0f, 100.0f, 35.0f));
    layout.add (makeFloat (outputGain, "Output Gain", { -24.0f, 24.0f, 0.01f, 1.0f }, 0.0f, "dB"));
    layout.add (makePercentParameter (pid (timeScale), "Time Scale", 25.0f, 400.0f, 100.0f));
    layout.add (makePercentParameter (pid (feedbackScale), "Feedback Scale", 0.0f, 150.0f, 100.0f));
    layout.add (makePercentParameter (pid (modDepthScale), "Mod Depth Scale", 0.0f, 200.0f, 100.0f));
    layout.add (makePercentParameter (pid (stereoWidth), "Stereo Width", 0.0f, 200.0f, 100.0f));
    layout.add (makePercentParameter (pid (effectLevel), "Effect Level", 0.0f, 125.0f, 100.0f));
    layout.add (makePercentParameter (pid (directLevel), "Direct Level", 0.0f, 125.0f, 100.0f));
    layout.add (makePercentParameter (pid (directPan), "Direct Pan", -100.0f, 100.0f, 0.0f));
    layout.add (makeDirectMidiParameter (pid (directMidiEnabled), false));

    for (int line = 0; line < numDelayLines; ++line)
    {
        const auto* d = lineDefaults[line];
        const auto prefix = "Line " + juce::String (line + 1) + " ";

        layout.add (std::make_unique<juce::AudioParameterBool> (pid (lineEnabledParamId (line)), prefix + "Enabled", true));
        layout.add (makeFloat (lineTimeParamId (line), prefix + "Time", { 1.0f, 2000.0f, 0.01f, 0.35f }, d[0], "ms"));
        layout.add (makePercentParameter (pid (lineLevelParamId (line)), prefix + "Level", 0.0f, 100.0f, d[2]));
        layout.add (makePercentParameter (pid (linePanParamId (line)), prefix + "Pan", -100.0f, 100.0f, d[3]));
        layout.add (makePercentParameter (pid (lineFeedbackParamId (line)), prefix + "Feedback", 0.0f, 95.0f, d[1]));
        layout.add (makeFloat (lineModRateParamId (line), prefix + "Mod Rate", { 0.01f, 10.0f, 0.001f, 0.35f }, d[4], "Hz"));
        layout.add (makeFloat (lineModDepthParamId (line), prefix + "Mod Depth", { 0.0f, 50.0f, 0.01f, 1.0f }, d[5], "ms"));
        layout.add (makeFloat (lineLowCutParamId (line), prefix + "Low Cut", { 0.0f, 10.0f, 0.01f, 1.0f }, 0.0f, {}));
        layout.add (makeFloat (lineHighCutParamId (line), prefix + "High Cut", { 0.0f, 10.0f, 0.01f, 1.0f }, 0.0f, {}));
        layout.add (makeChoiceParameter (pid (linePhaseParamId (line)), prefix + "Phase", { "Normal", "Reverse" }, 0));
        layout.add (makeChoiceParameter (pid (lineWaveParamId (line)), prefix + "Wave",
                                         { "Sine", "Triangle", "Saw Up", "Saw Down" }, 0));
        layout.add (makePercentParameter (pid (lineTapParamId (line)), prefix + "Tap", 0.0f, 100.0f, 100.0f));
    }

    return layout;
}
