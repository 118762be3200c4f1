/*
 * Sends the level requests to the game server and takes in its replies, and reads stars and play
 * counts from the local player's data. A request method does not wait: what it asked for takes
 * effect when the matching On method gets a reply whose code is 200. When a level is left,
 * OnResLeaveLevel reports the outcome and CommonPostEnd passes the reply to the active level
 * component. CommonPostLeave parses a reply into ResultInfo and shows it, while sweeps fill
 * SweepResultInfo through the same parser.
 */
#include "base/DateTime.h"
#include "base/Numbers.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/TimedEventBehaviour.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "data/records/level/LevelInfo.h"
#include "net/game/GameClient.h"
#include "net/login/SystemLogin.h"
#include "net/platform/AnalyticsManager.h"
#include "player/model/PlayerLocal.h"
#include "systems/combat/SystemWorldBoss.h"
#include "systems/economy/SystemEnergy.h"
#include "systems/economy/SystemVip.h"
#include "systems/growth/SystemOldData.h"
#include "systems/growth/SystemRune.h"
#include "systems/growth/SystemSpirit.h"

namespace Tavrin {
namespace {

using base::Json;

constexpr int kCodeOk = 200;
// Stands for a chapter without a limit of its own; the level's own limit and counter then apply.
constexpr int kNoChapterLimit = -1;

bool Succeeded(const Json& reply) {
    return reply["code"].AsInt() == kCodeOk;
}

Json PlayerData() {
    return GameManager::LocalPlayer().GetLocalHeroData();
}

bool IsStoryLevel(const LevelInfo& level) {
    return level.levelType() == base::EnumName(eInstanceLevelType::story);
}

template <class Predicate>
int SumStars(Predicate counts) {
    int stars = 0;
    for (const auto& [id, entry] : PlayerData()["levels"].Members()) {
        // A key that is not a number is looked up as -1. Entries without a level row add no stars.
        const auto level = LevelInfo::datas().Find(base::ParseInt(id).value_or(-1));
        if (level && counts(*level)) stars += entry["result"].AsInt();
    }
    return stars;
}

// The server sends it as an object, or as the text of one.
Json DataOf(const Json& reply) {
    const Json data = reply["data"];
    return data.IsString() ? Json::Parse(data.Text()) : data;
}

// A member whose name is no id ends the list.
void ReadDrops(const Json& drops, std::vector<int>& ids, std::vector<int>& counts) {
    // Both lists are emptied first, so a result that is filled again keeps no old drops. They grow
    // together: the count at index i belongs to the id at index i.
    ids.clear();
    counts.clear();
    for (const auto& [name, count] : drops.Members()) {
        const std::optional<int> id = base::ParseInt(name);
        if (!id) return;
        ids.push_back(*id);
        counts.push_back(count.AsInt());
    }
}

}  // namespace

int SystemLevel::GetLevelPassStar(int levelId) const {
    return PlayerData()["levels"][std::to_string(levelId)]["result"].AsInt();
}

int SystemLevel::GetLevelStarsInChapter(int chapter) const {
    return SumStars(
        [&](const LevelInfo& level) { return IsStoryLevel(level) && level.chapterId() == chapter; });
}

int SystemLevel::GetLevelStarsInChapter(int diff, int chapter) const {
    return SumStars([&](const LevelInfo& level) {
        return static_cast<int>(level.diff()) == diff && level.chapterId() == chapter;
    });
}

std::pair<int, int> SystemLevel::GetPlayTimes(const std::string& sLevelType, int chapterId) const {
    using enum Tavrin::eInstanceLevelType;
    const PlayerLocal& player = GameManager::LocalPlayer();
    const auto type = base::ParseEnum<eInstanceLevelType>(sLevelType);
    // A name that matches no mode leaves `type` empty, which equals none of these values, so the
    // answer falls through to 0 and 0.
    if (type == FE || type == smelt || type == team) {
        return {player.GetChapterPlayedTimes(chapterId),
                GameManager::VipSys().GetChapterPlayTimes(chapterId)};
    }
    if (type == worldBoss) return {player.GetBossFightTimes(), GameManager::BossSys().MaxTimes};
    return {0, 0};
}

int SystemLevel::GetLevelPlayTimes(const LevelInfo& level) const {
    const int limit = GameManager::VipSys().GetChapterPlayTimes(level.chapterId());
    return limit == kNoChapterLimit ? level.times() : limit;
}

int SystemLevel::GetLevelPlayedTimes(const LevelInfo& level) const {
    const PlayerLocal& player = GameManager::LocalPlayer();
    // This must be the same test as in GetLevelPlayTimes. Otherwise plays counted for the whole
    // chapter could be held against a single level's limit, or the reverse.
    const bool byChapter = GameManager::VipSys().GetChapterPlayTimes(level.chapterId()) != kNoChapterLimit;
    return byChapter ? player.GetChapterPlayedTimes(level.chapterId())
                     : player.GetLevelPlayedTimes(level.id());
}

bool SystemLevel::CanPlayMoreTimes(const LevelInfo& level, int n) const {
    const int allowed = GetLevelPlayTimes(level);
    // A limit of 0 or less means no limit. With 3 allowed and 2 played, n = 1 passes (3 <= 3) and
    // n = 2 does not.
    return allowed <= 0 || GetLevelPlayedTimes(level) + n <= allowed;
}

std::uint64_t SystemLevel::GetLevelResetPrevTime() const {
    // The time is stored as text; if it cannot be read the result is 0, which StartBackgroundJob
    // treats as no earlier reset.
    return base::ParseUInt64(PlayerData()["levelResetTime"].Text()).value_or(0);
}

void SystemLevel::StartBackgroundJob() {
    const base::TimeSpan day = base::TimeSpan::FromDays(1);
    lastResetTime = GetLevelResetPrevTime();
    const int hour = GameDataManager::GetInstance().GetSettingData("level.resetTime")["value"].AsInt();
    const base::DateTime today = Utility::GetTodayDateTime(hour, 0, 0);
    // Decides when the daily event first falls due. With a reset hour of 5, a last reset at 06:00
    // today puts it at 05:00 tomorrow, while one at 04:00 today leaves it at 05:00 today. Without
    // a known reset it also starts tomorrow, since the call at the end asks for one right away.
    const bool doneToday = lastResetTime == 0 || lastResetTime >= Utility::ToUnixTime(today);
    TimedEventBehaviour::GetInstance().RegisterEvent(doneToday ? today + day : today, day,
                                                     {this, &SystemLevel::ResetAllLevel});
    ResetAllLevel();
}

void SystemLevel::ResetAllLevel() {
    // Only the request goes out here; the player's counts are cleared in OnResetAllLevel, once the
    // server has agreed.
    GameClient::GetInstance().ReqResetAllLevel();
}

void SystemLevel::OnResetAllLevel(const Json& reply) {
    if (!Succeeded(reply)) return;
    GameManager::LocalPlayer().UserDataUpdate(reply);
    GameManager::LocalPlayer().ResetAllLevels();
}

// Resets nothing itself, but only checks whether a reset is allowed. An unknown level or one
// outside the story also gives an empty list, so empty alone does not prove that the level can be
// reset.
std::vector<std::string> SystemLevel::ResetLevel(int levelId) const {
    const auto level = LevelInfo::datas().Find(levelId);
    if (!level || !IsStoryLevel(*level)) return {};
    SystemVip& vip = GameManager::VipSys();
    if (GameManager::LocalPlayer().GetLevelResetTimes(levelId) < vip.GetStoryLevelResetTimes()) return {};
    // At the highest VIP level no upgrade can help, so this comes before the answers that point to
    // a higher one.
    if (vip.GetVipLevel() == vip.MaxVipLevel()) return {"UI.Level.MaxTimesToReset"};
    return {vip.GetVipLevel() > 0 ? "UI.Level.ResetNeedHighVip" : "UI.Level.ResetNeedVip",
            "UI.UIPanel_Energy.CheckPrivilege"};
}

void SystemLevel::OnResetLevel(const Json& reply) {
    if (Succeeded(reply)) GameManager::LocalPlayer().UserDataUpdate(reply);
}

void SystemLevel::OnResLeaveLevel(const Json& reply) {
    const LevelComponentBase* component = LevelComponentBase::ActiveComponent();
    if (!Succeeded(reply) || !component) return;
    const std::string levelId = std::to_string(ReconnectLevelId());
    // The outcome comes from the component, not from the reply, and is reported before
    // CommonPostEnd hands control to that component.
    if (component->Result == LevelComponentBase::kWon) {
        SDK::AnalyticsManager::OnCompletedLevel(levelId);
    } else {
        SDK::AnalyticsManager::OnFailedLevel(levelId, "unset");
    }
    CommonPostEnd(reply);
}

void SystemLevel::CommonPostEnd(const Json& reply) {
    GameManager::SpiritSys().OnSpiritExpUpdate();
    GameManager::EnergySys().UpdateEnergy();
    if (LevelComponentBase* component = LevelComponentBase::ActiveComponent()) component->PostLeave(reply);
    CTools::ClearLoadedObj();
}

void SystemLevel::CommonPostLeave(const Json& reply) {
    // Parsing has to come first, because the animation and the store message below read
    // ResultInfo. Whether the level was won comes from ReqInfo, not from the server.
    ParseResultInfo(ResultInfo, reply, ReqInfo.bPass);
    ShowResultAnim(ResultInfo.win, ResultInfo.stars);
    if (ResultInfo.showBlackStore) Messenger::Broadcast(Messenger::eEvent::showBlackStore, true);
}

void SystemLevel::ParseResultInfo(LevelResResult& result, const Json& reply, bool pass) const {
    ParseOneResultInfo(DataOf(reply), result, pass);
}

void SystemLevel::ParseOneResultInfo(const Json& node, LevelResResult& result, bool pass) const {
    // This is the active level's id, so it is 0 when results are parsed while no level is running.
    result.levelID = ReconnectLevelId();
    result.win = pass;
    ReadDrops(node["items"], result.DropItemIDs, result.DropItemNums);
    ReadDrops(node["spirits"], result.DropSpiritIDs, result.DropSpiritNums);
    ReadDrops(node["runes"], result.DropRuneIDs, result.DropRuneNums);
    ReadDrops(node["magics"], result.DropSpiritMagicIDs, result.DropSpiritMagicNums);
    // Without data the drop lists are already empty and the outcome is set, but the fields below
    // keep the values that `result` came with.
    if (!node) return;

    result.useSeconds = node["useSeconds"].AsFloat();
    result.hpTask = node["hpTask"].AsBool();
    result.killTask = node["killTask"].AsBool();
    result.exp = node["exp"].AsInt();
    result.money = node["money"].AsInt();
    result.abuseTimes = node["abuseTimes"].AsInt();
    result.stars = node["stars"].AsInt();
    result.showBlackStore = node["showBlackStore"].AsInt() > 0;
    if (!result.DropRuneIDs.empty()) GameManager::RuneSys().NeedReload = true;
}

void SystemLevel::ParseSweepResultInfo(std::vector<LevelResResult>& list, const Json& reply) const {
    list.clear();
    // Each member is one play, and its name is not used. A sweep counts as won every time. The
    // reference from emplace_back is used up before the next one can move the list's elements.
    for (const auto& [name, play] : DataOf(reply).Members())
        ParseOneResultInfo(play, list.emplace_back(), true);
}

void SystemLevel::ReqMop(int levelId, int times, bool useTicket) {
    // Runs before the request is sent, and so before its reply can change the heroes' data.
    GameManager::OldDataSys().UpdateHeroLevelExp();
    GameClient::GetInstance().ReqSpeedPassLevel(levelId, times, useTicket);
}

void SystemLevel::OnReqMop(const Json& reply) {
    // After a failed sweep the list still holds the plays of the last successful one.
    if (Succeeded(reply)) ParseSweepResultInfo(SweepResultInfo, reply);
}

void SystemLevel::ReqRelive() {
    GameClient::GetInstance().ReqRelive();
}

void SystemLevel::OnRelive(const Json& reply) {
    // The count starts at 1, so after two successful revivals it stands at 3.
    if (Succeeded(reply)) ++RevivieCount;
}

void SystemLevel::OnReconnected(const Json& result) {
    if (Succeeded(result)) {
        // Lifts the pause held by GameManager; the level's own bPause stays as it is.
        GameManager::GetInstance().SetPause(false);
    } else {
        GameManager::GetInstance().LogOut();
    }
}

void SystemLevel::OnKick(const Json& /*result*/) {
    // Nothing restarts yet: the action is only stored, and the restart happens when kickAction is
    // called.
    kickAction = [] { GameManager::LoginSys().ReStartGame(); };
}

}  // namespace Tavrin
