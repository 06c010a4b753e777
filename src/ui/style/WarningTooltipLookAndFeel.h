#pragma once

#include "ui/style/UiLookAndFeel.h"

/** Tooltips in a dark violet box; a text that begins with "[warning]" is shown as a warning
    sign beside the rest of the text.
*/
class WarningTooltipLookAndFeel : public UiTypography::LookAndFeel
{
public:
    WarningTooltipLookAndFeel();

    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WarningTooltipLookAndFeel)
};
