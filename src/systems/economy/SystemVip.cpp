/*
 * Reads the VIP table once and works out the level anew from the player's experience at every
 * question, so a changed record counts at once. The getters for privileges and for the way to the
 * next level all rest on GetVipLevel. Gifts and member cards are read straight from the record and
 * need no table.
 */
#include "systems/economy/SystemVip.h"

#include <stdexcept>

#include "battle/units/loot/DropTable.h"
#include "core/util/Utility.h"
#include "systems/Online.h"

namespace Tavrin {
namespace {

using namespace online;

int VipExperience() {
    return MyField("vipExp").AsInt();
}

SystemVip::VipData ReadVipRow(const Json& row) {
    SystemVip::VipData data;
    data.level = row["id"].AsInt();
    data.vipExp = row["vipExp"].AsInt();
    // The table writes a line break as a backslash and an n; this makes it a real one.
    data.privilegeText = base::Replace(AsLocalText(row["privilege"]), "\\n", "\n");
    data.bonus = std::make_shared<DropTable>(row["bonus"].AsString());
    data.buyEnergyLimit = row["energy"].AsInt();
    data.goldFingerLimit = row["goldFinger"].AsInt();
    data.oldBonusPrice = row["oldPrice"].AsInt();
    data.newBonusPrice = row["newPrice"].AsInt();
    Utility::String2Infos_0(row["playChapterTimes"].Text(), data.chapterPlayTimes);
    data.storyLevelResetTimes = row["resetStoryLevelTimes"].AsInt();
    data.moonLevelResetTimes = row["resetMoonLevelTimes"].AsInt();
    data.moonLevelResetCDTimes = row["resetMoonLevelCDTimes"].AsInt();
    data.resetGuildManorCDTimes = row["resetGuildManorCDTimes"].AsInt();
    data.towerAwardTimes = row["towerAwardTimes"].AsFloat();
    data.divineFreeTimes = row["divineFreeTimes"].AsInt();
    data.bonusTexture = row["bonusTexture"].AsString();
    return data;
}

}  // namespace

const std::map<int, SystemVip::VipData>& SystemVip::VipDataList() {
    // An empty table is read again at the next call. For a repeated id, emplace keeps the first
    // row.
    if (!vipDataList_.empty()) return vipDataList_;
    const Json rows = Config().GetVipData();
    if (!rows) throw std::runtime_error("Vip data is not ready.");
    for (const Json& row : rows.Items()) vipDataList_.emplace(row["id"].AsInt(), ReadVipRow(row));
    return vipDataList_;
}

const SystemVip::VipData* SystemVip::GetVipData(int level) {
    // MaxVipLevel loads the table, which is why vipDataList_ can be searched directly below.
    if (level < 0 || level > MaxVipLevel()) return nullptr;
    const auto row = vipDataList_.find(level);
    return row != vipDataList_.end() ? &row->second : nullptr;
}

int SystemVip::GetVipLevel() {
    if (!Me().Data()) return 0;
    const int experience = VipExperience();
    for (const auto& [level, data] : VipDataList()) {
        // Counts on thresholds that rise with the level. With 0, 100 and 300, an experience of 150
        // stops at level 2 and gives 1; exactly 100 gives 1 as well, and 300 gives the highest.
        if (data.vipExp > experience) return level - 1;
    }
    return MaxVipLevel();
}

int SystemVip::MaxVipLevel() {
    // Levels run from 0, so four rows end at 3. With no rows this is -1, which is not found, and
    // the result is 0.
    const int last = static_cast<int>(VipDataList().size()) - 1;
    return vipDataList_.contains(last) ? last : 0;
}

const SystemVip::VipData& SystemVip::Privileges() {
    const VipData* current = GetVipData(GetVipLevel());
    return current ? *current : noPrivileges_;
}

float SystemVip::GetLevelPercent() {
    const VipData* next = NextLevel();
    // Measured from zero, not from the start of the current level: 150 of 300 gives 0.5.
    return next && next->vipExp > 0 ? static_cast<float>(VipExperience()) / next->vipExp : 1;
}

int SystemVip::GetRequireRealMoney() {
    const VipData* next = NextLevel();
    return next ? base::SaturatingSub(next->vipExp, VipExperience()) : 0;
}

int SystemVip::GetNextVipLevelExp() {
    const VipData* next = NextLevel();
    return next ? next->vipExp : Privileges().vipExp;
}

bool SystemVip::ReceivedVipGift(int level) {
    return MyField("vipBonus." + std::to_string(level)).IsPresent();
}

void SystemVip::ReqGetVipBonus(Asker owner, Answer callback, int level) {
    onGetBonusEvent_.Add(owner, std::move(callback));
    Server().ReqGetVipBonus(level);
}

void SystemVip::OnReqGetVipBonus(const Json& reply) {
    Me().UserDataUpdate(reply);
    onGetBonusEvent_.Fire({true});
}

int SystemVip::LeftDaysForMemberCardFor30Days() {
    const std::vector<std::string> parts = base::Split(MyField("memberCard.30.expire").Text(), '-');
    if (parts.size() != 3) return -1;
    const auto part = [&](int index) { return base::ParseInt(parts[index]).value_or(0); };
    const std::optional<DateTime> expiry = DateTime::Create(part(0), part(1), part(2));
    const DateTime today = ServerNow().Date();
    // Whole days between dates: a card that expires on the 10th gives 2 on the 8th and 0 on the
    // 10th itself.
    return expiry && today <= *expiry ? (*expiry - today).Days() : -1;
}

bool SystemVip::HasUnlimitedMemberCard() {
    return MyField("memberCard").Has("unlimited");
}

}  // namespace Tavrin
