/*
 * Answers the processor's state calls with fixed results; only buildStateTree returns content, a
 * copy of the apvts state.
 */
#include "PluginProcessor.h"

// Placeholder until the state tree lands.
juce::ValueTree QuindraAudioProcessor::buildStateTree (bool) { return apvts.copyState(); }
// Returns false without reading the tree, so a caller can tell that nothing was applied.
bool QuindraAudioProcessor::applyStateTree (const juce::ValueTree&, bool) { return false; }
// Being constant, it compares equal before and after a change.
uint64_t QuindraAudioProcessor::computeStateSignature() const { return 0; }
bool QuindraAudioProcessor::hasParameterEntry (const juce::ValueTree&, const juce::String&) { return false; }
void QuindraAudioProcessor::removeParameterEntry (juce::ValueTree&, const juce::String&) {}
void QuindraAudioProcessor::copyParameterEntry (juce::ValueTree&, const juce::ValueTree&, const juce::String&) {}
void QuindraAudioProcessor::setParameterEntryValue (juce::ValueTree&, const juce::String&, float) {}
void QuindraAudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void QuindraAudioProcessor::setStateInformation (const void*, int) {}
