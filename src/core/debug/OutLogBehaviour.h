#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
struct LogEntry;
}

namespace Tavrin {

// Copies the engine log of this run to outLog.txt in the data folder, and keeps the last errors for a list
// on the screen. Any thread may log.
class OutLogBehaviour : public engine::Behaviour {
public:
    static constexpr std::size_t kMostScreenLines = 21;
    // While the file cannot be written, the oldest waiting lines beyond these are dropped.
    static constexpr std::size_t kMostWaitingLines = 2000;

    // Makes the capture unless it exists. It begins at its first frame.
    static void CheckActive();
    static OutLogBehaviour& Instance();

    // Adds a line to the list on the screen.
    static void Log(const std::vector<std::string>& values);
    std::vector<std::string> ScreenLines() const;

    // Whether the list shows.
    bool bPrintlog = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void HandleLog(const engine::LogEntry& entry);
    void AddScreenLine(std::string line);
    void WriteWaitingLines();
    void ShowScreenLines();

    std::string outpath_;
    bool writeFailing_ = false;
    engine::Ref<engine::SceneObject> overlay_;

    mutable std::mutex mutex_;
    std::deque<std::string> screenLines_;
    std::deque<std::string> waitingLines_;
};

}  // namespace Tavrin
