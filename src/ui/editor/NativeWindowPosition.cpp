// JUCE's own X11 layer (its display and its loaded Xlib entry points), declared for code
// that asks for it before the module header is included.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/editor/NativeWindowPosition.h"

std::optional<juce::Point<int>> queryNativeWindowPosition (juce::ComponentPeer& peer)
{
   #if JUCE_LINUX || JUCE_BSD
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    const auto window = (::Window) (juce::pointer_sized_uint) peer.getNativeHandle();

    if (display == nullptr || window == 0)
        return std::nullopt;

    juce::XWindowSystemUtilities::ScopedXLock xLock;
    auto* x11 = juce::X11Symbols::getInstance();
    int x = 0, y = 0;
    ::Window child = 0;

    if (! x11->xTranslateCoordinates (display, window, x11->xDefaultRootWindow (display), 0, 0, &x, &y, &child))
        return std::nullopt;

    return juce::Point<int> (x, y);
   #else
    return peer.localToGlobal (juce::Point<int>());
   #endif
}
