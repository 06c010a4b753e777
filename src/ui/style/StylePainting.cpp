/*
 * Brightens button colours by state, testing down first because a pressed button is usually
 * highlighted too, and fills circles from their centre.
 */
#include "ui/style/StylePainting.h"

juce::Colour tintForButtonState (juce::Colour colour, bool highlighted, bool down)
{
    if (down)
        return colour.brighter (0.1f);

    if (highlighted)
        return colour.brighter (0.06f);

    return colour;
}

void fillCircle (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour, float radius)
{
    g.setColour (colour);
    g.fillEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
}
