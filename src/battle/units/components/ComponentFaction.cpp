/*
 * Keeps a unit's faction and answers who is its friend, enemy or teammate. SetFaction reads the
 * lists from the faction's row and hands them to ResetFaction, which stores names and bits
 * together and then tells the AvatarManager. Scans can first sort units out by their marks with
 * MayBeEnemy and MayBeFriend, and settle the rest with IsEnemy and IsFriend.
 */
#include "battle/units/components/ComponentFaction.h"

#include <algorithm>
#include <bit>

#include "base/EnumNames.h"
#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "core/util/Utility.h"
#include "data/records/unit/AvatarInfo.h"

namespace Tavrin {
namespace {

using eFaction = FactionInfo::eFaction;

unsigned BitOf(eFaction faction) {
    return 1u << static_cast<int>(faction);
}

ComponentFaction::Names WordsOf(const std::string& cell) {
    ComponentFaction::Names words;
    Utility::String2Infos_3(cell, words);
    return words;
}

constexpr std::uint32_t kCanBeEnemy = 1u << 31;
static_assert(static_cast<int>(FactionInfo::eFaction::other) < ComponentFaction::kSides,
              "a faction's bit lies within kSideMarks");

bool Lists(const ComponentFaction::Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void ComponentFaction::NameSet::Assign(Names list) {
    names = std::move(list);
    knownBits = 0;
    // A name outside the enumeration maps to `none`. That bit decides nothing, because Holds
    // compares such factions by name and MarkOf gives them no bit.
    for (const std::string& name : names) knownBits |= BitOf(FactionInfo::FactionStr2Enum(name));
}

bool ComponentFaction::NameSet::Holds(const ComponentFaction& faction) const {
    if (faction.known_ != eFaction::none) return (knownBits & BitOf(faction.known_)) != 0;
    return Lists(names, faction.curFaction_);
}

bool ComponentFaction::Initialize(AvatarBase* unit) {
    ComponentBase::Initialize(unit);
    const std::string& spawnedAs = unit->InstData().faction;
    SetFaction(spawnedAs.empty() ? unit->Data()->faction() : spawnedAs);
    return true;
}

void ComponentFaction::SetFaction(const std::string& name) {
    const auto row = FactionInfo::byName()[name];
    // Without a row the neutral flag keeps its earlier value, and the name is still stored, so
    // IsTeammate goes on working.
    if (!row) return ResetFaction({}, {}, isNetural_, name);
    ResetFaction(row->parsedOnce([&] { return WordsOf(row->friend_()); }),
                 row->parsedOnce([&] { return WordsOf(row->enemy()); }), row->isNetural(), name);
}

void ComponentFaction::ResetFaction(Names friends, Names enemys, bool isNetural, std::string name) {
    friends_.Assign(std::move(friends));
    enemys_.Assign(std::move(enemys));
    isNetural_ = isNetural;
    // Must read the name before the next line moves it away. The manager is told last, when all
    // fields already describe the new side.
    known_ = FactionInfo::FactionStr2Enum(name);
    curFaction_ = std::move(name);
    if (AvatarBase* unit = GetAvatar()) AvatarManager::GetInstance().OnFactionChanged(*unit);
}

std::uint32_t ComponentFaction::MarkOf(const AvatarBase& unit) {
    const eFaction known = unit.GetFactionComponent()->known_;
    // A faction numbered 3 whose unit can be an enemy gives 0x8 | 0x80000000 = 0x80000008; SideOf
    // masks off the top bit and counts back to 3.
    return (known == eFaction::none ? 0 : BitOf(known)) | (unit.CanBeEnemy() ? kCanBeEnemy : 0);
}

int ComponentFaction::SideOf(std::uint32_t mark) {
    const std::uint32_t bit = mark & kSideMarks & ~kCanBeEnemy;
    return bit == 0 ? kNoSide : std::countr_zero(bit);
}

const std::string& ComponentFaction::NameOfSide(int side) {
    // Find's result is used without a test, so kNoSide must not be passed in.
    return base::EnumTable::Of<eFaction>().Find(side)->name;
}

bool ComponentFaction::MayBeEnemy(std::uint32_t mark) const {
    const std::uint32_t bit = mark & kSideMarks & ~kCanBeEnemy;
    // A mark without a faction bit cannot be ruled out, so it counts as a possible enemy until
    // IsEnemy compares the names.
    return (mark & kCanBeEnemy) != 0 && (bit == 0 || (enemys_.knownBits & bit) != 0);
}

bool ComponentFaction::MayBeFriend(std::uint32_t mark) const {
    const std::uint32_t bit = mark & kSideMarks & ~kCanBeEnemy;
    return bit == 0 || (friends_.knownBits & bit) != 0;
}

bool ComponentFaction::IsEnemy(const AvatarBase* target) const {
    return target && target->CanBeEnemy() && enemys_.Holds(*target->GetFactionComponent());
}

bool ComponentFaction::IsFriend(const AvatarBase* target) const {
    return target && friends_.Holds(*target->GetFactionComponent());
}

bool ComponentFaction::IsTeammate(const AvatarBase* target) const {
    return target && target->GetFactionComponent()->curFaction_ == curFaction_;
}

bool ComponentFaction::IsEnemy(const std::string& selfFaction, const std::string& targetFaction) {
    const auto row = FactionInfo::byName()[selfFaction];
    // Reads only selfFaction's row, so the answer can differ when the two names are swapped.
    // Unlike the member function, it does not ask whether a unit can be an enemy.
    return row && Lists(row->parsedOnce([&] { return base::Split(row->enemy(), '#'); }), targetFaction);
}

bool ComponentFaction::IsFriend(const std::string& selfFaction, const std::string& targetFaction) {
    const auto row = FactionInfo::byName()[selfFaction];
    return row && Lists(row->parsedOnce([&] { return base::Split(row->friend_(), '#'); }), targetFaction);
}

bool ComponentFaction::IsTeammate(const std::string& selfFaction, const std::string& targetFaction) {
    return selfFaction == targetFaction;
}

}  // namespace Tavrin
