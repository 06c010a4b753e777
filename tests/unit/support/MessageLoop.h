#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace juce::detail
{
    // JUCE's own step of its message loop (what runDispatchLoopUntil repeats); the plug-in's
    // code is built without modal loops, so the tests call the step themselves.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

// The test's main thread is the message thread: these run its loop while it waits.
namespace MessageLoop
{
    /** Runs the message loop until done() holds or the time is up; false on a timeout. */
    inline bool pumpUntil (const std::function<bool()>& done, int timeoutMs = 3000)
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

        while (! done())
        {
            if (juce::Time::getMillisecondCounterHiRes() > end)
                return false;

            if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
        }

        return true;
    }

    inline void pumpFor (int milliseconds)
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;
        pumpUntil ([end] { return juce::Time::getMillisecondCounterHiRes() > end; }, milliseconds + 1000);
    }
}
