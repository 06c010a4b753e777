#include "ui/editor/PluginEditor.h"

#include "ui/style/Palette.h"
#include "ui/style/UiTypography.h"

// The selected line's routing row. The topology is no parameter set: edits go straight to
// the processor's topology operations, and changes from elsewhere come back through the
// refresh, which the poll runs on every tick.

namespace
{
    juce::String lineName (int line) { return "L" + juce::String (line + 1); }

    /** Id 1 stands for -1 (Direct, Free); ids 2 and up for line id - 2. */
    int sourceForItemId (int itemId) { return itemId >= 2 ? itemId - 2 : -1; }
}

//==============================================================================
void QuindraAudioProcessorEditor::applyRoutingCaptionStyle (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centredRight);
    label.setFont (juce::Font (UiTypography::uiFont (true, 9.5f)));
    label.setColour (juce::Label::textColourId, Palette::secondaryText.withAlpha ((juce::uint8) 0xE0));
    label.setInterceptsMouseClicks (false, false);
}

bool QuindraAudioProcessorEditor::isSyncPhaseSliderHeld() const
{
    // Any mouse or touch source with a button down over the slider or its value box.
    return syncPhaseSlider.isMouseButtonDown (true) || syncPhaseSlider.getThumbBeingDragged() >= 0;
}

void QuindraAudioProcessorEditor::refreshRoutingControls()
{
    // An open list must not change under the pointer; the next tick catches up.
    for (auto* combo : { &connectCombo, &groupCombo, &syncCombo })
        if (combo->isPopupActive())
            return;

    const auto line = selectedLine;
    const auto topology = processorRef.getTopology();

    if (routingCacheValid && routingCacheLine == line && isSameTopology (topology, routingCacheTopology))
        return;

    const juce::ScopedValueSetter<bool> guard (updatingRoutingControls, true);
    const auto& record = topology[(size_t) line];

    connectCombo.clear (juce::dontSendNotification);
    connectCombo.addItem ("Direct", 1);

    for (int k = 0; k < numDelayLines; ++k)
        if (isEarlierLine (line, k))
            connectCombo.addItem (lineName (k), k + 2);

    connectCombo.setSelectedId (isEarlierLine (line, record.input) ? record.input + 2 : 1, juce::dontSendNotification);

    groupCombo.clear (juce::dontSendNotification);
    groupChoices.clear();
    groupCombo.addItem ("None", 1);
    int selectedGroupId = 1;

    for (int start = 0; start <= line; ++start)
    {
        for (int end = juce::jmax (start + 1, line); end < numDelayLines; ++end)
        {
            if (! processorRef.canSetGroupRange (line, start, end))
                continue;

            groupChoices.push_back ({ start, end });
            const auto id = (int) groupChoices.size() + 1;
            groupCombo.addItem (lineName (start) + "-" + lineName (end) + " (" + (start == line ? "Head" : "Member") + ")", id);

            if (record.groupStart == start && record.groupEnd == end)
                selectedGroupId = id;
        }
    }

    groupCombo.setSelectedId (selectedGroupId, juce::dontSendNotification);

    syncCombo.clear (juce::dontSendNotification);
    syncCombo.addItem ("Free", 1);

    for (int k = 0; k < numDelayLines; ++k)
        if (isSyncedToOtherLine (line, k))
            syncCombo.addItem (lineName (k), k + 2);

    syncCombo.setSelectedId (isSyncedToOtherLine (line, record.sync) ? record.sync + 2 : 1, juce::dontSendNotification);

    // A drag in progress keeps its own value; the handler stores it as it moves.
    if (! isSyncPhaseSliderHeld())
        syncPhaseSlider.setValue (juce::jlimit (minSyncPhase, maxSyncPhase, record.syncPhase), juce::dontSendNotification);

    routingCacheTopology = topology;
    routingCacheValid = true;
    routingCacheLine = line;

    updateSyncPhaseEnablement();
}

void QuindraAudioProcessorEditor::updateSyncPhaseEnablement()
{
    const auto line = selectedLine;
    const auto live = isSyncedToOtherLine (line, processorRef.getTopology()[(size_t) line].sync);

    syncPhaseSlider.setEnabled (live);
    syncPhaseSlider.setAlpha (live ? 1.0f : 0.36f);
    syncPhaseLabel.setEnabled (live);
    syncPhaseLabel.setAlpha (live ? 1.0f : 0.42f);
}

//==============================================================================
// Edits the processor refuses, or that change nothing, store nothing and tell the host
// nothing (the processor decides); the refresh then puts the combo back to the stored state.

void QuindraAudioProcessorEditor::handleConnectComboChange()
{
    if (updatingRoutingControls || ! isValidLineIndex (selectedLine))
        return;

    processorRef.setInputSource (selectedLine, sourceForItemId (connectCombo.getSelectedId()));
    refreshRoutingControls();
    repaint();
    updateModifiedIndicator();
}

void QuindraAudioProcessorEditor::handleGroupComboChange()
{
    if (updatingRoutingControls || ! isValidLineIndex (selectedLine))
        return;

    const auto id = groupCombo.getSelectedId();
    GroupChoice choice;

    if (id >= 2)
    {
        const auto entry = (size_t) (id - 2);

        if (entry >= groupChoices.size())
        {
            refreshRoutingControls();
            return;
        }

        choice = groupChoices[entry];
    }

    processorRef.setGroupRange (selectedLine, choice.groupStart, choice.groupEnd);
    refreshRoutingControls();
    repaint();
    updateModifiedIndicator();
}

void QuindraAudioProcessorEditor::handleSyncComboChange()
{
    if (updatingRoutingControls || ! isValidLineIndex (selectedLine))
        return;

    processorRef.setSyncSource (selectedLine, sourceForItemId (syncCombo.getSelectedId()));
    refreshRoutingControls();
    repaint();
    updateModifiedIndicator();
}

void QuindraAudioProcessorEditor::handleSyncPhaseSliderChange()
{
    if (updatingRoutingControls || ! isValidLineIndex (selectedLine))
        return;

    // No routing refresh here, so a drag is not disturbed.
    processorRef.setSyncPhase (selectedLine, (float) syncPhaseSlider.getValue());
    repaint();
    updateModifiedIndicator();
}
