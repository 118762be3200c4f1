/*
 * Builds a unit's worn pieces, mounts weapon and wings on its model, and sums the attributes of
 * the pieces. Initialize binds the unit and fills the bag before it mounts or sums anything. Later
 * changes of a piece go through OnPiecesChanged, which sums again and then has the unit refresh
 * its total. Mounting works apart from the sums: it adds attach points to the model, and
 * PutOffWing clears them.
 */
#include "player/model/EquipmentBag.h"

#include <algorithm>

#include "base/Text.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/EquipAttachPoint.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentSpirit.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "data/records/attr/EquipAttrInfo.h"
#include "data/records/item/EquipmentInfo.h"
#include "player/model/ItemFactory.h"
#include "player/model/PlayerLocal.h"

namespace Tavrin {
namespace {

using Slot = Item::eItemSubType;

// Offset, scale and rotation, written as "x|y|z#x|y|z#x|y|z".
using WingPose = std::array<engine::Vec3, 3>;

// Reads "0|1|0#1|1|1#0|90|0" as offset (0, 1, 0), scale (1, 1, 1) and rotation (0, 90, 0). Fewer
// than three groups, or a number that does not parse, voids the whole pose; groups after the third
// and numbers after an axis triple are ignored.
std::optional<WingPose> ParseWingPose(const std::string& text) {
    WingPose pose{};
    const std::vector<std::string> groups = base::Split(text, '#');
    if (groups.size() < pose.size()) return std::nullopt;
    for (size_t group = 0; group < pose.size(); ++group) {
        std::vector<std::string> numbers = base::Split(groups[group], '|');
        numbers.resize(engine::Vec3::length());
        for (int axis = 0; axis < engine::Vec3::length(); ++axis) {
            const std::optional<float> number = base::ParseFloat(numbers[axis]);
            if (!number) return std::nullopt;
            pose[group][axis] = *number;
        }
    }
    return pose;
}

}  // namespace

// The map is made once and afterwards changed in place, so whoever holds CombatAttr() sees later
// sums without asking again.
EquipmentBag::EquipmentBag() : combatAttr_(std::make_shared<AvatarAttr>()) {}

void EquipmentBag::Initialize(AvatarBase* unit) {
    Bag::Initialize(unit);
    for (const std::string& name : *unit->InstData().equipments) {
        // A piece that cannot be made is null here, and AddItem skips it. A name listed twice
        // becomes one stack with a higher count, but its attributes are summed once, because the
        // sum ignores counts.
        AddItem(std::dynamic_pointer_cast<Equipment>(ItemFactory::CreateEquipment(name, unit, 1, 0)));
    }
    PutOnAll(unit->Owner());
    UpdateCombatAttr();
}

std::shared_ptr<Equipment> EquipmentBag::GetSlotItem(const std::string& slot) const {
    // The bag is keyed by item name, so a slot is found by scanning for the subtype; the first
    // match wins.
    for (const auto& [name, piece] : itemDict_) {
        if (piece->ItemSubType == slot) return std::dynamic_pointer_cast<Equipment>(piece);
    }
    return nullptr;
}

int EquipmentBag::GetWingId() const {
    const auto wing = GetSlotItem(Slot::wing);
    return wing ? wing->ItemId() : 0;
}

std::vector<std::string> EquipmentBag::GetSkillNames() const {
    std::vector<std::string> names;
    const AvatarBase* unit = GetAvatar();
    if (!unit || unit->GetFactionComponent()->CurEFunction() != FactionInfo::eFaction::player) return names;
    for (const auto& [name, piece] : itemDict_) {
        const auto row = std::dynamic_pointer_cast<EquipmentInfo>(piece->Info());
        // The row's skill text is added whole, as one entry per piece.
        if (row && !row->skills().empty()) names.push_back(row->skills());
    }
    return names;
}

// Attributes

// Emptied in place: the unit's equip layer is this very map.
void EquipmentBag::UpdateCombatAttr() {
    *combatAttr_ = {};
    // Leaving after the map was emptied means that such a unit has no equipment attributes, not
    // stale ones.
    if (!GetAvatar() || GetAvatar()->InstData().faction == "evil") return;
    for (const auto& [name, item] : itemDict_) {
        if (const auto piece = std::dynamic_pointer_cast<Equipment>(item)) AddToCombatAttr(*piece);
    }
}

// Gathers three sources: smelting bonuses, the piece's attribute row and its own upgrade values.
// An attribute smelted at 5 with 20 in the row stands at 25 in `bonuses` before the upgrade value
// joins it. A piece without a row still brings the other two.
void EquipmentBag::AddToCombatAttr(const Equipment& piece) {
    AvatarAttr bonuses(piece.extraPropList);
    if (const auto row = EquipAttrInfo::byName()[piece.ItemName]) {
        for (int slot = 0; slot < AttrKey::kCombatCount; ++slot) {
            const AttrKey key = AttrKey::AtSlot(slot);
            bonuses.AddAttr(key, row->getFloatVal(key.Name()));
        }
    }
    const AvatarAttr upgrades(piece.Attr());
    ComponentAttribute::AddCombatAttr(&bonuses, combatAttr_.get());
    ComponentAttribute::AddCombatAttr(&upgrades, combatAttr_.get());
}

void EquipmentBag::OnPiecesChanged() {
    // The sums come first, since the total is built on the equip layer that they fill.
    UpdateCombatAttr();
    if (AvatarBase* unit = GetAvatar()) unit->GetAttrComponent()->UpdateTotalAttr();
}

// Upgrades

bool EquipmentBag::CanEquipUpgrade() const {
    // Wings are left out of this check; CanSlotItemUpgrade can still be asked about them.
    constexpr std::array kSlots = {Slot::helmet, Slot::armor, Slot::weapon, Slot::trousers, Slot::shoes};
    return std::ranges::any_of(kSlots, [&](const char* slot) { return CanSlotItemUpgrade(slot); });
}

bool EquipmentBag::CanSlotItemUpgrade(const std::string& slot) const {
    const auto piece = GetSlotItem(slot);
    return piece && piece->CanEnhance();
}

void EquipmentBag::UpdateSlotExProp(const std::string& slot, Equipment::Bonuses bonuses) {
    // The new list replaces the old one, so bonuses missing from it are lost.
    if (const auto piece = GetSlotItem(slot)) piece->extraPropList = std::move(bonuses);
    OnPiecesChanged();
}

void EquipmentBag::UpdateSlot(std::shared_ptr<Equipment> oldPiece, const std::string& slot) {
    const base::Json entry = GameManager::LocalPlayer().GetEquipmentData(slot);
    const base::Json row = entry ? GameDataManager::GetInstance().GetItemData(entry["id"].AsInt()) : nullptr;
    const auto piece = std::dynamic_pointer_cast<Equipment>(
        ItemFactory::CreateEquipment(row["name"].AsString(), GetAvatar(), 1, entry["enhanced"].AsInt()));
    // The new piece is made before the old one is touched, so a failure leaves the bag as it was.
    if (!piece) return DebugManager::LogError("EquipmentBag::UpdateSlot: failed to get slot " + slot + ".");

    // If the names differ, the old piece would otherwise stay beside the new one, and GetSlotItem
    // could still return it.
    if (oldPiece) itemDict_.erase(oldPiece->ItemName);
    itemDict_[piece->ItemName] = piece;
    if (GetAvatar()) GetAvatar()->OwnerCharacter()->UpdateHeroEquipments(*piece);
    OnPiecesChanged();
}

// Mounts

void EquipmentBag::PutOnAll(engine::SceneObject* model) {
    const AvatarBase* unit = GetAvatar();
    // Wings first, because putting them on takes everything else off.
    if (unit && unit->Behaviour()) PutOnWing(unit->Behaviour()->GetActiveAvatarObject(), "");
    // The weapon goes on the model passed in, while the wings go on the behaviour's active object.
    PutOnEquip(model, Slot::weapon, rightHandPointName);
}

void EquipmentBag::PutOnEquip(engine::SceneObject* model, const std::string& slot,
                              const std::string& mountName) {
    const auto piece = GetSlotItem(slot);
    if (!piece) return;
    const auto mount = Utility::SearchSubObject(model, mountName);
    if (!mount)
        return DebugManager::LogWarning("EquipmentBag::PutOnEquip, slotPoint not found : " + mountName);
    // This adds an attach point and removes none. The right-hand prefab is used whatever the slot.
    mount->AddComponent<EquipAttachPoint>()->Attach(piece->rightHandPrefabPath(), engine::kZero,
                                                    engine::kOne);
}

void EquipmentBag::PutOnWing(engine::SceneObject* model, const std::string& attachName) {
    const auto wing = GetSlotItem(Slot::wing);
    // Without wings the path is empty, and the call just clears the model.
    PutOnWing(model, attachName, wing ? wing->PrefabPath : "", Slot::wing);
}

// Shows wings by table id; they need not be in the bag, which stays unchanged.
void EquipmentBag::TryOnWing(engine::SceneObject* model, int wingId, const std::string& attachName) {
    const base::Json row = GameDataManager::GetInstance().GetItemData(wingId);
    PutOnWing(model, attachName, row["prefab"].AsString(), row["subType"].AsString());
}

void EquipmentBag::PutOnWing(engine::SceneObject* model, const std::string& attachName,
                             const std::string& wingPath, const std::string& wingClass) {
    // Clearing comes before the checks below, so a missing row or bad pose leaves the model with
    // no mounts, the weapon included. A caller that wants the weapon kept must mount it again
    // afterwards, as PutOnAll does.
    PutOffWing(model);
    if (wingPath.empty()) return;
    const std::string wearer = attachName.empty() ? FormName() : attachName;
    const base::Json row = GameDataManager::GetInstance().GetWingAttach(wearer);
    if (!row) return;

    // The class is part of the column name: "wing" reads "wingwingLeft" and "wingwingRight".
    const std::optional<WingPose> left = ParseWingPose(row["wing" + wingClass + "Left"].AsString());
    const std::optional<WingPose> right = ParseWingPose(row["wing" + wingClass + "Right"].AsString());
    if (!left || !right) return DebugManager::LogError("Wing attach data is incorrect : " + wearer);
    const std::string mountName = row["apDouble"].AsString();
    const auto mount = Utility::SearchSubObject(model, mountName);
    if (!mount) return DebugManager::LogWarning("Cannot find wing socket : " + mountName);

    const auto point = mount->AddComponent<EquipAttachPoint>();
    // Both wings hang from one attach point and share the prefab; their poses alone set them
    // apart.
    for (const auto& [offset, scale, rotation] : {*left, *right}) {
        point->AttachWing(Utility::sPrefabsPath + wingPath, offset, scale, rotation);
    }
}

void EquipmentBag::PutOffWing(engine::SceneObject* model) {
    if (!model) return;
    for (const auto& point : model->GetComponentsInChildren<EquipAttachPoint>()) engine::Destroy(point);
}

// Names the form whose wing row applies: the replaced spirit's name if there is one, else the
// current spirit's, else the avatar's own when no spirit form is active.
std::string EquipmentBag::FormName() const {
    const AvatarBase* unit = GetAvatar();
    if (!unit) return {};
    const ComponentSpirit* spirits = unit->GetSpiritComponent();
    if (!spirits || !spirits->IsInSpirit()) return unit->AvatarName();
    const std::string replaced = spirits->CurrentReplacedSpiritName();
    return replaced.empty() ? spirits->CurrentSpiritName() : replaced;
}

}  // namespace Tavrin
