/*
 * Declares the makers for single percent, toggle and choice parameters, which the full layout also
 * uses. The objects are the project's own types, so a NaN from the host becomes 0 in each.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "processor/ParameterTypes.h"

#include <memory>

std::unique_ptr<juce::AudioParameterFloat> makePercentParameter (const juce::ParameterID& id, const juce::String& name,
                                                                 float start, float end, float defaultValue);
std::unique_ptr<ToggleParameter> makeDirectMidiParameter (const juce::ParameterID& id, bool defaultValue);
std::unique_ptr<juce::AudioParameterChoice> makeChoiceParameter (const juce::ParameterID& id, const juce::String& name,
                                                                 const juce::StringArray& choices, int defaultIndex);
