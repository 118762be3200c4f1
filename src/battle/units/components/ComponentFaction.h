#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/components/ComponentBase.h"
#include "data/records/battle/FactionInfo.h"

namespace Tavrin {

// The side that a unit fights for, and who its friends and enemies are.
class ComponentFaction : public ComponentBase {
public:
    using Names = std::vector<std::string>;

    bool Initialize(AvatarBase* unit) override;

    const std::string& CurFaction() const { return curFaction_; }
    // `none` for a name that is not one of the enumeration's.
    FactionInfo::eFaction CurEFunction() const { return known_; }
    // Loads the faction's row; without one the unit has no friends and no enemies.
    void SetFaction(const std::string& name);
    void ResetFaction(Names friends, Names enemys, bool isNetural, std::string name);

    bool IsNeutral() const { return isNetural_; }
    const Names& GetFriends() const { return friends_.names; }
    const Names& GetEnemys() const { return enemys_.names; }

    bool IsEnemy(const AvatarBase* target) const;
    bool IsFriend(const AvatarBase* target) const;
    bool IsTeammate(const AvatarBase* target) const;

    // A unit's side in one word, for scans that pass over units without reading them: the bit of its
    // faction (none for a name outside the enumeration), and whether it can be an enemy at all. It takes
    // only the bits of kSideMarks; the others are free for other marks of the unit.
    static std::uint32_t MarkOf(const AvatarBase& unit);
    static constexpr std::uint32_t kSideMarks = 0x8000FFFF;
    // The faction that a mark names, as a number below kSides; kNoSide for a name outside the enumeration.
    // Each number stands for one name.
    static constexpr int kSides = 16;
    static constexpr int kNoSide = -1;
    static int SideOf(std::uint32_t mark);
    // The name that a number of SideOf stands for.
    static const std::string& NameOfSide(int side);
    // False only where no unit with that mark is an enemy, or a friend, of this side.
    bool MayBeEnemy(std::uint32_t mark) const;
    bool MayBeFriend(std::uint32_t mark) const;

    // By the faction table alone.
    static bool IsEnemy(const std::string& selfFaction, const std::string& targetFaction);
    static bool IsFriend(const std::string& selfFaction, const std::string& targetFaction);
    static bool IsTeammate(const std::string& selfFaction, const std::string& targetFaction);

private:
    // Faction names. Target scans test them all the time, so those of the enumeration are also bits.
    struct NameSet {
        void Assign(Names list);
        bool Holds(const ComponentFaction& faction) const;

        Names names;
        unsigned knownBits = 0;
    };

    std::string curFaction_;
    FactionInfo::eFaction known_ = FactionInfo::eFaction::none;
    NameSet friends_;
    NameSet enemys_;
    bool isNetural_ = false;
};

}  // namespace Tavrin
