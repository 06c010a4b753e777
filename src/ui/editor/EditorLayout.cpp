/*
 * Places the editor's widgets inside the bands that computeEditorLayout returns for the current
 * size. One routine, updateLayout, does the whole pass: slider setup first, then header, gain
 * columns, global strip, line tabs, line panel and footer, and last the overlay, visibility and
 * stacking. The two expanded flags decide which optional controls get room. Order matters within
 * the pass, because captions attached to a slider follow its bounds and the later steps override
 * visibility and z-order set earlier. Most sizes are clamped at zero, so a tight window gives
 * empty bounds instead of negative ones.
 */
#include "ui/editor/PluginEditor.h"

#include "ui/editor/EditorLayoutGeometry.h"
#include "ui/editor/EditorTexts.h"
#include "ui/editor/LineMatrixPainters.h"
#include "ui/style/UiTypography.h"

namespace
{
    using namespace EditorRows;

    // Screen order of the primary sliders. The strip is divided by a fixed 4, so a change in the
    // number of entries needs that divisor changed too.
    constexpr int primaryRowsLeftToRight[] { mixRow, widthRow, directRow, effectRow };

    constexpr int desktopGainSliderStyle = 0;

    // Zero-size bounds take a widget out of sight and out of reach of the mouse without touching
    // its visibility flag.
    const juce::Rectangle<int> emptyBounds;

    bool isAttachedTo (const juce::Label& label, const juce::Component& component)
    {
        return label.getAttachedComponent() == &component;
    }
}

// Kept as a plain forward because the layout also has to run without a size change, for instance
// when the Direct MIDI section opens or closes.
void QuindraAudioProcessorEditor::resized()
{
    updateLayout();
}

void QuindraAudioProcessorEditor::applyGainSliderStyle()
{
    // Remembers the style last applied, so the repeated layout passes do not set up the sliders
    // again.
    if (lastGainSliderStyle == desktopGainSliderStyle)
        return;

    // The gain panels print the values, so the sliders keep only their tracks.
    for (auto row : { inputRow, outputRow })
    {
        auto& slider = globalRows[(size_t) row].slider;
        slider.setSliderStyle (juce::Slider::LinearVertical);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider.setTextValueSuffix ({});
    }

    lastGainSliderStyle = desktopGainSliderStyle;
}

// Splits a cell into caption and control with 5 px free at both ends. The caption takes 34 % of
// the inner width, held between 38 and 52 px: a 150 px cell gives a 47 px caption, a 3 px gap and
// a 90 px control. In a very narrow cell the caption goes first and the control may end up with no
// width.
void QuindraAudioProcessorEditor::placeRoutingCell (juce::Rectangle<int> cell, juce::Label& caption, juce::Component& control)
{
    const auto innerX = cell.getX() + 5;
    const auto innerWidth = juce::jmax (cell.getWidth() - 10, 0);
    const auto captionWidth = juce::jmin (innerWidth, juce::jlimit (38, 52, innerWidth * 34 / 100));
    caption.setBounds (innerX, cell.getY(), captionWidth, cell.getHeight());

    const auto gap = juce::jmin (innerWidth - captionWidth, 3);
    control.setBounds (innerX + captionWidth + gap, cell.getY(), innerWidth - captionWidth - gap, cell.getHeight());
}

// JUCE puts an attached label directly above its slider each time the slider moves. This shifts it
// down so that it overlaps the slider by 1 px: with the slider at y 100 and a 20 px label, the
// label starts at 81. It has to run after the slider has its bounds, or JUCE's own placement would
// replace it. Detached labels are left alone.
void QuindraAudioProcessorEditor::placeAttachedLabel (SliderRow& row)
{
    if (! isAttachedTo (row.label, row.slider))
        return;

    const auto height = row.label.getHeight();
    const auto slider = row.slider.getBounds();
    row.label.setBounds (slider.getX(), slider.getY() - height + 1, slider.getWidth(), height);
}

// Works from the current size and the expanded flags, not from where the widgets were before, so
// it can be repeated after a change to either.
void QuindraAudioProcessorEditor::updateLayout()
{
    // Line tabs: click targets over the painted matrix rows. Fully transparent rather than
    // at the faint 0.01 they are built with: that looks the same, but JUCE paints a
    // component below full alpha through a transparency layer of its size, eight of them on
    // every repaint, while one at alpha 0 is skipped. Clicks and accessibility are unchanged.
    for (auto& tab : lineTabs)
        tab.setAlpha (0.0f);

    for (auto& row : lineRows)
        if (! isAttachedTo (row.label, row.slider))
            row.label.attachToComponent (&row.slider, false);

    // The secondary captions stay detached and sit in the caption column left of their
    // sliders (placed below); above the slider they would stand over the row above.
    for (auto index : secondaryGlobalRows)
        globalRows[(size_t) index].slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 58, 18);

    const auto layout = computeEditorLayout (getLocalBounds().withZeroOrigin());

    applyGainSliderStyle();

    // A click moves a linear slider straight to the mouse. The 250 px sensitivity matters only to
    // styles that drag by relative movement.
    auto applyInteraction = [] (juce::Slider& slider)
    {
        slider.setSliderSnapsToMousePosition (true);
        slider.setMouseDragSensitivity (250);
    };

    for (auto& row : globalRows)
        applyInteraction (row.slider);

    for (auto& row : lineRows)
        applyInteraction (row.slider);

    applyInteraction (syncPhaseSlider);

    // The font is settled before the sliders are placed, because JUCE works out an attached
    // label's height from its font when the slider moves.
    const juce::Font lineCaptionFont (UiTypography::uiFont (false, 10.0f));

    for (auto& row : lineRows)
        if (row.label.getFont() != lineCaptionFont)
            row.label.setFont (lineCaptionFont);

    //============================================================================== header
    {
        const auto& header = layout.header;
        const juce::Rectangle<int> inner (header.getX(), header.getY() + 3, header.getWidth(),
                                          juce::jmax (header.getHeight() - 6, 0));
        // Two rows with a 6 px gap. A 70 px header leaves 64 px inside and 29 px per row; a 50 px
        // one leaves 44 px, so the first row takes the minimum of 24 and the second gets the
        // remaining 14.
        const auto rowHeight = juce::jlimit (24, 30, (inner.getHeight() - 6) / 2);

        // Rectangle's removeFrom... calls take at most what is left, as the bands need.
        auto controls = inner.withLeft (inner.getRight() - juce::jmin (inner.getWidth(), 760));
        auto row1 = controls.removeFromTop (rowHeight);
        controls.removeFromTop (6);
        auto row2 = controls.removeFromTop (rowHeight);

        directMidiSectionButton.setBounds (row1.removeFromRight (124));
        row1.removeFromRight (8);
        // The block keeps its 500 px whether the section is open or not; the open section uses the
        // right-hand 298 px of it.
        auto block = row1.removeFromRight (500);

        if (directMidiSectionExpanded)
        {
            midiChannelCombo.setBounds (block.removeFromRight (132));
            block.removeFromRight (8);
            directMidiToggle.setBounds (block.removeFromRight (158));
        }
        else
        {
            midiChannelCombo.setBounds (emptyBounds);
            directMidiToggle.setBounds (emptyBounds);
        }

        // Filled from the right with fixed widths, so the combo absorbs every change in window
        // width. At the full 720 px the buttons, gaps and caption gutter use 366 px and the combo
        // gets 354.
        row2 = row2.withLeft (row2.getRight() - juce::jmin (row2.getWidth(), 720));
        folderButton.setBounds (row2.removeFromRight (64));
        row2.removeFromRight (8);
        restoreButton.setBounds (row2.removeFromRight (72));
        row2.removeFromRight (8);
        loadButton.setBounds (row2.removeFromRight (58));
        row2.removeFromRight (8);
        saveButton.setBounds (row2.removeFromRight (EditorHeaderLayout::saveButtonWidth));
        row2.removeFromRight (8);
        row2.removeFromLeft (EditorHeaderLayout::presetCaptionGutter);
        presetCombo.setBounds (row2);

        // The badge needs room beside the preset name; a narrow combo shows none.
        const auto combo = presetCombo.getBounds();
        // The marker lies over the combo, 96 px wide and ending 36 px before its right edge,
        // centred vertically. In a 30 px combo its 18 px leave 6 px above and below.
        modifiedMarker.setBounds (combo.getWidth() >= 260
                                      ? juce::Rectangle<int> (combo.getRight() - 132, combo.getY() + combo.getHeight() / 2 - 9, 96, 18)
                                      : emptyBounds);
        // It overlaps the combo, so it must be stacked above it; false leaves the keyboard focus
        // where it is.
        modifiedMarker.toFront (false);
    }

    globalRows[(size_t) inputRow].slider.setBounds (getGainSliderBounds (layout.inputColumn));
    globalRows[(size_t) outputRow].slider.setBounds (getGainSliderBounds (layout.outputColumn));

    //============================================================================== global strip
    const auto& strip = layout.globalStrip;
    {
        // Follows the window width, not the strip's: 22 px at 1320, and 18 px at 1040, where the
        // division gives 17.
        const auto margin = juce::jlimit (18, 22, getWidth() / 60);
        const juce::Rectangle<int> inner (strip.getX() + margin, strip.getY() + 10, juce::jmax (strip.getWidth() - 2 * margin, 0),
                                          juce::jmax (strip.getHeight() - 20, 0));

        const auto moreColumn = juce::jmin (inner.getWidth(), 60);
        moreLessButton.setBounds (inner.getRight() - moreColumn + (moreColumn - 54) / 2,
                                  inner.getY() + (inner.getHeight() - 28) / 2, 54, 28);

        const auto available = inner.getWidth() - moreColumn;
        // Keeps 8 px clear of the More/Less column, or whatever is left when there is less than
        // that.
        auto primary = inner.withWidth (available - juce::jmin (available, 8));
        juce::Rectangle<int> secondary;

        if (secondaryGlobalExpanded)
        {
            // The primaries give up 55 %: each secondary cell holds a caption column and a
            // 58 px value box beside its track, so with less the tracks shrink to a
            // switch-like 20 px at the smallest size. The primaries keep full-width tracks
            // with their value boxes below.
            auto rest = primary;
            // Of 1200 px the primaries keep 540, the gap takes 12 and the secondaries get 648.
            primary = rest.removeFromLeft (rest.getWidth() * 45 / 100);
            rest.removeFromLeft (12);
            secondary = rest;
        }

        auto columns = primary;
        const auto primaryColumnWidth = primary.getWidth() / 4;

        for (auto index : primaryRowsLeftToRight)
        {
            const auto column = columns.removeFromLeft (primaryColumnWidth);
            globalRows[(size_t) index].slider.setBounds (column.getX() + 8, column.getY() + 8, juce::jmax (column.getWidth() - 16, 0),
                                                         juce::jmax (column.getHeight() - 16, 0));
        }

        // Collapsed sliders are both hidden and emptied, so no old bounds remain from the time the
        // section was open.
        for (auto index : secondaryGlobalRows)
        {
            auto& row = globalRows[(size_t) index];
            row.slider.setVisible (secondaryGlobalExpanded);
            row.label.setVisible (secondaryGlobalExpanded);

            if (! secondaryGlobalExpanded)
                row.slider.setBounds (emptyBounds);
        }

        if (secondaryGlobalExpanded)
        {
            // Two rows of two cells, each a caption column and a slider with its value box.
            const auto rowHeight = secondary.getHeight() / 2;
            const auto cellHeight = juce::jmax (rowHeight - 2, 0);
            const auto columnWidth = secondary.getWidth() / 2;

            for (int k = 0; k < 4; ++k)
            {
                // k / 2 is the row and k % 2 the column, so entry 2 opens the second row on the
                // left.
                const auto rowY = secondary.getY() + 1 + (k / 2) * rowHeight;
                auto cells = juce::Rectangle<int> (secondary.getX(), rowY, secondary.getWidth(), cellHeight);
                cells.removeFromLeft ((k % 2) * columnWidth);
                const auto column = cells.removeFromLeft (columnWidth);
                auto cell = juce::Rectangle<int> (column.getX() + 7, rowY, juce::jmax (column.getWidth() - 14, 0), cellHeight);

                auto& row = globalRows[(size_t) secondaryGlobalRows[k]];
                // The caption takes 42 % of the cell, held between 62 and 92 px. A 310 px cell
                // gives it 92, and after the 4 px gap the slider and its value box share 214.
                const auto captionWidth = juce::jmin (cell.getWidth(), juce::jlimit (62, 92, cell.getWidth() * 42 / 100));
                row.label.setBounds (cell.removeFromLeft (captionWidth).translated (0, -1));

                cell.removeFromLeft (4);
                // Capped at 22 px and centred: in a 38 px cell the slider starts 8 px down.
                const auto sliderHeight = juce::jmin (cellHeight, 22);
                row.slider.setBounds (cell.getX(), cell.getY() + (cellHeight - sliderHeight) / 2, cell.getWidth(), sliderHeight);
            }
        }
    }

    // The button and parts of the cells have fixed sizes that do not shrink with the strip, so an
    // empty strip needs them cleared explicitly. The input and output rows are not in the list
    // because they sit in their own columns.
    if (strip.isEmpty())
    {
        moreLessButton.setBounds (emptyBounds);

        for (auto index : { mixRow, timeScaleRow, feedbackScaleRow, modScaleRow, widthRow, effectRow, directRow, directPanRow })
        {
            auto& row = globalRows[(size_t) index];
            row.slider.setBounds (emptyBounds);

            if (! isAttachedTo (row.label, row.slider))
                row.label.setBounds (emptyBounds);
        }
    }

    for (auto& row : globalRows)
        placeAttachedLabel (row);

    //============================================================================== line tabs, exactly over the painted rows
    {
        const auto& matrix = layout.matrixArea;
        const auto headerHeight = getLineMatrixHeaderHeight (matrix.getHeight());
        const auto body = juce::jmax (matrix.getHeight() - headerHeight, 0);
        const auto rowHeight = body / numDelayLines;

        for (int i = 0; i < numDelayLines; ++i)
        {
            auto& tab = lineTabs[(size_t) i];
            tab.setVisible (true);
            // The last tab takes what the integer division leaves over: a 325 px body gives seven
            // tabs of 40 px and a last one of 45, so no strip at the bottom is left without a
            // click target.
            tab.setBounds (matrix.getX(), matrix.getY() + headerHeight + i * rowHeight, matrix.getWidth(),
                           i < numDelayLines - 1 ? rowHeight : body - (numDelayLines - 1) * rowHeight);
        }
    }

    //============================================================================== line panel
    {
        const auto& panel = layout.linePanel;

        lineEnabledToggle.setVisible (true);
        lineEnabledToggle.setBounds (panel.getX() + 90, panel.getY() + 6, 100, 26);

        for (juce::Component* c : std::initializer_list<juce::Component*> { &connectLabel, &groupLabel, &syncLabel, &syncPhaseLabel,
                                                                             &connectCombo, &groupCombo, &syncCombo, &syncPhaseSlider })
            c->setVisible (true);

        const auto toggleRight = lineEnabledToggle.getRight();
        // Starts 8 px right of the toggle and stops 18 px before the panel's edge. A 1000 px panel
        // leaves 784 px, or 196 for each of the four cells.
        auto routing = juce::Rectangle<int> (toggleRight + 8, panel.getY() + 4,
                                             juce::jmax (juce::jmax (panel.getRight() - toggleRight - 8, 0) - 18, 0), 30);
        const auto cellWidth = routing.getWidth() / 4;

        placeRoutingCell (routing.removeFromLeft (cellWidth), connectLabel, connectCombo);
        placeRoutingCell (routing.removeFromLeft (cellWidth), groupLabel, groupCombo);
        placeRoutingCell (routing.removeFromLeft (cellWidth), syncLabel, syncCombo);
        // Takes all that is left instead of a quarter, so the rounding remainder goes to this
        // cell.
        placeRoutingCell (routing, syncPhaseLabel, syncPhaseSlider);

        for (auto& row : lineRows)
        {
            row.slider.setVisible (true);
            row.label.setVisible (true);
        }

        phaseLabel.setVisible (true);
        waveLabel.setVisible (true);

        // Begins 16 px below the routing row and ends 12 px above the panel's bottom edge: a 300
        // px panel gives a 238 px body, split into two rows of 119.
        const juce::Rectangle<int> body (panel.getX() + 18, panel.getY() + 50, juce::jmax (panel.getWidth() - 36, 0),
                                         juce::jmax (juce::jmax (panel.getHeight() - 38, 0) - 24, 0));
        const auto topHeight = body.getHeight() / 2;

        {
            const auto columnWidth = body.getWidth() / 6;

            for (int k = 0; k < 6; ++k)
                lineRows[(size_t) k].slider.setBounds (body.getX() + k * columnWidth + 6, body.getY() + 10,
                                                       juce::jmax (columnWidth - 12, 0), juce::jmax (topHeight - 20, 0));
        }

        {
            const auto bottomY = body.getY() + topHeight;
            const auto bottomHeight = body.getHeight() - topHeight;
            // The sliders and then the two combos take their columns from this one rectangle, so
            // the slider loop must run first. With nine line rows, three sliders and two combos
            // fill the five columns.
            auto columns = juce::Rectangle<int> (body.getX(), bottomY, body.getWidth(), bottomHeight);
            const auto columnWidth = body.getWidth() / 5;

            for (int k = 6; k < numLineRows; ++k)
            {
                const auto column = columns.removeFromLeft (columnWidth);
                lineRows[(size_t) k].slider.setBounds (column.getX() + 6, bottomY + 10, juce::jmax (column.getWidth() - 12, 0),
                                                       juce::jmax (bottomHeight - 20, 0));
            }

            const auto contentHeight = juce::jmax (bottomHeight - 24, 0);

            for (auto [label, combo] : { std::pair<juce::Label*, juce::ComboBox*> { &phaseLabel, &phaseCombo },
                                         std::pair<juce::Label*, juce::ComboBox*> { &waveLabel, &waveCombo } })
            {
                const auto column = columns.removeFromLeft (columnWidth);
                const auto width = juce::jmax (column.getWidth() - 20, 0);
                // The caption is served before the combo: 35 px of content gives 20 px to the
                // caption and 15 to the combo, which otherwise stops at 30.
                const auto captionHeight = juce::jmin (contentHeight, 20);
                label->setBounds (column.getX() + 10, bottomY + 12, width, captionHeight);
                combo->setBounds (column.getX() + 10, bottomY + 12 + captionHeight, width,
                                  juce::jmin (contentHeight - captionHeight, 30));
            }
        }
    }

    // After the line sliders have their bounds, so one pass settles every caption.
    for (auto& row : lineRows)
        placeAttachedLabel (row);

    //============================================================================== footer
    {
        const auto& footer = layout.footer;
        const auto inner = juce::jmax (footer.getHeight() - 16, 0);
        const auto height = juce::jmin (inner, 22);
        // The button is right-aligned 14 px inside the footer and centred in its height: a 40 px
        // footer gives a 22 px button that starts 9 px down.
        const auto right = footer.getX() + 14 + juce::jmax (footer.getWidth() - 28, 0);
        supportButton.setBounds (right - 76, footer.getY() + 8 + inner / 2 - height / 2, 76, height);
        supportButton.toFront (false);
    }

    // Covers the full window, not just the bands; a change of size also makes the overlay centre
    // its panel again.
    confirmationOverlay.setBounds (getLocalBounds());

    if (confirmationOverlay.isVisible())
        confirmationOverlay.toFront (false);

    // Runs after the unconditional setVisible calls above, so its choices are the ones that stand,
    // and before the marker's visibility is tested below.
    applyControlVisibility();

    // An open overlay always ends on top of everything, the badge's marker just below it.
    if (modifiedMarker.isVisible())
        modifiedMarker.toFront (false);

    if (confirmationOverlay.isVisible())
        confirmationOverlay.toFront (false);
}
