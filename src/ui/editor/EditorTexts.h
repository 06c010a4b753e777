#pragma once

#include <juce_core/juce_core.h>

// Which parameter each slider row of the editor edits, and its caption. The one place that
// maps a row index to both, so the rows follow the parameter tables.
namespace EditorRows
{
    struct Binding
    {
        juce::String caption;
        juce::String parameterId;
    };

    constexpr int inputRow = 0;
    constexpr int mixRow = 1;
    constexpr int outputRow = 2;
    constexpr int timeScaleRow = 3;
    constexpr int feedbackScaleRow = 4;
    constexpr int modScaleRow = 5;
    constexpr int widthRow = 6;
    constexpr int effectRow = 7;
    constexpr int directRow = 8;
    constexpr int directPanRow = 9;

    /** The four rows shown only while the secondary global controls are expanded. */
    inline constexpr int secondaryGlobalRows[4] { timeScaleRow, feedbackScaleRow, modScaleRow, directPanRow };

    bool isSecondaryGlobalRow (int row);

    /** Global row 0..9: caption and parameter ID. */
    Binding globalRow (int row);

    /** Line row 0..8 (Time .. High Cut, Tap) of line 0..7: caption and parameter ID. */
    Binding lineRow (int line, int row);
}

namespace EditorTexts
{
    /** "Direct MIDI PC " with a small triangle pointing up while expanded, down while collapsed. */
    juce::String directMidiSectionCaption (bool expanded);
}
