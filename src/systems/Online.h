#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "data/gamedata/GameDataManager.h"
#include "net/Replies.h"
#include "net/game/GameClient.h"
#include "player/model/PlayerLocal.h"

namespace Tavrin {

// What nearly every server-backed system works with. For their source files only.
namespace online {

using base::DateTime;
using base::Json;
using base::TimeSpan;

inline PlayerLocal& Me() {
    return GameManager::LocalPlayer();
}

inline GameDataManager& Config() {
    return GameDataManager::GetInstance();
}

inline GameClient& Server() {
    return GameClient::GetInstance();
}

// The server's clock: in the device's time zone, and in milliseconds since 1970-01-01 UTC.
DateTime ServerNow();
std::uint64_t ServerMilliseconds();

// The node at a dotted path of the player's record.
Json MyField(const std::string& path);
// Replies often hold JSON inside a string. Absent when that does not parse.
Json Embedded(const Json& member);
// 0 unless the node holds an unsigned whole number.
std::uint64_t AsUInt64(const Json& node);
// The local time of a node that holds milliseconds since 1970-01-01 UTC.
DateTime AsTime(const Json& node);
// The text of the key that the node holds.
std::string AsLocalText(const Json& key);
// Throws std::invalid_argument unless the text is a decimal integer.
int RequireInt(std::string_view text);
// Nothing, after an error, when the setting is missing or no decimal integer.
std::optional<int> IntSetting(std::string_view name);
// "hours|minutes|seconds"
std::optional<TimeSpan> ParseDuration(std::string_view text);
// An item of the row's "moneyType" whose count is its "price". Null when there is no such item.
std::shared_ptr<Item> PriceOf(const Json& row);

}  // namespace online

}  // namespace Tavrin
