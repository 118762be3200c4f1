/*
 * Runs the books of a battle: scores, energy, time, stars, home buildings and global effects. The
 * figures sit in a single record and are changed through Write(), while the effects, the
 * buildings, the time scale and the energy recovery factor live beside it in one BattleState.
 * Set() has to come before the updaters, which read the record it fills; it leaves the time scale
 * as it was. update() lets the global effects run out.
 */
#include "battle/units/CombatInstInfo.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "core/DebugManager.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/Tables.h"
#include "engine/time/Time.h"

namespace Tavrin {
namespace {

using eFaction = FactionInfo::eFaction;

constexpr int kMostStars = 3;
constexpr int kDefaultScore = 100;
constexpr int kStartingFei = 5;
constexpr int kLaneCount = 3;

// The shares that must be exceeded for three and for two stars; anything above 0 earns one.
struct StarScale {
    // The bounds themselves do not count: with half the time left there are two stars, with
    // exactly 0.3 one, and with 0 none.
    int StarsFor(float share) const { return share > three ? 3 : share > two ? 2 : share > 0 ? 1 : 0; }

    float three;
    float two;
};
constexpr StarScale kByTimeLeft{0.5f, 0.3f};
constexpr StarScale kByWhatStands{0.7f, 0.5f};

// What a battle keeps beside its record.
struct BattleState {
    float feiRecoverCoeff = 1;
    int timeScale = 1;
    std::vector<CombatInstInfo::GlobalEffectPtr> globalEffects;
    std::map<int, AvatarPtr> homeBuildings;
};

BattleState& State() {
    return base::FirstUse<BattleState>();
}

void Write(Field column, int value) {
    Tables::updateRecord(CombatInstInfo::tableName, CombatInstInfo::kRecordId, column, std::to_string(value));
}

// In the shortest text that reads back exactly, since energy and time are sums of many small steps.
void Write(Field column, float value) {
    Tables::updateRecord(CombatInstInfo::tableName, CombatInstInfo::kRecordId, column,
                         fmt::format("{}", value));
}

}  // namespace

// Members are initialised in their order of declaration, so effect must be declared ahead of
// effectName, whose initialiser empties the parameter. The last one reads this->subType because
// the parameter of that name has been moved from.
GlobalEffectInfo::GlobalEffectInfo(std::string subType, std::string effectName, int wayId, float seconds)
    : effect(CacheManager::GetInstance().GetFreeSkillEffect(effectName)),
      subType(std::move(subType)),
      effectName(std::move(effectName)),
      wayId(wayId),
      maxSeconds(seconds),
      durSeconds(seconds),
      EffectOnGlobalAvatar(this->subType == base::EnumName(eBuildingType::liangcang)) {}

// Starts an effect of the target's own, with the target as caster, for the time the entry has
// left: a unit that comes in with 4 of 10 seconds left gets 4.
void GlobalEffectInfo::EffectOnAvatar(AvatarBase* target) const {
    if (!target) return;
    const auto started = CacheManager::GetInstance().GetFreeSkillEffect(effectName);
    if (!started) return;
    EffectCasterData casterData;
    casterData.SetCaster(target);
    if (started->Initialize(std::move(casterData), true, std::make_shared<skillExrData>())) {
        started->Start(target, false, false, durSeconds);
    }
}

void GlobalEffectInfo::Release() {
    // The member is cleared first, so a second call finds nothing to release.
    if (const auto held = std::exchange(effect, nullptr)) held->UnInitialize();
}

DataMgr<CombatInstInfo>& CombatInstInfo::datas() {
    return DataMgr<CombatInstInfo>::Shared(tableName, true, true);
}

std::shared_ptr<CombatInstInfo> CombatInstInfo::self() {
    return datas()[kRecordId];
}

void CombatInstInfo::Set(const LevelInfo& levelInfo) {
    datas().clear();
    Tables::clearTable(tableName);
    while (!globalEffects().empty()) removeGlobalSkill(globalEffects().front());
    State().feiRecoverCoeff = 1;
    State().homeBuildings.clear();

    // A level without a top score gets 100, which also keeps the divisor of the star rating above
    // zero.
    const int score = levelInfo.MaxScore() > 0 ? levelInfo.MaxScore() : kDefaultScore;
    Write("maxScore", score);
    Write("durTime", levelInfo.durTime());
    Write("leftTime", levelInfo.durTime());
    Write("fei", kStartingFei);
    Write("home", kLaneCount);
    Write("star", kMostStars);
    Write("hpp", 1);
    // maxScore must be in the record by now, as rating the player's score divides by it.
    self()->setScore(eFaction::player, score);
    self()->setScore(eFaction::evil, score);
}

int CombatInstInfo::feiInt() const {
    return base::TruncateToInt(fei());
}

float CombatInstInfo::updateFei(float delta) {
    // At either limit a further push leaves the value as it is, and nothing is written.
    const float energy = std::clamp<float>(fei() + delta, minFei, maxFei);
    if (energy != fei()) Write("fei", energy);
    return energy;
}

float CombatInstInfo::feiRecoverCoeff() {
    return State().feiRecoverCoeff;
}

void CombatInstInfo::SetFeiRecoverCoeff(float coeff) {
    State().feiRecoverCoeff = coeff;
}

void CombatInstInfo::setStar(int n) {
    if (n >= 0 && n <= kMostStars) Write("star", n);
}

void CombatInstInfo::Rate(int stars) {
    if (stars != star()) setStar(stars);
}

// The value only falls: after 0.6, which leaves two stars, a report of 0.8 changes nothing.
float CombatInstInfo::updateHPP(float p) {
    if (p > hpp()) return hpp();
    Rate(kByWhatStands.StarsFor(p));
    if (p != hpp()) Write("hpp", p);
    return hpp();
}

void CombatInstInfo::setScore(eFaction faction, int score) {
    if (faction == eFaction::evil) Write("monsterScore", score);
    if (faction != eFaction::player) return;
    Write("playerScore", score);
    updateStarByPlayerScore();
}

void CombatInstInfo::reduceScore(eFaction faction, int delta) {
    if (delta == 0) return;
    const int score = faction == eFaction::player ? playerScore() : monsterScore();
    setScore(faction, std::max(base::SaturatingSub(score, delta), 0));
}

void CombatInstInfo::updateStarByPlayerScore() {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    if (!level || level->fightMode() != LevelInfo::eFightMode::tuxi) return;
    // The cast comes before the division: 60 of 100 gives 0.6 and two stars, where whole numbers
    // would give 0.
    Rate(kByWhatStands.StarsFor(static_cast<float>(playerScore()) / maxScore()));
}

float CombatInstInfo::updateLeftTime(float delta) {
    const float left = std::max(0.0f, std::min(leftTime() + delta, durTime()));
    if (left == leftTime()) return left;
    Write("leftTime", left);
    Rate(kByTimeLeft.StarsFor(leftTimeP()));
    return left;
}

// A null building clears the lane, and the number of lanes still standing becomes the star rating.
// Set() starts the count at 3 with no building recorded, so three lanes registered in turn lead it
// through 1 and 2 back to 3.
void CombatInstInfo::setHomeBuilding(int wayId, AvatarBase* homeAvatar) {
    auto& homes = State().homeBuildings;
    if (homeAvatar) {
        homes[wayId] = Hold(homeAvatar);
    } else {
        homes.erase(wayId);
    }
    const int standing = static_cast<int>(homes.size());
    if (standing == homeCount()) return;
    Write("home", standing);
    setStar(standing);
}

AvatarBase* CombatInstInfo::GetHomeBuilding(int wayId) {
    const auto& homes = State().homeBuildings;
    const auto found = homes.find(wayId);
    return found == homes.end() ? nullptr : found->second.get();
}

int CombatInstInfo::timeScale() {
    return State().timeScale;
}

void CombatInstInfo::SwitchTimeScale() {
    int& scale = State().timeScale;
    scale = scale == 1 ? 2 : scale == 2 ? 4 : 1;
    engine::Time::SetScale(scale);
}

bool CombatInstInfo::IsSpeedup() {
    return engine::Time::Scale() > 1;
}

// The chosen speed applies only where the level allows it; elsewhere the answer is 1 and the
// choice is kept.
int CombatInstInfo::GetTimeScale() {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    return level && level->CanSpeedup() ? timeScale() : 1;
}

const std::vector<CombatInstInfo::GlobalEffectPtr>& CombatInstInfo::globalEffects() {
    return State().globalEffects;
}

CombatInstInfo::GlobalEffectPtr CombatInstInfo::addGlobalEffect(const std::string& subType,
                                                                const std::string& effectName, int wayId) {
    // One effect may run in several lanes, but not twice in one; the subtype is not compared.
    for (const GlobalEffectPtr& entry : globalEffects()) {
        if (entry->effectName == effectName && entry->wayId == wayId) return nullptr;
    }
    const auto row = SkillEffectInfo::datasByName()[effectName];
    // A missing row counts as 0 seconds, so the entry goes at the first update() that reaches it
    // after time has passed; text that is no number is refused below.
    const std::optional<float> seconds = row ? base::ParseFloat(row->durTime()) : 0;
    if (!seconds) {
        DebugManager::LogError("durTime of a global effect must be a number, effect:" + effectName);
        return nullptr;
    }
    const auto entry = std::make_shared<GlobalEffectInfo>(subType, effectName, wayId, *seconds);
    State().globalEffects.push_back(entry);
    Messenger::Broadcast(Messenger::eEvent::globalEffectAdd, entry);
    return entry;
}

// Effects that have started on units run out by themselves.
void CombatInstInfo::removeGlobalSkill(GlobalEffectPtr entry) {
    entry->Release();
    // The parameter is a copy of the caller's pointer, which may be the very element erased here;
    // it keeps the object alive for the broadcast.
    std::erase(State().globalEffects, entry);
    Messenger::Broadcast(Messenger::eEvent::globalEffectRemove, entry);
}

void CombatInstInfo::update() {
    for (const GlobalEffectPtr& entry : globalEffects()) {
        entry->durSeconds -= engine::Time::Delta();
        // Removal changes the vector being walked, so the loop must end here; one entry at most
        // goes per call.
        if (entry->durSeconds < 0) return removeGlobalSkill(entry);
    }
}

}  // namespace Tavrin
