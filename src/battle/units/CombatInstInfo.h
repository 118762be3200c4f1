#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/AvatarRef.h"
#include "data/records/battle/FactionInfo.h"
#include "data/store/DataInfo.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

class LevelInfo;
class SkillEffectBase;

// A lane-wide effect, raised by the death of a unit that carries one.
class GlobalEffectInfo {
public:
    GlobalEffectInfo(std::string subType, std::string effectName, int wayId, float seconds);

    // Starts the effect on a unit, for the time that is left.
    void EffectOnAvatar(AvatarBase* target) const;
    void Release();

    // Never started; the battle screen describes the entry by it. Null after Release.
    std::shared_ptr<SkillEffectBase> effect;
    std::string subType;  // Of the unit that raised it.
    std::string effectName;
    int wayId;
    float maxSeconds;
    float durSeconds;  // What is left.
    // True when it acts on the battle's global unit, and not on the player's heroes.
    bool EffectOnGlobalAvatar;
};

// The record of the running battle: energy, stars, scores and time. It lives in the table store, so that the
// level and the battle screen hear of every change.
class CombatInstInfo : public DataInfo {
public:
    using GlobalEffectInfo = Tavrin::GlobalEffectInfo;
    using GlobalEffectPtr = std::shared_ptr<GlobalEffectInfo>;

    static constexpr const char* tableName = "CombatInstInfo";
    static constexpr int kRecordId = 0;
    static constexpr int minFei = 0;
    static constexpr int maxFei = 10;

    static DataMgr<CombatInstInfo>& datas();
    static std::shared_ptr<CombatInstInfo> self();
    // Starts the record afresh for a level. The battle speed carries over.
    static void Set(const LevelInfo& levelInfo);

    // The energy that cards are paid with.
    float fei() const { return getFloatVal("fei"); }
    int feiInt() const;
    float updateFei(float delta);
    // The factor on the energy gained each frame.
    static float feiRecoverCoeff();
    static void SetFeiRecoverCoeff(float coeff);

    int star() const { return getIntVal("star"); }
    // Ignores anything outside 0 to 3.
    void setStar(int n);

    // What is left of the home building's hit points. It only falls, and rates the stars.
    float hpp() const { return getFloatVal("hpp"); }
    float updateHPP(float p);

    int maxScore() const { return getIntVal("maxScore"); }
    int playerScore() const { return getIntVal("playerScore"); }
    int monsterScore() const { return getIntVal("monsterScore"); }
    void setScore(FactionInfo::eFaction faction, int score);
    void reduceScore(FactionInfo::eFaction faction, int delta);
    // Acts only in a raid (tuxi).
    void updateStarByPlayerScore();

    float durTime() const { return getFloatVal("durTime"); }
    float leftTime() const { return getFloatVal("leftTime"); }
    float leftTimeP() const { return leftTime() / durTime(); }
    // Also rates the stars.
    float updateLeftTime(float delta);

    int homeCount() const { return getIntVal("home"); }
    // Null marks the lane's home as destroyed. Each standing home is worth a star.
    void setHomeBuilding(int wayId, AvatarBase* homeAvatar);
    static AvatarBase* GetHomeBuilding(int wayId);

    // The speed that the player chose: 1, 2 or 4.
    static int timeScale();
    static void SwitchTimeScale();
    static bool IsSpeedup();
    // The chosen speed while a level runs, otherwise 1.
    static int GetTimeScale();

    static const std::vector<GlobalEffectPtr>& globalEffects();
    // Null when the lane has that effect already.
    static GlobalEffectPtr addGlobalEffect(const std::string& subType, const std::string& effectName,
                                           int wayId);
    static void removeGlobalSkill(GlobalEffectPtr entry);
    // Ages the global effects by this frame's time; at most one expires in a call.
    static void update();

private:
    void Rate(int stars);
};

}  // namespace Tavrin
