/*
 * Finds unit rows by name and turns their text cells into the values that screens and sort orders
 * use. GetInfo picks the hero or monster table by kind, and both return rows with the shared
 * AvatarInfo columns. The accessors read a cell, then supply a default, look it up as an enum
 * name, or pass the quality number to QualityInfo to build a sprite name.
 */
#include "data/records/unit/AvatarInfo.h"

#include "data/records/unit/HeroInfo.h"
#include "data/records/unit/MonsterInfo.h"
#include "data/records/unit/QualityInfo.h"
#include "data/store/Tables.h"

namespace Tavrin {
namespace {

// A cell that names no value becomes Enum{}, which is 0 even for an enum without a 0: eCamp starts
// at 1, so 0 there means no camp.
template <class Enum>
Enum NamedIn(const std::string& cell) {
    return base::ParseEnum<Enum>(cell).value_or(Enum{});
}

}  // namespace

std::shared_ptr<AvatarInfo> AvatarInfo::GetInfo(std::string_view name, eAvatarType kind) {
    switch (kind) {
        case eAvatarType::start:
            // A hero wins over a monster of the same name; a miss goes on to the monster table.
            if (auto hero = HeroInfo::datasByName()[name]) return hero;
            [[fallthrough]];
        case eAvatarType::building:
        case eAvatarType::monster: return MonsterInfo::datasByName()[name];
        case eAvatarType::hero: return HeroInfo::datasByName()[name];
        default: return nullptr;
    }
}

std::vector<std::string> AvatarInfo::PersonNames() {
    std::vector<std::string> names;
    // Text shows before the tables are loaded, and on the notice when the start stops without them.
    if (!Tables::getTable("Hero") || !Tables::getTable("Monster")) return names;
    const auto addPeople = [&](auto&& units) {
        for (const auto& unit : units) {
            // sex() has already turned an empty cell into "none", so a row without a sex is left
            // out here.
            if (unit->sex() != base::EnumName(eGenderType::none)) names.push_back(unit->locNameDone());
        }
    };
    addPeople(HeroInfo::datas().All());
    addPeople(MonsterInfo::datas().All());
    return names;
}

const std::string& AvatarInfo::zsType() const {
    // Static, because a reference to it is returned and must outlive the call.
    static const std::string kDefault = base::EnumName(eZSType::area);
    const std::string& cell = getStrVal("zsType");
    return cell.empty() ? kDefault : cell;
}

const std::string& AvatarInfo::sex() const {
    static const std::string kDefault = base::EnumName(eGenderType::none);
    const std::string& cell = getStrVal("sex");
    return cell.empty() ? kDefault : cell;
}

int AvatarInfo::intJob() const {
    return static_cast<int>(NamedIn<eJob>(job()));
}

int AvatarInfo::intCamp() const {
    // The sub-type is tested first, so the camp "wu" gives 3 on a "yx" row and 0 on a "gq" row.
    return subType() == "yx" ? static_cast<int>(NamedIn<eCamp>(camp())) : 0;
}

eAvatarType AvatarInfo::eType() const {
    return parsedOnce([this] { return NamedIn<eAvatarType>(type()); });
}

std::string AvatarInfo::jobIcon() const {
    switch (NamedIn<eJob>(job())) {
        case eJob::bu: return "职业图标-步";
        case eJob::qi: return "职业图标-骑";
        case eJob::gong: return "职业图标-弓";
        case eJob::wen: return "职业图标-文";
        default: return {};
    }
}

std::string AvatarInfo::qualityBg() const {
    return QualityInfo::SpriteName("品质背景-", quality());
}

std::string AvatarInfo::qualityBg_r() const {
    return QualityInfo::SpriteName("品质背景-", quality(), "-r");
}

std::string AvatarInfo::qualityBg_Name() const {
    // White has a colour word, so without this line SpriteName would return a name for it.
    if (static_cast<eQuality>(quality()) == eQuality::white) return {};
    return QualityInfo::SpriteName("名字底图-", quality());
}

std::string AvatarInfo::getQualityIcon(int quality, std::string_view subType) {
    return QualityInfo::CardKindName(subType) + QualityInfo::SpriteName("品质框-", quality);
}

std::string AvatarInfo::qualitySmallIcons(eQuality quality) {
    return QualityInfo::SpriteName("", static_cast<int>(quality), "框-小");
}

}  // namespace Tavrin
