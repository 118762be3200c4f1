#pragma once

#include "app/CommandLine.h"

namespace Tavrin {

// One run of the game, from taking its data folder to telling everything that it quits and leaving nothing
// behind. Whoever holds it steps the scene.
class GameRun {
public:
    // Throws std::runtime_error when the data folder cannot be used.
    explicit GameRun(const LaunchOptions& options);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    // Loads the scene that the setting "startScene" names. Throws std::runtime_error when there is none.
    void Start();
};

}  // namespace Tavrin
