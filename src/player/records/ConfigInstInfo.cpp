/*
 * Stores settings as text under the name of an enum value, and keeps small JSON objects in some of
 * them: endless records, new-hero marks and award counts. Reads of a missing entry give an empty
 * text or 0. Changing one member means reading the whole object, setting the member and writing
 * the whole text back through setConfig.
 */
#include "player/records/ConfigInstInfo.h"

#include <fmt/core.h>

#include "player/records/HeroInstInfo.h"
#include "systems/progress/GameEventMgr.h"

namespace Tavrin {
namespace {

using eConfig = ConfigInstInfo::eConfig;

// An entry that was never set is an empty object; one that holds anything else is absent.
base::Json ObjectOf(eConfig config) {
    const std::string text = ConfigInstInfo::byNameStr(config);
    return text.empty() ? base::Json::Object() : base::Json::Parse(text).AsObject();
}

void SetMember(eConfig config, const std::string& key, const base::Json& value) {
    // ObjectOf gives nothing when the stored text is not an object; then nothing is written and
    // the stored text stays.
    if (base::Json object = ObjectOf(config))
        ConfigInstInfo::setConfig(config, object.Set(key, value).ToString());
}

std::string AwardKey(AwardInstInfo::eAwardType type, LevelInfo::eDiff diff, const std::string& camp) {
    // The camp comes before the difficulty: unify, camp "a" and difficulty 1 give "unify_a_1".
    // Counts already saved are found by this exact text.
    return fmt::format("{}_{}_{}", base::EnumName(type), camp, static_cast<int>(diff));
}

bool IsMarked(const base::Json& mark) {
    return mark.AsInt() == 1;
}

}  // namespace

ConfigInstInfo::Ptr ConfigInstInfo::byName(eConfig config) {
    return FindByName(base::EnumName(config));
}

std::string ConfigInstInfo::byNameStr(eConfig config) {
    const Ptr entry = byName(config);
    return entry ? entry->getStrVal("val") : std::string();
}

int ConfigInstInfo::byNameInt(eConfig config) {
    const Ptr entry = byName(config);
    return entry ? entry->getIntVal("val") : 0;
}

int64_t ConfigInstInfo::byNameLong(eConfig config) {
    const Ptr entry = byName(config);
    return entry ? entry->getLongVal("val") : 0;
}

bool ConfigInstInfo::setConfig(eConfig config, const std::string& text) {
    Put(base::EnumName(config), [&](ConfigInst& row) { row.val = text; });
    return true;
}

eConfig ConfigInstInfo::getUnifyLevelResetConfig(LevelInfo::eDiff diff) {
    switch (diff) {
        case LevelInfo::eDiff::normal: return eConfig::nextUnifyLevelPlayTimeNormal;
        case LevelInfo::eDiff::hard: return eConfig::nextUnifyLevelPlayTimeHard;
        case LevelInfo::eDiff::nightmare: return eConfig::nextUnifyLevelPlayTimeNightmare;
        default: return eConfig::invalid;
    }
}

base::Json ConfigInstInfo::endlessRecordsJSON() {
    const base::Json records = ObjectOf(eConfig::endlessRecords);
    // Unlike in SetMember, an entry that is not an object is treated as having no records, so the
    // next record saved replaces it.
    return records ? records : base::Json::Object();
}

bool ConfigInstInfo::UpdateEndlessRecord(const std::string& camp, int score) {
    base::Json records = endlessRecordsJSON();
    // With 120 stored, 120 is refused and 121 saved. A camp without a record reads as 0, so only a
    // score above 0 can be its first.
    if (records[camp].AsInt() >= score) return false;
    SaveTransaction::Run([&] {
        setConfig(eConfig::endlessRecords, records.Set(camp, score).ToString());
        GameEventMgr::inst().TriggerGameEvent(EGameEvent::Endless, {camp, score});
    });
    return true;
}

base::Json ConfigInstInfo::newShopHeroJSON() {
    return ObjectOf(eConfig::newShopHero);
}

void ConfigInstInfo::setNewShopHero(const std::string& hero, bool isNew) {
    // Writes 0 instead of removing the member, so the hero stays in getShopHeros.
    SetMember(eConfig::newShopHero, hero, isNew ? 1 : 0);
}

// Clears the mark of each hero that is already owned. Only existing members are overwritten, so no
// key is added during the loop, and the entry is saved once at most.
void ConfigInstInfo::fixedNewShopHeroBug() {
    base::Json marks = newShopHeroJSON();
    bool changed = false;
    for (const auto& [hero, mark] : marks.Members()) {
        if (!IsMarked(mark) || !HeroInstInfo::HasHero(hero)) continue;
        marks.Set(hero, 0);
        changed = true;
    }
    if (changed) setConfig(eConfig::newShopHero, marks.ToString());
}

bool ConfigInstInfo::IsNewHero(const std::string& hero) {
    return IsMarked(newShopHeroJSON()[hero]);
}

bool ConfigInstInfo::HasNewHeros() {
    return std::ranges::any_of(newShopHeroJSON().Members(), IsMarked, &base::Json::Member::second);
}

std::vector<std::string> ConfigInstInfo::getShopHeros() {
    return newShopHeroJSON().Keys();
}

base::Json ConfigInstInfo::awardJSON() {
    return ObjectOf(eConfig::award);
}

void ConfigInstInfo::setAward(AwardInstInfo::eAwardType type, LevelInfo::eDiff diff, const std::string& camp,
                              bool increase) {
    const std::string key = AwardKey(type, diff, camp);
    // A key that has no count yet starts from 0, so the first increase stores 1.
    SetMember(eConfig::award, key, awardJSON()[key].AsInt() + (increase ? 1 : -1));
}

void ConfigInstInfo::clearAward(AwardInstInfo::eAwardType type, LevelInfo::eDiff diff,
                                const std::string& camp) {
    const std::string key = AwardKey(type, diff, camp);
    // Without the check, clearing would add a member for a key that never had a count.
    if (awardJSON().Has(key)) SetMember(eConfig::award, key, "");
}

bool ConfigInstInfo::HasAwards(AwardInstInfo::eAwardType type, LevelInfo::eDiff diff,
                               const std::string& camp) {
    return awardJSON()[AwardKey(type, diff, camp)].AsInt() > 0;
}

}  // namespace Tavrin
