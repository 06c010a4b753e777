#pragma once

#include "HostedPlugin.h"

#include <optional>

// The X desktop as the host-side window tests see it: real input with xdotool, windows found
// and measured with xdotool and xwininfo. Every wait has a time limit, so a window that never
// appears fails its test instead of hanging it.
namespace XDesktopTools
{
    /** Runs a tool while the host's message loop keeps running (the plug-in's window lives on
        it); its standard output, or nothing when it failed or ran too long.
    */
    inline std::optional<juce::String> runTool (const juce::StringArray& command, int timeoutMs = 10000)
    {
        juce::ChildProcess process;

        if (! process.start (command, juce::ChildProcess::wantStdOut))
            return std::nullopt;

        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        while (process.isRunning())
        {
            if (juce::Time::getMillisecondCounter() > end)
            {
                process.kill();
                ADD_FAILURE() << "timed out: " << command.joinIntoString (" ");
                return std::nullopt;
            }

            HostedPlugin::pumpMessages (10);
        }

        auto output = process.readAllProcessOutput();
        return process.getExitCode() == 0 ? std::optional<juce::String> (output) : std::nullopt;
    }

    /** Runs a tool without delivering a single message meanwhile: what it reports is what the
        X server holds before the host's loop runs again. Its output, or nothing on a failure.
    */
    inline std::optional<juce::String> runToolWithoutMessages (const juce::StringArray& command)
    {
        juce::ChildProcess process;

        if (! process.start (command, juce::ChildProcess::wantStdOut))
            return std::nullopt;

        auto output = process.readAllProcessOutput();

        if (! process.waitForProcessToFinish (10000))
        {
            process.kill();
            ADD_FAILURE() << "timed out: " << command.joinIntoString (" ");
            return std::nullopt;
        }

        return process.getExitCode() == 0 ? std::optional<juce::String> (output) : std::nullopt;
    }

    inline bool clickAt (juce::Point<int> screenPoint)
    {
        return runTool ({ "xdotool", "mousemove", juce::String (screenPoint.x), juce::String (screenPoint.y),
                          "click", "1" }).has_value();
    }

    /** The X window with exactly this title, once it is visible; empty after the time limit. */
    inline juce::String waitForWindow (const juce::String& title, int timeoutMs = 10000)
    {
        juce::String id;

        HostedPlugin::waitFor ([&]
        {
            if (auto found = runTool ({ "xdotool", "search", "--onlyvisible", "--name", "^" + title + "$" }, 2000))
                id = found->trim().upToFirstOccurrenceOf ("\n", false, false).trim();

            return id.isNotEmpty();
        }, timeoutMs);

        return id;
    }

    inline bool windowIsGone (const juce::String& title)
    {
        return ! runTool ({ "xdotool", "search", "--onlyvisible", "--name", "^" + title + "$" }, 2000).has_value();
    }

    /** Activates a window and waits until it holds the keyboard focus; a loaded window manager
        may take a while.
    */
    inline bool activateAndWaitForFocus (const juce::String& id, int timeoutMs = 5000)
    {
        const auto hasFocus = [&]
        {
            const auto focused = runTool ({ "xdotool", "getwindowfocus" }, 2000);
            return focused.has_value() && focused->trim() == id;
        };

        // On a loaded machine the window manager may pass over a request: it is asked again
        // each second until the time is up.
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        while (juce::Time::getMillisecondCounter() < deadline)
        {
            runTool ({ "xdotool", "windowactivate", id });

            if (HostedPlugin::waitFor (hasFocus, 1000))
                return true;
        }

        return false;
    }

    /** An X window's place and size on the screen, as the X server has it (xwininfo's absolute
        position; it stays right for windows a window manager has reparented).
    */
    inline std::optional<juce::Rectangle<int>> windowBounds (const juce::String& id)
    {
        const auto info = runTool ({ "xwininfo", "-id", id });

        if (! info.has_value())
            return std::nullopt;

        std::optional<int> x, y, width, height;

        for (const auto& line : juce::StringArray::fromLines (*info))
        {
            const auto value = line.fromLastOccurrenceOf (":", false, false).trim().getIntValue();

            if (line.trim().startsWith ("Absolute upper-left X:"))
                x = value;
            else if (line.trim().startsWith ("Absolute upper-left Y:"))
                y = value;
            else if (line.trim().startsWith ("Width:"))
                width = value;
            else if (line.trim().startsWith ("Height:"))
                height = value;
        }

        if (! x.has_value() || ! y.has_value() || ! width.has_value() || ! height.has_value())
            return std::nullopt;

        return juce::Rectangle<int> (*x, *y, *width, *height);
    }

    inline std::optional<juce::Point<int>> windowPosition (const juce::String& id)
    {
        const auto bounds = windowBounds (id);
        return bounds.has_value() ? std::optional<juce::Point<int>> (bounds->getPosition()) : std::nullopt;
    }

    /** The X window of a component on the desktop, as the X tools name it. */
    inline juce::String windowIdOf (juce::Component& component)
    {
        auto* peer = component.getPeer();
        return peer != nullptr ? juce::String ((juce::int64) (juce::pointer_sized_int) peer->getNativeHandle()) : juce::String();
    }
}
