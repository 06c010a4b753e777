#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

/*  The plug-in's parameter types. Each takes any normalised value a host sets (VST3 hosts may
    send any number, NaN included) as a value the parameter can hold, at once, so the value in
    effect, the normalised value the parameter reports and a saved state never disagree.
    setValue runs on whichever thread the host sets parameters from, the audio thread included.
*/

/*  An on/off parameter whose normalised value is always exactly 0 or 1, as JUCE's
    AudioParameterBool shows and reads it otherwise (the text "On" or "Off", the same texts
    read back). AudioParameterBool keeps any normalised value a host sets: a toggle at 0.122
    plays "off" but reports 0.122 until a restore of the same state makes it 0. Here the value
    snaps to its state the moment it is set; setValue only stores an atomic.
*/
class ToggleParameter final : public juce::RangedAudioParameter
{
public:
    ToggleParameter (const juce::ParameterID& parameterId, const juce::String& parameterName, bool defaultOn);

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

    float getValue() const override;
    void setValue (float newValue) override;
    float getDefaultValue() const override;
    int getNumSteps() const override;
    bool isDiscrete() const override;
    bool isBoolean() const override;
    juce::String getText (float normalisedValue, int maximumStringLength) const override;
    float getValueForText (const juce::String& text) const override;

private:
    const juce::NormalisableRange<float> range { 0.0f, 1.0f, 1.0f };
    const float defaultValue;
    std::atomic<float> value;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleParameter)
};

/*  JUCE's float and choice parameters, except that a NaN normalised value (which JUCE's range
    passes through as NaN) becomes 0, the start of the range, as text that is no number does in
    a saved state. JUCE calls valueChanged inside setValue, right after storing the value.
*/
class NumberParameter final : public juce::AudioParameterFloat
{
public:
    using AudioParameterFloat::AudioParameterFloat;

private:
    void valueChanged (float newPlainValue) override;
};

class ChoiceParameter final : public juce::AudioParameterChoice
{
public:
    using AudioParameterChoice::AudioParameterChoice;

private:
    void valueChanged (int newIndex) override;
};
