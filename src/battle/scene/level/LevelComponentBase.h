#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Lifetime.h"
#include "battle/scene/level/BattleRewards.h"
#include "battle/units/AvatarRef.h"
#include "battle/units/BattleEnums.h"
#include "data/records/level/LevelEnums.h"
#include "engine/Math.h"

namespace Tavrin {

class LevelInfo;

// The part of a running level that depends on its mode. The base holds what all modes share: it prepares the
// battle, places the home buildings, regenerates energy, ends the level by its scores and saves the result.
class LevelComponentBase : public base::Tracked, public std::enable_shared_from_this<LevelComponentBase> {
public:
    static constexpr int kLost = 0;
    static constexpr int kWon = 1;

    // Null, after an error, for a mode that has no component.
    static std::shared_ptr<LevelComponentBase> CreateFactory(eInstanceLevelType type);
    static std::shared_ptr<LevelComponentBase> GetLevelComponent(eInstanceLevelType type);
    // A level screen has opened: a new component of its mode becomes the active one.
    static void OpenPanel(eInstanceLevelType type, int levelId = 0, int chapterId = 0);
    // Null before the first level screen opens. It stays active after its level has ended.
    static LevelComponentBase* ActiveComponent();
    static void SetActiveComponent(std::shared_ptr<LevelComponentBase> component);
    static std::shared_ptr<LevelInfo> CurrentLevelInfo();
    // `story` in story and challenge levels, and `invalid` in all others.
    static eInstanceLevelType CurInstType();
    static eInstanceLevelType GetInstanceType(int levelId);

    LevelComponentBase();
    virtual ~LevelComponentBase() = default;

    virtual void PreOpenPanelCallBack() {}
    virtual void SetDataForLevel(std::shared_ptr<LevelInfo> level);
    void Reset();

    // Without `directEnter`, the level waits for the server's reply.
    virtual void Enter(const std::string& levelName, bool directEnter);
    virtual void PreEnter() {}
    virtual void PostEnter(const base::Json& result);
    void OnMapLoaded();
    virtual void Update();
    virtual void OnAvatarDead(AvatarBase* avatar);

    void OnInfoChanged() { CheckLeave(false); }
    virtual void OnLevelTimeOut() { CheckLeave(true); }
    void CheckLeave(bool timeOut);
    // Saves a win with its stars, its cooldown and its rewards. An offline level then broadcasts `levelend`
    // with the result.
    virtual void Leave(int result);
    virtual void PreLeave(int result) {}
    virtual void PostLeave(const base::Json& result);

    virtual int GetPower() const;
    void SetFEData(const std::vector<eFiveElement>& elements);

    // The partner or opponent of an online level.
    virtual void SetRemoteAvatarData(base::Json data, const std::string& uid, bool autoCombat,
                                     eAvatarType type);
    virtual void CreateRemoteAvatar(engine::Vec3 position) {}
    const std::string& GetTargetUid() const { return targetUid; }
    const base::Json& GetRemoteAvatarData() const { return RemoteAvatarData; }
    std::string GetRemoteAvatarName() const { return RemoteAvatarData["name"].AsString(); }

    eInstanceLevelType InstType() const { return instType; }
    bool IsActive() const { return Active; }
    const std::shared_ptr<LevelInfo>& Info() const { return info; }
    // The level's best result before this play; after Leave, always that of the story mode.
    int PrevStar() const { return prevStar; }
    // What the last win gave; empty after a loss, and in the endless mode, which gives nothing.
    const std::optional<BattleRewards>& WonRewards() const { return wonRewards_; }
    // Why the last win could not be saved, in the player's words ("the disk is full"); empty when it was, or
    // when the battle was lost.
    const std::string& UnsavedWin() const { return unsavedWin_; }

    eInstanceLevelType instType = eInstanceLevelType::invalid;
    std::shared_ptr<LevelInfo> info;
    bool Active = false;
    bool OfflineLevel = true;
    int Result = kLost;
    int TimeOutSeconds = -1;
    int prevStar = 0;
    // The level's home buildings, the monsters' first.
    std::vector<AvatarRef> buildingsAvatarRef;
    // Element names joined by "#".
    base::Json FEData;

    bool IsRemoteAvatarCreate = false;
    AvatarRef RemoteAvatar;
    base::Json RemoteAvatarData;
    eAvatarType RemoteAvatarType = eAvatarType::heroremote;
    std::string targetUid;
    bool LocalPlayerAutoCombat = false;

private:
    void SaveWin();
    void SpawnHomeBuilding(const std::string& spawnerName, int wayId);
    void OnBuildingSpawned(AvatarBase* building);

    std::optional<BattleRewards> wonRewards_;
    std::string unsavedWin_;
};

}  // namespace Tavrin
