#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "data/records/unit/CardEnums.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

struct AvatarInstInfo;

// A row of "Level": one battle of any mode. The lists of levels are built at their first use and then kept;
// a query that finds nothing gives null, 0 or an empty list.
class LevelInfo : public DataInfo {
public:
    BASE_NESTED_ENUM(eDiff, none, normal, hard, nightmare, hell, smelt, end);
    // The player attacks; defends; both sides attack; both defend.
    BASE_NESTED_ENUM(eFightMode, gong = 1, shou, duigong, tuxi, invalid);

    // One camp's chapter in the free mode.
    struct FreeLevelInfo {
        ECampType camp{};
        int chapterId = 0;
        int sections = 0;
    };

    using List = std::vector<std::shared_ptr<LevelInfo>>;
    using FreeLevels = base::OrderedMap<std::string, std::vector<FreeLevelInfo>>;
    using Enemies = base::OrderedMap<std::string, std::shared_ptr<AvatarInstInfo>>;

    static constexpr int maxStoryChapters = 15;

    static DataMgr<LevelInfo>& datas() { return DataMgr<LevelInfo>::Shared("Level"); }
    static DataStrIndex<LevelInfo>& datasByName() { return DataStrIndex<LevelInfo>::Shared("Level"); }

    // The highest open difficulty, as it was at the first call.
    static eDiff MaxDiff();

    // Story levels. A chapter needs a section above 1 to have a last section and to be counted.
    static const List& GetSections(std::string_view camp, eDiff diff, int chapter);
    static std::shared_ptr<LevelInfo> GetFirstSection(ECampType camp, eDiff diff, int chapter);
    static std::shared_ptr<LevelInfo> GetLastSection(ECampType camp, int chapter, eDiff diff);
    static std::shared_ptr<LevelInfo> GetSectionLevelInfo(ECampType camp, int chapter, int section,
                                                          eDiff diff);
    static int GetChapterCount(ECampType camp, eDiff diff);
    static std::string ChapterTitle(std::string_view camp, int chapter);
    static const List& GetStoryLevels(eDiff diff);

    // The other modes. Free chapters are keyed by their title; challenge levels come by section.
    static const List& GetUnifyLevels(eDiff diff);
    static const FreeLevels& GetFreeLevels(eDiff diff);
    static int GetFreeChapterId(eDiff diff, const std::string& title, ECampType camp);
    static const List& GetChallengeLevels(eFightMode mode);

    // Where things are won. Start-up scans the drop tables of the story and challenge levels; a scan that
    // finds no item is made again at the next call.
    static void ParaseSourceFromDropTables();
    static const List& GetItemSources(const std::string& name);
    static const List& GetExclusiveSources(const std::string& name);
    static const List& GetTreasureSources(const std::string& name);
    static std::string GetLevelNameForSource(const LevelInfo& level);

    // Its place in the game.
    const std::string& levelType() const { return getStrVal("type"); }
    const std::string& camp() const { return getStrVal("camp"); }
    const std::string& preLevel() const { return getStrVal("preLevel"); }
    int chapterId() const { return getIntVal("chapter"); }
    int sectionId() const { return getIntVal("section"); }
    int SubLevel() const { return getIntVal("Level"); }
    int reqLevel() const { return getIntVal("reqLevel"); }
    int times() const { return getIntVal("times"); }
    eDiff diff() const { return static_cast<eDiff>(getIntVal("diff")); }
    int index() const { return chapterId() * 100 + sectionId(); }
    // Seconds to wait after a win; the column holds minutes.
    int cooldown() const { return getIntVal("cooldown") * 60; }
    bool oneTime() const { return getFlagVal("oneTime"); }

    // What the screens show.
    const std::string& icon() const { return getStrVal("icon"); }
    const std::string& desc() const { return getStrVal("desc"); }
    const std::string& mapName() const { return getStrVal("mapName"); }
    const std::string& camera() const { return getStrVal("camera"); }
    const std::string& enterLevelDialogueGroup() const { return getStrVal("enterLevelDialogueGroup"); }
    int battlePoint() const { return getIntVal("battlePoint"); }

    // The battle.
    const std::string& playerFightMode() const { return getStrVal("playerFightMode"); }
    const std::string& monsterFightMode() const { return getStrVal("monsterFightMode"); }
    eFightMode fightMode() const;
    int MaxScore() const { return getIntVal("MaxScore"); }
    int playerScore() const { return getIntVal("playerScore"); }
    int durTime() const { return getIntVal("durTime"); }
    int mp() const { return getIntVal("mp"); }
    int tasks() const { return getIntVal("tasks"); }
    bool hasTask() const { return tasks() > 0; }
    float shouArea() const { return getFloatVal("shouArea"); }
    bool canRevive() const { return getFlagVal("canRevive"); }
    bool CanSpeedup() const { return true; }
    bool hasBoss() const;
    // Appends the (spawner name, lane) of each home building of "player" or "evil".
    void homeBuildingSpawner(std::string_view faction,
                             std::vector<std::pair<std::string, int>>& buildings) const;
    // The strongest descriptor of each enemy, in the order first met.
    Enemies GetMonsters() const;

    // Rewards. A unify level's normal drop is that of the stage the player has reached.
    std::string normalDrop() const;
    const std::string& firstDrop() const { return getStrVal("firstDrop"); }
    const std::string& worldDrop() const { return getStrVal("worldDrop"); }
    int money() const { return getIntVal("money"); }
    int exp() const { return getIntVal("exp"); }
};

}  // namespace Tavrin
