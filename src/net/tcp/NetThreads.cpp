#include "net/tcp/NetThreads.h"

#include <ctime>

#include "base/FirstUse.h"
#include "core/DebugManager.h"
#include "engine/Log.h"

namespace Tavrin {

// Single instances go newest first, so the log is used here in order to outlive the threads that write to it.
NetThreads::NetThreads() {
    DebugManager::switches();
    engine::Log::StopListening(nullptr);
}

NetThreads::~NetThreads() {
    stop_.request_stop();
    workers_.clear();
}

void NetThreads::Start(std::function<void()> work) {
    NetThreads& threads = base::FirstUse<NetThreads>();
    const std::lock_guard lock(threads.mutex_);
    threads.workers_.remove_if([](const Worker& worker) { return worker.finished.load(); });
    Worker& worker = threads.workers_.emplace_back();
    worker.thread = std::jthread([&finished = worker.finished, work = std::move(work)]() mutable {
        engine::Guard(std::exchange(work, nullptr));
        finished = true;
    });
}

std::stop_token NetThreads::Stopping() {
    return base::FirstUse<NetThreads>().stop_.get_token();
}

base::DateTime NetThreads::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return base::DateTime::FromUnixSeconds(now + local.tm_gmtoff);
}

}  // namespace Tavrin
