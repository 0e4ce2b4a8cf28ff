// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends the test process with a message when a step that must not block (a FIFO,
// a device being opened) has not come back in time: a failure, never a hung suite.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog
{
public:
    explicit Watchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(20))
        : watcher([this, what = std::move(what), limit] {
            std::unique_lock lock(mutex);
            if (!woken.wait_for(lock, limit, [this] { return done; })) {
                // On the standard output: a test may have sent its standard error elsewhere.
                std::fprintf(stdout, "FAIL: %s did not end within %lld s\n", what.c_str(),
                             static_cast<long long>(limit.count()));
                std::fflush(stdout);
                std::_Exit(1);
            }
        })
    { }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        woken.notify_one();
        watcher.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::mutex mutex;
    std::condition_variable woken;
    bool done = false;
    std::thread watcher; // last: started once the rest is built
};
