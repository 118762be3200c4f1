#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class DropTable;
class PlayerUpdateData;

// The daily tasks that the player's levels open, with their progress as the server reports it.
class SystemDaily : public SystemBase {
public:
    BASE_NESTED_ENUM(DailyType, MonthCard, VipLevel, Online, DrugTimes, FireTimes, GoldFinger, PassHardLevel,
                     PassNormalLevel, EnterLevel, DivineTimes, FELevelTimes, TowerTimes, MoonTimes,
                     ActiveTotem, GuildTreasureCave, GuildStoveFeed, EquipEnhance, RuneCombine, EnergyBuy,
                     ChallengeWorldBoss);

    struct Daily {
        // No progress, and valid only inside its hours.
        void Reset();

        std::string DailyId;
        bool HasComplete = false;
        // The award has been taken.
        bool HasAward = false;
        // Its row; the month cards have none.
        base::Json Data;
        int ParamVal = 0;
        int ParamValNeed = 0;
        std::string ParamValNeed2;
        base::Json PanelParam;
        // The name of a DailyType.
        std::string ParamType;
        bool IsValid = true;
        // From the first hour up to, and without, the second.
        int StartHour = 0;
        int EndHour = 0;
        std::shared_ptr<DropTable> dt;
    };

    using Tasks = base::OrderedMap<std::string, std::shared_ptr<Daily>>;
    using TaskList = std::vector<std::pair<std::string, std::shared_ptr<Daily>>>;

    static constexpr const char* DrummelMonthCard1Id = "DrummelMonthCard1";
    static constexpr const char* DrummelMonthCard2Id = "DrummelMonthCard2";

    // Only the first call acts.
    void Initialize();
    // Sends nothing while a refresh is under way.
    void ReqRefresh();
    void OnReqDailyRefresh(const base::Json& reply);
    void OnDailyRefreshRefused(const base::Json&) { refresh_.End(); }
    void OnUserDataUpdate(const PlayerUpdateData& changes);

    // In the order of display: awards that wait, open tasks, then those that are over.
    const Tasks& DailyDict() const { return dailyDict_; }
    std::shared_ptr<Daily> GetDaily(const std::string& id) const { return dailyDict_.ValueOr(id); }
    std::shared_ptr<Daily> GetDailyByName(const std::string& name) const;
    void UpdateStatus();
    bool NeedNotify();
    // Shortly afterwards, OpenedType tells which kind of task the player wants to go to.
    void OpenDaily(const Daily& task);
    std::optional<DailyType> OpenedType() const { return openedType_; }

    TaskList HasAwardList;
    TaskList HasCompleteList;
    TaskList NotCompleteList;

private:
    void UpdateDailyDict();
    void OrderDailyDict();

    Tasks dailyDict_;
    bool bInit_ = false;
    InFlight refresh_;
    // What the table was built for.
    int lastHeroLevel_ = 0;
    int lastHeroVipLevel_ = 0;
    std::optional<DailyType> openedType_;
};

}  // namespace Tavrin
