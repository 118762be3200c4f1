/*
 * Composes a unit's attributes from layers and carries changes of value through to events.
 * UpdateTotalAttr zeroes the combat keys of the total, adds up the layers, scales the sum by the
 * buffP layer and then takes over the speed. ModifyAttr turns a delta into a new value and passes
 * it to SetAttr, which caps and stores it and raises the unit's own events, death among them;
 * ModifyAttr then tells the global listeners. The refills of hp, mp and sp depend on a composed
 * total, so they follow UpdateTotalAttr.
 */
#include "battle/units/components/ComponentAttribute.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AttributeChangedInfo.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentInventory.h"
#include "battle/units/components/ComponentRune.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "engine/Log.h"
#include "player/model/EquipmentBag.h"
#include "player/model/SpiritBag.h"

namespace Tavrin {
namespace {

// Below this share of its hit points a unit is broken.
constexpr float kBrokenShare = 0.3f;
constexpr float kMpStepDelay = 2;
constexpr float kHpBarFreshSeconds = 0.01f;

// In the order in which they are summed; of the type codes, the last that is set wins.
constexpr eAttrType kSummedLayers[] = {eAttrType::avatar, eAttrType::equip,  eAttrType::feGem,
                                       eAttrType::spirit, eAttrType::summon, eAttrType::spiritFormula,
                                       eAttrType::rune,   eAttrType::buffA};

}  // namespace

bool ComponentAttribute::Initialize(AvatarBase* unit) {
    ComponentBase::Initialize(unit);
    unit->GetEventComponent()->AddListener<eLocalEvent::transform>({this, &ComponentAttribute::OnTransform});
    if (unit->IsHero() && GameManager::LevelSys().IsInstanceLevel()) {
        mpStepPending_ = true;
        mpStepTimer_ = kMpStepDelay;
    }
    // The frame's only work is that step of mana, which is never asked for later.
    bNeedTick = mpStepPending_;
    return true;
}

void ComponentAttribute::OnPostInit() {
    // The total has to be bound first: GetAttr and SetAttr reach it through layers_, and without
    // the binding SetAttr would log a warning and store nothing.
    BindLayer(eAttrType::total, total_);
    UpdateAvatarAtt();
    BindLayer(eAttrType::summon, std::make_shared<AvatarAttr>());
    SetAttr("level", static_cast<float>(GetLevel()), eAttributeChangeType::init);
    UpdateTotalAttr();
    // Comes last because a refill reads the maxima from the total.
    ResetHPMPSP(true, true, true);
}

void ComponentAttribute::OnSpirit(bool bEnter) {
    UpdateTotalAttr();
    if (bEnter) UpdateFiveElement();
    // A change of form refills sp but leaves hp and mp as they were.
    ResetHPMPSP(false, false, true);
}

void ComponentAttribute::OnSummon() {
    UpdateTotalAttr();
    ResetHPMPSP(true, true, true);
}

void ComponentAttribute::Update() {
    AutoRecoverMP();
}

void ComponentAttribute::OnDestroy() {
    GetAvatar()->GetEventComponent()->RemoveAllOf(*this);
    if (followsMaster_) {
        Messenger::RemoveListener(Messenger::eEvent::fiveElementChanged, this,
                                  &ComponentAttribute::FiveElementChangeEventReceiver);
    }
}

float ComponentAttribute::GetAttr(AttrKey key, eAttrType layer) const {
    const AvatarAttr* attrs = GetLayer(layer);
    return attrs ? attrs->GetAttr(key) : 0;
}

float ComponentAttribute::GetAttrMax(AttrKey key, eAttrType layer) const {
    const AvatarAttr* attrs = GetLayer(layer);
    // A result of 0 can mean a missing layer, a key without a maximum, or a maximum of 0.
    return attrs && attrs->HasMaxValue(key) ? attrs->GetAttrMax(key) : 0;
}

std::vector<std::string> ComponentAttribute::GetAttrKeys() const {
    if (!GetLayer(eAttrType::total)) DebugManager::LogWarning("GetAttrKeys error.");
    return total_->GetAttrKeys();
}

int ComponentAttribute::GetLevel() const {
    return GetAvatar()->InstData().level;
}

bool ComponentAttribute::isRevisabilityValueKey(std::string_view key) {
    constexpr std::string_view kOwn[] = {"sp", "skillDef", "type", "hp", "mp", "dropTable", "healCoef"};
    return std::ranges::count(kOwn, key) == 0;
}

void ComponentAttribute::ShowDebug() const {
    std::string text;
    for (const auto& [key, value] : total_->GetAttrDic())
        text += key + ":" + base::FloatToString(value) + ",";
    DebugManager::Log(text + "\n");
}

float ComponentAttribute::Speed() const {
    // A negative speed_ stands for "not set" and falls back on the attribute; 0 is a real speed
    // and holds the unit still.
    return speed_ >= 0 ? speed_ : GetAttr("speed");
}

void ComponentAttribute::SetSpeed(float speed) {
    speed_ = speed;
    if (MovementAgent* agent = GetAvatar()->Agent()) agent->speed = SpeedReal();
}

void ComponentAttribute::ResetSpeed() {
    SetSpeed(GetAttr("speed"));
}

float ComponentAttribute::SetAttr(AttrKey key, float value, eAttributeChangeType changeType,
                                  eAttrType layer) {
    // This copy of the pointer keeps the map alive while listeners run, even if one of them causes
    // the layer to be bound to another map.
    const std::shared_ptr<AvatarAttr> attrs = layers_[static_cast<size_t>(layer)];
    if (!attrs) {
        DebugManager::LogWarning("No avatar attr for type : " + base::EnumName(layer));
        return 0;
    }

    const float old = attrs->GetAttr(key);
    const bool capped = !key.IsMaximum() && attrs->HasMaxValue(key);
    const float max = capped ? attrs->GetAttrMax(key) : 0;
    value = std::max(0.0f, value);
    // Raising a value that is already at its maximum counts as no change. With a maximum of 100,
    // going from 80 to 130 stores 100, while 130 on top of 100 stores nothing.
    const bool unchanged = value == old || (capped && old == max && value >= max);
    if (capped && !unchanged) value = std::min(value, max);

    const bool lethal = key == "hp" && value <= 0;
    // A death blast has come back on the unit; the call that announced the death will finish it.
    if (lethal && announcingDeath_) return value;
    if (!unchanged) {
        // Announced before the new value is stored, so preDead listeners still read the old hit
        // points.
        if (lethal && !IsDead()) AnnounceDeath();
        attrs->SetAttr(key, value);
    }

    // A write to this key in whichever layer also replaces the live speed and the agent's.
    if (key == "speed") SetSpeed(value);
    ComponentEvent& events = *GetAvatar()->GetEventComponent();
    // Sent even when nothing changed; AutoRecoverMP relies on this to announce mp with a delta of
    // 0.
    events.Broadcast<eLocalEvent::attrChanged>(std::string(key.Name()), attrs->GetAttr(key), old, changeType,
                                               max);
    if (lethal) {
        events.Broadcast<eLocalEvent::dead>(false);
    } else if (key == "hp" && value < kBrokenShare * max) {
        // With a maximum of 200, 50 hit points break the unit and 70 do not. If hp has no maximum,
        // max is 0 and this branch is never taken.
        GetAvatar()->GetStateComponent()->ChangeAvatarStateTo(eAvatarState::Broken);
    }
    return value;
}

void ComponentAttribute::AnnounceDeath() {
    announcingDeath_ = true;
    // A listener that throws must not leave the unit unable to die.
    engine::Guard([this] {
        GetAvatar()->GetSkillComponent()->CancelSkill();
        GetAvatar()->GetEventComponent()->Broadcast<eLocalEvent::preDead>();
    });
    announcingDeath_ = false;
}

float ComponentAttribute::ModifyAttr(AttrKey key, float delta, eAttributeChangeType changeType,
                                     eAttrType layer, bool showExpreText, eDamageType damageType) {
    AvatarBase& unit = *GetAvatar();
    float value = std::max(0.0f, GetAttr(key, layer) + delta);
    if (key == "hp") {
        // Less than one hit point counts as none: 10.5 minus 10 leaves 0.5, which becomes 0 and
        // kills.
        if (value < 1) value = 0;
        HpChanged();
    }
    // Filled in before SetAttr, whose listeners may revive, move or destroy the unit. The shared
    // pointer keeps the unit alive until the broadcast below. The text shows the size of the
    // change rounded up, so a delta of -12.3 reads "13".
    const AttributeChangedInfo change{
        .Max = GetAttrMax(key),
        .Current = value,
        .Delta = delta,
        .expreText = showExpreText ? std::to_string(base::CeilToInt(std::abs(delta))) : "",
        .damageType = damageType,
        .Type = changeType,
        .Pos = unit.position(),
        .Key = std::string(key.Name()),
        .pAvatar = unit.shared_from_this(),
    };

    // Setting up or refilling sp can pass through 0 without meaning that a hero has used it up, so
    // those two types do not end the spirit form.
    const bool inPlay = changeType != eAttributeChangeType::init && changeType != eAttributeChangeType::reset;
    if (key == "sp" && value <= 0 && inPlay && unit.IsHero()) OnSpiritPointsSpent();
    const float stored = SetAttr(key, value, changeType, layer);
    Messenger::Broadcast(Messenger::eEvent::attrchanged, change);
    return stored;
}

void ComponentAttribute::OnSpiritPointsSpent() {
    AvatarBase* unit = GetAvatar();
    unit->GetSpiritComponent()->LeaveSpirit();
    unit->GetSkillComponent()->UseSkill("Reality");
    Messenger::Broadcast(Messenger::eEvent::spiritDead, unit);
}

// Most layers are maps shared with other components, so the key becomes 0 for their owners too.
// The total is not recomposed here.
void ComponentAttribute::AttributeReset(AttrKey key) {
    for (const auto& attrs : layers_) {
        if (attrs) attrs->SetAttr(key, 0);
    }
}

void ComponentAttribute::ResetHPMPSP(bool resetHP, bool resetMP, bool resetSP) {
    if (resetHP) Refill("hp");
    if (resetMP) {
        // Inside a level mp starts from the level's own figure instead of the maximum, though
        // SetAttr still caps it. Going through SetAttr raises the unit's event but not the global
        // one.
        if (const auto level = LevelComponentBase::CurrentLevelInfo()) {
            total_->SetAttr("mp", 0);
            SetAttr("mp", static_cast<float>(level->mp()), eAttributeChangeType::reset);
        } else {
            Refill("mp");
        }
    }
    if (resetSP) Refill("sp");
}

// Starts from 0, so that the change shows the whole maximum.
void ComponentAttribute::Refill(AttrKey key) {
    // Written to the map directly, because SetAttr would treat hp at 0 as a death.
    total_->SetAttr(key, 0);
    ModifyAttr(key, GetAttrMax(key), eAttributeChangeType::reset, eAttrType::total, false);
}

// Shortly after a hero enters a level, its mp is announced once. The step itself adds nothing.
void ComponentAttribute::AutoRecoverMP() {
    if (!mpStepPending_) return;
    if (mpStepTimer_ <= 0) {
        mpStepPending_ = false;
        if (!IsDead()) ModifyAttr("mp", 0, eAttributeChangeType::damage_Normal);
    }
    mpStepTimer_ -= GameBehaviour::delt();
}

void ComponentAttribute::RecoverMPByWave(int /*wave*/) {
    if (GetAttr("mp") < 0) SetAttr("mp", 0, eAttributeChangeType::init);
}

bool ComponentAttribute::ShowHp() {
    if (GetAvatar()->IsBoss()) return true;
    const bool fresh = hpChangedTime_ <= kHpBarFreshSeconds;
    // Time advances per query, not per frame, so this expects one call a frame. With frames of
    // 0.02 the first query after a change sees 0 and returns true, and the next sees 0.02 and
    // returns false.
    hpChangedTime_ += GameBehaviour::delt();
    return fresh;
}

// The shares in buffP must come after the sums, or they would scale just a part of them: 100 from
// avatar and 20 from equip with a share of 0.1 give 132. Nothing is composed until the avatar
// layer exists. The closing ResetSpeed replaces a speed set by SetSpeed.
void ComponentAttribute::UpdateTotalAttr() {
    if (!GetLayer(eAttrType::avatar)) return;
    ResetCombatAttr(*total_);
    BindMirroredLayers();
    for (const eAttrType layer : kSummedLayers) AddCombatAttr(GetLayer(layer), total_.get());
    MulCombatAttr(GetLayer(eAttrType::buffP), total_.get());
    ResetSpeed();
}

void ComponentAttribute::BindLayer(eAttrType layer, std::shared_ptr<AvatarAttr> attrs) {
    layers_[static_cast<size_t>(layer)] = std::move(attrs);
}

// Bound again on every composition, so that a map its component has replaced is picked up. A unit
// without spirits or runes keeps those layers as they are, and a null layer is skipped in the
// sums.
void ComponentAttribute::BindMirroredLayers() {
    const AvatarBase& unit = *GetAvatar();
    BindLayer(eAttrType::equip, unit.GetInventoryComponent()->EquipBag()->CombatAttr());
    BindLayer(eAttrType::buffP, unit.GetSkillComponent()->CombatBuffPAttr());
    BindLayer(eAttrType::buffA, unit.GetSkillComponent()->CombatBuffAAttr());
    if (const ComponentSpirit* spirits = unit.GetSpiritComponent()) {
        BindLayer(eAttrType::spirit, spirits->CombatAttr());
        BindLayer(eAttrType::spiritFormula, spirits->GetSpiritBag()->Formula.CombatAttr());
    }
    if (const ComponentRune* runes = unit.GetRuneComponent()) BindLayer(eAttrType::rune, runes->RuneAttr());
}

void ComponentAttribute::AddCombatAttr(const AvatarAttr* src, AvatarAttr* target) {
    if (!src || !target) return;
    for (const AttrKey key : kCombatAttrKeys) {
        const float value = src->GetAttr(key);
        // The two type keys hold codes, not amounts: adding 1 and 2 would give 3, a different
        // code. A 0 means that the layer sets no type and leaves the earlier one in place.
        if (key != "atkType" && key != "defType") {
            target->AddAttr(key, value);
        } else if (value != 0) {
            target->SetAttr(key, value);
        }
    }
}

// Source values are shares on top of 1: 0.25 turns 80 into 100, and 0 leaves the target as it is.
void ComponentAttribute::MulCombatAttr(const AvatarAttr* src, AvatarAttr* target) {
    if (!src || !target) return;
    for (const AttrKey key : kCombatAttrKeys)
        target->SetAttr(key, (src->GetAttr(key) + 1) * target->GetAttr(key));
}

void ComponentAttribute::ResetCombatAttr(AvatarAttr& attrs) {
    // Keys outside kCombatAttrKeys keep their values through a recomposition.
    for (const AttrKey key : kCombatAttrKeys) attrs.SetAttr(key, 0);
}

}  // namespace Tavrin
