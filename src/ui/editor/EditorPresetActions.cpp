/*
 * Turns clicks on the preset buttons into questions, processor calls and a refresh of the editor.
 * A save runs from showSavePresetDialog through requestPresetSave, which asks before an existing
 * user preset is replaced, to savePresetToSlot, which writes. Restore goes from a menu to a
 * confirmation, load from a file chooser straight to the processor, and both end in
 * refreshAfterPresetChange when they succeed. Saving starts from editorPresetIndex, whereas
 * restoring uses the processor's current index. Dialogs and menus return at once and answer later,
 * so slot and name travel inside the callbacks.
 */
#include "ui/editor/PluginEditor.h"

#include "ui/editor/DesktopActions.h"
#include "ui/editor/LineMatrixFormatters.h"
#include "ui/style/StyledAlertWindow.h"

// What the Save, Load, Restore and Folder buttons do. The files themselves are the
// processor's and the preset store's business; this file asks, reports and refreshes.
// Message thread only. Every callback that can run after its call returned holds a safe
// pointer to the editor and does nothing once the window is gone.

namespace
{
    using SafeEditor = juce::Component::SafePointer<QuindraAudioProcessorEditor>;

    const juce::String untitledName ("Untitled");

    // Ids start at 1 because a popup menu reports 0 when it closes without a choice.
    enum RestoreMenuItem
    {
        restoreCurrentItem = 1,
        restoreBankItem = 2
    };

    enum SaveDialogResult
    {
        saveDialogCancel = 0,
        saveDialogSave = 1
    };

    // " Pad " becomes "Pad", and a name of spaces alone becomes "Untitled", so no preset is saved
    // with a blank name.
    juce::String trimmedOrUntitled (const juce::String& name)
    {
        const auto trimmed = name.trim();
        return trimmed.isEmpty() ? untitledName : trimmed;
    }

    // Returns at once, without waiting for OK, and needs no editor, so callbacks can use it as
    // their last step.
    void showFailure (const juce::String& title, const juce::String& message)
    {
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, message, "OK");
    }
}

//============================================================================== save
void QuindraAudioProcessorEditor::showSavePresetDialog()
{
    const auto slot = QuindraAudioProcessor::clampPresetIndex (editorPresetIndex);

    // A slot that already holds a user preset goes straight to the replace question.
    if (QuindraAudioProcessor::hasUserPreset (slot))
    {
        // On this path the user picks neither slot nor name: the preset keeps the name of the
        // processor's current one, and requestPresetSave asks the question.
        requestPresetSave (slot, getCurrentPresetNameOrUntitled());
        return;
    }

    // Allocated without an owner here: the last argument of enterModalState makes JUCE delete the
    // dialog once it is dismissed. Callbacks therefore hold safeDialog and not this raw pointer.
    auto* dialog = new StyledAlertWindow ("Save Preset", "Choose a Preset Bank slot for the current sound.",
                                          juce::MessageBoxIconType::NoIcon, this);

    juce::StringArray slotItems;

    // The loop must run over all slots in order without skipping any, because the position in the
    // list is all that ties an item to its slot.
    for (int k = 0; k < QuindraAudioProcessor::getPresetCount(); ++k)
        slotItems.add (formatSlotNumber (k) + "  Overwrite " + processorRef.getPresetDisplayName (k));

    // Item ids are 1-based in list order: slot k is id k + 1.
    dialog->addComboBox ("slot", slotItems, "Preset slot");
    juce::Component::SafePointer<juce::AlertWindow> safeDialog (dialog);

    auto* slotCombo = dialog->getComboBoxComponent ("slot");
    slotCombo->setSelectedId (slot + 1, juce::dontSendNotification);
    // Choosing a slot fills a blank name with "Untitled" but leaves a typed one alone. The name
    // field is added further down, so it is looked up when the change happens and not captured
    // here.
    slotCombo->onChange = [safeDialog]
    {
        if (safeDialog == nullptr)
            return;

        if (auto* nameField = safeDialog->getTextEditor ("name"); nameField != nullptr && nameField->getText().trim().isEmpty())
            nameField->setText (untitledName, false);
    };

    // The name is what users come to type: the field is first in the focus order, so the
    // dialog hands it the focus (its text selected) and typing replaces it; Return saves.
    dialog->addTextEditor ("name", getCurrentPresetNameOrUntitled(), "Name");
    dialog->getTextEditor ("name")->setExplicitFocusOrder (1);
    dialog->addButton ("Save", saveDialogSave, juce::KeyPress (juce::KeyPress::returnKey));
    dialog->addButton ("Cancel", saveDialogCancel, juce::KeyPress (juce::KeyPress::escapeKey));

    savePresetDialog = dialog;

    SafeEditor safeEditor (this);
    // JUCE runs this callback before it deletes the dialog, so the combo and the name field can
    // still be read in it.
    dialog->enterModalState (true, juce::ModalCallbackFunction::create ([safeEditor, safeDialog] (int result)
    {
        auto* editor = safeEditor.getComponent();

        // Cleared before the result is examined, so that after Cancel, too, the member does not
        // point to a deleted dialog.
        if (editor != nullptr)
            editor->savePresetDialog = nullptr;

        if (editor == nullptr || safeDialog == nullptr || result != saveDialogSave)
            return;

        auto* chosenSlot = safeDialog->getComboBoxComponent ("slot");

        if (chosenSlot == nullptr)
            return;

        const auto* nameField = safeDialog->getTextEditor ("name");
        // Back from item id to slot: id 1 is slot 0. With nothing selected the id is 0 and the
        // slot -1, which requestPresetSave clamps.
        editor->requestPresetSave (chosenSlot->getSelectedId() - 1,
                                   trimmedOrUntitled (nameField != nullptr ? nameField->getText() : juce::String()));
    }), true);

}

juce::String QuindraAudioProcessorEditor::getCurrentPresetNameOrUntitled() const
{
    return trimmedOrUntitled (processorRef.getPresetDisplayName (processorRef.getCurrentPresetIndex()));
}

void QuindraAudioProcessorEditor::requestPresetSave (int slot, juce::String name)
{
    name = trimmedOrUntitled (name);
    slot = QuindraAudioProcessor::clampPresetIndex (slot);

    // Checked again for the slot actually chosen: the dialog opens only when the proposed slot is
    // free, but the user may have picked an occupied one from the list.
    if (! QuindraAudioProcessor::hasUserPreset (slot))
    {
        savePresetToSlot (slot, name);
        return;
    }

    SafeEditor safeEditor (this);
    // Slot and name are captured by value, so the answer applies to what the question named even
    // if the current preset changes meanwhile. Declining writes nothing.
    confirmationOverlay.showConfirmation ("Replace Preset",
                                          "Replace \"" + processorRef.getPresetDisplayName (slot).trim() + "\"?",
                                          "Replace",
                                          [safeEditor, slot, name] (bool confirmed)
                                          {
                                              if (auto* editor = safeEditor.getComponent(); editor != nullptr && confirmed)
                                                  editor->savePresetToSlot (slot, name);
                                          });
}

void QuindraAudioProcessorEditor::savePresetToSlot (int slot, const juce::String& name)
{
    // Set before the write, so the call and the combo rebuilt afterwards work with the same
    // clamped slot. The choice stays in place when the write fails.
    editorPresetIndex = QuindraAudioProcessor::clampPresetIndex (slot);

    if (processorRef.saveUserPreset (editorPresetIndex, name.trim()))
        rebuildPresetCombo();
    else
        showFailure ("Save Preset", "Could not save the preset.");
}

//============================================================================== restore
juce::PopupMenu QuindraAudioProcessorEditor::makeRestoreMenu()
{
    const auto current = processorRef.getCurrentPresetIndex();

    juce::PopupMenu menu;
    menu.setLookAndFeel (&lookAndFeels.presetPopup);
    // Enabled when there is something to undo: a saved user preset in the current slot, or unsaved
    // changes to the sound. The menu is built afresh for every click, so this state is read just
    // before it opens.
    menu.addItem (restoreCurrentItem, "Restore Current Preset",
                  QuindraAudioProcessor::hasUserPreset (current) || processorRef.isModified());
    menu.addItem (restoreBankItem, "Restore Entire Bank...", QuindraAudioProcessor::hasAnyUserPreset());
    return menu;
}

void QuindraAudioProcessorEditor::showRestoreMenu()
{
    SafeEditor safeEditor (this);

    // A menu closed without a choice reports 0 and matches neither branch. Choosing an item
    // restores nothing yet; it only opens the matching confirmation.
    showEditorPopupMenu (makeRestoreMenu(), &restoreButton, [safeEditor] (int result)
    {
        auto* editor = safeEditor.getComponent();

        if (editor == nullptr)
            return;

        if (result == restoreCurrentItem)
            editor->confirmRestoreCurrentPreset();
        else if (result == restoreBankItem)
            editor->confirmRestoreEntireBank();
    });
}

void QuindraAudioProcessorEditor::confirmRestoreCurrentPreset()
{
    // The question names one slot, and only that slot may lose its files: a program change
    // (host or MIDI) while the question is open must not turn the answer onto another slot.
    const auto slot = processorRef.getCurrentPresetIndex();
    SafeEditor safeEditor (this);

    confirmationOverlay.showConfirmation ("Restore Current Preset",
                                          "Restore preset " + formatSlotNumber (slot) + " to its original state?",
                                          "Restore",
                                          [safeEditor, slot] (bool confirmed)
                                          {
                                              auto* editor = safeEditor.getComponent();

                                              if (editor == nullptr || ! confirmed)
                                                  return;

                                              // The order of the two conditions matters: && stops
                                              // at the first false one, so after a program change
                                              // the restore is not even attempted. If the question
                                              // was about slot 4 and slot 9 is now current,
                                              // nothing is restored and the failure message
                                              // appears.
                                              if (editor->processorRef.getCurrentPresetIndex() == slot
                                                  && editor->processorRef.restoreCurrentUserPreset())
                                                  editor->refreshAfterPresetChange();
                                              else
                                                  showFailure ("Restore Preset", "Could not restore the current preset.");
                                          });
}

void QuindraAudioProcessorEditor::confirmRestoreEntireBank()
{
    SafeEditor safeEditor (this);

    // No slot is captured, since the answer concerns the whole bank. The 128 is plain text and
    // does not follow getPresetCount, so a change to the bank's size must be made here as well.
    confirmationOverlay.showConfirmation ("Restore Entire Bank",
                                          "Restore all 128 preset slots to their original states? "
                                          "This will remove all saved preset overrides.",
                                          "Restore All",
                                          [safeEditor] (bool confirmed)
                                          {
                                              auto* editor = safeEditor.getComponent();

                                              if (editor == nullptr || ! confirmed)
                                                  return;

                                              if (editor->processorRef.restoreAllUserPresets())
                                                  editor->refreshAfterPresetChange();
                                              else
                                                  showFailure ("Restore Preset Bank", "Could not restore the entire preset bank.");
                                          });
}

//============================================================================== load and folder
void QuindraAudioProcessorEditor::showLoadPresetChooser()
{
    DesktopActions::FileOpenDialog dialog;
    dialog.title = "Load Quindra Preset";
    dialog.initialLocation = QuindraAudioProcessor::getUserPresetDirectory();
    dialog.filePatterns = "*.quindrapreset";
    dialog.flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;

    SafeEditor safeEditor (this);

    DesktopActions::launchFileOpenDialog (presetFileChooser, dialog, [safeEditor] (const juce::File& file)
    {
        auto* editor = safeEditor.getComponent();

        // An empty File means that no file was chosen; that ends quietly, without a failure
        // message.
        if (editor == nullptr || file == juce::File())
            return;

        juce::String error;

        // loadPresetFile puts its reason into error; the general sentence is used only when it
        // fails and leaves that empty.
        if (editor->processorRef.loadPresetFile (file, error))
            editor->refreshAfterPresetChange();
        else
            showFailure ("Load Preset", error.isNotEmpty() ? error : juce::String ("Could not load the preset."));
    });
}

void QuindraAudioProcessorEditor::openPresetFolder()
{
    // A folder that cannot be made or shown is simply not shown.
    const auto folder = QuindraAudioProcessor::getUserPresetDirectory();
    // Creating a folder that already exists counts as success in JUCE, so this can run on every
    // click. It comes first so that a user who has saved nothing yet still has a folder to open.
    folder.createDirectory();
    DesktopActions::revealFolder (folder);
}

// Does at once what the next timer tick would do only in part: the poll does not call
// syncControlsFromParameters and rebuilds the combo only when the index changes, which a restore
// of the same slot need not cause. Call it after the processor has taken over the new state, since
// each step reads from there.
void QuindraAudioProcessorEditor::refreshAfterPresetChange()
{
    rebuildPresetCombo();
    syncControlsFromParameters();
    refreshRoutingControls();
    repaint();
    updateModifiedIndicator();
}
