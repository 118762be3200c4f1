#include "ui/battle/field/HpBarBoard.h"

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
}

void HpBarBoard::PoolNumbers() {
    if (pooled_) CacheManager::GetInstance().CachOrDestroy(engine::Instantiate(popHpTemp_));
}

void HpBarBoard::onAvatarAdd(AvatarBase* unit) {
    if (unit->SubType() == base::EnumName(eHeroType::zs) || hpBarsDict_.contains(unit)) return;
    Follow(hpBarsDict_[unit] = {unit, MakeBar(*unit)}, FieldView::WorldToUIMap(cameraLayer_));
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
    unit.GetEventComponent()->AddListener<eLocalEvent::attrChanged>({bar, &HpBar::OnEventAttrChanged});
    unit.GetEventComponent()->AddListener<eLocalEvent::useSkill>({bar, &HpBar::onSkillUse});
    return bar;
}

void HpBarBoard::onAvatarDelete(AvatarBase* unit) {
    if (const auto removed = hpBarsDict_.extract(unit)) Remove(removed.mapped());
}

void HpBarBoard::ClearHPBar() {
    for (const auto& [unit, entry] : std::exchange(hpBarsDict_, {})) Remove(entry);
}

void HpBarBoard::Remove(const Entry& entry) {
    if (!entry.bar) return;
    if (entry.unit) entry.unit->GetEventComponent()->RemoveAllOf(*entry.bar);
    engine::Destroy(&entry.bar->Node());
}

void HpBarBoard::OnLateUpdate() {
    const FieldView::WorldToUIMap toUI(cameraLayer_);
    for (const auto& [unit, entry] : hpBarsDict_) Follow(entry, toUI);
}

void HpBarBoard::Follow(const Entry& entry, const FieldView::WorldToUIMap& toUI) {
    if (!entry.bar || !entry.unit) return;
    entry.bar->Node().SetPosition(toUI(entry.unit->titlePosition()));
}

void HpBarBoard::OnAttrChanged(const AttributeChangedInfo& change) {
    const auto found = hpBarsDict_.find(change.pAvatar.get());
    if (found == hpBarsDict_.end() || !found->second.bar) return;
    popHp(base::TruncateToInt(change.Delta), found->second.bar->Node(), change.Type,
          showsDamageType_ ? change.damageType : eDamageType::normal);
}

void HpBarBoard::popHp(int amount, engine::SceneObject& parent, eAttributeChangeType changeType,
                       eDamageType damageType) {
    if (amount == 0) return;
    engine::Ref<engine::SceneObject> number;
    if (pooled_) number = CacheManager::GetInstance().Spawn(popHpTemp_->Name(), engine::kZero, {});
    if (!number) number = engine::Instantiate(popHpTemp_);
    number->SetParent(&parent);
    number->ResetLocalTransform();
    number->SetLocalPosition(kNumberOffset);
    number->SetLayerOfTree(parent.Layer());
    number->GetComponent<PopHp>()->set(amount, kNumberDelay, changeType, damageType);
}

}  // namespace Tavrin
