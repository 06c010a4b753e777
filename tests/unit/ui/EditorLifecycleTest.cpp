#include "support/EditorTestSupport.h"

// Closing the window touches nothing of the processor; a new window rebuilds its own state
// from the processor and starts on line 1 with both sections collapsed.

namespace
{
    juce::MemoryBlock stateOf (QuindraAudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }
}

TEST_F (EditorFixture, ReopeningStartsFreshAndLeavesTheStateAsItWas)
{
    ASSERT_TRUE (processor->loadPreset (12));
    const auto before = stateOf (*processor);

    for (int i = 0; i < 20; ++i)
    {
        auto& window = openEditor();
        EXPECT_EQ (EditorAccess::selectedLine (window), 0) << "opening " << i + 1;
        EXPECT_FALSE (EditorAccess::secondaryExpanded (window)) << "opening " << i + 1;
        EXPECT_FALSE (EditorAccess::midiSectionExpanded (window)) << "opening " << i + 1;
        EXPECT_EQ (EditorAccess::presetCombo (window).getSelectedId(), 13);

        // What a user does in the window before closing it, without editing anything.
        window.selectLine (i % 8);
        window.setSecondaryGlobalControlsExpanded (true);
        window.setDirectMidiPcExpanded (true);
        window.setSize (1320 + i, 760);
        window.timerCallback();
        closeEditor();
    }

    EXPECT_EQ (stateOf (*processor), before);
    EXPECT_FALSE (processor->isModified());
}

TEST_F (EditorFixture, ClosingIsSafeInAnyState)
{
    // The poll, the handlers and the attachments are gone before the controls: a host that
    // automates right after the close reaches no editor.
    auto& window = openEditor();
    window.selectLine (6);
    window.setSecondaryGlobalControlsExpanded (true);
    closeEditor();

    automate (lineTimeParamId (6), 800.0f);
    automate ("mix", 20.0f);
    EXPECT_NEAR (valueOf (lineTimeParamId (6)), 800.0f, 0.01f);
}

TEST_F (EditorFixture, GetEditorFromComponentNamesOnlyAnEditor)
{
    auto& window = openEditor();
    juce::Component other;

    juce::Component::SafePointer<juce::Component> toEditor (&window), toOther (&other), empty;

    EXPECT_EQ (QuindraAudioProcessorEditor::getEditorFromComponent (toEditor.getComponent()), &window);
    EXPECT_EQ (QuindraAudioProcessorEditor::getEditorFromComponent (toOther.getComponent()), nullptr);
    EXPECT_EQ (QuindraAudioProcessorEditor::getEditorFromComponent (empty.getComponent()), nullptr);

    closeEditor();
    EXPECT_EQ (QuindraAudioProcessorEditor::getEditorFromComponent (toEditor.getComponent()), nullptr);
}

TEST_F (EditorFixture, EachWindowDrawsWithLookAndFeelsOfItsOwn)
{
    // Two instances open in one host: their windows share no look-and-feel, and none is
    // JUCE's process-wide default. Within a window each kind of control has its own.
    auto& first = openEditor();
    QuindraAudioProcessor otherProcessor;
    QuindraAudioProcessorEditor second { otherProcessor };

    const auto looksOf = [] (QuindraAudioProcessorEditor& e)
    {
        return std::vector<juce::LookAndFeel*> { &e.getLookAndFeel(),
                                                 &EditorAccess::saveButton (e).getLookAndFeel(),
                                                 &EditorAccess::supportButton (e).getLookAndFeel(),
                                                 &EditorAccess::presetCombo (e).getLookAndFeel(),
                                                 &EditorAccess::syncPhaseSlider (e).getLookAndFeel() };
    };

    const auto firstLooks = looksOf (first);
    const auto secondLooks = looksOf (second);

    EXPECT_NE (dynamic_cast<UiTypography::LookAndFeel*> (firstLooks[0]), nullptr);
    EXPECT_NE (dynamic_cast<ControlLookAndFeel*> (firstLooks[1]), nullptr);
    EXPECT_NE (dynamic_cast<DialogButtonLookAndFeel*> (firstLooks[2]), nullptr);
    EXPECT_NE (dynamic_cast<PresetPopupLookAndFeel*> (firstLooks[3]), nullptr);
    EXPECT_NE (dynamic_cast<RailLookAndFeel*> (firstLooks[4]), nullptr);

    for (size_t i = 0; i < firstLooks.size(); ++i)
    {
        EXPECT_NE (firstLooks[i], &juce::LookAndFeel::getDefaultLookAndFeel()) << i;

        for (size_t j = 0; j < secondLooks.size(); ++j)
            EXPECT_NE (firstLooks[i], secondLooks[j]) << i << " " << j;

        for (size_t j = 0; j < i; ++j)
            EXPECT_NE (firstLooks[i], firstLooks[j]) << i << " " << j;
    }

    // The overlay's buttons draw with their window's dialog look-and-feel.
    auto& overlay = EditorAccess::confirmationOverlay (first);
    overlay.showMessage ("Support", "Mail us", "OK");

    for (auto* child : overlay.getChildren())
    {
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
        {
            EXPECT_EQ (&button->getLookAndFeel(), firstLooks[2]) << button->getButtonText();
        }
    }

    overlay.finish (false);
}
