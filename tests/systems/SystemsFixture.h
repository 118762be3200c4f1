#pragma once

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/LocalTimeBehaviour.h"
#include "data/gamedata/GameDataManager.h"
#include "net/game/GameClient.h"
#include "player/model/PlayerLocal.h"
#include "support/GameServerFixture.h"
#include "systems/Requests.h"

namespace Tavrin::test {

using base::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A player of level 10 and VIP level 1 with a record from the server, not yet logged in. The server's clock
// stands at kNoon, on a Saturday.
class SystemsFixture : public GameServerFixture {
protected:
    static constexpr std::uint64_t kNoon = 1767441600000;
    static constexpr std::uint64_t kMinute = 60'000;
    static constexpr std::uint64_t kHour = 60 * kMinute;
    // A success that takes the player to level 11.
    static constexpr const char* kLevelUp = R"({"code":200,"update":[{"t":"u","k":"k14","v":11}]})";

    void SetUp() override {
        GameServerFixture::SetUp();
        SetServerClock(kNoon);
        Me().Initialize(
            Json::Parse(R"({"level":10,"nickName":"Ann","avatarId":1,"vipExp":100,"energy":{}})"));
        Configure("Vip", R"([{"id":0,"vipExp":0},
            {"id":1,"vipExp":100,"energy":2,"divineFreeTimes":3,"playChapterTimes":"4|7"},{"id":2,"vipExp":500}])");
    }

    static PlayerLocal& Me() { return GameManager::LocalPlayer(); }
    static void SetServerClock(std::uint64_t time) { LocalTimeBehaviour::GetInstance().SetTime(0, time); }

    static void Configure(const std::string& table, std::string_view rows) {
        GameDataManager::GetInstance().AddToConfigTable(table, GameDataManager::ParseData(rows));
    }

    // Sets members of the player's record. Each "@" stands for the next of the numbers.
    static void Record(std::string members, std::initializer_list<std::uint64_t> numbers = {}) {
        for (const std::uint64_t number : numbers)
            members.replace(members.find('@'), 1, std::to_string(number));
        const Json parsed = Json::Parse(members);
        ASSERT_TRUE(parsed) << members;
        for (const auto& [key, value] : parsed.Members()) Me().GetLocalHeroData().Set(key, value);
    }

    // Expects that exactly this request has left since the last look.
    void ExpectSent(const std::string& request) { EXPECT_THAT(TakeRequests(), ElementsAre(request)); }

    // Notes what it is told in `answers`.
    Answer Note() {
        return [this](const WeakCallbackArgs& answer) { answers.push_back(answer.result); };
    }

    std::vector<bool> answers;
};

}  // namespace Tavrin::test
