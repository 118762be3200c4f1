/*
 * Checks how a player's record is built, changed and read, for the local player and for one moved
 * by pushes. The local tests feed JSON through DataVerify, Initialize or a change list, then
 * compare the stored record or what the readers make of it. The client file is tested by writing
 * through one player and loading through another, so the data has to pass through the disk. The
 * remote test drives a battle unit and lets game time pass between two updates.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "core/GameManager.h"
#include "core/LocalTimeBehaviour.h"
#include "engine/platform/Application.h"
#include "player/account/UserDataManager.h"
#include "player/model/PlayerLocal.h"
#include "player/model/PlayerRemote.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::HasSubstr;

// The player under test is a separate object from the one GameManager holds, so a test has to
// prepare both when a change touches the energy system.
class LocalPlayer : public BattleFixture {
protected:
    // The change list goes in as a string inside "update", not as parsed JSON, which is why a test
    // can also pass broken text. The result is null when the list changes nothing.
    std::shared_ptr<Player::UpdateData> Update(const std::string& changes) {
        // The energy system looks at the game's own player after each change.
        GameManager::GetInstance().LocalPlayer().DataVerify(R"({"energy": {}})");
        return player.UserDataUpdate(Json::Object({{"update", changes}}));
    }

    static std::string ClientFile() {
        return base::JoinPath(engine::Application::DataFolder(), "ann_client.json");
    }

    PlayerLocal player;
};

// Neither the setters nor a change list may create a record, so Data() is still empty after all
// three calls. Area 0 stands for no record here; once a record exists, a stored 0 reads as 1.
TEST_F(LocalPlayer, WithoutARecordReadersGiveDefaultsAndWritersMakeNone) {
    player.SetAreaID(4);
    player.UpdateNickName("Ann");
    Update(R"({"t": "u", "k": "k14", "v": 9})");
    EXPECT_FALSE(player.Data());
    EXPECT_THAT((std::vector{player.GetHeroLevel(), player.AreaID(), player.LevelID(), player.level()}),
                ElementsAre(1, 0, -1, -1));
    player.DataVerify(R"({"areaId": 0})");
    EXPECT_EQ(player.AreaID(), 1);
}

TEST_F(LocalPlayer, AChangeListCreatesUpdatesAndDeletesByShortKeys) {
    player.DataVerify(R"({"items": {"7": {"count": 2}}, "level": 3})");
    int announced = 0;
    Messenger::AddListener(Messenger::eEvent::userDataUpdate,
                           Callback<const Player::UpdateData&>(this, [&](const auto&) { ++announced; }));
    // The short keys unfold to the names in the expected record: k10 to items, k11 to spirits, k14
    // to level, k20 to levels. The first change creates its missing parents, the quotes around
    // '12' are dropped, and deleting the absent k10.8 does no harm. The last path runs through the
    // number 3, so level stays as it was.
    const auto changes = Update(R"([
        {"t": "u", "k": "k11.a1.k14", "v": 7},
        {"t": "c", "k": "k20.'12'", "v": {"times": 2, "result": 3}},
        {"t": "u", "k": "nickName", "v": "not json"},
        {"t": "d", "k": "k10.7"}, {"t": "d", "k": "k10.8"},
        {"t": "u", "k": "k14.below", "v": 1}])");

    ASSERT_NE(changes, nullptr);
    EXPECT_TRUE(changes->HasKeyUpdate("spirits"));
    EXPECT_EQ(player.Data(), Json::Parse(R"({"items": {}, "level": 3, "spirits": {"a1": {"level": 7}},
        "levels": {"12": {"times": 2, "result": 3}}, "nickName": "not json"})"));
    EXPECT_TRUE(player.CanSweep(12));
    player.ResetAllLevels();
    EXPECT_EQ(player.GetLevelPlayedTimes(12), 0);

    // Six changes in one list are announced once. An empty list and unreadable text are not
    // announced, so the count stays at 1.
    for (const char* nothing : {"[]", "{broken"}) EXPECT_EQ(Update(nothing), nullptr);
    EXPECT_EQ(announced, 1);
}

TEST_F(LocalPlayer, SignInsCountInTheSameMonthOfAnyYear) {
    const auto at = [](int year, int month, int day) {
        return base::DateTime(year, month, day, 12).ToUnixMilliseconds();
    };
    const Json signin = Json::Object({{"prevTime", at(2025, 3, 10)}, {"times", 4}, {"state", 2}});
    player.Initialize(Json::Object({{"signin", signin}}));
    // Moves the clock before reading, because both readers compare the stored prevTime with the
    // current date. The record is from 10 March 2025: 10 March 2026 keeps the count and the state,
    // 12 March only the count, and April neither.
    const auto on = [&](int month, int day) {
        LocalTimeBehaviour::GetInstance().SetTime(0, at(2026, month, day));
        return std::pair(player.GetSigninTimes(), player.GetTodaySignState());
    };
    EXPECT_EQ(on(3, 10), std::pair(4, 2));
    EXPECT_EQ(on(3, 12), std::pair(4, 0));
    EXPECT_EQ(on(4, 10), std::pair(0, 0));
}

TEST_F(LocalPlayer, TheClientFileComesBackAndADamagedOneStartsEmpty) {
    // The login name is part of the file's name, so it has to be set before Load.
    UserDataManager::ThePlayerAccount().LoginName = "ann";
    player.Load();
    player.SetClientFELevelData({eFiveElement::fire, eFiveElement::wood}, "noon");
    player.SetTowerOppData(Json::Object({{"name", "bob"}}));

    PlayerLocal next;
    next.Load();
    // Elements are stored as their enum numbers in the order given, fire as 4 and wood as 2.
    EXPECT_EQ(next.DataClient()["FELevelData"]["FEList"].ToString(), "[4,2]");
    EXPECT_EQ(next.GetTowerOppData()["name"].AsString(), "bob");

    // An object that claims two thousand million members.
    ASSERT_TRUE(base::WriteFileAtomic(ClientFile(), "\x02\xff\xff\xff\x7f"));
    // Loading again into the same object shows that a failed load also drops what was read before.
    next.Load();
    EXPECT_EQ(next.DataClient(), Json::Object());
}

// Once resolved, this name would end at the very file that ClientFile names, so that file must not
// appear. Load and the write after it log one error between them.
TEST_F(LocalPlayer, ALoginNameCannotLeadOutOfTheDataFolder) {
    UserDataManager::ThePlayerAccount().LoginName = "elsewhere/../ann";
    player.Load();
    player.SetTowerOppData(1);
    EXPECT_FALSE(base::FileExists(ClientFile()));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("login name")));
}

using RemotePlayer = BattleFixture;

TEST_F(RemotePlayer, APushMovesTurnsAndLevelsTheUnitOfAnotherPlayer) {
    // A remote hero has no attributes outside the town, so a monster stands in for it.
    const auto unit = Monster();
    PlayerRemote remote;
    remote.Initialize(unit.get());
    const Json push = Json::Parse(R"({"level": 7, "bindSpiritId": 0, "equipments": {"wing": {"id": 0}},
        "position": {"x": 2, "y": 0, "z": 0}, "rotation": {"x": 0, "y": 1, "z": 0, "w": 0}})");
    remote.Update(push);
    EXPECT_EQ(Attrs(unit).GetAttr("level"), 7);
    EXPECT_EQ(unit->Owner()->Rotation(), engine::Quat()) << "a turn is gentle at the start of the game";
    // At 425.5 the unit covers one world unit a second, so ten seconds are ample for a distance of
    // 2. The tolerance is 20 in the units of speed, about 0.047 in the world.
    Pass(10);
    EXPECT_NEAR(unit->position().x, 2, 20 / 425.5f) << "it stops on coming near";

    // By now time has passed, and the same half turn about the y axis is applied at once. The push
    // carries the rotation alone.
    remote.Update(Json::Object({{"rotation", push["rotation"]}}));
    EXPECT_EQ(unit->Owner()->Rotation(), (engine::Quat{0, 1, 0, 0}));
}

}  // namespace
}  // namespace Tavrin::test
