#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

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

    /** The one path of every topology edit: the edit runs on a copy and says whether it is
        valid; a valid edit that changed anything is stored and the host told. */
    bool editTopology (const std::function<bool (TopologyArray&)>& edit);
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

    // Program loads and state reads (ProcessorPrograms.cpp).
    void applyPendingProgram();
    void waitForPendingProgram();

    static bool hasCompleteTopologyTree (const juce::ValueTree& topology);
    static bool hasAllParameterEntriesOf (const juce::ValueTree& file, const juce::ValueTree& current);

    // Audio thread only (prepareToPlay and releaseResources run while no block does).
    DelayEngine engine;

    // "Message thread" below means the thread the host calls the processor's state, program
    // and preset functions from; hosts may use another non-audio thread for some of them.

    // Written by the message thread (preset loads, saves, state restore); read there and by
    // the host's getCurrentProgram on any thread. The audio thread does not touch it.
    std::atomic<int> currentPresetIndex { 0 };

    // The slot waiting for handleAsyncUpdate, -1 for none. Written by setCurrentProgram and
    // requestProgram (host or message thread) and by the audio thread's MIDI scan; taken
    // (exchanged) under programLoadLock by the message thread, or by a state read on a host
    // thread when the message thread has not taken it in time; cleared by a state restore.
    std::atomic<int> pendingProgram { -1 };

    // MIDI program change channel filter, 0 = any. Written by the message thread; read by
    // the audio thread's MIDI scan and by the message thread.
    std::atomic<int> midiProgramChangeChannel { 0 };

    // The packed last program-change status. Published by the audio thread's MIDI scan and
    // by the message thread's handleAsyncUpdate (compare-exchange); read by the editor on the
    // message thread.
    std::atomic<uint64_t> lastProgramChangeStatus { 0 };

    // Numbers each MIDI program change the scan weighs while Direct MIDI is on; audio thread only.
    std::atomic<int> midiProgramChangeTokenCounter { 0 };

    // Token of the newest MIDI program change. Written by the audio thread; read by the
    // message thread, which publishes a load's result only for the newest one.
    std::atomic<int> latestMidiProgramChangeToken { 0 };

    // Token and channel of the MIDI request in pendingProgram, 0 for none. Written by the audio
    // thread's MIDI scan; cleared by setCurrentProgram (host or message thread); taken by the
    // message thread's handleAsyncUpdate.
    std::atomic<int> pendingMidiToken { 0 };
    std::atomic<int> pendingMidiChannel { 0 };

    // Set by the message thread when an imported file makes the slot count as edited, cleared
    // by captureBaseline; read by the message thread and by the host's getProgramName.
    std::atomic<bool> presetModified { false };

    // The imported file's name, shown for the current slot while presetModified is set.
    // Written by the message thread; read by getPresetDisplayName, which the host may call from
    // another thread, hence the lock. Never taken on the audio thread.
    juce::CriticalSection loadedPresetNameLock;
    juce::String loadedPresetName;

    // Raw parameter values owned by apvts, in the order of quindra::globalParameters and
    // quindra::lineParameters. Written by whichever thread the host sets a parameter on (audio
    // or message) and by the message thread's preset and state loads; read by the audio thread
    // (makeDspSnapshot, the MIDI scan) and by the message thread (signature, isDirectMidiEnabled).
    std::atomic<float>* globalParameterValues[quindra::numGlobalFloats] {};
    std::atomic<float>* directMidiEnabledValue = nullptr;
    std::atomic<float>* lineParameterValues[numDelayLines][quindra::numLineKinds] {};

    // The routing, one atomic per field. Written by the message thread (topology edits, preset
    // loads, state restore); read by the audio thread once per block (makeDspSnapshot) and by
    // the message thread.
    std::atomic<int> topologyInput[numDelayLines] {};
    std::atomic<int> topologyGroupStart[numDelayLines] {};
    std::atomic<int> topologyGroupEnd[numDelayLines] {};
    std::atomic<int> topologySync[numDelayLines] {};
    std::atomic<float> topologySyncPhase[numDelayLines] {};

    // Signature of the state the current slot was loaded or saved with. Written and read by the
    // message thread (captureBaseline, state restore, isModified, handleAsyncUpdate).
    std::atomic<uint64_t> presetBaselineSignature { 0 };

    // Held by every preset load, save, import and state restore and by every state read, on
    // whichever thread runs it, so that a state read never sees a load half done. Never taken
    // on the audio thread. Recursive: a load may run inside another (a restore loads a slot).
    juce::CriticalSection programLoadLock;

    // Signalled by whichever thread takes a pending program and has loaded it; a state read on
    // another thread than the message thread waits on it for the message thread's load.
    juce::WaitableEvent pendingProgramTaken;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuindraAudioProcessor)
};
