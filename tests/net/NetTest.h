/*
 * Gives the network tests a thread-safe list of lines and a fixture that copies engine log
 * messages into it, so that a test can search the log or wait for a text.
 */
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "base/Text.h"
#include "core/DebugManager.h"
#include "engine/EngineTest.h"
#include "support/SocketPeer.h"
#include "support/TableRows.h"

namespace Tavrin::test {

using base::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Texts that any thread may add.
class SharedLines {
public:
    void Add(std::string line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    // Returns a copy made under the lock, so CountWith can search it while other threads go on
    // adding lines.
    std::vector<std::string> All() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    size_t CountWith(std::string_view text) const {
        return std::ranges::count_if(All(),
                                     [&](const std::string& line) { return base::Contains(line, text); });
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A fresh engine with empty tables and every log switch on.
class NetTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddEmptyTables();
        DebugManager::switches() = {true, true, true, true};
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        // Registered after the base SetUp, so what that logs is not recorded. Messages may come
        // from any thread, hence SharedLines.
        engine::Log::Listen({this, [this](const engine::LogEntry& entry) { log.Add(entry.message); }});
    }

    bool Logged(std::string_view text) const { return log.CountWith(text) > 0; }
    [[nodiscard]] bool AwaitLog(std::string_view text, const std::function<void()>& meanwhile = {}) const {
        return Eventually([&] { return Logged(text); }, meanwhile);
    }

    SharedLines log;
};

}  // namespace Tavrin::test
