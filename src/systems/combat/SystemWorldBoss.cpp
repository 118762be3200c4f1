/*
 * Runs the client side of the world boss. Init loads the limits and the weekday tables from the
 * settings, and CanFightBoss and GetBossId look up the server's current day in them. Until Init
 * has run, the empty FightDaysDict keeps the boss closed. The reply to the info request updates
 * the player and sets BossFE, which SetFEData passes to the active level component.
 */
#include "systems/combat/SystemWorldBoss.h"

#include "battle/scene/level/SystemLevel.h"
#include "core/util/Utility.h"
#include "data/records/level/LevelInfo.h"
#include "systems/Online.h"

namespace Tavrin {
namespace {

using namespace online;

constexpr int kBossLevelId = 80001;
constexpr int kSunday = 7;

int Today() {
    const int day = ServerNow().DayOfWeek();
    // DayOfWeek gives 0 for Sunday where the tables use 7; Monday to Saturday are 1 to 6 in both.
    return day == 0 ? kSunday : day;
}

}  // namespace

// The settings are read in order; a bad one ends the reading, and what was read before it stands.
void SystemWorldBoss::Init() {
    // The flag goes up before the reading, so an Init that stopped at a bad setting does not read
    // again.
    if (std::exchange(bInit_, true)) return;
    const std::optional<int> maxTimes = IntSetting("worldBoss.maxTimes");
    if (!maxTimes) return;
    MaxTimes = *maxTimes;
    const std::optional<int> reqLevel = IntSetting("worldBoss.reqLevel");
    if (!reqLevel) return;
    ReqLevel = *reqLevel;
    Utility::String2Infos_0(Config().GetSettingValue("worldBoss.fightDays"), FightDaysDict);
    Utility::String2Infos_0(Config().GetSettingValue("worldBoss.fightLevels"), LevelIdDict);
    LevelComponentBase::CreateFactory(eInstanceLevelType::worldBoss);
}

int SystemWorldBoss::GetBossId() const {
    if (const int* boss = FightDaysDict.Find(Today())) return *boss;
    DebugManager::LogError("World boss day diction error:cannot get boss Id");
    return 0;
}

int SystemWorldBoss::GetLevelId() {
    return kBossLevelId;
}

bool SystemWorldBoss::CanFightBoss() const {
    // With a MaxTimes of 3, fight counts 0 to 2 pass and 3 is refused.
    return FightDaysDict.contains(Today()) && Me().GetHeroLevel() >= ReqLevel &&
           Me().GetBossFightTimes() < MaxTimes;
}

// Unlike the other times of the record, this one is in ticks.
bool SystemWorldBoss::CanResetTimes() {
    // Without a recorded fight there is nothing to reset. Only the dates are compared, so a fight
    // at 23:59 can be reset two minutes later.
    const Json lastFight = MyField("boss.prevTime");
    return lastFight && DateTime(lastFight.AsInt64()).Date() != ServerNow().Date();
}

int SystemWorldBoss::GetEnemyPower() {
    const LevelComponentBase* level = LevelComponentBase::ActiveComponent();
    return level ? level->GetPower() : 0;
}

void SystemWorldBoss::ReqChallengeAnimal() const {
    if (!CanFightBoss()) return;
    if (const auto level = LevelInfo::datas().Find(kBossLevelId))
        GameManager::LevelSys().OpenSelectEnter(level->name());
}

void SystemWorldBoss::ReqWorldBoassInfo() {
    Server().ReqWorldBoassInfo(CanResetTimes() ? 1 : 0);
}

void SystemWorldBoss::ReqTop3() {
    Server().ReqRankListTop3("bossDamage");
}

void SystemWorldBoss::OnResWorldBoassInfo(const Json& reply) {
    Me().UserDataUpdate(reply);
    BossFE = static_cast<eFiveElement>(RequireInt(reply["data"].Text()));
    SetFEData();
}

void SystemWorldBoss::PostOpenPanel() const {
    if (LevelComponentBase* level = LevelComponentBase::ActiveComponent())
        level->SetRemoteAvatarData(Config().GetNPCData(GetBossId()), "", /*autoCombat=*/false,
                                   eAvatarType::npc);
}

void SystemWorldBoss::SetFEData() const {
    // BossFE starts as none and is filled by OnResWorldBoassInfo, so the level's element is as
    // fresh as the last reply.
    if (LevelComponentBase* level = LevelComponentBase::ActiveComponent()) level->SetFEData({BossFE});
}

}  // namespace Tavrin
