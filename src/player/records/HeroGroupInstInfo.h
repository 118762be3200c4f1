#pragma once

#include <string>
#include <vector>

#include "data/records/level/LevelInfo.h"
#include "data/records/unit/CardEnums.h"
#include "player/records/InstInfo.h"

namespace Tavrin {

class HeroInfo;
class HeroInstInfo;

// One deck: a named, ordered list of cards of one camp.
class HeroGroupInstInfo : public InstInfo, public SaveRecord<HeroGroupInstInfo, HeroGroupInst> {
public:
    static constexpr int GroupCardsCountMax = 16;
    static constexpr int GroupCardsCountMin = 6;
    // A deck made under this name gets its id appended.
    static constexpr const char* kNewGroupName = "新卡组";

    // How many decks the player may keep.
    static int cardGroupCountMax();
    // The reserved name of a difficulty's unify deck; empty when it has none.
    static std::string getUnifyLevelGroup(LevelInfo::eDiff diff);

    static Ptr byID(int id) { return Find(id); }
    static Ptr byName(const std::string& groupName);
    static Ptr AddNewGroup(const std::string& name, ECampType camp,
                           const std::vector<std::shared_ptr<HeroInstInfo>>& heroes = {});

    static void SetDefaultHeroGroup(ECampType camp, const Ptr& group);
    // The chosen deck even if it no longer fits; otherwise the first that fits, or null.
    static Ptr GetDefaultHeroGroup(ECampType camp);

    std::string groupName() const { return getStrVal("groupName"); }
    std::string heros() const { return getStrVal("heros"); }
    ECampType campType() const { return static_cast<ECampType>(getIntVal("camp")); }
    std::vector<std::string> listCardNames() const;
    // Null for a name that has no row.
    std::vector<std::shared_ptr<HeroInfo>> HeroInfoList() const;

    bool isUnifyLevelGroup() const;
    bool bComplete() const;
    bool IsReady() const { return bComplete(); }
    bool IsFit(ECampType camp) const;
    int CompareTo(const HeroGroupInstInfo* other) const;

    // False when the deck is full or holds the card.
    bool AddCard(const std::shared_ptr<HeroInstInfo>& hero);
    void RemoveCard(const std::shared_ptr<HeroInstInfo>& hero);
    void Rename(const std::string& newName);
    void Delete();

private:
    void SetCardNames(const std::vector<std::string>& names);
};

}  // namespace Tavrin
