/*
 * Keeps a local copy of the player's energy and purchase count and asks the server to change them.
 * Init comes before StartBackgroundJob, since both timers take their times from the configuration
 * and neither starts without it. A successful reply takes one path: it goes into the player's
 * record, UpdateEnergy copies the record into the fields, and then the timer is set again or the
 * buyer's callback runs. What the player should read about a purchase is left in notice_.
 */
#include "systems/economy/SystemEnergy.h"

#include <algorithm>

#include "core/util/Utility.h"
#include "data/store/LocalizationInfo.h"
#include "systems/Online.h"
#include "systems/economy/SystemVip.h"

namespace Tavrin {
namespace {

using namespace online;

constexpr int kCodeBuyLimit = 7008;
constexpr TimeSpan kDay(TimeSpan::kTicksPerDay);

std::optional<SystemEnergy::EnergyCfgData> ReadConfiguration() {
    const Json row = Config().GetEnergyData();
    if (!row) return std::nullopt;
    const std::optional<TimeSpan> reviveSpan = ParseDuration(row["reviveTime"].Text());
    const std::optional<TimeSpan> resetPoint = ParseDuration(row["resetTime"].Text());
    if (!reviveSpan || !resetPoint) {
        DebugManager::LogError("EnergyCfgData::GetTimeSpan: bad time string.");
        return std::nullopt;
    }
    SystemEnergy::EnergyCfgData config;
    config.maxLimit = row["maxLimit"].AsInt();
    config.currLimit = row["maxCurrent"].AsInt();
    config.reviveSpan = *reviveSpan;
    config.resetPoint = *resetPoint;
    config.count = row["count"].AsInt();
    for (const Json& price : Config().GetEnergyPrice().Items())
        config.energyPriceDict[price["times"].AsInt()] = PriceOf(price);
    return config;
}

std::string TextWith(std::string_view key, int number) {
    return LocalizationInfo::getTextWithParam(key, {std::to_string(number)});
}

}  // namespace

void SystemEnergy::Init() {
    const std::optional<EnergyCfgData> config = ReadConfiguration();
    // The default configuration looks like a limit of 0 and empty spans, so this flag tells
    // StartBackgroundJob that there is nothing to time.
    configured_ = config.has_value();
    energyCfgData_ = config.value_or(EnergyCfgData());
}

// The timer changes only when the value crosses the limit. With a limit of 100, going from 100 to
// 90 sets it going from lastReviveTime_, and 90 to 80 leaves it alone, so spending more does not
// restart the running period.
void SystemEnergy::SetEnergy(int value) {
    const bool wasFull = std::exchange(energy_, value) >= CfgData().maxLimit;
    if (!reviveEvent_) return;
    if (value >= CfgData().maxLimit) {
        reviveEvent_->active = false;
    } else if (wasFull) {
        DebugManager::Log(base::Format("SystemEnergy::Energy: lastReviveTime is {0}", lastReviveTime_));
        reviveEvent_->AdjustNextTime(lastReviveTime_);
        reviveEvent_->active = true;
    }
}

void SystemEnergy::UpdateEnergy() {
    const Json energyData = Me().GetEnergyInfo();
    if (!energyData) {
        DebugManager::LogError("SystemEnergy::UpdateEnergy: energy info is null.");
        return;
    }
    SetEnergy(energyData["count"].AsInt());
    buyTimes_ = energyData["buyTimes"].AsInt();
    lastReviveTime_ = AsUInt64(energyData["lastRevive"]);
    lastResetTime_ = AsUInt64(energyData["lastReset"]);
}

TimeSpan SystemEnergy::NextRevieLeft() const {
    const std::uint64_t now = ServerMilliseconds();
    // The second test also keeps the unsigned subtraction below from wrapping when the last
    // revival lies ahead of the server's clock.
    if (energy_ == CfgData().maxLimit || lastReviveTime_ > now) return {};
    const TimeSpan elapsed = TimeSpan::FromMilliseconds(static_cast<double>(now - lastReviveTime_));
    return std::max(CfgData().reviveSpan - elapsed, TimeSpan());
}

TimeSpan SystemEnergy::TotalReviveTime() const {
    // Energy above the limit counts as nothing missing, not as negative time.
    const int missing = std::max(base::SaturatingSub(CfgData().maxLimit, energy_), 0);
    return TimeSpan::FromSeconds(missing * CfgData().reviveSpan.TotalSeconds()) + NextRevieLeft();
}

void SystemEnergy::StartBackgroundJob() {
    if (!Me().GetEnergyInfo()) return;
    // The timers are set from lastReviveTime_, lastResetTime_ and energy_, so these are read
    // first.
    UpdateEnergy();
    if (!configured_) return;
    if (CfgData().reviveSpan > TimeSpan()) StartReviveTimer();
    StartResetTimer();
}

void SystemEnergy::StartReviveTimer() {
    const TimeSpan period = CfgData().reviveSpan;
    reviveEvent_ = TimedEventBehaviour::GetInstance().RegisterEvent(
        Utility::FromUnixTime(lastReviveTime_) + period, period, {this, &SystemEnergy::ReviveEnergy});
    // Registered even at full energy, so that SetEnergy has an event to wake later.
    reviveEvent_->active = energy_ < CfgData().maxLimit;
}

void SystemEnergy::StartResetTimer() {
    const DateTime today = ServerNow().Date() + CfgData().resetPoint;
    DebugManager::Log(
        base::Format("SystemEnergy::StartBackgroundJob: TodayRestTime is {0}. Last reset date is {1}",
                     Utility::GetTimeStr(today), Utility::GetTimeStr(lastResetTime_)));
    // With a reset at 5:00 and a last reset at 5:01 today, the first run is tomorrow at 5:00. If
    // the last one was yesterday, it is today at 5:00, even when that has passed.
    const bool doneToday = Utility::FromUnixTime(lastResetTime_) >= today;
    resetEvent_ = TimedEventBehaviour::GetInstance().RegisterEvent(doneToday ? today + kDay : today, kDay,
                                                                   {this, &SystemEnergy::ResetBuyEnergy});
}

void SystemEnergy::ReviveEnergy() {
    if (energy_ >= CfgData().maxLimit) return;
    DebugManager::Log(base::Format(
        "SystemEnergy::ReviveEnergy: Request revive time is {0}. lastReviveDate is {1}. lastReviveTime is "
        "{2}",
        Utility::GetTimeStr(ServerNow()), Utility::GetTimeStr(lastReviveTime_), lastReviveTime_));
    Server().ReqReviveEnergy();
}

void SystemEnergy::ResetBuyEnergy() {
    Server().ReqResetBuyEnergy();
}

void SystemEnergy::OnReviveEnergy(const Json& reply) {
    // The call updates lastReviveTime_ before it is used, so the next period counts from the
    // server's time of revival.
    if (ApplyTimerReply(reply, reviveEvent_.get()) && reviveEvent_)
        reviveEvent_->AdjustNextTime(lastReviveTime_);
}

void SystemEnergy::OnResetBuyEnergy(const Json& reply) {
    if (ApplyTimerReply(reply, resetEvent_.get()) && resetEvent_) resetEvent_->AdjustNextTime(lastResetTime_);
}

// A refusal gets the timer its one retry, and gives false.
bool SystemEnergy::ApplyTimerReply(const Json& reply, TimedEvent* timer) {
    if (CodeOf(reply) != kCodeOk) {
        if (timer) timer->Retry();
        return false;
    }
    Me().UserDataUpdate(reply);
    UpdateEnergy();
    return true;
}

// With rows for 1, 2 and 3, purchase 5 costs as much as 3. The map is sorted, so its last entry is
// the highest; an empty one gives null.
std::shared_ptr<Item> SystemEnergy::GetEnergyPrice(int purchase) const {
    const auto& prices = CfgData().energyPriceDict;
    if (prices.empty()) return nullptr;
    return prices.contains(purchase) ? prices.at(purchase) : prices.rbegin()->second;
}

void SystemEnergy::ShowBuyBox() {
    notice_ = {.text = LocalizationInfo::getText("UI.Level.BuyEnergy"),
               .title = LocalizationInfo::getText("UI.Prompt")};
}

bool SystemEnergy::BuyEnergy() {
    // buyTimes_ changes only with a reply: with a limit of 3, values 0 to 2 send a request and 3
    // leaves a notice. True means asked, not bought.
    if (buyTimes_ < GameManager::VipSys().GetEnergyBuyLimit()) {
        Server().ReqBuyEnergy();
        return true;
    }
    notice_ = {.text = TextWith("UI.UIPanel_Energy.ExchangeTipFormat", buyTimes_),
               .title = LocalizationInfo::getText("UI.UIPanel_Energy.Notice"),
               .button = LocalizationInfo::getText("UI.UIPanel_Energy.CheckPrivilege")};
    return false;
}

void SystemEnergy::ReqBuyEnergy(Asker owner, Answer callback) {
    // Added before BuyEnergy so that a refusal at the limit can be answered at once.
    onBuyEnergyEvent_.Add(owner, std::move(callback));
    if (!BuyEnergy()) onBuyEnergyEvent_.Fire({false});
}

void SystemEnergy::OnBuyEnergy(const Json& reply) {
    const int code = CodeOf(reply);
    if (code == kCodeOk) {
        Me().UserDataUpdate(reply);
        UpdateEnergy();
        onBuyEnergyEvent_.Fire({true});
    } else if (code == kCodeBuyLimit) {
        // The whole notice is replaced, so a title or button left by an earlier one goes away.
        notice_ = {.text = TextWith("UI.UIPanel_Energy.BuyLimitFormat", CfgData().currLimit)};
    } else {
        notice_ = {.text = TextWith("UI.UIPanel_Energy.ErrCodeFormat", code)};
    }
}

}  // namespace Tavrin
