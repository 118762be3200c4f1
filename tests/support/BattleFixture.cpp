/*
 * Builds a battlefield from table rows and templates held in memory, so that tests can spawn units
 * without the game's data. SetUp empties the tables, and PrepareField then adds factions, AI rows,
 * a skeleton and two templates before it starts the managers. Spawn turns a short recipe into a
 * row, an attribute row and a spawn descriptor, and hands these to the game's own AvatarManager.
 * ActivateLevel and Watch add a level row and a record of broadcasts where a test needs them.
 */
#include "support/BattleFixture.h"

#include "base/Text.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/attr/MonsterAttrInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/resources/Resources.h"
#include "kit/animation/SkeletonData.h"

namespace Tavrin::test {
namespace {

using base::Json;

// Names in a list are separated by "#". The faction "other" is its own enemy, so two of its units
// fight each other.
constexpr const char* kFactions = R"([
    {"name": "player", "friend": "player", "enemy": "evil#other"},
    {"name": "evil", "friend": "evil", "enemy": "player#other"},
    {"name": "other", "enemy": "player#evil#other"}])";

// The behaviours that skill states put in charge.
constexpr const char* kStateAIs = R"([
    {"name": "idle", "type": "idle", "isDefault": 1, "prior": 1},
    {"name": "retreat", "type": "retreat", "isDefault": 1, "prior": 1}])";

constexpr const char* kSkeleton = R"({"bones": [{"name": "root"}], "slots": [], "clips": {
    "idle": {"poses": [{"time": 0}, {"time": 1}]},
    "run": {"poses": [{"time": 0}, {"time": 1}]},
    "weak": {"poses": [{"time": 0}, {"time": 1}]},
    "attack": {"poses": [{"time": 0}, {"time": 0.5}], "events": [{"time": 0.2, "name": "fire"}]}}})";

// The body's skeleton name has to match the one that PrepareField registers.
constexpr const char* kUnit = R"({"children": [
    {"name": "body", "MeshRenderer": {}, "SkeletonAnimation": {"skeleton": "test_unit", "animation": "idle"}},
    {"name": "title", "position": [0, 2]},
    {"name": "targetSlot", "position": [0, 1]}]})";

// The merge goes one level deep: a member in the changes replaces the default of that name as a
// whole. Text that is not an object fails the test.
Json Merged(Json defaults, std::string_view changes) {
    const Json parsed = Json::Parse(changes);
    EXPECT_TRUE(parsed.IsObject()) << "not a JSON object: " << changes;
    for (const auto& [key, value] : parsed.Members()) defaults.Set(key, value);
    return defaults;
}

void AddJsonRow(std::string_view table, const Json& row) {
    AddRows(table, Json::Array({row}).ToString());
}

bool IsHeroKind(eAvatarType type) {
    return type == eAvatarType::hero || type == eAvatarType::heroremote;
}

// Tables exist for two kinds only, so a remote hero is looked up among the heroes, and a building
// among the monsters.
std::shared_ptr<AvatarInfo> FindRow(eAvatarType type, const std::string& name) {
    return AvatarInfo::GetInfo(name, IsHeroKind(type) ? eAvatarType::hero : eAvatarType::monster);
}

}  // namespace

void BattleFixture::SetUp() {
    EngineTest::SetUp();
    AddEmptyTables();
    PrepareField();
}

// Needs the tables to exist already, since it only adds to them. The rows and templates come
// before the managers, which may then rely on them.
void BattleFixture::PrepareField() {
    AddRows("Faction", kFactions);
    AddRows("AI", kStateAIs);
    kit::SkeletonData::Add("test_unit", kSkeleton);
    engine::Resources::AddTemplate(std::string(Utility::sPrefabsPath) + kUnitTemplate, Json::Parse(kUnit));
    engine::Resources::AddTemplate(std::string(Utility::sPrefabsPath) + kBareTemplate, Json::Object());

    GameManager::GetInstance();
    // As the level screens do before any battle, which lays out the lanes.
    GameManager::LevelSys().Init();
    GameBehaviour::GetInstance().OnUpdateFinish();
    // Units can be spawned before any frame has run, so the frame length is set by hand.
    GameBehaviour::SetDelt(kFrame);
    Units().Awake();
}

// Defaults are written first and the recipe's members over them. The recipe's row must not change
// "name", because Spawn finds both rows by recipe.name afterwards.
void BattleFixture::AddUnitRows(eAvatarType type, const UnitSpec& recipe) {
    const bool hero = IsHeroKind(type);
    const Json row = Json::Object({{"name", recipe.name},
                                   {"type", base::EnumName(type)},
                                   {"subType", hero ? "yx" : "normal"},
                                   {"faction", hero ? "player" : "evil"},
                                   {"prefab", kUnitTemplate},
                                   {"skills", base::Join(recipe.skills, "#")},
                                   {"scale", 1},
                                   {"size", 50},
                                   {"viewDist", 1000}});
    const Json attrs = Json::Object(
        {{"name", recipe.name}, {"hpMax", 100}, {"atkSpeed", 1}, {"atkDist", 200}, {"speed", 425.5}});
    AddJsonRow(hero ? "Hero" : "Monster", Merged(row, recipe.row));
    AddJsonRow(hero ? "HeroAttr" : "MonsterAttr", Merged(attrs, recipe.attrs));
}

AvatarPtr BattleFixture::Spawn(eAvatarType type, UnitSpec recipe) {
    // The counter is shared by all kinds, so a first unnamed unit gets the number 1 and the next
    // one 2, whatever its type.
    if (recipe.name.empty()) recipe.name = base::EnumName(type) + std::to_string(++unnamedUnits_);
    // For a name already in the table the recipe's row and attrs are ignored. Its lane, faction,
    // position and skills still apply, since they go into the descriptor or the call below.
    if (!FindRow(type, recipe.name)) AddUnitRows(type, recipe);
    const std::shared_ptr<AvatarInfo> row = FindRow(type, recipe.name);

    AvatarInstInfo& inst = recipe.inst;
    inst.wayId = recipe.lane;
    inst.faction = recipe.faction.empty() ? row->faction() : recipe.faction;
    if (IsHeroKind(type)) {
        inst.attInfo = HeroAttrInfo::byName()[recipe.name];
    } else {
        inst.attInfo = MonsterAttrInfo::byName()[recipe.name];
    }
    // The list is held by a shared pointer, so it is copied before skills are appended; otherwise
    // other holders of the same list would get them too. A caller that fills inst itself must
    // leave this pointer set.
    inst.skills = std::make_shared<AvatarInstInfo::SkillList>(*inst.skills);
    for (const std::string& skill : recipe.skills) inst.skills->emplace_back(skill, 1);

    // A row with a prefab of its own needs a template registered under the same prefix.
    const auto source = engine::Resources::LoadTemplate(Utility::sPrefabsPath + row->path());
    return Hold(Units().CreateAvatar(engine::Instantiate(source, {recipe.x, 0, 0}, {}), row, inst));
}

// The row is called "level" unless the JSON names it otherwise. The component gets its row before
// it becomes active, so it is never active without one.
std::shared_ptr<LevelInfo> BattleFixture::ActivateLevel(std::string_view jsonRow) {
    const Json row = Merged(Json::Object({{"name", "level"}}), jsonRow);
    AddJsonRow("Level", row);
    const auto component = std::make_shared<LevelComponentBase>();
    component->info = LevelInfo::datasByName()[row["name"].Text()];
    LevelComponentBase::SetActiveComponent(component);
    return component->info;
}

const std::vector<AvatarPtr>& BattleFixture::Watch(Messenger::eEvent event) {
    // Both the listener and the caller keep a reference to this list. A deque leaves its elements
    // in place when it grows at the end, so later calls do not disturb earlier lists; a vector
    // would move them.
    std::vector<AvatarPtr>& seen = watched_.emplace_back();
    Messenger::AddListener(
        event, Callback<AvatarBase*>(this, [&seen](AvatarBase* unit) { seen.push_back(Hold(unit)); }));
    return seen;
}

}  // namespace Tavrin::test
