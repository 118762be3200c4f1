#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Tavrin {

enum class eDataUpdateType { create, update, delete_, invalid };

// One change that the server made to the player's record.
struct PlayerUpdateDataStruct {
    // The parts of `Key`; none for an empty key.
    std::vector<std::string> GetKeyArray() const;
    std::string ToString() const;

    eDataUpdateType eUpdateType = eDataUpdateType::invalid;
    std::string Value;
    // The path of the member in long names, joined by dots.
    std::string Key;
};

// One change list of the server. On the wire, the common member names are shortened to "k1" to "k65".
class PlayerUpdateData {
public:
    using eDataUpdateType = Tavrin::eDataUpdateType;

    // Takes one change or an array of them.
    void Parse(const base::Json& node);
    // Gives the key in long names and adds those names to `Keys`.
    std::string DecodeUpdateKey(std::string_view key);
    static eDataUpdateType DecodeUpdateType(std::string_view type);

    bool HasKeyUpdate(std::string_view longName) const;
    // The name itself when it has a short key, otherwise "".
    static std::string GetFieldKey(std::string_view longName);

    std::vector<PlayerUpdateDataStruct> Datas;
    // The long names that the changes touched, repeats kept.
    std::vector<std::string> Keys;
};

}  // namespace Tavrin
