#include "support/EditorTestSupport.h"

// The preset selector lists the 128 slots by number and name and loads the one picked; the
// poll keeps it on the processor's current slot.

namespace
{
    constexpr int timeRow = 0;

    // Its tests need a display: only a combo box on the desktop can open its list. ctest runs
    // them under Xvfb (EditorWindow.UnderDisplay); without a display they are skipped.
    class EditorWindowFixture : public EditorFixture {};
}

TEST_F (EditorFixture, PresetComboListsTheWholeBank)
{
    auto& editor = openEditor();
    auto& combo = EditorAccess::presetCombo (editor);

    ASSERT_EQ (combo.getNumItems(), 128);

    for (int i = 0; i < 128; ++i)
    {
        EXPECT_EQ (combo.getItemId (i), i + 1);
        EXPECT_EQ (combo.getItemText (i), processor->getPresetListLabel (i)) << "slot " << i;
    }

    EXPECT_EQ (combo.getItemText (0), juce::String ("001  Chorus 1"));
    EXPECT_TRUE (combo.getItemText (127).startsWith ("128  "));
    EXPECT_EQ (combo.getSelectedId(), 1);
    EXPECT_EQ (combo.getName(), juce::String ("Preset"));
}

TEST_F (EditorFixture, SaveCaptionAndNamesFollowTheUserPresets)
{
    auto& editor = openEditor();
    auto& combo = EditorAccess::presetCombo (editor);
    auto& save = EditorAccess::saveButton (editor);

    // Slot 1 holds only its factory preset: the Save caption offers to save it elsewhere.
    EXPECT_EQ (save.getButtonText(), juce::String ("Save As..."));
    EXPECT_TRUE (save.isEnabled());

    ASSERT_TRUE (processor->saveUserPreset (3, "Night Drive"));
    editor.timerCallback();

    EXPECT_EQ (combo.getItemText (3), juce::String ("004  Night Drive"));
    EXPECT_EQ (combo.getSelectedId(), 4);
    EXPECT_EQ (EditorAccess::editorPresetIndex (editor), 3);
    EXPECT_EQ (save.getButtonText(), juce::String ("Save"));

    // Back on a factory slot the caption turns back.
    ASSERT_TRUE (processor->loadPreset (0));
    editor.timerCallback();
    EXPECT_EQ (save.getButtonText(), juce::String ("Save As..."));
    EXPECT_EQ (combo.getItemText (3), juce::String ("004  Night Drive"));
}

TEST_F (EditorFixture, SaveCaptionIsRightFromTheFirstFrame)
{
    ASSERT_TRUE (processor->saveUserPreset (6, "Kept"));
    EXPECT_EQ (EditorAccess::saveButton (openEditor()).getButtonText(), juce::String ("Save"));

    closeEditor();
    ASSERT_TRUE (processor->loadPreset (7));
    EXPECT_EQ (EditorAccess::saveButton (openEditor()).getButtonText(), juce::String ("Save As..."));
}

TEST_F (EditorFixture, PickingASlotLoadsItAndRefreshesTheLinePanelAtOnce)
{
    clearTopology();
    auto& editor = openEditor();
    auto& combo = EditorAccess::presetCombo (editor);
    auto& save = EditorAccess::saveButton (editor);
    save.setButtonText ("before the tick");

    combo.setSelectedId (6, juce::sendNotificationSync);

    EXPECT_EQ (processor->getCurrentPresetIndex(), 5);
    EXPECT_EQ (EditorAccess::editorPresetIndex (editor), 5);
    EXPECT_FALSE (processor->isModified());

    // The line panel and the routing row show slot 6 at once ...
    EXPECT_EQ (EditorAccess::lineRow (editor, timeRow).slider.getValue(), (double) valueOf (lineTimeParamId (0)));
    const auto records = processor->getTopology();
    const auto connectId = records[0].input >= 0 ? records[0].input + 2 : 1;
    EXPECT_EQ (EditorAccess::connectCombo (editor).getSelectedId(), connectId);

    // ... the list and the Save caption at the next tick.
    EXPECT_EQ (save.getButtonText(), juce::String ("before the tick"));
    editor.timerCallback();
    EXPECT_EQ (EditorAccess::lastSeenPresetIndex (editor), 5);
    EXPECT_EQ (save.getButtonText(), juce::String ("Save As..."));
    EXPECT_EQ (combo.getSelectedId(), 6);
}

TEST_F (EditorFixture, ARefillLoadsNothingAndKeepsAnEdit)
{
    auto& editor = openEditor();
    automate ("mix", 12.0f);
    ASSERT_TRUE (processor->isModified());
    const auto signature = processor->computeStateSignature();

    editor.rebuildPresetCombo();
    EditorTest::pumpFor (20);

    EXPECT_EQ (processor->computeStateSignature(), signature);
    EXPECT_TRUE (processor->isModified());
}

TEST_F (EditorFixture, AHostProgramChangeShowsInTheSelectorWithinOnePoll)
{
    auto& editor = openEditor();
    ASSERT_TRUE (processor->loadPreset (42));
    editor.timerCallback();
    EXPECT_EQ (EditorAccess::presetCombo (editor).getSelectedId(), 43);
}

TEST_F (EditorWindowFixture, TheListDoesNotChangeWhileItsPopupIsOpen)
{
    QUINDRA_REQUIRE_DISPLAY();

    auto& editor = openEditor();
    editor.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    editor.setVisible (true);
    auto& combo = EditorAccess::presetCombo (editor);

    combo.showPopup();
    ASSERT_TRUE (combo.isPopupActive());

    ASSERT_TRUE (processor->loadPreset (9));
    editor.timerCallback();
    EXPECT_EQ (combo.getSelectedId(), 1) << "the open list moved";

    juce::PopupMenu::dismissAllActiveMenus();
    EditorTest::pumpFor (200);
    EXPECT_FALSE (combo.isPopupActive());

    editor.timerCallback();
    EXPECT_EQ (combo.getSelectedId(), 10);

    editor.removeFromDesktop();
}
