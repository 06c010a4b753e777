/*
 * Reports 128 programs to the host with the current preset index as the current program, and keeps
 * the MIDI settings. Values are held to their ranges by two clamp helpers at the bottom.
 */
#include "engine/PluginProcessor.h"

// Placeholder until programs land.
int QuindraAudioProcessor::getNumPrograms() { return 128; }
// Clamped on reading, so the host gets 0 to 127 whatever the stored index is.
int QuindraAudioProcessor::getCurrentProgram() { return clampPresetIndex (currentPresetIndex.load()); }
void QuindraAudioProcessor::setCurrentProgram (int) {}
const juce::String QuindraAudioProcessor::getProgramName (int) { return {}; }
void QuindraAudioProcessor::handleAsyncUpdate() {}
void QuindraAudioProcessor::scanMidiProgramChanges (const juce::MidiBuffer&) {}
void QuindraAudioProcessor::requestProgram (int) {}
// The channel is clamped here and again in the getter, so callers see 0 to 16 however the member
// was set; 20 is stored as 16.
void QuindraAudioProcessor::setMidiProgramChangeChannel (int channel) { midiProgramChangeChannel = clampMidiChannel (channel); }
int QuindraAudioProcessor::getMidiProgramChangeChannel() const { return clampMidiChannel (midiProgramChangeChannel.load()); }
void QuindraAudioProcessor::setDirectMidiEnabled (bool on) { setDirectMidiParameter (on, true); }
// The parameter value is a float, so 0.5 splits off from on; without a value pointer the answer is
// off.
bool QuindraAudioProcessor::isDirectMidiEnabled() const { return directMidiEnabledValue != nullptr && directMidiEnabledValue->load() >= 0.5f; }
MidiProgramChangeStatus QuindraAudioProcessor::getLastProgramChangeStatus() const { return {}; }
void QuindraAudioProcessor::publishProgramChangeStatus (int, int, int) {}
uint64_t QuindraAudioProcessor::packMidiProgramStatus (uint32_t, int, int, int) { return 0; }
int QuindraAudioProcessor::unpackStatusResult (uint64_t) { return 0; }
int QuindraAudioProcessor::unpackStatusProgram (uint64_t) { return -1; }
int QuindraAudioProcessor::unpackStatusChannel (uint64_t) { return 0; }
uint32_t QuindraAudioProcessor::unpackStatusSequence (uint64_t) { return 0; }
int QuindraAudioProcessor::clampMidiChannel (int channel) { return juce::jlimit (0, 16, channel); }
int QuindraAudioProcessor::clampPresetIndex (int index) { return juce::jlimit (0, 127, index); }
