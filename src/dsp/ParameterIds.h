/*
 * Holds the global parameter IDs as compile-time strings and declares the builders for the
 * per-line ones. The parameter table takes its global IDs from these constants, and lookups
 * compare the text, so both sides stay in step by using the constant.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace ParameterIds
{
    inline constexpr const char* inputGain = "inputGain";
    inline constexpr const char* mix = "mix";
    inline constexpr const char* outputGain = "outputGain";
    inline constexpr const char* timeScale = "timeScale";
    inline constexpr const char* feedbackScale = "feedbackScale";
    inline constexpr const char* modDepthScale = "modDepthScale";
    inline constexpr const char* stereoWidth = "stereoWidth";
    inline constexpr const char* effectLevel = "effectLevel";
    inline constexpr const char* directLevel = "directLevel";
    inline constexpr const char* directPan = "directPan";
    /* Not an entry of quindra::globalParameters, so globalParameterIndex returns -1 for it. */
    inline constexpr const char* directMidiEnabled = "directMidiEnabled";

    /** "line" + (lineIndex + 1) + the kind's ID suffix (see quindra::lineParameters). */
    juce::String lineParamId (int lineIndex, int kind);
}

/* lineIndex counts from 0 although the ID counts from 1: index 0 gives "line1Enabled". */
juce::String lineEnabledParamId (int lineIndex);
juce::String lineTimeParamId (int lineIndex);
juce::String lineLevelParamId (int lineIndex);
juce::String linePanParamId (int lineIndex);
juce::String lineFeedbackParamId (int lineIndex);
juce::String lineModRateParamId (int lineIndex);
juce::String lineModDepthParamId (int lineIndex);
juce::String lineLowCutParamId (int lineIndex);
juce::String lineHighCutParamId (int lineIndex);
juce::String linePhaseParamId (int lineIndex);
juce::String lineWaveParamId (int lineIndex);
juce::String lineTapParamId (int lineIndex);
