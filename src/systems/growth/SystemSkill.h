#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The catalogue of summoner skills, and learning, upgrading and equipping them, one operation at a time. An
// operation that cannot be sent leaves nothing behind; one that the server refuses is not answered.
class SystemSkill : public SystemBase {
public:
    // One level of a skill.
    struct SummonSkill {
        std::string name;
        std::string locName;
        int skillId = 0;
        std::string icon;
        std::string desc;
        std::string effect;
        int skillLevel = 0;
        int mp = 0;
        float coolDown = 0;
        int heroLevelMin = 0;
        // The price of learning it.
        int youxibiCount = 0;
        std::string series;
        int reqLevel = 0;
    };

    // The server's operation codes.
    enum class eSkillOpr { learnOrUpgrade, openPassive, openSummoner, invalid };
    enum class skillLearnUpGradeFailedResult { levelLack, moneyLack, noneSkill };

    // What a CallBack is told.
    struct CallBackflag {
        static constexpr const char* flag_LearnSuccess = "learnSuccess";
        static constexpr const char* flag_OpenSuccess = "openSuccess";
        static constexpr const char* flag_UpGradeSuccess = "upGradeSuccess";
    };

    using CallBack = Callback<const std::string&>;
    using CallBackFail = Callback<>;
    using Obstacles = std::vector<skillLearnUpGradeFailedResult>;
    using Catalogue = base::OrderedMap<std::string, std::vector<SummonSkill>>;

    // Only the first call acts.
    void Init();
    // By series, each in the order of its levels.
    const Catalogue& SummonSkillDict() const { return summonSkillDict_; }
    std::vector<std::string> SummonSkillSerious() const { return summonSkillDict_.Keys(); }
    // The series of the skills that the hero's row lists, in its order.
    std::vector<std::string> GetSkillSeriesOrder() const;
    // Higher levels first: -1, 0 or 1.
    static int SortCompare(const SummonSkill& a, const SummonSkill& b);

    const SummonSkill* GetLeanredSkill(const std::string& series);
    const SummonSkill* GetEquipedSummonSkill();
    // Whether the hero's level opens the skill's series.
    bool CanLearn(const SummonSkill& skill) const;
    static Obstacles CanLearn(const std::string& skillName);
    // Empty, and nothing, when there is no higher level.
    static std::string GetNextUpGradeSkillName(const std::string& skillName);
    static std::optional<Obstacles> CanUpgrade(const std::string& skillName);
    // Skills never call for attention.
    static bool NeedNotify() { return false; }

    bool leisure() const { return !operation_; }
    // These give whether the request was sent. UpgradeSkill takes the level to be learned.
    bool LearnSkill(Asker owner, Answer callback, const SummonSkill& skill);
    bool UpgradeSkill(Asker owner, Answer callback, const SummonSkill& skill);
    bool EquipSkill(Asker owner, Answer callback, const SummonSkill& skill);
    // `success` stays until the next of its kind replaces it, and hears of every success meanwhile.
    void Learn(int skillId, CallBack success, const CallBackFail& failure);
    void Upgrade(int skillId, CallBack success, const CallBackFail& failure);
    void Open(int skillId, CallBack success, const CallBackFail& failure);
    void OnOprSkillResult(const base::Json& reply);

private:
    const SummonSkill* FindLevel(const std::string& series, int level) const;
    bool Send(int skillId, eSkillOpr operation);
    void OnLearn(const base::Json& reply);
    void OnOpen(const base::Json& reply);
    void OnUpGradeFromLearn(const std::string& flag);

    Catalogue summonSkillDict_;
    bool bInit_ = false;
    InFlight operation_;
    eSkillOpr curSkillOpr_ = eSkillOpr::invalid;
    CallBack onLearnCallBack_;
    CallBack onOpenCallBack_;
    CallBack onUpGradeCallBack_;
    WeakCallback<> onLearnSkillEvent_;
    WeakCallback<> onEquipSkillEvent_;
};

}  // namespace Tavrin
