#pragma once

#include "player/records/ItemInstInfoBase.h"

namespace Tavrin {

class TreasureInfo;

// One owned treasure. It belongs to at most one hero, and a hero carries at most one.
class TreasureInstInfo : public ItemInstInfoBase, public SaveRecord<TreasureInstInfo, TreasureInst> {
public:
    std::shared_ptr<TreasureInfo> treasureInfo() const;

    // The hero who carries it, or " ".
    std::string belong() const { return getStrVal("belong"); }
    // Hands it to a hero, who puts down any other; blank text takes it off.
    void SetBelong(const std::string& heroName);
    bool IsEquiped() const;
    // The bearer's name as the player reads it, or empty text.
    std::string belongDone() const;

    static Ptr getInstInfo(const std::string& name) { return FindByName(name); }
    static bool IsHaveTreasure(const std::string& name) { return getInstInfo(name) != nullptr; }
    static Ptr GetHeroEquipTreasureInstInfo(const std::string& heroName);
    // False when it is owned or unknown.
    static bool AddNewTreasure(const std::string& name, bool popMsg = true);

private:
    bool MayBelongTo(const std::string& heroName) const;
};

}  // namespace Tavrin
