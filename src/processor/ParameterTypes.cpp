#include "processor/ParameterTypes.h"

#include "state/StateNumbers.h"

#include <cmath>

ToggleParameter::ToggleParameter (const juce::ParameterID& parameterId, const juce::String& parameterName, bool defaultOn)
    : RangedAudioParameter (parameterId, parameterName),
      defaultValue (defaultOn ? 1.0f : 0.0f),
      value (defaultValue)
{
}

float ToggleParameter::getValue() const { return value.load(); }

// NaN compares false and reads as off, like anything below the middle.
void ToggleParameter::setValue (float newValue) { value.store (newValue >= 0.5f ? 1.0f : 0.0f); }

float ToggleParameter::getDefaultValue() const { return defaultValue; }
int ToggleParameter::getNumSteps() const { return 2; }
bool ToggleParameter::isDiscrete() const { return true; }
bool ToggleParameter::isBoolean() const { return true; }

juce::String ToggleParameter::getText (float normalisedValue, int) const
{
    return normalisedValue >= 0.5f ? TRANS ("On") : TRANS ("Off");
}

float ToggleParameter::getValueForText (const juce::String& text) const
{
    const auto lower = text.toLowerCase();

    for (const auto& on : { TRANS ("on"), TRANS ("yes"), TRANS ("true") })
        if (lower == on)
            return 1.0f;

    for (const auto& off : { TRANS ("off"), TRANS ("no"), TRANS ("false") })
        if (lower == off)
            return 0.0f;

    // Any other text counts by its integer, read without JUCE's overflow on long digit runs.
    return StateNumbers::toInt64 (text, 0) != 0 ? 1.0f : 0.0f;
}

//==============================================================================
void NumberParameter::valueChanged (float newPlainValue)
{
    if (std::isnan (newPlainValue))
        setValueNotifyingHost (0.0f);
}

void ChoiceParameter::valueChanged (int)
{
    // The index of a NaN is meaningless; the normalised value shows it.
    if (std::isnan (static_cast<const juce::AudioProcessorParameter&> (*this).getValue()))
        setValueNotifyingHost (0.0f);
}
