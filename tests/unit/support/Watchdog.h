#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

// Runs a call that might never return (a parser fed hostile text) on a thread of its own.
// Past the limit the test fails and the process ends at once: the stuck thread cannot be
// stopped, and a hang must fail CI rather than hold it.
inline bool finishesWithin (std::chrono::seconds limit, std::function<void()> call, const char* what)
{
    auto task = std::make_shared<std::packaged_task<void()>> (std::move (call));
    auto done = task->get_future();
    std::thread ([task] { (*task)(); }).detach();

    if (done.wait_for (limit) == std::future_status::ready)
    {
        done.get();
        return true;
    }

    ADD_FAILURE() << what << " did not return within " << limit.count() << " s";
    std::fprintf (stderr, "watchdog: %s hung; ending the test run\n", what);
    std::fflush (stderr);
    std::_Exit (1);
}
