/*
 * Drives the connect, group and sync combos and the phase slider of the routing row, and compares
 * them with the topology records the processor holds. A choice in a control reaches the record at
 * once through its change handler, while a change made in the processor after the editor has
 * opened shows once timerCallback runs. Routing set before openEditor needs no such tick. Lines
 * count from 0 in calls and records but from 1 in labels, so record 2 is L3; a sync or groupStart
 * of -1 means no source or no group.
 */
#include "support/EditorTestSupport.h"

// The routing row edits the selected line's topology record straight in the processor.

namespace
{
    // Expected combo contents in the "id:text" form that comboItems is compared with, so a wrong
    // item id fails a test just as a wrong caption does.
    juce::StringArray items (std::initializer_list<const char*> entries)
    {
        juce::StringArray result;
        for (auto* e : entries)
            result.add (e);
        return result;
    }

    // A mouse press on a component, as a user's pointer would make it.
    juce::MouseEvent pressOn (juce::Component& component)
    {
        const auto centre = component.getLocalBounds().getCentre().toFloat();
        const auto now = juce::Time::getCurrentTime();
        // The press position equals the current position and the drag flag is false, so the event
        // reads as a single click that has not moved. The same event also serves as the release.
        return { juce::Desktop::getInstance().getMainMouseSource(), centre, juce::ModifierKeys::leftButtonModifier,
                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY, &component, &component, now, centre, now, 1, false };
    }
}

TEST_F (EditorFixture, RoutingCombosOfferTheSourcesOfTheSelectedLine)
{
    clearTopology();
    auto& editor = openEditor();

    struct Case
    {
        int line;
        juce::StringArray connect, sync;
    };

    const Case cases[] {
        { 0, items ({ "1:Direct" }),
             items ({ "1:Free", "3:L2", "4:L3", "5:L4", "6:L5", "7:L6", "8:L7", "9:L8" }) },
        { 2, items ({ "1:Direct", "2:L1", "3:L2" }),
             items ({ "1:Free", "2:L1", "3:L2", "5:L4", "6:L5", "7:L6", "8:L7", "9:L8" }) },
        { 7, items ({ "1:Direct", "2:L1", "3:L2", "4:L3", "5:L4", "6:L5", "7:L6", "8:L7" }),
             items ({ "1:Free", "2:L1", "3:L2", "4:L3", "5:L4", "6:L5", "7:L6", "8:L7" }) },
    };

    for (const auto& c : cases)
    {
        editor.selectLine (c.line);
        EXPECT_EQ (comboItems (EditorAccess::connectCombo (editor)), c.connect) << "line " << c.line + 1;
        EXPECT_EQ (comboItems (EditorAccess::syncCombo (editor)), c.sync) << "line " << c.line + 1;
        EXPECT_EQ (EditorAccess::connectCombo (editor).getSelectedId(), 1);
        EXPECT_EQ (EditorAccess::syncCombo (editor).getSelectedId(), 1);
    }
}

TEST_F (EditorFixture, GroupComboOffersEveryRangeThroughTheLineThatTheProcessorAccepts)
{
    clearTopology();
    auto& editor = openEditor();
    editor.selectLine (2);

    // Unlike the source ids, group ids are running numbers over the ranges offered. The selected
    // line is Head where the range starts with it and Member where it starts earlier.
    const auto ungrouped = items ({ "1:None",
        "2:L1-L3 (Member)", "3:L1-L4 (Member)", "4:L1-L5 (Member)", "5:L1-L6 (Member)", "6:L1-L7 (Member)", "7:L1-L8 (Member)",
        "8:L2-L3 (Member)", "9:L2-L4 (Member)", "10:L2-L5 (Member)", "11:L2-L6 (Member)", "12:L2-L7 (Member)", "13:L2-L8 (Member)",
        "14:L3-L4 (Head)", "15:L3-L5 (Head)", "16:L3-L6 (Head)", "17:L3-L7 (Head)", "18:L3-L8 (Head)" });
    EXPECT_EQ (comboItems (EditorAccess::groupCombo (editor)), ungrouped);
    EXPECT_EQ (EditorAccess::groupCombo (editor).getSelectedId(), 1);

    // Lines 5 and 6 joined: a range of line 3 may not take in a line of another group, so
    // every range reaching line 5 or beyond is refused, and missing.
    ASSERT_TRUE (processor->setGroupRange (4, 4, 5));
    editor.timerCallback();

    // With the refused ranges gone the numbers close up: L2-L3 moves from id 8 to 4, and L3-L4
    // from 14 to 6. An id therefore means a range only together with the list it came from.
    const auto aroundGroup = items ({ "1:None", "2:L1-L3 (Member)", "3:L1-L4 (Member)",
                                      "4:L2-L3 (Member)", "5:L2-L4 (Member)", "6:L3-L4 (Head)" });
    EXPECT_EQ (comboItems (EditorAccess::groupCombo (editor)), aroundGroup);
}

TEST_F (EditorFixture, GroupChoiceIsStoredAndShownAsSelected)
{
    clearTopology();
    auto& editor = openEditor();
    editor.selectLine (2);
    auto& group = EditorAccess::groupCombo (editor);
    // Created after the setup, so that only the notifications caused by the choice below are
    // counted.
    HostNotificationRecorder recorder (*processor);

    group.setSelectedId (15, juce::sendNotificationSync);   // L3-L5 (Head)

    // The start is read from the first line of the range and the end from its last, which shows
    // that both records received the group.
    const auto records = processor->getTopology();
    EXPECT_EQ (records[2].groupStart, 2);
    EXPECT_EQ (records[4].groupEnd, 4);
    EXPECT_EQ (group.getText(), juce::String ("L3-L5 (Head)"));
    EXPECT_EQ (recorder.countTopologyNotifications(), 1);

    editor.timerCallback();
    EXPECT_TRUE (EditorAccess::modifiedMarker (editor).isVisible());

    group.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (processor->getTopology()[2].groupStart, -1);
    EXPECT_EQ (group.getSelectedId(), 1);
}

TEST_F (EditorFixture, ChoosingTheSelectedRoutingItemChangesNothingAndTellsTheHostNothing)
{
    clearTopology();
    ASSERT_TRUE (processor->setInputSource (3, 1));
    ASSERT_TRUE (processor->setSyncSource (3, 6));
    ASSERT_TRUE (processor->setGroupRange (3, 3, 4));
    ASSERT_TRUE (processor->setSyncPhase (3, 2.5f));
    auto& editor = openEditor();
    editor.selectLine (3);

    const auto before = processor->getTopology();
    HostNotificationRecorder recorder (*processor);

    // The combo reports only changes, so each handler is run with the selection as it stands.
    for (auto* combo : { &EditorAccess::connectCombo (editor), &EditorAccess::groupCombo (editor), &EditorAccess::syncCombo (editor) })
    {
        // Id 1 is Direct, None or Free. A combo still standing there would mean the stored routing
        // was not shown, and running its handler would prove nothing about keeping it.
        ASSERT_GT (combo->getSelectedId(), 1) << combo->getName();
        combo->onChange();
    }

    EditorAccess::syncPhaseSlider (editor).onValueChange();

    EXPECT_TRUE (isSameTopology (processor->getTopology(), before));
    EXPECT_TRUE (recorder.details.empty());
    EXPECT_EQ (EditorAccess::connectCombo (editor).getText(), juce::String ("L2"));
    EXPECT_EQ (EditorAccess::syncCombo (editor).getText(), juce::String ("L7"));
    EXPECT_EQ (EditorAccess::groupCombo (editor).getText(), juce::String ("L4-L5 (Head)"));
}

TEST_F (EditorFixture, ConnectAndSyncChoicesReachTheProcessor)
{
    clearTopology();
    auto& editor = openEditor();
    editor.selectLine (5);

    // Ids map back to line indices by subtracting 2: id 4 stores input 2, and id 2 stores sync 0.
    EditorAccess::connectCombo (editor).setSelectedId (4, juce::sendNotificationSync);   // L3
    EditorAccess::syncCombo (editor).setSelectedId (2, juce::sendNotificationSync);      // L1

    const auto records = processor->getTopology();
    EXPECT_EQ (records[5].input, 2);
    EXPECT_EQ (records[5].sync, 0);
    EXPECT_TRUE (EditorAccess::syncPhaseSlider (editor).isEnabled());

    // Free is stored as -1, and without a sync source the phase has nothing to act on, so its
    // slider and label are disabled and dimmed at once, with no tick between.
    EditorAccess::syncCombo (editor).setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (processor->getTopology()[5].sync, -1);
    EXPECT_FALSE (EditorAccess::syncPhaseSlider (editor).isEnabled());
    EXPECT_NEAR (EditorAccess::syncPhaseSlider (editor).getAlpha(), 0.36f, 0.003f);
    EXPECT_NEAR (EditorAccess::syncPhaseLabel (editor).getAlpha(), 0.42f, 0.003f);
}

TEST_F (EditorFixture, ASyncOnTheLineItselfShowsFreeAndDisablesThePhase)
{
    clearTopology();
    auto records = processor->getTopology();
    records[1].sync = 1;   // only inconsistent outside state can hold this
    processor->setTopology (records);

    auto& editor = openEditor();
    editor.selectLine (1);

    // The line's own entry is absent from its sync list, so the record's value 1 has no item to
    // select and the combo falls back to Free.
    EXPECT_EQ (EditorAccess::syncCombo (editor).getSelectedId(), 1);
    EXPECT_FALSE (EditorAccess::syncPhaseSlider (editor).isEnabled());
    EXPECT_FALSE (EditorAccess::syncPhaseLabel (editor).isEnabled());
}

TEST_F (EditorFixture, PhaseSliderStoresItsValueWithinTheRange)
{
    clearTopology();
    ASSERT_TRUE (processor->setSyncSource (0, 3));
    auto& editor = openEditor();
    auto& slider = EditorAccess::syncPhaseSlider (editor);

    // The phase runs from 0 to 10: 12 ends at 10 and -1 at 0, while 4.25 is stored without
    // rounding to a whole step.
    const struct { double moved; float stored; } cases[] { { 10.0, 10.0f }, { 12.0, 10.0f }, { -1.0, 0.0f }, { 4.25, 4.25f } };

    for (const auto& c : cases)
    {
        slider.setValue (c.moved, juce::sendNotificationSync);
        EXPECT_FLOAT_EQ (processor->getTopology()[0].syncPhase, c.stored) << "moved to " << c.moved;
    }
}

TEST_F (EditorFixture, ThePollDoesNotMoveThePhaseSliderWhileItIsDragged)
{
    clearTopology();
    ASSERT_TRUE (processor->setSyncSource (0, 3));
    ASSERT_TRUE (processor->setSyncPhase (0, 1.0f));
    auto& editor = openEditor();
    auto& slider = EditorAccess::syncPhaseSlider (editor);
    ASSERT_FALSE (slider.getBounds().isEmpty());
    ASSERT_DOUBLE_EQ (slider.getValue(), 1.0);

    slider.mouseDown (pressOn (slider));
    // JUCE gives -1 when no thumb is held, so this confirms that the press really started a drag;
    // otherwise the check after the tick would not test dragging.
    ASSERT_GE (slider.getThumbBeingDragged(), 0);
    // Read after the press, because pressing a slider can itself move its value to the pointer.
    const auto held = slider.getValue();

    // A preset load or another view changes the phase meanwhile.
    ASSERT_TRUE (processor->setSyncPhase (0, 7.0f));
    editor.timerCallback();
    EXPECT_DOUBLE_EQ (slider.getValue(), held);

    slider.mouseUp (pressOn (slider));
    // A second new value, 8 instead of 7, shows that polling resumes after the release rather than
    // merely catching up on the change missed during the drag.
    ASSERT_TRUE (processor->setSyncPhase (0, 8.0f));
    editor.timerCallback();
    EXPECT_DOUBLE_EQ (slider.getValue(), 8.0);
}

TEST_F (EditorFixture, ATopologyChangeFromALoadShowsAtTheNextTick)
{
    clearTopology();
    auto& editor = openEditor();
    editor.selectLine (4);

    // getTopology's result is edited locally and reaches the processor only through setTopology,
    // which replaces input, sync and phase together as a load would.
    auto records = processor->getTopology();
    records[4].input = 1;
    records[4].sync = 2;
    records[4].syncPhase = 6.5f;
    processor->setTopology (records);

    editor.timerCallback();

    EXPECT_EQ (EditorAccess::connectCombo (editor).getText(), juce::String ("L2"));
    EXPECT_EQ (EditorAccess::syncCombo (editor).getText(), juce::String ("L3"));
    EXPECT_DOUBLE_EQ (EditorAccess::syncPhaseSlider (editor).getValue(), 6.5);
}
