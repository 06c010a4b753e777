#pragma once

#include "ui/style/UiLookAndFeel.h"

/** The editor's text buttons: a soft vertical gradient with rounded corners, purple when
    toggled on, and text fitted on up to two lines.
*/
class ControlLookAndFeel : public UiTypography::LookAndFeel
{
public:
    ControlLookAndFeel() = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&,
                         bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlLookAndFeel)
};
