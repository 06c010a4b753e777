#pragma once

#include <juce_core/juce_core.h>

#include "dsp/ParameterTable.h"

// Which parameter each slider row of the editor edits, and its caption. The one place that
// maps a row index to both, so the rows follow the parameter tables.
namespace EditorRows
{
    struct Binding
    {
        juce::String caption;
        juce::String parameterId;
    };

    // Global row i edits float global i, so the rows follow the table's order.
    constexpr int inputRow = quindra::globalParameterIndex (ParameterIds::inputGain);
    constexpr int mixRow = quindra::globalParameterIndex (ParameterIds::mix);
    constexpr int outputRow = quindra::globalParameterIndex (ParameterIds::outputGain);
    constexpr int timeScaleRow = quindra::globalParameterIndex (ParameterIds::timeScale);
    constexpr int feedbackScaleRow = quindra::globalParameterIndex (ParameterIds::feedbackScale);
    constexpr int modScaleRow = quindra::globalParameterIndex (ParameterIds::modDepthScale);
    constexpr int widthRow = quindra::globalParameterIndex (ParameterIds::stereoWidth);
    constexpr int effectRow = quindra::globalParameterIndex (ParameterIds::effectLevel);
    constexpr int directRow = quindra::globalParameterIndex (ParameterIds::directLevel);
    constexpr int directPanRow = quindra::globalParameterIndex (ParameterIds::directPan);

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
