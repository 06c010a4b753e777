/*
 * Attaches the window's own look-and-feel and detaches it in the destructor body, before either
 * base class is destroyed.
 */
#include "ui/style/StyledAlertWindow.h"

StyledAlertWindow::StyledAlertWindow (const juce::String& title, const juce::String& message,
                                      juce::MessageBoxIconType iconType, juce::Component* associatedWith)
    : juce::AlertWindow (title, message, iconType, associatedWith)
{
    setLookAndFeel (&typography);
}

StyledAlertWindow::~StyledAlertWindow()
{
    setLookAndFeel (nullptr);
}
