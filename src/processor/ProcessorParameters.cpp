#include "processor/PluginProcessor.h"

#include <cmath>

// Reading and setting parameters by ID; the raw-value caches the audio thread reads.

void QuindraAudioProcessor::cacheParameterPointers()
{
    for (int i = 0; i < quindra::numGlobalFloats; ++i)
        globalParameterValues[i] = apvts.getRawParameterValue (quindra::globalParameters[i].id);

    directMidiEnabledValue = apvts.getRawParameterValue (quindra::directMidiParameter.id);

    for (int line = 0; line < numDelayLines; ++line)
        for (int kind = 0; kind < quindra::numLineKinds; ++kind)
            lineParameterValues[line][kind] = apvts.getRawParameterValue (ParameterIds::lineParamId (line, kind));
}

void QuindraAudioProcessor::setParameterValue (const juce::String& parameterId, float plainValue)
{
    auto* parameter = apvts.getParameter (parameterId);

    // NaN or infinity would pass the range's clamp as NaN or the range's end.
    if (parameter == nullptr || ! std::isfinite (plainValue))
        return;

    const auto& range = apvts.getParameterRange (parameterId);
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (plainValue)));
    parameter->endChangeGesture();
}

void QuindraAudioProcessor::setDirectMidiParameter (bool on, bool notifyHost)
{
    auto* parameter = apvts.getParameter (ParameterIds::directMidiEnabled);

    if (parameter == nullptr)
        return;

    const auto& range = apvts.getParameterRange (ParameterIds::directMidiEnabled);
    const auto normalised = range.convertTo0to1 (range.snapToLegalValue (on ? 1.0f : 0.0f));

    if (notifyHost)
    {
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (normalised);
        parameter->endChangeGesture();
    }
    else
    {
        // setValue alone tells no listener, and the tree's raw value (which the audio thread
        // and isDirectMidiEnabled read) only follows listener calls, so it is brought along here.
        parameter->setValue (normalised);
        if (directMidiEnabledValue != nullptr)
            directMidiEnabledValue->store (range.convertFrom0to1 (normalised));
    }
}
