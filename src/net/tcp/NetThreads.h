#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>

#include "base/DateTime.h"

namespace Tavrin {

// Owns the threads that connect, read and watch heartbeats. Closing a connection never waits for one of them,
// because a handler may close its own connection; they are joined here, when the program ends.
class NetThreads {
public:
    NetThreads();
    ~NetThreads();

    // What the work throws is logged.
    static void Start(std::function<void()> work);
    // Signalled when the program ends, and every connection has to close.
    static std::stop_token Stopping();
    // The machine's local time. The engine's clock follows the frames, so only the main thread may read it.
    static base::DateTime Now();

private:
    struct Worker {
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    std::stop_source stop_;
    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace Tavrin
