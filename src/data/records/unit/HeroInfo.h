#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/unit/AvatarInfo.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A card of "Hero": a hero, a siege machine or a tactic.
class HeroInfo : public AvatarInfo {
public:
    static constexpr int MaxLevel = 100;

    static DataMgr<HeroInfo>& datas() { return DataMgr<HeroInfo>::Shared("Hero"); }
    static DataStrIndex<HeroInfo>& datasByName() { return DataStrIndex<HeroInfo>::Shared("Hero"); }
    static bool IsHero(std::string_view name) { return datasByName().ContainsKey(name); }
    static std::vector<std::shared_ptr<HeroInfo>> getHero(eHeroType type);

    // The orders of the card screens: -1 when `a` comes first, 1 when `b` does, else 0.
    static int SortByQuality(const HeroInfo& a, const HeroInfo& b);
    static int SortByCamp(const HeroInfo& a, const HeroInfo& b);
    static int SortByCost(const HeroInfo& a, const HeroInfo& b);
    static int SortByJob(const HeroInfo& a, const HeroInfo& b);

    // A tactic's description with its numbers worked out for `star`; empty for other cards.
    static std::string GetZSDesc(const HeroInfo& hero, int star);

    const std::string& CardType() const { return getStrVal("subType"); }
    bool isOpen() const { return getFlagVal("isOpen"); }
    // Empty pieces are kept.
    const std::vector<std::string>& skillNames() const;

    // Frame sprites.
    std::string CardBgName() const;
    std::string CardBgName_big() const;
    std::string GroupCardBgName() const;
    std::string NamelessCardBgName() const;
};

}  // namespace Tavrin
