#pragma once

#include <gmock/gmock.h>

#include "core/Messenger.h"
#include "data/records/level/LevelEnums.h"
#include "data/records/level/LevelInfo.h"
#include "engine/EngineTest.h"

namespace Tavrin::test {

// The whole game with the campaign's own tables, a new player at the home screen, and no window.
class CampaignFixture : public engine::EngineTest {
protected:
    using Names = std::vector<std::string>;

    struct Outcome {
        bool won = false;
        int stars = 0;
        float seconds = 0;
    };

    void SetUp() override;

    static Names FirstDeck();
    // Takes these cards into the next battles, first giving the player those that are missing.
    static void Bring(const Names& cards);
    // Raises every owned card. Equipment gets a rank for each star.
    static void Grow(int level, int stars);

    // Enters a level and returns when its clock runs. The speed is one of the speed button's: 1, 2 or 4.
    void Begin(const std::string& levelName, int speed, std::optional<eInstanceLevelType> playedAs = {});
    static void SetAutoBattle(bool on);
    // Lets the battle run to its end, and goes on past the result screen.
    Outcome Finish();
    Outcome AutoBattle(const std::string& levelName, int speed);

    // Fails the test when the condition does not come to hold within that much real time.
    static void WaitFor(const std::function<bool()>& condition, float seconds, std::string_view what);

private:
    void OnLevelEnd(int result);

    std::optional<Outcome> outcome_;
};

}  // namespace Tavrin::test
