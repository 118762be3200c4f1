/*
 * Gives units their bars and keeps these placed in a pass late in each frame. That pass places
 * every bar again when the cameras or the screen differ from last time, and otherwise only those
 * whose Watch has put their unit in stirred_; then it parts overlapping gauges. A unit's attribute
 * and skill events go straight to its bar, while OnAttrChanged adds the floating number.
 */
#include "ui/battle/field/HpBarBoard.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/Numbers.h"
#include "battle/units/AttributeChangedInfo.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/util/CTools.h"
#include "engine/resources/Fields.h"
#include "ui/battle/field/FieldView.h"
#include "ui/battle/field/PopHp.h"
#include "ui/framework/widgets/HpBar.h"

namespace Tavrin {
namespace {

constexpr engine::Vec3 kNumberOffset{0, 0.1f, 0};
constexpr float kNumberDelay = 0.3f;

}  // namespace

ENGINE_COMPONENT(HpBarBoard);

void HpBarBoard::Describe(engine::Fields& fields) {
    fields("popHpTemp", popHpTemp_);
    fields("cameraLayer", cameraLayer_);
    fields("barScale", barScale_);
    fields("pooled", pooled_);
    fields("showsDamageType", showsDamageType_);
    fields("gaugeSize", gaugeSize_);
}

void HpBarBoard::PoolNumbers() {
    if (pooled_) CacheManager::GetInstance().CachOrDestroy(engine::Instantiate(popHpTemp_));
}

void HpBarBoard::onAvatarAdd(AvatarBase* unit) {
    // A second call for the same unit must stop here, or its events would get a second bar as
    // listener.
    if (unit->SubType() == base::EnumName(eHeroType::zs) || hpBarsDict_.contains(unit)) return;
    Entry& entry = hpBarsDict_[unit] = {unit, MakeBar(*unit), std::make_unique<Watch>(*this, *unit)};
    if (entry.bar) entry.gauge = entry.bar->Node().Find("hp");
    // Placing the bar also starts its Watch listening. Without this call the bar would wait
    // unplaced until the cameras changed.
    Follow(entry, FieldView::WorldToUIMap(cameraLayer_));
}

engine::Ref<HpBar> HpBarBoard::MakeBar(AvatarBase& unit) {
    const auto object =
        CTools::loadPrefab("Prefab/UI/HpBar" + unit.GetFactionComponent()->CurFaction(), &Node());
    if (!object) return nullptr;
    object->SetLocalScale(engine::Vec3(barScale_));
    object->SetLayerOfTree(Node().Layer());

    HpBar* bar = object->GetComponent<HpBar>();
    const ComponentAttribute& attributes = *unit.GetAttrComponent();
    bar->init(base::TruncateToInt(attributes.GetAttrMax("hp")));
    bar->setCur(base::TruncateToInt(attributes.GetAttr("hp")), false);
    // The bar is named as the listener here, which lets Remove take off both of its listeners with
    // one RemoveAllOf.
    unit.GetEventComponent()->AddListener<eLocalEvent::attrChanged>({bar, &HpBar::OnEventAttrChanged});
    unit.GetEventComponent()->AddListener<eLocalEvent::useSkill>({bar, &HpBar::onSkillUse});
    return bar;
}

void HpBarBoard::onAvatarDelete(AvatarBase* unit) {
    if (const auto removed = hpBarsDict_.extract(unit)) Remove(removed.mapped());
}

void HpBarBoard::ClearHPBar() {
    // The map is emptied before the bars are removed, so a call back into the board meanwhile
    // finds no half-removed entry.
    for (const auto& [unit, entry] : std::exchange(hpBarsDict_, {})) Remove(entry);
}

void HpBarBoard::Remove(const Entry& entry) {
    // The Watch must stop before the bar is destroyed, since it also hears the bar go and would
    // list the unit as stirred. The unit itself may be gone already, hence the check below.
    if (entry.watch) entry.watch->Stop();
    if (!entry.bar) return;
    if (entry.unit) entry.unit->GetEventComponent()->RemoveAllOf(*entry.bar);
    engine::Destroy(&entry.bar->Node());
}

void HpBarBoard::OnLateUpdate() {
    auto toUI = std::make_unique<FieldView::WorldToUIMap>(cameraLayer_);
    if (!lastMap_ || !(*toUI == *lastMap_)) {
        // This must come before the loop: a unit without a title lists itself again while it is
        // followed. Cleared afterwards, it would be off the list with its Watch still marked as
        // stirred, and so would not be listed again.
        stirred_.clear();
        for (const auto& [unit, entry] : hpBarsDict_) Follow(entry, *toUI);
    } else {
        // Following may add to stirred_, so the loop runs over a detached list. A listed unit may
        // have been removed since, so its pointer serves only as a key for the lookup.
        for (const AvatarBase* unit : std::exchange(stirred_, {})) {
            if (const auto found = hpBarsDict_.find(unit); found != hpBarsDict_.end())
                Follow(found->second, *toUI);
        }
    }
    lastMap_ = std::move(toUI);
    SpreadGauges();
}

// Units that fight in one place would have their gauges drawn over each other. From the lowest up, a shown
// gauge goes just above those already placed across its width, lifted by at most a few gauges, since a great
// crowd cannot be parted. The bars themselves stay over their units, so that moving a gauge stirs nothing.
// Widths are kept in columns of a quarter gauge: a gauge covers five, and two that overlap share one.
void HpBarBoard::SpreadGauges() {
    constexpr float kGap = 2;
    constexpr float kMostLiftInGauges = 3;
    constexpr int kColumnsPerGauge = 4;
    if (gaugeSize_.x <= 0 || gaugeSize_.y <= 0) return;
    struct Shown {
        engine::SceneObject* gauge;
        engine::Vec2 at;  // Where the bar puts it.
    };
    std::vector<Shown> shown;
    for (const auto& [unit, entry] : hpBarsDict_) {
        // The place is read from the bar and not from the gauge, so the lift of the last frame
        // does not feed into this one.
        if (entry.gauge && entry.gauge->ActiveInHierarchy())
            shown.push_back({entry.gauge.Get(), engine::Vec2(entry.bar->Node().LocalPosition())});
    }
    std::ranges::sort(shown, [](const Shown& a, const Shown& b) { return a.at.y < b.at.y; });

    const float column = gaugeSize_.x / kColumnsPerGauge;
    std::unordered_map<int, float> tops;  // Of the highest gauge placed in each column.
    for (const Shown& each : shown) {
        // Rounding down keeps columns of equal width on both sides of zero. With a gauge 40 wide a
        // column is 10: a bar at x 0 covers columns -2 to 2 and one at x 30 covers 1 to 5, so they
        // meet in columns 1 and 2.
        const int first = static_cast<int>(std::floor((each.at.x - gaugeSize_.x / 2) / column));
        const int last = static_cast<int>(std::floor((each.at.x + gaugeSize_.x / 2) / column));
        float y = each.at.y;
        for (int c = first; c <= last; ++c) {
            if (const auto top = tops.find(c); top != tops.end()) y = std::max(y, top->second + kGap);
        }
        // With gauges 10 high and the gap of 2, bars that share y 0 put their gauges at 0, 12, 24
        // and 36. The limit is 3 * 12 = 36, so a fifth stays at 36, over the fourth.
        y = std::min(y, each.at.y + kMostLiftInGauges * (gaugeSize_.y + kGap));
        for (int c = first; c <= last; ++c) {
            float& top = tops.try_emplace(c, y + gaugeSize_.y).first->second;
            top = std::max(top, y + gaugeSize_.y);
        }
        // The gauge hangs under a bar scaled by barScale_, so the lift is divided by that scale:
        // 24 in the board's space is 12 under a bar of scale 2.
        const engine::Vec3 lift(0, (y - each.at.y) / barScale_, 0);
        if (each.gauge->LocalPosition() != lift) each.gauge->SetLocalPosition(lift);
    }
}

void HpBarBoard::Follow(const Entry& entry, const FieldView::WorldToUIMap& toUI) {
    if (!entry.bar || !entry.unit) return;
    engine::SceneObject* title = entry.unit->TitleNode();
    engine::SceneObject& bar = entry.bar->Node();
    bar.SetPosition(toUI(title ? title->Position() : entry.unit->position()));
    entry.watch->Placed(title, bar);
}

void HpBarBoard::Watch::Placed(engine::SceneObject* title, engine::SceneObject& bar) {
    if (title_.object.Get() != title) Listen(title_, title);
    if (bar_.object.Get() != &bar) Listen(bar_, &bar);
    if (title) title->Position();
    bar.Position();
    // The mark falls only now, after Follow has moved the bar. While it stood, the bar's own move
    // could not list the unit a second time.
    stirred_ = false;
    // Without a title the bar follows the unit's place, which may come to have a title: it is placed every
    // time.
    if (!title) Stir();
}

void HpBarBoard::Watch::Stop() {
    Listen(title_, nullptr);
    Listen(bar_, nullptr);
}

void HpBarBoard::Watch::Stir() {
    // The mark lets a unit into the list once between two placings, however often its title or bar
    // moves.
    if (!std::exchange(stirred_, true)) board_.stirred_.push_back(&unit_);
}

void HpBarBoard::Watch::Listen(Ear& ear, engine::SceneObject* object) {
    // The ear leaves its old object before it takes a new one, so it hears one object at most.
    // Null leaves it deaf.
    if (ear.object) ear.object->RemoveMoveListener(ear);
    ear.object = object;
    if (object) object->AddMoveListener(ear);
}

void HpBarBoard::OnAttrChanged(const AttributeChangedInfo& change) {
    const auto found = hpBarsDict_.find(change.pAvatar.get());
    if (found == hpBarsDict_.end() || !found->second.bar) return;
    // Fractions are cut towards zero: -3.7 shows as -3, and a change of 0.6 shows no number at
    // all.
    const int amount = base::TruncateToInt(change.Delta);
    if (amount == 0) return;
    popHp(amount, found->second.bar->Node(), kNumberOffset, change.Type,
          showsDamageType_ ? change.damageType : eDamageType::normal);
}

void HpBarBoard::popHp(int amount, engine::SceneObject& parent, engine::Vec3 offset,
                       eAttributeChangeType changeType, eDamageType damageType) {
    if (amount == 0) return;
    engine::Ref<engine::SceneObject> number;
    if (pooled_) number = CacheManager::GetInstance().Spawn(popHpTemp_->Name(), engine::kZero, {});
    // An empty answer from the pool is made good with a new copy. Either way the number may carry
    // another transform and layer, so both are set again under its new parent.
    if (!number) number = engine::Instantiate(popHpTemp_);
    number->SetParent(&parent);
    number->ResetLocalTransform();
    number->SetLocalPosition(offset);
    number->SetLayerOfTree(parent.Layer());
    number->GetComponent<PopHp>()->set(amount, kNumberDelay, changeType, damageType);
}

}  // namespace Tavrin
