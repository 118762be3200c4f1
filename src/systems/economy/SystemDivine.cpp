/*
 * Decides when a spirit draw is allowed, sends it, and passes the result on. Init loads one row of
 * prices and times for each DivineType, and the queries combine these rows with the player's
 * record and the server clock. A draw is marked in draw_ from a successful send until
 * OnResDivineDraw or OnDivineDrawRefused ends it, and both then fire the stored callback with true
 * or false. Info requests have their own callback and refill HotSpiritList.
 */
#include "systems/economy/SystemDivine.h"

#include <algorithm>

#include "core/util/Utility.h"
#include "data/store/LocalizationInfo.h"
#include "player/model/SpiritBag.h"
#include "systems/Online.h"
#include "systems/economy/SystemVip.h"
#include "systems/growth/SystemSpirit.h"
#include "systems/social/SystemNews.h"

namespace Tavrin {

using namespace online;

void SystemDivine::Init() {
    if (std::exchange(bInit_, true)) return;
    GameMoneyDivineDropTableName = Config().GetSettingValue("divine.gameMoney.drop");
    RealMoneyDivineDropTableName = Config().GetSettingValue("divine.realMoney.drop");
    // The enum names are the keys of the rows, of the player's record and of the requests, so
    // renaming a DivineType value changes all three lookups.
    for (const DivineType kind : base::EnumValues<DivineType>())
        dataDict_[kind] = Config().GetDivineDataByName(base::EnumName(kind));
    ReadSummonRecipes();
}

void SystemDivine::ReadSummonRecipes() {
    for (const Json& spirit : Config().GetSpiritArray().Items()) {
        const Json piece = Config().GetItemData(spirit["needPieceId"].AsInt());
        if (!piece) continue;
        const std::string name = piece["name"].AsString();
        // The first spirit to claim a piece name keeps it, since try_emplace leaves an existing
        // entry alone; a later one is only logged.
        if (!SpiritSummonDict.try_emplace(name, spirit["name"].AsString(), spirit["IntoPieceNum"].AsInt())
                 .second)
            DebugManager::LogError("Duplicate key : " + name);
    }
}

int SystemDivine::Column(DivineType kind, std::string_view name) const {
    const auto row = dataDict_.find(kind);
    return row != dataDict_.end() ? row->second[name].AsInt() : 0;
}

bool SystemDivine::NeedNotify() {
    // The rows must be loaded first: without them freeCD reads as 0 and a free draw would look
    // ready too early.
    Init();
    return std::ranges::any_of(base::EnumValues<DivineType>(),
                               [this](DivineType kind) { return CanDraw(kind, DivineOpr::free); });
}

int SystemDivine::GetPrice(DivineType kind, DivineOpr operation) const {
    if (operation == DivineOpr::tenTime) return Column(kind, "priceTen");
    return operation == DivineOpr::oneTime ? Column(kind, "price") : 0;
}

bool SystemDivine::IsVipDivineOpen() const {
    return GameManager::VipSys().GetVipLevel() >= Column(DivineType::vip, "vipNeed");
}

DateTime SystemDivine::GetNextFreeResetTime() const {
    const DateTime today = Utility::GetTodayDateTimeServer(Column(DivineType::pay1, "freeResetHour"), 0, 0);
    // With a reset hour of 5, 04:00 gives 05:00 today and 06:00 gives 05:00 tomorrow.
    return ServerNow() > today ? today.AddDays(1) : today;
}

int SystemDivine::GetUsedFreeTimes(DivineType kind) {
    return MyField("divine")[base::EnumName(kind)]["free"].AsInt();
}

int SystemDivine::GetRemainSecondForFree(DivineType kind) const {
    if ((kind != DivineType::pay1 && kind != DivineType::pay2) || !Me().Data()) return kNoFreeDraw;
    const Json draws = MyField("divine");
    // No draw record at all means a free draw is ready, whereas a record without this kind's entry
    // gives kNoFreeDraw.
    if (!draws) return 0;
    const Json entry = draws[base::EnumName(kind)];
    if (!entry) return kNoFreeDraw;
    const std::uint64_t lastFreeDraw = AsUInt64(entry["prevTime"]);
    if (lastFreeDraw == 0) return 0;

    // Once pay1's free draws are used up, the wait runs to the next reset and the cooldown no
    // longer matters.
    if (kind == DivineType::pay1 && GetUsedFreeTimes(kind) >= GameManager::VipSys().GetDivineFreeTimes())
        return base::TruncateToInt((GetNextFreeResetTime() - ServerNow()).TotalSeconds());
    // Both times become doubles before the subtraction, because an unsigned difference would wrap
    // to a huge value if the last draw lay ahead of the server clock.
    const TimeSpan elapsed = TimeSpan::FromMilliseconds(static_cast<double>(ServerMilliseconds()) -
                                                        static_cast<double>(lastFreeDraw));
    const TimeSpan left = TimeSpan::FromMinutes(Column(kind, "freeCD")) - elapsed;
    // A freeCD of 10 with 4 minutes gone gives 360. A finished cooldown is negative and is raised
    // to 0, which CanDraw takes as ready and which cannot be confused with kNoFreeDraw.
    return std::max(base::TruncateToInt(left.TotalSeconds()), 0);
}

bool SystemDivine::CanDraw(DivineType kind, DivineOpr operation) const {
    return operation != DivineOpr::free || GetRemainSecondForFree(kind) == 0;
}

std::string SystemDivine::GetSpiritClass(int mpCost) {
    switch (mpCost) {
        case 1: return "B";
        case 2: return "A";
        case 3: return "S";
        default: return "undefined";
    }
}

void SystemDivine::ReqDivineDraw(DivineType kind, DivineOpr operation, engine::Ref<engine::SceneObject> cell,
                                 Asker owner, Answer callback) {
    if (!CanDraw(kind, operation) || isDivining()) return;
    // The details are stored only after the draw has begun; otherwise the previous ones stay and
    // the new callback is dropped without being called.
    if (!draw_.BeginIf(Server().ReqDivineDraw(base::EnumName(kind), base::EnumName(operation)))) return;
    currentCell = cell;
    divineType = kind;
    currentOpr = operation;
    onDivineEvent_.Add(owner, std::move(callback));
}

void SystemDivine::ReqDivineInfo(Asker owner, Answer callback) {
    // Registered before the request goes out, so the callback is in place whenever the reply
    // comes.
    onDivineInfoEvent_.Add(owner, std::move(callback));
    Server().ReqDivineInfo();
}

void SystemDivine::OnResDivineDraw(const Json& reply) {
    // The draw ends before the callbacks fire, so one of them can start the next draw. The
    // player's data and the spirit bag are also brought up to date first, so callbacks see the new
    // spirits.
    draw_.End();
    Me().UserDataUpdate(reply);
    if (SpiritBag* bag = SystemSpirit::GetSpiritBag()) bag->CreateSpiritFromData();
    onDivineEvent_.Fire({true});
}

void SystemDivine::OnDivineDrawRefused(const Json&) {
    draw_.End();
    onDivineEvent_.Fire({false});
}

void SystemDivine::OnResDivineInfo(const Json& reply) {
    Me().UserDataUpdate(reply);
    HotSpiritList.clear();
    for (const Json& id : Embedded(reply["data"]).Items())
        HotSpiritList.push_back(Config().GetDivineHot(id.AsInt()));
    onDivineInfoEvent_.Fire({true});
}

void SystemDivine::OnDivineMessage(const Json& push) {
    for (const Json& draw : Embedded(push["data"]).Items()) {
        const Json spirit = Config().GetSpiritDataById(draw["spId"].AsInt());
        // A draw whose spirit has no row is skipped, and the rest still reach the marquee.
        if (!spirit) continue;
        GameManager::NewsSys().AddMarquee(LocalizationInfo::getTextWithParam(
            "UI.Divine.Message", {draw["nickName"].AsString(), GetSpiritClass(spirit["mpCost"].AsInt()),
                                  AsLocalText(spirit["locName"])}));
    }
}

}  // namespace Tavrin
