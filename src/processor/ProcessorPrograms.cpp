#include "processor/PluginProcessor.h"

#include "presets/PresetSlots.h"

// Host programs and MIDI program change. No preset is loaded on the audio thread: a MIDI
// program change, and a host request from any thread but the message thread, only records the
// slot in pendingProgram and triggers the async update; a host request on the message thread
// is loaded before setCurrentProgram returns.

namespace
{
    constexpr int noProgram = 255;

    // How long a state read on a host thread leaves a pending program to the message thread
    // before loading it itself: the message thread may be blocked waiting for that very host.
    constexpr int pendingProgramWaitMs = 250;

    using quindra::isValidSlot;

    bool isMessageThread() { return juce::MessageManager::existsAndIsCurrentThread(); }
}

//==============================================================================
int QuindraAudioProcessor::getNumPrograms() { return quindra::numPresetSlots; }

int QuindraAudioProcessor::getCurrentProgram() { return clampPresetIndex (currentPresetIndex.load()); }

void QuindraAudioProcessor::setCurrentProgram (int index)
{
    // A pending MIDI request loses its claim to a published result.
    if (index != pendingProgram.load())
        pendingMidiToken = 0;

    if (! isValidSlot (index))
        return;

    pendingProgram = index;

    // So that what the host reads next (state, parameters, current program) is that program.
    if (isMessageThread())
    {
        const juce::ScopedLock loading (programLoadLock);
        applyPendingProgram();
    }
    else
    {
        triggerAsyncUpdate();
    }
}

const juce::String QuindraAudioProcessor::getProgramName (int index)
{
    return isValidSlot (index) ? getPresetListLabel (index) : juce::String();
}

void QuindraAudioProcessor::requestProgram (int index)
{
    if (! isValidSlot (index))
        return;

    pendingProgram = index;
    triggerAsyncUpdate();
}

// A state restore, under programLoadLock. A request the audio thread makes while this runs
// may lose its token (it then loads without a published result) but not its slot.
void QuindraAudioProcessor::cancelProgramRequests()
{
    pendingProgram = -1;
    pendingMidiToken = 0;
    pendingMidiChannel = 0;
}

void QuindraAudioProcessor::handleAsyncUpdate()
{
    const juce::ScopedLock loading (programLoadLock);
    applyPendingProgram();
}

// Runs under programLoadLock: on the message thread, or in a state read on a host thread.
void QuindraAudioProcessor::applyPendingProgram()
{
    const auto program = pendingProgram.exchange (-1);
    const auto token = pendingMidiToken.exchange (0);
    const auto channel = pendingMidiChannel.exchange (0);

    if (! isValidSlot (program))
        return;

    const bool alreadyCurrent = program == clampPresetIndex (currentPresetIndex.load())
                                && ! presetModified.load()
                                && presetBaselineSignature.load() == computeStateSignature();

    const auto result = (alreadyCurrent || loadPreset (program)) ? ProgramChangeResult::applied
                                                                 : ProgramChangeResult::rejected;

    if (token != 0 && token == latestMidiProgramChangeToken.load() && isDirectMidiEnabled())
        publishProgramChangeStatus ((int) result, program, channel);

    pendingProgramTaken.signal();
}

// A state read, before it takes programLoadLock. On a host thread, a program requested before
// the read is normally loaded by the message thread within moments; the wait is short and
// bounded because that thread may be blocked until this read returns, and the read then loads
// the program itself. On the message thread there is nothing to wait for.
void QuindraAudioProcessor::waitForPendingProgram()
{
    if (isMessageThread())
        return;

    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) pendingProgramWaitMs;

    while (pendingProgram.load() != -1 && juce::Time::getMillisecondCounter() < deadline)
        pendingProgramTaken.wait (1);
}

void QuindraAudioProcessor::notifyHostOfProgramChange()
{
    updateHostDisplay (juce::AudioProcessorListener::ChangeDetails{}.withProgramChanged (true));
}

//==============================================================================
// Audio thread. It reads and writes atomics, and for a block that accepted a program change
// it calls triggerAsyncUpdate once. That is not atomics only: unless an update is already
// pending it posts a message, and JUCE's message queue takes a lock and may grow its list to
// add it. No preset is loaded here; the load waits for handleAsyncUpdate.
void QuindraAudioProcessor::scanMidiProgramChanges (const juce::MidiBuffer& midiMessages)
{
    const bool directMidiOn = isDirectMidiEnabled();
    const int channelFilter = midiProgramChangeChannel.load();

    if (midiMessages.isEmpty())
        return;

    int acceptedProgram = -1;
    int acceptedToken = 0;

    for (const auto metadata : midiMessages)
    {
        if (metadata.numBytes < 1)
            continue;

        const auto status = metadata.data[0];

        if ((status & 0xf0) != 0xc0)
            continue;

        if (! directMidiOn)
        {
            publishProgramChangeStatus ((int) ProgramChangeResult::ignored, -1, 0);
            continue;
        }

        const int program = metadata.numBytes > 1 ? (int) metadata.data[1] : 0;
        const int channel = (status & 0x0f) + 1;
        const int token = ++midiProgramChangeTokenCounter;
        latestMidiProgramChangeToken = token;

        if (channelFilter != 0 && channelFilter != channel)
        {
            publishProgramChangeStatus ((int) ProgramChangeResult::rejected, program, channel);
            continue;
        }

        acceptedProgram = program;
        acceptedToken = token;
        publishProgramChangeStatus ((int) ProgramChangeResult::accepted, program, channel);
        pendingMidiChannel = channel;
    }

    if (isValidSlot (acceptedProgram))
    {
        pendingMidiToken = acceptedToken;
        requestProgram (acceptedProgram);
    }
}

//==============================================================================
void QuindraAudioProcessor::setMidiProgramChangeChannel (int channel)
{
    midiProgramChangeChannel = clampMidiChannel (channel);
}

int QuindraAudioProcessor::getMidiProgramChangeChannel() const
{
    return clampMidiChannel (midiProgramChangeChannel.load());
}

void QuindraAudioProcessor::setDirectMidiEnabled (bool on)
{
    setDirectMidiParameter (on, true);
}

bool QuindraAudioProcessor::isDirectMidiEnabled() const
{
    return directMidiEnabledValue != nullptr && directMidiEnabledValue->load() >= 0.5f;
}

MidiProgramChangeStatus QuindraAudioProcessor::getLastProgramChangeStatus() const
{
    const auto word = lastProgramChangeStatus.load();
    return { unpackStatusSequence (word), unpackStatusResult (word), unpackStatusProgram (word), unpackStatusChannel (word) };
}

// Audio thread (the MIDI scan) and message thread (handleAsyncUpdate) both publish. The new
// word's sequence is the stored one's plus one, swapped in with a compare-exchange, so each
// status gets its own number and the stored sequence never goes backwards. Lock-free.
void QuindraAudioProcessor::publishProgramChangeStatus (int result, int program, int channel)
{
    auto stored = lastProgramChangeStatus.load();

    while (! lastProgramChangeStatus.compare_exchange_weak (
        stored, packMidiProgramStatus (unpackStatusSequence (stored) + 1, result, program, channel)))
    {
    }
}

//==============================================================================
uint64_t QuindraAudioProcessor::packMidiProgramStatus (uint32_t sequence, int result, int program, int channel)
{
    const auto programByte = (uint64_t) (isValidSlot (program) ? program : noProgram);
    return ((uint64_t) (uint8_t) result)
           | (programByte << 8)
           | ((uint64_t) clampMidiChannel (channel) << 16)
           | ((uint64_t) sequence << 32);
}

int QuindraAudioProcessor::unpackStatusResult (uint64_t word)     { return (int) (word & 0xff); }
uint32_t QuindraAudioProcessor::unpackStatusSequence (uint64_t word) { return (uint32_t) (word >> 32); }

int QuindraAudioProcessor::unpackStatusProgram (uint64_t word)
{
    return (word & 0x8000) != 0 ? -1 : (int) ((word >> 8) & 0xff);
}

int QuindraAudioProcessor::unpackStatusChannel (uint64_t word)
{
    return juce::jmin (16, (int) ((word >> 16) & 0xff));
}

int QuindraAudioProcessor::clampMidiChannel (int channel) { return juce::jlimit (0, 16, channel); }
int QuindraAudioProcessor::clampPresetIndex (int index)   { return quindra::clampSlot (index); }
