#include <gtest/gtest.h>

#include "support/EditorTestAccess.h"

#include "processor/PluginProcessor.h"
#include "ui/editor/EditorLayoutGeometry.h"
#include "ui/editor/EditorTexts.h"

// The layout routine on a real editor: bounds of the header row, the global strip, the line
// tabs and the line panel at the opening size, and what the sections' states change.
namespace
{
    std::vector<std::pair<juce::Component*, juce::Component*>> routingCells (QuindraAudioProcessorEditor& e)
    {
        return { { &EditorAccess::connectLabel (e), &EditorAccess::connectCombo (e) },
                 { &EditorAccess::groupLabel (e), &EditorAccess::groupCombo (e) },
                 { &EditorAccess::syncLabel (e), &EditorAccess::syncCombo (e) },
                 { &EditorAccess::syncPhaseLabel (e), &EditorAccess::syncPhaseSlider (e) } };
    }

    std::vector<std::pair<juce::Component*, juce::Component*>> phaseAndWave (QuindraAudioProcessorEditor& e)
    {
        return { { &EditorAccess::phaseLabel (e), &EditorAccess::phaseCombo (e) },
                 { &EditorAccess::waveLabel (e), &EditorAccess::waveCombo (e) } };
    }
    using R = juce::Rectangle<int>;

    using namespace EditorRows;

    struct EditorLayoutFixture : ::testing::Test
    {
        QuindraAudioProcessor processor;
        // Declared after the processor it is built on, so it is destroyed first and never refers
        // to a processor that is gone.
        QuindraAudioProcessorEditor editor { processor };

        R bounds (juce::Component& c) { return c.getBounds(); }

        // Three parallel lists: entry i of each describes the same component. The pointers are
        // there for comparing identity and order, and are not followed later.
        struct Snapshot
        {
            std::vector<R> bounds;
            std::vector<bool> visible;
            std::vector<juce::Component*> order;
        };

        // Every child and grandchild, in stacking order.
        Snapshot snapshot()
        {
            Snapshot s;
            // A named std::function rather than a plain lambda, because the walk calls itself. It
            // goes down through all levels and records a parent before its children, so a
            // component that moves in the stacking order shifts the entries and makes two
            // snapshots differ.
            std::function<void (juce::Component&)> collect = [&] (juce::Component& parent)
            {
                for (auto* child : parent.getChildren())
                {
                    s.bounds.push_back (child->getBounds());
                    s.visible.push_back (child->isVisible());
                    s.order.push_back (child);
                    collect (*child);
                }
            };
            collect (editor);
            return s;
        }
    };
}

TEST_F (EditorLayoutFixture, HeaderRowsAtTheOpeningSize)
{
    ASSERT_EQ (editor.getBounds(), R (0, 0, 1120, 720));

    // Inner header 57 px: rows of clamp ((57 - 6) / 2, 24, 30) = 25, 6 px apart.
    EXPECT_EQ (bounds (EditorAccess::directMidiSectionButton (editor)), R (985, 14, 124, 25));
    EXPECT_TRUE (bounds (EditorAccess::midiChannelCombo (editor)).isEmpty());
    EXPECT_TRUE (bounds (EditorAccess::directMidiToggle (editor)).isEmpty());
    EXPECT_EQ (bounds (EditorAccess::midiChannelCombo (editor)), R());
    EXPECT_EQ (bounds (EditorAccess::directMidiToggle (editor)), R());

    EXPECT_EQ (bounds (EditorAccess::folderButton (editor)), R (1045, 45, 64, 25));
    EXPECT_EQ (bounds (EditorAccess::restoreButton (editor)), R (965, 45, 72, 25));
    EXPECT_EQ (bounds (EditorAccess::loadButton (editor)), R (899, 45, 58, 25));
    EXPECT_EQ (bounds (EditorAccess::saveButton (editor)), R (819, 45, 72, 25));
    EXPECT_EQ (bounds (EditorAccess::presetCombo (editor)), R (457, 45, 354, 25));

    // The marker for the badge, inside the combo's right part, left of its arrow.
    EXPECT_EQ (bounds (EditorAccess::modifiedMarker (editor)), R (679, 48, 96, 18));
}

TEST_F (EditorLayoutFixture, DirectMidiSectionExpandedPlacesChannelComboAndPill)
{
    editor.setDirectMidiPcExpanded (true);
    EXPECT_EQ (bounds (EditorAccess::midiChannelCombo (editor)), R (845, 14, 132, 25));
    EXPECT_EQ (bounds (EditorAccess::directMidiToggle (editor)), R (679, 14, 158, 25));
    EXPECT_TRUE (EditorAccess::midiChannelCombo (editor).isVisible());
    EXPECT_TRUE (EditorAccess::directMidiToggle (editor).isVisible());

    editor.setDirectMidiPcExpanded (false);
    EXPECT_EQ (bounds (EditorAccess::midiChannelCombo (editor)), R());
    EXPECT_EQ (bounds (EditorAccess::directMidiToggle (editor)), R());
}

TEST_F (EditorLayoutFixture, NarrowPresetComboGetsNoMarker)
{
    // Only below the resize limits is the combo narrower than 260 px: 600 wide leaves 214.
    editor.setSize (600, 720);
    EXPECT_LT (bounds (EditorAccess::presetCombo (editor)).getWidth(), 260);
    EXPECT_EQ (bounds (EditorAccess::modifiedMarker (editor)), R());

    editor.setSize (1120, 720);
    EXPECT_EQ (bounds (EditorAccess::modifiedMarker (editor)), R (679, 48, 96, 18));
}

TEST_F (EditorLayoutFixture, GainSlidersPrimaryStripAndFooter)
{
    EXPECT_EQ (bounds (EditorAccess::globalRow (editor, inputRow).slider), R (48, 179, 38, 143));
    EXPECT_EQ (bounds (EditorAccess::globalRow (editor, outputRow).slider), R (1034, 179, 38, 143));
    EXPECT_EQ (EditorAccess::globalRow (editor, inputRow).slider.getSliderStyle(), juce::Slider::LinearVertical);
    EXPECT_EQ (EditorAccess::globalRow (editor, inputRow).slider.getTextBoxPosition(), juce::Slider::NoTextBox);

    // Strip inner (29, 356, 1062, 59): four columns of 248 left of the 60 px More column.
    const int primary[] { mixRow, widthRow, directRow, effectRow };

    for (int k = 0; k < 4; ++k)
    {
        auto& row = EditorAccess::globalRow (editor, primary[k]);
        EXPECT_EQ (bounds (row.slider), R (37 + 248 * k, 364, 232, 43)) << k;

        // The caption directly above its slider, overlapping it by a pixel.
        EXPECT_EQ (row.label.getBounds().getBottom(), 365) << k;
        EXPECT_EQ (row.label.getX(), 37 + 248 * k);
        EXPECT_EQ (row.label.getWidth(), 232);
        EXPECT_GE (row.label.getY(), 346); // inside the strip
    }

    EXPECT_EQ (bounds (EditorAccess::moreLessButton (editor)), R (1034, 371, 54, 28));
    EXPECT_EQ (bounds (EditorAccess::supportButton (editor)), R (1019, 671, 76, 22));
}

TEST_F (EditorLayoutFixture, SecondaryRowsExpandedAndCollapsed)
{
    const int secondary[] { timeScaleRow, feedbackScaleRow, modScaleRow, directPanRow };

    for (auto index : secondary)
    {
        EXPECT_FALSE (EditorAccess::globalRow (editor, index).slider.isVisible());
        EXPECT_FALSE (EditorAccess::globalRow (editor, index).label.isVisible());
        EXPECT_EQ (bounds (EditorAccess::globalRow (editor, index).slider), R());
    }

    editor.setSecondaryGlobalControlsExpanded (true);

    // The primary sliders keep 45 % of the 994 px: columns of 111, value boxes still fit.
    EXPECT_EQ (bounds (EditorAccess::globalRow (editor, mixRow).slider), R (37, 364, 95, 43));
    EXPECT_EQ (bounds (EditorAccess::globalRow (editor, effectRow).slider), R (370, 364, 95, 43));

    // Secondary area (488, 356, 535, 59): two rows of two 253 px cells, a 92 px caption
    // column, then the slider with its value box, 22 px high and centred in the 27 px cell.
    const R sliders[] { R (591, 359, 157, 22), R (858, 359, 157, 22), R (591, 388, 157, 22), R (858, 388, 157, 22) };
    const R captions[] { R (495, 356, 92, 27), R (762, 356, 92, 27), R (495, 385, 92, 27), R (762, 385, 92, 27) };

    for (int k = 0; k < 4; ++k)
    {
        auto& row = EditorAccess::globalRow (editor, secondary[k]);
        EXPECT_TRUE (row.slider.isVisible()) << k;
        EXPECT_TRUE (row.label.isVisible()) << k;
        EXPECT_EQ (bounds (row.slider), sliders[k]) << k;
        EXPECT_EQ (row.label.getBounds(), captions[k]) << k;
        EXPECT_EQ (row.slider.getTextBoxPosition(), juce::Slider::TextBoxRight);
        EXPECT_EQ (row.slider.getTextBoxWidth(), 58);
    }

    // Even at the smallest size every track keeps room beside its value box.
    editor.setSize (1040, 680);

    for (auto index : secondary)
    {
        auto& slider = EditorAccess::globalRow (editor, index).slider;
        EXPECT_GE (slider.getWidth() - slider.getTextBoxWidth(), 70) << index;
    }

    editor.setSize (1120, 720);
    editor.setSecondaryGlobalControlsExpanded (false);

    for (auto index : secondary)
    {
        EXPECT_FALSE (EditorAccess::globalRow (editor, index).slider.isVisible());
        EXPECT_FALSE (EditorAccess::globalRow (editor, index).label.isVisible());
        EXPECT_EQ (bounds (EditorAccess::globalRow (editor, index).slider), R());
    }

    EXPECT_EQ (bounds (EditorAccess::globalRow (editor, mixRow).slider), R (37, 364, 232, 43));
}

TEST_F (EditorLayoutFixture, LineTabsLieOverTheMatrixRowsWithA32Or42PixelHeader)
{
    // Matrix heights of 284 and 285 px at a roomy width.
    for (int wantedHeight : { 265, 284, 285, 306 })
    {
        int height = 680;

        while (computeEditorLayout ({ 0, 0, 1320, height }).matrixArea.getHeight() < wantedHeight)
            ++height;

        const auto matrix = computeEditorLayout ({ 0, 0, 1320, height }).matrixArea;
        ASSERT_EQ (matrix.getHeight(), wantedHeight);
        editor.setSize (1320, height);

        const auto header = wantedHeight >= 285 ? 42 : 32;
        const auto rowHeight = (wantedHeight - header) / 8;
        SCOPED_TRACE (wantedHeight);

        for (int i = 0; i < 8; ++i)
        {
            auto& tab = EditorAccess::lineTab (editor, i);
            EXPECT_TRUE (tab.isVisible());
            EXPECT_EQ (tab.getAlpha(), 0.0f); // invisible, yet a click target
            EXPECT_EQ (tab.getBounds(), R (matrix.getX(), matrix.getY() + header + i * rowHeight, matrix.getWidth(),
                                          i < 7 ? rowHeight : wantedHeight - header - 7 * rowHeight)) << i;
        }

        EXPECT_EQ (EditorAccess::lineTab (editor, 7).getBottom(), matrix.getBottom());
    }
}

TEST_F (EditorLayoutFixture, LinePanelRoutingRowSlidersPhaseAndWave)
{
    EXPECT_EQ (bounds (EditorAccess::lineEnabledToggle (editor)), R (101, 438, 100, 26));

    // Four 220 px cells from x 209, the last one taking the 222 that remain; 52 px captions.
    const auto cells = routingCells (editor);
    const int cellX[] { 209, 429, 649, 869 };

    for (size_t k = 0; k < cells.size(); ++k)
    {
        EXPECT_EQ (cells[k].first->getBounds(), R (cellX[k] + 5, 436, 52, 30)) << k;
        EXPECT_EQ (cells[k].second->getBounds(), R (cellX[k] + 60, 436, k < 3 ? 155 : 157, 30)) << k;
        EXPECT_TRUE (cells[k].first->isVisible());
        EXPECT_TRUE (cells[k].second->isVisible());
    }

    // Body (29, 482, 1062, 159): six columns of 177 on top, five of 212 below.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ (bounds (EditorAccess::lineRow (editor, k).slider), R (35 + 177 * k, 492, 165, 59)) << k;

    for (int k = 6; k < 9; ++k)
        EXPECT_EQ (bounds (EditorAccess::lineRow (editor, k).slider), R (35 + 212 * (k - 6), 571, 200, 60)) << k;

    const auto combos = phaseAndWave (editor);

    for (size_t k = 0; k < combos.size(); ++k)
    {
        EXPECT_EQ (combos[k].first->getBounds(), R (675 + 212 * (int) k, 573, 192, 20)) << k;
        EXPECT_EQ (combos[k].second->getBounds(), R (675 + 212 * (int) k, 593, 192, 30)) << k;
    }

    // Captions stand directly above their sliders, clear of the routing row's title bar.
    for (int k = 0; k < 9; ++k)
    {
        auto& row = EditorAccess::lineRow (editor, k);
        EXPECT_EQ (row.label.getBottom(), row.slider.getY() + 1) << k;
        EXPECT_EQ (row.label.getWidth(), row.slider.getWidth()) << k;
        EXPECT_GE (row.label.getY(), 432 + 38) << k;
        EXPECT_TRUE (row.label.getFont() == juce::Font (UiTypography::uiFont (false, 10.0f))) << k;
    }
}

TEST_F (EditorLayoutFixture, ZeroHeightStripLeavesOnlyTheGainSliders)
{
    // 300 px high: the overview band takes what is left under the header; no strip.
    editor.setSize (1120, 300);
    ASSERT_TRUE (computeEditorLayout (editor.getLocalBounds()).globalStrip.isEmpty());

    EXPECT_EQ (bounds (EditorAccess::moreLessButton (editor)), R());

    for (auto index : { mixRow, timeScaleRow, feedbackScaleRow, modScaleRow, widthRow, effectRow, directRow, directPanRow })
        EXPECT_EQ (bounds (EditorAccess::globalRow (editor, index).slider), R()) << index;

    EXPECT_FALSE (bounds (EditorAccess::globalRow (editor, inputRow).slider).isEmpty());
    EXPECT_FALSE (bounds (EditorAccess::globalRow (editor, outputRow).slider).isEmpty());
}

TEST_F (EditorLayoutFixture, LayoutTwiceChangesNothingInEveryState)
{
    // The size is kept as a rectangle, but only its width and height are used.
    struct State { bool secondary, midi; int line; juce::Rectangle<int> size; };
    // The first width is 1121, one more than at opening, because setting an unchanged size would
    // not trigger a layout. The others cover the smallest size used here and two wide windows,
    // with differing combinations of section states and selected lines.
    const State states[] { { false, false, 0, { 0, 0, 1121, 720 } }, { true, true, 4, { 0, 0, 1320, 800 } },
                           { true, false, 7, { 0, 0, 1040, 680 } }, { false, true, 2, { 0, 0, 1760, 800 } } };

    // The size changes last, so the first snapshot is one pass after new slider bounds.
    for (const auto& s : states)
    {
        editor.setSecondaryGlobalControlsExpanded (s.secondary);
        editor.setDirectMidiPcExpanded (s.midi);
        editor.selectLine (s.line);
        editor.setSize (s.size.getWidth(), s.size.getHeight());

        const auto before = snapshot();
        // Nothing has changed since the first snapshot, so any difference afterwards means that
        // the layout depends on its own previous result.
        editor.updateLayout();
        const auto after = snapshot();

        EXPECT_EQ (before.bounds, after.bounds);
        EXPECT_EQ (before.visible, after.visible);
        EXPECT_EQ (before.order, after.order);
    }
}

TEST_F (EditorLayoutFixture, OpenOverlayStaysOnTopAfterARelayout)
{
    EditorAccess::confirmationOverlay (editor).showConfirmation ("Title", "Message", "OK", [] (bool) {});
    editor.setSize (1040, 680);
    editor.setSecondaryGlobalControlsExpanded (true);

    auto& overlay = EditorAccess::confirmationOverlay (editor);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.getBounds(), editor.getLocalBounds());

    // Above every control; only the window's resize corner and the tooltip stay above it.
    const auto& children = editor.getChildren();
    const auto overlayIndex = children.indexOf (&overlay);

    for (int i = overlayIndex + 1; i < children.size(); ++i)
        EXPECT_TRUE (dynamic_cast<juce::ResizableCornerComponent*> (children[i]) != nullptr
                     || dynamic_cast<juce::TooltipWindow*> (children[i]) != nullptr) << i;
}
