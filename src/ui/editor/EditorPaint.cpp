/*
 * Draws the editor's own surface: window margins, header, gain panels, delay line matrix and line
 * panel, then the Modified badge and the pill-shaped Direct MIDI button. paint works out the
 * layout from the current bounds on every call and keeps nothing between calls, so its picture
 * depends on the window size, the processor's parameters and topology, and selectedLine. JUCE runs
 * it before the child components draw and paintOverChildren after them, which is what lets the
 * badge cover the combo. The button paints itself from its toggle state, its text colour and its
 * flash level.
 */
#include "ui/editor/PluginEditor.h"

#include "ui/editor/EditorLayoutGeometry.h"
#include "ui/editor/LineMatrixPainters.h"
#include "ui/style/Palette.h"
#include "ui/style/StylePainting.h"
#include "ui/style/UiTypography.h"

namespace
{
    // The outline goes on after the fill, or the fill would hide it. It lies inside the area, so a
    // panel stays within the rectangle the layout gave it.
    void fillAndOutlinePanel (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour fill)
    {
        g.setColour (fill);
        g.fillRect (area);
        g.setColour (Palette::outline.withAlpha (0.72f));
        g.drawRect (area.toFloat(), 1.0f);
    }
}

void QuindraAudioProcessorEditor::paint (juce::Graphics& g)
{
    const auto layout = computeEditorLayout (getLocalBounds());
    const auto& header = layout.header;

    // Every band below fills its own rectangle with an opaque colour, so the window colour
    // goes only into the margins and gaps around them: each pixel is filled once.
    {
        // The exclusions below must end with this block: if the reduced clip region lasted longer,
        // the bands drawn next would be clipped away.
        juce::Graphics::ScopedSaveState aroundTheBands (g);

        for (const auto& band : { layout.header, layout.inputColumn, layout.matrixArea, layout.outputColumn,
                                  layout.globalStrip, layout.linePanel, layout.footer })
            g.excludeClipRegion (band);

        g.fillAll (Palette::windowBackground);
    }

    g.setColour (Palette::bandBackground);
    g.fillRect (header);

    // The logo column is 44 px wide at most and never wider than the header allows; the
    // mark keeps its 40 px, shrunk only when the column is narrower.
    const auto headerInnerWidth = juce::jmax (header.getWidth() - 24, 0);
    const auto side = juce::jmin (headerInnerWidth, 44);
    const auto verticalSpace = juce::jmax (header.getHeight() - 8, 0);

    if (logoImage.isValid() && side > 0)
    {
        const auto logoSize = juce::jmin (side, 40);
        // With a header 56 px high, verticalSpace is 48 and the mark starts 4 + (48 - 40) / 2 = 8
        // px down. In a full 44 px column it starts 12 + (44 - 40) / 2 = 14 px in. A header lower
        // than 48 px makes the centring term negative, which moves the mark up instead of off
        // centre.
        g.drawImageWithin (logoImage, header.getX() + 12 + (side - logoSize) / 2, header.getY() + 4 + (verticalSpace - 40) / 2,
                           logoSize, 40, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
    }

    g.setColour (Palette::productNameText);
    g.setFont (UiTypography::fontForFace (UiTypography::Face::semiBold, 21.0f));
    // The name starts 60 px in: 12 px margin, the 44 px logo column and a 4 px gap. side never
    // exceeds headerInnerWidth, so the width passed here cannot go negative in a narrow window.
    g.drawFittedText ("Quindra", header.getX() + 60, header.getY() + 4 + (verticalSpace - 30) / 2,
                      juce::jmin (headerInnerWidth - side, 260), 30, juce::Justification::centredLeft, 1);

    // One read of the topology and seven values per line; the matrix shows what the
    // processor holds at this repaint.
    LineMatrixRow rows[numDelayLines];
    // Held in a local for the whole loop, so the connect, group and sync texts of all rows
    // describe one and the same routing.
    const auto topology = processorRef.getTopology();

    for (int line = 0; line < numDelayLines; ++line)
    {
        auto& row = rows[line];
        const auto value = [this, line] (int kind) { return readParameterValue (ParameterIds::lineParamId (line, kind)); };

        // Parameters are floats, so a switch is read by threshold: 0.5 and above is on.
        // syncControlsFromParameters uses the same limit, which keeps the matrix and the toggle in
        // agreement.
        row.enabled = value (ParameterIds::enabledKind) >= 0.5f;
        row.timeMs = value (ParameterIds::timeKind);
        row.level = value (ParameterIds::levelKind);
        row.pan = value (ParameterIds::panKind);
        row.feedback = value (ParameterIds::feedbackKind);
        row.modRate = value (ParameterIds::modRateKind);
        row.modDepth = value (ParameterIds::modDepthKind);

        const auto& record = topology[(size_t) line];
        row.connectText = formatConnectText (record);
        row.groupText = formatGroupText (record);
        row.syncText = formatSyncText (record);
    }

    // The panels show the gain settings; the plug-in measures no levels.
    if (! layout.inputColumn.isEmpty())
        paintGainPanel (g, layout.inputColumn, "INPUT", readParameterValue (ParameterIds::inputGain));

    if (! layout.outputColumn.isEmpty())
        paintGainPanel (g, layout.outputColumn, "OUTPUT", readParameterValue (ParameterIds::outputGain));

    const auto combo = presetCombo.getBounds();
    g.setColour (Palette::secondaryText.withAlpha (0.82f));
    g.setFont (juce::Font (UiTypography::uiFont (true, 9.0f)));
    // The caption belongs to the editor, not to the combo, and follows the combo's bounds. Taking
    // 8 from the width but not from the start leaves an 8 px gap between the right-aligned text
    // and the combo.
    g.drawText ("PRESET", combo.getX() - EditorHeaderLayout::presetCaptionGutter, combo.getY(),
                EditorHeaderLayout::presetCaptionGutter - 8, combo.getHeight(), juce::Justification::centredRight);

    paintLineMatrix (g, layout.matrixArea, rows, selectedLine);

    if (! layout.globalStrip.isEmpty())
        fillAndOutlinePanel (g, layout.globalStrip, Palette::stripBackground);

    // Like the strip, a panel squeezed to nothing draws nothing: no outline across the
    // margin and no title bar hanging below the window's content.
    if (const auto& panel = layout.linePanel; ! panel.isEmpty())
    {
        fillAndOutlinePanel (g, panel, Palette::linePanelBackground);

        // The title bar is 38 px high whatever the panel's height, so the clip cuts it off at the
        // edge of a lower panel. Leaving this scope restores the clip, without which the footer
        // below could not be drawn.
        juce::Graphics::ScopedSaveState insideThePanel (g);
        g.reduceClipRegion (panel);

        // Both gradient points have y = 0, so the colour changes only from left to right across
        // the panel.
        g.setGradientFill (juce::ColourGradient (Palette::selectionPurple, (float) panel.getX(), 0.0f,
                                                 Palette::linePanelTitleEnd, (float) panel.getRight(), 0.0f, false));
        g.fillRect (panel.getX(), panel.getY(), panel.getWidth(), 38);

        g.setColour (Palette::accentPurple);
        // 34 px high and 2 px down, the accent bar keeps 2 px free above and below within the 38
        // px title.
        g.fillRect (panel.getX(), panel.getY() + 2, 6, 34);

        g.setColour (Palette::primaryText);
        g.setFont (juce::Font (UiTypography::uiFont (true, 14.0f)));
        g.drawText ("LINE " + juce::String (selectedLine + 1), panel.getX() + 18, panel.getY(),
                    juce::jmax (panel.getWidth() - 18, 0), 38, juce::Justification::centredLeft);
    }

    g.setColour (Palette::bandBackground);
    g.fillRect (layout.footer);
}

void QuindraAudioProcessorEditor::paintOverChildren (juce::Graphics& g)
{
    // The Modified badge, over the right part of the preset combo.
    if (! modifiedMarker.isVisible() || modifiedMarker.getBounds().isEmpty())
        return;

    const auto badge = modifiedMarker.getBounds().toFloat();
    // The cast picks the withAlpha overload that takes 0 to 255; the float one expects 0.0 to 1.0.
    // At 0xF7 of 255 the badge is almost opaque, so the combo's text hardly shows through.
    g.setColour (Palette::dialogBackground.withAlpha ((juce::uint8) 0xF7));
    g.fillRoundedRectangle (badge, 2.0f);

    g.setColour (Palette::highlightAmber);
    g.setFont (juce::Font (UiTypography::uiFont (true, 10.0f)));
    // The literal holds bytes beyond ASCII, so it has to pass through fromUTF8; the plain String
    // constructor expects ASCII.
    g.drawText (juce::String::fromUTF8 ("\xe2\x80\xa2 Modified"), badge, juce::Justification::centred, true);
}

void QuindraAudioProcessorEditor::PerformanceMidiToggle::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                                                                      bool shouldDrawButtonAsDown)
{
    const auto w = getWidth(), h = getHeight();
    // The 1 px inset leaves room for the border stroke, half of which falls outside the pill. A
    // button of 100 by 26 gives a pill of 98 by 24, a radius of 12 and a centre line at cy = 13.
    const juce::Rectangle<float> pill (1.0f, 1.0f, (float) juce::jmax (w - 2, 0), (float) juce::jmax (h - 2, 0));
    const auto radius = pill.getHeight() * 0.5f;
    const auto cy = pill.getHeight() * 0.5f + 1.0f;
    const auto on = getToggleState();

    const auto fill = on ? Palette::accentPurple.withAlpha ((juce::uint8) 0x4C) : Palette::surfaceDark;
    const auto border = on ? Palette::accentPurple.withAlpha ((juce::uint8) 0xF2) : Palette::outline.withAlpha ((juce::uint8) 0xD9);

    g.setColour (tintForButtonState (fill, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));
    g.fillRoundedRectangle (pill, radius);
    g.setColour (border);
    g.drawRoundedRectangle (pill, radius, 1.0f);

    // Status ring and dot: purple while Direct MIDI listens.
    g.setColour (Palette::insetBackground.withAlpha ((juce::uint8) 0x8A));
    // Ring, dot and flash share the centre x = 14: 9 + 5, 10.8 + 3.2 and 10.2 + 3.8. Changing one
    // diameter means moving its left edge by half the difference.
    g.fillEllipse (9.0f, cy - 5.0f, 10.0f, 10.0f);
    g.setColour (on ? Palette::accentPurple.withAlpha ((juce::uint8) 0xE0) : Palette::outline.withAlpha ((juce::uint8) 0xB8));
    g.fillEllipse (10.8f, cy - 3.2f, 6.4f, 6.4f);

    // A textColour of all zero bits, as a default-constructed Colour has, counts as not set and
    // gives way to the palette's secondary text.
    g.setColour (textColour.getARGB() == 0 ? Palette::secondaryText.withAlpha ((juce::uint8) 0xC7) : textColour);
    g.setFont (juce::Font (UiTypography::uiFont (true, 12.0f)));
    // Text starts right of the ring and ends 9 px before the button's edge: at w = 100 it is 64
    // wide, from 27 to 91. Longer text is squeezed to 68 % of its width at most before it is
    // shortened.
    g.drawFittedText (getButtonText(), 27, 1, juce::jmax (juce::jmax (w - 28, 0) - 8, 0), juce::roundToInt ((float) h - 2.0f),
                      juce::Justification::centredLeft, 1, 0.68f);

    // The last program change's flash, fading out over the status dot.
    if (flashLevel > 0.01f)
    {
        // The level is limited before the cast because a uint8 wraps: 1.2 would give 306 and end
        // up as 50, a faint flash instead of a full one. A level of 0.4 gives alpha 102.
        g.setColour (flashColour.withAlpha ((juce::uint8) juce::roundToInt (juce::jlimit (0.0f, 1.0f, flashLevel) * 255.0f)));
        g.fillEllipse (10.2f, cy - 3.8f, 7.6f, 7.6f);
    }
}
