/*
 * Looks up the rows that describe fighters: heroes, NPCs, buildings, their attributes by level,
 * skills, summons and damage-like coefficients. The GetAvatar methods choose a table by avatar
 * kind and pass the key on to the getter for that table. NPC attributes and the FECoef values are
 * kept in caches that fill on first use, so a change to those tables does not reach entries
 * already stored. A miss is logged and, for rows, comes back as an absent node that callers can
 * test.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "data/gamedata/GameDataManager.h"
#include "data/gamedata/Miss.h"

namespace Tavrin {
namespace {

using base::Json;
using Row = ConfigTable::Row;
using Rows = ConfigTable::Rows;

// Kinds from building up to `lastKind` are accepted.
template <class Key>
Row AvatarRow(GameDataManager& data, Key key, eAvatarType type, eAvatarType lastKind) {
    // The test relies on the order of the enum's values: inserting a kind between building and the
    // last one accepted lets it through to the default case, which treats it as an NPC. The type
    // of the key, number or text, selects the getter's overload.
    if (type < eAvatarType::building || type > lastKind)
        return OrError({}, "{} is not defined.", base::EnumName(type));
    switch (type) {
        case eAvatarType::building: return data.GetBuildingData(key);
        case eAvatarType::item: return data.GetItemData(key);
        case eAvatarType::hero:
        case eAvatarType::heroremote: return data.GetHeroData(key);
        default: return data.GetNPCData(key);
    }
}

// The answer -1 sets a missing row apart from a row whose column reads 0.
int IntOrNone(const Row& row, std::string_view column) {
    return row ? row[column].AsInt() : -1;
}

// The column holds level ids joined by '#': "101#102" lists 102 but not 10, as whole pieces are
// compared as numbers. A column of just "-1" names no level. A piece that is no number matches
// nothing.
bool ListsLevel(const Row& row, int levelId) {
    const std::string levels = row["levelId"].AsString();
    return levels != "-1" &&
           std::ranges::any_of(base::Split(levels, '#'), [levelId](const std::string& piece) {
               return base::ParseInt(piece) == levelId;
           });
}

}  // namespace

Row GameDataManager::GetHeroAttrData(int level) {
    return OrWarn(Table(eConfigFile::HeroAttr).First({{"level", level}}), "No hero attr data :level : {}",
                  level);
}

// The lower bound is excluded and the upper one included: going from level 3 to 5 returns the rows
// that need 4 or 5, and equal levels return none.
Rows GameDataManager::GetHeroLevelPrivilege(int fromLevel, int toLevel) {
    return Table(eConfigFile::HeroLevelPrivilege).Where([=](const Row& row) {
        return fromLevel < row["needLevel"].AsInt() && row["needLevel"].AsInt() <= toLevel;
    });
}

Row GameDataManager::GetHeroDataByType(int type) {
    return OrWarn(Table(eConfigFile::Hero).First({{"type", type}}), "No hero data : type {}", type);
}

Row GameDataManager::GetHeroData(int id) {
    return OrWarn(Table(eConfigFile::Hero).First({{"id", id}}), "No hero data : id {}", id);
}

Row GameDataManager::GetHeroData(Text name) {
    return OrWarn(Table(eConfigFile::Hero).ByName(name), "No hero data : name {}", name);
}

Row GameDataManager::GetNPCData(int id) {
    return OrWarn(Table(eConfigFile::NPC).ById(id), "No NPC data : id {}", id);
}

Row GameDataManager::GetNPCData(Text name) {
    return OrWarn(Table(eConfigFile::NPC).ByNameHash(name), "No NPC data : name {}", name);
}

Json GameDataManager::GetNPCArray() {
    return Table(eConfigFile::NPC).Array();
}

Row GameDataManager::GetNPCAttrData(int type, int level) {
    // The reference points into the cache, so filling it stores the row. A miss stays absent there
    // and is searched again on the next call. The dash keeps type 1, level 23 ("1-23") apart from
    // type 12, level 3 ("12-3").
    Row& row = cacheNPCAttrDataDict_[fmt::format("{}-{}", type, level)];
    if (!row) row = Table(eConfigFile::NPCAttr).First({{"type", type}, {"level", level}});
    return OrWarn(row, "No NPC attr data : type {}, level : {}", type, level);
}

Row GameDataManager::GetNPCAttrAddData(int id) {
    return OrWarn(Table(eConfigFile::NPCAttrAdd).ById(id), "No NPC attr add data : id {}", id);
}

// Without the row the answer is an empty text, which has no columns and loses what is written to it.
Row GameDataManager::GetNPCAttrInLevel(int classType, int level, const Row& npcData) {
    const Row attributes = GetNPCAttrData(classType, level);
    if (!attributes) return Row("");
    // The sums go into a clone, so the row kept in the cache retains its table values and repeated
    // calls do not add the bonus twice.
    Row copy = attributes.Clone();
    const int addId = npcData["attrAddId"].AsInt();
    if (addId == 0) return copy;
    for (const auto& [key, value] : GetNPCAttrAddData(addId).Members()) {
        // With 100 in the attribute row and 20 in the added row, the clone gets 120. Columns that
        // the added row lacks keep the cloned value.
        copy.Set(key, attributes[key].AsFloat() + value.AsFloat());
    }
    return copy;
}

Row GameDataManager::GetBuildingData(int id) {
    return OrWarn(Table(eConfigFile::Building).ById(id), "No Building data : id {}", id);
}

Row GameDataManager::GetBuildingData(Text name) {
    return OrWarn(Table(eConfigFile::Building).ByName(name), "No Building data : name {}", name);
}

Row GameDataManager::GetBuildingAttrData(int type, int level) {
    return OrWarn(Table(eConfigFile::BuildingAttr).First({{"type", type}, {"level", level}}),
                  "No Building attr data : type {}, level : {}", type, level);
}

Row GameDataManager::GetAvatarData(int id, eAvatarType type) {
    return AvatarRow(*this, id, type, eAvatarType::heroremote);
}

Row GameDataManager::GetAvatarData(Text name, eAvatarType type) {
    return GetAvatarData(GetAvatarID(name, type), type);
}

std::string GameDataManager::GetAvatarName(int id, eAvatarType type) {
    return AvatarRow(*this, id, type, eAvatarType::hero)["name"].AsString();
}

int GameDataManager::GetAvatarID(Text name, eAvatarType type) {
    return IntOrNone(AvatarRow(*this, name, type, eAvatarType::hero), "id");
}

int GameDataManager::GetAvatarClassType(Text name, eAvatarType type) {
    return IntOrNone(AvatarRow(*this, name, type, eAvatarType::heroremote), "type");
}

// The avatar's own row matters just for monsters, NPCs and traps, where it names the bonus to add.
// Heroes are looked up by level alone, so their class type has no effect.
Row GameDataManager::GetAvatarAttrData(eAvatarType type, int classType, int level, const Row& data) {
    switch (type) {
        case eAvatarType::monster:
        case eAvatarType::npc:
        case eAvatarType::trap: return GetNPCAttrInLevel(classType, level, data);
        case eAvatarType::hero:
        case eAvatarType::heroremote: return GetHeroAttrData(level);
        case eAvatarType::building: return GetBuildingAttrData(classType, level);
        default:
            return OrError({}, "GameDataManager::GetAvatarAttrData: Unknown type.{}", base::EnumName(type));
    }
}

Row GameDataManager::GetAIData(Text name) {
    return OrWarn(Table(eConfigFile::AI).ByName(name), "No AI data : name {}", name);
}

Rows GameDataManager::GetPVEaISelectDataByInstanceType(Text type) {
    return Table(eConfigFile::PVEAISelect).Where({{"instanceType", type}});
}

Row GameDataManager::GetSummonObjectData(Text name) {
    return OrWarn(Table(eConfigFile::SummonObject).ByName(name), "No sSummonObject data : name {}", name);
}

Row GameDataManager::GetFactionData(Text name) {
    return OrError(Table(eConfigFile::Faction).ByName(name), "No faction config data for id : {}", name);
}

Row GameDataManager::GetSkillEffectData(Text name) {
    return OrWarn(Table(eConfigFile::SkillEffect).ByNameHash(name), "No skill effect data : name {}", name);
}

float GameDataManager::GetFECoef(Text type, Text relation, int levelId, Text quality, int levelDiff,
                                 bool isMonster) {
    // A row that lists the level takes precedence over quality and level difference, so it is
    // sought before the general cache is asked. Its value is stored under type, relation and
    // level, without the arguments that played no part in it.
    const std::string levelKey = fmt::format("{}-{}-{}", type, relation, levelId);
    if (const float* known = particularCacheFECoefDict_.Find(levelKey)) return *known;
    for (const Row& row : Table(eConfigFile::FECoef).Where({{"avatarType", type}, {"relation", relation}})) {
        if (ListsLevel(row, levelId)) return particularCacheFECoefDict_[levelKey] = row["value"].AsFloat();
    }

    // The level difference and the monster flag belong in the key because they decide whether the
    // row's value or 0 is returned.
    const std::string key = fmt::format("{}-{}-{}-{}-{:d}", type, relation, quality, levelDiff, isMonster);
    if (const float* known = cacheFECoefDict_.Find(key)) return *known;
    // Only the first row of the quality is tried, whatever its level difference.
    const Row row = OrWarn(Table(eConfigFile::FECoef)
                               .First({{"avatarType", type}, {"relation", relation}, {"quality", quality}}),
                           "Value not found in GetFECoef");
    // The difference counts for monsters alone. This 0 is not stored, so the same call warns again
    // next time.
    if (row && isMonster && row["diff"].AsInt() != levelDiff) {
        DebugManager::LogWarning("Error rute in GetFECoef");
        return 0;
    }
    // A missing row gets here as well, and what its absent column reads as is stored, so the
    // warning for this key appears once.
    return cacheFECoefDict_[key] = row["value"].AsFloat();
}

}  // namespace Tavrin
