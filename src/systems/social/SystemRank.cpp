/*
 * Asks the server for rankings and keeps the replies by ranking name, with the player's own entry
 * in a separate map. A request stores its name in reqStr_, and OnResRankList accepts a reply only
 * if it carries that name, then turns its rows into RankInfo records. The lookups read what was
 * stored and return pointers into these maps, while awards come from the configuration tables.
 */
#include "systems/social/SystemRank.h"

#include <algorithm>

#include "net/login/SystemLogin.h"
#include "systems/Online.h"
#include "systems/profile/SystemSetUp.h"

namespace Tavrin {
namespace {

using namespace online;
using RankInfo = SystemRank::RankInfo;

bool IsOfType(const Json& row, SystemRank::RankType type) {
    return row["type"].AsInt() == static_cast<int>(type);
}

// Places follow the order of the list, whatever its entries say.
std::vector<RankInfo> ReadList(const Json& entries) {
    // Null entries are skipped without leaving a gap: of three entries with a null second one, the
    // others get places 1 and 2. The place is taken before the push, hence the + 1.
    std::vector<RankInfo> list;
    for (const auto& [key, entry] : entries.Members()) {
        std::optional<RankInfo> info = SystemRank::GenerateRankInfo(entry);
        if (!info) continue;
        info->nRank = static_cast<int>(list.size()) + 1;
        info->nPrevRank = 0;
        list.push_back(std::move(*info));
    }
    return list;
}

}  // namespace

std::optional<RankInfo> SystemRank::GenerateRankInfo(const Json& entry) {
    if (!entry) return std::nullopt;
    RankInfo info;
    info.nAvatarId = entry["avatarId"].AsInt();
    info.nLevel = entry["level"].AsInt();
    info.nValue = entry["val"].AsInt();
    info.sName = entry["nickName"].AsString();
    info.sId = entry["uid"].AsString();
    info.sIcon = entry["iconName"].AsString();
    if (info.sIcon.empty()) info.sIcon = SystemSetUp::GetHeadIconByAvatarId(info.nAvatarId);
    info.nRank = entry["rank"].AsInt();
    info.nPrevRank = entry["prev_rank"].AsInt();
    info.nRankId = entry["rankId"].AsInt();
    info.skillId = entry["skillId"].AsInt();

    // The sum is 64 bits wide so that adding many powers does not overflow an int. The average
    // drops its fraction: 100 and 101 give 100. An entry without spirits keeps power 0, which also
    // avoids a division by zero.
    std::int64_t totalPower = 0;
    for (const auto& [key, spirit] : entry["spirits"].Members()) {
        info.spiritList.push_back(spirit);
        totalPower += spirit["power"].AsInt();
    }
    if (!info.spiritList.empty()) info.power = static_cast<int>(totalPower / std::ssize(info.spiritList));
    return info;
}

void SystemRank::OpenRankPanel() {
    validRankDataList_ = Config().GetRankDataByLevel(Me().GetHeroLevel());
    myRankInfoDict_.clear();
    rankList_.clear();
}

std::vector<RankInfo> SystemRank::GetRankList(const std::string& rankName) const {
    return rankList_.contains(rankName) ? rankList_.at(rankName) : std::vector<RankInfo>();
}

// The pointer leads into the stored list. It must not be kept across OpenRankPanel or the next
// accepted reply for the same ranking, since both discard the list's elements.
const RankInfo* SystemRank::FindEntry(const std::string& rankName, const std::string& id) const {
    if (!rankList_.contains(rankName)) return nullptr;
    const std::vector<RankInfo>& list = rankList_.at(rankName);
    const auto entry = std::ranges::find(list, id, &RankInfo::sId);
    return entry != list.end() ? &*entry : nullptr;
}

const RankInfo* SystemRank::GetGuildRankInfo(const std::string& rankName, const std::string& guildId) const {
    return IsOfType(Config().GetRankData(rankName), RankType::Guild) ? FindEntry(rankName, guildId) : nullptr;
}

const RankInfo* SystemRank::GetMyRankInfo(const std::string& rankName) const {
    const Json row = Config().GetRankData(rankName);
    if (!row) return nullptr;
    if (!IsOfType(row, RankType::Player)) return FindEntry(rankName, Me().GetGuildId());
    return myRankInfoDict_.contains(rankName) ? &myRankInfoDict_.at(rankName) : nullptr;
}

std::string SystemRank::GetAward(const std::string& rankName, int place) {
    for (const Json& row : Config().GetRankAward(rankName).Items()) {
        // The two bounds may come in either order: 10 and 4 cover places 4 to 10, both ends
        // included. The first row that covers the place wins.
        const auto [first, last] = std::minmax({row["highRank"].AsInt(), row["lowRank"].AsInt()});
        if (first <= place && place <= last) return row["award"].AsString();
    }
    return {};
}

void SystemRank::ReqRankList(const std::string& rankName) {
    reqStr_ = rankName;
    Server().ReqRankList(GameManager::LoginSys().UserId(), rankName);
}

void SystemRank::ReqGuildRankDetail(const std::string& guildName) {
    Server().ReqGuildFindForRank(guildName);
}

void SystemRank::ReqUserInfoUpdate() {
    Server().ReqRankUserInfoUpdate();
}

void SystemRank::OnResRankList(const Json& reply) {
    if (CodeOf(reply) != kCodeOk) {
        reqStr_.clear();
        return;
    }
    const Json data = Embedded(reply["data"]);
    const std::string name = data["name"].AsString();
    // If ranking A is requested and then B, reqStr_ holds B, so A's late reply is dropped here and
    // cannot replace anything.
    if (name != reqStr_) return;
    rankList_[name] = ReadList(data["list"][name]);
    if (std::optional<RankInfo> own = GenerateRankInfo(data["my"]["info"])) {
        // Level and name come from the local player rather than from the reply.
        own->nLevel = Me().GetHeroLevel();
        own->sName = Me().GetNickName();
        myRankInfoDict_[name] = std::move(*own);
    }
}

void SystemRank::OnResUserInfoUpdate(const Json&) {
    // Only the player's own entries change; the row for the same player inside a stored list keeps
    // its old icon and name until that list is fetched again.
    for (auto& [name, own] : myRankInfoDict_) {
        own.sIcon = Me().GetHeadIcon();
        own.sName = Me().GetNickName();
    }
}

}  // namespace Tavrin
