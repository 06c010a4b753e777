#include "ui/editor/PluginEditor.h"

#include "processor/ProgramChange.h"
#include "ui/editor/EditorTexts.h"
#include "ui/style/Palette.h"

// The Direct MIDI PC section: the pill that switches Direct MIDI and shows the last program
// change with a one-second flash, and the channel filter. The processor publishes each event
// as one atomic status word (audio or message thread); the poll reads it here.

namespace
{
    constexpr double flashDurationMs = 1000.0;
    constexpr double noFlashStartMs = -1000.0;

    const juce::Colour noColour { 0x00000000u };

    juce::Colour flashColourFor (int result)
    {
        switch (static_cast<ProgramChangeResult> (result))
        {
            case ProgramChangeResult::applied:  return Palette::activeGreen;
            case ProgramChangeResult::rejected: return Palette::rejectedRed;
            case ProgramChangeResult::ignored:  return Palette::ignoredGrey;
            case ProgramChangeResult::accepted: break;
        }

        return noColour;
    }

    bool startsFlash (int result)
    {
        return result == (int) ProgramChangeResult::applied || result == (int) ProgramChangeResult::rejected
               || result == (int) ProgramChangeResult::ignored;
    }
}

//==============================================================================
juce::String QuindraAudioProcessorEditor::formatProgramChangeLabel (int program, int channel)
{
    const auto programText = program >= 0 && program < 128 ? juce::String (program).paddedLeft ('0', 3) : juce::String ("---");
    const auto channelText = channel >= 1 && channel <= 16 ? juce::String (channel).paddedLeft ('0', 2) : juce::String ("--");
    return "PC#" + programText + " | Ch. " + channelText;
}

juce::Colour QuindraAudioProcessorEditor::programChangeTextColour (int result, int program, juce::Colour flashColour)
{
    // A rejected change stays in its red until the next status or refresh.
    if (result == (int) ProgramChangeResult::rejected)
        return flashColour;

    if (program < 0 || program > 127)
        return Palette::secondaryText.withAlpha ((juce::uint8) 0xC7);

    return Palette::primaryText;
}

//==============================================================================
void QuindraAudioProcessorEditor::setDirectMidiPcExpanded (bool expanded)
{
    if (directMidiSectionExpanded == expanded)
        return;

    directMidiSectionExpanded = expanded;
    directMidiSectionButton.setButtonText (EditorTexts::directMidiSectionCaption (expanded));
    directMidiSectionButton.setTooltip (directMidiTooltip);
    updateLayout();
    repaint();
}

void QuindraAudioProcessorEditor::handleDirectMidiToggleClick()
{
    // A change gesture on "directMidiEnabled", so the host records it.
    processorRef.setDirectMidiEnabled (! processorRef.isDirectMidiEnabled());
    refreshMidiProgramChangeIndicator();
}

void QuindraAudioProcessorEditor::handleMidiChannelComboChange()
{
    if (updatingMidiChannelCombo)
        return;

    processorRef.setMidiProgramChangeChannel (juce::jlimit (0, 16, midiChannelCombo.getSelectedId() - 1));
    refreshMidiProgramChangeIndicator();
}

//==============================================================================
void QuindraAudioProcessorEditor::refreshMidiProgramChangeIndicator()
{
    const auto on = processorRef.isDirectMidiEnabled();
    const auto channel = QuindraAudioProcessor::clampMidiChannel (processorRef.getMidiProgramChangeChannel());
    lastDirectMidiEnabled = on;
    lastMidiChannel = channel;

    const juce::ScopedValueSetter<bool> guard (updatingMidiChannelCombo, true);

    if (! on)
    {
        // The last channel stays in the label, so it reads "PC#---" with that channel.
        lastProgramChangeProgram = -1;
        lastProgramChangeResult = 0;
        midiFlashColour = noColour;
        midiFlashStartMs = noFlashStartMs;
        directMidiToggle.setFlashColour (noColour);
        directMidiToggle.setFlashLevel (0.0f);
    }

    directMidiToggle.setToggleState (on, juce::dontSendNotification);
    directMidiToggle.setButtonText (formatProgramChangeLabel (lastProgramChangeProgram, lastProgramChangeChannel));
    directMidiToggle.setTextColour (programChangeTextColour (lastProgramChangeResult, lastProgramChangeProgram, midiFlashColour));

    midiChannelCombo.setSelectedId (channel + 1, juce::dontSendNotification);
    midiChannelCombo.setEnabled (on);
    directMidiToggle.repaint();
}

void QuindraAudioProcessorEditor::refreshMidiIndicatorIfChanged()
{
    const auto on = processorRef.isDirectMidiEnabled();
    const auto channel = QuindraAudioProcessor::clampMidiChannel (processorRef.getMidiProgramChangeChannel());

    if (on != lastDirectMidiEnabled || channel != lastMidiChannel)
        refreshMidiProgramChangeIndicator();
}

void QuindraAudioProcessorEditor::pollMidiProgramChangeEvent()
{
    // One load: the four fields always belong to the same event. Several events between two
    // ticks show only as the newest.
    const auto status = processorRef.getLastProgramChangeStatus();

    if (status.sequence == lastProgramChangeSequence)
        return;

    lastProgramChangeSequence = status.sequence;
    lastProgramChangeResult = status.result;

    if (status.program >= 0 && status.program <= 127 && status.channel != 0)
    {
        lastProgramChangeProgram = status.program;
        lastProgramChangeChannel = juce::jmin (status.channel, 16);
        directMidiToggle.setButtonText (formatProgramChangeLabel (lastProgramChangeProgram, lastProgramChangeChannel));
    }

    // An accepted status starts no flash; the applied one that follows does.
    if (startsFlash (status.result))
    {
        midiFlashColour = flashColourFor (status.result);
        midiFlashStartMs = midiClock();
    }
}

void QuindraAudioProcessorEditor::updateMidiFlash()
{
    const auto elapsed = midiClock() - midiFlashStartMs;

    directMidiToggle.setFlashColour (midiFlashColour);

    if (elapsed < 0.0 || elapsed >= flashDurationMs)
        directMidiToggle.setFlashLevel (0.0f);
    else
        directMidiToggle.setFlashLevel (juce::jlimit (0.0f, 1.0f, (float) (1.0 - elapsed / flashDurationMs)));

    directMidiToggle.setTextColour (programChangeTextColour (lastProgramChangeResult, lastProgramChangeProgram, midiFlashColour));
}
