#include "processor/PluginProcessor.h"

#include "state/StateKeys.h"

// Construction, identity, buses and the editor. Each other job has a file of its own:
// ProcessorAudio (audio and snapshot), ProcessorParameters and ParameterLayout,
// ProcessorTopology, ProcessorState, ProcessorPrograms (programs and MIDI program
// change), ProcessorPresets (presets and baseline).

QuindraAudioProcessor::QuindraAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, StateKeys::state, createParameterLayout())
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
