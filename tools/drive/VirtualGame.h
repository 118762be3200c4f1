#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/GameRun.h"
#include "base/DateTime.h"
#include "drive/ErrorWatch.h"
#include "engine/display/Window.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Ref.h"

namespace drive {

struct GameOptions {
    Tavrin::LaunchOptions launch;
    std::uint64_t seed = 0;
    base::DateTime now;
    glm::ivec2 windowSize{};
};

// Thrown out of whatever makes time pass, once the game has quit itself.
struct GameQuit {};

// The real game, with virtual time and no window. It starts when it is first needed, so that a script can
// prepare its surroundings before that.
class VirtualGame {
public:
    explicit VirtualGame(GameOptions options);

    void Step(int frames = 1);
    void Wait(float seconds);
    // Steps until the condition holds. False when the time ran out first.
    bool WaitFor(const std::function<bool()>& condition, float seconds);

    // Instantiates a template, or loads it if it is a scene. Before the start, it takes the start's place.
    void Load(const std::string& path, engine::SceneObject* parent);
    // Ends the run; the next one has the same data folder, and its clock goes on from this one's.
    void Restart();

    // These last through restarts.
    void SetSetting(const std::string& key, const std::string& value);
    void AddContentRoot(const std::string& folder);

    // Draws the present frame. Gives the number of draw calls.
    int SaveScreenshot(const std::string& path);
    // The folder that screenshots go into, so that scripts that share steps keep their pictures apart.
    const std::string& ShotFolder() const { return shotFolder_; }
    void SetShotFolder(std::string folder) { shotFolder_ = std::move(folder); }

    // Ends the run, so that what is logged on the way out counts too.
    void Stop();

    ErrorWatch& Errors() { return errors_; }
    std::uint64_t Seed() const { return options_.seed; }

private:
    void BeginRun();
    void StartIfDue();

    GameOptions options_;
    ErrorWatch errors_;
    std::optional<engine::TemporaryFolder> temporaryFolder_;
    std::optional<Tavrin::GameRun> run_;
    std::optional<engine::Window> window_;  // Opened for the first screenshot.
    bool started_ = false;
    std::string shotFolder_;
};

}  // namespace drive
