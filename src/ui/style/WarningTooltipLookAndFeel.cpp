/*
 * Draws a text that starts with the marker as a warning sign beside its message and hands other
 * texts to the base class; the message takes the text colour the constructor registered.
 */
#include "ui/style/WarningTooltipLookAndFeel.h"

#include "ui/style/Palette.h"

namespace
{
    const juce::String warningPrefix ("[warning]");
}

WarningTooltipLookAndFeel::WarningTooltipLookAndFeel()
{
    setColour (juce::TooltipWindow::backgroundColourId, Palette::warningTooltipBackground);
    setColour (juce::TooltipWindow::textColourId, Palette::tooltipText.withAlpha ((juce::uint8) 0xEB));
    setColour (juce::TooltipWindow::outlineColourId, Palette::warningTooltipOutline);
}

void WarningTooltipLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    if (! text.startsWith (warningPrefix))
    {
        UiTypography::LookAndFeel::drawTooltip (g, text, width, height);
        return;
    }

    // The marker and any spaces after it are dropped, so "[warning] Low level" shows "Low level".
    const auto message = text.substring (warningPrefix.length()).trimStart();

    drawTooltipBox (g, width, height);

    // Margins are 8 pixels at each side and 4 above and below; the clamps keep narrow boxes from
    // giving negative sizes. At width 200 the sign gets 24, the gap 2 and the message 158 from x
    // 34; at width 30 the sign gets 14, gap and message 0.
    const auto innerWidth = juce::jmax (width - 16, 0);
    const auto innerHeight = juce::jmax (height - 8, 0);
    const auto iconWidth = juce::jmin (innerWidth, 24);
    const auto gap = juce::jmin (2, innerWidth - iconWidth);

    g.setColour (Palette::warningSign);
    g.setFont (juce::Font (juce::FontOptions (16.0f, juce::Font::bold)));
    g.drawText (juce::String::charToString ((juce::juce_wchar) 0x26A0),
                juce::Rectangle<int> (8, 4, iconWidth, innerHeight),
                juce::Justification::centred, true);

    g.setColour (findColour (juce::TooltipWindow::textColourId));
    g.setFont (UiTypography::uiFont (false, 13.0f));
    g.drawFittedText (message,
                      juce::Rectangle<int> (8 + iconWidth + gap, 4, innerWidth - iconWidth - gap, innerHeight),
                      juce::Justification::centredLeft, 4, 0.9f);
}
