#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <cstdint>

#include "dsp/DelayEngine.h"
#include "dsp/DspSnapshot.h"
#include "dsp/LineTopology.h"
#include "dsp/ParameterTable.h"
#include "processor/ProgramChange.h"

class QuindraAudioProcessor : public juce::AudioProcessor,
                              public juce::AsyncUpdater
{
public:
    QuindraAudioProcessor();
    ~QuindraAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;

    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void handleAsyncUpdate() override;

    //============================================================================== parameters
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    /** Sets one parameter from a plain value inside a change gesture; unknown IDs and
        non-finite values do nothing. */
    void setParameterValue (const juce::String& parameterId, float plainValue);

    /** Sets "directMidiEnabled"; with notifyHost false the host sees no gesture and no notification. */
    void setDirectMidiParameter (bool on, bool notifyHost);

    //============================================================================== state
    juce::ValueTree buildStateTree (bool forHost);
    bool applyStateTree (const juce::ValueTree& tree, bool fromHost);
    uint64_t computeStateSignature() const;

    static bool hasParameterEntry (const juce::ValueTree& tree, const juce::String& id);
    static void removeParameterEntry (juce::ValueTree& tree, const juce::String& id);
    static void copyParameterEntry (juce::ValueTree& target, const juce::ValueTree& source, const juce::String& id);
    static void setParameterEntryValue (juce::ValueTree& tree, const juce::String& id, float value);

    //============================================================================== topology
    TopologyArray getTopology() const;
    void setTopology (const TopologyArray& records);

    bool setInputSource (int line, int source);
    bool setSyncSource (int line, int source);
    bool setSyncPhase (int line, float value);
    bool setGroupRange (int line, int start, int end);
    bool canSetGroupRange (int line, int start, int end) const;

    //============================================================================== programs and MIDI program change
    void requestProgram (int index);
    void setMidiProgramChangeChannel (int channel);
    int getMidiProgramChangeChannel() const;
    void setDirectMidiEnabled (bool on);
    bool isDirectMidiEnabled() const;
    MidiProgramChangeStatus getLastProgramChangeStatus() const;
    void publishProgramChangeStatus (int result, int program, int channel);

    static uint64_t packMidiProgramStatus (uint32_t sequence, int result, int program, int channel);
    static int unpackStatusResult (uint64_t word);
    static int unpackStatusProgram (uint64_t word);
    static int unpackStatusChannel (uint64_t word);
    static uint32_t unpackStatusSequence (uint64_t word);
    static int clampMidiChannel (int channel);
    static int clampPresetIndex (int index);

    //============================================================================== presets
    bool loadPreset (int index);
    void applyFactoryPreset (int index);
    bool loadDefaultPreset();
    bool loadPresetFile (const juce::File& file, juce::String& error);
    void captureBaseline();
    bool isModified() const;
    int getCurrentPresetIndex() const;
    static int getPresetCount();
    juce::String getPresetDisplayName (int index) const;
    static juce::String getFactoryPresetDisplayName (int index);
    static juce::String getSlotNumberLabel (int index);
    juce::String getPresetListLabel (int index) const;
    static bool hasUserPreset (int slot);
    static bool hasAnyUserPreset();
    static juce::File getUserPresetDirectory();
    bool saveUserPreset (int slot, const juce::String& name);
    bool restoreCurrentUserPreset();
    bool restoreAllUserPresets();

    //============================================================================== engine
    DspSnapshot makeDspSnapshot() const;

    juce::AudioProcessorValueTreeState apvts;

private:
    friend struct QuindraProcessorTestAccess;

    void cacheParameterPointers();
    void notifyHostOfTopologyChange();
    void notifyHostOfProgramChange();
    void scanMidiProgramChanges (const juce::MidiBuffer& midiMessages);

    // Steps of applyStateTree and the preset loads (ProcessorState.cpp).
    static int readInt (const juce::ValueTree& tree, const juce::Identifier& key, int fallback);
    void applyLegacyKeys (juce::ValueTree& working, const juce::ValueTree& current, bool fromHost, bool legacy, bool legacyOn);
    void makeEntriesCanonical (juce::ValueTree& working);
    void addMissingEntries (juce::ValueTree& working, const juce::ValueTree& current);
    void applyTopology (const juce::ValueTree& working, int index);
    void syncNormalisedValues();
    void applyBaseline (const juce::ValueTree& tree, bool fromHost);
    void cancelProgramRequests();

    static bool hasCompleteTopologyTree (const juce::ValueTree& topology);
    static bool hasAllParameterEntriesOf (const juce::ValueTree& file, const juce::ValueTree& current);

    DelayEngine engine;

    std::atomic<int> currentPresetIndex { 0 };
    std::atomic<int> pendingProgram { -1 };
    std::atomic<int> midiProgramChangeChannel { 0 };
    std::atomic<uint64_t> lastProgramChangeStatus { 0 };
    std::atomic<int> midiProgramChangeTokenCounter { 0 };
    std::atomic<int> latestMidiProgramChangeToken { 0 };
    std::atomic<int> pendingMidiToken { 0 };
    std::atomic<int> pendingMidiChannel { 0 };
    std::atomic<bool> presetModified { false };
    juce::CriticalSection loadedPresetNameLock;
    juce::String loadedPresetName;

    std::atomic<float>* globalParameterValues[quindra::numGlobalFloats] {};
    std::atomic<float>* directMidiEnabledValue = nullptr;
    std::atomic<float>* lineParameterValues[numDelayLines][quindra::numLineKinds] {};

    std::atomic<int> topologyInput[numDelayLines] {};
    std::atomic<int> topologyGroupStart[numDelayLines] {};
    std::atomic<int> topologyGroupEnd[numDelayLines] {};
    std::atomic<int> topologySync[numDelayLines] {};
    std::atomic<float> topologySyncPhase[numDelayLines] {};

    std::atomic<uint64_t> presetBaselineSignature { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuindraAudioProcessor)
};
