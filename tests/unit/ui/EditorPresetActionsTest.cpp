/*
 * Runs the editor's save, restore, load and folder actions against a real processor and real
 * preset files, and checks the files, the processor and the visible controls after each. Tests
 * press the actual buttons, then pump the message loop until a dialog, menu or message box appears
 * or goes, because these open and close asynchronously. Questions about replacing or restoring
 * appear in an overlay inside the editor, while the save dialog and failure messages are separate
 * alert windows. Slots count from 0 in code and file names, but from 1 in combo ids and displayed
 * text, so slot 5 is id 6 and "006".
 */
#include "support/EditorActionTestSupport.h"

#include "presets/UserPresetStore.h"
#include "support/EditorClickTargets.h"

using namespace EditorActionTest;

class EditorPresetActions : public EditorActionFixture
{
protected:
    // Returns null if no dialog appears within two seconds, so callers check the pointer before
    // using it. When the current slot holds a user preset, Save asks in the overlay instead and
    // this would find nothing.
    juce::AlertWindow* openSaveDialog()
    {
        click (EditorAccess::saveButton (*editorOwner));
        pumpUntil ([] { return findAlertWindow ("Save Preset") != nullptr; }, 2000);
        return findAlertWindow ("Save Preset");
    }

    /** Presses a dialog button and waits until the dialog has gone. */
    void pressDialogButton (juce::AlertWindow* dialog, const juce::String& name)
    {
        // A fatal assertion leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_NE (dialog, nullptr);
        // The dialog is deleted when it closes, which turns this pointer to null. Waiting on the
        // raw pointer would mean reading a deleted object.
        juce::Component::SafePointer<juce::AlertWindow> safeDialog (dialog);
        auto* button = dialog->getButton (name);
        ASSERT_NE (button, nullptr) << name;
        // triggerClick only posts the click; the button's handler runs in the pumping below.
        button->triggerClick();
        ASSERT_TRUE (pumpUntil ([&] { return safeDialog == nullptr; }, 2000));
        // Gives messages posted while the dialog was closing a chance to run before the test
        // checks their results.
        pumpFor (20);
    }

    /** Picks a restore menu entry from the real menu, as a user with the keyboard would. */
    void chooseFromRestoreMenu (int enabledItemNumber)
    {
        // The number counts enabled entries only, so the same entry can have a different number
        // depending on what can be restored.
        auto* menu = openMenu ([this] { click (EditorAccess::restoreButton (*editorOwner)); });
        ASSERT_NE (menu, nullptr);
        chooseWithKeys (*menu, enabledItemNumber);
        ASSERT_TRUE (pumpUntil ([this] { return ! EditorAccess::popupMenuOpen (*editorOwner); }));
        pumpFor (30);
    }

    juce::File presetFile (const juce::String& name) const { return presetFolder().getChildFile (name); }

    /** The message box a failed action shows: its title and sentence; closes it. */
    juce::String takeFailureMessage (const juce::String& title)
    {
        pumpUntil ([&] { return findAlertWindow (title) != nullptr; }, 2000);
        auto* box = findAlertWindow (title);

        // Returning a text that names the missing box makes the caller's comparison fail with a
        // readable reason, where using the null pointer would crash.
        if (box == nullptr)
            return "<no message box titled " + title + ">";

        // The text is copied out before the box is closed, since the box may be deleted as soon as
        // messages are pumped.
        const auto message = alertMessage (*box);
        box->exitModalState (0);
        // Waits until no alert window is left, so the next search cannot find this box again.
        pumpUntil ([] { return countAlertWindows() == 0; }, 2000);
        return message;
    }
};

//==============================================================================
TEST_F (EditorPresetActions, SaveIntoAFactorySlotThroughTheDialog)
{
    QUINDRA_REQUIRE_DISPLAY();
    auto& editor = openEditor();
    automate ("mix", 61.0f);
    editor.timerCallback();
    ASSERT_TRUE (EditorAccess::modifiedMarker (editor).isVisible());
    EXPECT_EQ (EditorAccess::saveButton (editor).getButtonText(), "Save As...");

    auto* dialog = openSaveDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (EditorAccess::saveDialog (editor), dialog);
    EXPECT_EQ (alertMessage (*dialog), "Choose a Preset Bank slot for the current sound.");

    // The dialog draws in the plug-in's fonts with a look-and-feel of its own, not one of the
    // editor's, since it may outlive the window (see the closing test below).
    EXPECT_NE (dynamic_cast<UiTypography::LookAndFeel*> (&dialog->getLookAndFeel()), nullptr);
    EXPECT_NE (&dialog->getLookAndFeel(), &editor.getLookAndFeel());
    EXPECT_NE (&dialog->getLookAndFeel(), &juce::LookAndFeel::getDefaultLookAndFeel());

    auto* slot = dialog->getComboBoxComponent ("slot");
    auto* name = dialog->getTextEditor ("name");
    ASSERT_NE (slot, nullptr);
    ASSERT_NE (name, nullptr);
    // One item for each slot, with ids from 1 to 128, because id 0 means no selection in a JUCE
    // combo. The dialog starts on the current slot, 0, with its name filled in.
    EXPECT_EQ (slot->getNumItems(), 128);
    EXPECT_EQ (slot->getItemId (0), 1);
    EXPECT_EQ (slot->getItemText (0), "001  Overwrite Chorus 1");
    EXPECT_EQ (slot->getItemId (127), 128);
    EXPECT_TRUE (slot->getItemText (127).startsWith ("128  Overwrite "));
    EXPECT_EQ (slot->getSelectedId(), 1);
    EXPECT_EQ (name->getText(), "Chorus 1");
    EXPECT_TRUE (waitForFieldFocus (*dialog, *name)) << "the name field has the focus";

    // Id 6 is slot 5. The file name and the XML attributes below carry 5, while the preset combo
    // shows 006.
    slot->setSelectedId (6);
    // The surrounding spaces have to be gone from the file name, the stored name and the combo
    // text.
    name->setText ("  Warm Tape  ");
    pressDialogButton (dialog, "Save");

    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "005 - Warm Tape.quindrapreset" }));
    const auto xml = juce::parseXML (presetFile ("005 - Warm Tape.quindrapreset"));
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("name"), "Warm Tape");
    EXPECT_EQ (xml->getIntAttribute ("slot"), 5);
    EXPECT_EQ (xml->getIntAttribute ("selectedPresetIndex"), 5);

    for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
    {
        if (param->getStringAttribute ("id") == "mix")
        {
            EXPECT_NEAR (param->getDoubleAttribute ("value"), 61.0, 1.0e-4);
        }
    }

    EXPECT_EQ (processor->getCurrentPresetIndex(), 5);
    EXPECT_EQ (EditorAccess::editorPresetIndex (editor), 5);
    EXPECT_EQ (EditorAccess::saveDialog (editor), nullptr);
    // The slot now holds a user preset, so the button no longer reads "Save As...".
    EXPECT_EQ (EditorAccess::saveButton (editor).getButtonText(), "Save");
    EXPECT_EQ (EditorAccess::presetCombo (editor).getText(), "006  Warm Tape");

    // The marker is refreshed by the timer callback, so it is checked only after a tick.
    editor.timerCallback();
    EXPECT_FALSE (EditorAccess::modifiedMarker (editor).isVisible());
    EXPECT_FALSE (processor->isModified());
}

TEST_F (EditorPresetActions, CancelOrEscapeInTheDialogSavesNothing)
{
    QUINDRA_REQUIRE_DISPLAY();
    openEditor();

    // If no dialog opened, the null pointer is caught by the first assertion in pressDialogButton.
    pressDialogButton (openSaveDialog(), "Cancel");
    EXPECT_TRUE (presetFileNames().isEmpty());

    auto* dialog = openSaveDialog();
    ASSERT_NE (dialog, nullptr);
    juce::Component::SafePointer<juce::AlertWindow> safeDialog (dialog);
    // The cast calls keyPressed through the public Component interface; being virtual, it still
    // runs the dialog's own handler. Calling it directly also makes the test independent of
    // keyboard focus.
    static_cast<juce::Component*> (dialog)->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (pumpUntil ([&] { return safeDialog == nullptr; }));
    EXPECT_TRUE (presetFileNames().isEmpty());
    EXPECT_EQ (EditorAccess::saveDialog (*editorOwner), nullptr);
}

TEST_F (EditorPresetActions, BlankNamesBecomeUntitled)
{
    QUINDRA_REQUIRE_DISPLAY();
    openEditor();

    struct Case
    {
        const char* what;
        const char* typed;
        bool changeSlot;
        // Read only when changeSlot is true. Changing the slot replaces a blank name at once,
        // whereas saving replaces it only in the stored result.
        const char* fieldAfterSlotChange;
    };

    const Case cases[] {
        { "empty name saved", "", false, "" },
        { "spaces only saved", "   ", false, "   " },
        { "empty name, then another slot", "", true, "Untitled" },
        { "spaces only, then another slot", "  ", true, "Untitled" },
        { "a name is kept when the slot changes", "Keep Me", true, "Keep Me" },
    };

    // Each case saves to a slot of its own, 10 to 14. A slot that already held a user preset would
    // bring up the replace question instead of saving.
    int slotIndex = 10;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        // Back on a factory slot, so Save opens the dialog again.
        ASSERT_TRUE (processor->loadPreset (0));
        // The load above went straight to the processor, so the editor's combo is brought up to
        // date by hand.
        editorOwner->rebuildPresetCombo();

        auto* dialog = openSaveDialog();
        ASSERT_NE (dialog, nullptr);
        auto* name = dialog->getTextEditor ("name");
        auto* slot = dialog->getComboBoxComponent ("slot");
        name->setText (c.typed);
        // The slot is set in every case; changeSlot only decides whether the test waits for the
        // name field and checks it. The id is the slot plus one.
        slot->setSelectedId (slotIndex + 1);

        if (c.changeSlot)
        {
            // setSelectedId notifies asynchronously by default, so the name field changes only
            // once messages have been pumped.
            pumpFor (20);
            EXPECT_EQ (name->getText(), c.fieldAfterSlotChange);
        }

        pressDialogButton (dialog, "Save");
        const auto expectedName = juce::String (c.typed).trim().isEmpty() ? juce::String ("Untitled") : juce::String (c.typed);
        EXPECT_EQ (UserPresetStore::readPresetName (slotIndex), expectedName);
        // Padded to three digits: slot 10 with a blank name gives "010 - Untitled.quindrapreset".
        EXPECT_TRUE (presetFile (juce::String (slotIndex).paddedLeft ('0', 3) + " - " + expectedName + ".quindrapreset").existsAsFile());
        ++slotIndex;
    }
}

TEST_F (EditorPresetActions, SaveOverAUserPresetAsksFirstAndEscapeKeepsTheFile)
{
    // Saving also makes slot 3 the current one, so the editor opens on a user preset.
    ASSERT_TRUE (processor->saveUserPreset (3, "Old Name"));
    auto& editor = openEditor();
    auto& overlay = EditorAccess::confirmationOverlay (editor);
    const auto file = presetFile ("003 - Old Name.quindrapreset");
    ASSERT_TRUE (file.existsAsFile());
    automate ("mix", 12.0f);

    // The raw bytes are kept so that even a rewrite under the same name would be noticed.
    juce::MemoryBlock before;
    ASSERT_TRUE (file.loadFileAsData (before));

    // No dialog: the question names the slot's current name.
    click (EditorAccess::saveButton (editor));
    EXPECT_EQ (countAlertWindows(), 0);
    ASSERT_TRUE (overlay.isVisible());
    auto texts = overlayTexts (overlay);
    EXPECT_EQ (texts.title, "Replace Preset");
    EXPECT_EQ (texts.message, "Replace \"Old Name\"?");
    EXPECT_EQ (texts.confirm, "Replace");
    EXPECT_TRUE (texts.cancelShown);

    overlay.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_FALSE (overlay.isVisible());
    juce::MemoryBlock afterEscape;
    ASSERT_TRUE (file.loadFileAsData (afterEscape));
    EXPECT_EQ (afterEscape, before);
    // Escape drops the question, not the edit: the changed mix value is still unsaved.
    EXPECT_TRUE (processor->isModified());

    click (EditorAccess::saveButton (editor));
    pressOverlayButton (overlay, "Replace");
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "003 - Old Name.quindrapreset" }));
    juce::MemoryBlock afterReplace;
    ASSERT_TRUE (file.loadFileAsData (afterReplace));
    // The file was first written before mix was set to 12, so a real replacement has to differ
    // from it.
    EXPECT_NE (afterReplace, before);
    EXPECT_FALSE (processor->isModified());
    EXPECT_EQ (processor->getCurrentPresetIndex(), 3);
}

TEST_F (EditorPresetActions, ChoosingASlotWithAUserPresetInTheDialogAsksBeforeReplacing)
{
    QUINDRA_REQUIRE_DISPLAY();
    ASSERT_TRUE (processor->saveUserPreset (9, "Nine"));
    // Saving made slot 9 current. Going back to factory slot 0 makes the Save button open the
    // dialog rather than ask about slot 9 at once.
    ASSERT_TRUE (processor->loadPreset (0));
    auto& editor = openEditor();
    auto& overlay = EditorAccess::confirmationOverlay (editor);

    auto* dialog = openSaveDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getComboBoxComponent ("slot")->getItemText (9), "010  Overwrite Nine");
    // Id 10 is slot 9, the one listed as "010  Overwrite Nine".
    dialog->getComboBoxComponent ("slot")->setSelectedId (10);
    dialog->getTextEditor ("name")->setText ("Ten Past");
    pressDialogButton (dialog, "Save");

    ASSERT_TRUE (overlay.isVisible());
    // The question names the preset about to be lost, not the new name typed in the dialog. Until
    // it is answered, the old file is the only one.
    EXPECT_EQ (overlayTexts (overlay).message, "Replace \"Nine\"?");
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "009 - Nine.quindrapreset" }));

    pressOverlayButton (overlay, "Replace");
    // The name is part of the file name, so replacing has to remove the old file too; otherwise
    // slot 9 would be left with two.
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "009 - Ten Past.quindrapreset" }));
    EXPECT_EQ (processor->getCurrentPresetIndex(), 9);
}

TEST_F (EditorPresetActions, FailedSaveIsReported)
{
    QUINDRA_REQUIRE_DISPLAY();
    auto& editor = openEditor();

    // A file where the preset folder belongs: nothing can be written.
    ASSERT_TRUE (presetFolder().getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (presetFolder().replaceWithText ("in the way"));

    // Called directly, since the dialog is not the subject here; slot 4 has no user preset, so no
    // question comes first.
    editor.savePresetToSlot (4, "Nowhere");
    EXPECT_EQ (takeFailureMessage ("Save Preset"), "Could not save the preset.");
    EXPECT_EQ (EditorAccess::editorPresetIndex (editor), 4);
    // The failed save must not move the processor, which stays on slot 0.
    EXPECT_EQ (processor->getCurrentPresetIndex(), 0);
    EXPECT_EQ (EditorAccess::saveButton (editor).getButtonText(), "Save As...");
}

TEST_F (EditorPresetActions, ClosingTheWindowWhileTheSaveDialogIsOpenSavesNothing)
{
    QUINDRA_REQUIRE_DISPLAY();
    openEditor();
    // Closing the editor may delete the dialog at once or leave that to later messages, so the
    // pointer has to turn null by itself.
    juce::Component::SafePointer<juce::AlertWindow> dialog (openSaveDialog());
    ASSERT_NE (dialog, nullptr);

    closeEditor();

    // Whatever is left of the dialog still has its look-and-feel, and a press on Save finds
    // the window gone.
    if (dialog != nullptr)
    {
        EXPECT_NE (dynamic_cast<UiTypography::LookAndFeel*> (&dialog->getLookAndFeel()), nullptr);

        // This click is only posted here. It is handled in the pumping below, when the editor no
        // longer exists.
        if (auto* save = dialog->getButton ("Save"))
            save->triggerClick();
    }

    EXPECT_TRUE (pumpUntil ([&] { return dialog == nullptr; }, 2000));
    // Leaves time for a late save to happen, so that the checks below would catch it.
    pumpFor (50);
    EXPECT_TRUE (presetFileNames().isEmpty());
    EXPECT_EQ (processor->getCurrentPresetIndex(), 0);
}

//==============================================================================
TEST_F (EditorPresetActions, RestoreMenuEnablesWhatCanBeRestored)
{
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        bool currentEnabled, bankEnabled;
    };

    const Case cases[] {
        { "unedited factory slot, no user files", [] {}, false, false },
        { "edited factory slot", [this] { automate ("mix", 5.0f); }, true, false },
        { "current slot holds a user file", [this] { ASSERT_TRUE (processor->saveUserPreset (2, "Two")); }, true, true },
        { "another slot holds the only user file",
          [this] { ASSERT_TRUE (processor->saveUserPreset (6, "Six")); ASSERT_TRUE (processor->loadPreset (1)); }, false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case starts from an empty preset folder and a new processor, so neither files nor
        // edits carry over from the case before.
        presetFolder().deleteRecursively();
        processor = std::make_unique<QuindraAudioProcessor>();
        c.arrange();
        auto& editor = openEditor();

        juce::StringArray expected;
        expected.add (juce::String ("1:Restore Current Preset") + (c.currentEnabled ? "" : " (disabled)"));
        expected.add (juce::String ("2:Restore Entire Bank...") + (c.bankEnabled ? "" : " (disabled)"));
        EXPECT_EQ (menuItems (EditorAccess::restoreMenu (editor)), expected);
        // The editor refers to the processor, so it must be closed before the next round replaces
        // that processor.
        closeEditor();
    }
}

TEST_F (EditorPresetActions, RestoreTheCurrentSlotThenTheWholeBankFromTheMenu)
{
    QUINDRA_REQUIRE_DISPLAY();
    ASSERT_TRUE (processor->saveUserPreset (7, "Seven"));
    // Saved last so that slot 2 is the current one when the editor opens; slot 7 is there to show
    // that restoring one slot leaves the others alone.
    ASSERT_TRUE (processor->saveUserPreset (2, "Two"));
    auto& editor = openEditor();
    auto& overlay = EditorAccess::confirmationOverlay (editor);
    const auto factoryName = QuindraAudioProcessor::getFactoryPresetDisplayName (2);

    chooseFromRestoreMenu (1);
    ASSERT_TRUE (overlay.isVisible());
    auto texts = overlayTexts (overlay);
    EXPECT_EQ (texts.title, "Restore Current Preset");
    EXPECT_EQ (texts.message, "Restore preset 003 to its original state?");
    EXPECT_EQ (texts.confirm, "Restore");
    pressOverlayButton (overlay, "Restore");

    // Only the file of slot 2 is gone, and the slot shows its factory name again.
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "007 - Seven.quindrapreset" }));
    EXPECT_EQ (processor->getCurrentPresetIndex(), 2);
    EXPECT_EQ (processor->getPresetDisplayName (2), factoryName);
    EXPECT_EQ (EditorAccess::presetCombo (editor).getText(), "003  " + factoryName);
    EXPECT_EQ (EditorAccess::saveButton (editor).getButtonText(), "Save As...");

    // Only slot 7 has a file now, so the bank entry is the first one enabled.
    automate ("mix", 3.0f);
    // The edit to mix makes the current entry available as well, so the bank entry is the second
    // enabled one.
    chooseFromRestoreMenu (2);
    texts = overlayTexts (overlay);
    EXPECT_EQ (texts.title, "Restore Entire Bank");
    EXPECT_EQ (texts.message, "Restore all 128 preset slots to their original states? This will remove all saved preset overrides.");
    EXPECT_EQ (texts.confirm, "Restore All");
    pressOverlayButton (overlay, "Restore All");

    EXPECT_TRUE (presetFileNames().isEmpty());
    // Restoring the bank keeps the current slot selected and drops the edit made to it.
    EXPECT_EQ (processor->getCurrentPresetIndex(), 2);
    EXPECT_FALSE (processor->isModified());
    EXPECT_FALSE (EditorAccess::modifiedMarker (editor).isVisible());
}

TEST_F (EditorPresetActions, FailedRemovalIsReportedAndLosesNoFile)
{
    QUINDRA_REQUIRE_DISPLAY();

    struct Case
    {
        const char* what;
        // A pointer to the editor method that opens the question, so both restores share one loop
        // without going through the menu.
        void (QuindraAudioProcessorEditor::*ask)();
        const char* confirm;
        const char* title;
        const char* message;
    };

    const Case cases[] {
        { "current slot", &QuindraAudioProcessorEditor::confirmRestoreCurrentPreset, "Restore",
          "Restore Preset", "Could not restore the current preset." },
        { "whole bank", &QuindraAudioProcessorEditor::confirmRestoreEntireBank, "Restore All",
          "Restore Preset Bank", "Could not restore the entire preset bank." },
    };

    ASSERT_TRUE (processor->saveUserPreset (8, "Eight"));
    ASSERT_TRUE (processor->saveUserPreset (2, "Two"));
    auto& editor = openEditor();
    auto& overlay = EditorAccess::confirmationOverlay (editor);
    // Read before any move is made to fail, for comparison after each attempt.
    const auto before = presetFile ("002 - Two.quindrapreset").loadFileAsString();

    // Every move of the removal fails, as on a folder another program holds open.
    UserPresetStore::detail::setMoveFunctionForTesting ([] (const juce::File&, const juce::File&) { return false; });

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        (editor.*c.ask)();
        pressOverlayButton (overlay, c.confirm);

        EXPECT_EQ (takeFailureMessage (c.title), c.message);
        // Both files must still be there under their own names, even after the whole bank was
        // asked for. The second case relies on this, as it runs on the same files as the first.
        EXPECT_EQ (presetFileNames(), juce::StringArray ({ "002 - Two.quindrapreset", "008 - Eight.quindrapreset" }));
        EXPECT_EQ (presetFile ("002 - Two.quindrapreset").loadFileAsString(), before);
        EXPECT_EQ (processor->getCurrentPresetIndex(), 2);
    }
}

TEST_F (EditorPresetActions, AnsweringAfterAProgramChangeRestoresNoOtherSlot)
{
    QUINDRA_REQUIRE_DISPLAY();
    ASSERT_TRUE (processor->saveUserPreset (4, "Four"));
    ASSERT_TRUE (processor->saveUserPreset (2, "Two"));
    auto& editor = openEditor();
    auto& overlay = EditorAccess::confirmationOverlay (editor);

    // The question is tied to slot 2, shown as 003.
    editor.confirmRestoreCurrentPreset();
    ASSERT_EQ (overlayTexts (overlay).message, "Restore preset 003 to its original state?");

    // The host switches programs while the question is open.
    processor->setCurrentProgram (4);
    // The switch may finish only once messages are pumped, so the test waits for slot 4 before it
    // answers.
    ASSERT_TRUE (pumpUntil ([this] { return processor->getCurrentPresetIndex() == 4; }));
    pressOverlayButton (overlay, "Restore");

    // The answer no longer fits the current slot, so it is refused: slot 4 was never asked about,
    // and slot 2 is not restored behind the user's back.
    EXPECT_EQ (takeFailureMessage ("Restore Preset"), "Could not restore the current preset.");
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "002 - Two.quindrapreset", "004 - Four.quindrapreset" }));
    EXPECT_EQ (processor->getCurrentPresetIndex(), 4);
}

//==============================================================================
TEST_F (EditorPresetActions, LoadImportsAChosenFileAndCancelChangesNothing)
{
    // A complete preset file made by the plug-in itself, kept outside the preset folder.
    automate ("mix", 44.0f);
    ASSERT_TRUE (processor->saveUserPreset (12, "Stored Name"));
    const auto source = presetFile ("012 - Stored Name.quindrapreset");
    const auto imported = home.getChildFile ("Downloads/Shared Sound.quindrapreset");
    ASSERT_TRUE (imported.getParentDirectory().createDirectory().wasOk());
    // Moving the file rather than copying it leaves the preset folder empty, which the last check
    // of this test relies on.
    ASSERT_TRUE (source.moveFileTo (imported));
    ASSERT_TRUE (processor->loadPreset (0));
    // If the factory value were also 44, the import check below would pass without any import.
    ASSERT_NE (valueOf ("mix"), 44.0f);

    auto& editor = openEditor();

    click (EditorAccess::loadButton (editor));
    ASSERT_EQ (fileDialogs.size(), 1u);
    EXPECT_EQ (fileDialogs[0].title, "Load Quindra Preset");
    EXPECT_EQ (fileDialogs[0].initialLocation, QuindraAudioProcessor::getUserPresetDirectory());
    EXPECT_EQ (fileDialogs[0].filePatterns, "*.quindrapreset");
    EXPECT_EQ (fileDialogs[0].flags, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles);

    // Cancelled: nothing moves.
    const auto stateBefore = processor->buildStateTree (true).toXmlString();
    // An empty file stands for a cancelled dialog.
    chooseFile (juce::File());
    // Comparing the whole state as XML catches a change to any stored value, not just to mix.
    EXPECT_EQ (processor->buildStateTree (true).toXmlString(), stateBefore);
    EXPECT_FALSE (EditorAccess::modifiedMarker (editor).isVisible());

    click (EditorAccess::loadButton (editor));
    chooseFile (imported);
    EXPECT_NEAR (valueOf ("mix"), 44.0f, 1.0e-3f);
    // The import lands in the current slot as an unsaved edit. The file was saved for slot 12 but
    // loads into slot 0, takes its name from inside the file and not from "Shared Sound", and
    // writes nothing to the preset folder.
    EXPECT_EQ (processor->getCurrentPresetIndex(), 0);
    EXPECT_TRUE (processor->isModified());
    EXPECT_TRUE (EditorAccess::modifiedMarker (editor).isVisible());
    EXPECT_EQ (EditorAccess::presetCombo (editor).getText(), "001  Stored Name");
    EXPECT_TRUE (presetFileNames().isEmpty());
}

TEST_F (EditorPresetActions, LoadReportsFilesItCannotImport)
{
    QUINDRA_REQUIRE_DISPLAY();
    const auto wrongExtension = home.getChildFile ("notes.txt");
    const auto malformed = home.getChildFile ("Broken.quindrapreset");
    const auto incomplete = home.getChildFile ("Half.quindrapreset");
    // Well-formed XML on purpose, so the refusal cannot be put down to a parsing error.
    ASSERT_TRUE (wrongExtension.replaceWithText ("<PARAMETERS/>"));
    ASSERT_TRUE (malformed.replaceWithText ("<PARAMETERS formatVersion=\"1\"><PARAM"));
    // This one parses and has the right root, but holds a single parameter and an empty topology.
    ASSERT_TRUE (incomplete.replaceWithText ("<PARAMETERS formatVersion=\"1\" slot=\"0\" name=\"Half\"><PARAM id=\"mix\" value=\"3\"/>"
                                             "<TOPOLOGY/></PARAMETERS>"));

    const struct { juce::File file; const char* message; } cases[] {
        { wrongExtension, "Select a readable Quindra preset file." },
        { malformed, "The preset file is malformed or unreadable." },
        { incomplete, "The file is not a complete Quindra preset." },
    };

    auto& editor = openEditor();
    const auto stateBefore = processor->buildStateTree (true).toXmlString();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file.getFileName());
        click (EditorAccess::loadButton (editor));
        chooseFile (c.file);
        EXPECT_EQ (takeFailureMessage ("Load Preset"), c.message);
        // The half file sets mix to 3, so a load that applied values before checking them all
        // would show up here.
        EXPECT_EQ (processor->buildStateTree (true).toXmlString(), stateBefore);
        EXPECT_FALSE (EditorAccess::modifiedMarker (editor).isVisible());
    }
}

TEST_F (EditorPresetActions, FolderIsCreatedAndHandedToTheFileBrowser)
{
    auto& editor = openEditor();
    // Opening the editor alone must not create the folder; the click does.
    ASSERT_FALSE (presetFolder().exists());

    click (EditorAccess::folderButton (editor));

    EXPECT_TRUE (presetFolder().isDirectory());
    EXPECT_EQ (revealedFolders, juce::Array<juce::File> ({ presetFolder() }));
}

//==============================================================================
TEST_F (EditorPresetActions, EndToEndClickTargetsLieOnTheirControls)
{
    auto& editor = openEditor();
    // The targets are fixed points that hold only for this window size, so the size is checked
    // first.
    ASSERT_EQ (editor.getWidth(), EditorClickTargets::windowWidth);
    ASSERT_EQ (editor.getHeight(), EditorClickTargets::windowHeight);

    const auto contains = [] (juce::Component& c, EditorClickTargets::Point p)
    {
        // The point must lie at least about 3 pixels inside the control, so a small layout shift
        // does not turn a click into a miss.
        return c.getBounds().reduced (3).contains (p.x, p.y);
    };

    EXPECT_TRUE (contains (EditorAccess::saveButton (editor), EditorClickTargets::saveButton))
        << EditorAccess::saveButton (editor).getBounds().toString();
    EXPECT_TRUE (contains (EditorAccess::restoreButton (editor), EditorClickTargets::restoreButton))
        << EditorAccess::restoreButton (editor).getBounds().toString();

    auto& overlay = EditorAccess::confirmationOverlay (editor);
    editor.confirmRestoreEntireBank();
    ASSERT_TRUE (overlay.isVisible());
    // Child bounds are relative to their parent. With the overlay covering the editor from its
    // origin, a button's position in the overlay equals its position in the window.
    EXPECT_EQ (overlay.getBounds(), editor.getLocalBounds());

    juce::TextButton* confirm = nullptr;

    // The confirm button is found by its caption, which pressing a restore action sets for the
    // question at hand.
    for (auto* child : overlay.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == "Restore All")
            confirm = button;

    ASSERT_NE (confirm, nullptr);
    EXPECT_TRUE (contains (*confirm, EditorClickTargets::confirmationConfirmButton)) << confirm->getBounds().toString();
}
