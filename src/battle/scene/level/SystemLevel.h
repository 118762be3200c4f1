#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/LevelEnums.h"
#include "battle/scene/level/LevelResults.h"
#include "battle/scene/level/WayData.h"
#include "battle/units/BattleEnums.h"
#include "data/records/battle/FactionInfo.h"
#include "engine/Math.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class AvatarBase;
class GameEventArg;
class LevelInfo;

// Runs one level at a time: sets the battle up, deals the hand, counts the timers down and owns the lanes.
// A level screen enters a level so:
//
//     GameManager::LevelSys().Init();
//     LevelComponentBase::OpenPanel(type, levelId, chapterId);
//     GameManager::LevelSys().EnterOfflineLevel(type, levelName);
//
// The level then stays paused through the story dialog and the banner, which ends by calling Continue.
class SystemLevel : public SystemBase {
public:
    using eInstanceLevelType = Tavrin::eInstanceLevelType;
    using eLevelState = Tavrin::eLevelState;
    using eLevelType = Tavrin::eLevelType;
    using WayData = Tavrin::WayData;
    using Vec3 = engine::Vec3;

    static constexpr int wayCount = 3;

    // Only the first call acts. It lays out the lanes, which live from then on.
    void Init();
    void Update();
    void Reset() override { AutoCombat = false; }

    // Entering and leaving

    void OpenMainPanel(eInstanceLevelType type, int levelId, int chapterId, int diff);
    void EnterOfflineLevel(eInstanceLevelType /*type*/, const std::string& levelName) {
        OpenSelectEnter(levelName);
    }
    void OpenSelectEnter(const std::string& levelName);
    // Deals the opening hand from the chosen deck.
    void SetHero();
    // `result` is the server's reply; absent in an offline level.
    void PostEnter(const base::Json& result);
    void OnResEnterLevel(const base::Json& result) { PostEnter(result); }
    void MapLoaded();
    void ShowReadyUI();
    // 1 for a win, 0 for a loss.
    void LeaveLevel(int result);
    void ShowResultAnim(bool win, int stars);
    // Stops listening to the level's units.
    void BacktoTownMap();
    void SetNextMap(const std::string& name, eLevelType type);

    // The running level

    // The level's own pause; the player's is GameManager's.
    void Pause() { bPause = true; }
    void Continue() { bPause = false; }
    bool IsPause() const { return bPause; }
    void SetLevelTimeOut(float seconds) { LevelRemainSeconds = LevelDurSeconds = seconds; }
    void SetWaveTimeOut(float seconds) { WaveRemainSeconds = WaveDurSeconds = seconds; }
    void SetWaveIndex(int wave) { ReqInfo.nWave = wave; }
    // An attacker loses its whole score, and so does whoever attacks a defender.
    void LevelTimeOut();
    eLevelState state() const { return state_; }
    void SetState(eLevelState state);

    bool IsInTown() const { return false; }
    bool IsInstanceLevel() const { return LevelComponentBase::ActiveComponent() != nullptr; }
    bool IsMonsterInstLevel() const { return IsMonsterInstLevelType(LevelComponentBase::CurInstType()); }
    static bool IsMonsterInstLevelType(eInstanceLevelType type);
    // The active level's id, or 0.
    int ReconnectLevelId() const;
    const std::shared_ptr<LevelInfo>& WillOpenLevelData() const { return willOpenLevel_; }
    void SetWillOpenLevelData(std::shared_ptr<LevelInfo> level) { willOpenLevel_ = std::move(level); }
    // Both give -1 without such a level.
    int GetWillOpenLevelChapter() const;
    int GetWillOpenLevelSeciton() const;

    void OnAvatarAdd(AvatarBase* avatar);
    void OnAvatarDead(AvatarBase* avatar);
    void onBuildingHPLost(const std::string& key, float value, float lastValue,
                          eAttributeChangeType changeType, float maxValue);
    void onBuildingDead(AvatarBase* building);
    void onTimePass(float seconds);

    // Always uses one draw of the battle's generator; `none` when the pool is empty.
    eFiveElement GetRandomFiveElement(eFiveElement excluded) const;
    // False when the level's row sets no camera.
    bool SetInstanceLevelCameraData() const;
    // The dialogue group that opens a level which has not been passed, or 0.
    int CheckShowEnterDialogue() const;

    // What the player's treasures add to this level.
    float FeiRecover() const { return feiRecover; }
    float PieceRate() const { return pieceRate; }
    int PieceNumber() const { return pieceNumber; }
    float MoneyRate() const { return moneyRate; }

    // Lanes (SystemLevelLanes.cpp). Their ids are 1 to 3, from the bottom; any other has only zero points.

    // -1 outside the lanes.
    int GetWayId(Vec3 position) const;
    bool isWayEnabled(int wayId) const;
    bool setWayEnabled(int wayId, bool enabled);
    void ResetWays();
    // With `isMonster`, columns count from the monsters' end.
    Vec3 getWayPoint(int wayId, int xSlot, int ySlot, bool isMonster) const;
    Vec3 getWayPoint(int wayId, int xId, int yId) const;
    Vec3 getWayStartPoint(int wayId, bool isMonster, bool top = false) const;
    Vec3 getWayEndPoint(int wayId, bool isMonster) const { return getWayStartPoint(wayId, !isMonster); }
    // Always in the player's half.
    Vec3 getWayPointByRandom(int wayId, bool isMonster) const;
    Vec3 getWayByPart(int wayId, int part) const;
    Vec3 getWayCenter(int wayId) const;
    Vec3 getWayOrgin(int wayId) const;
    Vec3 getWayOrginEnd(int wayId) const;
    Vec3 getNearestPoint(int wayId, Vec3 point) const;
    engine::Vec2 GetRandomYZ(int wayId) const;
    // The edge of the share `shouArea` of the lane that a faction defends; `oldX` when it defends none.
    float GetAreaLineX(FactionInfo::eFaction faction, float shouArea, float oldX) const;
    // Whether the unit's side defends in this level.
    bool IsShou(const AvatarBase* avatar) const;
    // Where the unit may move to, given the buildings in its way.
    Vec3 FixPosition(AvatarBase* owner, Vec3 position, bool ignoreShouArea = false) const;

    // Chapter awards (SystemLevelAwards.cpp)

    void OnPassLevel(const std::vector<GameEventArg>& args);
    bool HasRedPointAtHome(eInstanceLevelType levelType) const;
    // `camp` is the number of an AvatarInfo::eCamp.
    bool HasRedPoint(eInstanceLevelType levelType, int diff, int camp) const;

    // What the game server holds and answers (SystemLevelOnline.cpp)

    int GetLevelPassStar(int levelId) const;
    bool IsLevelPass(int levelId) const { return levelId == 0 || GetLevelPassStar(levelId) > 0; }
    // Story levels of every difficulty; levels of every mode at one difficulty.
    int GetLevelStarsInChapter(int chapter) const;
    int GetLevelStarsInChapter(int diff, int chapter) const;
    // Played and allowed.
    std::pair<int, int> GetPlayTimes(const std::string& sLevelType, int chapterId) const;
    int GetLevelPlayTimes(const LevelInfo& level) const;
    int GetLevelPlayedTimes(const LevelInfo& level) const;
    bool CanPlayMoreTimes(const LevelInfo& level, int n) const;

    std::uint64_t GetLevelResetPrevTime() const;
    // Resets the play counts now, and then once a day.
    void StartBackgroundJob();
    void ResetAllLevel();
    void OnResetAllLevel(const base::Json& reply);
    // The text keys that tell why a story level's count cannot be reset again; empty while it can.
    std::vector<std::string> ResetLevel(int levelId) const;
    void OnResetLevel(const base::Json& reply);

    void OnResLeaveLevel(const base::Json& reply);
    void CommonPostEnd(const base::Json& reply);
    void CommonPostLeave(const base::Json& reply);
    void ParseResultInfo(LevelResResult& result, const base::Json& reply, bool pass) const;
    void ParseOneResultInfo(const base::Json& node, LevelResResult& result, bool pass) const;
    void ParseSweepResultInfo(std::vector<LevelResResult>& list, const base::Json& reply) const;
    const LevelResResult& GetResResult() const { return ResultInfo; }
    const std::vector<LevelResResult>& GetSweepResResult() const { return SweepResultInfo; }
    void ReqMop(int levelId, int times, bool useTicket);
    void OnReqMop(const base::Json& reply);
    void ReqRelive();
    void OnRelive(const base::Json& reply);
    void OnReconnected(const base::Json& result);
    void OnKick(const base::Json& result);

    std::map<int, WayData> WayDatas;
    int RevivieCount = 1;
    float LevelUseSeconds = 0;
    float WaveRemainSeconds = 0;
    float WaveDurSeconds = 0;
    float LevelRemainSeconds = 0;
    float LevelDurSeconds = 0;
    // The wave timer runs only while this is set.
    bool Waving = false;
    bool bPause = false;
    bool bIsEnding = false;
    bool AutoCombat = false;
    std::vector<eFiveElement> fiveElementList;

    float feiRecover = 0;
    int feiInit = 0;
    float pieceRate = 0;
    int pieceNumber = 0;
    float moneyRate = 0;
    std::vector<std::string> TreasureList;

    // Difficulty, chapter, section: the level's id.
    std::map<int, std::map<int, std::map<int, int>>> ChapterList;
    std::string LoadingMapName;
    std::string NextMapName;
    eLevelType NextLevelType = eLevelType::Invalid;
    // The result screens set this when the player goes straight on.
    bool Go2NextStage = false;

    LevelReqResult ReqInfo;
    LevelResResult ResultInfo;
    std::vector<LevelResResult> SweepResultInfo;
    int SweepTicketCost = 0;
    std::uint64_t lastResetTime = 0;
    // After the server has thrown the player out: what takes them back to the start.
    void (*kickAction)() = nullptr;

private:
    void InitTreasureFunction();
    void ApplyTreasure(const std::string& name);
    void CountDown(float& remainSeconds, float durSeconds);
    const WayData* FindWay(int wayId) const;

    bool bInit_ = false;
    bool listening_ = false;
    eLevelState state_ = eLevelState::invalid;
    std::shared_ptr<LevelInfo> willOpenLevel_;
};

}  // namespace Tavrin
