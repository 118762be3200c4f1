#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The last list that the server sent for each ranking, and the player's own place in it.
class SystemRank : public SystemBase {
public:
    enum class RankType { Player = 1, Guild, Invalid };

    struct RankInfo {
        // A user's id, or a guild's.
        std::string sId;
        std::string sName;
        std::string sIcon;
        int nLevel = 0;
        // 1 is first.
        int nRank = 0;
        int nPrevRank = 0;
        int nValue = 0;
        int nRankId = 0;
        int nAvatarId = 0;
        int skillId = 0;
        std::vector<base::Json> spiritList;
        // The average of the spirits.
        int power = 0;
    };

    static std::optional<RankInfo> GenerateRankInfo(const base::Json& entry);

    // Forgets all lists, and finds the rankings that the player's level opens.
    void OpenRankPanel();
    const std::vector<base::Json>& ValidRankDataList() const { return validRankDataList_; }

    std::vector<RankInfo> GetRankList(const std::string& rankName) const;
    const RankInfo* GetGuildRankInfo(const std::string& rankName, const std::string& guildId) const;
    // In a ranking of guilds, the entry of the player's guild.
    const RankInfo* GetMyRankInfo(const std::string& rankName) const;
    // Empty when no award covers the place.
    static std::string GetAward(const std::string& rankName, int place);

    // Only the reply to the latest request counts.
    void ReqRankList(const std::string& rankName);
    void ReqGuildRankDetail(const std::string& guildName);
    void ReqUserInfoUpdate();
    void OnResRankList(const base::Json& reply);
    void OnResUserInfoUpdate(const base::Json& reply);
    // No details are kept.
    void OnResGuildRankDetail(const base::Json&) {}
    void OnResRankDetail(const base::Json&) {}

private:
    const RankInfo* FindEntry(const std::string& rankName, const std::string& id) const;

    std::map<std::string, std::vector<RankInfo>> rankList_;
    std::map<std::string, RankInfo> myRankInfoDict_;
    std::vector<base::Json> validRankDataList_;
    std::string reqStr_;
};

}  // namespace Tavrin
