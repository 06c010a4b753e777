#pragma once

#include <juce_graphics/juce_graphics.h>

// Small painting rules that the look-and-feels and the editor's own painters share.

/** The button colour for its state: down brightens by 0.1, else highlighted by 0.06. */
juce::Colour tintForButtonState (juce::Colour colour, bool highlighted, bool down);

void fillCircle (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour, float radius);
