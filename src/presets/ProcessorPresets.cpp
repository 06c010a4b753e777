/*
 * Decides whether the state counts as modified by comparing a freshly computed signature with a
 * stored baseline, next to a flag that can force the answer. captureBaseline sets both, and
 * isModified reads them.
 */
#include "engine/PluginProcessor.h"

// Placeholder until preset loading lands.
bool QuindraAudioProcessor::loadPreset (int) { return false; }
void QuindraAudioProcessor::applyFactoryPreset (int) {}
bool QuindraAudioProcessor::loadDefaultPreset() { return loadPreset (0); }
bool QuindraAudioProcessor::loadPresetFile (const juce::File&, juce::String&) { return false; }
// Makes the present state the reference for isModified, which then stays false until the signature
// differs or the flag is set. The lock is taken last, so it covers only the name and isn't held
// while the signature is computed.
void QuindraAudioProcessor::captureBaseline()
{
    presetBaselineSignature = computeStateSignature();
    presetModified = false;
    const juce::ScopedLock lock (loadedPresetNameLock);
    loadedPresetName.clear();
}

// A set flag answers at once, without the cost of a new signature. Otherwise a state whose
// signature returns to the baseline's counts as unmodified again.
bool QuindraAudioProcessor::isModified() const
{
    return presetModified.load() || presetBaselineSignature.load() != computeStateSignature();
}
int QuindraAudioProcessor::getCurrentPresetIndex() const { return clampPresetIndex (currentPresetIndex.load()); }
int QuindraAudioProcessor::getPresetCount() { return 128; }
juce::String QuindraAudioProcessor::getPresetDisplayName (int) const { return {}; }
juce::String QuindraAudioProcessor::getFactoryPresetDisplayName (int) { return {}; }
juce::String QuindraAudioProcessor::getSlotNumberLabel (int) { return {}; }
juce::String QuindraAudioProcessor::getPresetListLabel (int) const { return {}; }
bool QuindraAudioProcessor::hasUserPreset (int) { return false; }
bool QuindraAudioProcessor::hasAnyUserPreset() { return false; }
juce::File QuindraAudioProcessor::getUserPresetDirectory() { return {}; }
bool QuindraAudioProcessor::saveUserPreset (int, const juce::String&) { return false; }
bool QuindraAudioProcessor::restoreCurrentUserPreset() { return false; }
bool QuindraAudioProcessor::restoreAllUserPresets() { return false; }
bool QuindraAudioProcessor::hasCompleteTopologyTree (const juce::ValueTree&) { return false; }
bool QuindraAudioProcessor::hasAllParameterEntriesOf (const juce::ValueTree&, const juce::ValueTree&) { return false; }
