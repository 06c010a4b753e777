/*
 * Defines the shared identifiers once, so that code using them agrees on the spelling.
 */
#include "state/PresetFileKeys.h"

const juce::Identifier PresetFileKeys::formatVersion ("formatVersion");
const juce::Identifier PresetFileKeys::slot ("slot");
const juce::Identifier PresetFileKeys::name ("name");
const juce::Identifier PresetFileKeys::topology ("TOPOLOGY");
