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
    inline constexpr const char* directMidiEnabled = "directMidiEnabled";

    constexpr int numGlobalFloats = 10;
    constexpr int numLineKinds = 12;

    /** The ten float globals in cache, snapshot and signature order. */
    inline constexpr const char* globalFloatIds[numGlobalFloats] { inputGain, mix, outputGain, timeScale, feedbackScale,
                                                                  modDepthScale, stereoWidth, effectLevel, directLevel, directPan };

    /** Per-line kinds in layout order; the ID is "line" + (index + 1) + kind. */
    inline constexpr const char* lineKinds[numLineKinds] { "Enabled", "Time", "Level", "Pan", "Feedback", "ModRate",
                                                          "ModDepth", "LowCut", "HighCut", "Phase", "Wave", "Tap" };

    enum LineKind
    {
        enabledKind, timeKind, levelKind, panKind, feedbackKind, modRateKind,
        modDepthKind, lowCutKind, highCutKind, phaseKind, waveKind, tapKind
    };

    juce::String lineParamId (int lineIndex, int kind);
}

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
