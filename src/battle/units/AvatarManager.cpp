/*
 * Takes a unit from model to registry and out again. SpawnAvatar gets the model from the pool or
 * an asynchronous load, and both ways end in FinishSpawn, where CreateAvatar builds a holder whose
 * behaviour yields the unit. OnAvatarAdd enters a unit in avatars_, lanes_ and laneIndex_, and
 * these must agree until OnAvatarDelete takes it out of all three. A death leaves the unit listed;
 * destruction moves it to retired_, which the next CustomUpdate empties.
 */
#include "battle/units/AvatarManager.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "battle/ai/ComponentAI.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/StarAutoActiveBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"

namespace Tavrin {
namespace {

constexpr float kLevelEndKillDelay = 0.1f;
constexpr float kLaneKillDelay = 1;

// The models of the better heroes wear their stars.
void ShowStars(const engine::SceneObject& model, const AvatarInfo& info, int stars) {
    if (info.quality() < static_cast<int>(eQuality::purple) || info.subType() != "yx") return;
    if (const auto display = model.GetComponent<StarAutoActiveBehaviour>()) {
        display->SetStars(stars);
    } else {
        engine::Log::Warning(base::Format("Prefab:{0} 没有组件StarAutoActiveBehaviour", info.path()));
    }
}

}  // namespace

AvatarManager& AvatarManager::GetInstance() {
    return base::FirstUse<AvatarManager>();
}

// A second sign-in keeps the roots that it finds.
void AvatarManager::Awake() {
    if (!AvatarRoot) AvatarRoot = engine::SceneObject::Create("Avatar");
    if (!BulletRoot) BulletRoot = engine::SceneObject::Create("Bullet");
    if (!SoundRoot) SoundRoot = engine::SceneObject::Create("Sound");
    if (!ShakeRoot) ShakeRoot = engine::SceneObject::Create("Shake");
}

void AvatarManager::CustomUpdate() {
    // Comes before the pause test, so destroyed units are released while the level is paused too.
    retired_.clear();
    if (GameManager::LevelSys().bPause) return;
    // A step may add and destroy units, so this walks a copy.
    const std::vector<AvatarPtr> units = avatars_;
    // Newest units step first. One destroyed by an earlier step is still held by the copy, but its
    // Behaviour reads null and it is skipped.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        if (const auto& view = (*unit)->Behaviour()) view->CustomUpdate();
    }
}

void AvatarManager::Reset() {
    // OnDead(true) can recycle the unit and so erase it from avatars_, hence the copy. One death
    // may destroy units further on, hence the validity test.
    for (const AvatarPtr& unit : std::vector(avatars_)) {
        if (AvatarBase::IsValid(unit.get())) unit->OnDead(true);
    }
    laneIndex_.Clear();
    avatars_.clear();
    lanes_.clear();
    // Must follow the loop above, whose deaths add to these counts.
    deadCounts_.clear();
    if (AvatarRoot) Utility::RemoveAllChild(AvatarRoot);
    if (BulletRoot) Utility::RemoveAllChild(BulletRoot);
}

void AvatarManager::SpawnAvatar(SpawnCallback callback, engine::Vec3 position,
                                std::shared_ptr<AvatarInfo> info, const AvatarInstInfo& instInfo,
                                engine::Quat rotation) {
    if (!info) {
        DebugManager::LogError("SpawnAvatar failed, no avatar info.");
        callback(nullptr);
        return;
    }

    const std::string path = Utility::sPrefabsPath + (instInfo.path.empty() ? info->path() : instInfo.path);
    // A load may finish after the caller's descriptor is gone, so the closure keeps its own. Clone
    // still shares the equipment and skill lists, so a change to those before the load ends shows
    // in the unit.
    const auto finish = [this, callback, info, inst = instInfo.Clone()](engine::SceneObject* model) {
        callback(FinishSpawn(model, info, inst));
    };
    if (const auto pooled = CacheManager::GetInstance().Spawn(path, position, rotation)) {
        finish(pooled);
    } else {
        Utility::InstantiateAvatarAsync({this, finish}, path, nullptr, position, rotation);
    }
}

AvatarBase* AvatarManager::FinishSpawn(engine::SceneObject* model, const std::shared_ptr<AvatarInfo>& info,
                                       const AvatarInstInfo& instInfo) {
    if (!model) {
        DebugManager::LogError("no prefab load for avatar:" + info->name());
        return nullptr;
    }
    // A pooled model may still have its flag from an earlier use. The offset is in model space:
    // height 2 at scale 1.5 puts the flag 3 above the model's origin.
    if (!model->Find("topFlag"))
        engine::SceneObject::Create("topFlag", model)->SetLocalPosition({0, info->height(), 0});
    model->SetLocalScale(engine::Vec3(instInfo.scale));

    AvatarBase* unit = CreateAvatar(model, info, instInfo);
    // The model shows its stars also when no unit could be made of it.
    ShowStars(*model, *info, instInfo.star);
    return unit;
}

AvatarBase* AvatarManager::CreateAvatar(engine::SceneObject* model, std::shared_ptr<AvatarInfo> info,
                                        const AvatarInstInfo& instInfo) {
    if (!model) {
        DebugManager::LogError("CreateAvatar Error, ownerobj is null.");
        return nullptr;
    }
    // Reset leaves the counter running, so numbers are not reused between levels. A descriptor
    // without a faction leaves a gap: "wolf", "" and 7 give "wolf__7".
    const std::string name = base::Format("{0}_{1}_{2}", info->name(), instInfo.faction, ++avatarCount_);
    const auto holder = engine::SceneObject::Create(name, AvatarRoot);
    holder->SetLayerOfTree(engine::Layers::Index(AvatarBehaviour::kLayer));

    const auto view = holder->AddComponent<AvatarBehaviour>();
    view->AddInitAvatarObj(model);
    view->Initialize(std::move(info), instInfo);
    // Tested again because the Ref reads null if the view was destroyed during Initialize.
    return view ? view->Avatar() : nullptr;
}

std::uint32_t AvatarManager::LaneMark(const AvatarBase& unit) {
    // The building bit must lie outside the side bits, or a building could pass for another side.
    // With a side mark of 2, a building gets 65536 + 2 = 65538.
    static_assert((kBuildingMark & ComponentFaction::kSideMarks) == 0);
    return ComponentFaction::MarkOf(unit) | (unit.IsBuilding() ? kBuildingMark : 0);
}

void AvatarManager::OnAvatarAdd(AvatarBase* unit) {
    if (!unit) return;
    avatars_.push_back(Hold(unit));
    lanes_[unit->wayId()].push_back(Hold(unit));
    laneIndex_.Add(*unit, LaneMark(*unit));
    // Sent last, so listeners already find the unit in every list.
    Messenger::Broadcast(Messenger::eEvent::AvatarAdd, unit);
}

// Runs for final deaths only: OnDead returns before this call when an automatic revival is used
// up. Other units drop the dead one as blocker and target here, since it stays listed as a corpse.
void AvatarManager::OnAvatarDead(AvatarBase* unit) {
    if (!unit) return;
    for (const AvatarPtr& other : avatars_) {
        AIUserData& blackboard = other->GetAIComponent()->UserData();
        if (blackboard.BlockAvatar() == unit) blackboard.ClearBlockAvatar();
        if (blackboard.skillTargetAvatar() == unit) blackboard.ClearTargetAvatar();
    }
    ++deadCounts_[unit->AvatarName()];
}

void AvatarManager::OnAvatarDelete(AvatarBase* unit) {
    if (!unit) return;
    // Held here before the erasures, which could otherwise drop the last reference while the
    // unit's own calls are still running.
    const AvatarPtr& leaving = retired_.emplace_back(Hold(unit));
    std::erase(avatars_, leaving);
    // Looks in the lane that wayId gives now, so it must be the same as at OnAvatarAdd.
    std::erase(lanes_[unit->wayId()], leaving);
    laneIndex_.Remove(*unit);
    Messenger::Broadcast(Messenger::eEvent::AvatarDelete, unit);
}

void AvatarManager::OnFactionChanged(const AvatarBase& unit) {
    // The index stores the mark, so call this after the faction has changed; lane queries filter
    // by the old side until then.
    laneIndex_.Remark(unit, LaneMark(unit));
}

void AvatarManager::KillAll() {
    // The delay is above zero, so KillAfter waits before it sets hp to 0 and no unit leaves the
    // list during this walk. The lane kills below rely on the same.
    for (const AvatarPtr& unit : avatars_) unit->KillSelf(kLevelEndKillDelay);
}

void AvatarManager::KillAvatarsExpBuilding(int wayId) {
    for (const AvatarPtr& unit : Lane(wayId)) {
        if (!unit->IsBuilding()) unit->KillSelf(kLaneKillDelay);
    }
}

void AvatarManager::KillAvatars(int wayId, FactionInfo::eFaction faction) {
    for (const AvatarPtr& unit : Lane(wayId)) {
        if (faction == FactionInfo::eFaction::none ||
            unit->GetFactionComponent()->CurEFunction() == faction) {
            unit->KillSelf(kLaneKillDelay);
        }
    }
}

void AvatarManager::KillAvatars(int wayId, const std::string& subType) {
    for (const AvatarPtr& unit : Lane(wayId)) {
        if (unit->SubType() == subType) unit->KillSelf(kLaneKillDelay);
    }
}

void AvatarManager::TriggerAllAvatar(bool isShow) {
    // Recorded even when there is no main camera to change.
    isAvatarShow = isShow;
    const auto camera = engine::Camera::Main();
    if (!camera) return;
    const engine::LayerMask units = engine::Layers::Mask(AvatarBehaviour::kLayer);
    // Only the unit layer's bit changes: with mask 0111 and unit bit 0100, hiding gives 0011 and
    // showing gives 0111 back.
    camera->cullingMask = isShow ? camera->cullingMask | units : camera->cullingMask & ~units;
}

int AvatarManager::GetAvatarDeadCount(const std::string& name) const {
    const auto found = deadCounts_.find(name);
    return found == deadCounts_.end() ? 0 : found->second;
}

// The span views the stored vector, so adding or erasing a unit on that lane invalidates it. An
// unknown lane gives an empty span and no new entry.
std::span<const AvatarPtr> AvatarManager::Lane(int wayId) const {
    const auto found = lanes_.find(wayId);
    if (found == lanes_.end()) return {};
    return found->second;
}

}  // namespace Tavrin
