/*
 * Turns the loosely typed text of replies, settings and the player's record into numbers, times
 * and items. The readers differ in what bad input gives: zero, nothing, a logged error or an
 * exception.
 */
#include "systems/Online.h"

#include <stdexcept>

#include "core/LocalTimeBehaviour.h"
#include "core/util/Utility.h"
#include "data/store/LocalizationInfo.h"
#include "player/model/ItemFactory.h"

namespace Tavrin {

namespace online {

DateTime ServerNow() {
    return LocalTimeBehaviour::GetInstance().GetServerTime();
}

std::uint64_t ServerMilliseconds() {
    return LocalTimeBehaviour::GetInstance().GetServerMillisecond();
}

Json MyField(const std::string& path) {
    Json node;
    Me().GetFieldData(path, node);
    return node;
}

// A member that is already a node passes through unchanged, so callers need not know which form
// the reply used.
Json Embedded(const Json& member) {
    return member.IsString() ? Json::Parse(member.Text()) : member;
}

// A result of 0 may be a real zero or an unreadable node; the caller cannot tell them apart.
std::uint64_t AsUInt64(const Json& node) {
    return base::ParseUInt64(node.Text()).value_or(0);
}

// An unreadable node counts as 0 and so gives the start of 1970, not an error.
DateTime AsTime(const Json& node) {
    return Utility::FromUnixTime(AsUInt64(node));
}

std::string AsLocalText(const Json& key) {
    return key.Text().empty() ? std::string() : LocalizationInfo::getText(key.Text());
}

int RequireInt(std::string_view text) {
    if (const std::optional<int> number = base::ParseInt(text)) return *number;
    throw std::invalid_argument(base::Format("Not a whole number: \"{0}\"", text));
}

std::optional<int> IntSetting(std::string_view name) {
    const std::optional<int> value = base::ParseInt(Config().GetSettingValue(name));
    if (!value) DebugManager::LogError(base::Format("The setting {0} is missing or no whole number.", name));
    return value;
}

// "1|30|0" gives an hour and a half. Two or four parts, or one that is no number, give nothing.
std::optional<TimeSpan> ParseDuration(std::string_view text) {
    const std::vector<std::string> parts = base::Split(text, '|');
    if (parts.size() != 3) return std::nullopt;
    const auto hours = base::ParseInt(parts[0]);
    const auto minutes = base::ParseInt(parts[1]);
    const auto seconds = base::ParseInt(parts[2]);
    if (!hours || !minutes || !seconds) return std::nullopt;
    return TimeSpan::FromHours(*hours) + TimeSpan(0, *minutes, *seconds);
}

std::shared_ptr<Item> PriceOf(const Json& row) {
    const std::string currency = row["moneyType"].AsString();
    // A row without a currency has no price, so the factory is not asked.
    return currency.empty() ? nullptr : ItemFactory::CreateItem(currency, nullptr, row["price"].AsInt(), 0);
}

}  // namespace online

}  // namespace Tavrin
