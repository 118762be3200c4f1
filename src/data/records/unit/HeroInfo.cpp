/*
 * Orders the cards, selects them by sub-type and prepares their texts and frame names. Each sort
 * method hands Compare a function that builds a four-part key from one card, and the first part
 * that differs decides. Frame names come from QualityInfo, which reads the card's sub-type and
 * quality.
 */
#include "data/records/unit/HeroInfo.h"

#include <tuple>

#include "base/Text.h"
#include "data/records/attr/Description.h"
#include "data/records/unit/QualityInfo.h"

namespace Tavrin {
namespace {

// A card's place in an order: the smaller comes first, so a descending key is negated.
using SortKey = std::tuple<int, int, int, int>;

// Tuples compare from left to right, and the result is folded into the -1, 0 or 1 that the sort
// methods promise.
int Compare(const HeroInfo& a, const HeroInfo& b, SortKey (*keyOf)(const HeroInfo&)) {
    const auto order = keyOf(a) <=> keyOf(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

std::vector<std::shared_ptr<HeroInfo>> HeroInfo::getHero(eHeroType type) {
    return datas().Where(
        [name = base::EnumName(type)](const HeroInfo& hero) { return hero.subType() == name; });
}

int HeroInfo::SortByQuality(const HeroInfo& a, const HeroInfo& b) {
    // Gold (5) becomes -5 and purple (4) becomes -4, so gold comes first; equal qualities go on to
    // camp, cost and job.
    return Compare(a, b,
                   [](const HeroInfo& h) { return SortKey(-h.quality(), h.intCamp(), h.fei(), h.intJob()); });
}

int HeroInfo::SortByCamp(const HeroInfo& a, const HeroInfo& b) {
    return Compare(a, b,
                   [](const HeroInfo& h) { return SortKey(h.intCamp(), -h.quality(), h.fei(), h.intJob()); });
}

int HeroInfo::SortByCost(const HeroInfo& a, const HeroInfo& b) {
    return Compare(a, b,
                   [](const HeroInfo& h) { return SortKey(h.fei(), -h.quality(), h.intCamp(), h.intJob()); });
}

int HeroInfo::SortByJob(const HeroInfo& a, const HeroInfo& b) {
    // Unlike the other orders, this one negates the cost, so among equals the dearer card comes
    // first.
    return Compare(
        a, b, [](const HeroInfo& h) { return SortKey(h.intJob(), -h.quality(), h.intCamp(), -h.fei()); });
}

std::string HeroInfo::GetZSDesc(const HeroInfo& hero, int star) {
    if (hero.subType() != "zs") return {};
    // For star 3, an expression such as "star*10" is handed back as "3*10".
    return Description::Fill(hero.locDescDone(), [star](const std::string& expression) {
        return base::Replace(expression, "star", std::to_string(star));
    });
}

const std::vector<std::string>& HeroInfo::skillNames() const {
    // "a##b" gives three names, the middle one empty.
    return parsedOnce([this] { return base::Split(skills(), '#'); });
}

std::string HeroInfo::CardBgName() const {
    return QualityInfo::GetCardBgSpriteName(*this, false);
}

std::string HeroInfo::CardBgName_big() const {
    return QualityInfo::GetCardBgSpriteName(*this, true);
}

std::string HeroInfo::GroupCardBgName() const {
    return QualityInfo::GetGroupCardBgSpriteName(*this);
}

std::string HeroInfo::NamelessCardBgName() const {
    return QualityInfo::GetNamelessCardBgSpriteName(*this);
}

}  // namespace Tavrin
