/*
 * Gives tests references to the processor's non-public fields, so they can both check and preset
 * its internal state, and forwards to a few of its internal functions. The references stay valid
 * only as long as the processor. The loaded preset name is the exception: it is guarded by a lock,
 * so it is copied in and out instead.
 */
#pragma once

#include "processor/PluginProcessor.h"

// Reaches the processor's private fields for tests.
struct QuindraProcessorTestAccess
{
    static auto& engine (QuindraAudioProcessor& p)                        { return p.engine; }
    static auto& currentPresetIndex (QuindraAudioProcessor& p)            { return p.currentPresetIndex; }
    static auto& pendingProgram (QuindraAudioProcessor& p)                { return p.pendingProgram; }
    static auto& midiProgramChangeChannel (QuindraAudioProcessor& p)      { return p.midiProgramChangeChannel; }
    static auto& lastProgramChangeStatus (QuindraAudioProcessor& p)       { return p.lastProgramChangeStatus; }
    static auto& midiProgramChangeTokenCounter (QuindraAudioProcessor& p) { return p.midiProgramChangeTokenCounter; }
    static auto& latestMidiProgramChangeToken (QuindraAudioProcessor& p)  { return p.latestMidiProgramChangeToken; }
    static auto& pendingMidiToken (QuindraAudioProcessor& p)              { return p.pendingMidiToken; }
    static auto& pendingMidiChannel (QuindraAudioProcessor& p)            { return p.pendingMidiChannel; }
    static auto& presetModified (QuindraAudioProcessor& p)                { return p.presetModified; }
    static auto& presetBaselineSignature (QuindraAudioProcessor& p)       { return p.presetBaselineSignature; }

    static juce::String loadedPresetName (QuindraAudioProcessor& p)
    {
        // The returned copy is made before the lock is released, so the caller never holds a
        // reference to the guarded string.
        const juce::ScopedLock lock (p.loadedPresetNameLock);
        return p.loadedPresetName;
    }

    static void setLoadedPresetName (QuindraAudioProcessor& p, const juce::String& name)
    {
        const juce::ScopedLock lock (p.loadedPresetNameLock);
        p.loadedPresetName = name;
    }

    static bool hasCompleteTopologyTree (const juce::ValueTree& t)                                  { return QuindraAudioProcessor::hasCompleteTopologyTree (t); }
    static bool hasAllParameterEntriesOf (const juce::ValueTree& f, const juce::ValueTree& c)     { return QuindraAudioProcessor::hasAllParameterEntriesOf (f, c); }
    // Runs only the MIDI scan on the given buffer, without a whole processBlock call; its effects
    // can then be read through the pending fields above.
    static void scanMidiProgramChanges (QuindraAudioProcessor& p, const juce::MidiBuffer& m)       { p.scanMidiProgramChanges (m); }
};
