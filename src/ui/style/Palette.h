/*
 * Defines the shared colours that the look-and-feels and style appliers paint with, as opaque ARGB
 * constants. Being inline, each one is a single object in the whole program however many files
 * include it. Painters take a constant and thin it where they need to, so a change here reaches
 * all of its uses, at every alpha.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

// The window's one dark theme. Uses that need another alpha replace the alpha byte
// with Colour::withAlpha.
namespace Palette
{
    // The digits read alpha, red, green, blue: here ff, 9b, bc, ff. The leading ff keeps the
    // colour opaque.
    inline const juce::Colour accentBlue       { 0xff9bbcffu };
    inline const juce::Colour panelBackground  { 0xff0c0d14u };
    inline const juce::Colour selectionPurple  { 0xff291c3du };
    inline const juce::Colour secondaryText    { 0xff9a9ea7u };
    inline const juce::Colour dialogBackground { 0xff0e1219u };
    inline const juce::Colour accentPurple     { 0xff8e53ffu };
    inline const juce::Colour surfaceDark      { 0xff080b10u };
    inline const juce::Colour dimText          { 0xff6c707au };
    inline const juce::Colour controlBackground { 0xff06090du };
    inline const juce::Colour highlightAmber   { 0xffffd18au };
    inline const juce::Colour primaryText      { 0xffeef0f5u };
    inline const juce::Colour insetBackground  { 0xff020407u };
    inline const juce::Colour tooltipText      { 0xffffffffu };
    // Opaque as it stands, so it hides what lies beneath unless the painter lowers its alpha
    // first.
    inline const juce::Colour scrim            { 0xff000000u };
    // Serves menu frames, separators, combo outlines and slider rails, each at its own alpha.
    inline const juce::Colour outline          { 0xff2b313bu };
    // The fill behind a highlighted menu row; the brighter accentPurple marks ticks, slider fills
    // and toggled buttons.
    inline const juce::Colour accentPurpleDeep { 0xff533782u };

    // The window's surfaces, darkest first.
    inline const juce::Colour windowBackground    { 0xff06080du };
    inline const juce::Colour linePanelBackground { 0xff060a10u };
    inline const juce::Colour stripBackground     { 0xff070b11u };
    inline const juce::Colour bandBackground      { 0xff08090fu };   // header, footer and line matrix
    inline const juce::Colour linePanelTitleEnd   { 0xff0a0d14u };
    inline const juce::Colour gainPanelBackground { 0xff0b0b12u };
    inline const juce::Colour selectedRowEnd      { 0xff101019u };

    inline const juce::Colour productNameText  { 0xffa86cffu };
    inline const juce::Colour groupText        { 0xffcbb5ffu };
    inline const juce::Colour activeGreen      { 0xff58da80u };   // a line that plays; a program change applied
    inline const juce::Colour rejectedRed      { 0xffe84b59u };
    inline const juce::Colour ignoredGrey      { 0xff848a94u };

    inline const juce::Colour warningTooltipBackground { 0xff17131du };
    inline const juce::Colour warningTooltipOutline    { 0xff51415fu };
    inline const juce::Colour warningSign              { 0xffffc928u };
}
