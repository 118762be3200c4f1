#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Guilds keep no state in the client: membership is in the player's record (Player::IsInGuild).
class SystemGuild : public SystemBase {};

// One member of a guild.
struct GuildMemberInfo {
    enum class GuildMemberJob { chairman, elder, member, applicant };

    GuildMemberJob job = GuildMemberJob::chairman;
    std::string playerId;
    std::string Name;
    int level = 0;
    std::string icon;
    int power = 0;
    int vipLevel = 0;
    int gender = 0;
    int skillId = 0;
    int online = 0;
    int vitality = 0;
    std::vector<base::Json> DefenceSpiritList;
    int guildMoney = 0;
};

// One entry of a guild's history.
struct GuildLog {
    enum class LogType {
        quit_member,
        dismiss_member,
        join_member,
        appoint_chairman,
        appoint_elder,
        disappoint_elder,
        donate,
        vitality_member,
        vitality_donate_real_money,
        vitality_donate_game_money,
        vitality_war_succeed,
        vitality_war_failed,
        vitality_cave_sky,
        vitality_cave_earth,
        vitality_cave_human,
    };

    std::uint64_t time = 0;
    LogType logType = LogType::quit_member;
    std::string name;
};

}  // namespace Tavrin
