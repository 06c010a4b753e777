#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** Where a desktop window's top-left corner is on the screen, asked of the windowing system at
    the time of the call; nothing when it cannot tell.

    JUCE keeps the screen position of a window embedded in a host's window from the events that
    window receives. On X11 a move of the host's window sends the embedded one none, so JUCE's
    position stays where it was until the pointer next enters or clicks; this asks the X server
    instead. Elsewhere JUCE reads the position afresh anyway, and this returns JUCE's.
    Message thread only.
*/
std::optional<juce::Point<int>> queryNativeWindowPosition (juce::ComponentPeer& peer);
