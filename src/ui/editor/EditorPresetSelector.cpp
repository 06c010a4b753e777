#include "ui/editor/PluginEditor.h"

// The preset selector: the 128 slots by number and name, and the Save caption beside it.
// A refill never loads a preset: every change it makes to the combo sends no notification.

void QuindraAudioProcessorEditor::rebuildPresetCombo()
{
    const juce::ScopedValueSetter<bool> guard (updatingPresetCombo, true);

    presetCombo.clear (juce::dontSendNotification);

    for (int slot = 0; slot < QuindraAudioProcessor::getPresetCount(); ++slot)
        presetCombo.addItem (processorRef.getPresetListLabel (slot), slot + 1);

    editorPresetIndex = QuindraAudioProcessor::clampPresetIndex (processorRef.getCurrentPresetIndex());
    presetCombo.setSelectedId (editorPresetIndex + 1, juce::dontSendNotification);

    saveButton.setEnabled (true);
    const juce::String caption (QuindraAudioProcessor::hasUserPreset (editorPresetIndex) ? "Save" : "Save As...");

    if (saveButton.getButtonText() != caption)
        saveButton.setButtonText (caption);
}

void QuindraAudioProcessorEditor::handlePresetComboChange()
{
    if (updatingPresetCombo)
        return;

    const auto index = presetCombo.getSelectedId() - 1;

    if (index < 0)
        return;

    const auto slot = juce::jmin (index, QuindraAudioProcessor::getPresetCount() - 1);
    editorPresetIndex = slot;

    // The list and the Save caption follow at the next poll, which sees the new current slot.
    if (processorRef.loadPreset (slot))
    {
        syncControlsFromParameters();
        refreshRoutingControls();
        repaint();
    }
}
