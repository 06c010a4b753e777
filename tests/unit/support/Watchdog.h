#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

// Runs a call that might never return (a parser fed hostile text) on the calling thread, so
// calls that need the message thread work, while a watchdog thread waits beside it. Past the
// limit the watchdog ends the process with a failure: the stuck call cannot be stopped, and a
// hang must fail the run rather than hold it.
class Watchdog
{
public:
    Watchdog (std::chrono::seconds limit, const char* what)
        : thread ([this, limit, what]
          {
              std::unique_lock<std::mutex> lock (mutex);

              if (! finished.wait_for (lock, limit, [this] { return done; }))
              {
                  std::fprintf (stderr, "watchdog: %s did not return within %d s; ending the test run\n",
                                what, (int) limit.count());
                  std::fflush (stderr);
                  std::_Exit (1);
              }
          })
    {
    }

    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            done = true;
        }

        finished.notify_all();
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread thread;
};

inline void finishesWithin (std::chrono::seconds limit, const std::function<void()>& call, const char* what)
{
    const Watchdog watchdog (limit, what);
    call();
}
