/*
 * Turns the window size into one squeeze factor, c, and cuts the bands from the top down, so where
 * a band lands depends on the cuts made above it.
 */
#include "ui/editor/EditorLayoutGeometry.h"

int lerpRounded (int from, int to, float t)
{
    return juce::roundToInt ((float) (to - from) * t + (float) from);
}

EditorLayout computeEditorLayout (juce::Rectangle<int> bounds)
{
    // 0 at the roomy size, 1 at the tight one; the tighter dimension decides.
    const auto widthTerm = (1320.0f - (float) bounds.getWidth()) / 280.0f;
    const auto heightTerm = (800.0f - (float) bounds.getHeight()) / 120.0f;
    // At 1180 x 800 the width term is 140 / 280 = 0.5 and the height term is 0, so c is 0.5: the
    // margin becomes 12 and the header 67.
    const auto c = juce::jlimit (0.0f, 1.0f, juce::jmax (heightTerm, widthTerm));

    // The heights fill the window exactly at both ends: 28 + 76 + 8 + 306 + 92 + 8 + 228 + 8 + 46
    // = 800, and the tight values add up to 680. Raising one without lowering another takes the
    // difference from the footer first.
    const auto margin = lerpRounded (14, 10, c);
    const auto gap = lerpRounded (8, 6, c);
    const auto headerHeight = lerpRounded (76, 58, c);
    const auto overviewHeight = lerpRounded (306, 248, c);
    const auto columnWidth = lerpRounded (122, 108, c);
    const auto stripHeight = lerpRounded (92, 74, c);
    const auto panelHeight = lerpRounded (228, 218, c);
    const auto footerHeight = lerpRounded (46, 44, c);

    // Rectangle::reduced would keep the centre of a too-small window; the bands start at
    // the margin with nothing left instead.
    juce::Rectangle<int> content (bounds.getX() + margin, bounds.getY() + margin,
                                  juce::jmax (0, bounds.getWidth() - 2 * margin),
                                  juce::jmax (0, bounds.getHeight() - 2 * margin));

    EditorLayout layout;
    layout.header = content.removeFromTop (headerHeight);
    content.removeFromTop (gap);

    auto overview = content.removeFromTop (overviewHeight);
    layout.inputColumn = overview.removeFromLeft (columnWidth);
    layout.outputColumn = overview.removeFromRight (columnWidth);
    layout.matrixArea = overview;

    layout.globalStrip = content.removeFromTop (stripHeight);
    content.removeFromTop (gap);
    layout.linePanel = content.removeFromTop (panelHeight);
    content.removeFromTop (gap);
    layout.footer = content.removeFromTop (footerHeight);
    return layout;
}
