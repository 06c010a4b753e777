/*
 * Holds the colours that the drawing and styling code shares, as inline constants with one
 * definition across all the files that include them. Values are written as 0xAARRGGBB and are
 * fully opaque here; withAlpha returns a new colour and leaves the constant as it was.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

// The window's one dark theme. Uses that need another alpha replace the alpha byte
// with Colour::withAlpha.
namespace Palette
{
    inline const juce::Colour accentBlue       { 0xff9bbcffu };
    inline const juce::Colour panelBackground  { 0xff0c0d14u };
    inline const juce::Colour selectionPurple  { 0xff291c3du };
    inline const juce::Colour secondaryText    { 0xff9a9ea7u };
    inline const juce::Colour dialogBackground { 0xff0e1219u };
    // Marks the active state: toggled-on buttons, the dot of a ticked menu row and the filled part
    // of a slider.
    inline const juce::Colour accentPurple     { 0xff8e53ffu };
    inline const juce::Colour surfaceDark      { 0xff080b10u };
    inline const juce::Colour dimText          { 0xff6c707au };
    inline const juce::Colour controlBackground { 0xff06090du };
    inline const juce::Colour highlightAmber   { 0xffffd18au };
    inline const juce::Colour primaryText      { 0xffeef0f5u };
    inline const juce::Colour insetBackground  { 0xff020407u };
    inline const juce::Colour tooltipText      { 0xffffffffu };
    inline const juce::Colour scrim            { 0xff000000u };
    inline const juce::Colour outline          { 0xff2b313bu };
    inline const juce::Colour accentPurpleDeep { 0xff533782u };
}
