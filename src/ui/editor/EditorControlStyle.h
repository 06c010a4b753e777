#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Colours the editor's rail sliders share: purple fill on the outline colour, light thumb and
// value text, value box on the inset background at 0.82 opacity.
void applyRailSliderColours (juce::Slider& slider);
