/*
 * Carries one level from its screen to its result. OpenPanel makes a component active, Enter
 * prepares the battle, OnMapLoaded places the home buildings, deaths lower the scores, CheckLeave
 * turns the scores or the clock into a result, and Leave saves a win. PostLeave then clears up and
 * broadcasts the end. The battle's figures stand in the CombatInstInfo table, the lanes and the
 * ending flag in SystemLevel, and the active component in a record shared by the whole program.
 * PostEnter and PostLeave must pair, since one adds the table's listener and the other removes it.
 */
#include "battle/scene/level/LevelComponentBase.h"

#include <map>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "battle/scene/level/LevelComponents.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/spawn/SpawnerMgrTavrinBehaviour.h"
#include "battle/scene/view/GlobalAvatar.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CombatHeroInfo.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/spawn/SpawnerInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "data/store/Tables.h"
#include "engine/Log.h"
#include "player/model/PlayerLocal.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "player/save/SaveFault.h"
#include "player/save/SaveTransaction.h"

namespace Tavrin {
namespace {

using eFaction = FactionInfo::eFaction;
using eFightMode = LevelInfo::eFightMode;

constexpr float kFeiPerSecond = 0.5f;
constexpr int kHomeRow = 10;

struct Components {
    std::map<eInstanceLevelType, std::shared_ptr<LevelComponentBase>> LevelCompDict;
    // Replacing this drops a reference that may be the last one, and so can destroy a component
    // while one of its own methods is running.
    std::shared_ptr<LevelComponentBase> active;
};

Components& Known() {
    return base::FirstUse<Components>();
}

// Modes not listed here give null, which CreateFactory logs and passes on to its caller.
std::shared_ptr<LevelComponentBase> MakeComponent(eInstanceLevelType type) {
    using enum eInstanceLevelType;
    if (type == story || type == challenge) return std::make_shared<StoryComponent>();
    if (type == unify || type == free || type == endless) return std::make_shared<PVEComponent>();
    return nullptr;
}

int StarOf(const LevelInstInfo::Ptr& saved) {
    return saved ? saved->star() : 0;
}

// In tuxi a tie wins: 3 against 3 is enough. In the other modes the level's playerFightMode
// decides: shou needs some of the player's score left, gong needs the monsters' score used up. A
// mode that is neither, or cannot be parsed, is a loss.
bool IsWonAtTimeOut(const LevelInfo& level, const CombatInstInfo& battle) {
    if (level.fightMode() == eFightMode::tuxi) return battle.playerScore() >= battle.monsterScore();
    const auto mode = base::ParseEnum<eFightMode>(level.playerFightMode());
    if (mode == eFightMode::shou) return battle.playerScore() > 0;
    return mode == eFightMode::gong && battle.monsterScore() <= 0;
}

// A lane falls with its home. Only a tent leaves the lane's troops alive.
void OnBuildingDead(AvatarBase& building) {
    SystemLevel& level = GameManager::LevelSys();
    if (building.IsHomeBuilding()) {
        level.setWayEnabled(building.wayId(), false);
        if (building.SubType() != base::EnumName(eBuildingType::dazhang)) {
            AvatarManager::GetInstance().KillAvatarsExpBuilding(building.wayId());
        }
    }
    // The building's own score is taken from its side; this is what later brings a side to 0 in
    // CheckLeave.
    CombatInstInfo::self()->reduceScore(building.GetFactionComponent()->CurEFunction(),
                                        building.InstData().score);
    // The level hears of the death last, when the lane and the score already show it.
    level.onBuildingDead(&building);
}

// A fallen hero's card takes the first free place: the hand, the next draw, the deck.
void ReturnCard(const std::string& heroName) {
    using State = CombatHeroInfo::State;
    const auto card = CombatHeroInfo::byName(heroName);
    // Only a card that is in combat moves, so a second report of the same death changes nothing.
    if (!card || card->state() != State::combat) return;
    if (std::ssize(CombatHeroInfo::GetShow()) < CombatHeroInfo::showCount) return card->setState(State::show);

    const auto next = CombatHeroInfo::GetNextShow();
    if (!next) return card->setState(State::nextShow);
    const auto owned = HeroInstInfo::byName(heroName);
    // With the hand full and a card already waiting, only a hero whose NextCard() holds may take
    // the waiting place; others go to the deck.
    if (!owned || !owned->NextCard()) return card->setState(State::hide);
    // The waiting card steps back first, so that two cards never hold the next place at once.
    next->setState(State::hide);
    card->setState(State::nextShow);
}

}  // namespace

std::shared_ptr<LevelComponentBase> LevelComponentBase::CreateFactory(eInstanceLevelType type) {
    auto component = MakeComponent(type);
    if (!component) {
        DebugManager::LogError(base::Format("component type not support : {0}", type));
        return nullptr;
    }
    // Components are filed under no mode, so that each visit of a level screen gets a fresh one.
    Known().LevelCompDict.try_emplace(eInstanceLevelType::invalid, component);
    return component;
}

// Since nothing is filed under a real mode, each call for one makes a new component: two calls
// with the same type give two objects. Keep the result instead of asking again.
std::shared_ptr<LevelComponentBase> LevelComponentBase::GetLevelComponent(eInstanceLevelType type) {
    const auto found = Known().LevelCompDict.find(type);
    return found != Known().LevelCompDict.end() ? found->second : CreateFactory(type);
}

void LevelComponentBase::OpenPanel(eInstanceLevelType type, int levelId, int chapterId) {
    if (type == eInstanceLevelType::invalid) {
        DebugManager::LogError(base::Format("cannot open panel for type : {0}", type));
        return;
    }
    DebugManager::Log(base::Format("OpenPanel:{0},levelId:{1},chapterId:{2}", type, levelId, chapterId));
    // The previous component is let go even when the new one is null, so a mode without a
    // component leaves none active. That is why the next line tests it.
    SetActiveComponent(GetLevelComponent(type));
    if (ActiveComponent()) ActiveComponent()->PreOpenPanelCallBack();
}

LevelComponentBase* LevelComponentBase::ActiveComponent() {
    return Known().active.get();
}

void LevelComponentBase::SetActiveComponent(std::shared_ptr<LevelComponentBase> component) {
    Known().active = std::move(component);
}

std::shared_ptr<LevelInfo> LevelComponentBase::CurrentLevelInfo() {
    return ActiveComponent() ? ActiveComponent()->info : nullptr;
}

eInstanceLevelType LevelComponentBase::CurInstType() {
    return ActiveComponent() ? ActiveComponent()->instType : eInstanceLevelType::invalid;
}

eInstanceLevelType LevelComponentBase::GetInstanceType(int levelId) {
    // Ids of 0 and below stand for no level and are not looked up.
    const auto level = levelId > 0 ? LevelInfo::datas().Find(levelId) : nullptr;
    if (!level) return eInstanceLevelType::invalid;
    return base::ParseEnum<eInstanceLevelType>(level->levelType()).value_or(eInstanceLevelType::invalid);
}

LevelComponentBase::LevelComponentBase() {
    // Making a component wipes the figures of the current battle, so none may be made while one is
    // being fought.
    Tables::clearTable(CombatInstInfo::tableName);
}

void LevelComponentBase::Reset() {
    GameManager::LevelSys().bIsEnding = false;
    GameManager::GetInstance().SpawnerMgr = nullptr;
    // Update stays idle from here until Enter sets the flag again. Result and the won rewards are
    // not touched; Leave sets those.
    Active = false;
    info = nullptr;
}

void LevelComponentBase::SetDataForLevel(std::shared_ptr<LevelInfo> level) {
    using enum eInstanceLevelType;
    // Reset empties `info`, so it has to run before the new level is stored.
    Reset();
    info = std::move(level);
    const bool remembered = instType == story || instType == FE || instType == smelt || instType == team;
    // For the other modes null is passed on, in place of the level.
    GameManager::LevelSys().SetWillOpenLevelData(remembered ? info : nullptr);
    // Without a level the earlier time limit stays.
    if (info) TimeOutSeconds = info->durTime();
}

void LevelComponentBase::Enter(const std::string& levelName, bool directEnter) {
    const auto level = LevelInfo::datasByName()[levelName];
    // The name is checked before anything is torn down, so an unknown one leaves the present level
    // as it was.
    if (!level) {
        DebugManager::LogError("cannot enter a level that has no row: " + levelName);
        return;
    }
    SystemLevel& system = GameManager::LevelSys();
    PreEnter();
    // A level that was never left must not hear its units being cleared away.
    system.BacktoTownMap();
    GlobalAvatar::Destroy();

    // The stars held before this battle, or 0 when the level has no record yet.
    prevStar = StarOf(LevelInstInfo::getInstInfo(levelName, SystemLevelInfo::self().CurInstLevelType()));
    CombatInstInfo::Set(*level);
    // This resets `Active` to false, so it must come before the line that sets it to true.
    SetDataForLevel(level);
    AvatarManager::GetInstance().Reset();
    // The carrier is a unit, so it comes after the registry's reset.
    GlobalAvatar::Create();
    system.SetHero();
    OfflineLevel = directEnter;
    Active = true;
    system.ResetWays();
    // A direct entry has no result to wait for, so it goes on at once with an empty one. Otherwise
    // PostEnter is left to whoever receives the result.
    if (directEnter) system.PostEnter({});
}

void LevelComponentBase::PostEnter(const base::Json& result) {
    GameManager::LocalPlayer().UserDataUpdate(result);
    // From here on, changes to the battle's record reach OnInfoChanged. PostLeave must remove the
    // same pair of object and method, or the table would keep calling a component that may be
    // gone.
    Tables::registNotify(CombatInstInfo::tableName, CombatInstInfo::kRecordId,
                         {this, &LevelComponentBase::OnInfoChanged});
}

void LevelComponentBase::OnMapLoaded() {
    // References from an earlier map must not mix with the homes spawned below.
    buildingsAvatarRef.clear();
    GameManager::LevelSys().bIsEnding = false;
    GameManager::LevelSys().SetLevelTimeOut(TimeOutSeconds);
    if (!info) return;

    std::vector<std::pair<std::string, int>> homes;
    info->homeBuildingSpawner(base::EnumName(eFaction::evil), homes);
    info->homeBuildingSpawner(base::EnumName(eFaction::player), homes);
    for (const auto& [spawnerName, wayId] : homes) SpawnHomeBuilding(spawnerName, wayId);
}

// A missing spawner, descriptor or avatar row is logged and skips this home only; the loop in
// OnMapLoaded goes on with the others.
void LevelComponentBase::SpawnHomeBuilding(const std::string& spawnerName, int wayId) {
    const auto spawner = SpawnerInfo::byName()[spawnerName];
    if (!spawner) return DebugManager::LogError("cannot find home building for spawner-1:" + spawnerName);
    const auto descriptor = spawner->RandomAvatarInst();
    if (!descriptor) return DebugManager::LogError("cannot find spawner info:" + spawnerName);
    const auto row = AvatarInfo::GetInfo(descriptor->name, eAvatarType::building);
    if (!row) return DebugManager::LogError("cannot find monster avatar info :" + descriptor->name);

    // The lane is written into a copy, so the spawner's descriptor keeps its own.
    AvatarInstInfo building = descriptor->Clone();
    building.wayId = wayId;
    // The short lane's first column is way3ValidStartSlot; the other lanes begin at 1.
    const int column = wayId == WayData::kShortLane ? WayData::way3ValidStartSlot : 1;
    const bool isMonster = building.faction == base::EnumName(eFaction::evil);
    // The building arrives through the callback, which may also bring null. Only there does it
    // enter buildingsAvatarRef, so do not count on a full list when this call returns.
    AvatarManager::GetInstance().SpawnAvatar(
        {this, &LevelComponentBase::OnBuildingSpawned},
        GameManager::LevelSys().getWayPoint(wayId, column, kHomeRow, isMonster), row, building);
}

void LevelComponentBase::OnBuildingSpawned(AvatarBase* building) {
    if (building) buildingsAvatarRef.emplace_back(building);
}

void LevelComponentBase::Update() {
    // Nothing recovers during a pause, before Enter or after Leave.
    if (!Active || GameManager::GetInstance().Pause()) return;
    // The amount follows the frame's length, so the rate does not depend on the frame rate.
    // FeiRecover is a bonus on top of 1: with a coefficient of 1 and a bonus of 1, 0.5 a second
    // becomes 1.
    CombatInstInfo::self()->updateFei(GameBehaviour::delt() * kFeiPerSecond *
                                      CombatInstInfo::feiRecoverCoeff() *
                                      (GameManager::LevelSys().FeiRecover() + 1));
    CombatInstInfo::update();
}

void LevelComponentBase::OnAvatarDead(AvatarBase* avatar) {
    if (!avatar) return;
    if (avatar->IsBuilding()) {
        OnBuildingDead(*avatar);
    } else if (avatar->IsHero() && avatar->GetFactionComponent()->CurEFunction() == eFaction::player) {
        ReturnCard(avatar->Data()->name());
    }
}

void LevelComponentBase::CheckLeave(bool timeOut) {
    // A component that has been replaced can no longer end the level.
    if (!info || this != ActiveComponent()) return;
    const auto battle = CombatInstInfo::self();
    if (timeOut) return Leave(IsWonAtTimeOut(*info, *battle) ? kWon : kLost);
    // The player's score is tested first, so if both sides stand at 0 the level is lost. Time
    // running out is settled above and does not reach these tests.
    if (battle->playerScore() <= 0) return Leave(kLost);
    if (battle->monsterScore() <= 0) Leave(kWon);
}

void LevelComponentBase::Leave(int result) {
    SystemLevel& system = GameManager::LevelSys();
    if (system.bIsEnding) return;  // The first result stands.

    PreLeave(result);
    GlobalAvatar::Destroy();
    Active = false;
    system.bIsEnding = true;
    Result = result;
    wonRewards_.reset();
    unsavedWin_.clear();
    if (info) {
        // The old stars must be read before SaveWin writes the new ones, or the two would always
        // look equal.
        prevStar = StarOf(LevelInstInfo::getStoryInst(info->name()));
        if (result == kWon) SaveWin();
    }
    // As in Enter, an offline level has no result to wait for and finishes at once.
    if (OfflineLevel) PostLeave({});
}

// One write, at once: a game closed during the closing lines must not find the level won without its rewards.
// A win that the save refuses gives nothing; the result screen tells the player why.
void LevelComponentBase::SaveWin() {
    const eInstanceLevelType mode = SystemLevelInfo::self().CurInstLevelType();
    const int stars = CombatInstInfo::self()->star();
    const bool endless = mode == eInstanceLevelType::endless;
    const auto save = [&] {
        LevelInstInfo::SetLevelStar(info, stars, mode);
        // Grant's own transaction runs inside this one, after the stars are set. An endless level
        // stores its stars only, so wonRewards_ stays empty.
        if (!endless) wonRewards_ = BattleRewards::Grant(*info);
    };
    try {
        // The endless result has no room for the cause, so the save's own notice tells it.
        if (endless) {
            SaveTransaction::Run(save);
        } else {
            SaveTransaction::RunToldByCaller(save);
        }
    } catch (const std::exception& failure) {
        // The failure goes no further than this, so Leave still finishes and the player is not
        // held in the level.
        engine::Log::Exception(failure);
        // Grant may have returned its rewards before the write failed; they are dropped because
        // the save does not hold them.
        wonRewards_.reset();
        unsavedWin_ = TellCause(failure);
    }
}

void LevelComponentBase::PostLeave(const base::Json& result) {
    // A listener of `levelend` may open a level screen, which replaces this component.
    const auto keepAlive = weak_from_this().lock();

    // The listener is removed before the table is cleared, so that the clearing is not taken for a
    // change in the battle.
    Tables::unregistNotify(CombatInstInfo::tableName, CombatInstInfo::kRecordId,
                           {this, &LevelComponentBase::OnInfoChanged});
    Tables::clearTable(CombatInstInfo::tableName);
    if (result) GameManager::LocalPlayer().UserDataUpdate(result);
    GameManager::LevelSys().Reset();
    GameManager::LevelSys().BacktoTownMap();
    // The broadcast comes last, so that listeners find the old level cleared away and may open
    // another.
    Messenger::Broadcast(Messenger::eEvent::levelend, Result);
}

int LevelComponentBase::GetPower() const {
    return info ? info->battlePoint() : 0;
}

void LevelComponentBase::SetFEData(const std::vector<eFiveElement>& elements) {
    // The mark stands only between elements, so an empty list gives an empty string.
    FEData = base::Join(elements, "#");
}

void LevelComponentBase::SetRemoteAvatarData(base::Json data, const std::string& uid, bool autoCombat,
                                             eAvatarType type) {
    LocalPlayerAutoCombat = autoCombat;
    targetUid = uid;
    RemoteAvatarData = std::move(data);
    RemoteAvatarType = type;
    // New data always counts as not yet turned into an avatar, even if one was made from the data
    // before it.
    IsRemoteAvatarCreate = false;
}

}  // namespace Tavrin
