/*
 * Builds the IDs of the per-line parameters from a line index and a suffix held in the parameter
 * table. The named functions each fix one kind and go through lineParamId, so the form of an ID is
 * decided in one place. Nothing is cached: each call assembles a new string.
 */
#include "dsp/ParameterIds.h"

#include "dsp/ParameterTable.h"

juce::String ParameterIds::lineParamId (int lineIndex, int kind)
{
    // kind is used directly as a table index and must be in range; jassert tests this in debug
    // builds only.
    jassert (kind >= 0 && kind < numLineKinds);
    // Line index 0 with timeKind gives "line1Time".
    return "line" + juce::String (lineIndex + 1) + quindra::lineParameters[kind].id;
}

// These take the same zero-based index, so linePanParamId (7) gives "line8Pan".
juce::String lineEnabledParamId (int lineIndex)  { return ParameterIds::lineParamId (lineIndex, ParameterIds::enabledKind); }
juce::String lineTimeParamId (int lineIndex)     { return ParameterIds::lineParamId (lineIndex, ParameterIds::timeKind); }
juce::String lineLevelParamId (int lineIndex)    { return ParameterIds::lineParamId (lineIndex, ParameterIds::levelKind); }
juce::String linePanParamId (int lineIndex)      { return ParameterIds::lineParamId (lineIndex, ParameterIds::panKind); }
juce::String lineFeedbackParamId (int lineIndex) { return ParameterIds::lineParamId (lineIndex, ParameterIds::feedbackKind); }
juce::String lineModRateParamId (int lineIndex)  { return ParameterIds::lineParamId (lineIndex, ParameterIds::modRateKind); }
juce::String lineModDepthParamId (int lineIndex) { return ParameterIds::lineParamId (lineIndex, ParameterIds::modDepthKind); }
juce::String lineLowCutParamId (int lineIndex)   { return ParameterIds::lineParamId (lineIndex, ParameterIds::lowCutKind); }
juce::String lineHighCutParamId (int lineIndex)  { return ParameterIds::lineParamId (lineIndex, ParameterIds::highCutKind); }
juce::String linePhaseParamId (int lineIndex)    { return ParameterIds::lineParamId (lineIndex, ParameterIds::phaseKind); }
juce::String lineWaveParamId (int lineIndex)     { return ParameterIds::lineParamId (lineIndex, ParameterIds::waveKind); }
juce::String lineTapParamId (int lineIndex)      { return ParameterIds::lineParamId (lineIndex, ParameterIds::tapKind); }
