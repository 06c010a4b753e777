/*
 * Turns the parameter tables into the JUCE parameters that apvts is built from.
 * createParameterLayout goes through the tables and hands each entry to a maker, which picks the
 * parameter type and range from the entry. It is static and runs in the processor's initialiser
 * list, so it can use no member of the processor. Line IDs come from lineParamId, which
 * cacheParameterPointers uses again to find the same parameters.
 */
#include "processor/ParameterLayout.h"

#include "dsp/ParameterTable.h"
#include "processor/PluginProcessor.h"

namespace
{
    // Shared by every parameter here. JUCE sorts Audio Unit parameters by this hint, so raising it
    // for existing ones would change their order.
    constexpr int versionHint = 1;

    juce::ParameterID pid (const juce::String& id) { return { id, versionHint }; }

    // The position of a text is the index the parameter holds, so reordering the table changes
    // what a stored index means.
    juce::StringArray choiceTexts (const quindra::LineParameterInfo& info)
    {
        juce::StringArray texts;

        for (int i = 0; i < info.numChoices(); ++i)
            texts.add (info.choices[(size_t) i]);

        return texts;
    }

    // A template because global and line entries are different types. The default comes in
    // separately since a line entry holds one per line.
    template <typename Info>
    std::unique_ptr<juce::RangedAudioParameter> makeNumber (const Info& info, const juce::String& id,
                                                            const juce::String& name, float defaultValue)
    {
        const auto& r = info.range;

        // Only start and end are taken from the table here; step, skew and label are fixed by
        // makePercentParameter.
        if (info.type == quindra::ParameterType::percent)
            return makePercentParameter (pid (id), name, r.start, r.end, defaultValue);

        return std::make_unique<NumberParameter> (pid (id), name,
                                                  juce::NormalisableRange<float> (r.start, r.end, r.interval, r.skew),
                                                  defaultValue,
                                                  juce::AudioParameterFloatAttributes().withLabel (info.label));
    }

    std::unique_ptr<juce::RangedAudioParameter> makeLineParameter (int line, int kind)
    {
        const auto& info = quindra::lineParameters[kind];
        const auto id = ParameterIds::lineParamId (line, kind);
        const auto name = "Line " + juce::String (line + 1) + " " + info.name;
        const auto defaultValue = info.defaultValue[(size_t) line];

        // Defaults are floats for every type: a toggle is on from 0.5 up, and a choice index drops
        // its fraction.
        switch (info.type)
        {
            case quindra::ParameterType::toggle:
                return std::make_unique<ToggleParameter> (pid (id), name, defaultValue >= 0.5f);
            case quindra::ParameterType::choice:
                return makeChoiceParameter (pid (id), name, choiceTexts (info), (int) defaultValue);
            case quindra::ParameterType::number:
            case quindra::ParameterType::percent:
                break;
        }

        return makeNumber (info, id, name, defaultValue);
    }
}

// Steps of 0.01 without skew: in a range of 0 to 100, 33.337 snaps to 33.34.
std::unique_ptr<juce::AudioParameterFloat> makePercentParameter (const juce::ParameterID& id, const juce::String& name,
                                                                 float start, float end, float defaultValue)
{
    return std::make_unique<NumberParameter> (id, name, juce::NormalisableRange<float> (start, end, 0.01f, 1.0f),
                                              defaultValue, juce::AudioParameterFloatAttributes().withLabel ("%"));
}

std::unique_ptr<ToggleParameter> makeDirectMidiParameter (const juce::ParameterID& id, bool defaultValue)
{
    return std::make_unique<ToggleParameter> (id, quindra::directMidiParameter.name, defaultValue);
}

std::unique_ptr<juce::AudioParameterChoice> makeChoiceParameter (const juce::ParameterID& id, const juce::String& name,
                                                                 const juce::StringArray& choices, int defaultIndex)
{
    return std::make_unique<ChoiceParameter> (id, name, choices, defaultIndex);
}

// The order of the add calls is the order of the processor's parameter list: globals, Direct MIDI,
// then all kinds of the first line before the second line begins.
juce::AudioProcessorValueTreeState::ParameterLayout QuindraAudioProcessor::createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    for (const auto& info : quindra::globalParameters)
        layout.add (makeNumber (info, info.id, info.name, info.defaultValue));

    layout.add (makeDirectMidiParameter (pid (quindra::directMidiParameter.id), quindra::directMidiParameter.defaultValue));

    for (int line = 0; line < numDelayLines; ++line)
        for (int kind = 0; kind < quindra::numLineKinds; ++kind)
            layout.add (makeLineParameter (line, kind));

    return layout;
}
