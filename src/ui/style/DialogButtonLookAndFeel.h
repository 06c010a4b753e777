#pragma once

#include "ui/style/ControlLookAndFeel.h"

/** Control buttons with a smaller SemiBold label, for dialog-style buttons. */
class DialogButtonLookAndFeel : public ControlLookAndFeel
{
public:
    DialogButtonLookAndFeel() = default;

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogButtonLookAndFeel)
};
