#pragma once

#include "HostedPlugin.h"
#include "XDesktopTools.h"

#include "unit/support/EditorClickTargets.h"

// The host's side of a window test: a top-level window holding the plug-in's view, placed and
// clicked as a user would with the real pointer.
namespace XDesktopTools
{
    inline juce::Point<int> at (juce::Point<int> origin, EditorClickTargets::Point offset)
    {
        return origin + juce::Point<int> (offset.x, offset.y);
    }

    /** The host's window with the plug-in's editor in it, at its opening size. */
    struct HostWindow
    {
        explicit HostWindow (juce::AudioPluginInstance& instance)
            : editor (instance.createEditorIfNeeded())
        {
            if (editor == nullptr)
                return;

            editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
            editor->setTopLeftPosition (60, 60);
            editor->setVisible (true);
            HostedPlugin::waitFor ([&] { return editor->isShowing(); }, 5000);
            HostedPlugin::pumpMessages (300);
            windowId = windowIdOf (*editor);
        }

        ~HostWindow()
        {
            HostedPlugin::pumpMessages (100);
            editor.reset();
            HostedPlugin::pumpMessages (20);
        }

        bool isOpenAtItsOpeningSize() const
        {
            return editor != nullptr && editor->isShowing()
                   && editor->getWidth() == EditorClickTargets::windowWidth
                   && editor->getHeight() == EditorClickTargets::windowHeight;
        }

        // Where the window really is: the window manager places it, and the X server knows.
        juce::Point<int> origin() const
        {
            const auto position = windowPosition (windowId);
            return position.has_value() ? *position : editor->getScreenPosition();
        }

        /** Clicks a control and waits for the window it opens; a click that opened nothing is
            repeated (the plug-in's view may still be settling into the window when the first
            click arrives). The window's X id, or empty.
        */
        juce::String clickForWindow (EditorClickTargets::Point control, const juce::String& title) const
        {
            juce::String window;

            for (int attempt = 0; attempt < 3 && window.isEmpty(); ++attempt)
            {
                if (! clickAt (at (origin(), control)))
                    return {};

                window = waitForWindow (title, 4000);
            }

            return window;
        }

        std::unique_ptr<juce::AudioProcessorEditor> editor;
        juce::String windowId;
    };
}
