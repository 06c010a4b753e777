/*
 * Gives controls their colours from Palette and points them at one member of the caller's
 * look-and-feel set. Colours set on a component take precedence over those of its look-and-feel,
 * so the two calls in each function do not depend on their order. The set is only pointed at,
 * never owned.
 */
#include "ui/style/StyleAppliers.h"

#include "ui/style/EditorLookAndFeels.h"
#include "ui/style/Palette.h"
#include "ui/style/UiTypography.h"

namespace
{
    // Shared by control and dialog buttons, so the two differ only in look-and-feel.
    void setControlButtonColours (juce::TextButton& button)
    {
        button.setColour (juce::TextButton::buttonColourId, Palette::controlBackground);
        // 0xAD is about 68% opacity, which lets the background show through a toggled button.
        button.setColour (juce::TextButton::buttonOnColourId, Palette::accentPurple.withAlpha ((juce::uint8) 0xAD));
        button.setColour (juce::TextButton::textColourOffId, Palette::primaryText);
        button.setColour (juce::TextButton::textColourOnId, Palette::primaryText);
    }
}

void applyControlButtonStyle (juce::TextButton& button, EditorLookAndFeels& lookAndFeels)
{
    setControlButtonColours (button);
    button.setLookAndFeel (&lookAndFeels.control);
}

void applyControlComboStyle (juce::ComboBox& combo, EditorLookAndFeels& lookAndFeels)
{
    combo.setColour (juce::ComboBox::backgroundColourId, Palette::controlBackground);
    combo.setColour (juce::ComboBox::outlineColourId, Palette::outline.withAlpha ((juce::uint8) 0x9E));
    combo.setColour (juce::ComboBox::textColourId, Palette::primaryText);
    combo.setLookAndFeel (&lookAndFeels.control);
}

void applyCaptionLabelStyle (juce::Label& label, const juce::String& text)
{
    // Setting the caption must not call the label's listeners as if the user had edited it.
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centredLeft);
    label.setColour (juce::Label::textColourId, Palette::secondaryText);
    // No look-and-feel is attached here, so the label draws with the one it inherits from its
    // parents.
    label.setFont (UiTypography::uiFont (true, 12.5f));
}

void applyDialogButtonStyle (juce::TextButton& button, EditorLookAndFeels& lookAndFeels)
{
    // The control colours with the dialog look-and-feel straight away, so the button does not
    // pass through the control look-and-feel on the way.
    setControlButtonColours (button);
    button.setLookAndFeel (&lookAndFeels.dialogButton);
}
