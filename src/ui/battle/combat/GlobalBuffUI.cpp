/*
 * Runs a buff slot from the moment an effect takes it until its time runs out. getFreeBuffUI finds
 * a slot, EnableBuff fills it and starts its tweens, and OnUpdate redraws it until Reset frees it.
 * effectInfo_ alone marks a slot as taken; its remaining time is only read here, so something else
 * has to count it down.
 */
#include "ui/battle/combat/GlobalBuffUI.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "data/records/skill/SkillEffectInfo.h"
#include "data/records/unit/UnitEnums.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/battle/combat/CombatPanel.h"

namespace Tavrin {
namespace {

struct BuffIcon {
    std::string_view effect;
    std::string_view sprite;
};

constexpr BuffIcon kBuffIcons[] = {
    {"t31e2", "怒气加速"},  {"t32e2", "速度"},  {"t33e2", "攻击"},  {"t34e2", "防守"},
    {"t35e2", "怒气加速-"}, {"t36e2", "速度-"}, {"t37e2", "攻击-"}, {"t38e2", "防守-"},
};

// An effect with no icon of its own borrows the first.
std::string IconOf(const std::string& effectName) {
    const auto found = std::ranges::find(kBuffIcons, effectName, &BuffIcon::effect);
    return std::string((found == std::end(kBuffIcons) ? kBuffIcons : found)->sprite);
}

}  // namespace

ENGINE_COMPONENT(GlobalBuffUI);

engine::Ref<GlobalBuffUI> GlobalBuffUI::getFreeBuffUI() {
    // The battle screen must exist by now, as Inst() is null before the first battle. Nothing is
    // reserved: a slot stays free until EnableBuff is called on it.
    for (const auto& slot : CombatPanel::Inst()->Buffs()) {
        if (!slot->Used()) return slot;
    }
    return nullptr;
}

bool GlobalBuffUI::IsFunctionBuilding(std::string_view subType) {
    const std::optional<eBuildingType> type = base::ParseEnum<eBuildingType>(subType);
    // A name that does not parse gives an empty optional, which compares below every value, so the
    // answer is false. The range depends on the order of the enum's values.
    return type >= eBuildingType::majiu && type <= eBuildingType::fangjuku;
}

void GlobalBuffUI::Describe(engine::Fields& fields) {
    fields("enableSpirite", enableSpirite_);
    fields("disableSpirite", disableSpirite_);
    fields("tip", tip_);
    fields("tipLab", tipLab_);
    fields("countLab", countLab_);
    fields("tweenScale", tweenScale_);
    fields("startTweenPos", startTweenPos_);
}

void GlobalBuffUI::OnWake() {
    // Taken before a tween moves the node, since EnableBuff flies the icon back to this place.
    initPos_ = Node().LocalPosition();
    for (const auto& icon : {enableSpirite_, disableSpirite_}) {
        kit::EventListener::Get(icon).onPress = {this, &GlobalBuffUI::OnShowTip};
    }
}

void GlobalBuffUI::EnableBuff(std::shared_ptr<GlobalEffectInfo> effect, engine::Vec3 fromPos) {
    effectInfo_ = std::move(effect);
    const std::string icon = IconOf(effectInfo_->effectName);
    enableSpirite_->SetFillAmount(1);
    enableSpirite_->SetSpriteName(icon);
    disableSpirite_->SetSpriteName(icon + "2");
    tipLab_->SetText(effectInfo_->effect ? effectInfo_->effect->data()->locDescDone() : "");
    tip_->SetActive(false);

    Node().SetLocalScale(engine::kOne);
    tweenScale_->Restart();
    startTweenPos_->worldSpace = true;
    startTweenPos_->from = fromPos;
    // The tween runs in world space, so the local resting place is converted afresh for each
    // effect.
    startTweenPos_->to = Node().Parent()->TransformPoint(initPos_);
    startTweenPos_->Restart();
}

void GlobalBuffUI::OnUpdate() {
    if (!Used()) return;
    countLab_->SetText(std::to_string(base::TruncateToInt(effectInfo_->durSeconds)));
    if (effectInfo_->durSeconds <= 0) {
        Reset();
    } else {
        // With 7.5 of 10 seconds left the label reads 7 and the icon is filled to 0.75.
        enableSpirite_->SetFillAmount(effectInfo_->durSeconds / effectInfo_->maxSeconds);
    }
}

void GlobalBuffUI::Reset() {
    effectInfo_ = nullptr;
    enableSpirite_->SetFillAmount(0);
    // A tween still running could write over the zero scale that hides the slot.
    tweenScale_->SetEnabled(false);
    startTweenPos_->SetEnabled(false);
    tip_->SetActive(false);
    Node().SetLocalScale(engine::kZero);
}

void GlobalBuffUI::OnShowTip(engine::SceneObject*, bool pressed) {
    // A release that comes after the effect has run out is ignored; Reset has hidden the tip by
    // then.
    if (Used()) tip_->SetActive(pressed);
}

}  // namespace Tavrin
