#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/TimedEventBehaviour.h"
#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class Item;

// The player's energy as the server reports it. Two timers ask the server to revive it and, once a day, to
// reset the count of purchases.
class SystemEnergy : public SystemBase {
public:
    struct EnergyCfgData {
        // Timed revival stops here.
        int maxLimit = 0;
        // The number in the server's notice of the purchase limit.
        int currLimit = 0;
        base::TimeSpan reviveSpan;
        // The time of day at which purchases are reset.
        base::TimeSpan resetPoint;
        int count = 0;
        // By the number of the purchase, from 1.
        std::map<int, std::shared_ptr<Item>> energyPriceDict;
    };

    // What a screen would tell the player about a purchase.
    struct Notice {
        std::string text;
        std::string title{};
        std::string button{};
    };

    // A missing or malformed configuration is logged, and then no timer starts.
    void Init();
    const EnergyCfgData& CfgData() const { return energyCfgData_; }

    int Energy() const { return energy_; }
    // The revive timer runs only below the limit.
    void SetEnergy(int value);
    int BuyTimes() const { return buyTimes_; }
    // From the player's record.
    void UpdateEnergy();
    base::TimeSpan NextRevieLeft() const;
    // A whole period for each missing point, on top of the one that is running.
    base::TimeSpan TotalReviveTime() const;

    void StartBackgroundJob();
    void ReviveEnergy();
    void ResetBuyEnergy();
    void OnReviveEnergy(const base::Json& reply);
    void OnResetBuyEnergy(const base::Json& reply);

    // A purchase without a row costs as much as the highest.
    std::shared_ptr<Item> GetEnergyPrice(int purchase) const;
    void ShowBuyBox();
    // False at the limit of the player's VIP level.
    bool BuyEnergy();
    // A purchase that the server refuses leaves a notice and is not answered.
    void ReqBuyEnergy(Asker owner, Answer callback);
    void OnBuyEnergy(const base::Json& reply);
    const Notice& LastNotice() const { return notice_; }

private:
    using TimedEvent = TimedEventBehaviour::TimedEvent;

    void StartReviveTimer();
    void StartResetTimer();
    bool ApplyTimerReply(const base::Json& reply, TimedEvent* timer);

    int energy_ = 0;
    int buyTimes_ = 0;
    // Milliseconds since 1970-01-01 UTC.
    std::uint64_t lastReviveTime_ = 0;
    std::uint64_t lastResetTime_ = 0;
    EnergyCfgData energyCfgData_;
    bool configured_ = false;
    std::shared_ptr<TimedEvent> reviveEvent_;
    std::shared_ptr<TimedEvent> resetEvent_;
    WeakCallback<> onBuyEnergyEvent_;
    Notice notice_;
};

}  // namespace Tavrin
