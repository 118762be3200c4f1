/*
 * Keeps the level's map and the lane markers in step with battle messages. On waking, the
 * component becomes the shared instance and subscribes to three messages. The level start reads
 * afresh which lanes are open, hides the guides and loads the map, while later lane messages
 * change only the stored flags, which ShowWay reads when it is next called. Lanes count from 1 but
 * the per-lane arrays run from the highest lane down, so a lane number goes through EntryOf before
 * it indexes one.
 */
#include "ui/battle/field/CombatBackground.h"

#include "base/FirstUse.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/CombatInstInfo.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "data/records/level/LevelInfo.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Resources.h"

namespace Tavrin {
namespace {

using Event = Messenger::eEvent;

constexpr int kLanes = SystemLevel::wayCount;

engine::Ref<CombatBackground>& Live() {
    return base::FirstUse<engine::Ref<CombatBackground>>();
}

bool IsLane(int lane) {
    return lane >= 1 && lane <= kLanes;
}

// With three lanes, lane 3 gives entry 0 and lane 1 gives entry 2. Any other number would index
// outside the arrays, so callers check IsLane or loop over the valid lanes.
int EntryOf(int lane) {
    return kLanes - lane;
}

std::string MapPath(const LevelInfo& level) {
    return "Prefab/BG/" + level.mapName();
}

}  // namespace

ENGINE_COMPONENT(CombatBackground);

engine::Ref<CombatBackground> CombatBackground::Inst() {
    return Live();
}

void CombatBackground::Describe(engine::Fields& fields) {
    fields("wayTips", wayTips_);
    fields("warningTips", warningTips_);
    fields("Buffs", buffs_);
    fields("Lines", lines_);
    fields("Scene", scene_);
}

void CombatBackground::OnWake() {
    Live() = this;
    Messenger::AddListener(Event::globalEffectAdd, this, &CombatBackground::OnGlobalEffectAdd);
    Messenger::AddListener(Event::wayEnabled, this, &CombatBackground::OnWayEndabled);
    Messenger::AddListener(Event::levelstart, this, &CombatBackground::OnLevelStart);
    // No lane has the number -1, so this hides every warning.
    SetWarningTip(-1);
}

void CombatBackground::OnDestroy() {
    Messenger::RemoveListener(Event::globalEffectAdd, this, &CombatBackground::OnGlobalEffectAdd);
    Messenger::RemoveListener(Event::wayEnabled, this, &CombatBackground::OnWayEndabled);
    Messenger::RemoveListener(Event::levelstart, this, &CombatBackground::OnLevelStart);
}

void CombatBackground::ForeseeMap(const LevelInfo& level) {
    const Object map = engine::Resources::LoadTemplate(MapPath(level));
    if (!map) return;
    for (const engine::Ref<engine::SpriteRenderer>& drawn :
         map->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (const engine::Texture* picture = engine::Art::FindSprite(drawn->sprite)) picture->Foresee();
    }
}

void CombatBackground::OnLevelStart(const std::shared_ptr<LevelInfo>& level) {
    for (int lane = 1; lane <= kLanes; ++lane)
        OnWayEndabled(lane, GameManager::LevelSys().isWayEnabled(lane));
    ShowWay(false);
    LoadMap(*level);
}

void CombatBackground::LoadMap(const LevelInfo& level) {
    // The old map goes first, so a level whose map fails to load leaves the scene node empty.
    Utility::RemoveAllChild(scene_);
    const Object map = CTools::loadPrefab(MapPath(level), scene_);
    if (!map) return;

    using enum LevelInfo::eFightMode;
    const LevelInfo::eFightMode mode = level.fightMode();
    // The left camp is hidden in gong and tuxi, the right one in shou and tuxi; other modes show
    // both. A map without these nodes is left as loaded.
    if (const Object camp = map->Find("LeftSlot")) camp->SetActive(mode != gong && mode != tuxi);
    if (const Object camp = map->Find("RightSlot")) camp->SetActive(mode != shou && mode != tuxi);
}

void CombatBackground::OnWayEndabled(int lane, bool enabled) {
    if (IsLane(lane)) wayEnabled_[EntryOf(lane)] = enabled;
}

void CombatBackground::ShowWay(bool show) {
    // A closed lane keeps its guide hidden, but the lines follow `show` alone.
    for (int entry = 0; entry < kLanes; ++entry) wayTips_[entry]->SetActive(show && wayEnabled_[entry]);
    for (const Object& line : lines_) line->SetActive(show);
}

void CombatBackground::SetWarningTip(int lane) {
    for (int each = 1; each <= kLanes; ++each) warningTips_[EntryOf(each)]->SetActive(each == lane);
}

void CombatBackground::OnGlobalEffectAdd(const std::shared_ptr<GlobalEffectInfo>& effect) {
    if (!effect->effect || !IsLane(effect->wayId)) return;
    CTools::loadPrefab(Utility::sParticlePrefabsPath + std::string("seized-common"),
                       buffs_[EntryOf(effect->wayId)]);
}

}  // namespace Tavrin
