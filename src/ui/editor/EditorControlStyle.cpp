/*
 * Copies palette colours into a slider, which stores them itself, so a later change of the palette
 * shows only after another call.
 */
#include "ui/editor/EditorControlStyle.h"

#include "ui/style/Palette.h"

void applyRailSliderColours (juce::Slider& slider)
{
    constexpr auto boxAlpha = (juce::uint8) 0xD1;   // 0.82 of full opacity, rounded

    slider.setColour (juce::Slider::rotarySliderFillColourId, Palette::accentPurple);
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, Palette::outline);
    slider.setColour (juce::Slider::thumbColourId, Palette::primaryText);
    slider.setColour (juce::Slider::textBoxTextColourId, Palette::primaryText);
    // withAlpha replaces the palette colour's own alpha and does not scale it.
    slider.setColour (juce::Slider::textBoxBackgroundColourId, Palette::insetBackground.withAlpha (boxAlpha));
    slider.setColour (juce::Slider::textBoxOutlineColourId, Palette::outline.withAlpha (boxAlpha));
}
