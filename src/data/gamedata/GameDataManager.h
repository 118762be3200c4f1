#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/Lifetime.h"
#include "base/OrderedMap.h"
#include "data/gamedata/ConfigTable.h"
#include "data/records/level/LevelEnums.h"
#include "data/records/unit/UnitEnums.h"
#include "engine/routines/Routine.h"

namespace Tavrin {

// The JSON configuration of the online game: a world apart from the table store, though some tables share
// their names. The offline game never loads it, and every getter then answers as for a missing row.
//
// Getters hand out the stored rows themselves. A miss is an absent node, 0 or an empty result, and most log
// it.
class GameDataManager : public base::Tracked {
public:
    // A kind's name is that of its table and of its file, text/ConfigFiles/<name>.json. Start and End only
    // mark the kinds that are registered from the beginning.
    BASE_NESTED_ENUM(eConfigFile, AI, Achievement, AchievementGuide, AwakeSkill, SummonObject, Setting,
                     DropTable, Dialogue, Divine, DivineHot, HeroLevelPrivilege, Item, Area, TowerLevel, NPC,
                     NPCAttr, NPCAttrAdd, Skill, PVEAISelect, SkillEffect, MapConfig, Faction, Spirit, FECoef,
                     SpiritDiscipline, SpiritAttr, SpiritMagic, SpiritMagicSuit, EquipAttr, CombatCoef,
                     ItemMaterials, Energy, Mail, Vip = 34, StoreRepo, StoreRefresh, RandName, IllegalText,
                     PlayerGuideGroup, PlayerGuideStep, SignInReward, Activity, Rank, RankAward, Daily,
                     SceneSettings, ShortCutButtons, GoldFinger, GoldFingerBase, LevelRevive, WingAttr,
                     WingMaterials, WingAttach, LevelResetCost, PlayerGuideSceneSetting, BlackStore, Totem,
                     GuildIcon, GuildFacility, GuildDonate, GuildAuth, SocialMedia, MagicCompose,
                     SpiritFormula, RuneSlot, Rune, RuneSuit, HeadIconFrame, ObjectPath, GuildTreasure,
                     GuildManor, AD, BuildingAttr, HeroAttr, Start, UIPanels, Hero, Level, Building, Spawner,
                     SpawnerWave, End);

    using Json = base::Json;
    using Row = ConfigTable::Row;
    using Rows = ConfigTable::Rows;
    using Text = std::string_view;
    // Difficulty, chapter, section: the level's id.
    using ChapterMap = std::map<int, std::map<int, std::map<int, int>>>;

    // How many rows fill each column of name parts.
    struct NameCounts {
        int first = 0;
        int male = 0;
        int female = 0;
    };

    static GameDataManager& GetInstance();
    // The next GetInstance builds a fresh service.
    static void Release();

    // The entry of the online path: registers every kind, and starts all loads before any can finish.
    void LoadAll();
    // Loads one registered kind. When no load is left pending, `dataloadfinish` is broadcast.
    engine::Routine LoadData(eConfigFile fileType);
    // The array in the text, with a "nameHash" added to each row.
    static Json ParseData(Text text);
    // A name that is registered already is refused.
    void AddToConfigTable(const std::string& key, Json table);

    bool LoadFinish() const { return loadFinish_; }
    int loadingTableCount() const { return loadingTableCount_; }
    int totalTableCount() const { return totalTableCount_; }

    // Units, AI and combat (GameDataBattle.cpp)
    Row GetHeroAttrData(int level);
    // Those whose "needLevel" is above `fromLevel` and at most `toLevel`.
    Rows GetHeroLevelPrivilege(int fromLevel, int toLevel);
    Row GetHeroDataByType(int type);
    Row GetHeroData(int id);
    Row GetHeroData(Text name);
    Row GetNPCData(int id);
    Row GetNPCData(Text name);
    Json GetNPCArray();
    Row GetNPCAttrData(int type, int level);
    Row GetNPCAttrAddData(int id);
    // A copy of the attribute row, plus every column of the row that the NPC's "attrAddId" names. Without the
    // attribute row, an empty node that takes no writes.
    Row GetNPCAttrInLevel(int classType, int level, const Row& npcData);
    Row GetBuildingData(int id);
    Row GetBuildingData(Text name);
    Row GetBuildingAttrData(int type, int level);
    Row GetAvatarData(int id, eAvatarType type);
    Row GetAvatarData(Text name, eAvatarType type);
    std::string GetAvatarName(int id, eAvatarType type);
    // These two give -1 when there is no such unit.
    int GetAvatarID(Text name, eAvatarType type);
    int GetAvatarClassType(Text name, eAvatarType type);
    Row GetAvatarAttrData(eAvatarType type, int classType, int level, const Row& data);
    Row GetAIData(Text name);
    Rows GetPVEaISelectDataByInstanceType(Text type);
    Row GetSummonObjectData(Text name);
    Row GetFactionData(Text name);
    Row GetSkillEffectData(Text name);
    // The five-element coefficient: that of the level if it has one, else that of the quality.
    float GetFECoef(Text type, Text relation, int levelId, Text quality, int levelDiff, bool isMonster);

    // Levels, waves and dialogue (GameDataLevels.cpp)
    // Built at the first request for a type, and kept even when the table was not loaded by then.
    const ChapterMap& GetChapterAndLevel(eInstanceLevelType type);
    Row GetLevelData(int diff, int chapter, int section);
    Row GetLevelDataByID(int id);
    Row GetLevelDataByName(Text name);
    Rows GetLevelDataByType(Text type);
    Row GetAreaDataByMapName(Text name);
    Rows GetDialogueData(int group);
    Row GetSpawnerData(Text name);
    Row GetSpawnerWave(Text level, int wave);
    int GetSpawnerMaxWave(Text level);
    std::string GetSpawnerMaxWaveDropTableFELevel(const std::string& level);
    // The unit of each spawner of each wave, with repeats.
    std::vector<std::string> GetSpawnerAvatarNames(Text level);
    // A revive beyond the number of rows costs as much as the last row.
    int GetReviveCost(int times);
    Json GetLevelResetCostArr();
    int GetStoryLevelResetCost(int times);
    int GetMoonLevelResetCost(int times);
    // A reset that has no row costs as much as the highest.
    int GetMoonLevelResetCDCost(int times);

    // Settings, items and the economy (GameDataEconomy.cpp)
    Row GetSettingData(Text name);
    std::string GetSettingValue(Text name);
    // The first answer is kept, also the 0 of a miss.
    float GetSettingValueByGroupKey(Text group, Text key);
    // An object of each "key" and its "value".
    Json GetSettingByGroup(Text group);
    Row GetItemData(int id);
    // Silent while no table at all is loaded.
    Row GetItemData(Text name);
    Row GetDropTableData(Text name);
    Row GetDivineDataByName(Text name);
    Row GetDivineHot(int id);
    Row GetEquipmentAttr(Text subType, int level, int enhancedTimes);
    Row GetItemUpdateMaterials(Text item, int enhancedTimes);
    Row GetWingAttach(Text name);
    Row GetWingMaterialData(int enhancedTimes);
    Row GetWingAttr(Text wingName, int level);
    Row GetEnergyData();
    Json GetEnergyPrice();
    Json GetVipData();
    Row GetVipData(int id);
    // An object by store type of objects by refresh number.
    Json GetStoreRefreshData();
    Row GetStoreGoodsData(int id);
    Json GetMagicComposeData();
    Row GetMagicComposeData(int itemId);
    Json GetGoldFingerData();
    Json GetGoldFingerBaseData();

    // Spirits, runes and totems (GameDataSpirits.cpp)
    Row GetSpiritData(Text name);
    Row GetSpiritDataById(int id);
    Row GetSpiritDataById(Text id);
    Json GetSpiritArray();
    Rows GetSpiritDataListByCanSummon();
    Row GetSpiritAttributeByLevel(int level);
    std::map<int, int> GetSpiritLevelNeedExp();
    Row GetSpiritDisciplineDataByDiscipline(int discipline);
    Row GetSpiritMagicSuitData(Text spiritId, int quality, int qualityLevel);
    // Six magic ids for each of the spirit's suits that ranks below the one named.
    const std::vector<int>& GetSpiritMagicSuitAllData(Text spiritId, int quality, int qualityLevel);
    Row GetSpiritMagicData(int id);
    Row GetSpiritMagicDataByName(Text name);
    Row GetSpiritFormulaData(int id);
    // The spirits of a formula, and the formulas of a spirit. Null for an unknown one.
    const std::vector<std::string>* GetSpiritFormulaNameList(int id);
    const std::vector<int>* GetSpiritFormulaList(const std::string& spirit);
    Row GetTotemData(Text id);
    Row GetRuneDataById(int id);
    Row GetRuneDataByName(Text name);
    Row GetRuneSuitDataById(int id);
    Row GetRuneSlotData(Text element, int index);

    // Mail, rankings, names, activities and guilds (GameDataSocial.cpp)
    Row GetMailData(int id);
    Row GetSignInRewardData(int id);
    Json GetAchievementGuideData();
    Json GetAchievementData();
    Row GetRankData(Text name);
    Row GetRankData(int id);
    Rows GetRankDataByLevel(int level);
    Json GetRankAward(Text rankName);
    NameCounts GetRandNameParam();
    std::string GetRandName(bool male, NameCounts counts);
    bool IsIllegalText(Text text);
    // The banned words as a regular expression, unescaped. An empty word matches the empty text: skip such
    // matches.
    std::string GetIllegalTextPattern();
    Row GetActiveActivityData(int id);
    Json GetActiveActivityArr(bool onlyEnabled);
    Json GetDailyData();
    Row GetDailyData(Text name);
    Row GetGuildIconData(Text id);
    int GetGuildIconCount();
    Row GetGuildTreasureData(Text name);
    Json GetGuildManorArr();
    Row GetGuildManorData(int id);
    Row GetGuildFacility(Text name, int level);
    Row GetGuildDonate(Text name, int itemId);
    bool GetGuildAuth(Text operation, Text role);
    Json GetSocialMediaData();
    Json GetADDataArr();
    Row GetADData(int id);

    // Tutorial, scenes and interface (GameDataInterface.cpp)
    Row GetPlayerGroupData(int id);
    Row GetPlayerStepData(int id);
    Row GetGuideSceneData();
    Row GetSceneSettingData(int id);
    Json GetShortCutButtons();
    Row GetShortCutButtonsData(int id);
    // An empty chapter stands for any.
    Row GetShortCutButtonsData(Text levelType, Text chapter);
    Json GetFrameArray();
    Row GetObjectPathData(Text buttonId);

private:
    template <class Key, class Value>
    using Cache = base::OrderedMap<Key, Value>;

    void Initialize();
    void OnFileLoaded(eConfigFile fileType, const std::optional<std::string>& text);
    void OnLoadFinish();
    void BuildFormulaCaches();

    const ConfigTable& Table(eConfigFile kind) const;
    // Logs the error only when the table is not loaded at all.
    Json LoadedArray(eConfigFile kind, Text error) const;
    int ResetCost(Cache<int, int>& cache, Text timesColumn, Text costColumn, int times);

    std::map<eConfigFile, std::string> fileTable_;
    std::map<std::string, ConfigTable> configTable_;
    ConfigTable absentTable_;
    int loadingTableCount_ = 0;
    int totalTableCount_ = 0;
    bool loadFinish_ = false;

    // These fill at first use and are never emptied, except the two of formulas, which each finished load
    // rebuilds.
    std::map<eInstanceLevelType, ChapterMap> chapterList_;
    Cache<std::string, float> cacheFECoefDict_;
    Cache<std::string, float> particularCacheFECoefDict_;
    Cache<std::string, float> cacheGroupSettingValue_;
    Cache<std::string, std::string> cacheFEMaxWaveDropTable_;
    Cache<std::string, Row> cacheNPCAttrDataDict_;
    Cache<std::string, Row> cacheSpiritMagicSuitDict_;
    Cache<std::string, std::vector<int>> cacheSpiritMagicSuitAllDict_;
    Cache<int, int> cacheStoryLevelCost_;
    Cache<int, int> cacheMoonLevelCost_;
    Cache<std::string, std::vector<int>> cacheSpiritFormula1_;
    Cache<int, std::vector<std::string>> cacheSpiritFormula2_;
};

}  // namespace Tavrin
