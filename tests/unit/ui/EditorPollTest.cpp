/*
 * Opens the plug-in editor through a fixture and checks what it shows after the processor changes
 * underneath it. A typical test changes the processor with automate() or a direct setter, reads
 * the control, then calls timerCallback() by hand to stand for one poll. Checks made before that
 * call cover what arrives without polling, such as slider values; checks after it cover the matrix
 * drawing and the modified badge. Other tests drive line selection, the More button and preset
 * import, and compare parameters or state before and after.
 */
#include "support/EditorTestSupport.h"
#include "support/PaintTestHelpers.h"

#include "dsp/ParameterIds.h"
#include "presets/UserPresetStore.h"
#include "ui/editor/EditorLayoutGeometry.h"
#include "ui/style/Palette.h"

// The window follows the processor: attachments carry the bound parameters, the poll the rest.

namespace
{
    // Index of the time slider among the line panel's rows, as passed to EditorAccess::lineRow.
    constexpr int timeRow = 0;

    // Paints just the matrix rectangle, so a slider moving elsewhere in the window cannot make two
    // snapshots differ.
    juce::Image matrixSnapshot (QuindraAudioProcessorEditor& editor)
    {
        // The area is worked out from the current bounds on each call, so snapshots stay
        // comparable as long as the window size does not change between them.
        const auto area = computeEditorLayout (editor.getLocalBounds()).matrixArea;
        return editor.createComponentSnapshot (area, true, 1.0f);
    }
}

TEST_F (EditorFixture, OpensOnLineOneWithBothSectionsCollapsedAtTheOpeningSize)
{
    // Loaded before the editor exists, so the window has to start on this slot. Combo ids run one
    // above the preset index, which is why index 5 is expected as id 6 below.
    processor->loadPreset (5);
    auto& editor = openEditor();

    EXPECT_EQ (editor.getWidth(), 1120);
    EXPECT_EQ (editor.getHeight(), 720);
    EXPECT_TRUE (editor.isResizable());

    auto* constrainer = editor.getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 1040);
    EXPECT_EQ (constrainer->getMinimumHeight(), 680);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1760);
    EXPECT_EQ (constrainer->getMaximumHeight(), 800);

    EXPECT_EQ (EditorAccess::selectedLine (editor), 0);
    EXPECT_FALSE (EditorAccess::secondaryExpanded (editor));
    EXPECT_FALSE (EditorAccess::midiSectionExpanded (editor));
    EXPECT_EQ (EditorAccess::moreLessButton (editor).getButtonText(), juce::String ("More"));

    // The opening preset is shown, and the first poll finds nothing to refill: a refill would
    // put the Save caption back.
    EXPECT_EQ (EditorAccess::presetCombo (editor).getSelectedId(), 6);
    EXPECT_EQ (EditorAccess::lastSeenPresetIndex (editor), 5);
    EditorAccess::saveButton (editor).setButtonText ("untouched");
    editor.timerCallback();
    EXPECT_EQ (EditorAccess::saveButton (editor).getButtonText(), juce::String ("untouched"));

    // Line 1's values are in the line panel.
    EXPECT_EQ (EditorAccess::lineRow (editor, timeRow).slider.getValue(), (double) valueOf (lineTimeParamId (0)));
}

TEST_F (EditorFixture, HostAutomationOfTheSelectedLineReachesItsSliderAndTheMatrixWithinOnePoll)
{
    auto& editor = openEditor();
    editor.selectLine (2);
    auto& timeSlider = EditorAccess::lineRow (editor, timeRow).slider;
    const auto id = lineTimeParamId (2);

    // Taken after selectLine (2), so the selection highlight is the same in both pictures and the
    // time value is left to make the difference.
    const auto before = matrixSnapshot (editor);
    automate (id, 1234.0f);

    // No poll has run yet: the slider has to get the value through its parameter attachment.
    EXPECT_NEAR (timeSlider.getValue(), 1234.0, 0.01);

    editor.timerCallback();
    const auto after = matrixSnapshot (editor);
    EXPECT_FALSE (PaintTest::imagesEqual (before, after)) << "the matrix still shows the old time";

    // A global row follows too.
    automate (ParameterIds::mix, 33.0f);
    // Read without a timerCallback() in between, as for the line slider above.
    EXPECT_NEAR (EditorAccess::globalRow (editor, 1).slider.getValue(), 33.0, 0.01);
}

TEST_F (EditorFixture, SelectingLinesRebindsThePanelAndWritesNoParameter)
{
    // Line index 3 gets its values before the window opens, so selecting it later has to fetch
    // them. Phase value 1 is combo id 2, as ids run one above the value.
    automate (linePhaseParamId (3), 1.0f);
    automate (lineTimeParamId (3), 420.0f);
    auto& editor = openEditor();

    editor.selectLine (2);
    automate (linePhaseParamId (2), 1.0f);
    EXPECT_EQ (EditorAccess::phaseCombo (editor).getSelectedId(), 2) << "the host's phase of line 3 shows";

    automate (linePhaseParamId (2), 0.0f);
    // Signature and recorder both start after the last automate(), so what they catch comes from
    // selectLine (3) alone.
    const auto signature = processor->computeStateSignature();
    HostNotificationRecorder recorder (*processor);

    editor.selectLine (3);

    EXPECT_EQ (EditorAccess::selectedLine (editor), 3);
    EXPECT_EQ (EditorAccess::phaseCombo (editor).getSelectedId(), 2);
    EXPECT_NEAR (EditorAccess::lineRow (editor, timeRow).slider.getValue(), 420.0, 0.01);
    // Moving controls to another line sets their values, which could be written back as edits. The
    // recorder would show such a write even when the value stays equal, and the signature would
    // show a changed state.
    EXPECT_TRUE (recorder.changedParameters.empty());
    EXPECT_TRUE (recorder.gestureBegins.empty());
    EXPECT_EQ (processor->computeStateSignature(), signature);

    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (EditorAccess::lineTab (editor, i).getToggleState(), i == 3) << "tab " << i;

    // The panel edits the new line only.
    auto& slider = EditorAccess::lineRow (editor, timeRow).slider;
    // Synchronous notification runs the slider's listeners inside this call, so the parameter can
    // be read on the next line without pumping messages.
    slider.setValue (900.0, juce::sendNotificationSync);
    EXPECT_NEAR (valueOf (lineTimeParamId (3)), 900.0f, 0.01f);
    EXPECT_NE (valueOf (lineTimeParamId (2)), 900.0f);
}

TEST_F (EditorFixture, LineIndicesOutsideTheEightLinesAreClamped)
{
    auto& editor = openEditor();

    // Covers both ends and one value beyond each: -3 lands on 0, 12 lands on 7, while 0 and 7 pass
    // through unchanged.
    const struct { int requested, selected; } cases[] { { -3, 0 }, { 0, 0 }, { 7, 7 }, { 12, 7 } };

    for (const auto& c : cases)
    {
        editor.selectLine (c.requested);
        EXPECT_EQ (EditorAccess::selectedLine (editor), c.selected) << "requested " << c.requested;
    }
}

TEST_F (EditorFixture, LineTabsSelectTheirLine)
{
    auto& editor = openEditor();
    // Calling the handler directly runs the selection at once, with no message loop or mouse
    // event.
    EditorAccess::lineTab (editor, 4).onClick();
    EXPECT_EQ (EditorAccess::selectedLine (editor), 4);
    EXPECT_EQ (EditorAccess::lineTab (editor, 4).findColour (juce::TextButton::buttonColourId), Palette::accentPurpleDeep);
    EXPECT_EQ (EditorAccess::lineTab (editor, 0).findColour (juce::TextButton::buttonColourId), Palette::surfaceDark);
}

TEST_F (EditorFixture, MoreTwiceReturnsToTheCollapsedState)
{
    auto& editor = openEditor();
    auto& more = EditorAccess::moreLessButton (editor);
    const int secondaryRows[] { 3, 4, 5, 9 };

    struct Step
    {
        const char* caption;
        const char* tooltip;
        bool shown;
    };

    // The order matters: each pass presses the same button once, so the first press has to expand
    // and the second collapse.
    const Step steps[] {
        { "Less", "Hide secondary global controls", true },
        { "More", "Show secondary global controls", false },
    };

    for (const auto& step : steps)
    {
        more.onClick();
        EXPECT_EQ (more.getButtonText(), juce::String (step.caption));
        EXPECT_EQ (more.getTooltip(), juce::String (step.tooltip));

        for (auto row : secondaryRows)
        {
            auto& slider = EditorAccess::globalRow (editor, row).slider;
            EXPECT_EQ (slider.isVisible(), step.shown) << step.caption << ", row " << row;
            // A hidden row must also give up its bounds. For "Less" all four rows are visible with
            // a non-empty rectangle; for "More" they are hidden and empty.
            EXPECT_EQ (slider.getBounds().isEmpty(), ! step.shown) << step.caption << ", row " << row;
        }
    }
}

TEST_F (EditorFixture, SettingTheSecondaryStateItAlreadyHasDoesNotRunTheLayout)
{
    auto& editor = openEditor();
    auto& more = EditorAccess::moreLessButton (editor);
    // A rectangle the layout would not choose serves as a marker: if the call below ran the
    // layout, the button would be moved away from it.
    const juce::Rectangle<int> moved (3, 4, 50, 20);
    more.setBounds (moved);

    editor.setSecondaryGlobalControlsExpanded (false);

    EXPECT_EQ (more.getBounds(), moved);
    EXPECT_EQ (more.getButtonText(), juce::String ("More"));
}

TEST_F (EditorFixture, ModifiedBadgeFollowsTheStateAgainstTheBaseline)
{
    ASSERT_TRUE (processor->loadPreset (0));
    auto& editor = openEditor();
    auto& marker = EditorAccess::modifiedMarker (editor);
    auto& combo = EditorAccess::presetCombo (editor);
    // Kept so that the test can return Mix to exactly the loaded value later on.
    const auto stored = valueOf (ParameterIds::mix);

    const auto expectModified = [&] (bool modified, const char* when)
    {
        EXPECT_EQ (marker.isVisible(), modified) << when;
        EXPECT_EQ (combo.findColour (juce::ComboBox::textColourId),
                   modified ? Palette::highlightAmber : Palette::primaryText) << when;
    };

    expectModified (false, "opened on a loaded preset");

    // Picks a value at least 40 away from the stored one: a stored 50 goes to 90, a stored 60 goes
    // to 10. The edit is therefore real whatever the preset holds.
    automate (ParameterIds::mix, stored > 50.0f ? 10.0f : 90.0f);
    editor.timerCallback();
    expectModified (true, "after the host moved Mix");

    // The badge has to go out again here, so modified means "differs from the baseline" and not
    // "was touched once".
    automate (ParameterIds::mix, stored);
    editor.timerCallback();
    expectModified (false, "after Mix went back to its stored value");

    // Sync phase is set through the processor's own setter and not through automate(), which shows
    // that the comparison covers more than the automated parameters.
    processor->setSyncPhase (6, 3.5f);
    editor.timerCallback();
    expectModified (true, "after a topology edit");
}

TEST_F (EditorFixture, AnImportedFileStaysModifiedEvenWhenItEqualsTheSlot)
{
    ASSERT_TRUE (processor->loadPreset (2));
    // The file is made from the state of slot 2 as just loaded, then given index 2 and a new name.
    // Its sound therefore equals the slot, and a plain comparison of values would find no edit.
    auto tree = processor->buildStateTree (false);
    tree.setProperty ("selectedPresetIndex", 2, nullptr);
    UserPresetStore::stampHeader (tree, 2, "Same Sound");
    const auto file = home.getChildFile ("same.quindrapreset");
    ASSERT_TRUE (file.replaceWithText (tree.createXml()->toString()));

    auto& editor = openEditor();
    juce::String error;
    ASSERT_TRUE (processor->loadPresetFile (file, error)) << error;
    editor.rebuildPresetCombo();
    editor.timerCallback();

    EXPECT_TRUE (EditorAccess::modifiedMarker (editor).isVisible());
    // The number comes from the current slot, index 2 shown as 003, and the name from the file's
    // header.
    EXPECT_EQ (EditorAccess::presetCombo (editor).getText(), juce::String ("003  Same Sound"));
}
