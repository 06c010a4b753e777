#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

/** Tests that open windows of their own (the editor on screen, pop-up menus, dialogs) run only
    where JUCE finds a display; without one they end as skipped, and ctest runs their suite
    again under Xvfb (<suite>.UnderDisplay). Shared by the unit and the host tests. */
namespace TestDisplay
{
    inline bool isAvailable()
    {
        return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
    }
}

#define QUINDRA_REQUIRE_DISPLAY()                                                                 \
    if (! TestDisplay::isAvailable())                                                            \
        GTEST_SKIP() << "needs an X display; ctest runs it under Xvfb as <suite>.UnderDisplay"
