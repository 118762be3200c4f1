/*
 * Works out what a hero wears at each position, raises it by rank, and adds up the attributes,
 * skill levels and treasure effects that follow. The save keeps a rank for a position; the
 * equipment's name comes from the hero's path and that rank, and leads on to content rows, recipes
 * and attributes. EquipRankUp asks GetEquipCanRankUp first, then spends, writes the rank and
 * announces it in one transaction. Attribute objects are cached and checked on each read, but
 * GetSkillLevel and fei use whatever the last run of UpdateTreasureFunction left in treasure_.
 */
#include "base/Numbers.h"
#include "data/records/attr/AttrInst.h"
#include "data/records/attr/EquipAttrInfo.h"
#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/item/EquipNeedInfo.h"
#include "data/records/item/EquipPathInfo.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/Log.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/EquipSmeltInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "systems/progress/GameEventMgr.h"

// What a card wears and carries, and the attributes that follow.
namespace Tavrin {
namespace {

// The rank columns, in the order of eEquipPos.
constexpr std::array kRankColumns = {&HeroInst::Hand, &HeroInst::Head, &HeroInst::Body, &HeroInst::Foot};

// Both smelt slots are tested separately, so two slots of the same type both count: a sum of 10
// with slots worth 3 and 2 becomes 15.
float WithSmeltBonuses(float sum, const std::string& heroName, eEquipPos pos, EAttrType type) {
    const auto smelt = EquipSmeltInstInfo::byName(heroName, pos);
    if (!smelt) return sum;
    if (smelt->smeltType1() == base::EnumName(type)) sum += smelt->smeltValue1();
    if (smelt->smeltType2() == base::EnumName(type)) sum += smelt->smeltValue2();
    return sum;
}

}  // namespace

// Reads the column by the enumerator's name, while SetEquip writes through kRankColumns by its
// number. The two must lead to the same column when a position is added or renamed.
int HeroInstInfo::GetEquipRank(eEquipPos pos) const {
    return getIntVal(base::EnumName(pos));
}

std::string HeroInstInfo::EquipNameAt(eEquipPos pos, int rank) const {
    const auto path = EquipPathInfo::datasByName()[name()];
    return path ? path->getEquipNameBuyPosAndRank(pos, rank) : std::string();
}

std::shared_ptr<EquipmentInfo> HeroInstInfo::GetEquipInfo(eEquipPos pos) const {
    return EquipmentInfo::datasByName()[GetEquipName(pos)];
}

std::shared_ptr<EquipmentInfo> HeroInstInfo::GetEquipInfoNext(eEquipPos pos) const {
    // Null therefore means either that the rank is at the cap or that the content has no row for
    // the next name.
    if (GetEquipRank(pos) >= ConfigInstInfo::HeroMaxStar()) return nullptr;
    return EquipmentInfo::datasByName()[GetEquipNameNext(pos)];
}

std::vector<std::string> HeroInstInfo::GetEquipNames() const {
    std::vector<std::string> names;
    // Each position adds an entry, even when its name is empty, so the equipment keeps the order
    // of kEquipPositions and a treasure comes last.
    for (const eEquipPos pos : kEquipPositions) names.push_back(GetEquipName(pos));
    if (const auto treasure = TreasureInstInfo::GetHeroEquipTreasureInstInfo(name()))
        names.push_back(treasure->name());
    return names;
}

bool HeroInstInfo::GetEquipCanRankUp(eEquipPos pos) const {
    const bool belowCap = GetEquipRank(pos) < ConfigInstInfo::HeroMaxStar();
    const auto recipe = belowCap ? EquipNeedInfo::datasByName()[GetEquipNameNext(pos)] : nullptr;
    const bool can = recipe && recipe->bCanCombine();
    // The event goes out on every check, also when the answer is false, so this query is not
    // silent. A listener that calls it again would raise the event again.
    GameEventMgr::inst().TriggerGameEvent(EGameEvent::EquipCanRankUp, {name(), pos, can});
    return can;
}

bool HeroInstInfo::EquipRankUp(eEquipPos pos) {
    if (!GetEquipCanRankUp(pos)) return false;
    // Both names depend on the current rank, so they are taken before SetEquip; read afterwards
    // they would be one rank ahead.
    const std::string worn = GetEquipName(pos);
    const std::string next = GetEquipNameNext(pos);
    SaveTransaction::Run([&] {
        // The recipe is used without a null check because GetEquipCanRankUp has just found it
        // under the same name.
        EquipNeedInfo::datasByName()[next]->UseCombineItem();
        SetEquip(pos, GetEquipRank(pos) + 1);
        GameEventMgr::inst().TriggerGameEvent(EGameEvent::EquipRankUp, {worn, next});
    });
    return true;
}

void HeroInstInfo::SetEquip(eEquipPos pos, int rank) {
    // The unsigned cast turns a negative position into a huge index, so the single comparison
    // below catches both ends. A bad position is logged and no rank changes.
    const auto index = static_cast<size_t>(pos);
    if (index >= kRankColumns.size()) return engine::Log::Info("Error:eEquipPos");
    Change([&](HeroInst& row) { row.*kRankColumns[index] = rank; });
}

std::shared_ptr<AttrInst> HeroInstInfo::heroAttrInst() const {
    // If creation gives null, nothing is cached and the next call tries again. An existing object
    // is updated on every read, so a new level or star needs no explicit reset.
    if (!heroAttrInst_) {
        heroAttrInst_ = AttrInst::CreateAttrInstByAttrInfo(HeroAttrInfo::byName()[name()], level(), star());
    }
    if (heroAttrInst_) heroAttrInst_->Update(level(), star());
    return heroAttrInst_;
}

float HeroInstInfo::WornAttr(eEquipPos pos, EAttrType type) const {
    // The entry is keyed by the equipment's name, so a rank change is noticed on the next read. A
    // name without attributes stays cached as null and gives 0.
    WornAttributes& worn = heroEquipAttrInst_[static_cast<size_t>(pos)];
    if (const std::string equipName = GetEquipName(pos); equipName != worn.equipName) {
        worn = {equipName, AttrInst::CreateAttrInstByAttrInfo(EquipAttrInfo::byName()[equipName], 1, 1)};
    }
    return worn.attributes ? (*worn.attributes)[type] : 0;
}

float HeroInstInfo::GetAttrFinal(EAttrType type) const {
    float sum = 0;
    // Equipment and smelting count for heroes; any other card has just its own attributes. With
    // 100 of its own, pieces worth 10 and 5 and a smelt bonus of 3, a hero ends at 118.
    if (IsHero()) {
        for (const eEquipPos pos : kEquipPositions)
            sum = WithSmeltBonuses(sum + WornAttr(pos, type), name(), pos, type);
    }
    const auto own = heroAttrInst();
    return own ? sum + (*own)[type] : sum;
}

std::string HeroInstInfo::GetAttrFinalString(EAttrType type) const {
    return AttrInst::GetAttrFloat2String(GetAttrFinal(type), type);
}

int HeroInstInfo::GetSkillLevel(const std::string& skillName) const {
    const auto piecesWithSkill = std::ranges::count_if(kEquipPositions, [&](eEquipPos pos) {
        const auto worn = GetEquipInfo(pos);
        return worn && worn->IsHaveSkill(skillName);
    });
    // A hero of star 2 with a treasure adder of 1 and two pieces that have the skill gets 2 + 1 +
    // 1 + 2 = 6.
    return star() + treasure_.skillLevelAdder + 1 + static_cast<int>(piecesWithSkill);
}

int HeroInstInfo::fei() const {
    const auto info = heroInfo();
    return (info ? info->fei() : 0) + treasure_.feiAdder;
}

void HeroInstInfo::UpdateTreasureFunction() {
    using eExtraFunction = TreasureInfo::eExtraFunction;
    // Starts from zero, since the adders below accumulate and a second run would otherwise count
    // the same treasures twice.
    treasure_ = {};
    for (const std::string& treasureName : ItemInstInfoBase::GetEquipedTreasure(name())) {
        const auto treasure = TreasureInfo::datasByName()[treasureName];
        if (!treasure) continue;
        // Numbers add up over several treasures, but the skill is replaced, so the last treasure
        // that has one wins.
        if (!treasure->skills().empty()) treasure_.skill = treasure->skills();
        const auto& [function, value] = treasure->ExtraFunction();
        // A function name that does not parse becomes none and has no effect on the card.
        switch (base::ParseEnum<eExtraFunction>(function).value_or(eExtraFunction::none)) {
            case eExtraFunction::feiCost: treasure_.feiAdder += base::TruncateToInt(value); break;
            case eExtraFunction::skillLevel: treasure_.skillLevelAdder += base::TruncateToInt(value); break;
            case eExtraFunction::revive: treasure_.reliveCount += base::TruncateToInt(value); break;
            case eExtraFunction::showStart: treasure_.showAtStart = true; break;
            case eExtraFunction::nextCard: treasure_.nextCard = true; break;
            default: break;  // The others act on the battle, not on the card.
        }
    }
}

bool HeroInstInfo::OwnsFittingTreasure(bool unequippedOnly) const {
    const auto hero = heroInfo();
    // With unequippedOnly false, a treasure counts even while some hero carries it.
    return hero && TreasureInstInfo::datas().First([&](const TreasureInstInfo& owned) {
        const auto treasure = owned.treasureInfo();
        return treasure && !(unequippedOnly && owned.IsEquiped()) &&
               treasure->CanEquip(name(), hero->job(), hero->subType());
    });
}

}  // namespace Tavrin
