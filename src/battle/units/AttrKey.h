#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Tavrin {

// The name of an attribute, as an argument: write "hp" or pass a string. Like a string_view it does not own
// its text. The keys that battles read all the time have a slot, which a literal finds while compiling.
class AttrKey {
public:
    static constexpr int kNoSlot = -1;
    // The first slots are the combat attributes: the keys that are composed into a unit's total.
    static constexpr int kCombatCount = 28;
    static constexpr auto kSlotNames = std::to_array<std::string_view>(
        {"t",        "w",        "z",        "m",      "star",   "atkType", "defType", "atk",   "def",
         "atkSpeed", "atkDist",  "cri",      "criB",   "hit",    "dodge",   "hpMax",   "speed", "reduce1P",
         "reduce2P", "reduce3P", "reduce4P", "suck1P", "suck2P", "suck3P",  "suck4P",  "rheal", "rhealP",
         "suckBP",   "hp",       "mp",       "sp",     "level",  "FE",      "skillDef"});

    consteval AttrKey(const char* name) : name_(name) {
        for (int slot = 0; slot < static_cast<int>(kSlotNames.size()); ++slot) {
            if (kSlotNames[slot] == name_) slot_ = slot;
        }
    }
    AttrKey(std::string_view name);
    AttrKey(const std::string& name) : AttrKey(std::string_view(name)) {}

    static constexpr AttrKey AtSlot(int slot) { return AttrKey(kSlotNames[slot], slot); }

    constexpr std::string_view Name() const { return name_; }
    constexpr int Slot() const { return slot_; }

    // The maximum of "hp" is held under "hpMax"; a key with "Max" anywhere in it is itself a maximum.
    bool IsMaximum() const { return name_.find("Max") != std::string_view::npos; }

    friend constexpr bool operator==(AttrKey a, AttrKey b) {
        return a.slot_ == b.slot_ && (a.slot_ != kNoSlot || a.name_ == b.name_);
    }

private:
    constexpr AttrKey(std::string_view name, int slot) : name_(name), slot_(slot) {}

    std::string_view name_;
    int slot_ = kNoSlot;
};

inline constexpr auto kCombatAttrKeys = []<int... Slots>(std::integer_sequence<int, Slots...>) {
    return std::array{AttrKey::AtSlot(Slots)...};
}
(std::make_integer_sequence<int, AttrKey::kCombatCount>());

}  // namespace Tavrin
