/*
 * Paints menu backgrounds and rows and decides how large a row should be. JUCE first asks for each
 * item's ideal size, then has the background and the rows drawn at the sizes it settled on. The
 * painters here read Palette directly, while JUCE's own drawing, such as section headers, reads
 * the colour ids set in the constructor, so a colour change has to be made in both places.
 */
#include "ui/style/PresetPopupLookAndFeel.h"

#include "ui/style/Palette.h"

PresetPopupLookAndFeel::PresetPopupLookAndFeel()
{
    setColour (juce::PopupMenu::backgroundColourId, Palette::panelBackground);
    setColour (juce::PopupMenu::textColourId, Palette::primaryText);
    setColour (juce::PopupMenu::headerTextColourId, Palette::secondaryText);
    // The cast picks the byte overload of withAlpha; the float overload expects 0 to 1. The row
    // painter uses the same 0xD1.
    setColour (juce::PopupMenu::highlightedBackgroundColourId, Palette::accentPurpleDeep.withAlpha ((juce::uint8) 0xD1));
    setColour (juce::PopupMenu::highlightedTextColourId, Palette::primaryText);
}

void PresetPopupLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (Palette::panelBackground);
    g.setColour (Palette::outline.withAlpha ((juce::uint8) 0xF2));
    g.drawRect (0, 0, width, height, 1);
}

// Submenu arrows, shortcut texts, icons and per-item text colours are not drawn; those parameters
// stay unnamed.
void PresetPopupLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                                                bool, const juce::String& text, const juce::String&,
                                                const juce::Drawable*, const juce::Colour*)
{
    // Leaves 10 px on each side: a 200 px row gives 180. The clamp stops narrow rows from going
    // negative.
    const auto inner = juce::jmax (area.getWidth() - 20, 0);

    if (isSeparator)
    {
        g.setColour (Palette::outline.withAlpha ((juce::uint8) 0x8C));
        g.fillRect (area.getX() + area.getWidth() / 2 - inner / 2, area.getY() + area.getHeight() / 2, inner, 1);
        return;
    }

    // A disabled row gets no highlight, even under the pointer.
    if (isHighlighted && isActive)
    {
        g.setColour (Palette::accentPurpleDeep.withAlpha ((juce::uint8) 0xD1));
        g.fillRoundedRectangle (juce::Rectangle<int> (area.getX() + 2, area.getY() + 1,
                                                      juce::jmax (area.getWidth() - 4, 0),
                                                      juce::jmax (area.getHeight() - 2, 0)).toFloat(),
                                3.0f);
    }

    // The column is reserved whether or not the row is ticked, so all texts line up: in a 200 px
    // row the dot is centred at 19 and the text starts at 28, 162 px wide. In a 25 px row the
    // column shrinks to 5 and the text width to 0.
    const auto tickColumn = juce::jmin (inner, 18);
    const auto height = juce::jmax (area.getHeight(), 0);

    if (isTicked)
    {
        g.setColour (Palette::accentPurple);
        g.fillEllipse ((float) (area.getX() + 10 + tickColumn / 2) - 2.5f,
                       (float) (area.getY() + height / 2) - 2.5f,
                       5.0f, 5.0f);
    }

    g.setColour (isActive ? Palette::primaryText.withAlpha ((juce::uint8) 0xF5)
                          : Palette::dimText.withAlpha ((juce::uint8) 0xB8));
    g.setFont (getPopupMenuFont());
    g.drawFittedText (text,
                      juce::Rectangle<int> (area.getX() + 10 + tickColumn, area.getY(), inner - tickColumn, height),
                      juce::Justification::centredLeft, 1, 0.9f);
}

// JUCE measures items with this font too, so the ideal width matches the text drawn above.
juce::Font PresetPopupLookAndFeel::getPopupMenuFont()
{
    return juce::Font (UiTypography::uiFont (false, 14.0f));
}

void PresetPopupLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                                        int standardMenuItemHeight,
                                                        int& idealWidth, int& idealHeight)
{
    ControlLookAndFeel::getIdealPopupMenuItemSize (text, isSeparator, standardMenuItemHeight, idealWidth, idealHeight);

    // Separators keep the base height, so they stay thinner than rows.
    if (! isSeparator)
        idealHeight = juce::jmax (idealHeight, 30);

    idealWidth += 16;
}

juce::PopupMenu::Options PresetPopupLookAndFeel::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    return ControlLookAndFeel::getOptionsForComboBoxPopupMenu (box, label);
}
