#pragma once

#include "ui/style/UiLookAndFeel.h"

namespace StyledAlertWindowDetail
{
    /** A base built before the window and destroyed after it, so the window's look-and-feel
        outlives the window and every child it owns. */
    struct OwnedLookAndFeel
    {
        UiTypography::LookAndFeel typography;
    };
}

/** An alert window in the plug-in's fonts that owns its look-and-feel. A dialog dismissed
    while its editor closes is deleted later by JUCE's modal manager, after the editor's
    look-and-feels are gone; one of its own keeps it drawable until then. Message thread only.
*/
class StyledAlertWindow : private StyledAlertWindowDetail::OwnedLookAndFeel,
                          public juce::AlertWindow
{
public:
    StyledAlertWindow (const juce::String& title, const juce::String& message,
                       juce::MessageBoxIconType iconType, juce::Component* associatedWith);
    ~StyledAlertWindow() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StyledAlertWindow)
};
