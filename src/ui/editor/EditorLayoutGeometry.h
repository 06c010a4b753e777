#pragma once

#include <juce_graphics/juce_graphics.h>

// The seven bands of the editor window, in the editor's local pixels. The layout routine
// places widgets in them and paint draws into them, so both take them from the same call.
struct EditorLayout
{
    juce::Rectangle<int> header;       // logo, name, preset row and Direct MIDI row
    juce::Rectangle<int> inputColumn;  // INPUT gain panel with its slider
    juce::Rectangle<int> matrixArea;   // eight-line matrix and the line tabs over its rows
    juce::Rectangle<int> outputColumn; // OUTPUT gain panel with its slider
    juce::Rectangle<int> globalStrip;  // global sliders and More/Less, right under the overview
    juce::Rectangle<int> linePanel;    // the selected line's controls
    juce::Rectangle<int> footer;       // Support button
};

/** roundToInt ((to - from) * t + from), in single precision. */
int lerpRounded (int from, int to, float t);

/** The window's bands for its local bounds. Every size runs between a roomy value
    (1320 x 800 and larger) and a tight one (1040 x 680 and smaller), by whichever
    dimension is tighter; bands shrink to nothing rather than overlap.
*/
EditorLayout computeEditorLayout (juce::Rectangle<int> bounds);

// Widths in the header's preset row shared by the layout and the painted "PRESET" caption.
namespace EditorHeaderLayout
{
    // Wide enough for "Save As..." on one line at every row height; the 14 px it takes
    // beyond the other buttons' 58 come out of the caption gutter, so the combo keeps its width.
    constexpr int saveButtonWidth = 72;

    // Free space left of the preset combo; the caption ends 8 px before the combo.
    constexpr int presetCaptionGutter = 68;
}
