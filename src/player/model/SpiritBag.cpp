/*
 * Holds the spirits and magics of one unit, built from the record of the character that owns it,
 * and keeps the slots of the equipped spirits. Spirits are stored by name, while the record knows
 * them by object id. Building them ends in one pass that refills the slots, sorts by battle points
 * and refreshes the formulas; the searches for the strongest unequipped spirits rely on that
 * sorted list. Equipping or removing a spirit writes the slot to the bag and to the spirit system
 * together and then broadcasts the change.
 */
#include "player/model/SpiritBag.h"

#include <algorithm>

#include "base/Text.h"
#include "battle/scene/level/LevelBehaviour.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentSpirit.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "player/model/Player.h"
#include "player/model/Spirit.h"
#include "systems/growth/ItemGainInfo.h"
#include "systems/growth/SystemSpirit.h"

namespace Tavrin {
namespace {

using base::Json;

// No real compose tree is this deep; one that is must lead back to itself.
constexpr int kMaxComposeDepth = 32;

// The first spirit that matches, or null.
template <class Predicate>
std::shared_ptr<Spirit> FirstOf(const SpiritBag::Spirits& spirits, Predicate matches) {
    const auto found = std::ranges::find_if(spirits, [&](const auto& spirit) { return matches(*spirit); });
    return found == spirits.end() ? nullptr : *found;
}

Json StaticRowOf(const Json& record) {
    return GameDataManager::GetInstance().GetSpiritDataById(record["id"].AsInt());
}

// Walks down the compose tree. Making 2 at 3 pieces each with 4 held leaves 2 missing: needs grows
// by 2, the id is noted and its own formula is followed for 2. With 10 held nothing is missing, so
// needs grows by the 3 for one piece and the branch ends. An id missing on two branches is listed
// twice.
void AddComposeNeeds(const SpiritBag& bag, MagicCounts& needs, std::vector<int>& ids, int magicId, int count,
                     int depth) {
    DebugManager::Log(base::Format("GetNeedMagicComposeMatDeep : {0} - {1}", magicId, count));
    // Stops a formula that leads back to its own magic, which could otherwise recurse without end.
    // What has been gathered so far stays in needs and ids.
    if (depth > kMaxComposeDepth)
        return DebugManager::LogError(base::Format("Magic {0} needs itself", magicId));
    for (const auto& [id, perPiece] : SpiritMagic::GetFormula(magicId).ReqMagicsDict) {
        const int missing = base::SaturatingSub(base::SaturatingMul(perPiece, count), bag.GetMagicCount(id));
        needs[id] = base::SaturatingAdd(needs[id], missing > 0 ? missing : perPiece);
        if (missing <= 0) continue;
        ids.push_back(id);
        AddComposeNeeds(bag, needs, ids, id, missing, depth + 1);
    }
}

}  // namespace

void SpiritBag::Initialize(AvatarBase* unit) {
    Bag::Initialize(unit);
    Formula.Init(this);
    CreateSpiritFromData();
    CreateMagicFromData();
}

void SpiritBag::Update() {
    if (spiritDict_.empty()) return;  // Most units carry none, and the slots would be read for nothing.
    // Cooldowns run down only for spirits in a slot; one taken out keeps its remaining time until
    // it is slotted again. The clamp turns 0.01 seconds less a frame of 0.03 into 0.
    for (const std::string& name : spiritSlot_) {
        const auto* spirit = name.empty() ? nullptr : spiritDict_.Find(name);
        if (spirit && (*spirit)->spiritCD > 0) {
            (*spirit)->spiritCD = std::max(0.0f, (*spirit)->spiritCD - GameBehaviour::delt());
        }
    }
}

Player* SpiritBag::PlayerData() const {
    return GetAvatar() ? dynamic_cast<Player*>(GetAvatar()->OwnerCharacter()) : nullptr;
}

Json SpiritBag::Record() const {
    const Character* character = GetAvatar() ? GetAvatar()->OwnerCharacter() : nullptr;
    return character ? character->Data() : Json();
}

Json SpiritBag::RecordOrWarn() const {
    const Json record = Record();
    if (!record && !Utility::IsInEditor) DebugManager::LogWarning("data is null.");
    return record;
}

// Spirits

void SpiritBag::CreateSpiritFromData() {
    // Emptied before the record is checked, so a missing record leaves no spirits behind. The
    // spirits are built anew: pointers taken earlier refer to the old objects, and cooldowns do
    // not carry over.
    spiritDict_.clear();
    sortedSpiritList_.clear();
    const Json record = RecordOrWarn();
    if (!record) return;
    for (const std::string& objId : record["spirits"].Keys()) AddSpirit(objId, false);
    OnSpiritsChanged();
}

void SpiritBag::OnSpiritsChanged() {
    UpdateSpiritSlot();
    SortSpiritDicByBattlePoint();
    Formula.Refresh();
}

void SpiritBag::AddSpirit(const std::string& objId, bool refresh) {
    if (const auto held = GetSpirit(objId)) return UpdateSpirit(*held);
    const Json record = Record()["spirits"][objId].AsObject();
    const Json staticRow = record ? StaticRowOf(record) : Json();
    if (!staticRow) return;

    auto spirit = std::make_shared<Spirit>();
    spirit->Initialize(GetAvatar());
    spirit->SetSpiritData(this, staticRow, record, objId);
    spirit->SetSpiritPrevInfo();
    AddSpirit(spirit);
    if (refresh) OnSpiritsChanged();
}

void SpiritBag::AddSpirit(std::shared_ptr<Spirit> spirit) {
    // A second spirit of the same name replaces the first. The callback runs before the slots and
    // the sorted list take in the new spirit.
    spiritDict_[spirit->SpiritName] = spirit;
    onSpiritAdded();
}

void SpiritBag::UpdateSpirit(Spirit& spirit) {
    const auto& level = GameManager::GetInstance().LevelB;
    if (level && level->LevelType == eLevelType::InstanceLevel) return;
    if (const Json record = Record()["spirits"][spirit.ObjId]) {
        // Fills the same object again, so pointers to it, its cooldown and its previous values
        // survive.
        spirit.SetSpiritData(this, spirit.StaticData(), record, spirit.ObjId);
    }
}

void SpiritBag::OnDataUpdate(bool spirits, bool magics) {
    for (const auto& [objId, record] : (spirits ? Record()["spirits"] : Json()).Members()) {
        // A record without a static row never becomes a spirit, so without this check it would
        // cause a full rebuild on every update.
        if (!StaticRowOf(record)) continue;
        if (const auto held = GetSpirit(objId)) {
            UpdateSpirit(*held);
        } else {
            CreateSpiritFromData();
        }
    }
    if (magics) CreateMagicFromData();
}

void SpiritBag::SortSpiritDicByBattlePoint() {
    sortedSpiritList_ = GetSpiritList();
    // Strongest first; equal spirits stay in the order of the list. A later change of BattlePoint
    // does not move a spirit until the next sort.
    std::ranges::stable_sort(sortedSpiritList_, std::greater(), &Spirit::BattlePoint);
}

std::shared_ptr<Spirit> SpiritBag::GetSpirit(const std::string& objId) const {
    return FirstOf(GetSpiritList(), [&](const Spirit& spirit) { return spirit.ObjId == objId; });
}

std::shared_ptr<Spirit> SpiritBag::GetSpiritByName(const std::string& name) const {
    if (HasSpirit(name)) return spiritDict_.at(name);
    if (!name.empty()) DebugManager::LogWarning("Cannot find spirit by name : " + name);
    return nullptr;
}

std::shared_ptr<Spirit> SpiritBag::GetSpiritById(const std::string& id) const {
    return FirstOf(GetSpiritList(), [&](const Spirit& spirit) { return std::to_string(spirit.SpId) == id; });
}

std::shared_ptr<Spirit> SpiritBag::GetSpiritByIdx(int index) const {
    const Spirits spirits = GetSpiritList();
    return index >= 0 && index < std::ssize(spirits) ? spirits[index] : nullptr;
}

// Among equals, the last.
std::shared_ptr<Spirit> SpiritBag::GetMaxPowerSpirit() const {
    std::shared_ptr<Spirit> best;
    for (const auto& [name, spirit] : spiritDict_) {
        if (spirit->BattlePoint >= (best ? best->BattlePoint : 0)) best = spirit;
    }
    return best;
}

int SpiritBag::GetSpiritNumByLevel(int minLevel) const {
    const auto highEnough = [&](const auto& spirit) { return spirit->Info.Level >= minLevel; };
    return static_cast<int>(std::ranges::count_if(GetSpiritList(), highEnough));
}

int SpiritBag::GetAllSpiritPower() const {
    int power = 0;
    for (const auto& spirit : sortedSpiritList_)
        power = base::SaturatingAdd(power, spirit->GetBattlePoint(false));
    return power;
}

SpiritBag::Spirits SpiritBag::GetUnEquipStrongestSpiritsByResist(bool keMagicDef) const {
    Spirits chosen;
    // Picks spirits whose attack type the defence does not match: with keMagicDef true, those with
    // MagicAttack false. The list is sorted, so the first SpiritSlotCount matches are the
    // strongest.
    for (const auto& spirit : sortedSpiritList_) {
        if (spirit->MagicAttack != keMagicDef && !IsSpiritEquipped(spirit->SpiritName))
            chosen.push_back(spirit);
        if (chosen.size() == SpiritSlotCount) break;
    }
    return chosen;
}

std::shared_ptr<Spirit> SpiritBag::GetUnEquipStrongestSpirit(eFiveElement fe, bool needResist,
                                                             bool keMagicDef) const {
    // The static row gives the element as text, so the resisting element is compared by its enum
    // name. The list is sorted, so the first match is also the strongest.
    const std::string wanted = base::EnumName(ComponentAttribute::GetResistFiveElement(fe));
    return FirstOf(sortedSpiritList_, [&](const Spirit& spirit) {
        const bool resisted = needResist && spirit.MagicAttack == keMagicDef;
        const bool free = !IsSpiritEquipped(spirit.SpiritName);
        // Without an element, a resisted spirit counts as free even when it is slotted.
        if (fe == eFiveElement::none) return free || resisted;
        return free && !resisted && spirit.StaticData()["fiveElement"].Text() == wanted;
    });
}

// Slots

bool SpiritBag::IsSpiritEquipped(const std::string& name) const {
    // Empty slots hold an empty name, so without the first test an empty name would count as
    // equipped.
    return !name.empty() && std::ranges::find(spiritSlot_, name) != spiritSlot_.end();
}

void SpiritBag::UpdateSpiritSlot() {
    if (!PlayerData()) return;
    // This mode is tested first, so it applies to the local hero too. The first spirits of the
    // dictionary fill the slots; with fewer spirits than slots, the remaining slots keep their
    // content.
    if (LevelComponentBase::CurInstType() == eInstanceLevelType::olpvp || GetAvatar()->IsRemoteHero()) {
        const std::vector<std::string> names = spiritDict_.Keys();
        std::copy_n(names.begin(), std::min(names.size(), spiritSlot_.size()), spiritSlot_.begin());
    } else if (GetAvatar()->IsLocalHero()) {
        spiritSlot_ = GameManager::SpiritSys().SpiritSlot;
    }
}

// Both places must change together, as UpdateSpiritSlot copies the system's slots back for the
// local hero and would undo a change made here alone. Callers must pass a slot in range.
void SpiritBag::SetSlot(int slot, const std::string& name) {
    spiritSlot_[slot] = GameManager::SpiritSys().SpiritSlot[slot] = name;
}

void SpiritBag::EquipSpiritSlot(const std::string& name, int slot) {
    if (slot < 0 || slot >= SpiritSlotCount)
        return DebugManager::LogError(base::Format("No spirit slot {0}", slot));
    SetSlot(slot, name);
    Messenger::Broadcast(Messenger::eEvent::Spiritchanged, name);
}

void SpiritBag::UnEquipSpirit(const std::string& objId) {
    const auto spirit = GetSpirit(objId);
    if (!PlayerData() || !spirit) return;
    const auto slot = std::ranges::find(spiritSlot_, spirit->SpiritName);
    if (slot != spiritSlot_.end()) SetSlot(static_cast<int>(slot - spiritSlot_.begin()), "");
    OnUnEquipSpirit();
}

void SpiritBag::UnEquipAllSpirit() {
    if (!PlayerData()) return;
    for (int slot = 0; slot < SpiritSlotCount; ++slot) SetSlot(slot, "");
    OnUnEquipSpirit();
}

// Sends the unit's current spirit name, not that of the spirit taken out. The unit must exist,
// which both callers ensure through PlayerData.
void SpiritBag::OnUnEquipSpirit() const {
    Messenger::Broadcast(Messenger::eEvent::Spiritchanged,
                         GetAvatar()->GetSpiritComponent()->CurrentSpiritName());
}

// Magics

void SpiritBag::CreateMagicFromData() {
    magics_.clear();
    for (const auto& [idText, entry] : RecordOrWarn()["magics"].Members()) {
        if (const std::optional<int> id = base::ParseInt(idText)) {
            AddMagic(*id, entry["count"].AsInt());
        } else {
            DebugManager::LogWarning("Magic data incorrect : " + idText);
        }
    }
}

void SpiritBag::AddMagic(int id, int count) {
    // A magic already held just has the count added to it. A new id without config data is
    // dropped.
    if (const auto held = GetMagic(id)) return held->AddToCounter(count);
    if (auto magic = std::make_shared<SpiritMagic>(id, count); magic->Data())
        magics_.push_back(std::move(magic));
}

void SpiritBag::SetMagic(int id, int count) {
    // A count of 0 removes the entry rather than keeping it at 0. If the magic is not held,
    // GetMagic gives null, which matches no entry.
    if (count == 0) {
        std::erase(magics_, GetMagic(id));
    } else if (const auto held = GetMagic(id)) {
        held->SetItemCounter(count);
    } else {
        AddMagic(id, count);
    }
}

std::shared_ptr<SpiritMagic> SpiritBag::GetMagic(int id) const {
    const auto found = std::ranges::find(magics_, id, &SpiritMagic::itemId);
    return found == magics_.end() ? nullptr : *found;
}

int SpiritBag::GetMagicCount(int id) const {
    const auto magic = GetMagic(id);
    return magic ? magic->ItemCounter() : 0;
}

bool SpiritBag::HasMagic(const MagicCounts& requirements) const {
    return std::all_of(requirements.begin(), requirements.end(),
                       [&](const auto& need) { return HasMagic(need.first, need.second); });
}

bool SpiritBag::CanComposeMagic(const std::vector<int>& excluded, const MagicCounts& requirements) const {
    MagicCounts counted = requirements;
    for (const int id : excluded) counted.erase(id);
    // Requirements for magics 1 and 2 with 1 excluded check just 2. With both excluded the answer
    // is no, although HasMagic would accept an empty list.
    return !counted.empty() && HasMagic(counted);
}

void SpiritBag::GetNeedMagicComposeMatDeep(MagicCounts& needs, std::vector<int>& ids, int magicId,
                                           int count) const {
    AddComposeNeeds(*this, needs, ids, magicId, count, 0);
}

std::vector<ItemGainInfo> SpiritBag::GetMagicGainInfo(int magicId) {
    const Json magic = GameDataManager::GetInstance().GetSpiritMagicData(magicId);
    std::vector<ItemGainInfo> gains;
    for (const std::string& id : ItemGainInfo::SourcesOf(magic)) {
        // An id that is no number is passed on as 0 instead of being skipped, so the list has one
        // entry for each source.
        gains.push_back(ItemGainInfo::InLevel(magic["getMode"].AsString(), base::ParseInt(id).value_or(0)));
    }
    return gains;
}

}  // namespace Tavrin
