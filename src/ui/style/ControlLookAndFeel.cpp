/*
 * Draws a button as a rounded, shaded box with an outline, and its caption in a separate step that
 * JUCE's text button runs after the background. Both steps read the toggle state from the button
 * itself.
 */
#include "ui/style/ControlLookAndFeel.h"

#include "ui/style/Palette.h"
#include "ui/style/StylePainting.h"

void ControlLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                               const juce::Colour& backgroundColour,
                                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // With the 0.75 offset below, this leaves a margin on each side for the outer half of the
    // one-pixel outline: a width of 100 gives a box from 0.75 to 99.25.
    const auto w = juce::jmax ((float) button.getWidth() - 1.5f, 0.0f);
    const auto h = juce::jmax ((float) button.getHeight() - 1.5f, 0.0f);

    if (w <= 0.0f || h <= 0.0f)
        return;

    const juce::Rectangle<float> shape (0.75f, 0.75f, w, h);
    // A height of 20 gives 18.5 * 0.3 = 5.55; from 25 up the radius stays at 7.
    const auto cornerSize = juce::jmin (h * 0.3f, 7.0f);
    const auto on = button.getToggleState();

    // A toggled-on button is always the accent, whatever on-colour it was given.
    const auto base = tintForButtonState (on ? Palette::accentPurple.withAlpha ((juce::uint8) 0xAD) : backgroundColour,
                                          shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);

    g.setGradientFill (juce::ColourGradient::vertical (base.brighter (on ? 0.08f : 0.04f), shape.getY(),
                                                       base.darker (on ? 0.12f : 0.2f), shape.getBottom()));
    g.fillRoundedRectangle (shape, cornerSize);

    g.setColour (on ? Palette::accentPurple.brighter (0.25f).withAlpha (0.8f)
                    : Palette::outline.withAlpha (0.72f));
    g.drawRoundedRectangle (shape, cornerSize, 1.0f);
}

void ControlLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto colourId = button.getToggleState() ? juce::TextButton::textColourOnId
                                                  : juce::TextButton::textColourOffId;

    // withAlpha replaces the colour's own alpha, so a translucent text colour is not kept as such.
    g.setColour (button.findColour (colourId).withAlpha (button.isEnabled() ? 0.94f : 0.4f));
    g.setFont (getTextButtonFont (button, button.getHeight()));

    // The clamps keep the area from going negative on tiny buttons. Long captions may take two
    // lines and be squeezed to 68% of their width.
    g.drawFittedText (button.getButtonText(),
                      juce::Rectangle<int> (8, 1, juce::jmax (button.getWidth() - 16, 0),
                                            juce::jmax (button.getHeight() - 2, 0)),
                      juce::Justification::centred, 2, 0.68f);
}
