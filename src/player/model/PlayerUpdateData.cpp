/*
 * Decodes the server's change lists into typed changes whose paths use long member names. Parse
 * handles each entry's type, value and path, and decoding a path also notes the long names in
 * `Keys`, which HasKeyUpdate searches. PlayerLocal then walks the decoded paths to update its
 * record.
 */
#include "player/model/PlayerUpdateData.h"

#include <algorithm>

#include "base/Text.h"

namespace Tavrin {
namespace {

// Short key to long name.
using KeyPair = std::pair<std::string_view, std::string_view>;

// Searched from either side, by short key when decoding and by long name in GetFieldKey, so both
// columns must stay free of repeats. A short key without a row, such as "k9", passes through
// unchanged.
constexpr KeyPair KeyMap[] = {
    {"k1", "levelPass"},       {"k2", "areaId"},        {"k3", "maxHeros"},
    {"k4", "heros"},           {"k5", "nickname"},      {"k6", "equipments"},
    {"k7", "skills"},          {"k8", "pskills"},       {"k10", "items"},
    {"k11", "spirits"},        {"k12", "objId"},        {"k13", "id"},
    {"k14", "level"},          {"k15", "exp"},          {"k16", "count"},
    {"k17", "discipline"},     {"k18", "quality"},      {"k19", "energy"},
    {"k20", "levels"},         {"k21", "speedpass"},    {"k22", "buyTimes"},
    {"k23", "lastRevive"},     {"k24", "lastReset"},    {"k25", "FELevels"},
    {"k28", "recharge"},       {"k29", "total"},        {"k30", "bonus"},
    {"k32", "awake"},          {"k33", "qualityLevel"}, {"k34", "magics"},
    {"k35", "sskills"},        {"k36", "star"},         {"k37", "achieve"},
    {"k38", "achieveDone"},    {"k39", "guideStep"},    {"k40", "divine"},
    {"k41", "signin"},         {"k42", "daily"},        {"k43", "dailyDone"},
    {"k44", "goldFinger"},     {"k45", "power"},        {"k46", "guild"},
    {"k47", "moon"},           {"k48", "vitality"},     {"k49", "chapterPassTimes"},
    {"k50", "levelResetTime"}, {"k51", "blackStore"},   {"k52", "totem"},
    {"k53", "memberCard"},     {"k54", "towerData"},    {"k55", "awakeSkill"},
    {"k56", "boss"},           {"k57", "runes"},        {"k58", "runeEquips"},
    {"k59", "donateTimes"},    {"k60", "loginGift"},    {"k61", "dailyCheckTime"},
    {"k62", "vipBonus"},       {"k63", "lockBtnList"},  {"k64", "login"},
    {"k65", "activity"},
};

std::string ValueText(const base::Json& value) {
    // Objects and arrays become JSON text, which PlayerLocal::UpdateJson parses back when it
    // stores the value.
    return value.IsObject() || value.IsArray() ? value.ToString() : value.AsString();
}

}  // namespace

std::vector<std::string> PlayerUpdateDataStruct::GetKeyArray() const {
    // An empty key must give no parts, because UpdateJson takes an empty list as nothing to
    // change.
    return Key.empty() ? std::vector<std::string>() : base::Split(Key, '.');
}

std::string PlayerUpdateDataStruct::ToString() const {
    return base::Format("Type is {0}. Key is {1}. Value is {2}.", static_cast<int>(eUpdateType), Key, Value);
}

void PlayerUpdateData::Parse(const base::Json& node) {
    Keys.clear();
    // A node that is no array is treated as a list of one change.
    for (const base::Json& change : node.IsArray() ? node.Items() : std::vector<base::Json>(1, node)) {
        Datas.push_back({.eUpdateType = DecodeUpdateType(change["t"].Text()),
                         .Value = ValueText(change["v"]),
                         .Key = DecodeUpdateKey(change["k"].Text())});
    }
}

std::string PlayerUpdateData::DecodeUpdateKey(std::string_view key) {
    // Quotes around a part are dropped before the lookup. "k20.'101'.k14" becomes
    // "levels.101.level", and `Keys` gains "levels" and "level".
    std::vector<std::string> parts = base::Split(base::Replace(key, "'", ""), '.');
    for (std::string& part : parts) {
        const auto known = std::ranges::find(KeyMap, part, &KeyPair::first);
        // Ids and other unlisted parts stay in the path but are not added to `Keys`.
        if (known == std::end(KeyMap)) continue;
        part = known->second;
        Keys.push_back(part);
    }
    return base::Join(parts, ".");
}

eDataUpdateType PlayerUpdateData::DecodeUpdateType(std::string_view type) {
    if (type == "c") return eDataUpdateType::create;
    if (type == "u") return eDataUpdateType::update;
    // An unknown letter gives invalid, and UpdateJson then stores no value for that change.
    return type == "d" ? eDataUpdateType::delete_ : eDataUpdateType::invalid;
}

bool PlayerUpdateData::HasKeyUpdate(std::string_view longName) const {
    // Single names are compared, not paths: "level" matches wherever it stood in a changed path.
    return std::ranges::find(Keys, longName) != Keys.end();
}

std::string PlayerUpdateData::GetFieldKey(std::string_view longName) {
    const bool known = std::ranges::find(KeyMap, longName, &KeyPair::second) != std::end(KeyMap);
    return known ? std::string(longName) : std::string();
}

}  // namespace Tavrin
