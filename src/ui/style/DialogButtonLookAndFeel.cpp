/*
 * Scales a dialog button's label with its height: 20 px gives 11.6, clamped to 10 to 13.5.
 */
#include "ui/style/DialogButtonLookAndFeel.h"

juce::Font DialogButtonLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return juce::Font (UiTypography::uiFont (true, juce::jlimit (10.0f, 13.5f, (float) buttonHeight * 0.58f)));
}
