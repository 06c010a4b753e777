#pragma once

#include <gtest/gtest.h>

#include "support/MessageLoop.h"
#include "support/Watchdog.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// A host that calls the processor from a thread of its own, not the message thread (Ardour's
// session thread, a bare VST3 host without a run loop).
namespace HostThread
{
    /** Runs the host's calls on their own thread and waits for them without running the
        message loop, as a message thread blocked waiting for the host would. False when they
        did not finish in time; a host thread that never finishes ends the run.
    */
    inline bool callWhileMessageThreadWaits (const std::function<void()>& calls, int timeoutMs = 10000)
    {
        juce::WaitableEvent finished;
        std::thread host ([&] { calls(); finished.signal(); });
        const auto done = finished.wait (timeoutMs);
        const Watchdog watchdog (std::chrono::seconds (30), "a host thread");
        host.join();
        return done;
    }

    /** Runs the host's calls on their own thread while the message thread keeps running its
        loop. False when they did not finish in time.
    */
    inline bool callWhileMessagesRun (const std::function<void()>& calls, int timeoutMs = 30000)
    {
        std::atomic<bool> finished { false };
        std::thread host ([&] { calls(); finished = true; });
        const auto done = MessageLoop::pumpUntil ([&] { return finished.load(); }, timeoutMs);
        const Watchdog watchdog (std::chrono::seconds (30), "a host thread");
        host.join();
        return done;
    }
}
