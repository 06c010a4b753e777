#include "processor/PluginProcessor.h"

QuindraAudioProcessor::QuindraAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "PARAMETERS", createParameterLayout())
{
    cacheParameterPointers();
    loadDefaultPreset();
}

QuindraAudioProcessor::~QuindraAudioProcessor() = default;

const juce::String QuindraAudioProcessor::getName() const { return "Quindra"; }

double QuindraAudioProcessor::getTailLengthSeconds() const { return 2.1; }
bool QuindraAudioProcessor::acceptsMidi() const { return true; }
bool QuindraAudioProcessor::producesMidi() const { return false; }
bool QuindraAudioProcessor::isMidiEffect() const { return false; }

bool QuindraAudioProcessor::hasEditor() const { return true; }

void QuindraAudioProcessor::changeProgramName (int, const juce::String&) {}

bool QuindraAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto isMonoOrStereo = [] (const juce::AudioChannelSet& set)
    {
        return set == juce::AudioChannelSet::mono() || set == juce::AudioChannelSet::stereo();
    };

    return isMonoOrStereo (layouts.getMainInputChannelSet()) && isMonoOrStereo (layouts.getMainOutputChannelSet());
}

void QuindraAudioProcessor::cacheParameterPointers()
{
    for (int i = 0; i < ParameterIds::numGlobalFloats; ++i)
        globalParameterValues[i] = apvts.getRawParameterValue (ParameterIds::globalFloatIds[i]);

    directMidiEnabledValue = apvts.getRawParameterValue (ParameterIds::directMidiEnabled);

    for (int line = 0; line < numDelayLines; ++line)
        for (int kind = 0; kind < ParameterIds::numLineKinds; ++kind)
            lineParameterValues[line][kind] = apvts.getRawParameterValue (ParameterIds::lineParamId (line, kind));
}

void QuindraAudioProcessor::setParameterValue (const juce::String& parameterId, float plainValue)
{
    auto* parameter = apvts.getParameter (parameterId);

    if (parameter == nullptr)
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

void QuindraAudioProcessor::notifyHostOfProgramChange()
{
    updateHostDisplay (juce::AudioProcessorListener::ChangeDetails{}.withProgramChanged (true));
}
