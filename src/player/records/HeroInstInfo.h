#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/records/attr/AttrEnums.h"
#include "data/records/item/ItemEnums.h"
#include "player/records/InstInfo.h"

namespace Tavrin {

class AttrInst;
class EquipmentInfo;
class HeroInfo;

// One owned card: its level, star and equipment ranks, and what follows from them.
class HeroInstInfo : public InstInfo, public SaveRecord<HeroInstInfo, HeroInst> {
public:
    static constexpr std::array kEquipPositions = {eEquipPos::Hand, eEquipPos::Head, eEquipPos::Body,
                                                   eEquipPos::Foot};

    static Ptr byName(const std::string& name) { return FindByName(name); }
    static bool HasHero(const std::string& name) { return byName(name) != nullptr; }
    // The owned cards that the content has a row for; any other stays in the save, unseen.
    static std::vector<Ptr> Owned();
    static std::vector<Ptr> getHerosByCamp(const std::string& camp);
    static bool bHaveCanRankUpHero();
    static bool bHaveUnOpenUpHero();
    // Gives a card and, unless it is a starting one, shows it. False when it is owned or unknown.
    static bool AddNew(const std::string& heroName, bool isDefaut);

    // Null when the content no longer has the card.
    std::shared_ptr<HeroInfo> heroInfo() const;
    int star() const { return getIntVal("star"); }
    int level() const { return getIntVal("level"); }
    int exp() const { return getIntVal("exp"); }
    bool shared() const { return getIntVal("shared") == 1; }
    // Kept between 0 and the star cap.
    void SetStar(int value);
    void SetLevel(int value);
    void SetExp(int value);
    void SetShared(bool value);
    // Negative when this card is listed first: best quality, then lowest cost, then job.
    int CompareTo(const HeroInstInfo& other) const;

    bool isGetMaxLevel() const;
    bool HeroCanLevelUp() const;
    // Returns the experience towards the next level afterwards. Only heroes gain any.
    int addExp(int delta);
    // As they were before the last gain, for the result screen's bar.
    int PrevExp() const { return prevExp_; }
    int PrevLevel() const { return prevLevel_; }
    int PrevNeedExp() const { return prevNeedExp_; }

    // Raises CardCanRankUp with the answer.
    bool HeroCanRankUp() const { return CheckRankUp(false); }
    // Spends the materials for a star, or tells the player what is lacking.
    bool HeroRankUp();

    int GetEquipRank(eEquipPos pos) const;
    std::string GetEquipName(eEquipPos pos) const { return EquipNameAt(pos, GetEquipRank(pos)); }
    std::string GetEquipNameNext(eEquipPos pos) const { return EquipNameAt(pos, GetEquipRank(pos) + 1); }
    std::shared_ptr<EquipmentInfo> GetEquipInfo(eEquipPos pos) const;
    // Null at the rank cap.
    std::shared_ptr<EquipmentInfo> GetEquipInfoNext(eEquipPos pos) const;
    // The four worn pieces, then the treasure if there is one.
    std::vector<std::string> GetEquipNames() const;
    // Raises EquipCanRankUp with the answer.
    bool GetEquipCanRankUp(eEquipPos pos) const;
    bool EquipRankUp(eEquipPos pos);
    void SetEquip(eEquipPos pos, int rank);

    // The card's own attributes at its level and star; null when the content has none for it.
    std::shared_ptr<AttrInst> heroAttrInst() const;
    // With equipment and smelting.
    float GetAttrFinal(EAttrType type) const;
    std::string GetAttrFinalString(EAttrType type) const;
    int GetSkillLevel(const std::string& skillName) const;
    // The energy that playing the card costs.
    int fei() const;
    std::string ZSDesc() const;

    // Takes up the effects of the treasure that the card carries now.
    void UpdateTreasureFunction();
    bool NextCard() const { return treasure_.nextCard; }
    const std::string& TreasureSkill() const { return treasure_.skill; }
    int ReliveCount() const { return treasure_.reliveCount; }
    bool ShowAtStart() const { return treasure_.showAtStart; }
    bool bHaveCanEquipTreasure() const { return OwnsFittingTreasure(false); }
    // The red dot: a fitting treasure that nobody carries.
    bool bShowTreasureRP() const { return OwnsFittingTreasure(true); }

    void postInit() override { UpdateTreasureFunction(); }

private:
    struct TreasureEffects {
        int feiAdder = 0;
        int skillLevelAdder = 0;
        int reliveCount = 0;
        bool nextCard = false;
        bool showAtStart = false;
        std::string skill;
    };
    struct WornAttributes {
        std::string equipName;
        std::shared_ptr<AttrInst> attributes;
    };

    bool IsHero() const;
    bool CheckRankUp(bool showClientMessage) const;
    std::string EquipNameAt(eEquipPos pos, int rank) const;
    float WornAttr(eEquipPos pos, EAttrType type) const;
    bool OwnsFittingTreasure(bool unequippedOnly) const;

    int prevExp_ = 0;
    int prevLevel_ = 0;
    int prevNeedExp_ = 0;
    TreasureEffects treasure_;
    mutable std::shared_ptr<AttrInst> heroAttrInst_;
    mutable std::array<WornAttributes, kEquipPositions.size()> heroEquipAttrInst_;
};

}  // namespace Tavrin
