#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavrin {

class AvatarInfo;
class GroupInfo;
class TavrinSpawnerInfo;

// The units that the enemy can send, and the groups in which they march. Monsters never run out; a hero who
// has been drawn is away until he returns.
class EnemyArmy {
public:
    using Units = std::vector<std::shared_ptr<AvatarInfo>>;

    struct Group {
        Units units;
        int cost = 0;
        bool hasHero = false;
    };

    EnemyArmy() = default;
    // Keeps those of the row's groups whose jobs its units can fill.
    explicit EnemyArmy(const TavrinSpawnerInfo& row);

    bool HasGroups() const { return !groups_.empty(); }
    // The random groups of one attack. Requires HasGroups.
    std::vector<Group> DrawGroups(int count);
    void ReturnHero(std::shared_ptr<AvatarInfo> hero) { heros_.push_back(std::move(hero)); }

private:
    using UnitsByJob = std::map<std::string, Units>;

    bool CanFill(const GroupInfo& group) const;
    Group Fill(const GroupInfo& kind, UnitsByJob& candidates);

    Units heros_;
    Units monsters_;
    std::vector<std::shared_ptr<GroupInfo>> groups_;
};

}  // namespace Tavrin
