#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/units/effects/EffectCasterData.h"
#include "battle/units/skills/Pooled.h"
#include "data/records/skill/SkillStateInfo.h"

namespace Tavrin {

class EffectExpression;
class SkillEffectObject;
class skillEffectAssistBase;
struct EffectRules;

// One bit for each effect column.
enum class eSkillEffectType : std::uint32_t {
    start = 1u << 0,
    replaceAvatar = 1u << 1,
    animation = 1u << 2,
    particle = 1u << 3,
    summonObject = 1u << 4,
    attribute = 1u << 5,
    sound = 1u << 6,
    relive = 1u << 7,
    transform = 1u << 8,
    pause = 1u << 9,
    damage = 1u << 10,
    force = 1u << 11,
    tmpHeal = 1u << 12,
    defCoef = 1u << 13,
    animSpeed = 1u << 14,
    leftCDExpress = 1u << 15,
    baseCDExpress = 1u << 16,
    useNewSkill = 1u << 17,
    skillState = 1u << 18,
    summon = 1u << 19,
    bounce = 1u << 20,
    buffAttr = 1u << 21,
    sneer = 1u << 22,
    hitBack = 1u << 23,
    quickKill = 1u << 24,
    screenWarning = 1u << 25,
    closeEffect = 1u << 26,
    addEffectToNormalAttack = 1u << 27,
    feiRecover = 1u << 28,
    faction = 1u << 29,
    heal = 1u << 30,
    end = 1u << 31,
};

// One row of the skill-effect table applied to one unit, its owner: an optional delay, the start, repeats
// at an interval, and the end. A starter takes one from CacheManager, then calls Initialize and Start.
class SkillEffectBase : public Pooled<SkillEffectBase> {
public:
    using EffectCasterData = Tavrin::EffectCasterData;
    using eSkillEffectType = Tavrin::eSkillEffectType;

    // For Start: the duration comes from the row.
    static constexpr float kRowDuration = -1;

    // Holds back the hand-back of an ended effect until every flag has been removed.
    class EndEffectWaiter {
    public:
        explicit EndEffectWaiter(SkillEffectBase& effect) : effect_(effect) {}

        void Add(const std::string& flag) { flags_.insert(flag); }
        void Remove(const std::string& flag);
        bool Contains(const std::string& flag) const { return flags_.contains(flag); }
        int Count() const { return static_cast<int>(flags_.size()); }
        void Clear() { flags_.clear(); }

    private:
        SkillEffectBase& effect_;
        std::set<std::string> flags_;
    };

    // The name stays empty when the table has no usable row for it.
    explicit SkillEffectBase(const std::string& effectName);
    ~SkillEffectBase();

    // Without a caster it fails, and the effect is back in the pool. The damage kind and source of the
    // caster data are the starter's to set.
    bool Initialize(EffectCasterData casterData, bool isPassive, SkillExrDataPtr exrData);
    // An effect that the unit does not get goes back to the pool.
    void Start(AvatarBase* ownerAvatar, bool sameEffectDisableThisFlag, bool hitEffect,
               float defaultDurTime = kRowDuration);
    void Update();
    void DoEffectEnd(bool overrideEnd);
    // Starts the follow-up effects and goes back to the pool, without undoing anything.
    void UnInitialize();

    // The causes of an early end. All but the first act only when the row says so.
    void ClearSkillEffect() { DoEffectEnd(false); }
    void ClearSkillEffectBySpiritChange();
    void ClearSkillEffectByBreak();
    void ClearSkillEffectByHitted();
    void ClearSkillEffectByDead();
    void ClearSkillEffectByState(SkillStateInfo::eState state);
    void OnOwnerAvatarSpiritEvent(bool bEnter);

    // An expression of numbers.
    static float Evaluate(std::string_view expression);
    // An expression that may also hold powers and the variables caster_KEY, target_KEY and skill_lv. It is
    // 0 when it is empty or a unit is missing.
    float Evaluate(const EffectExpression& expression, AvatarBase* caster, AvatarBase* target) const;
    // True for "" and for "false" in any case.
    static bool IsFalseStr(std::string_view text);

    const std::string& skillEffectName() const { return skillEffectName_; }
    const std::shared_ptr<SkillEffectInfo>& data() const { return data_; }
    const std::string& mutexGroup() const;
    // Null unless the row fills that column.
    SkillEffectObject* GetEffectObject(eSkillEffectType column) const;

    AvatarBase* GetOwnerAvatar() const { return ownerAvatarRef_.Get(); }
    // Null once the caster has left the field.
    AvatarBase* GetCasterAvatar() const { return casterRef_.Get(); }
    const EffectCasterData& casterData() const { return casterData_; }
    // The row of the skill that cast it, and that cast's extra data. Either may be null.
    const std::shared_ptr<SkillInfo>& ownerSkilldata() const { return casterData_.parentSkillData; }
    const SkillExrDataPtr& exrData() const { return exrData_; }

    bool InUse() const { return inUse_; }
    bool IsActive() const { return isActive_; }
    bool IsCaster() const { return isCaster_; }
    bool IsPassiveSkillEffect() const { return isPassiveSkillEffect_; }
    // Set for all but the first targets of one cast, which then share one sound.
    bool sameEffectDisableThisFlag() const { return sameEffectDisableThisFlag_; }
    // Negative for no limit.
    float DurTime() const { return durTime_; }

    void AddAssist(skillEffectAssistBase* assist) { asstists_.push_back(assist); }
    void RemoveAssist(skillEffectAssistBase* assist) { std::erase(asstists_, assist); }
    EndEffectWaiter& endEffectWaiter() { return endEffectWaiter_; }

private:
    friend Pooled;

    struct Column {
        eSkillEffectType type;
        std::unique_ptr<SkillEffectObject> object;
        bool started = false;
    };

    void MakeEffectObjects();
    void ClearWhen(Field flag);
    bool PassesFactionFilter(const AvatarBase& owner, bool firePhase) const;
    bool PassesRate() const;
    bool SettleMutex(AvatarBase& owner);
    void Register(AvatarBase& owner, float defaultDurTime);
    void SetActive();
    bool DoEffectStart(bool firstTime);
    bool OwnerAcceptsState(AvatarBase& owner) const;
    void RealUnInitialize();
    void CheckToCreateNewEffect();
    void HandBack();
    void ReturnToPool();
    int SkillLevelOn(const AvatarBase& caster) const;

    std::string skillEffectName_;
    std::shared_ptr<SkillEffectInfo> data_;
    // Belongs to the row.
    const EffectRules* rules_ = nullptr;
    // In the order in which they start and end.
    std::vector<Column> effects_;
    std::vector<skillEffectAssistBase*> asstists_;
    EndEffectWaiter endEffectWaiter_{*this};

    EffectCasterData casterData_;
    SkillExrDataPtr exrData_;
    AvatarRef casterRef_;
    AvatarRef ownerAvatarRef_;
    bool isPassiveSkillEffect_ = false;
    bool isCaster_ = false;
    bool sameEffectDisableThisFlag_ = false;

    bool inUse_ = false;
    bool registered_ = false;
    bool isActive_ = false;
    bool doneEnd_ = false;
    bool waitToEnd_ = false;

    // On the battle clock.
    float initTime_ = 0;
    float activeStartTime_ = 0;
    float lastEffectTime_ = 0;
    float delayTime_ = 0;
    float durTime_ = 0;
};

}  // namespace Tavrin
